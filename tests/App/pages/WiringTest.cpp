// The page buttons that open another window: each is pressed on its real page against a simulated
// printer, and the test looks at the window that came up and at what reached the printer or the
// settings afterwards.
#include <chrono>
#include <type_traits>
#include <typeinfo>

#include "PagesTestEnv.h"
#include "TextFit.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "dialogs/DlgHeaterTimerSetting.h"
#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"
#include "dialogs/DlgLicense.h"
#include "dialogs/DlgMainte.h"
#include "dialogs/DlgMainteHistory.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/DlgRemainderSensor.h"
#include "dialogs/DlgSoundSetting.h"
#include "logs/DlgLogSave.h"
#include "logs/DlgMainteLog.h"
#include "mail/DlgMailSetting.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"
#include "pages/PageMechaGLN.h"
#include "pages/PageMechaXQ.h"
#include "pages/PageMechaZW.h"
#include "pages/PageMediaAdjustGLN.h"
#include "pages/PageMediaAdjustXQ.h"
#include "pages/PagePrinterInfoGLN.h"
#include "pages/PagePrinterInfoXQ.h"
#include "pages/PagePrinterInfoZW.h"
#include "pages/PageSetting.h"
#include "platform/res/Resources.h"
#include "platform/ui/Shell.h"
#include "res/sensor_ids.h"
#include "res/sound_ids.h"
#include "res/zwmainte_ids.h"

using namespace pagetest;

namespace {

// googletest takes ownership of the registered environment and deletes it, so kEnv must not be
// deleted here. Registration happens during static initialisation, before any test runs.
const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// The modal dialog on top, if any.
CDialog* ModalOnTop() {
    CWnd* focus = CWnd::GetFocus();
    for (CWnd* w : {focus ? focus->GetTopLevelParent() : nullptr, CWnd::GetForegroundWindow()})
        if (auto* dlg = dynamic_cast<CDialog*>(w); dlg && dlg->IsModal()) return dlg;
    return nullptr;
}

// Fixture for pressing page buttons. It overwrites the accept flags and version strings of the
// global theApp, so both are saved before each test and put back after it. Show and UsePrinter are
// re-exported as public, and PressOpens and m_seen are public too, because the free function
// template ExpectLogSave works on the fixture from outside.
class Wiring : public PageTest {
public:
    using PageTest::Show;
    using PageTest::UsePrinter;

protected:
    void SetUp() override {
        PageTest::SetUp();
        // The order XR, XQ3, ZK is a contract with TearDown, which restores by index 0, 1 and 2. A
        // new entry must be added at the same position in both places.
        m_accept = {theApp.m_nAcceptXR, theApp.m_nAcceptXQ3, theApp.m_nAcceptZK};
        m_versions = {theApp.m_strXRVersion, theApp.m_strXQ3Version, theApp.m_strZKVersion};
        // The family components are installed (as the installer records them), so the guidance
        // buttons are usable.
        theApp.m_nAcceptXR = theApp.m_nAcceptXQ3 = theApp.m_nAcceptZK = 1;
        theApp.m_strXRVersion = theApp.m_strXQ3Version = theApp.m_strZKVersion = L"4.2.0.0";
    }
    void TearDown() override {
        theApp.m_nAcceptXR = m_accept[0];
        theApp.m_nAcceptXQ3 = m_accept[1];
        theApp.m_nAcceptZK = m_accept[2];
        theApp.m_strXRVersion = m_versions[0];
        theApp.m_strXQ3Version = m_versions[1];
        theApp.m_strZKVersion = m_versions[2];
        // The hook is static and the tests give it lambdas that capture locals by reference. A
        // failed ASSERT leaves a test before its own reset, so it is cleared here as well to keep
        // a later guidance window from calling into a dead frame.
        CDlgGuidance::s_onShown = nullptr;
        PageTest::TearDown();
    }

