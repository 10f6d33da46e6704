// The simple panels of every family against simulated printers served in this process: the real
// Tintlink and ktxusb talk to them, and the tests read what the printers received from their byte
// logs and what the panel shows from its controls. Screenshots of each panel go to the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "TextFit.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelect.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "platform/registry/RegKey.h"
#include "platform/res/Resources.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "view/PanelSimple2XQ.h"
#include "view/PanelSimpleGLN.h"
#include "view/PanelSimpleXQ.h"
#include "view/PanelSimpleZW.h"

namespace {

namespace fs = std::filesystem;

using Printer = testsupport::SimPrinter;
constexpr Printer kPrinters[] = {
    {"GLN00011", "GLN", "VRQKT-1600"},    {"XQ000011", "XQ", "VRQKT-4100"},
    {"XQ200011", "XQ2", "VRQKT-4100-2x"}, {"ZW000011", "ZW", "VRQKT-2200"},
    {"XQ300011", "XQ3", "VRQKT-4100-2x"},
};

class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        s_sandbox = std::make_unique<testsupport::Sandbox>("simple");
        s_dir = s_sandbox->Dir();
        s_sandbox->UseInThisProcess();
        s_printers = std::make_unique<testsupport::SimPrinters>(s_dir / "usb", kPrinters);
        s_server = &s_printers->Server();
        theApp.m_TraceLog.Init(1000);
        UiEnsureApplication();
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        const int n = usb.GetConnectPrinterList(entries);
        for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i];
    }
    void TearDown() override {
        s_server = nullptr;
        s_printers.reset();
        s_sandbox.reset();
    }

    static inline std::unique_ptr<testsupport::Sandbox> s_sandbox;
    static inline fs::path s_dir;
    static inline std::unique_ptr<testsupport::SimPrinters> s_printers;
    static inline printersim::SimServer* s_server = nullptr;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
};

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 2 ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 4 ? static_cast<uint32_t>(Be16(b, at)) << 16 | Be16(b, at + 2) : 0;
}

class SimplePanels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        for (const Printer& p : kPrinters) {
            Sim(p.serial, {"status", "auto"});
            Sim(p.serial, {"field-clear"});
            SimEnvironment::s_server->clearLog(p.serial);
        }
        theApp.m_bDemo = 0;
        theApp.m_bPrinterBusy = 0;
        theApp.m_bOperationLock = 1;
        theApp.m_nViewMode = 0;
        theApp.m_nTempUnit = 1;
        theApp.m_nSizeUnit = 1;
        ASSERT_TRUE(m_host.Create(15922, nullptr));
    }
    void TearDown() override {
        if (m_panel) {
            m_panel->DestroyWindow();
            m_panel.reset();
        }
        m_host.DestroyWindow();
        UiPumpEvents();
    }

    static void Sim(const char* serial, std::vector<std::string> args) {
        SimEnvironment::s_server->control(serial, args);
    }
    void UsePrinter(const char* serial) {
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(serial);
        m_serial = serial;
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        theApp.m_dwCapability = e.capability;
        theApp.m_nInkColors = e.inkColors;
        theApp.m_nColorVariant = e.colorVariant;
    }
    template <class Panel>
    Panel* Show(UINT nTemplate) {
        auto p = std::make_unique<Panel>(nTemplate);
        Panel* raw = p.get();
        m_panel = std::move(p);
        EXPECT_TRUE(raw->Create(nTemplate, &m_host));
        raw->ShowWindow(SW_SHOW);
        UiPumpEvents();
        SimEnvironment::s_server->clearLog(m_serial);
        return raw;
    }
    // The requests of one command code the printer received, in order.
    std::vector<std::vector<uint8_t>> Requests(uint16_t code) const {
        std::vector<std::vector<uint8_t>> out;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == code) out.push_back(e.bytes);
        return out;
    }
    void Click(int nID) { uitest::Click(m_panel->GetDlgItemHwnd(nID)); }
    void Select(int nID, int nIndex) { uitest::SelectItem(m_panel->GetDlgItemHwnd(nID), nIndex); }
    // Runs fn on the next head-selection dialog once it is up.
    static void InNextDialog(std::function<void(CWnd&)> fn) {
        CDlgColorSelect::s_onShown = [fn](CDlgColorSelect& dlg) {
            CDlgColorSelect::s_onShown = nullptr;
            fn(dlg);
        };
    }
    void Shot(const std::string& name) {
#ifdef ORVANT_SCREENSHOT_DIR
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        UiPumpEvents();
        testsupport::ExpectTextsFit(m_panel->GetSafeHwnd(), name);
        uitest::Render(m_panel->GetSafeHwnd())
            .SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
        (void)name;
#endif
    }

    CDialog m_host;
    std::unique_ptr<CPanelSimple> m_panel;
    std::string m_serial;
};

