// The guidance wizards against simulated XQ printers served in this process: the real Tintlink and
// ktxusb carry the wizards' requests, the tests read the maintenance requests the printer received,
// and what the wizard shows from its controls. Screenshots of each wizard go to the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SimWorld.h"
#include "TextFit.h"
#include "controls/ColorStatic.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "dialogs/DlgGidWmp.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "dialogs/DlgMainte.h"
#include "dialogs/DlgMainteHistory.h"
#include "dialogs/DlgPrinterManual.h"
#include "dialogs/GuidanceTable.h"
#include "platform/res/Resources.h"
#include "platform/sys/Module.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "records/InfoCurrentXQ.h"
#include "view/PanelSimple2XQ.h"

namespace {

namespace fs = std::filesystem;

// Checks the guidance in two layers. The content tests need no printer: they go through the step
// table, the movie names, the texts in both languages and the rendered pictures. The tests on the
// Guidance fixture set a simulated printer's state with Sim, bring it into theApp's cache with
// Poll, let the wizard act on it through PollStep or on opening, and compare the requests in the
// printer's log. That order matters, since a state set with Sim reaches the cache only with the
// next Poll.
constexpr const char* kXQ = "XQ000021";
constexpr const char* kXQ2 = "XQ200021";
constexpr const char* kZW = "ZW000021";

// Serial number, family and model name of each printer. The tests choose a printer by its serial,
// while the usage tiles go by the model name.
constexpr testsupport::SimPrinter kPrinters[] = {
    {kXQ, "XQ", "VRQKT-4100"}, {kXQ2, "XQ2", "VRQKT-4100-2x"}, {kZW, "ZW", "VRQKT-2200"}};

using SimEnvironment = testsupport::SimWorld;
using testsupport::Be16;

// Registered while the namespace's constants are initialised, so it is in place before the tests
// run. GoogleTest owns the environment from here on and deletes it itself.
const ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new SimEnvironment("guidance", kPrinters));

// Declared ahead because Click below uses it.
bool Enabled(CWnd& dlg, int nID);

// A wizard on screen, as DoModal shows it, without the modal loop.
bool Open(CDialog& dlg) {
    if (!dlg.Create()) return false;
    // Create alone is not enough: Enabled and Visible ask IsWindowVisible, so the dialog has to be
    // shown before its controls can pass.
    dlg.ShowWindow(SW_SHOW);
    return true;
}

void Click(CWnd& dlg, int nID) {
    // A failed ASSERT leaves only this helper: the press is not sent and the failure is recorded,
    // but the calling test runs on.
    ASSERT_TRUE(Enabled(dlg, nID)) << nID;
    uitest::Click(dlg.GetDlgItemHwnd(nID));
}
bool Enabled(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    // A missing control counts as not enabled, so a false result can mean absent, hidden or
    // disabled.
    return p && p->IsWindowVisible() && p->IsWindowEnabled();
}
bool Visible(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowVisible();
}
void Shot(CWnd& dlg, const std::string& name) { testsupport::SaveShot(dlg, name); }

using Request = std::pair<int, int>;  // maintenance code, parameter

class Guidance : public testsupport::SimTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        // Only the two XQ printers are prepared here. A test on the ZW printer sets status and
        // timing for itself.
        for (const char* serial : {kXQ, kXQ2}) {
            Sim(serial, {"status", "auto"});
            Sim(serial, {"timing", "0", "0"});
            Sim(serial, {"field", "sensor", "249", "01"});  // front cover closed
        }
        UsePrinter(kXQ);
        Sim(kXQ, {"field-clear"});
        // Global state outlives a test. With the cache zeroed, a wizard sees nothing of the
        // printer until the test calls Poll.
        std::memset(&theApp.m_PrinterInfoCache, 0, sizeof theApp.m_PrinterInfoCache);
        theApp.m_LastPollStatus = {};
        theApp.m_dwCapability = 0;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_TRUE(usb.ExecMaintenanceXQ(1000, 1));  // no phase left from an earlier test
        // Comes last, because the request just sent would otherwise stand at the head of every
        // list that Maintenance returns.
        SimEnvironment::s_server->clearLog(kXQ);
    }
    void TearDown() override {
        // The hook is static and the tests' lambdas capture local variables by reference, so it
        // must not survive the test that set it.
        CDlgGuidance::s_onShown = nullptr;
        UiPumpEvents();
    }

    // What the main window's status poll does: the printer's current status into the cache.
    void Poll() {
        CUsbIf usb(theApp.m_nCurDevice);
        CInfoCurrentXQ rec;
        // When the status cannot be read, the helper returns here and the cache keeps its former
        // contents.
        ASSERT_GE(usb.GetCurrentInfo(rec), 0);
        theApp.SetPrinterInfoCache(rec.GetData());
    }
    std::vector<Request> Maintenance() const {
        std::vector<Request> out;
        // Goes through the printer's log in order and keeps what was sent to it on pipe 1 under
        // command 0x9205. The code stands at offset 4 and the parameter at offset 6, so starting
        // phase 1008 reads as {1008, 0}. As the order is kept, comparing whole lists also checks
        // the sequence and that nothing extra was sent.
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == 0x9205)
                out.emplace_back(Be16(e.bytes, 4), Be16(e.bytes, 6));
        return out;
    }
};

