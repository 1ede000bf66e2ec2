// The guided run on disc folders of this machine, its questions answered
// by a stand-in of its platform: what its window says and in which order,
// and that the page it opens is always one this run wrote. The Windows
// side (the boxes, the console's width, the shell's start) is tested under
// Wine.
#include "guide/GuidedRun.h"
#include "guide/GuidePlatform.h"

#include "ProgramImages.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the stand-in answers and what it was asked.
struct CGuideStandIn {
    std::deque<bool> answers;             // Yes or No, in turn; No once they run out
    std::function<void()> onQuestion;     // done while a question is open
    std::vector<std::string> questions;
    fs::path pageFolder;
    DWORD dwFolderError = 0;              // MakePageFolder's answer
    std::vector<std::string> opened;      // the pages OpenPage was handed
} g_guide;

std::string ToUtf8(const CString& str)
{
    CArray<char> bytes;
    AppendUtf8(bytes, str.GetString(), str.GetLength());
    return std::string(bytes.GetData(), size_t(bytes.GetSize()));
}

CString FromUtf8(const std::string& s)
{
    CString str;
    ConvertUtf8ToUtf16(s.data(), int(s.size()), str);
    return str;
}

}  // namespace

void WrapConsoleOutput() {}

bool AskYesNo(const CString& strQuestion)
{
    g_guide.questions.push_back(ToUtf8(strQuestion));
    if (g_guide.onQuestion)
        g_guide.onQuestion();
    bool bYes = !g_guide.answers.empty() && g_guide.answers.front();
    if (!g_guide.answers.empty())
        g_guide.answers.pop_front();
    return bYes;
}

DWORD MakePageFolder(CString& strFolder)
{
    strFolder = FromUtf8(g_guide.pageFolder.string());
    if (g_guide.dwFolderError == 0)
        fs::create_directories(g_guide.pageFolder);
    return g_guide.dwFolderError;
}

bool OpenPage(const CString& strPath)
{
    g_guide.opened.push_back(ToUtf8(strPath));
    return true;
}

namespace {

class GuidedRun : public testing::Test {
public:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("guided-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        m_disc = m_root / "Catalogue 2027";
        g_guide = CGuideStandIn();
        g_guide.pageFolder = m_root / "Temp" / "Pagecheck";
        for (const char* name : {"Data/Welcome.pdf", "Data/Price  list.pdf", "Data/Garden/Seeds.pdf",
                                 "Data/Garden/Tools.pdf", "Data/Thumbs.db", "Viewer/KorvaneReader.exe"})
            Add(name, "");
        Add("Pagemere.exe", program_images::MakeProgramImage(false, program_images::kGui, false));
    }

    void TearDown() override { fs::remove_all(m_root); }

    void Add(const std::string& name, const std::string& bytes)
    {
        fs::path path = m_disc / fs::u8path(name);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Runs the guided run on the disc; returns what its window showed: the
    // standard output, then the error output.
    std::string Run(int& nExit)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        nExit = RunGuided(FromUtf8(m_disc.string()));
        std::string strErrors = testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout() + strErrors;
    }

    fs::path Page() const { return g_guide.pageFolder / "Catalogue 2027.html"; }

