// The job-start and job-end maintenance windows of an XQ3 printer against a simulated printer served
// in this process: the real Tintlink and ktxusb carry the requests, the bytes are read at the
// simulator, the boxes are answered by the scripted-answer class. Screenshots go to the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "TextFit.h"
#include "controls/PanelStatic.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorAllXQ.h"
#include "dialogs/DlgColorSelectXQ.h"
#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"
#include "dialogs/DlgNotAccept.h"
#include "dialogs/DlgPassword.h"
#include "dialogs/DlgPrintTimeEstimate.h"
#include "platform/res/Resources.h"
#include "platform/sys/Module.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/Shell.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "res/named_ids.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kXQ3 = "XQ300041";

class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "jobdlg-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        s_dir = tmpl;
        setenv("ORVANT_REGISTRY", (s_dir / "registry.db").c_str(), 1);
        setenv("ORVANT_PROTECT_KEY", (s_dir / "machine.key").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (s_dir / "run").c_str(), 1);
        setenv("ORVANT_MSGBOX_LOG", (s_dir / "boxes.log").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        printersim::DeviceOptions o;
        o.family = "XQ3";
        o.model = "VRQKT-4100-2x";
        o.serial = kXQ3;
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(printersim::makeEngine(o));
        s_server = std::make_unique<printersim::SimServer>(s_dir / "usb", std::move(engines));
        setenv("ORVANT_USB_SIM", (s_dir / "usb").c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
        theApp.m_TraceLog.Init(1000);
        UiEnsureApplication();
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        ASSERT_EQ(usb.GetConnectPrinterList(entries), 1);
        s_entry = entries[0];
    }
    void TearDown() override {
        s_server.reset();
        fs::remove_all(s_dir);
    }

    static inline fs::path s_dir;
    static inline std::unique_ptr<printersim::SimServer> s_server;
    static inline SharedPrinterEntry s_entry{};
};

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 2 ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}
bool Enabled(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowEnabled();
}
// Saves the window's picture; every text it shows, the ones set at run time included, must fit.
void Shot(CWnd& dlg, const std::string& name) {
    UiPumpEvents();
    testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), name);
#ifdef ORVANT_SCREENSHOT_DIR
    fs::create_directories(ORVANT_SCREENSHOT_DIR);
    uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
    (void)dlg;
    (void)name;
#endif
}
// A window on screen, as DoModal shows it, without the modal loop.
bool Open(CDialog& dlg) {
    if (!dlg.Create()) return false;
    dlg.ShowWindow(SW_SHOW);
    return true;
}

using Request = std::pair<int, int>;  // maintenance code, parameter

class JobDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        Sim({"status", "auto"});
        Sim({"refuse", "0"});
        const SharedPrinterEntry& e = SimEnvironment::s_entry;
        m_saved = {theApp.m_nCurDevice, theApp.m_dwCapability, theApp.m_nInkColors, theApp.m_nLaguage};
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        theApp.m_dwCapability = e.capability;
        theApp.m_nInkColors = 8;
        theApp.m_nLaguage = 1;  // the built-in pack: the printer's Japanese panel lines
        std::memset(&theApp.m_PrinterInfoCache, 0, sizeof theApp.m_PrinterInfoCache);
        SimEnvironment::s_server->clearLog(kXQ3);
        CDlgColorSelect::s_onShown = nullptr;
    }
    void TearDown() override {
        CDlgColorSelect::s_onShown = nullptr;
        theApp.m_nCurDevice = m_saved.device;
        theApp.m_dwCapability = m_saved.capability;
        theApp.m_nInkColors = m_saved.inks;
        theApp.m_nLaguage = m_saved.language;
        g_bMessageBoxShowing = 0;
        Sim({"refuse", "0"});
        UiPumpEvents();
    }
    static void Sim(std::vector<std::string> args) { SimEnvironment::s_server->control(kXQ3, args); }
    static std::vector<Request> Maintenance() {
        std::vector<Request> out;
        for (auto& e : SimEnvironment::s_server->byteLog(kXQ3))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == 0x9205)
                out.emplace_back(Be16(e.bytes, 4), Be16(e.bytes, 6));
        return out;
    }
    // Special prints as (kind, parameter byte).
    static std::vector<Request> SpecialPrints() {
        std::vector<Request> out;
        for (auto& e : SimEnvironment::s_server->byteLog(kXQ3))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == 0x9105 && Be16(e.bytes, 4) == 0x0200 &&
                e.bytes.size() >= 11)
                out.emplace_back(Be16(e.bytes, 8), e.bytes[10]);
        return out;
    }

    struct Saved {
        int device;
        uint32_t capability;
        int inks;
        int language;
    } m_saved{};
};