TEST(SimpleRules, TemperaturesBothWays) {
    struct Case {
        int printer;
        bool celsius;
        int shown;
    };
    for (const Case& c : {Case{612, false, 154}, Case{614, false, 155}, Case{612, true, 68},
                          Case{614, true, 68}, Case{360, true, 40}})
        EXPECT_EQ(simple::ToDisplayTemperature(c.printer, c.celsius), c.shown) << c.printer;
    CPanelSimpleXQ panel(11452);
    CUsbIf usb;
    usb.m_nTempUnit = 0;
    for (auto [shown, printer] : {std::pair{50, 90}, std::pair{32, 0}, std::pair{20, 0}})
        EXPECT_EQ(panel.ToPrinterTemperature(usb, shown), printer) << shown;
    usb.m_nTempUnit = 1;
    EXPECT_EQ(panel.ToPrinterTemperature(usb, 40), 360);
}

TEST(SimpleRules, CapCleaningNoticeOfTheGLNRecord) {
    UiEnsureApplication();
    struct Case {
        uint32_t seconds;
        const char* text;
        uint32_t back;
    };
    for (const Case& c : {Case{86399, "実施して下さい", 0x4763FF}, Case{86400, "1日後", 0x90EE90},
                          Case{259200, "3日後", 0x90EE90}, Case{0, "実施して下さい", 0x4763FF}}) {
        const auto n = simple::CapCleaningNoticeGLN(c.seconds);
        EXPECT_EQ(n.text, c.text) << c.seconds;
        EXPECT_EQ(n.clrBack, c.back) << c.seconds;
    }
}

TEST_F(SimplePanels, GLNFeedAdjustmentPrint) {
    UsePrinter("GLN00011");
    Show<CPanelSimpleGLN>(11403);
    Click(10500);
    const auto sent = Requests(0x9105);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 8), 20);  // print kind
    const uint8_t level =
        static_cast<uint8_t>(theApp.m_dwCapability & 0x40000000u ? 2 : 2);  // "中" either way
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 14, sent[0].begin() + 18),
              (std::vector<uint8_t>{0x3F, 0x01, 0x00, level}));
    EXPECT_EQ(Be32(sent[0], 18), 0x100u);
    Shot("simple_gln");
}

TEST_F(SimplePanels, XQCleaningOfTheChosenHeadsAfterTheWasteBottleQuestion) {
    UsePrinter("XQ000011");
    Show<CPanelSimpleXQ>(11452);
    for (int answer : {IDOK, IDCANCEL}) {
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        InNextDialog([](CWnd& dlg) {
            for (int id : {11153, 11154, 11156, 11157, 11158, 11159})  // all but K and Y
                uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
        Click(11415);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "廃インクボトルを確認して下さい。");
        const auto sent = Requests(0x9205);
        if (answer == IDCANCEL) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        EXPECT_EQ(Be16(sent[0], 6), 0x0011);
    }
    Shot("simple_xq");
}

// The same choice made by an assistive tool: the boxes are named by their colour and toggled through
// the accessibility action, and the cleaning sent is the one ticked.
TEST_F(SimplePanels, XQHeadChoiceByAnAssistiveToolSendsWhatIsTicked) {
    UsePrinter("XQ000011");
    Show<CPanelSimpleXQ>(11452);
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    std::vector<std::string> roles, names;
    InNextDialog([&](CWnd& dlg) {
        for (int id : {11151, 11152}) {
            roles.push_back(uitest::AccessibleRole(dlg.GetDlgItemHwnd(id)));
            names.push_back(uitest::AccessibleName(dlg.GetDlgItemHwnd(id)));
        }
        for (int id : {11153, 11154, 11156, 11157, 11158, 11159})
            EXPECT_TRUE(uitest::AccessibleAction(dlg.GetDlgItemHwnd(id), "toggle"));
        EXPECT_TRUE(uitest::AccessibleAction(dlg.GetDlgItemHwnd(IDOK), "press"));
    });
    Click(11415);
    EXPECT_EQ(roles, (std::vector<std::string>{"check box", "check box"}));
    EXPECT_EQ(names[0], "ALL");
    EXPECT_NE(names[1], "11152") << "named by the colour drawn above it";
    const auto sent = Requests(0x9205);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 6), 0x0011) << "not the all-heads parameter";
}

