#include "ParameterSplitter.h"

std::vector<std::u16string> SplitParameters(const std::u16string& s, bool& bAmbiguous)
{
    bAmbiguous = false;
    std::vector<std::u16string> args;
    size_t i = 0;
    for (;;) {
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
            ++i;
        if (i == s.size())
            return args;
        std::u16string arg;
        bool bQuoted = false;
        while (i < s.size() && (bQuoted || (s[i] != u' ' && s[i] != u'\t'))) {
            if (s[i] == u'\\') {
                size_t nBackslashes = 0;
                for (; i < s.size() && s[i] == u'\\'; ++i)
                    ++nBackslashes;
                if (i < s.size() && s[i] == u'"') {
                    arg.append(nBackslashes / 2, u'\\');
                    if (nBackslashes % 2 == 1) {
                        arg += u'"';
                        ++i;
                    }
                } else {
                    arg.append(nBackslashes, u'\\');
                }
            } else if (s[i] == u'"') {
                if (bQuoted && i + 1 < s.size() && s[i + 1] == u'"')
                    bAmbiguous = true;
                bQuoted = !bQuoted;
                ++i;
            } else {
                arg += s[i++];
            }
        }
        args.push_back(arg);
    }
}