TEST_F(JobDialogs, StartWindowCommandsSendTheirRequests) {
    // Choice bits: K 0x01, C 0x02, M 0x04, Y 0x08, Lc 0x10, Lm 0x20, Gy 0x40, Lg 0x80.
    struct Case {
        const char* what;
        int button;
        int selectHeads;           // the owner's head-choice flag
        int choice;                // what the head choice answers; -1 cancels it
        std::vector<int> answers;  // the waste-bottle question
        const char* chooser;       // the head-choice window that opened, "" none
        std::vector<Request> maintenance;
        std::vector<Request> prints;
    };
    const Case cases[] = {
        {"start maintenance", IDC_BTN_START_MAINTE, 1, 0, {}, "", {{70, 0}}, {}},
        {"cleaning without K and Lg", IDC_BTN_CLEANING, 1, 0x7E, {IDOK}, "select", {{20, 0x6F}}, {}},
        {"cleaning, bottle question cancelled", IDC_BTN_CLEANING, 1, 0x01, {IDCANCEL}, "select", {}, {}},
        {"cleaning, head choice cancelled", IDC_BTN_CLEANING, 1, -1, {}, "select", {}, {}},
        {"cleaning of all heads demanded", IDC_BTN_CLEANING, 0, 0xFF, {IDOK}, "all", {{20, 0xFF}}, {}},
        {"nozzle print", IDC_BTN_EXC_NOZZLE_PRINT, 1, 0, {}, "", {}, {{7, 4}}},
    };
    CDlgJobStartMainte dlg;
    dlg.m_bControlsEnabled = 1;
    ASSERT_TRUE(Open(dlg));
    for (const Case& c : cases) {
        SimEnvironment::s_server->clearLog(kXQ3);
        dlg.m_bSelectHeads = c.selectHeads;
        std::string chooser;
        std::string caption;
        int colours = 0;
        CDlgColorSelect::s_onShown = [&](CDlgColorSelect& select) {
            chooser = dynamic_cast<CDlgColorAllXQ*>(&select)      ? "all"
                      : dynamic_cast<CDlgColorSelectXQ*>(&select) ? "select"
                                                                  : "other";
            caption = select.GetWindowText();
            colours = select.m_nColorCount;
            select.m_nSelectMask = c.choice;
            select.EndDialog(c.choice < 0 ? IDCANCEL : IDOK);
        };
        CScriptedMessageBoxes boxes;
        for (int a : c.answers) boxes.Answer(a);
        uitest::Click(dlg.GetDlgItemHwnd(c.button));
        EXPECT_EQ(chooser, c.chooser) << c.what;
        if (!chooser.empty()) {
            EXPECT_EQ(caption, "ヘッド選択") << c.what;
            EXPECT_EQ(colours, 8) << c.what;
        }
        ASSERT_EQ(boxes.Shown().size(), c.answers.size()) << c.what;
        if (!c.answers.empty()) {
            EXPECT_EQ(boxes.Shown()[0].text, "廃インクボトルを確認して下さい。") << c.what;
        }
        EXPECT_EQ(Maintenance(), c.maintenance) << c.what;
        EXPECT_EQ(SpecialPrints(), c.prints) << c.what;
    }
    dlg.DestroyWindow();
}

TEST_F(JobDialogs, RefusedRequestsShowTheStringAndTheCode) {
    struct Case {
        bool start;  // the job-start window, else the job-end window
        int button;
        const char* text;
        const char* code;
    };
    const char* maintenance = "メンテナンスに失敗しました。\r\n\r\nジョブ番号：";
    const char* special = "特殊印刷に失敗しました。\r\n\r\nジョブ番号：";
    const Case cases[] = {
        {true, IDC_BTN_START_MAINTE, maintenance, "70"},
        {true, IDC_BTN_EXC_NOZZLE_PRINT, special, "7"},
        {false, IDC_BTN_CLEANING_2, maintenance, "6"},
    };
    theApp.m_PrinterInfoCache.bytes[4] = 1;  // the sheet-mount cleaning is due
    for (const Case& c : cases) {
        std::unique_ptr<CDialog> dlg;
        if (c.start) {
            auto p = std::make_unique<CDlgJobStartMainte>();
            p->m_bControlsEnabled = 1;
            dlg = std::move(p);
        } else {
            auto p = std::make_unique<CDlgJobEndMainte>();
            p->m_bControlsEnabled = 1;
            dlg = std::move(p);
        }
        ASSERT_TRUE(Open(*dlg));
        ASSERT_TRUE(Enabled(*dlg, c.button)) << c.code;
        CScriptedMessageBoxes boxes;
        Sim({"refuse", "1000"});
        uitest::Click(dlg->GetDlgItemHwnd(c.button));
        Sim({"refuse", "0"});
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.code;
        EXPECT_EQ(boxes.Shown()[0].text, std::string(c.text) + c.code);
        EXPECT_EQ(boxes.Shown()[0].caption, c.start ? "開始前のメンテナンス" : "終了後のメンテナンス");
        EXPECT_TRUE(boxes.Shown()[0].type & MB_ICONERROR);
        dlg->DestroyWindow();
    }
}