    fs::path m_root;
    fs::path m_disc;
};

// Where each text stands in the window, in the order given; npos where one
// is missing or out of order.
std::vector<size_t> FindInOrder(const std::string& screen, const std::vector<std::string>& texts)
{
    std::vector<size_t> at;
    size_t from = 0;
    for (const std::string& text : texts) {
        size_t i = screen.find(text, from);
        at.push_back(i);
        from = i == std::string::npos ? from : i + text.size();
    }
    return at;
}

TEST_F(GuidedRun, WindowSaysWhatWasWrittenTheMenuAndWhatToDoInThatOrder)
{
    g_guide.answers = {true, false};
    int nExit;
    std::string screen = Run(nExit);
    EXPECT_EQ(nExit, 0) << screen;
    std::vector<std::string> texts = {
        "Written on the disc:\n  Pagemere.ini, the menu's list of 4 documents\n",
        "  autorun.inf, which starts the menu and names the disc \"Catalogue 2027\"\n",
        "The menu, as it will show:\n  Price  list.pdf\n  Welcome.pdf\n  Garden\n    Seeds.pdf\n    Tools.pdf\n",
        "The check found 0 errors, 1 warning and 1 note.\n",
        "  Warning: Files left over from making the disc\n    The disc holds",
        "  The note is on the page.\n",
        "The whole report is open in your browser as a page, to print or to mail: \"" + Page().string() + "\"\n"};
    std::vector<size_t> at = FindInOrder(screen, texts);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_NE(at[i], std::string::npos) << texts[i] << "\n--- in ---\n" << screen;
    // Each document's start and the finding codes stay on the page.
    for (const char* jargon : {"<disc>", "-lng:", "parameters", "leftover-file", "unsigned-program"})
        EXPECT_EQ(screen.find(jargon), std::string::npos) << jargon << "\n--- in ---\n" << screen;
    EXPECT_EQ(g_guide.opened, std::vector<std::string>{Page().string()});
}

TEST_F(GuidedRun, DeclinedEditsAreToldAsOnesPagecheckCanMake)
{
    Add("Pagemere.ini", "en;pdf;welcome.PDF;Price  list.pdf;Garden\\Seeds.pdf;Garden\\Tools.pdf");
    g_guide.answers = {false};
    int nExit;
    std::string screen = Run(nExit);
    EXPECT_EQ(g_guide.questions, std::vector<std::string>{"Fix this entry?"});
    std::vector<std::string> texts = {"Nothing was written on the disc.\n", "The menu, as it will show:\n",
                                      "Pagecheck can mend one of these itself: drop the disc folder on Pagecheck.exe "
                                      "again and answer Yes to its question.\n"};
    std::vector<size_t> at = FindInOrder(screen, texts);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_NE(at[i], std::string::npos) << texts[i] << "\n--- in ---\n" << screen;
}

TEST_F(GuidedRun, ErrorsNameTheirDocumentsInTheList)
{
    Add("Pagemere.ini", "en;pdf;Welcome.pdf;Price  list.pdf;Garden\\Seeds.pdf;Garden\\Tools.pdf;Old.pdf");
    int nExit;
    std::string screen = Run(nExit);
    EXPECT_EQ(nExit, 1);
    EXPECT_NE(screen.find("  Error: A document of the menu is not on the disc\n    Pagemere.ini, document 5: "
                          "\"Old.pdf\"\n    There is no such file"),
              std::string::npos)
        << screen;
}

// A page that this run did not write is never opened, whatever stands
// where it would be: the window says why there is none.
TEST_F(GuidedRun, OpensOnlyThePageThisRunWrote)
{
    struct Case {
        const char* pszName;
        std::function<void(GuidedRun&)> prepare;
        const char* pszSaid;
        int nExit;  // the check's, or 2 where there is no disc to check
    };
    const Case kCases[] = {
        {"the page cannot be replaced",
         [](GuidedRun& run) { fs::create_directories(run.Page().string() + ".tmp"); },
         "cannot be written (Is a directory, error 21); it was left as it was.\n", 1},
        {"the page folder cannot be made", [](GuidedRun&) { g_guide.dwFolderError = 5; },
         "The page of this report could not be written, since the folder \"", 1},
        {"the disc is gone before the check",
         [](GuidedRun& run) {
             g_guide.onQuestion = [&run] { fs::remove_all(run.m_disc); };
         },
         "There is no report, so no page was written or opened.\n", 2},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.pszName);
        SetUp();
        // An older page, of another run, stands where this run's would be.
        fs::create_directories(g_guide.pageFolder);
        std::ofstream(Page()) << "older page";
        test.prepare(*this);
        int nExit;
        std::string screen = Run(nExit);
        EXPECT_EQ(nExit, test.nExit) << screen;
        EXPECT_NE(screen.find(test.pszSaid), std::string::npos) << screen;
        EXPECT_TRUE(test.nExit == 2 || screen.find("No page was opened.\n") != std::string::npos) << screen;
        EXPECT_EQ(screen.find("open in your browser"), std::string::npos) << screen;
        EXPECT_TRUE(g_guide.opened.empty());
        std::ifstream page(Page());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(page), {}), "older page");
    }
}

}  // namespace