TEST(GuidanceContent, EveryStepHasItsTextAndAPlainMovieName) {
    // These tests have no fixture, so each sets up the application itself before it touches
    // resources or windows.
    UiEnsureApplication();
    for (int row = 0; row < kGuidanceBlankRow; ++row) {
        const GuidanceRow& r = GuidanceTableRow(row);
        ASSERT_GE(r.nLastStep, 1);
        ASSERT_LE(r.nStopStep, r.nLastStep) << row;
        for (int s = 1; s <= r.nLastStep; ++s) {
            const GuidanceStep& step = GuidanceTableStep(row, s);
            // A row may have gaps: a step number without a text is no step of its own and has no
            // movie to check.
            if (step.nText == 0) continue;
            EXPECT_FALSE(res::Resources::LoadString(step.nText).empty()) << row << ":" << s;
            const std::string name = res::Resources::LoadString(step.nMovie);
            ASSERT_FALSE(name.empty()) << row << ":" << s;
            // The first letter of the name decides the kind: S marks a still picture in a .jpg,
            // anything else a .wmv clip such as M0_1.wmv.
            EXPECT_EQ(name.substr(name.size() - 4), name[0] == 'S' ? ".jpg" : ".wmv") << name;
            EXPECT_EQ(CDlgGidWmp::MoviePath(name), orvn::ToUtf8(theApp.m_strModuleFolder) + "MOVIE/" + name);
        }
        // Slots behind the last step must stay empty. Steps count from 1 but the array from 0,
        // hence s - 1.
        for (int s = r.nLastStep + 1; s <= kGuidanceMaxSteps; ++s)
            EXPECT_EQ(r.steps[s - 1].nText, 0) << row << ":" << s;
    }
    // Names from a resource pack stay files of the movie folder.
    for (const char* bad : {"../M1_1.wmv", "..\\M1_1.wmv", "/tmp/M1_1.wmv", "..", ""})
        EXPECT_EQ(CDlgGidWmp::MoviePath(bad), "") << bad;
    // An unknown set id answers null, so a caller has to test the result before using it.
    EXPECT_EQ(FindGuidancePhaseSet(99), nullptr);
    CDlgGidWmpPhase phase;
    EXPECT_EQ(phase.SetPhaseSet(112), 0);
}

// Each step says what to do at that step: in each language its own text, never a stock sentence,
// and no two steps in a row say the same.
TEST(GuidanceContent, EveryStepSaysWhatToDoInBothLanguages) {
    UiEnsureApplication();
    const fs::path pack = GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL";
    int steps = 0;
    // Japanese comes first because it is what the resources give without a pack. Once the English
    // pack is loaded, it serves the whole second round.
    for (bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(pack.string()));
        }
        for (int row = 0; row < kGuidanceBlankRow; ++row) {
            // Starts afresh for each row, so only neighbours within one row are compared. A
            // skipped gap leaves it alone, and the steps on both sides of the gap count as
            // neighbours.
            std::string previous;
            for (int s = 1; s <= GuidanceTableRow(row).nLastStep; ++s) {
                const GuidanceStep& step = GuidanceTableStep(row, s);
                if (step.nText == 0) continue;
                const std::string text = res::Resources::LoadString(step.nText);
                const std::string at = std::to_string(row) + ":" + std::to_string(s) + " " + text;
                // The size is in bytes. Japanese letters take three each in UTF-8, so more than 12
                // bytes means at least five of them.
                EXPECT_GT(text.size(), 12u) << at;
                for (const char* stock : {"as the movie shows", "step ", "映像のとおり", "手順 "})
                    EXPECT_EQ(text.find(stock), std::string::npos) << at;
                // The Japanese pack's texts are Japanese; the English ones carry no Japanese letter.
                const bool japanese = text.find("\xE3") != std::string::npos;
                // 0xE3 leads the UTF-8 form of U+3000 to U+3FFF, where the kana and the Japanese
                // punctuation lie. A text of kanji alone would therefore not be recognised as
                // Japanese.
                EXPECT_EQ(japanese, !english) << at;
                EXPECT_NE(text, previous) << at;
                previous = text;
                ++steps;
            }
        }
    }
    // The pack applies to the whole process, and later tests compare with Japanese texts.
    res::Resources::UnloadLanguagePack();
    // 475 steps with a text, counted once per language. Adding or removing a step in the table
    // means changing this number.
    EXPECT_EQ(steps, 2 * 475);
}

TEST(GuidanceBitmap, PageRangesAndButtons) {
    UiEnsureApplication();
    struct Case {
        int first, last;
    };
    for (const Case& c : {Case{21000, 21000}, Case{21107, 21107}, Case{21108, 21110}, Case{21143, 21145}}) {
        CDlgGidBmp dlg(c.first, c.last);
        ASSERT_TRUE(Open(dlg));
        // A range of one page has nowhere to go, so both buttons are hidden rather than disabled.
        const bool single = c.first == c.last;
        EXPECT_EQ(Visible(dlg, CDlgGuidance::kBack), !single) << c.first;
        EXPECT_EQ(Visible(dlg, CDlgGuidance::kNext), !single) << c.first;
        if (!single) {
            EXPECT_FALSE(Enabled(dlg, CDlgGuidance::kBack));
            for (int page = c.first + 1; page <= c.last; ++page) {
                Click(dlg, CDlgGuidance::kNext);
                EXPECT_EQ(dlg.GetPage(), page);
            }
            EXPECT_FALSE(Enabled(dlg, CDlgGuidance::kNext));
            EXPECT_TRUE(Enabled(dlg, CDlgGuidance::kBack));
            // Calls the handler directly, since Click insists on an enabled button and Next is
            // disabled on the last page. The page must not run past the range.
            dlg.OnBnClickedBtnNxt();  // at the end of the range: nothing
            EXPECT_EQ(dlg.GetPage(), c.last);
        }
        // Each page's own words are checked against the guidance text table in GuidanceBitmap.
        EXPECT_FALSE(dlg.GetDlgItemText(CDlgGuidance::kText).empty()) << dlg.GetPage();
        if (c.first == 21108) Shot(dlg, "guide_bitmap");
        dlg.DestroyWindow();
    }
}