TEST_F(JobDialogs, EndWindowSendsTheSheetMountCleaningOnceItIsDue) {
    CDlgJobEndMainte dlg;
    dlg.m_bControlsEnabled = 1;
    ASSERT_TRUE(Open(dlg));
    auto* line = dynamic_cast<CPanelStatic*>(dlg.GetDlgItem(IDC_PANEL_LINE));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(Enabled(dlg, IDC_BTN_CLEANING_2));
    EXPECT_FALSE(line->IsDisplayOn());
    // The status poll reports it due: within one tick of the window's timer the line and the button come.
    theApp.m_PrinterInfoCache.bytes[4] = 1;
    ASSERT_TRUE(UiPumpUntil([&] { return Enabled(dlg, IDC_BTN_CLEANING_2); }, 3000));
    EXPECT_TRUE(line->IsDisplayOn());
    EXPECT_EQ(line->GetCellCount(), 29);  // the printer's whole line
    Shot(dlg, "job_end_mainte_xq3");
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_BTN_CLEANING_2));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Maintenance(), (std::vector<Request>{{6, 0}}));
    dlg.DestroyWindow();
}

TEST_F(JobDialogs, StartWindowDrawsThePrinterMenuAndFollowsThePoll) {
    theApp.m_PrinterInfoCache.bytes[5] = 1;  // spit unit due
    CDlgJobStartMainte dlg;
    dlg.m_bControlsEnabled = 1;
    ASSERT_TRUE(Open(dlg));
    auto cells = [&](int id) {
        auto* p = dynamic_cast<CPanelStatic*>(dlg.GetDlgItem(id));
        return p && p->IsDisplayOn() ? p->GetCellCount() : -1;
    };
    // A 38-character line of the printer's menu fills both rows; an entry not due shows nothing.
    EXPECT_EQ(cells(38315), 38);
    EXPECT_EQ(cells(38316), -1);
    EXPECT_EQ(cells(38326), 38);  // the waste bottle is always due
    EXPECT_EQ(cells(38327), 20);  // the fixed entries are always drawn
    // The lines are painted in the display's colour.
    const CBitmap line = uitest::Render(dlg.GetDlgItemHwnd(38315));
    EXPECT_EQ(line.GetPixel(1, 1), RGB(180, 215, 0));
    Shot(dlg, "job_start_mainte_xq3");
    // The owner's controls go off while a request runs: cleaning and nozzle print follow within a tick.
    dlg.m_bControlsEnabled = 0;
    ASSERT_TRUE(UiPumpUntil([&] { return !Enabled(dlg, IDC_BTN_CLEANING); }, 3000));
    EXPECT_FALSE(Enabled(dlg, IDC_BTN_EXC_NOZZLE_PRINT));
    EXPECT_TRUE(Enabled(dlg, IDC_BTN_START_MAINTE));
    // The printer is still busy with a phase: no start-of-job maintenance.
    theApp.m_PrinterInfoCache.bytes[18] = 1;
    ASSERT_TRUE(UiPumpUntil([&] { return !Enabled(dlg, IDC_BTN_START_MAINTE); }, 3000));
    dlg.DestroyWindow();
    // The owner keeps the object: the next opening draws the menu again and keeps the flags.
    theApp.m_PrinterInfoCache.bytes[18] = 0;
    ASSERT_TRUE(Open(dlg));
    EXPECT_EQ(cells(38315), 38);
    EXPECT_FALSE(Enabled(dlg, IDC_BTN_CLEANING));
    EXPECT_TRUE(Enabled(dlg, IDC_BTN_START_MAINTE));
    dlg.DestroyWindow();
}

