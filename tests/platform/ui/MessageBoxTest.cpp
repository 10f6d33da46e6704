/*
 * Checks message boxes and file dialogs without a person at the screen, in three ways. A
 * CScriptedMessageBoxes object in scope answers boxes from a list, an environment variable has
 * them logged and answered by default, and for real boxes a Poll functor is posted to the event
 * loop beforehand. The post has to come first, since the call that opens a box blocks; Poll then
 * reads the box from within its loop and closes it. Language packs, the working folder and the
 * environment are shared by the whole process, so the tests put them back.
 */
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "UiTest.h"
#include "platform/res/Resources.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/Shell.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"

namespace {

class MessageBoxTest : public UiTest {};

TEST_F(MessageBoxTest, TheScriptRecordsEveryBoxAndAnswersIt) {
    CScriptedMessageBoxes boxes;
    // One answer for three boxes. It differs from the default of the first box, Yes, so a result
    // of No can only come from the script.
    boxes.Answer(IDNO);
    EXPECT_EQ(UiMessageBox(nullptr, "消しますか？", "確認", MB_YESNO | MB_ICONQUESTION), IDNO);
    // out of script: the default button
    EXPECT_EQ(UiMessageBox(nullptr, "続けますか？", "確認", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    // No caption is passed here, so the recorded one has to come from the application title.
    EXPECT_EQ(AppMessageBox("完了", MB_OK), IDOK);
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "消しますか？");
    EXPECT_EQ(boxes.Shown()[0].caption, "確認");
    EXPECT_EQ(boxes.Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes.Shown()[2].caption, "オルヴァント") << "the application title, string 57344";
}

TEST(MessageBoxDefaults, TheDefaultButtonOfEachType) {
    struct Case {
        UINT type;
        int answer;
    };
    // The default flag counts buttons from the left, so the second of Yes and No is No. The last
    // case asks for a third button where only one exists and falls back to OK.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_OK | MB_DEFBUTTON3, IDOK},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultMessageBoxButton(c.type), c.answer) << c.type;
    // Tabs, carriage returns, line feeds and backslashes inside the texts are escaped, which
    // leaves the one raw tab as the separator between caption and text.
    EXPECT_EQ(MessageBoxLogLine("a\tb", "x\r\ny\\z"), "a\\tb\tx\\r\\ny\\\\z");
}

TEST_F(MessageBoxTest, TheLogVariableRecordsBoxesAndAnswersWithoutShowing) {
    // The process id keeps test runs going on at the same time from sharing one log.
    const std::string path =
        std::filesystem::path(::testing::TempDir()) / ("msgbox_" + std::to_string(::getpid()) + ".log");
    // Starts without a file, so the exact comparison below sees these two boxes and nothing older.
    std::filesystem::remove(path);
    ::setenv("ORVANT_MSGBOX_LOG", path.c_str(), 1);
    const int a = UiMessageBox(nullptr, "1行目\n2行目", "題", MB_YESNO | MB_DEFBUTTON2);
    const int b = UiMessageBox(nullptr, "次", "題", MB_OK);
    ::unsetenv("ORVANT_MSGBOX_LOG");
    EXPECT_EQ(a, IDNO);
    EXPECT_EQ(b, IDOK);
    std::ifstream in(path);
    // The extra parentheses around the first iterator are needed: without them this line would
    // declare a function.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log, "題\t1行目\\n2行目\n題\t次\n");
    std::filesystem::remove(path);
}

// The framework's own buttons speak the resources' language: Japanese with the built-in pack, English
// with the English one; the same for the file dialog's buttons.
TEST_F(MessageBoxTest, TheBoxesOwnButtonsSpeakTheLanguageOfThePack) {
    // Polls from the event loop until the box is up, then reads its buttons and closes it.
    struct Poll {
        // Belongs to the test and is written from the event loop, so it must live until the box
        // has closed.
        std::vector<std::string>* seen;
        void operator()() const {
            *seen = uitest::ModalBoxButtons();
            if (seen->empty()) {
                // Nothing is up yet, so a copy is posted to try again on a later turn of the loop;
                // waiting here would keep the box from appearing.
                UiPost(Poll{seen});
                return;
            }
            uitest::CloseModalBox();
        }
    };
    // Call it just before opening a box: it only queues the poll and returns.
    auto buttonsOfNextBox = [](std::vector<std::string>* seen) { UiPost(Poll{seen}); };
    std::vector<std::string> ja, en, file;
    buttonsOfNextBox(&ja);
    EXPECT_EQ(UiMessageBox(nullptr, "消しますか？", "確認", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(ja, (std::vector<std::string>{"はい", "いいえ", "キャンセル"}));

    buttonsOfNextBox(&file);
    CFileDialog open(TRUE, "csv", "", 0, "CSV (*.csv)|*.csv||", nullptr);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // Looks for the Japanese label in any position and, below, for the absence of the English one,
    // since the other buttons do not matter here.
    EXPECT_NE(std::find(file.begin(), file.end(), "キャンセル"), file.end())
        << ::testing::PrintToString(file);
    EXPECT_EQ(std::find(file.begin(), file.end(), "Cancel"), file.end());

    ASSERT_TRUE(res::Resources::LoadLanguagePack(std::string(ORVANT_UI_TEST_DLL) + "/Orvant_ENG.DLL"));
    buttonsOfNextBox(&en);
    EXPECT_EQ(UiMessageBox(nullptr, "Delete?", "Confirm", MB_YESNOCANCEL), IDCANCEL);
    // Unloaded before the comparison, so the built-in language is back for later tests.
    res::Resources::UnloadLanguagePack();
    EXPECT_EQ(en, (std::vector<std::string>{"Yes", "No", "Cancel"}));
}

// The file and folder dialogs' lists are written in the pack's language as a whole: a folder's type
// and every date, in Japanese with the built-in pack and in English with the English one.
TEST_F(MessageBoxTest, TheFileDialogsListSpeaksTheLanguageOfThePack) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("filelist_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.csv") << "1,2\n";
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    // Lets mktime work out daylight saving, so that 14:07 means local time in any zone.
    when.tm_isdst = -1;
    // Access and modification time are both set, which gives the folder and the file one known
    // date.
    const timeval times[2] = {{std::mktime(&when), 0}, {std::mktime(&when), 0}};
    for (const char* name : {"sub", "a.csv"}) ASSERT_EQ(::utimes((dir / name).c_str(), times), 0) << name;

    using Rows = std::vector<std::vector<std::string>>;
    // Polls from the event loop until the list shows every entry with its date, then closes the box.
    struct Poll {
        Rows* seen;
        // The number of rows expected before the list counts as complete.
        size_t entries;
        std::chrono::steady_clock::time_point deadline;
        void operator()() const {
            *seen = uitest::ModalBoxFileRows();
            // Rows may still be missing or lack their date when the box first appears, so all of
            // them need four cells with the last one filled in.
            const bool whole = seen->size() == entries &&
                               std::all_of(seen->begin(), seen->end(), [](const std::vector<std::string>& r) {
                                   return r.size() == 4 && !r[3].empty();
                               });
            if (!whole && std::chrono::steady_clock::now() < deadline) {
                // The same deadline is handed on, so the limit covers the whole wait and not one
                // attempt. Once it has passed, the box is closed anyway and the comparisons fail
                // instead of the test hanging.
                UiPost(Poll{seen, entries, deadline});
                return;
            }
            uitest::CloseModalBox();
        }
    };
    auto rowsOfNextDialog = [](Rows* seen, size_t entries) {
        UiPost(Poll{seen, entries, std::chrono::steady_clock::now() + std::chrono::seconds(60)});
    };
    // Finds a row by name, so the order of the list does not matter. A missing name gives an empty
    // row.
    auto row = [](const Rows& rows, const std::string& name) {
        for (const auto& r : rows)
            if (!r.empty() && r[0] == name) return r;
        return std::vector<std::string>{};
    };
    struct Case {
        const char* pack;  // nullptr: the built-in Japanese
        const char* folder;
        const char* date;
    };
    // With a null buffer the C library allocates the string itself, hence the free at the end.
    const char* cwd = ::getcwd(nullptr, 0);
    for (const Case& c : {Case{nullptr, "フォルダ", "2024/03/05 14:07"},
                          Case{"Orvant_ENG.DLL", "Folder", "3/5/24 2:07 PM"}}) {
        if (c.pack) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(std::string(ORVANT_UI_TEST_DLL) + "/" + c.pack));
        }
        Rows file, folder;
        rowsOfNextDialog(&file, 2);
        CFileDialog open(TRUE, "csv", "", 0, "ALL (*.*)|*.*||", nullptr);
        open.m_strInitialDir = dir.string();
        EXPECT_EQ(open.DoModal(), IDCANCEL);
        EXPECT_EQ(row(file, "sub"), (std::vector<std::string>{"sub", "", c.folder, c.date}))
            << ::testing::PrintToString(file);
        EXPECT_EQ(row(file, "a.csv").at(3), c.date) << ::testing::PrintToString(file);

        // the folder dialog starts in the working folder
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        // Only one entry is awaited, because the folder dialog lists the subfolder but not the csv
        // file.
        rowsOfNextDialog(&folder, 1);
        EXPECT_EQ(BrowseForFolder(nullptr, "Folder?"), "");
        // Goes back at once: a relative path used later, or the removal of the folder, should not
        // meet a changed working folder.
        ASSERT_EQ(::chdir(cwd), 0);
        EXPECT_EQ(folder, (Rows{{"sub", "", c.folder, c.date}}));
        res::Resources::UnloadLanguagePack();
    }
    std::free(const_cast<char*>(cwd));
    fs::remove_all(dir);
}

}  // namespace