    // Presses a control of the page; once a modal Dlg is up, hands it to fn (which must end it) or
    // cancels it. Other modal windows on the way are left running. The type of every modal window
    // seen is kept in m_seen. True when a Dlg came up.
public:
    template <class Dlg>
    bool PressOpens(int nID, std::function<void(Dlg&)> fn = {}) {
        // Held by shared_ptr so that the function and the queued callback see the same value.
        // Setting it to 2 is how the function tells a callback still in the queue to stop.
        auto state = std::make_shared<int>(0);  // 0 waiting, 1 found, 2 stop
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::function<void()> poll;
        poll = [this, state, deadline, fn, &poll] {
            // Returning without posting again is what ends the polling, either because the search
            // is over or because 20 seconds have passed.
            if (*state != 0 || std::chrono::steady_clock::now() > deadline) return;
            if (CDialog* top = ModalOnTop()) {
                // The same window is met on many polls, so a name is added only when it differs
                // from the last one. A type can therefore appear again later if another window
                // came between.
                if (m_seen.empty() || m_seen.back() != typeid(*top).name())
                    m_seen.push_back(typeid(*top).name());
                // A modal window of another type, such as a progress dialog, fails this cast and
                // is left alone. Polling then goes on until the wanted type is on top.
                if (auto* dlg = dynamic_cast<Dlg*>(top)) {
                    *state = 1;
                    // If fn does not end the dialog, Click below stays blocked, because polling
                    // has already stopped and nothing else here will close it.
                    if (fn)
                        fn(*dlg);
                    else
                        dlg->EndDialog(IDCANCEL);
                    return;
                }
            }
            UiPost(poll);
        };
        UiPost(poll);
        Click(nID);
        const bool found = *state == 1;
        *state = 2;
        // The posted callback refers to the local poll. When no Dlg came up, one may still be
        // queued, so it is drained here, sees state 2 and returns before that local goes out of
        // scope.
        UiPumpEvents();
        return found;
    }

    // Grows over all presses of one test and is not cleared between them. Entries are typeid
    // names, to be compared with typeid(T).name() and not with a written class name.
    std::vector<std::string> m_seen;
    std::array<int, 3> m_accept{};
    std::array<std::wstring, 3> m_versions;
};

TEST_F(Wiring, XQJobButtonsOpenThePhaseGuidanceOrTheJobDialogs) {
    struct Case {
        const char* serial;
        UINT nTemplate;
        UINT nButton;
        int nSet;  // 0: the XQ3 job dialog instead
    };
    // The same two buttons lead to different places by serial. Button 13734 opens set 111 for
    // XQ000021 and set 100 for XQ200021, while 13736 opens set 101 for both. XQ300021 uses another
    // template and has job dialogs instead of a phase set.
    const Case cases[] = {
        {"XQ000021", 13720, 13734, 111}, {"XQ000021", 13720, 13736, 101}, {"XQ200021", 13720, 13734, 100},
        {"XQ200021", 13720, 13736, 101}, {"XQ300021", 13778, 13734, 0},   {"XQ300021", 13778, 13736, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serial) + " " + std::to_string(c.nButton));
        UsePrinter(c.serial);
        // Replaces just the feature level with 3 and keeps the other capability bits that
        // UsePrinter left. It comes before Show, so the page is created with this level in place.
        theApp.m_dwCapability = (theApp.m_dwCapability & ~PrinterKind::kFeatureLevelMask) | 3u;
        Show<CPageMainteXQ>(c.nTemplate);
        // -1 matches no expected set, so the comparison fails both when no guidance came up and
        // when the guidance was not a CDlgGidWmpPhase. The hook ends the dialog in either case,
        // which lets Click return.
        int set = -1;
        CDlgGuidance::s_onShown = [&set](CDlgGuidance& dlg) {
            if (auto* phase = dynamic_cast<CDlgGidWmpPhase*>(&dlg)) set = phase->m_nSetId;
            dlg.EndDialog(IDCANCEL);
        };
        if (c.nSet != 0) {
            ASSERT_TRUE(Enabled(c.nButton));
            Click(c.nButton);
            EXPECT_EQ(set, c.nSet);
        } else if (c.nButton == 13734) {
            EXPECT_TRUE(PressOpens<CDlgJobStartMainte>(c.nButton));
        } else {
            EXPECT_TRUE(PressOpens<CDlgJobEndMainte>(c.nButton));
        }
        // The hook captures set by reference, and set ends with this iteration. It also has to be
        // gone before the next page is shown.
        CDlgGuidance::s_onShown = nullptr;
    }
    // The printer-usage button is the XQ3 page's alone.
    EXPECT_TRUE(PressOpens<CDlgPrinterManualXQ3>(11464));
}