// The bitmap guidance pages as the text table gives them: first and last page of the range, page, texts.
struct GuidePage {
    int first, last, page;
    std::string en, ja;
};
std::vector<GuidePage> GuidePages() {
    std::vector<GuidePage> out;
    // If the table cannot be opened, the loop reads nothing and the result is empty; the test's
    // page count then fails.
    std::ifstream in(ORVANT_GUIDE_PAGES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        // Splits at tabs and keeps empty fields. For the last field tab is npos, and substr cuts
        // the oversized length at the end of the line.
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        // A row without exactly five fields is dropped silently. The count of 99 pages in the test
        // below is what notices it.
        if (f.size() == 5) out.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), f[3], f[4]});
    }
    return out;
}

// The share of pixels that differ from white, and from another picture of the same size.
double Inked(const CBitmap& b) {
    // Each comparison adds 0 or 1, so an all-white picture gives 0.0. A picture without pixels
    // gives 0 / 0, which is not a number and fails the greater-than checks.
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) != RGB(255, 255, 255);
    return double(n) / (b.Width() * b.Height());
}
double Differs(const CBitmap& a, const CBitmap& b) {
    // Pictures of unequal size count as wholly different, which also keeps the loop from reading
    // outside the smaller one.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return double(n) / (a.Width() * a.Height());
}

TEST(GuidanceBitmap, EveryPageOfEveryRangeShowsItsTextAndItsOwnPicture) {
    UiEnsureApplication();
    const std::vector<GuidePage> pages = GuidePages();
    // Every range the maintenance, head, media-adjustment and mechanical pages and the panels open.
    const std::vector<std::pair<int, int>> ranges = {
        {21011, 21011}, {21021, 21023}, {21031, 21032}, {21041, 21047}, {21051, 21053}, {21061, 21064},
        {21071, 21076}, {21081, 21085}, {21091, 21095}, {21101, 21106}, {21107, 21107}, {21108, 21110},
        {21111, 21114}, {21115, 21119}, {21120, 21129}, {21130, 21134}, {21135, 21142}, {21143, 21145},
        {22011, 22013}, {22021, 22021}, {22022, 22024}, {22025, 22025}, {22026, 22028}, {23011, 23012},
        {23021, 23022}, {23023, 23024}, {23025, 23025}};
    // Counts the table's pages whose range is listed above. When that equals the table's size, no
    // page belongs to a range the test would leave out; the search at each page below covers the
    // opposite case, a listed page without a table row.
    size_t covered = 0;
    for (auto [first, last] : ranges)
        for (const GuidePage& p : pages) covered += p.first == first && p.last == last;
    ASSERT_EQ(covered, pages.size());
    // The listed ranges span 99 pages together, so a new page needs both a table row and a range
    // here.
    ASSERT_EQ(pages.size(), 99u);
    const fs::path pack = GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL";
    CBitmap none;
    {
        // 21000 shows the picture for no guidance. It is rendered once as the reference that every
        // real page has to differ from.
        CDlgGidBmp dlg(21000, 21000);
        ASSERT_TRUE(Open(dlg));
        none = uitest::Render(dlg.GetDlgItemHwnd(CDlgGidBmp::kPicture));
        dlg.DestroyWindow();
    }
    for (bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(pack.string()));
        }
        for (auto [first, last] : ranges) {
            CDlgGidBmp dlg(first, last);
            ASSERT_TRUE(Open(dlg));
            CBitmap previous;
            for (int page = first; page <= last; ++page) {
                // The first page is there on opening; each later one is reached with Next, so the
                // walk also proves the button works on every page.
                if (page > first) Click(dlg, CDlgGuidance::kNext);
                ASSERT_EQ(dlg.GetPage(), page);
                auto it = std::find_if(pages.begin(), pages.end(),
                                       [&](const GuidePage& p) { return p.page == page; });
                ASSERT_NE(it, pages.end()) << page;
                const std::string shown = dlg.GetDlgItemText(CDlgGuidance::kText);
                EXPECT_EQ(shown, english ? it->en : it->ja) << page;
                EXPECT_GT(shown.size(), 30u) << page;
                const CBitmap picture = uitest::Render(dlg.GetDlgItemHwnd(CDlgGidBmp::kPicture));
                EXPECT_GT(Inked(picture), 0.04) << page << ": a blank picture";
                EXPECT_GT(Differs(picture, none), 0.04) << page << ": the no-guidance picture";
                if (page > first) {
                    // Neighbouring pages need to differ in just over 1 percent of their pixels, a
                    // lower bar than the 4 percent against white and against the reference.
                    EXPECT_GT(Differs(picture, previous), 0.01) << page << ": the same as the page before";
                }
                previous = picture;
            }
            if (first == 21041 || first == 21120 || first == 22011 || first == 23021) {
                Shot(dlg, "guide_bitmap_" + std::to_string(first) + (english ? "_en" : ""));
            }
            dlg.DestroyWindow();
        }
    }
    res::Resources::UnloadLanguagePack();
}

