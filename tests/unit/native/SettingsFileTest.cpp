// Reading the settings file: the bytes up to the length first seen are
// parsed; a file that is missing, is a folder, is 2 GiB or more, or does not
// fit in memory leaves every output as it was, and its reading tells which.
#include "AddressSpace.h"
#include "settings/SettingsFile.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char16_t kBefore[] = u"(before)";
const char16_t kBeforeDocument[] = u"(before).pdf";

CString ToCString(const std::string& s)
{
    CString str;
    for (char ch : s)
        str += char16_t(static_cast<unsigned char>(ch));
    return str;
}

class ReadSettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string strTemplate = testing::TempDir() + "settings-XXXXXX";
        ASSERT_NE(mkdtemp(&strTemplate[0]), nullptr);
        m_strDir = strTemplate;
        m_astrDocuments.Add(kBeforeDocument);
    }

    void TearDown() override
    {
        for (const std::string& strPath : m_astrPaths)
            remove(strPath.c_str());
        rmdir(m_strDir.c_str());
    }

    std::string PathOf(const char* pszName)
    {
        m_astrPaths.push_back(m_strDir + "/" + pszName);
        return m_astrPaths.back();
    }

    std::string WriteFile(const char* pszName, const std::string& strBytes)
    {
        std::string strPath = PathOf(pszName);
        FILE* pFile = fopen(strPath.c_str(), "wb");
        EXPECT_NE(pFile, nullptr) << strPath;
        if (pFile != nullptr) {
            EXPECT_EQ(fwrite(strBytes.data(), 1, strBytes.size(), pFile), strBytes.size());
            fclose(pFile);
        }
        return strPath;
    }

    // A file of nSize bytes that begins with strStart and takes no disk
    // space beyond it.
    std::string MakeSparseFile(const char* pszName, off_t nSize, const std::string& strStart)
    {
        std::string strPath = WriteFile(pszName, strStart);
        EXPECT_EQ(truncate(strPath.c_str(), nSize), 0) << strPath;
        return strPath;
    }

    bool Read(const std::string& strPath)
    {
        return ReadSettingsFile(ToCString(strPath), m_strLanguage, m_strViewerType, m_astrDocuments);
    }

    bool OutputsUnchanged() const
    {
        return m_strLanguage == kBefore && m_strViewerType == kBefore && m_astrDocuments.GetSize() == 1 &&
               m_astrDocuments[0] == kBeforeDocument;
    }

    std::string m_strDir;
    std::vector<std::string> m_astrPaths;
    CString m_strLanguage = kBefore;
    CString m_strViewerType = kBefore;
    CStringArray m_astrDocuments;
};

TEST_F(ReadSettingsFileTest, ParsesTheLengthFirstSeen)
{
    const char kEndsInZero[] = "RU;PDF;Manual.pdf;Guides\\Setup.pdf\0;ignored.pdf";
    const struct {
        const char* pszName;
        std::string strPath;
        const char16_t* pszLanguage;
        const char16_t* pszViewerType;
        std::vector<CString> documents;
    } aCases[] = {
        {"text that ends at a zero byte", WriteFile("zero.ini", std::string(kEndsInZero, sizeof(kEndsInZero) - 1)),
         u"ru", u"pdf", {u"Manual.pdf", u"Guides\\Setup.pdf"}},
        {"text up to the last byte", WriteFile("full.ini", "ru;pptx;a.pdf;b.ppt"), u"ru", u"pptx",
         {u"a.pdf", u"b.ppt"}},
        {"an empty file", WriteFile("empty.ini", ""), kBefore, kBefore, {kBeforeDocument}},
        // The system gives its length as 0, as of a file that was empty when
        // its length was taken and has grown since.
        {"a file that holds more than its length", "/proc/self/comm", kBefore, kBefore, {kBeforeDocument}},
    };
    for (const auto& c : aCases) {
        m_strLanguage = kBefore;
        m_strViewerType = kBefore;
        m_astrDocuments.RemoveAll();
        m_astrDocuments.Add(kBeforeDocument);
        EXPECT_TRUE(Read(c.strPath)) << c.pszName;
        EXPECT_EQ(m_strLanguage, CString(c.pszLanguage)) << c.pszName;
        EXPECT_EQ(m_strViewerType, CString(c.pszViewerType)) << c.pszName;
        EXPECT_EQ(ToVector(m_astrDocuments), c.documents) << c.pszName;
    }
}

TEST_F(ReadSettingsFileTest, RefusesWhatItCannotReadWhole)
{
    const std::string strSettings = "ru;pdf;a.pdf;";
    const struct {
        const char* pszName;
        std::string strPath;
        DWORD dwError;
    } aCases[] = {
        {"a missing file", PathOf("missing.ini"), ERROR_FILE_NOT_FOUND},
        // Refused as Windows refuses to open a folder as a file.
        {"a folder", m_strDir, ERROR_ACCESS_DENIED},
        {"a file of 2 GiB", MakeSparseFile("2GiB.ini", off_t(1) << 31, strSettings), ERROR_FILE_TOO_LARGE},
        // Cut to 32 bits, its length would read as 13 bytes of good settings.
        {"a file of 4 GiB and 13 bytes", MakeSparseFile("4GiB.ini", (off_t(1) << 32) + 13, strSettings),
         ERROR_FILE_TOO_LARGE},
    };
    for (const auto& c : aCases) {
        EXPECT_FALSE(Read(c.strPath)) << c.pszName;
        EXPECT_TRUE(OutputsUnchanged()) << c.pszName;
        CArray<BYTE> bytes;
        EXPECT_EQ(ReadSettingsBytes(ToCString(c.strPath), bytes), c.dwError) << c.pszName;
    }
}

using ReadSettingsFileDeathTest = ReadSettingsFileTest;

TEST_F(ReadSettingsFileDeathTest, RefusesAFileThatDoesNotFitInMemory)
{
    // One byte short of 2 GiB: accepted by size, but the buffer cannot be had.
    std::string strPath = MakeSparseFile("large.ini", (off_t(1) << 31) - 1, "ru;pdf;a.pdf;");
    auto ReadWithLimitedMemory = [&] {
        if (!LimitAddressSpace(256 * 1024 * 1024)) {
            fprintf(stderr, "cannot limit the address space\n");
            _Exit(3);
        }
        if (Read(strPath)) {
            fprintf(stderr, "read although memory ran out\n");
            _Exit(1);
        }
        CArray<BYTE> bytes;
        if (ReadSettingsBytes(ToCString(strPath), bytes) != ERROR_NOT_ENOUGH_MEMORY) {
            fprintf(stderr, "the reason is not the memory\n");
            _Exit(4);
        }
        _Exit(OutputsUnchanged() ? 0 : 2);
    };
    EXPECT_EXIT(ReadWithLimitedMemory(), testing::ExitedWithCode(0), "");
}

}  // namespace
