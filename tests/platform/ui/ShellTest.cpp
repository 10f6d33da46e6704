/*
 * Exercises the desktop-facing parts of the UI layer with hooks standing in for the shell, the
 * sound output, the keyboard and the file dialogs. A hook stays installed until it is replaced, so
 * a test sets it to null again before the locals its lambda captures go away. Work that arrives
 * through the event loop, such as posted messages, thread messages and pipe data, is checked only
 * after UiPumpEvents or UiPumpUntil has run.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "UiTest.h"
#include "data/ui_ids.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Document.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FormView.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MoviePlayer.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"

namespace {

class ShellTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The test name and the process id keep runs side by side apart:
        // FileDialogsTakeWindowsFilters in process 4711 gets
        // orvant_ui_FileDialogsTakeWindowsFilters_4711.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("orvant_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        UiTest::TearDown();
    }
    std::string Touch(const std::string& name) {
        const auto p = dir / name;
        // The temporary stream closes at the end of this statement, so the one-byte file is
        // complete before its path is returned.
        std::ofstream(p) << "x";
        return p.string();
    }
    std::filesystem::path dir;
};

TEST_F(ShellTest, DocumentsAndFoldersOpenOnlyWhenTheyExist) {
    std::vector<std::pair<std::string, bool>> opened;
    SetShellOpenHook([&](const std::string& p, bool folder) {
        opened.emplace_back(p, folder);
        return TRUE;
    });
    const std::string pdf = Touch("manual.pdf");
    EXPECT_TRUE(ShellOpenDocument(pdf));
    EXPECT_FALSE(ShellOpenDocument((dir / "missing.pdf").string()));
    EXPECT_FALSE(ShellOpenDocument(dir.string())) << "a folder is not a document";
    EXPECT_TRUE(ShellOpenFolder(dir.string()));
    EXPECT_FALSE(ShellOpenFolder(pdf));
    SetShellOpenHook(nullptr);
    // Five calls were made, but the three refused ones never reached the hook, so the checks for
    // existence and kind come before it.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::make_pair(pdf, false));
    EXPECT_EQ(opened[1], std::make_pair(dir.string(), true));
}

TEST_F(ShellTest, SoundsKeysAndTheWaitCursorGoThroughTheirSeams) {
    std::vector<std::string> sounds;
    SetSoundHook([&](const std::string& p) { sounds.push_back(p); });
    EXPECT_TRUE(PlayWaveFile("/no/such.wav"));
    SetSoundHook(nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"/no/such.wav"});

    // 0x8000 turned into a short is -32768, so a held key shows as a negative state and the check
    // below needs only the sign.
    SetKeyStateHook([](int vk) { return static_cast<short>(vk == VK_MENU ? 0x8000 : 0); });
    EXPECT_LT(GetKeyState(VK_MENU), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    SetKeyStateHook(nullptr);

    {
        CWaitCursor outer;
        CWaitCursor inner;
        EXPECT_EQ(CWaitCursor::Depth(), 2);
    }
    EXPECT_EQ(CWaitCursor::Depth(), 0);
}

TEST_F(ShellTest, FileDialogsTakeWindowsFilters) {
    struct Case {
        const char* windows;
        const char* qt;
    };
    // Label and pattern alternate between bars, and a double bar ends the list. Each pair becomes
    // one Qt entry, entries are joined by two semicolons, the semicolons inside a pattern turn
    // into spaces, and a label that already carries its pattern in brackets does not get it twice.
    const Case cases[] = {
        {"CSV (*.csv)|*.csv|All files (*.*)|*.*||", "CSV (*.csv);;All files (*.*)"},
        {"Images|*.png;*.bmp||", "Images (*.png *.bmp)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CFileDialog::ConvertFilter(c.windows), c.qt) << c.windows;

    // An empty string from the hook counts as a cancelled dialog, so the open dialog ends in
    // IDCANCEL while the save dialog takes the path.
    CFileDialog::SetTestHook(
        [&](const CFileDialog& d) { return d.IsOpenDialog() ? std::string() : (dir / "log").string(); });
    CFileDialog save(FALSE, "csv", "log", OFN_OVERWRITEPROMPT, "CSV (*.csv)|*.csv||");
    EXPECT_EQ(save.DoModal(), IDOK);
    // The hook answered with plain log; the default extension csv was added to it.
    EXPECT_EQ(save.GetFileName(), "log.csv");
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CFileDialog::SetTestHook(nullptr);
}

TEST_F(ShellTest, TheMoviePlayerShowsStillsAndRefusesMissingFiles) {
    CWnd host;
    ASSERT_TRUE(host.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 200, 150), nullptr, 0));
    CMoviePlayer player;
    EXPECT_FALSE(player.SetUrl("x")) << "not created";
    ASSERT_TRUE(player.Create(&host, CRect(10, 10, 110, 90)));
    EXPECT_FALSE(player.SetUrl((dir / "missing.wmv").string()));
    CBitmap pic;
    pic.Create(8, 8, RGB(0, 200, 0));
    const std::string still = (dir / "step.png").string();
    ASSERT_TRUE(pic.SaveToPng(still));
    EXPECT_TRUE(player.SetUrl(still));
    EXPECT_TRUE(player.IsShowingStill());
    player.Play();  // a still picture plays nothing
    EXPECT_FALSE(player.IsPlaying());
    // a file no decoder can play reports failure; the caller goes on without the movie
    const std::string broken = Touch("S_step.wmv");
    // SetUrl accepts the file because it exists. That it cannot be decoded comes out only while
    // events are pumped, so the failure is waited for with a bound instead of read from a return
    // value.
    EXPECT_TRUE(player.SetUrl(broken));
    player.SetLoop(true);
    player.Play();
    EXPECT_TRUE(UiPumpUntil([&] { return player.IsFailed(); }, kWaitMs));
    player.Close();
    EXPECT_FALSE(player.IsShowingStill());
    EXPECT_EQ(player.GetUrl(), "");
    player.Destroy();
    host.DestroyWindow();
}

class View : public CFormView {
public:
    View() : CFormView(IDD_PAGE) {}
    int initialUpdates = 0;
    void OnInitialUpdate() override { ++initialUpdates; }
};

class Frame : public CFrameWnd {
public:
    int closes = 0;

protected:
    void OnClose() override {
        // Returning without the base call keeps the window alive, since the base handler is what
        // destroys it; the second request, with closes at 2, gets through.
        if (++closes == 1) return;  // the first close request is dropped
        CFrameWnd::OnClose();
    }
};

TEST_F(ShellTest, TheSingleDocumentShellHoldsItsViewAndKeepsThePlacement) {
    CDocument doc;
    // Set beforehand so that the check after LoadFrame can see the flag being cleared.
    doc.SetModifiedFlag();
    View view;
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame("Orvant - Demo ", CRect(20, 30, 420, 330), &doc, &view));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.initialUpdates, 1);
    EXPECT_EQ(view.GetDocument(), &doc);
    EXPECT_EQ(view.GetParent(), &frame);
    EXPECT_EQ(frame.GetWindowText(), "Orvant - Demo ");
    frame.ShowWindow(SW_SHOW);
    frame.SetClientSize(500, 400);
    UiPumpEvents();
    CRect vr;
    view.GetClientRect(&vr);
    EXPECT_EQ(vr, CRect(0, 0, 500, 400)) << "the view fills the frame";
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(frame.GetWindowPlacement(&wp));
    EXPECT_EQ(wp.showCmd, SW_SHOWNORMAL);
    CRect wr;
    frame.GetWindowRect(&wr);
    EXPECT_EQ(wp.rcNormalPosition, wr) << "the window rectangle, frame included";
    EXPECT_GE(wr.Width(), 500);

    ::PostMessage(frame.GetSafeHwnd(), WM_CLOSE);
    UiPumpEvents();
    EXPECT_TRUE(CWnd::IsWindow(frame.GetSafeHwnd()));
    ::PostMessage(frame.GetSafeHwnd(), WM_CLOSE);
    UiPumpEvents();
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    // The view's window is a child of the frame and goes with it; both C++ objects live on with
    // null handles.
    EXPECT_EQ(view.GetSafeHwnd(), nullptr);
}

TEST_F(ShellTest, AReadOnlyLogScrollsToItsEndAndEditsShowBalloonTips) {
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    CEdit log;
    ASSERT_TRUE(log.SubclassDlgItem(IDC_LOG, &dlg));
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\n";
    log.SetWindowText(text + "last");
    log.ScrollToEnd();
    EXPECT_EQ(log.GetLineCount(), 41);
    int a = 0, b = 0;
    log.GetSel(a, b);
    // The caret stands behind the last character: 10 lines of 7 and 30 of 8 make 310, and the 4
    // letters of "last" bring it to 314.
    EXPECT_EQ(a, static_cast<int>(text.size() + 4));
    CEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_EDIT, &dlg));
    EXPECT_TRUE(edit.ShowBalloonTip("入力エラー", "数値のみ入力可能です。", TTI_WARNING));
    EXPECT_EQ(edit.GetBalloonTipText(), "入力エラー\n数値のみ入力可能です。");
    EXPECT_TRUE(edit.HideBalloonTip());
    EXPECT_EQ(edit.GetBalloonTipText(), "");
    dlg.DestroyWindow();
}

TEST_F(ShellTest, ThreadMessagesAndWatchedDescriptorsArriveOnTheUiThread) {
    std::vector<std::pair<UINT, WPARAM>> got;
    SetUiThreadMessageHandler([&](UINT m, WPARAM w, LPARAM) { got.emplace_back(m, w); });
    // The worker is finished before any pumping starts, so the message has to wait in a queue. The
    // handler runs inside the pump, which is why got needs no lock.
    std::thread worker([] { PostUiThreadMessage(1125, 3); });
    worker.join();
    ASSERT_TRUE(UiPumpUntil([&] { return !got.empty(); }, kWaitMs));
    EXPECT_EQ(got[0], std::make_pair(1125u, WPARAM{3}));
    SetUiThreadMessageHandler(nullptr);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int reads = 0;
    const int watch = UiWatchDescriptor(fds[0], [&] {
        char c;
        // The byte has to be taken out here, because a pipe with unread data stays readable and
        // would signal again.
        if (::read(fds[0], &c, 1) == 1) ++reads;
    });
    ASSERT_GT(watch, 0);
    ASSERT_EQ(::write(fds[1], "a", 1), 1);
    EXPECT_TRUE(UiPumpUntil([&] { return reads == 1; }, kWaitMs));
    // Watching ends before the descriptor is closed, as its number could then be given to another
    // file.
    UiUnwatchDescriptor(watch);
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
