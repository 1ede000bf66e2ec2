// A document path to the parameters each viewer starts its program with,
// split back by the system's rules: the path arrives whole, as the last
// argument after the viewer's switches, and no parameters rely on two quotes
// in a row inside quotes, which system versions read differently. The same
// text as language token arrives as one "-lng:" argument. The text is, as in
// the settings file, UTF-8 up to the first zero byte.
#include "Require.h"
#include "Utf8.h"
#include "viewers/CommandLine.h"
#include "viewers/ParameterSplitter.h"
#include "viewers/PdfViewers.h"
#include "viewers/PresentationViewers.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string>
#include <vector>

namespace {

const char16_t kModuleDir[] = u"E:\\Menu";

std::u16string ToU16(const CString& str)
{
    return std::u16string(str.GetString(), str.GetLength());
}

std::vector<std::u16string> Split(const CString& strParameters)
{
    bool bAmbiguous = false;
    std::vector<std::u16string> args = SplitParameters(ToU16(strParameters), bAmbiguous);
    Require(!bAmbiguous, "no two quotes in a row inside quotes");
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    size_t nText = 0;
    while (nText < nSize && pData[nText] != 0)
        ++nText;
    CString strText;
    Require(ConvertUtf8ToUtf16(reinterpret_cast<const char*>(pData), int(nText), strText), "decoding succeeds");
    const std::u16string text = ToU16(strText);
    const std::u16string data = std::u16string(kModuleDir) + u"\\Data\\";

    Require(Split(QuoteArgument(strText)) == std::vector<std::u16string>{text}, "the quoted text is one argument");
    const struct {
        const char* pszViewer;
        CLaunch launch;
        std::vector<std::u16string> args;
    } aStarts[] = {
        {"the branded reader", GetKorvaneReaderLaunch(kModuleDir, strText, strText + u".pdf"),
         {u"-lng:" + text, data + text + u".pdf"}},
        {"the branded reader with its container", GetKorvaneReaderWithContainerLaunch(kModuleDir, strText, strText),
         {u"-lng:" + text, std::u16string(kModuleDir) + u"\\Viewer\\" + text}},
        {"the Foxit-based reader", GetFoxitReaderLaunch(kModuleDir, strText + u".kvpdf"),
         {data + text + u".kvpdf"}},
        {"the 2007 presentation viewer", GetPowerPoint2007ViewerLaunch(kModuleDir, strText), {u"/S", data + text}},
        {"the 2010 presentation viewer", GetPowerPoint2010ViewerLaunch(kModuleDir, strText),
         {u"/S", u"/F", data + text}},
    };
    for (const auto& start : aStarts) {
        if (Split(start.launch.strParameters) != start.args) {
            fprintf(stderr, "with %s:\n", start.pszViewer);
            Require(false, "the parameters split into the switches and the path");
        }
    }
    return 0;
}