TEST_F(Guidance, SpitUnitRowWalksTheReplacementAndEndsItsPhase) {
    CDlgGidWmp dlg;
    dlg.SetGuidance(2);
    ASSERT_TRUE(Open(dlg));
    // Step 1 asks and waits: the answers stay locked until the printer is idle.
    EXPECT_TRUE(Visible(dlg, CDlgGidWmp::kChoice2));
    // Nothing has been polled yet and the cache is all zero, so the answer is visible but cannot
    // be pressed. Poll and then PollStep release it.
    EXPECT_FALSE(Enabled(dlg, CDlgGidWmp::kChoice2));
    Poll();
    dlg.PollStep();
    Shot(dlg, "guide_movie_question");
    Click(dlg, CDlgGidWmp::kChoice2);  // a new spit unit is at hand
    EXPECT_EQ(Maintenance(), (std::vector<Request>{{1008, 0}}));
    EXPECT_EQ(dlg.m_nCurStep, 2);
    for (int step = 3; step <= 9; ++step) Click(dlg, CDlgGuidance::kNext);
    EXPECT_EQ(dlg.m_nCurStep, 9);
    Click(dlg, CDlgGuidance::kNext);
    // Next jumps from 9 to 17, and Back must return to 9, not count down to 16.
    EXPECT_EQ(dlg.m_nCurStep, 17);
    Click(dlg, CDlgGuidance::kBack);
    EXPECT_EQ(dlg.m_nCurStep, 9);
    Click(dlg, CDlgGuidance::kNext);
    for (int step = 18; step <= 22; ++step) Click(dlg, CDlgGuidance::kNext);
    EXPECT_EQ(dlg.m_nCurStep, 22);
    EXPECT_EQ(dlg.GetDlgItemText(CDlgGuidance::kText), "交換が完了しました。［次へ］を押してください。");
    // The last step: the operator closes, and the phase the printer still reports is ended.
    EXPECT_FALSE(Enabled(dlg, CDlgGuidance::kNext));
    EXPECT_TRUE(Enabled(dlg, CDlgGuidance::kBack));
    Click(dlg, IDCANCEL);
    // Parameter 0 started phase 1008 when the question was answered; closing adds the same code
    // with parameter 1 to end it. The steps in between send nothing.
    EXPECT_EQ(Maintenance(), (std::vector<Request>{{1008, 0}, {1008, 1}}));
    dlg.DestroyWindow();
}

TEST_F(Guidance, WrinkleQuestionBothWaysAndTheCoverSkip) {
    {
        CDlgGidWmp dlg;
        dlg.SetGuidance(1);
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.m_nCurStep, 1);  // the cover is closed: the operator opens it
        Click(dlg, CDlgGuidance::kNext);
        // Wrinkles lead through steps 3, 4 and 5 and back to step 1, so the question comes round
        // again until the answer is no.
        Click(dlg, CDlgGidWmp::kChoice2);  // wrinkles: smooth them and look again
        EXPECT_EQ(dlg.m_nCurStep, 3);
        Click(dlg, CDlgGuidance::kNext);
        Click(dlg, CDlgGuidance::kNext);
        EXPECT_EQ(dlg.m_nCurStep, 5);
        Click(dlg, CDlgGuidance::kNext);
        EXPECT_EQ(dlg.m_nCurStep, 1);
        Click(dlg, CDlgGuidance::kNext);
        Click(dlg, CDlgGidWmp::kChoice1);  // no wrinkles
        EXPECT_EQ(dlg.m_nCurStep, 6);
        EXPECT_FALSE(Enabled(dlg, CDlgGuidance::kNext));
        dlg.DestroyWindow();
    }
    // There is no Poll here: the changed sensor alone makes the wizard open at step 2, the
    // question, instead of step 1.
    Sim(kXQ, {"field", "sensor", "249", "00"});  // the cover is already open
    CDlgGidWmp dlg;
    dlg.SetGuidance(1);
    ASSERT_TRUE(Open(dlg));
    EXPECT_EQ(dlg.m_nCurStep, 2);
    EXPECT_TRUE(Enabled(dlg, CDlgGidWmp::kChoice1));
    dlg.DestroyWindow();
    // This row is advice only. Neither pass, with its answers and its closing, may send a request.
    EXPECT_TRUE(Maintenance().empty());
}

