// The pieces of a console write: their lengths for texts around the piece
// size, surrogate pairs kept whole, and a failed piece ending the write.
#include "report/ConsolePieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the pieces it is handed; refuses the one numbered iFailing.
class CRecordingWriter : public CPieceWriter {
public:
    explicit CRecordingWriter(size_t iFailing) : m_iFailing(iFailing) {}

    DWORD WritePiece(const char16_t* pch, int nLength) override
    {
        if (m_astrPieces.size() == m_iFailing)
            return 8;  // ERROR_NOT_ENOUGH_MEMORY, as WriteConsoleW fails before Windows 8
        m_astrPieces.emplace_back(pch, size_t(nLength));
        return 0;
    }

    std::vector<std::u16string> m_astrPieces;

private:
    size_t m_iFailing;
};

std::vector<size_t> GetLengths(const std::vector<std::u16string>& astrPieces)
{
    std::vector<size_t> anLengths;
    for (const std::u16string& str : astrPieces)
        anLengths.push_back(str.size());
    return anLengths;
}

const std::u16string kPair = u"\U0001F4D6";  // one letter, two units

TEST(ConsolePieces, TableOfTexts)
{
    const size_t kPiece = kConsolePieceLength;
    const struct {
        const char* pszName;
        std::u16string strText;
        std::vector<size_t> anLengths;
    } kCases[] = {
        {"empty", u"", {}},
        {"one unit", u"a", {1}},
        {"exactly one piece", std::u16string(kPiece, u'a'), {kPiece}},
        {"one unit more", std::u16string(kPiece + 1, u'a'), {kPiece, 1}},
        {"a pair across the boundary", std::u16string(kPiece - 1, u'a') + kPair + u"b", {kPiece - 1, 3}},
        {"a pair ending the piece", std::u16string(kPiece - 2, u'a') + kPair + u"b", {kPiece, 1}},
        {"a pair ending the text", std::u16string(kPiece - 1, u'a') + kPair, {kPiece - 1, 2}},
        {"a high surrogate alone at the end", std::u16string(kPiece - 1, u'a') + u'\xD83D', {kPiece}},
        {"100,000 units", std::u16string(100000, u'\x0416'),
         {kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece, kPiece,
          100000 - 12 * kPiece}},
    };
    for (const auto& c : kCases) {
        CRecordingWriter writer(size_t(-1));
        EXPECT_EQ(WriteInPieces(c.strText.data(), int(c.strText.size()), writer), 0u) << c.pszName;
        EXPECT_EQ(GetLengths(writer.m_astrPieces), c.anLengths) << c.pszName;
        std::u16string strJoined;
        for (const std::u16string& str : writer.m_astrPieces)
            strJoined += str;
        EXPECT_EQ(strJoined, c.strText) << c.pszName;
    }
}

// The write stops at the piece that fails and returns its error code.
TEST(ConsolePieces, FailedPieceEndsTheWrite)
{
    std::u16string strText(3 * kConsolePieceLength, u'a');
    for (size_t iFailing : {0, 1, 2}) {
        CRecordingWriter writer(iFailing);
        EXPECT_EQ(WriteInPieces(strText.data(), int(strText.size()), writer), 8u) << "piece " << iFailing;
        EXPECT_EQ(writer.m_astrPieces.size(), iFailing) << "piece " << iFailing;
    }
}

}  // namespace
