/*
 * Drives three services of the global theApp, opening a PDF, playing a notification sound and
 * converting text to a code page, with hooks in place of the desktop. The hooks record the paths
 * they receive, and scripted message boxes catch the error box. Because theApp outlives a test,
 * folders and settings are written before the calls that read them.
 */
#include "OrvnAppTestEnv.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WinApp.h"

using namespace orvn_test;
namespace fs = std::filesystem;

namespace {

// Registered during static initialisation, so the sandbox is set up before the first test;
// googletest owns the object.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new Sandbox);

TEST(Shell, PdfFromTheStringTableAndItsErrorBox) {
    UiEnsureApplication();
    fs::path pdf = SandboxDir() / "pdf";
    fs::create_directories(pdf);
    theApp.m_strPdfFolder = W(pdf) + L"/";
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& path, bool folder) {
        opened.push_back(path);
        // A missing file counts as a failed open, which is what brings up the box.
        return folder ? TRUE : (fs::exists(path) ? TRUE : FALSE);
    });
    CScriptedMessageBoxes boxes;
    CWnd parent;  // the owner of the box

    // String 57344 names a file that is not in the PDF folder: the box of string 12614.
    theApp.ShowPdf(&parent, L"Caption", 57344);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Caption");
    EXPECT_EQ(boxes.Shown()[0].text, "PDFファイルの起動に失敗しました。");
    std::ofstream(pdf / "Orvant") << "%PDF";
    EXPECT_EQ(theApp.ShowPdf(57344), 1);
    EXPECT_EQ(opened.back(), (pdf / "Orvant").string());
    // A number without text: 0, nothing opened.
    size_t before = opened.size();
    EXPECT_EQ(theApp.ShowPdf(9), 0);
    EXPECT_EQ(opened.size(), before);
    // The hook refers to locals of this test and must not outlive them.
    SetShellOpenHook(nullptr);
}

TEST(Shell, NotifySoundOnlyWhenItsSwitchIsExactlyOne) {
    ProvisionKey();
    theApp.m_strSoundFolder = L"/snd/";
    std::vector<std::string> played;
    SetSoundHook([&](const std::string& path) { played.push_back(path); });
    theApp.SetSettingString(L"ErrorFile", L"alarm.wav");
    theApp.SetSettingInt(L"ErrorOn", 2);
    theApp.PlayNotifySound(L"ErrorFile");
    EXPECT_TRUE(played.empty());
    theApp.SetSettingInt(L"ErrorOn", 1);
    theApp.PlayNotifySound(L"ErrorFile");
    theApp.SetSettingString(L"ErrorFile", L"../../etc/x.wav");
    theApp.PlayNotifySound(L"ErrorFile");
    theApp.PlayNotifySound(L"Unknown");
    // Three calls follow the switch to 1, yet two paths arrive, the second empty: the name
    // climbing out of the folder is never passed on.
    EXPECT_EQ(played, (std::vector<std::string>{"/snd/alarm.wav", ""}));
    SetSoundHook(nullptr);
}

TEST(Shell, CodePageConversion) {
    EXPECT_EQ(theApp.ConvertCharCode(L"日本", 932), "\x93\xfa\x96\x7b");
    EXPECT_EQ(theApp.ConvertCharCode(L"abc", 1252), "abc");
    EXPECT_EQ(theApp.ConvertCharCode(L"", 932), "");
}

}  // namespace