TEST_F(Guidance, WorkDoneAnswerIsTheEndOfPhaseParameter) {
    struct Case {
        int button;
        int parameter;
    };
    // Both answers end phase 1011. The first sends 1; the second adds 0x1000 to it, giving 0x1001.
    for (const Case& c : {Case{CDlgGidWmp::kChoice1, 1}, Case{CDlgGidWmp::kChoice2, 0x1001}}) {
        SimEnvironment::s_server->clearLog(kXQ);
        CDlgGidWmp dlg;
        dlg.SetGuidance(5);  // clean the exterior
        ASSERT_TRUE(Open(dlg));
        Poll();
        dlg.PollStep();
        // The first of these presses sends the start of the phase, {1011, 0}; the third reaches
        // the question about the work done.
        for (int i = 0; i < 3; ++i) Click(dlg, CDlgGuidance::kNext);
        Click(dlg, c.button);
        EXPECT_EQ(Maintenance(), (std::vector<Request>{{1011, 0}, {1011, c.parameter}})) << c.button;
        dlg.DestroyWindow();
    }
}

TEST_F(Guidance, WaitingStepIsReleasedByThePhaseBusyByte) {
    CDlgGidWmp dlg;
    dlg.SetGuidance(12);  // waste ink bottle: step 1 waits
    ASSERT_TRUE(Open(dlg));
    // Pretends that phase 1005 is pending. It was never sent, so it must not turn up in the log
    // read at the end.
    dlg.m_nPendingCode = 1005;
    Sim(kXQ, {"field", "current", "154", "01"});  // the printer still works on a phase
    // Two rounds show that the lock lasts as long as the printer reports busy and does not give
    // way after one poll.
    for (int tick = 0; tick < 2; ++tick) {
        Poll();
        dlg.PollStep();
        EXPECT_FALSE(Enabled(dlg, CDlgGuidance::kNext));
        EXPECT_EQ(dlg.m_nPendingCode, 1005);
    }
    Sim(kXQ, {"field-clear"});
    Poll();
    dlg.PollStep();
    EXPECT_TRUE(Enabled(dlg, CDlgGuidance::kNext));
    // The release also forgets the pending phase, so the next step can start 1006 without ending
    // 1005 first.
    EXPECT_EQ(dlg.m_nPendingCode, CDlgGidWmp::kNoPhase);
    Click(dlg, CDlgGuidance::kNext);
    EXPECT_EQ(Maintenance(), (std::vector<Request>{{1006, 0}}));
    dlg.DestroyWindow();
}

TEST_F(Guidance, ClosingEndsThePhaseThePrinterStillReports) {
    CDlgGidWmp dlg;
    dlg.SetGuidance(5);
    ASSERT_TRUE(Open(dlg));
    Poll();
    dlg.PollStep();
    Click(dlg, CDlgGuidance::kNext);  // sends 1011
    // Drops the start request from the log, so that what remains comes from closing alone.
    SimEnvironment::s_server->clearLog(kXQ);
    Click(dlg, IDCANCEL);
    EXPECT_EQ(Maintenance(), (std::vector<Request>{{1011, 1}}));
    dlg.DestroyWindow();
    // Destroying the window after Cancel must not end the phase a second time.
    EXPECT_EQ(Maintenance().size(), 1u);  // once, before the window went
}

TEST_F(Guidance, RefusedRequestShowsTheCodeAndEndsTheWizard) {
    CScriptedMessageBoxes boxes;
    // Scripts OK as the answer to the error box that the refused request brings up.
    boxes.Answer(IDOK);
    CDlgGidWmp dlg;
    dlg.SetGuidance(5);
    ASSERT_TRUE(Open(dlg));
    Poll();
    dlg.PollStep();
    // Set only after the waiting step is released, so that the refusal meets the request itself
    // and not the wait before it.
    Sim(kXQ, {"status", "0x0000", "0", "0", "0", "0", "0"});  // not ready: the request is refused
    Click(dlg, CDlgGuidance::kNext);
    EXPECT_TRUE(dlg.HasEnded());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The code shown is that of the phase that could not be started, here 1011.
    EXPECT_EQ(boxes.Shown()[0].text, "メンテナンスに失敗しました。\r\nコード：1011");
    EXPECT_EQ(boxes.Shown()[0].caption, "ガイダンス");
    dlg.DestroyWindow();
}

TEST_F(Guidance, PhaseListNumbersNeededPhasesAndPassesTheOthers) {
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(100);
    Sim(kXQ, {"field", "current", "10", "01"});                   // media present: row 20 is not needed
    Sim(kXQ, {"field", "current", "128", std::string(30, '0')});  // no maintenance due
    // Has to come before Open: the wizard decides on opening which phases it passes, and m_nRow is
    // checked straight after.
    Poll();
    ASSERT_TRUE(Open(dlg));
    // Row 18 is not listed: label 3 is row 2.
    EXPECT_EQ(dlg.GetDlgItemText(CDlgGidWmpPhase::kFirstLabel + 2),
              "3.スピットユニット・スピットケースの交換");
    EXPECT_TRUE(Visible(dlg, CDlgGidWmpPhase::kFirstLabel + 17));
    auto back = [&](int k) {
        auto* l = dynamic_cast<CColorStatic*>(dlg.GetDlgItem(CDlgGidWmpPhase::kFirstLabel + k));
        // A missing label yields a value that none of the expected colours equals, so it fails the
        // check instead of crashing.
        return l ? l->GetBackColor() : 0xDEADBEEF;
    };
    // Not in phase 1016: row 0 is passed; row 1 (media present) is where the wizard starts.
    EXPECT_EQ(dlg.m_nRow, 1);
    EXPECT_EQ(back(0), 0xCCCCCCu);
    // A COLORREF keeps blue in the high byte, so 0x359FFE is red FE, green 9F, blue 35: the orange
    // of the current phase. 0xCCCCCC marks a phase passed over and 0x999999 one still to come.
    EXPECT_EQ(back(1), 0x359FFEu);
    // These phases lie ahead of the current one yet are marked as passed already, because the
    // printer reports nothing due for them.
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) EXPECT_EQ(back(k), 0xCCCCCCu) << k;  // nothing due
    for (int k : {13, 15, 16, 17}) EXPECT_EQ(back(k), 0x999999u) << k;
    Shot(dlg, "guide_phase_before_work");
    dlg.DestroyWindow();
    Sim(kXQ, {"field-clear"});
}