TEST_F(Wiring, ZWHistoryShowsThePageDatesAndOtherMaintenanceSendsItsCommand) {
    UsePrinter("ZW000021");
    auto* page = Show<CPageMainteZW>(13760);
    EXPECT_TRUE(PressOpens<CDlgPrinterManualZW>(11464));
    const auto& history = page->GetHistoryTexts();
    // Guards the comparison below: if the page had no dates yet, empty texts on both sides would
    // match and prove nothing.
    ASSERT_FALSE(history[0].empty());
    std::vector<std::string> shown;
    EXPECT_TRUE(PressOpens<CDlgMainteHistory>(13713, [&shown](CDlgMainteHistory& dlg) {
        for (int id : {IDC_HISTORY_JOB_START, IDC_HISTORY_SHEET_MOUNT, IDC_HISTORY_IONIZER})
            shown.push_back(dlg.GetDlgItemText(id));
        dlg.EndDialog(IDOK);
    }));
    // The dialog's three fields correspond to entries 0, 2 and 6 of the page's history, in the
    // order the ids were read. The page holds wide strings and the dialog returns UTF-8, hence the
    // conversion.
    EXPECT_EQ(shown, (std::vector<std::string>{orvn::ToUtf8(history[0]), orvn::ToUtf8(history[2]),
                                               orvn::ToUtf8(history[6])}));

    // The other maintenance dialog is the page's own and sends the cap open it offers.
    EXPECT_TRUE(PressOpens<CDlgMainte>(13759, [](CDlgMainte& dlg) {
        uitest::Click(dlg.GetDlgItemHwnd(IDC_MAINTE_CAP_OPEN));
        dlg.EndDialog(IDOK);
    }));
    const auto sent = Requests(0x9205);
    // Exactly one request may arrive, so a command sent twice fails as well. The value is read
    // big-endian from byte 4, where 50 is the byte pair 00 32.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 4), 50);
}

TEST_F(Wiring, SettingsButtonsOpenTheirDialogsAndSoundsAreStoredOnlyOnOK) {
    UsePrinter("XQ000021");
    Show<CPageSetting>(14900);
    EXPECT_TRUE(PressOpens<CDlgLicense>(14970));
    EXPECT_TRUE(PressOpens<CDlgMailSetting>(14953));

    // The heater timer: a stored schedule shows, ALL follows the slots, OK stores, Cancel does not.
    uint8_t stored[16] = {};
    // One slot set to 1 among zeros makes the mapping visible: slot 3 must show as "always" and
    // its neighbour 4 as "printing". An index that is off by one would fail.
    stored[3] = 1;
    theApp.SetHeaterTimerSetting(stored);
    // Copies the bytes into a vector, so the comparison covers the length as well as the contents.
    auto schedule = [this] {
        int size = 0;
        auto bytes = theApp.GetHeaterTimerSetting(size);
        return std::vector<uint8_t>(bytes.get(), bytes.get() + size);
    };
    // Both start at the opposite of what is expected, so a callback that never ran cannot pass the
    // checks.
    bool allAlways = true, slotShown = false;
    EXPECT_TRUE(PressOpens<CDlgHeaterTimerSetting>(14962, [&](CDlgHeaterTimerSetting& dlg) {
        slotShown = dlg.IsDlgButtonChecked(IDC_HEATER_ALWAYS0 + 3) == BST_CHECKED &&
                    dlg.IsDlgButtonChecked(IDC_HEATER_PRINTING0 + 4) == BST_CHECKED;
        // ALL first switches every slot to "always", then slot 15 goes back to "printing". The ALL
        // box must lose its tick in response, and leaving by Cancel must keep the stored bytes as
        // they were.
        uitest::Click(dlg.GetDlgItemHwnd(IDC_HEATER_ALL_ALWAYS));
        uitest::Click(dlg.GetDlgItemHwnd(IDC_HEATER_PRINTING0 + 15));
        allAlways = dlg.IsDlgButtonChecked(IDC_HEATER_ALL_ALWAYS) == BST_CHECKED;
        uitest::Click(dlg.GetDlgItemHwnd(IDCANCEL));
    }));
    EXPECT_TRUE(slotShown);
    EXPECT_FALSE(allAlways);
    EXPECT_EQ(schedule(), std::vector<uint8_t>(stored, stored + 16));
    EXPECT_TRUE(PressOpens<CDlgHeaterTimerSetting>(14962, [](CDlgHeaterTimerSetting& dlg) {
        uitest::Click(dlg.GetDlgItemHwnd(IDC_HEATER_ALL_ALWAYS));
        uitest::Click(dlg.GetDlgItemHwnd(IDC_HEATER_PRINTING0 + 15));
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), "heater_timer");
        uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/heater_timer.png");
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    }));
    // The same two clicks followed by OK: sixteen slots set to 1 by ALL, then slot 15 back to 0.
    std::vector<uint8_t> expected(16, 1);
    expected[15] = 0;
    EXPECT_EQ(schedule(), expected);

    // The setting names, the controls in statics and the files in choose are matched by position.
    // Seeding each setting with old.wav gives Cancel a value whose survival can be checked.
    const wchar_t* const names[] = {L"PrintEndFile", L"CleaningEndFile", L"WarningFile", L"ErrorFile"};
    for (const wchar_t* n : names) theApp.SetSettingString(n, L"old.wav");
    const UINT statics[] = {IDC_SOUND_PRINT_END_NAME, IDC_SOUND_CLEANING_END_NAME, IDC_SOUND_WARNING_NAME,
                            IDC_SOUND_ERROR_NAME};
    // Builds a callback that fills the four fields and then presses the given button. nAnswer is
    // captured by value because the callback outlives this call, while statics can be a reference
    // since it lives as long as the test.
    auto choose = [&statics](int nAnswer) {
        return [&statics, nAnswer](CDlgSoundSetting& dlg) {
            const char* files[] = {"print.wav", "clean.wav", "warn.wav", "error.wav"};
            for (int i = 0; i < 4; ++i) dlg.SetDlgItemText(static_cast<int>(statics[i]), files[i]);
            uitest::Click(dlg.GetDlgItemHwnd(nAnswer));
        };
    };
    EXPECT_TRUE(PressOpens<CDlgSoundSetting>(14919, choose(IDCANCEL)));
    for (const wchar_t* n : names) EXPECT_EQ(theApp.GetSettingString(n), L"old.wav");
    EXPECT_TRUE(PressOpens<CDlgSoundSetting>(14919, choose(IDOK)));
    EXPECT_EQ(theApp.GetSettingString(L"PrintEndFile"), L"print.wav");
    EXPECT_EQ(theApp.GetSettingString(L"CleaningEndFile"), L"clean.wav");
    EXPECT_EQ(theApp.GetSettingString(L"WarningFile"), L"warn.wav");
    EXPECT_EQ(theApp.GetSettingString(L"ErrorFile"), L"error.wav");
}