TEST_F(SimplePanels, XQHeaterSetSendsEveryHeater) {
    UsePrinter("XQ000011");
    auto* panel = Show<CPanelSimpleXQ>(11452);
    auto set = [&](int check, int edit, bool on, const char* value) {
        if ((panel->IsDlgButtonChecked(check) == BST_CHECKED) != on) Click(check);
        if (on) panel->SetDlgItemText(edit, value);
    };
    set(11420, 11421, true, "40");
    set(11423, 11424, false, "");
    set(11426, 11427, true, "50");
    if (panel->IsDlgButtonChecked(11835) != BST_CHECKED) Click(11835);
    Click(11429);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 4), 0x0E);
    EXPECT_EQ(Be32(sent[0], 6), 360u);
    EXPECT_EQ(Be32(sent[0], 10), 0u);
    EXPECT_EQ(Be32(sent[0], 14), 450u);
    EXPECT_EQ(sent[0][22], 0x04);
    EXPECT_EQ(sent[0][25], 1);
    // What was sent is the new baseline: the unchecked heater stays out of the valid bits.
    EXPECT_EQ(panel->GetBaseline().GetUInt16(0), 0x0A);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(SimplePanels, SetAfterAFailedReadSendsNothing) {
    UsePrinter("XQ000011");
    Sim(m_serial.c_str(), {"refuse", "20"});
    auto* panel = Show<CPanelSimpleXQ>(11452);
    Sim(m_serial.c_str(), {"refuse", "0"});
    CScriptedMessageBoxes boxes;
    panel->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x9501).empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("設定しません"), std::string::npos) << boxes.Shown()[0].text;
}

