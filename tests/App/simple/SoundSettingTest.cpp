// The sound options: chosen files land in the user's sound folder under names that never replace
// another event's sound, and the play buttons play from there.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SimpleTestEnv.h"
#include "TestSupport.h"
#include "core/PathText.h"
#include "dialogs/DlgSoundSetting.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Shell.h"

namespace {

namespace fs = std::filesystem;

class SoundSetting : public SimpleUiTest {
protected:
    void SetUp() override {
        SimpleUiTest::SetUp();
        std::string tmpl = (fs::temp_directory_path() / "sound-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        const char* old = std::getenv("XDG_DATA_HOME");
        m_oldData = old ? old : "";
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        m_model = theApp.m_strCurDevice;
        theApp.m_strCurDevice = L"VRQKT-4100";
    }
    void TearDown() override {
        CFileDialog::SetTestHook(nullptr);
        SetSoundHook(nullptr);
        if (m_oldData.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
        theApp.m_strCurDevice = m_model;
        fs::remove_all(m_dir);
        SimpleUiTest::TearDown();
    }
    fs::path Write(const std::string& rel, const std::string& content) {
        fs::path p = m_dir / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void Choose(CDlgSoundSetting& dlg, int nChooseId, const fs::path& file) {
        CFileDialog::SetTestHook([file](const CFileDialog&) { return file.string(); });
        Click(dlg, nChooseId);
    }

    fs::path m_dir;
    std::string m_oldData;
    std::wstring m_model;
};

TEST_F(SoundSetting, ChosenFilesAreCopiedWithoutReplacingAnotherEventsSound) {
    const fs::path folder = orvn::ToUtf8(theApp.UserSoundFolder());
    ASSERT_EQ(folder, m_dir / "data" / "Orvant" / "SOUND/");
    CDlgSoundSetting dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_SOUND_CLEANING_END_CHOOSE)->IsWindowVisible());  // not a ZW printer
    dlg.ShowWindow(SW_SHOW);

    Choose(dlg, IDC_SOUND_ERROR_CHOOSE, Write("a/bell.wav", "error sound"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_ERROR_NAME), "bell.wav");
    EXPECT_EQ(Read(folder / "bell.wav"), "error sound");
    // Another file of the same name for the warning: the error's sound stays.
    Choose(dlg, IDC_SOUND_WARNING_CHOOSE, Write("b/bell.wav", "warning sound"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_WARNING_NAME), "bell_2.wav");
    EXPECT_EQ(Read(folder / "bell.wav"), "error sound");
    EXPECT_EQ(Read(folder / "bell_2.wav"), "warning sound");
    // A file already in the folder is taken as it is.
    Choose(dlg, IDC_SOUND_PRINT_END_CHOOSE, folder / "bell.wav");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_PRINT_END_NAME), "bell.wav");
    // The error row's own file of that name is replaced by its new choice.
    Choose(dlg, IDC_SOUND_WARNING_CHOOSE, Write("c/bell_2.wav", "new warning"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_WARNING_NAME), "bell_2.wav");
    EXPECT_EQ(Read(folder / "bell_2.wav"), "new warning");
    // Cancel in the file dialog and a missing file change nothing.
    CFileDialog::SetTestHook([](const CFileDialog&) { return std::string(); });
    Click(dlg, IDC_SOUND_ERROR_CHOOSE);
    Choose(dlg, IDC_SOUND_ERROR_CHOOSE, m_dir / "missing.wav");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_ERROR_NAME), "bell.wav");

    std::string played;
    SetSoundHook([&](const std::string& path) { played = path; });
    Click(dlg, IDC_SOUND_WARNING_PLAY);
    EXPECT_EQ(played, (folder / "bell_2.wav").string());
    Shot(dlg, "sound_options");
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_strFile[CDlgSoundSetting::kWarning], "bell_2.wav");
    EXPECT_EQ(dlg.m_strFile[CDlgSoundSetting::kPrintEnd], "bell.wav");
    dlg.DestroyWindow();
}

// Without the cleaning-end row (every printer but ZW) the rows below it take its place and the
// window ends as close below its buttons as with it; each row shows its stored file name.
TEST_F(SoundSetting, TheHiddenCleaningRowLeavesNoEmptyRow) {
    auto place = [](CWnd& dlg, int id) {
        CRect r;
        dlg.GetDlgItem(id)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    };
    const char* registry = std::getenv("ORVANT_REGISTRY");
    const std::string oldRegistry = registry ? registry : "";
    setenv("ORVANT_REGISTRY", (m_dir / "registry.db").c_str(), 1);
    ASSERT_TRUE(testsupport::ProvisionProgramKey());
    theApp.SetSettingString(L"PrintEndFile", L"end.wav");
    theApp.SetSettingString(L"CleaningEndFile", L"clean.wav");
    theApp.SetSettingString(L"ErrorFile", L"error.wav");
    theApp.SetSettingString(L"WarningFile", L"warning.wav");
    int margin[2] = {};
    for (int zw = 0; zw < 2; ++zw) {
        theApp.m_strCurDevice = zw ? L"VRQKT-2200" : L"VRQKT-1600";
        CDlgSoundSetting dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(SW_SHOW);
        UiPumpEvents();
        const CRect end = place(dlg, IDC_SOUND_PRINT_END_NAME), error = place(dlg, IDC_SOUND_ERROR_NAME),
                    warning = place(dlg, IDC_SOUND_WARNING_NAME);
        if (zw) {
            EXPECT_EQ(place(dlg, IDC_SOUND_CLEANING_END_NAME).top - end.top, warning.top - error.top);
        } else {
            EXPECT_FALSE(dlg.GetDlgItem(IDC_SOUND_CLEANING_END_NAME)->IsWindowVisible());
            EXPECT_EQ(error.top - end.top, warning.top - error.top);
        }
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_PRINT_END_NAME), "end.wav");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SOUND_ERROR_NAME), "error.wav");
        CRect client;
        dlg.GetClientRect(&client);
        margin[zw] = client.bottom - place(dlg, IDOK).bottom;
        testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), zw ? "sound ZW" : "sound GLN");
        Shot(dlg, zw ? "sound_options_zw" : "sound_options_gln");
        dlg.DestroyWindow();
    }
    EXPECT_EQ(margin[0], margin[1]);
    if (oldRegistry.empty())
        unsetenv("ORVANT_REGISTRY");
    else
        setenv("ORVANT_REGISTRY", oldRegistry.c_str(), 1);
}

}  // namespace