TEST_F(Guidance, HiddenCoverPhaseExteriorRequestOrItsBusyBox) {
    // The same walk twice: with an idle printer, and with byte 154 of its status saying that it
    // still works on a phase.
    for (bool busy : {false, true}) {
        SimEnvironment::s_server->clearLog(kXQ);
        Sim(kXQ, {"field-clear"});
        Sim(kXQ, {"field", "current", "10", "01"});  // media present
        Sim(kXQ, {"field", "current", "128", std::string(30, '0')});
        if (busy) Sim(kXQ, {"field", "current", "154", "01"});
        Poll();
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        CDlgGidWmpPhase dlg;
        dlg.SetPhaseSet(100);
        ASSERT_TRUE(Open(dlg));
        ASSERT_EQ(dlg.m_nRow, 1);
        Click(dlg, CDlgGuidance::kNext);
        Click(dlg, CDlgGidWmp::kChoice1);  // no wrinkles
        // In the plain wizard the no-wrinkles step has no Next. In the phase list it does, and it
        // leads on to the next row.
        Click(dlg, CDlgGuidance::kNext);   // row 1 done: the closed cover passes row 18 at once
        if (busy) {
            EXPECT_TRUE(dlg.HasEnded());
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, "メンテナンスに失敗しました。\r\nコード：1000");
            // The busy printer is noticed before anything goes out, so the log stays empty
            // although a box is shown.
            EXPECT_TRUE(Maintenance().empty());
        } else {
            EXPECT_FALSE(dlg.HasEnded());
            // The exterior phase is started and ended with "a next phase follows" and answer 0.
            EXPECT_EQ(Maintenance(), (std::vector<Request>{{1011, 0}, {1011, 0x101}}));
            // Nothing is due: the maintenance phases are passed over to the waste ink bottle, the
            // 14th listed phase; row 18 is not counted.
            EXPECT_EQ(dlg.m_nRow, 12);
            // Labels 0 to 12 are passed. That fits the colours in the test above, where the label
            // at index 13 is the first one still to come.
            EXPECT_EQ(dlg.m_nPassedPhases, 13);
        }
        dlg.DestroyWindow();
    }
    Sim(kXQ, {"field-clear"});
}

TEST_F(Guidance, SkipBeforeTheCompletionRowShowsTheIncompletePage) {
    Sim(kXQ, {"field", "current", "10", "00"});  // no media: nothing to wind up
    Sim(kXQ, {"field", "current", "128", "00000000010000000000000000000000"});  // sheet mount cleaning due
    Poll();
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(101);
    ASSERT_TRUE(Open(dlg));
    EXPECT_EQ(dlg.m_nCurPhase, 2);  // row 14 passed over
    EXPECT_EQ(dlg.m_nRow, 16);
    // Leaves the remaining work undone, which leads to step 3 of the closing row, the page saying
    // that the maintenance may have been broken off.
    Click(dlg, CDlgGidWmpPhase::kSkip);
    EXPECT_EQ(dlg.m_nRow, 19);
    EXPECT_EQ(dlg.m_nCurStep, 3);
    EXPECT_EQ(dlg.GetDlgItemText(CDlgGuidance::kText),
              "メンテナンスが中断された可能性があります。もう一度作業後のメンテナンスを行ってください。");
    EXPECT_EQ(dlg.m_nPhaseState[1], 2);
    // The page is a dead end on purpose of the wizard: neither going on, going back nor skipping
    // is possible from it.
    for (int id : {CDlgGuidance::kNext, CDlgGuidance::kBack, CDlgGidWmpPhase::kSkip})
        EXPECT_FALSE(Enabled(dlg, id)) << id;
    EXPECT_TRUE(Maintenance().empty());  // no phase was pending
    Shot(dlg, "guide_phase_after_work");
    dlg.DestroyWindow();
    Sim(kXQ, {"field-clear"});
}