TEST_F(JobDialogs, GuidanceButtonsOpenTheirManualPagesOnlyWithTheFamilyComponent) {
    // Each guidance button and the manual page it opens, in both windows.
    const std::vector<std::pair<int, std::string>> start = {
        {38260, "SM1"},  {38261, "SM2"},  {38262, "SM3"},  {38263, "SM4"},  {38264, "SM5"},  {38265, "SM6"},
        {38266, "SM7"},  {38267, "SM8"},  {38268, "SM9"},  {38269, "SM11"}, {38270, "SM10"}, {38271, "SM12"},
        {38272, "SM13"}, {38273, "SM14"}, {38274, "SM15"}, {38275, "SM16"}};
    const std::vector<std::pair<int, std::string>> end = {{38258, "EM1"}, {38259, "EM2"}};
    const int accept = theApp.m_nAcceptXQ3;
    const std::wstring version = theApp.m_strXQ3Version;
    const std::wstring pdfFolder = theApp.m_strPdfFolder;
    // The manuals the build makes beside the program.
    theApp.m_strPdfFolder = orvn::FromUtf8((GetModuleFileName().parent_path() / "PDF").string() + "/");
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& path, bool) {
        opened.push_back(path);
        return TRUE;
    });
    for (bool installed : {false, true}) {
        theApp.m_nAcceptXQ3 = installed ? 1 : 0;
        theApp.m_strXQ3Version = L"4.2.0.0";
        CDlgJobStartMainte startDlg;
        startDlg.m_bControlsEnabled = 1;
        CDlgJobEndMainte endDlg;
        endDlg.m_bControlsEnabled = 1;
        theApp.m_PrinterInfoCache.bytes[4] = 1;
        ASSERT_TRUE(Open(startDlg));
        ASSERT_TRUE(Open(endDlg));
        for (auto [dlg, buttons] :
             {std::pair<CDialog*, const std::vector<std::pair<int, std::string>>*>{&startDlg, &start},
              {&endDlg, &end}}) {
            for (const auto& [button, page] : *buttons) {
                EXPECT_EQ(Enabled(*dlg, button), installed) << button;
                if (!installed) continue;
                opened.clear();
                uitest::Click(dlg->GetDlgItemHwnd(button));
                ASSERT_EQ(opened.size(), 1u) << button;
                EXPECT_EQ(fs::path(opened[0]).filename().string(), "KT-4100_" + page + "_J_01.pdf") << button;
                EXPECT_EQ(fs::path(opened[0]).parent_path().filename().string(), "PDF") << button;
            }
        }
        // The commands do not depend on the component.
        EXPECT_TRUE(Enabled(startDlg, IDC_BTN_CLEANING));
        EXPECT_TRUE(Enabled(endDlg, IDC_BTN_CLEANING_2));
        startDlg.DestroyWindow();
        endDlg.DestroyWindow();
    }
    SetShellOpenHook({});
    theApp.m_nAcceptXQ3 = accept;
    theApp.m_strXQ3Version = version;
    theApp.m_strPdfFolder = pdfFolder;
}

TEST_F(JobDialogs, EnglishWindowsDrawThePrintersEnglishMenu) {
    const fs::path pack = GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL";
    ASSERT_TRUE(res::Resources::LoadLanguagePack(pack.string()));
    theApp.m_nLaguage = 0;  // the printer's panel in its western code page
    theApp.m_PrinterInfoCache.bytes[4] = 1;
    theApp.m_PrinterInfoCache.bytes[9] = 1;
    {
        CDlgJobStartMainte dlg;
        dlg.m_bControlsEnabled = 1;
        ASSERT_TRUE(Open(dlg));
        auto* exterior = dynamic_cast<CPanelStatic*>(dlg.GetDlgItem(38319));
        ASSERT_NE(exterior, nullptr);
        EXPECT_TRUE(exterior->IsDisplayOn());
        EXPECT_EQ(exterior->GetCellCount(), 38);
        EXPECT_EQ(dlg.GetWindowText(), "Maintenance before the job");
        // Every dot column of the 8-dot cells keeps at least one pixel: a narrower line would lose
        // the stems and diagonals of letters such as T and N.
        for (int id : {38296, 38314, 38315, 38320, 38321, 38326, 38327, 38328}) {
            CRect rc;
            dlg.GetDlgItem(id)->GetClientRect(&rc);
            EXPECT_GE(rc.Width() - 2 * 2, 20 * 8) << id;
        }
        Shot(dlg, "job_start_mainte_xq3_en");
        dlg.DestroyWindow();
    }
    {
        CDlgJobEndMainte dlg;
        dlg.m_bControlsEnabled = 1;
        ASSERT_TRUE(Open(dlg));
        Shot(dlg, "job_end_mainte_xq3_en");
        dlg.DestroyWindow();
    }
    {
        CDlgPrintTimeEstimate dlg;
        ASSERT_TRUE(Open(dlg));
        Shot(dlg, "print_time_estimate_zw_en");
        dlg.DestroyWindow();
    }
    {
        CDlgPassword dlg;
        ASSERT_TRUE(Open(dlg));
        Shot(dlg, "password_prompt_en");
        dlg.DestroyWindow();
    }
    {
        CDlgNotAccept dlg;
        dlg.m_nMessageId = IDS_MODEL_LIMITED;
        ASSERT_TRUE(Open(dlg));
        Shot(dlg, "first_start_notice_en");
        dlg.DestroyWindow();
    }
    res::Resources::UnloadLanguagePack();
}

}  // namespace