TEST_F(SimplePanels, XQ2BidirectionalPatternsAndAutomatic) {
    UsePrinter("XQ200011");
    auto* panel = Show<CPanelSimple2XQ>(11460);
    EXPECT_FALSE(panel->GetDlgItem(10498)->IsWindowEnabled());  // blank entry
    struct Case {
        int entry;
        uint16_t kind;
        uint8_t parameter;
    };
    for (const Case& c : {Case{3, 13, 4}, Case{5, 4, 2}, Case{1, 13, 1}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        Select(10505, c.entry);
        ASSERT_TRUE(panel->GetDlgItem(10498)->IsWindowEnabled());
        Click(10498);
        const auto sent = Requests(0x9105);
        ASSERT_EQ(sent.size(), 1u) << c.entry;
        EXPECT_EQ(Be16(sent[0], 8), c.kind) << c.entry;
        EXPECT_EQ(sent[0][10], c.parameter) << c.entry;
    }
    Shot("simple_xq2");
}

TEST_F(SimplePanels, XQ2ChangedValuesAskBeforeAnotherPatternDiscardsThem) {
    UsePrinter("XQ200011");
    auto* panel = Show<CPanelSimple2XQ>(11460);
    Select(10505, 1);
    panel->GetPatternDialog(1)->m_nValueL[0] += 1;
    ASSERT_TRUE(panel->IsAdjustModified());
    {
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        Select(10505, 2);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        auto* combo = static_cast<CComboBox*>(panel->GetDlgItem(10505));
        EXPECT_EQ(combo->GetCurSel(), 1);
        EXPECT_TRUE(panel->IsAdjustModified());
    }
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    Select(10505, 2);
    EXPECT_FALSE(panel->IsAdjustModified());
}

TEST_F(SimplePanels, AnotherViewAsksBeforeUnsentHeaterEditsAreLost) {
    UsePrinter("GLN00011");
    auto* panel = Show<CPanelSimpleGLN>(11403);
    ASSERT_FALSE(panel->IsModified());
    panel->CheckDlgButton(11426, BST_CHECKED);  // the after-heater on, at 45
    panel->SetDlgItemText(11427, "45");
    ASSERT_TRUE(panel->IsModified());
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    Select(11409, 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, res::Resources::LoadString(16012));
    EXPECT_EQ(static_cast<CComboBox*>(panel->GetDlgItem(11409))->GetCurSel(), 0) << "the list goes back";
    EXPECT_EQ(theApp.m_nViewMode, 0);
    EXPECT_TRUE(panel->IsModified()) << "the edit is kept";
}

TEST_F(SimplePanels, ZWGroupCleaningMasks) {
    UsePrinter("ZW000011");
    Show<CPanelSimpleZW>(10511);
    struct Case {
        std::vector<int> untick;  // group boxes unticked before OK
        uint16_t mask;
    };
    const bool seven = theApp.m_nInkColors == 7;
    for (const Case& c :
         {Case{{}, static_cast<uint16_t>(seven ? 0x7F : 0x3F)},
          Case{{colorsel::kGroupLight, colorsel::kGroupM}, 0x1C},
          Case{{colorsel::kGroupCYK, colorsel::kGroupM}, 0x03},
          Case{{colorsel::kGroupLight, colorsel::kGroupCYK}, static_cast<uint16_t>(seven ? 0x60 : 0x20)}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        InNextDialog([untick = c.untick](CWnd& dlg) {
            for (int id : untick) uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
        Click(11415);
        const auto sent = Requests(0x9205);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        EXPECT_EQ(Be16(sent[0], 6), c.mask);
    }
    Shot("simple_zw");
}

TEST_F(SimplePanels, GLNCapCleaningDueDateFromThePrinter) {
    UsePrinter("GLN00011");
    auto* panel = Show<CPanelSimpleGLN>(11403);
    struct Case {
        const char* seconds;  // big-endian bytes of the record's uint32
        const char* text;
    };
    for (const Case& c :
         {Case{"0001517f", "実施して下さい"}, Case{"00015180", "1日後"}, Case{"0003f480", "3日後"}}) {
        Sim(m_serial.c_str(), {"field", "adjust", "596", c.seconds});
        EXPECT_EQ(panel->DisplayLimitCapCleaning(), 0);
        EXPECT_EQ(panel->GetDlgItemText(11412), c.text) << c.seconds;
    }
}

TEST_F(SimplePanels, XQ3AutomaticFeedTakesModeAndLevelFromOneList) {
    UsePrinter("XQ300011");
    ASSERT_TRUE(theApp.IsModelXQ3());
    Show<CPanelSimple2XQ>(10519);
    std::vector<std::vector<uint8_t>> sent;
    for (int entry : {0, 1}) {  // "最高速 L", "最高速 M"
        SimEnvironment::s_server->clearLog(m_serial);
        Select(10522, entry);
        Click(10520);
        const auto r = Requests(0x9105);
        ASSERT_EQ(r.size(), 1u) << entry;
        sent.push_back(r[0]);
    }
    EXPECT_EQ(Be16(sent[0], 8), 28);
    EXPECT_EQ(Be32(sent[0], 10), Be32(sent[1], 10));
    EXPECT_EQ(sent[0][17], 1);
    EXPECT_EQ(sent[1][17], 2);
    Shot("simple_xq3");
}

TEST_F(SimplePanels, ZWAutomaticFeedMaskFollowsTheInkCount) {
    UsePrinter("ZW000011");
    Show<CPanelSimpleZW>(10511);
    for (auto [inks, mask] : {std::pair{6, 0x3F}, std::pair{7, 0x7F}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        theApp.m_nInkColors = inks;
        Click(10512);
        const auto sent = Requests(0x9105);
        ASSERT_EQ(sent.size(), 1u) << inks;
        EXPECT_EQ(Be16(sent[0], 8), 53);
        EXPECT_EQ(sent[0][14], mask) << inks;
    }
}

}  // namespace
