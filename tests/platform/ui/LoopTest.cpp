/*
 * Exercises the message loop and window lifetime: nested modal loops, posts and sends from worker
 * threads, timers, and windows that go away while messages are still on their way. Small CDialog
 * subclasses record what reached them in plain fields, which the tests read after a modal call
 * returns or after pumping events. Modal dialogs are driven from inside their own loop by a
 * message posted in OnInitDialog, because DoModal blocks the test until the dialog ends. A timer
 * with id 99 ends a stuck dialog with -5, so a broken loop shows up as a wrong result and not as a
 * hang.
 */
#include <atomic>
#include <memory>
#include <thread>

#include "UiTest.h"
#include "data/ui_ids.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TestDriver.h"

namespace {

constexpr UINT WM_PING = WM_USER + 1;
constexpr UINT WM_OPEN_NESTED = WM_USER + 2;

// A modeless window that counts its timer ticks and the messages posted to it.
class Counter : public CDialog {
public:
    Counter() : CDialog(IDD_SMALL) {
        MapMessage(WM_PING, [this](WPARAM w, LPARAM) {
            // Adds the posted value and not 1, so a sender has to pass 1 for the sum to equal the
            // number of messages.
            pings += static_cast<int>(w);
            return 0;
        });
    }
    int ticks = 0;
    int pings = 0;

protected:
    void OnTimer(UINT_PTR id) override {
        // Only the timer the test starts under id 7 is counted.
        if (id == 7) ++ticks;
    }
};

// The inner modal dialog ends itself once the counter has seen two ticks and a posted message.
class Inner : public CDialog {
public:
    explicit Inner(Counter* c) : CDialog(IDD_SMALL), counter(c) {}
    // Borrowed: the counter has to outlive this dialog, whose timer handler reads it on each poll.
    Counter* counter;
    bool returnedFromHandler = false;
    bool loopEndedEarly = false;

protected:
    BOOL OnInitDialog() override {
        // Polls the counter every 5 ms. The counter's own ticks and posts can only arrive if this
        // dialog's loop also serves other windows.
        SetTimer(1, 5);
        SetTimer(99, kWaitMs);  // a bound: fail instead of hanging
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override {
        if (id == 99) {
            EndDialog(-5);
            return;
        }
        if (counter->ticks >= 2 && counter->pings >= 3) {
            // Stops the poll first, so that the ending branch is not entered again by a further
            // tick.
            KillTimer(1);
            EndDialog(IDOK);
            // the loop ends only after this handler has returned
            loopEndedEarly = !IsWindow(GetSafeHwnd());
            returnedFromHandler = true;
        }
    }
};

class Outer : public CDialog {
public:
    explicit Outer(Counter* c) : CDialog(IDD_CONTROLS), counter(c) {
        MapMessage(WM_OPEN_NESTED, [this](WPARAM, LPARAM) {
            // Runs a second modal loop inside a handler of the first. The dialog lives only in
            // this block, so its result and flags are copied to the outer object before it goes.
            Inner inner(counter);
            innerResult = static_cast<int>(inner.DoModal());
            innerReturnedFromHandler = inner.returnedFromHandler && !inner.loopEndedEarly;
            // Ends the outer dialog whatever the inner one returned, so a timeout inside still
            // lets the test go on to its checks.
            EndDialog(IDCANCEL);
            return 0;
        });
    }
    Counter* counter;
    int innerResult = 0;
    bool innerReturnedFromHandler = false;

protected:
    BOOL OnInitDialog() override {
        // Posted and not called directly, so the nested dialog opens from the outer dialog's
        // running loop and not during its initialisation.
        PostMessage(WM_OPEN_NESTED);
        return TRUE;
    }
};

class LoopTest : public UiTest {};

TEST_F(LoopTest, NestedModalLoopsKeepOtherWindowsTimersAndPostsRunning) {
    Counter counter;
    ASSERT_TRUE(counter.Create(IDD_SMALL));
    counter.SetTimer(7, 5);
    // The handle is read here on the UI thread and copied into the lambda, so the worker never
    // touches the window object. Its three posts of 1 add up to the 3 the inner dialog waits for.
    std::thread worker([h = counter.GetSafeHwnd()] {
        for (int i = 0; i < 3; ++i) ::PostMessage(h, WM_PING, 1, 0);
    });
    Outer outer(&counter);
    const INT_PTR result = outer.DoModal();
    worker.join();
    EXPECT_EQ(outer.innerResult, IDOK);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(outer.innerReturnedFromHandler);
    EXPECT_GE(counter.ticks, 2);
    EXPECT_EQ(counter.pings, 3);
    EXPECT_EQ(outer.GetSafeHwnd(), nullptr);
    counter.DestroyWindow();
}

TEST_F(LoopTest, ASendFromAWorkerBlocksUntilTheUiThreadHandledIt) {
    Counter target;
    ASSERT_TRUE(target.Create(IDD_SMALL));
    std::thread::id handledOn;
    target.MapMessage(WM_USER + 5, [&](WPARAM w, LPARAM l) {
        handledOn = std::this_thread::get_id();
        return static_cast<LRESULT>(w * 2 + static_cast<WPARAM>(l));
    });
    std::atomic<LRESULT> answer{-1};
    std::atomic<bool> done{false};
    std::thread worker([&, h = target.GetSafeHwnd()] {
        // The handler returns 20 * 2 + 2 = 42. The answer is stored before the flag is set, so
        // whoever sees the flag also sees the answer.
        answer = ::SendMessage(h, WM_USER + 5, 20, 2);
        done = true;
    });
    // The UI thread has to pump here: joining at once would deadlock, as the worker waits for this
    // thread to handle its message.
    ASSERT_TRUE(UiPumpUntil([&] { return done.load(); }, kWaitMs));
    worker.join();
    EXPECT_EQ(answer.load(), 42);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    // on the UI thread the send runs at once
    EXPECT_EQ(target.SendMessage(WM_USER + 5, 1, 0), 2);
    target.DestroyWindow();
}

TEST_F(LoopTest, PostsToADestroyedWindowAreDropped) {
    auto target = std::make_unique<Counter>();
    ASSERT_TRUE(target->Create(IDD_SMALL));
    // Kept in a local, because the checks below use the handle after the object itself is gone.
    const HWND h = target->GetSafeHwnd();
    EXPECT_TRUE(::PostMessage(h, WM_PING, 1, 0));  // queued, then the window goes
    target->DestroyWindow();
    target.reset();
    UiPumpEvents();  // the queued message finds no window and is dropped
    EXPECT_FALSE(::PostMessage(h, WM_PING, 1, 0));
    EXPECT_EQ(::SendMessage(h, WM_PING, 1, 0), 0);
    EXPECT_FALSE(CWnd::IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

// Frees itself when its window has been destroyed, so it must be made with new and not touched
// after DestroyWindow. The destructor reports through a flag of the caller, which has to outlive
// the object.
class SelfOwned : public CDialog {
public:
    explicit SelfOwned(bool* deleted) : CDialog(IDD_SMALL), m_deleted(deleted) {}
    ~SelfOwned() override { *m_deleted = true; }

protected:
    void PostNcDestroy() override { delete this; }
    // Empty on purpose, like OnCancel: Enter and Esc then leave the window open, and only
    // DestroyWindow ends it.
    void OnOK() override {}
    void OnCancel() override {}

private:
    bool* m_deleted;
};

TEST_F(LoopTest, AModelessDialogDeletesItselfAfterItsWindowIsGoneAndIgnoresEnterAndEsc) {
    bool deleted = false;
    auto* dlg = new SelfOwned(&deleted);
    ASSERT_TRUE(dlg->Create(IDD_SMALL));
    dlg->ShowWindow(SW_SHOW);
    const HWND h = dlg->GetSafeHwnd();
    uitest::Key(dlg->GetDlgItemHwnd(IDOK), "Escape");
    uitest::Key(h, "Enter");
    EXPECT_TRUE(CWnd::IsWindow(h));
    EXPECT_FALSE(deleted);
    dlg->DestroyWindow();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(CWnd::IsWindow(h));
}

// Destroys its window from inside its own click and timer handlers. The object itself stays alive
// on the test's stack, so its fields can still be read afterwards.
class ClosesItself : public CDialog {
public:
    ClosesItself() : CDialog(IDD_CONTROLS) {
        MapCommand(IDC_NOTEXT, BN_CLICKED, [this] { DestroyWindow(); });
    }
    int timerCalls = 0;

protected:
    void OnTimer(UINT_PTR) override {
        ++timerCalls;
        DestroyWindow();
    }
};

TEST_F(LoopTest, AWindowMayDestroyItselfFromItsOwnHandlers) {
    ClosesItself byClick;
    ASSERT_TRUE(byClick.Create(IDD_CONTROLS));
    byClick.ShowWindow(SW_SHOW);
    uitest::Click(byClick.GetDlgItemHwnd(IDC_NOTEXT));
    EXPECT_EQ(byClick.GetSafeHwnd(), nullptr);
    // Runs whatever the click left in the queue, now that the window is gone.
    UiPumpEvents();

    ClosesItself byTimer;
    ASSERT_TRUE(byTimer.Create(IDD_CONTROLS));
    byTimer.SetTimer(3, 1);
    EXPECT_TRUE(UiPumpUntil([&] { return byTimer.GetSafeHwnd() == nullptr; }, kWaitMs));
    UiPumpEvents();
    EXPECT_EQ(byTimer.timerCalls, 1) << "no tick after the window is gone";
}

TEST_F(LoopTest, OwnedModelessWindowsGoWithTheirOwner) {
    bool deleted = false;
    CDialog owner(IDD_CONTROLS);
    ASSERT_TRUE(owner.Create(IDD_CONTROLS));
    auto* indicator = new SelfOwned(&deleted);
    ASSERT_TRUE(indicator->Create(IDD_SMALL, &owner));
    const HWND h = indicator->GetSafeHwnd();
    indicator->ShowWindow(SW_SHOW);
    // Destroying the owner destroys the indicator's window too, which leads to PostNcDestroy and
    // the delete; the test therefore has no delete of its own.
    owner.DestroyWindow();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(CWnd::IsWindow(h));
    UiPumpEvents();
}

class KeyedModal : public CDialog {
public:
    explicit KeyedModal(const char* key) : CDialog(IDD_CONTROLS), m_key(key) {}

protected:
    BOOL OnInitDialog() override {
        SetTimer(99, kWaitMs);
        // Posting before the handler is mapped works because the message is delivered only once
        // the modal loop runs, after this method has returned.
        PostMessage(WM_USER + 9);
        MapMessage(WM_USER + 9, [this](WPARAM, LPARAM) {
            uitest::Key(GetDlgItemHwnd(IDC_EDIT), m_key);
            return 0;
        });
        return TRUE;
    }
    void OnTimer(UINT_PTR) override { EndDialog(-5); }

private:
    // Only the pointer is kept; the tests pass string literals, which live for the whole run.
    const char* m_key;
};

TEST_F(LoopTest, EnterAndEscEndAModalDialogWithOneAndTwo) {
    KeyedModal enter("Enter");
    EXPECT_EQ(enter.DoModal(), IDOK);
    KeyedModal esc("Escape");
    EXPECT_EQ(esc.DoModal(), IDCANCEL);
}

class ClosedByCloseBox : public CDialog {
public:
    ClosedByCloseBox() : CDialog(IDD_SMALL) {}

protected:
    BOOL OnInitDialog() override {
        SetTimer(99, kWaitMs);
        MapMessage(WM_USER + 9, [this](WPARAM, LPARAM) {
            uitest::CloseBox(GetSafeHwnd());
            return 0;
        });
        PostMessage(WM_USER + 9);
        return TRUE;
    }
    void OnTimer(UINT_PTR) override { EndDialog(-5); }
};

TEST_F(LoopTest, TheCloseBoxEndsAModalDialogWithTwo) {
    ClosedByCloseBox dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

class Page : public CDialog {
public:
    Page() : CDialog(IDD_PAGE) {}
    int oks = 0;

protected:
    // Counts instead of calling the base class, so the page stays open and the test can tell a key
    // press from a click on OK.
    void OnOK() override { ++oks; }
};

TEST_F(LoopTest, EnterInAChildPageDoesNothingButItsOkButtonStillWorks) {
    CWnd host;
    ASSERT_TRUE(host.Create("OrvantFrame", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    Page page;
    ASSERT_TRUE(page.Create(IDD_PAGE, &host));
    page.ShowWindow(SW_SHOW);
    host.ShowWindow(SW_SHOW);
    uitest::Key(page.GetDlgItemHwnd(IDC_EDIT), "Enter");
    uitest::Key(page.GetDlgItemHwnd(IDC_EDIT), "Escape");
    EXPECT_EQ(page.oks, 0);
    EXPECT_TRUE(CWnd::IsWindow(page.GetSafeHwnd()));
    uitest::Click(page.GetDlgItemHwnd(IDOK));
    EXPECT_EQ(page.oks, 1);
    // explicit shown/hidden notifications
    struct Watch : CWnd {
        std::vector<BOOL> shows;
        void OnShowWindow(BOOL b, UINT) override { shows.push_back(b); }
    } watch;
    ASSERT_TRUE(watch.SubclassDlgItem(IDC_EDIT, &page));
    watch.ShowWindow(SW_HIDE);
    watch.ShowWindow(SW_HIDE);
    watch.ShowWindow(SW_SHOW);
    // The second hide changes nothing and is not reported, so three calls give two notifications.
    EXPECT_EQ(watch.shows, (std::vector<BOOL>{FALSE, TRUE}));
    // The page is a child of the host, so its window goes with it and its handle is cleared.
    host.DestroyWindow();
    EXPECT_EQ(page.GetSafeHwnd(), nullptr);
}

}  // namespace