TEST_F(Wiring, ZWInitialRemainderSensorValuesReachThePrinterWithSet) {
    UsePrinter("ZW000021");
    theApp.m_nViewMode = 2;
    theApp.m_nInkColors = 7;
    theApp.m_dwCapability |= 0x40000000u;
    // The field text is hexadecimal: 0064 is 100, which the dialog must show as its first A value.
    // Values are in hundredths, so 100 stands for 1.00.
    Sim({"field", "adjust", "82", "0064"});  // Lc sensor A: 1.00
    auto* page = Show<CPageMechaZW>(13804);
    ASSERT_TRUE(Enabled(12559));
    int16_t before = 0;
    EXPECT_TRUE(PressOpens<CDlgRemainderSensor>(12559, [&before](CDlgRemainderSensor& dlg) {
        before = dlg.m_nValueA[0];
        uitest::Click(dlg.GetDlgItemHwnd(IDC_SENSOR_A_SPIN1 + 1), CPoint(3, 2));  // Lm sensor A up
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    }));
    EXPECT_EQ(before, 100);
    EXPECT_TRUE(page->IsModified());
    // OK in the dialog leaves the page modified, and pressing 12451 sends the values. They are
    // then read back from the printer, not from the page, so the check covers the whole way.
    Click(12451);
    CInfoAdjustZW held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetReviseParameter(held), 0);
    EXPECT_EQ(held.GetInt16(82), 100);
    // One step up from 0 gives 1 at index 84, while index 82 keeps its 100. This shows that the
    // untouched sensor is sent back unchanged and that the two are not swapped.
    EXPECT_EQ(held.GetInt16(84), 1);
}