TEST_F(Guidance, StepsPlayTheirMoviesFromTheProgramsFolder) {
    const std::wstring folder = theApp.m_strModuleFolder;
    // MoviePath simply appends "MOVIE/" and the name, so the folder needs its trailing slash.
    theApp.m_strModuleFolder = orvn::FromUtf8(GetModuleFileName().parent_path().string() + "/");
    CDlgGidWmp dlg;
    dlg.SetGuidance(0);  // a movie on every step
    ASSERT_TRUE(Open(dlg));
    const CMoviePlayer& player = dlg.GetPlayer();
    ASSERT_TRUE(player.IsCreated());
    EXPECT_EQ(player.GetUrl(), orvn::ToUtf8(theApp.m_strModuleFolder) + "MOVIE/M0_1.wmv");
    // Playback starts in the background and needs events to be pumped. The wait ends early on
    // failure and gives up after ten seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!player.IsPlaying() && !player.IsFailed() && std::chrono::steady_clock::now() < until) {
        UiPumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.IsFailed());
    // The clip's frames fill the whole movie area: its step bar (step 1 of 7: the first segment orange,
    // the others grey) runs along the area's bottom edge, the step's picture above it.
    const CRect area = player.GetRect();
    ASSERT_GT(area.Width(), 300);
    ASSERT_GT(area.Height(), 200);
    // Compressed video does not reproduce colours exactly, so each channel may be off by up to 39.
    auto near = [](COLORREF c, int r, int g, int b) {
        return std::abs(GetRValue(c) - r) < 40 && std::abs(GetGValue(c) - g) < 40 &&
               std::abs(GetBValue(c) - b) < 40;
    };
    // Places are given in a frame of 320 by 240 and scaled to the real area: 12 rows above the
    // bottom is 228 of 240, or row 456 in an area 480 high. Of seven equal segments, x = 20 falls
    // in the first, which ends near 45, and x = 300 in the last, which begins near 274.
    const int barY = area.top + area.Height() * (240 - 12) / 240;
    bool framed = false;
    // Playing does not yet mean painted, so the dialog is rendered again and again until both
    // colours of the bar show up.
    for (auto until2 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !framed && std::chrono::steady_clock::now() < until2;) {
        UiPumpEvents();
        const CBitmap shot = uitest::Render(dlg.GetSafeHwnd());
        framed = near(shot.GetPixel(area.left + area.Width() * 20 / 320, barY), 255, 140, 26) &&
                 near(shot.GetPixel(area.left + area.Width() * 300 / 320, barY), 208, 208, 208);
        if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(framed) << "no frame of the movie across the movie area";
    Shot(dlg, "guide_movie_playing");
    dlg.DestroyWindow();
    // A question step shows its still; without the files the step still has its text.
    for (const char* base : {"", "/nonexistent/"}) {
        if (*base) theApp.m_strModuleFolder = orvn::FromUtf8(base);
        CDlgGidWmp q;
        q.SetGuidance(12);
        ASSERT_TRUE(Open(q));
        Poll();
        q.PollStep();
        Click(q, CDlgGuidance::kNext);
        // The empty base keeps the program's folder set above, where the still exists. The other
        // base points nowhere, so no still may be claimed while the text must appear all the same.
        EXPECT_EQ(q.GetPlayer().IsShowingStill(), *base == 0) << base;
        EXPECT_EQ(q.GetDlgItemText(CDlgGuidance::kText),
                  "廃インクボトルがいっぱいですか？下のボタンで答えてください。");
        q.DestroyWindow();
    }
    theApp.m_strModuleFolder = folder;
}

TEST_F(Guidance, EnglishWizardsForTheEye) {
    const fs::path pack = GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL";
    ASSERT_TRUE(res::Resources::LoadLanguagePack(pack.string()));
    // The fixture has chosen the XQ printer; the Poll after this switch fills the cache from the
    // XQ2 one.
    UsePrinter(kXQ2);
    Poll();
    {
        // With the program's movie folder: the phase's first step shows its still in the movie area.
        const std::wstring folder = theApp.m_strModuleFolder;
        theApp.m_strModuleFolder = orvn::FromUtf8(GetModuleFileName().parent_path().string() + "/");
        CDlgGidWmpPhase dlg;
        dlg.SetPhaseSet(100);
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.GetDlgItemText(CDlgGuidance::kNext), "Next >");
        EXPECT_TRUE(dlg.GetPlayer().IsShowingStill());
        Shot(dlg, "guide_phase_before_work_xq2_en");
        dlg.DestroyWindow();
        theApp.m_strModuleFolder = folder;
    }
    {
        CDlgPrinterManual dlg;
        ASSERT_TRUE(Open(dlg));
        Shot(dlg, "printer_manual_xq2_en");
        dlg.DestroyWindow();
    }
    // Without this, the tests that follow would find English texts where they compare with
    // Japanese ones.
    res::Resources::UnloadLanguagePack();
}

TEST_F(Guidance, PanelButtonsOpenTheFamilysGuidance) {
    struct Case {
        const char* serial;
        int button;
        int set;
    };
    // A panel is a child window, so it needs a created parent to live in; one host serves all the
    // cases.
    CDialog host;
    ASSERT_TRUE(host.Create(15922, nullptr));
    // The same button 11465 opens set 111 on the XQ printer and set 100 on the XQ2 one.
    for (const Case& c : {Case{kXQ, 11465, 111}, Case{kXQ2, 11465, 100}, Case{kXQ, 11466, 101}}) {
        UsePrinter(c.serial);
        theApp.m_bOperationLock = 1;
        CPanelSimple2XQ panel(11460);
        ASSERT_TRUE(panel.Create(11460, &host));
        panel.ShowWindow(SW_SHOW);
        UiPumpEvents();
        int opened = 0;
        // Has to be set before the press. It runs once the wizard is shown, notes which phase set
        // was opened and closes the wizard, so the test can go on. Any other kind of wizard leaves
        // opened at 0.
        CDlgGuidance::s_onShown = [&](CDlgGuidance& dlg) {
            if (auto* p = dynamic_cast<CDlgGidWmpPhase*>(&dlg)) opened = p->m_nSetId;
            dlg.EndDialog(IDCANCEL);
        };
        // Whether the panel offers the button in this state is not the question here, so it is
        // enabled by force.
        if (!Enabled(panel, c.button)) panel.GetDlgItem(c.button)->EnableWindow(TRUE);
        uitest::Click(panel.GetDlgItemHwnd(c.button));
        EXPECT_EQ(opened, c.set) << c.serial << " " << c.button;
        panel.DestroyWindow();
    }
    host.DestroyWindow();
}