// The log button saves every log; with 12796 ticked the family's analysed report follows. The
// folder is not opened here.
template <class Page, class Report>
void ExpectLogSave(Wiring& t, const char* serial, UINT nTemplate, uint32_t level) {
    SCOPED_TRACE(serial);
    t.UsePrinter(serial);
    theApp.m_dwCapability = (theApp.m_dwCapability & ~PrinterKind::kFeatureLevelMask) | level;
    auto* page = t.Show<Page>(nTemplate);
    page->CheckDlgButton(14179, BST_UNCHECKED);
    CScriptedMessageBoxes boxes;
    // The report opened modally shows its tables: ink on the window, the printer's serial in a cell,
    // also after scrolling down and back.
    const auto shown = [serial](Report& dlg) {
        UiPumpEvents();
        // Samples every second pixel in both directions, about a quarter of the window, and counts
        // those that are not white. The threshold of 500 samples therefore means roughly 2000
        // pixels of text and lines, which a blank window cannot reach.
        const auto inked = [&dlg] {
            const CBitmap shot = uitest::Render(dlg.GetSafeHwnd());
            int n = 0;
            for (int y = 0; y < shot.Height(); y += 2)
                for (int x = 0; x < shot.Width(); x += 2) n += shot.GetPixel(x, y) != RGB(255, 255, 255);
            return n;
        };
        EXPECT_GT(inked(), 500);
        const CListStatic& info = dlg.m_pairs[1].grid;
        bool bSerial = false;
        // Cells lie in one flat array of rows times columns. A null array ends the loop at once
        // and leaves bSerial false, so an unfilled grid fails the check without being read.
        for (int i = 0; info.m_pstrCells && i < info.m_nRows * info.m_nColumns; ++i)
            bSerial = bSerial || info.m_pstrCells[static_cast<size_t>(i)] == serial;
        EXPECT_TRUE(bSerial);
        EXPECT_TRUE(info.IsWindowVisible());
        dlg.ScrollBy(6);
        UiPumpEvents();
        EXPECT_GT(inked(), 500);
        dlg.ScrollBy(-6);
        UiPumpEvents();
        EXPECT_GT(inked(), 500);
        dlg.EndDialog(IDCANCEL);
    };
    EXPECT_TRUE(t.template PressOpens<Report>(14018, shown));
    ASSERT_FALSE(boxes.Shown().empty());
    // rfind with position 0 matches at the very start only, so this is a prefix test. What follows
    // the blank line is left open.
    EXPECT_EQ(boxes.Shown().back().text.rfind("ログファイルの保存に成功しました。\r\n\r\n", 0), 0u)
        << boxes.Shown().back().text;
    page->CheckDlgButton(12796, BST_UNCHECKED);
    // Emptied so that the count below covers the second press alone.
    boxes.Clear();
    EXPECT_FALSE(t.template PressOpens<Report>(14018));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text.rfind("ログファイルの保存に成功しました。\r\n\r\n", 0), 0u);
}

TEST_F(Wiring, LogSaveShowsTheAnalysedReportOnlyWhenAsked) {
    theApp.ResetDataPath(orvn::FromUtf8((SimEnvironment::s_dir / "data" / "Orvant").string()));
    ExpectLogSave<CPagePrinterInfoGLN, CDlgMainteLogGLN>(*this, "GLN00021", 12790, 0);
    ExpectLogSave<CPagePrinterInfoXQ, CDlgMainteLogXQ>(*this, "XQ200021", 12870, 3);
    ExpectLogSave<CPagePrinterInfoZW, CDlgMainteLogZW>(*this, "ZW000021", 12887, 2);
    // From level 3 the ZW save runs in its progress dialog.
    ExpectLogSave<CPagePrinterInfoZW, CDlgMainteLogZW>(*this, "ZW000021", 12887, 3);
    // m_seen holds the windows of the four calls together, so this says that the progress dialog
    // came up during one of them. PressOpens lets it run because it is not the Report type asked
    // for.
    EXPECT_NE(std::find(m_seen.begin(), m_seen.end(), typeid(CDlgLogSaveZK).name()), m_seen.end());
}