TEST_F(Guidance, UsageTilesStartTheModelsGuidance) {
    struct Case {
        const char* model;
        int tile;
        int set, row;
    };
    // A tile starts either a phase set or a single row, and -1 marks the one not used. The model
    // name alone decides: tile 4 means row 68 for the VRQKT-4300 but 67 for the VRQKT-4100-2x, and
    // an unknown model gives -1 for both.
    for (const Case& c :
         {Case{"VRQKT-4100", 0, 103, -1}, Case{"VRQKT-4300-2x", 1, 104, -1}, Case{"VRQKT-4100-2x", 2, -1, 39},
          Case{"VRQKT-4300", 4, -1, 68}, Case{"VRQKT-4100-2x", 4, -1, 67}, Case{"VRQKT-9999", 0, -1, -1}}) {
        theApp.m_strCurDevice = orvn::FromUtf8(c.model);
        const auto s = CDlgPrinterManual::TileStart(c.tile);
        EXPECT_EQ(s.nPhaseSet, c.set) << c.model << c.tile;
        EXPECT_EQ(s.nRow, c.row) << c.model << c.tile;
    }
    // The loop above left an unknown model name in theApp, so a served printer is chosen before
    // the dialog opens.
    UsePrinter(kXQ);
    CDlgPrinterManual dlg;
    ASSERT_TRUE(Open(dlg));
    int row = -1;
    CDlgGuidance::s_onShown = [&](CDlgGuidance& wizard) {
        if (auto* p = dynamic_cast<CDlgGidWmp*>(&wizard)) row = p->m_nRow;
        wizard.EndDialog(IDCANCEL);
    };
    Click(dlg, 15605);
    EXPECT_EQ(row, 69);
    Shot(dlg, "printer_manual_xq");
    dlg.DestroyWindow();
}

TEST_F(Guidance, ZWOtherMaintenanceSendsItsCommands) {
    UsePrinter(kZW);
    // The fixture's SetUp readies only the XQ printers, so this one gets its status and timing
    // here.
    Sim(kZW, {"status", "auto"});
    Sim(kZW, {"timing", "0", "0"});
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    CDlgMainte dlg;
    ASSERT_TRUE(Open(dlg));
    struct Case {
        int button;
        int position;  // list position before the click, -1 none
        int code;
    };
    for (const Case& c : {Case{IDC_MAINTE_CAP_OPEN, -1, 50}, Case{IDC_MAINTE_CAP_CLOSE, -1, 51},
                          Case{IDC_MAINTE_CAP_FULL_CLOSE, -1, 52}, Case{IDC_MAINTE_CAP_REPLACE, -1, 64},
                          Case{IDC_MAINTE_CARRIAGE_MOVE, 0, 100}, Case{IDC_MAINTE_CARRIAGE_MOVE, 2, 102}}) {
        SimEnvironment::s_server->clearLog(kZW);
        // The list position is added to 100 to form the code: position 0 sends 100 and position 2
        // sends 102.
        if (c.position >= 0) uitest::SelectItem(dlg.GetDlgItemHwnd(IDC_MAINTE_POSITION), c.position);
        // Click insists on an enabled button, so the commands are enabled anew before each press,
        // whatever state the one before left.
        dlg.EnableCommandButtons(TRUE);
        Click(dlg, c.button);
        EXPECT_EQ(Maintenance(), (std::vector<Request>{{c.code, 0}})) << c.button;
    }
    // A failed command would have raised a box, so an empty list confirms that all of them went
    // through.
    EXPECT_TRUE(boxes.Shown().empty());
    dlg.EnableCommandButtons(FALSE);
    EXPECT_FALSE(Enabled(dlg, IDC_MAINTE_CAP_OPEN));
    Shot(dlg, "mainte_other_zw");
    dlg.DestroyWindow();
}

TEST_F(Guidance, ZWHistoryHidesTheIonizerRowWithoutIonizers) {
    // Bit 0x20000000 of the capability stands for the ionizers and is the only difference between
    // the two rounds.
    for (uint32_t capability : {0u, 0x20000000u}) {
        theApp.m_dwCapability = capability;
        CDlgMainteHistory dlg;
        dlg.SetHistoryTexts({"2026/12/01 10:00", "2026/12/02 11:00", "----/--/-- --:--", "4", "5", "6", "7"});
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_HISTORY_SHEET_MOUNT), "----/--/-- --:--");
        // The text is filled in both rounds; without ionizers the row is merely hidden, together
        // with its label and colon.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_HISTORY_IONIZER), "7");
        for (int id : {IDC_HISTORY_IONIZER, IDC_HISTORY_IONIZER_LABEL, IDC_HISTORY_IONIZER_COLON})
            EXPECT_EQ(Visible(dlg, id), capability != 0) << id;
        if (capability) Shot(dlg, "mainte_history_zw");
        dlg.DestroyWindow();
    }
}

}  // namespace