TEST_F(Wiring, ZWUsageLogsSaveEveryLogAndPackTheUsageLogsIntoTheChosenFolder) {
    theApp.ResetDataPath(orvn::FromUtf8((SimEnvironment::s_dir / "data" / "Orvant").string()));
    UsePrinter("ZW000021");
    Show<CPagePrinterInfoZW>(12887);
    const fs::path chosen = SimEnvironment::s_dir / "usage";
    fs::create_directories(chosen);
    SetBrowseForFolderHook([&chosen](const std::string&) { return chosen.string(); });
    std::vector<std::string> opened;
    SetShellOpenHook([&opened](const std::string& path, bool) {
        opened.push_back(path);
        return TRUE;
    });
    CScriptedMessageBoxes boxes;
    Click(38751);
    // Both hooks capture locals of this test. They are removed straight after the click, ahead of
    // the first ASSERT that could leave the function.
    SetBrowseForFolderHook(nullptr);
    SetShellOpenHook(nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "ログファイルの保存に成功しました。\r\n\r\n" + chosen.string());
    int archives = 0;
    // The comparison adds 1 for each file name with the marker and 0 for others, so further files
    // in the folder do not disturb the count.
    for (const auto& e : fs::directory_iterator(chosen))
        archives += e.path().filename().string().find("-ClickCharge-") != std::string::npos;
    EXPECT_EQ(archives, 1);
    EXPECT_EQ(opened, std::vector<std::string>{chosen.string()});
    // The forced save of every log went to the printer's log folder first.
    EXPECT_FALSE(fs::is_empty(orvn::ToUtf8(theApp.m_strModelLogFolder)));
}

TEST_F(Wiring, GuidanceButtonsOpenTheirBitmapPages) {
    struct Case {
        const char* serial;
        uint32_t level;
        UINT nTemplate;
        std::function<std::unique_ptr<CPage>()> make;
        UINT nButton;
        int nFirst, nLast;
    };
    // Turns a page type into a factory, so that rows with different page classes fit in one table.
    // The tag carries no data; its type alone selects the class, and each call creates a new page.
    auto make = [](auto tag) {
        return [] { return std::unique_ptr<CPage>(new typename decltype(tag)::type); };
    };
    const Case cases[] = {
        {"XQ000021", 0, 13700, make(std::type_identity<CPageMainteXQ>{}), 11407, 21108, 21110},
        {"XQ000021", 0, 13700, make(std::type_identity<CPageMainteXQ>{}), 13614, 21143, 21145},
        {"GLN00021", 0, 12200, make(std::type_identity<CPageMediaAdjustGLN>{}), 12221, 22011, 22013},
        {"GLN00021", 0, 12200, make(std::type_identity<CPageMediaAdjustGLN>{}), 12226, 22021, 22021},
        {"XQ000021", 3, 12254, make(std::type_identity<CPageMediaAdjustXQ>{}), 12221, 22022, 22024},
        {"XQ000021", 3, 12254, make(std::type_identity<CPageMediaAdjustXQ>{}), 12226, 22025, 22025},
        {"GLN00021", 0, 13800, make(std::type_identity<CPageMechaGLN>{}), 12444, 23011, 23012},
        {"XQ000021", 3, 13807, make(std::type_identity<CPageMechaXQ>{}), 12444, 23023, 23024},
    };
    theApp.m_nViewMode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nTemplate) + " " + std::to_string(c.nButton));
        UsePrinter(c.serial);
        theApp.m_dwCapability = (theApp.m_dwCapability & ~PrinterKind::kFeatureLevelMask) | c.level;
        // The old window is destroyed while its page object still exists, because the next
        // assignment deletes that object. Show is not used here, since it needs the page class at
        // compile time and the table picks it at run time.
        if (m_page) m_page->DestroyWindow();
        m_page = c.make();
        ASSERT_TRUE(m_page->Create(c.nTemplate, &m_host));
        m_page->ShowWindow(SW_SHOW);
        UiPumpEvents();
        int first = -1, last = -1;
        CDlgGuidance::s_onShown = [&](CDlgGuidance& dlg) {
            first = dlg.m_nFirstPage;
            last = dlg.m_nLastPage;
            dlg.EndDialog(IDCANCEL);
        };
        ASSERT_TRUE(Visible(static_cast<int>(c.nButton)) && Enabled(static_cast<int>(c.nButton)));
        Click(static_cast<int>(c.nButton));
        CDlgGuidance::s_onShown = nullptr;
        // First and last page are both compared because buttons on one page differ just in this
        // range: 11407 gives 21108 to 21110, while 12226 starts and ends on the same page.
        EXPECT_EQ(first, c.nFirst);
        EXPECT_EQ(last, c.nLast);
    }
}

}  // namespace
