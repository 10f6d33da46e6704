// The service pages (actuator test, heater, mechanical adjustment, media registration) of every
// family against simulated printers served in this process: the real Tintlink and ktxusb talk to
// them, the tests read what the printers received from their byte logs and what the pages show.
// Screenshots of each page go to the build tree.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SimWorld.h"
#include "TextFit.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "pages/PageActuatorGLN.h"
#include "pages/PageActuatorXQ.h"
#include "pages/PageActuatorZW.h"
#include "pages/PageHeaterGLN.h"
#include "pages/PageHeaterXQ.h"
#include "pages/PageHeaterZW.h"
#include "pages/PageMechaGLN.h"
#include "pages/PageMechaXQ.h"
#include "pages/PageMechaZW.h"
#include "pages/PageMediaAdjustGLN.h"
#include "pages/PageMediaAdjustXQ.h"
#include "pages/PageMediaAdjustZW.h"
#include "pages/PageMediaGLN.h"
#include "pages/PageMediaXQ.h"
#include "pages/PageMediaZW.h"
#include "pages/PageSensorGLN.h"
#include "pages/PageSensorXQ.h"
#include "pages/PageSensorZW.h"
#include "pages/ServiceUnits.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "records/InfoAdjustGLN.h"
#include "records/InfoAdjustXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoMediaAdjZW.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoMediaZW.h"
#include "records/InfoPrinterGLN.h"

namespace {

namespace fs = std::filesystem;

using Printer = testsupport::SimPrinter;
// The first string is the serial number the tests hand to UsePrinter. The third is the model name,
// which for XQ000021 comes back in theApp.m_strCurDevice. XQ and XQ3 are separate entries although
// both open the XQ page classes, because they differ in templates, visible rows and request codes.
constexpr Printer kPrinters[] = {
    {"GLN00021", "GLN", "VRQKT-1600"},
    {"XQ000021", "XQ", "VRQKT-4100"},
    {"XQ300021", "XQ3", "VRQKT-4100-2x"},
    {"ZW000021", "ZW", "VRQKT-2200"},
};

using SimEnvironment = testsupport::SimWorld;
using testsupport::Be16;
using testsupport::Be32;

// The variable is there so that the registration runs as a static initializer, before the tests
// start. Googletest takes ownership of the environment and deletes it itself, so nothing here may
// free it. kPrinters is constexpr and therefore ready when this initializer reads it.
const ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new SimEnvironment("service", kPrinters));

// Carries a page class as an ordinary value, so that a generic lambda can receive it as an
// argument and read the class back through decltype(tag)::type. The sheet test at the end builds
// its page factories this way.
template <class T>
struct tag {
    using type = T;
};

// Fixture that holds one host dialog and at most one page at a time. A test picks a printer,
// prepares the simulator and theApp, opens a page with Show, works its controls and then looks at
// the requests the simulator logged. The order matters, because a page reads the printer while it
// opens: values poked in later are not seen until the page reads again.
class ServicePages : public testsupport::SimTest {
protected:
    // Puts the shared state back before each test. theApp and the simulator server outlive a
    // single test, so the traffic-sign flags are cleared here as well; left over from another test
    // they would make dryer rows appear. When an ASSERT fails here googletest skips the test body
    // but still runs TearDown.
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        ResetWorld(2);
        theApp.TrafficSignModeUnlocked = 0;
        theApp.TrafficSignModeOn = 0;
        ASSERT_TRUE(m_host.Create(15922, nullptr));
        m_host.ShowWindow(SW_SHOW);
    }
    // The page goes before the host because it is the host's child window. m_page can be null
    // here: SetUp may have stopped early, and several tests destroy their last page themselves.
    // The final pump lets events left by the closing windows run before the next test.
    void TearDown() override {
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        m_host.DestroyWindow();
        UiPumpEvents();
    }

    // Opens a page the way most tests need it and returns it with its own type, while m_page keeps
    // the ownership. The checks are EXPECT and not ASSERT because ASSERT returns without a value,
    // which a function with a result does not allow. Comparing the template number catches a page
    // that came up with another template than the one asked for.
    template <class Page>
    Page* Show(UINT nTemplate) {
        auto p = std::make_unique<Page>();
        Page* raw = p.get();
        // A page object still held from an earlier Show is deleted by this assignment, so pointers
        // from that earlier call must not be used any more.
        m_page = std::move(p);
        EXPECT_TRUE(raw->Create(nTemplate, &m_host));
        EXPECT_EQ(raw->GetTemplateId(), nTemplate);
        raw->ShowWindow(SW_SHOW);
        UiPumpEvents();
        // The reads the page made while opening are dropped from the log. What Requests returns
        // afterwards comes from the test's own actions, which is why tests can demand an exact
        // number of requests.
        SimEnvironment::s_server->clearLog(m_serial);
        return raw;
    }
    // Collects the codes of the logged 0x9205 requests. A request starts with four header bytes,
    // so the big-endian code is in bytes 4 and 5. Tests compare the whole vector, so a surplus or
    // repeated request fails just as a wrong code does.
    std::vector<uint16_t> MainteCodes() const {
        std::vector<uint16_t> out;
        for (auto& r : Requests(0x9205)) out.push_back(Be16(r, 4));
        return out;
    }
    void Click(int nID) { uitest::Click(m_page->GetDlgItemHwnd(nID)); }
    void Select(int nID, int nIndex) { uitest::SelectItem(m_page->GetDlgItemHwnd(nID), nIndex); }
    CComboBox* Combo(int nID) { return static_cast<CComboBox*>(m_page->GetDlgItem(nID)); }
    // A control the template does not have counts as not visible. EXPECT_FALSE(Visible(id))
    // therefore holds for a hidden and for a missing control alike; a test that needs the
    // difference asks GetDlgItem.
    bool Visible(int nID) {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowVisible();
    }
    void Shot(const std::string& name) { testsupport::SaveShot(*m_page, name); }

    CDialog m_host;
    // Declared after m_host, so it is destroyed first should the fixture go away with a page still
    // open.
    std::unique_ptr<CPage> m_page;
};

// Printer temperatures are ninths of a degree Celsius: 55 °C x 9 = 495, and 131 °F gives (131 -
// 32) x 5 = 495 as well. Back again, 495 / 5 + 32 = 131 and 495 / 9 = 55. Below 32 °F the result
// would be negative and is held at 0, and a stored 0 is displayed as 0 in Fahrenheit too, not as
// 32.
TEST(ServiceUnits, TemperaturesAndLengths) {
    using service::ToDisplayTemperature;
    using service::ToPrinterTemperature;
    EXPECT_EQ(ToPrinterTemperature(55, true), 495);
    EXPECT_EQ(ToPrinterTemperature(131, false), 495);
    EXPECT_EQ(ToPrinterTemperature(59, false), 135);
    EXPECT_EQ(ToPrinterTemperature(20, false), 0);  // below 32 °F
    EXPECT_EQ(ToPrinterTemperature(0, true), 0);
    EXPECT_EQ(ToDisplayTemperature(495, false), 131);
    EXPECT_EQ(ToDisplayTemperature(495, true), 55);
    EXPECT_EQ(ToDisplayTemperature(0, false), 0);
    // -1 is the length that is not counted and shows as stars, while another negative value such
    // as -7 is shown as it is. 1500 mm is 1.5 m, rounded to 2, or 4.92 feet, rounded to 5.
    EXPECT_EQ(service::RestLengthText(-1, true), "***");
    EXPECT_EQ(service::RestLengthText(1500, true), "2");
    EXPECT_EQ(service::RestLengthText(1500, false), "5");
    EXPECT_EQ(service::RestLengthText(-7, true), "-7");
    struct Tenths {
        int mm;
        bool metric;
        const char* shown;
    };
    // 123456 mm is 123.456 m, shown as 123.5, and divided by 304.8 it is 405.04 feet, shown as
    // 405.0. 49 mm is 0.049 m and rounds down to 0.0, which stays distinct from the stars of -1.
    for (const Tenths& c : {Tenths{123456, true, "123.5"}, Tenths{123456, false, "405.0"},
                            Tenths{-1, true, "***"}, Tenths{0, false, "0.0"}, Tenths{49, true, "0.0"}})
        EXPECT_EQ(service::RestLengthTenthsText(c.mm, c.metric), c.shown) << c.mm;
}

// ---- actuator test pages ----

struct ActuatorCase {
    const char* serial;
    int nTemplate;
    int unitList;  // 0: none
    int unitItem;
    int stateList;
    int stateItem;  // -1: the last item
    int button;
    uint16_t code;
};

// Runs each table line on a freshly opened page and requires exactly one request with exactly that
// code. The expected values are written out instead of computed because the numbering is not
// uniform: on the XQ solenoid row item 0 gives the higher code 121 and item 1 gives 120, while on
// the GLN fan row item 1 gives 133.
TEST_F(ServicePages, ActuatorRowsSendTheirCodes) {
    const ActuatorCase cases[] = {
        {"GLN00021", 14600, 0, 0, 14610, 2, 14603, 112},      // media feed, back feed
        {"GLN00021", 14600, 0, 0, 14615, 1, 14607, 133},      // fan motor 2 on
        {"XQ000021", 14645, 14660, 0, 14661, 0, 14649, 121},  // solenoid 1 close: the odd code
        {"XQ000021", 14645, 14660, 0, 14661, 1, 14649, 120},  // solenoid 1 open: the even code
        {"XQ000021", 14645, 14660, 0, 14661, 1, 14649, 120},
        {"XQ000021", 14645, 14663, 7, 14664, 3, 14651, 201},   // supply motor 8 to the ink pack
        {"XQ000021", 14645, 14658, 1, 14659, 1, 14648, 119},   // suction motor 2 on
        {"ZW000021", 14784, 0, 0, 14798, 0, 14797, 249},       // power off
        {"ZW000021", 14784, 0, 0, 14798, 1, 14797, 248},       // power on
        {"ZW000021", 14784, 0, 0, 14613, 1, 14605, 115},       // wipe motor high speed
        {"ZW000021", 14784, 0, 0, 14613, 4, 14605, 114},       // suction pump on
        {"ZW000021", 14784, 14663, 6, 14664, -1, 14651, 197},  // supply motor 7, sub-tank to cartridge
        {"ZW000021", 14784, 14782, 0, 14769, 1, 14775, 241},   // ionizer on
    };
    for (const ActuatorCase& c : cases) {
        // The printer is chosen first and theApp is adjusted after it, both before the page is
        // built, so that the page finds the final values when it sets up its lists.
        UsePrinter(c.serial);
        theApp.m_nInkColors = 7;
        if (c.nTemplate == 14600)
            Show<CPageActuatorGLN>(14600);
        else if (c.nTemplate == 14645)
            Show<CPageActuatorXQ>(14645);
        else
            Show<CPageActuatorZW>(14784);
        if (c.unitList) Select(c.unitList, c.unitItem);
        // The count is taken after the unit has been chosen, so -1 means the last item of the
        // state list as it stands for that unit. ZW supply motor 7 uses this for its sub-tank to
        // cartridge direction.
        Select(c.stateList, c.stateItem < 0 ? Combo(c.stateList)->GetCount() - 1 : c.stateItem);
        CScriptedMessageBoxes boxes;
        Click(c.button);
        EXPECT_TRUE(boxes.Shown().empty()) << c.button;
        EXPECT_EQ(MainteCodes(), std::vector<uint16_t>{c.code}) << c.serial << " " << c.button;
        // On the XQ the code alone tells unit and state apart, so the parameter word behind it, in
        // bytes 6 and 7, has to stay 0. The size is asserted first because sent[0] is read next.
        if (c.nTemplate == 14645) {
            const auto sent = Requests(0x9205);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(Be16(sent[0], 6), 0);  // parameter
        }
    }
}

// Two ways for a row not to succeed: nothing is selected, so the page must stop before sending, or
// the printer refuses the command, so the page must report it. Both end in exactly one box, and
// the second must leave the row usable.
TEST_F(ServicePages, ActuatorRefusalsAndEmptyLists) {
    UsePrinter("ZW000021");
    auto* page = Show<CPageActuatorZW>(14784);
    {
        // An empty selection asks for one item and sends nothing.
        Combo(14798)->SetCurSel(-1);
        CScriptedMessageBoxes boxes;
        Click(14797);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "リストから1つ選択してください。");
        // The caption ends in three full-width spaces, which are part of the compared text; an
        // editor that trims or converts them breaks the test.
        EXPECT_EQ(boxes.Shown()[0].caption, "アクチュエーター　　　");
        EXPECT_TRUE(MainteCodes().empty());
    }
    Select(14798, 0);
    Sim(m_serial, {"refuse", "5"});
    CScriptedMessageBoxes boxes;
    Click(14797);
    // Refusing is switched off right after the click, so that requests made later, also by
    // following tests on the same simulator, are answered normally.
    Sim(m_serial, {"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The box has to name the code that was refused: item 0 of list 14798 is power off, code 249,
    // as in the table of the test above.
    EXPECT_NE(boxes.Shown()[0].text.find("249"), std::string::npos) << boxes.Shown()[0].text;
    // No operation lock: the next row goes at once.
    EXPECT_TRUE(page->GetDlgItem(14797)->IsWindowEnabled());
}

// The dryer row and the bar-type entry of the ionizer list belong to the external dryer or to the
// traffic-sign mode. The capability bit is cleared first, so that the mode alone decides here and
// switching it must add and remove both while the page is open.
TEST_F(ServicePages, ZWDryerRowFollowsTheTrafficSignMode) {
    UsePrinter("ZW000021");
    theApp.m_dwCapability &= ~PrinterKind::kExternalDryerBit;
    auto* page = Show<CPageActuatorZW>(14784);
    // Looks the entry up anew on each call, because its position, or CB_ERR when it is missing,
    // changes as the mode is switched. The result is also used as the item to select further down.
    auto kinds = [&] { return Combo(14782)->FindStringExact(-1, "バー型イオナイザー"); };
    EXPECT_FALSE(Visible(14673));
    EXPECT_EQ(kinds(), CB_ERR);
    // A hidden button cannot be clicked, so the row is pressed through the page's own method.
    // Nothing may be sent even then: the guard has to be in the row's code and not just in the
    // button being hidden.
    page->PressRow(14673);
    EXPECT_TRUE(MainteCodes().empty());

    theApp.TrafficSignModeUnlocked = 1;
    theApp.TrafficSignModeOn = 1;
    page->OnTrafficSignModeChanged();
    // The second call is deliberate. The mode may be reported again without having changed, and
    // the ionizer list must not grow by another entry each time.
    page->OnTrafficSignModeChanged();
    EXPECT_TRUE(Visible(14673));
    ASSERT_NE(kinds(), CB_ERR);
    // FindStringExact starts after the given position and wraps round at the end. Getting the same
    // position back means no second entry with this text was met on the way.
    EXPECT_EQ(Combo(14782)->FindStringExact(kinds(), "バー型イオナイザー"), kinds());  // appended once
    Select(14672, 1);
    Click(14673);
    Select(14782, kinds());
    Select(14769, 1);
    Click(14775);
    // 261 comes from the dryer row with item 1, and 263 from the ionizer row with the bar type and
    // item 1. One comparison covers both codes and their order.
    EXPECT_EQ(MainteCodes(), (std::vector<uint16_t>{261, 263}));
    Shot("actuator_zw");

    theApp.TrafficSignModeOn = 0;
    page->OnTrafficSignModeChanged();
    EXPECT_FALSE(Visible(14673));
    EXPECT_EQ(kinds(), CB_ERR);
}

// The LED row 14774 is on the XQ actuator template for both models, but may show on the XQ3 alone.
// The test opens the same template number for both, so the difference has to come from the page's
// code.
TEST_F(ServicePages, XQLedRowOnlyOnTheNewerHeads) {
    UsePrinter("XQ000021");
    auto* page = Show<CPageActuatorXQ>(14645);
    EXPECT_FALSE(Visible(14774));
    // Enabling the controls goes over the rows of the page, and this must not bring the hidden LED
    // row back.
    page->EnableControls(TRUE);
    EXPECT_FALSE(Visible(14774));
    Shot("actuator_xq");
    UsePrinter("XQ300021");
    Show<CPageActuatorXQ>(14645);
    EXPECT_TRUE(Visible(14774));
    UsePrinter("GLN00021");
    Show<CPageActuatorGLN>(14600);
    Shot("actuator_gln");
}

// ---- heater pages ----

// Checks or clears a heater row and types its temperature.
void SetHeater(CPage& page, int check, int edit, bool on, const char* value) {
    // A click toggles the box, so it is made just when the present state differs from the wanted
    // one. For a heater switched off the temperature is not typed and the value argument is
    // ignored.
    if ((page.IsDlgButtonChecked(check) == BST_CHECKED) != on) uitest::Click(page.GetDlgItemHwnd(check));
    if (on) page.SetDlgItemText(edit, value);
}

// Checks the heater record byte by byte. Two heaters are on and one is off, so the test also shows
// how a switched-off heater is sent: its temperature is 0, but its bit in the flag word is still
// set.
TEST_F(ServicePages, GLNHeaterSetBytes) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageHeaterGLN>(11800);
    SetHeater(*page, 11803, 11804, true, "40");
    SetHeater(*page, 11806, 11807, true, "45");
    SetHeater(*page, 11809, 11810, false, "");
    Select(11817, 0);
    Select(11816, 1);
    page->SetDlgItemText(11814, "10");
    EXPECT_TRUE(page->IsModified());
    Click(11818);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    // Drops the four header bytes. In the body the flag word 0x000E comes first, then one 32-bit
    // value for each heater: 40 x 9 = 360 = 0x168, 45 x 9 = 405 = 0x195, and 0 for the one that is
    // off. Byte 18 marks the time fields as present, byte 19 is the item of list 11816 and byte 20
    // the delay of 10 minutes.
    const std::vector<uint8_t> body(sent[0].begin() + 4, sent[0].end());
    EXPECT_EQ(body,
              (std::vector<uint8_t>{0x00, 0x0E, 0x00, 0x00, 0x01, 0x68, 0x00, 0x00, 0x01, 0x95, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x01, 0x0A, 0x00, 0x00}));
    // What was sent is the baseline, with the flags of the heaters that are on.
    EXPECT_EQ(page->GetBaseline().GetUInt16(0), 0x0006);
    EXPECT_FALSE(page->IsModified());
    Shot("heater_gln");
}

// With the heaters always on, the standby time and the delay mean nothing. Their list is disabled
// and the mark byte, body byte 18 or byte 22 of the request, carries just 0x04 for the operation.
// The operation itself is in body byte 21 and is 1.
TEST_F(ServicePages, GLNHeaterAlwaysMarksOnlyTheOperation) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageHeaterGLN>(11800);
    Select(11817, 1);
    EXPECT_FALSE(page->GetDlgItem(11816)->IsWindowEnabled());
    EXPECT_TRUE(Visible(11820));
    Click(11818);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][22], 0x04);
    EXPECT_EQ(sent[0][25], 1);
}

// Both passes type the same temperatures, in the maintenance view (mode 2) and in the ordinary
// view (mode 0). The flag word grows from 0x0E to 0x3E when the two standby temperatures take
// part, 30 x 9 = 270 and 40 x 9 = 360; in the ordinary view they go out as 0 with their bits
// clear.
TEST_F(ServicePages, XQHeaterStandbyTemperaturesOnlyInTheMaintenanceView) {
    struct Case {
        int viewMode;
        UINT nTemplate;
        uint16_t flags;
        uint32_t standby, afterStandby;
    };
    for (const Case& c : {Case{2, 11837, 0x3E, 270, 360}, Case{0, 11836, 0x0E, 0, 0}}) {
        UsePrinter("XQ000021");
        // Set after UsePrinter and before Show, so that the view mode fits the template opened
        // next.
        theApp.m_nViewMode = c.viewMode;
        auto* page = Show<CPageHeaterXQ>(c.nTemplate);
        SetHeater(*page, 11803, 11804, true, "60");
        SetHeater(*page, 11806, 11807, true, "40");
        SetHeater(*page, 11809, 11810, true, "35");
        page->SetDlgItemText(11829, "30");
        page->SetDlgItemText(11831, "40");
        Click(11818);
        const auto sent = Requests(0x9501);
        ASSERT_EQ(sent.size(), 1u) << c.viewMode;
        EXPECT_EQ(Be16(sent[0], 4), c.flags);
        EXPECT_EQ(Be32(sent[0], 6), 540u);
        EXPECT_EQ(Be32(sent[0], 10), 360u);
        EXPECT_EQ(Be32(sent[0], 14), 315u);
        EXPECT_EQ(Be32(sent[0], 28), c.standby);
        EXPECT_EQ(Be32(sent[0], 32), c.afterStandby);
        // Here bit 1 of the mark byte stays clear, where the GLN page sends 0x07 when it has its
        // times.
        EXPECT_EQ(sent[0][22], 0x05);
        EXPECT_FALSE(page->IsModified());
        Shot(c.viewMode == 2 ? "heater_xq_mainte" : "heater_xq");
    }
}

// A page that never received the printer's values must not send its empty fields over the stored
// ones. The test runs on all three families and looks at the whole course: the box on opening, a
// page that counts as unmodified, and a Set that is declined with a message of its own.
TEST_F(ServicePages, HeaterSetAfterAFailedReadSendsNothingAndSaysSo) {
    struct Case {
        const char* serial;
        UINT nTemplate;
    };
    for (const Case& c : {Case{"GLN00021", 11800}, Case{"XQ000021", 11837}, Case{"ZW000021", 11839}}) {
        UsePrinter(c.serial);
        // Refusing has to begin before the page is opened, since it is the read during opening
        // that should fail. The message box script is set up before Show for the same reason: the
        // first box appears while the page opens.
        Sim(m_serial, {"refuse", "20"});
        CScriptedMessageBoxes boxes;
        CPage* page = nullptr;
        if (c.nTemplate == 11800)
            page = Show<CPageHeaterGLN>(c.nTemplate);
        else if (c.nTemplate == 11837)
            page = Show<CPageHeaterXQ>(c.nTemplate);
        else
            page = Show<CPageHeaterZW>(c.nTemplate);
        // The printer answers again from here on, so the missing 0x9501 request below comes from
        // the page's own decision and not from a refusal.
        Sim(m_serial, {"refuse", "0"});
        ASSERT_FALSE(boxes.Shown().empty()) << c.serial;
        EXPECT_EQ(boxes.Shown()[0].text, "カレント情報の取得に失敗しました。") << c.serial;
        EXPECT_FALSE(page->IsModified()) << c.serial;
        boxes.Clear();
        Click(11818);
        EXPECT_TRUE(Requests(0x9501).empty()) << c.serial;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.serial;
        // Nothing went out: not the refusal box but the one that says the values were not read.
        EXPECT_EQ(
            boxes.Shown()[0].text,
            "プリンターから現在の設定値を取得できなかったため、設定しません。画面を開き直してください。")
            << c.serial;
        EXPECT_EQ(boxes.Shown()[0].caption, "ヒーター設定　　　");
        m_page->DestroyWindow();
        m_page.reset();
    }
}

// The delay and the standby time come from the printer information record and not from the heater
// record. The page has to show them as read and has to send them back as read when the operator
// changes just a temperature.
TEST_F(ServicePages, GLNHeaterShowsAndSendsThePrintersTimes) {
    UsePrinter("GLN00021");
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoPrinterGLN before;
    ASSERT_GE(usb.GetPrinterInfo(before), 0);
    // Keeps the four bytes this test is about to overwrite. They are written back at the end,
    // because the simulator goes on serving later tests.
    const std::vector<uint8_t> keep(before.GetData() + 38, before.GetData() + 42);
    // Bytes 38 and 39 become 0x0005, the delay, and bytes 40 and 41 become 0x0002, the position in
    // the standby list. That is why the page has to show "5" and have item 2 selected.
    Sim(m_serial, {"field", "printer", "38", "00050002"});  // delay 5 minutes, standby 60 minutes
    auto* page = Show<CPageHeaterGLN>(11800);
    EXPECT_EQ(page->GetDlgItemText(11814), "5");
    EXPECT_EQ(Combo(11816)->GetCurSel(), 2);
    EXPECT_FALSE(page->IsModified());
    Select(11817, 0);  // heaters only while printing: the times are sent as present
    SetHeater(*page, 11803, 11804, true, "40");
    Click(11818);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 4u + 23u);
    EXPECT_EQ(sent[0][4 + 18], 0x07);
    EXPECT_EQ(sent[0][4 + 19], 2);
    EXPECT_EQ(sent[0][4 + 20], 5);  // the delay as read, not 0
    char hex[9];
    // Two hexadecimal digits for each of the four bytes, plus the terminator, fill the nine
    // characters of the buffer exactly.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", keep[0], keep[1], keep[2], keep[3]);
    Sim(m_serial, {"field", "printer", "38", hex});
}

// Opening the heater page takes two reads. The page is opened once with both answered, to learn
// what it should show, and once with the printer information refused. The temperatures, which come
// from the other read, must be the same both times, and a Set stays possible.
TEST_F(ServicePages, GLNHeaterShowsTheTemperaturesWhenOnlyThePrinterInformationFails) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageHeaterGLN>(11800);
    std::vector<std::string> shown;
    for (int id : {11804, 11807, 11810}) shown.push_back(page->GetDlgItemText(id));
    const bool afterOn = page->IsDlgButtonChecked(11803) == BST_CHECKED;
    m_page->DestroyWindow();
    m_page.reset();

    // The read exists under two codes that differ in the top bit. Both are refused, so the read
    // fails whichever of them the page uses.
    for (const char* code : {"0302", "8302"}) Sim(m_serial, {"refuse-code", code, "20"});
    CScriptedMessageBoxes boxes;
    page = Show<CPageHeaterGLN>(11800);
    // This also lifts the refusals set for single codes, so the Set further down is answered.
    Sim(m_serial, {"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "プリンター情報の取得に失敗しました。");
    std::vector<std::string> now;
    for (int id : {11804, 11807, 11810}) now.push_back(page->GetDlgItemText(id));
    EXPECT_EQ(now, shown);
    EXPECT_EQ(page->IsDlgButtonChecked(11803) == BST_CHECKED, afterOn);
    EXPECT_FALSE(page->IsModified());
    // A Set sends the temperatures; the times it could not read are not marked present.
    boxes.Clear();
    Click(11818);
    EXPECT_TRUE(boxes.Shown().empty());
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    // Only the operation is marked as present. Marking the two times as well would make the
    // printer take over values the page never read.
    EXPECT_EQ(sent[0][4 + 18], 0x04);
}

// Covers the controls the ZW heater page has beyond the others: the box that switches all heaters,
// a delay typed by keystrokes and the external dryer part, which appears with the capability bit
// alone.
TEST_F(ServicePages, ZWHeaterAllBoxDelayAndDryer) {
    UsePrinter("ZW000021");
    theApp.m_dwCapability |= PrinterKind::kExternalDryerBit;
    auto* page = Show<CPageHeaterZW>(11839);
    EXPECT_TRUE(Visible(11840));
    // Brings the all-heaters box to a known unchecked state first, so the next click surely
    // switches it on and all three heaters with it.
    if (page->IsDlgButtonChecked(10516) == BST_CHECKED) Click(10516);
    Click(10516);
    for (int id : {11803, 11806, 11809}) EXPECT_EQ(page->IsDlgButtonChecked(id), BST_CHECKED);
    EXPECT_TRUE(page->GetDlgItem(11804)->IsWindowEnabled());
    // Switching one heater off must clear the all-heaters box too. The second click turns the
    // heater on again, so that all three temperatures are sent below.
    Click(11806);
    EXPECT_EQ(page->IsDlgButtonChecked(10516), BST_UNCHECKED);
    Click(11806);
    for (auto [edit, value] : {std::pair{11804, "50"}, std::pair{11807, "45"}, std::pair{11810, "40"}})
        page->SetDlgItemText(edit, value);
    // The field is emptied first and then filled by key events, so the delay passes through the
    // edit control's own input handling instead of being set as text.
    page->SetDlgItemText(11814, "");
    uitest::Type(page->GetDlgItemHwnd(11814), "12");
    uitest::Click(page->GetDlgItemHwnd(10513), CPoint(6, 6));  // on the indicator
    ASSERT_EQ(page->IsDlgButtonChecked(10513), BST_CHECKED);
    Click(11818);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    // 0x1E is bits 1 to 4, one more than the 0x0E the GLN and XQ pages send for their three
    // heaters.
    EXPECT_EQ(Be16(sent[0], 4), 0x1E);
    EXPECT_EQ(sent[0][22], 0x0F);  // standby time, delay, operation, dryer
    EXPECT_EQ(sent[0][24], 12);
    EXPECT_EQ(sent[0][25], 1);
    Shot("heater_zw_mainte");

    theApp.m_dwCapability &= ~PrinterKind::kExternalDryerBit;
    theApp.m_nViewMode = 0;
    Show<CPageHeaterZW>(11838);
    EXPECT_FALSE(Visible(11840));
    Shot("heater_zw");
}

// ---- media registration pages ----

int16_t SlotInt16(CInfoMedia& rec, int slot, int offset) {
    int16_t v = 0;
    std::memcpy(&v, rec.GetSlot(slot) + offset, 2);
    return v;
}
int32_t SlotInt32(CInfoMedia& rec, int slot, int offset) {
    int32_t v = 0;
    std::memcpy(&v, rec.GetSlot(slot) + offset, 4);
    return v;
}

// Answers the next file dialogs with these paths.
struct FileAnswers {
    explicit FileAnswers(std::vector<std::string> paths) : m_paths(std::move(paths)) {
        CFileDialog::SetTestHook([this](const CFileDialog& dlg) {
            m_asked.push_back(dlg.GetFileName());
            if (m_paths.empty()) return std::string();
            std::string p = m_paths.front();
            m_paths.erase(m_paths.begin());
            return p;
        });
    }
    ~FileAnswers() { CFileDialog::SetTestHook(nullptr); }
    std::vector<std::string> m_paths;
    std::vector<std::string> m_asked;
};

// A Set sends all slots at once, so it has to mix three sources: the edited slot from the page,
// the other slots as read, and the running length count for the slot the printer is using. The
// second pass works in Fahrenheit and must store the same temperature: 131 °F is 55 °C, 495 either
// way.
TEST_F(ServicePages, GLNMediaSetKeepsTheCountedLengthAndConvertsTemperatures) {
    for (bool celsius : {true, false}) {
        UsePrinter("GLN00021");
        theApp.m_nTempUnit = celsius ? 1 : 0;
        // Makes slot 3 the printer's current media, and the next line makes its counted length
        // 0x5DC = 1500 mm. Both must be in place before the page opens and takes its current slot
        // from them.
        Sim(m_serial, {"field", "printer", "21", "03"});
        Sim(m_serial, {"field", "current", "20", "000005DC"});
        auto* page = Show<CPageMediaGLN>(11600);
        ASSERT_EQ(page->GetCurrentSlot(), 3);
        const int slot = celsius ? 5 : 6;  // each pass edits a slot of its own
        Select(11603, slot);
        ASSERT_EQ(page->GetCurrentSlot(), slot);
        page->SetDlgItemText(11616, celsius ? "55" : "131");
        page->SetDlgItemText(11604, "ROLL 1");
        EXPECT_TRUE(page->IsModified());
        CScriptedMessageBoxes boxes;
        Click(11646);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_FALSE(page->IsModified());
        // The record is read back from the printer instead of looking at the page's copy, so the
        // check covers what was stored and not just what the page believes it sent.
        CInfoMediaGLN held;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_GE(usb.GetMediaInfo(held), 0);
        EXPECT_EQ(SlotInt16(held, slot, 24), 495) << celsius;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.GetSlot(slot)), 6), "ROLL 1");
        // The printer's current slot, not the one shown, gets the length the printer counts.
        EXPECT_EQ(SlotInt32(held, 3, 116), 1500);
        EXPECT_EQ(SlotInt32(held, slot, 116), -1);
        if (celsius) Shot("media_gln");
    }
}

// The media page follows the same rule as the heater pages: without a successful read there is
// nothing a Set could send that would not overwrite the stored registrations.
TEST_F(ServicePages, GLNMediaSetAfterAFailedReadSendsNothing) {
    UsePrinter("GLN00021");
    Sim(m_serial, {"refuse", "20"});
    CScriptedMessageBoxes boxes;
    auto* page = Show<CPageMediaGLN>(11600);
    Sim(m_serial, {"refuse", "0"});
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].text, "メディア情報の取得に失敗しました。");
    // Nothing of the printer's is shown, so leaving the tab has nothing to discard.
    EXPECT_FALSE(page->IsModified());
    boxes.Clear();
    // Calls the handler itself, so the refusal is checked in the handler and does not depend on
    // whether the button can be clicked in this state.
    page->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x8501).empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("設定しません"), std::string::npos);
}

// The name is stored in six bytes of a Japanese code page, so half-width characters are accepted
// and full-width ones are not. The rule is applied when the name is taken over, for instance on
// changing the slot, and not while the operator is still typing.
TEST_F(ServicePages, GLNMediaNameRule) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageMediaGLN>(11600);
    const std::string held = page->GetDlgItemText(11604);
    page->SetDlgItemText(11604, "ＡＢ");  // full-width letters
    {
        // The modified test on every poll shows nothing and leaves the typing alone.
        CScriptedMessageBoxes boxes;
        EXPECT_TRUE(page->IsModified());
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(page->GetDlgItemText(11604), "ＡＢ");
    }
    CScriptedMessageBoxes boxes;
    // Leaving the slot with a bad name is refused: one box, the list jumps back to the slot still
    // being edited, and the field returns to the name it had before. Without the jump back the
    // list would name one slot while the fields show another.
    Select(11603, 4);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(static_cast<CComboBox*>(page->GetDlgItem(11603))->GetCurSel(), page->GetCurrentSlot());
    EXPECT_EQ(page->GetDlgItemText(11604), held);
    page->SetDlgItemText(11604, "ｶﾐ A1");  // half-width katakana are allowed
    EXPECT_TRUE(page->InputMediaData(page->GetCurrentSlot()));
    // ｶﾐ is the two bytes B6 D0 in the code page, followed by a space, "A1" and one zero byte as
    // filling. The string is built with its length, because the zero would otherwise end it early.
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(page->GetWorking().GetSlot(page->GetCurrentSlot())), 6),
        std::string("\xB6\xD0 A1\0", 6));
}

// The export of one slot: the name the printer gave the slot is offered as a plain file name (it never
// picks the folder), a FIFO is refused with a box naming it (the open would block the program), and an
// export that fails on a full file system leaves the file it was to replace as it was.
TEST_F(ServicePages, GLNMediaExportOffersAPlainNameRefusesAFifoAndKeepsTheOldFileWhenItFails) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageMediaGLN>(11600);
    const int slot = page->GetCurrentSlot();
    // Exactly six characters fill the name field to its end, with no room for a terminator. The
    // page must stop reading after six bytes, and it must not take the slashes as folders.
    std::memcpy(page->GetWorking().GetSlot(slot), "/tmp/Z", 6);
    page->OutputMediaData(slot);
    const std::string fifo = (SimEnvironment::s_dir / "export.fifo").string();
    // mkfifo fails when the name already exists, which would happen with a FIFO left by an earlier
    // run.
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        FileAnswers files({fifo});
        CScriptedMessageBoxes boxes;
        Click(11643);  // save one slot to a file
        ASSERT_EQ(files.m_asked.size(), 1u);
        // Both slashes have become underscores, so the suggested name stays inside the folder the
        // dialog shows.
        EXPECT_EQ(files.m_asked[0], "_tmp_Z.ini");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text,
                  "「" + fifo +
                      "」は通常のファイルではない（FIFO、デバイス、フォルダーなど）ため、"
                      "開けません。ファイルを選び直してください。");
    }

    const fs::path small = SimEnvironment::s_dir / "small";
    fs::create_directories(small);
    // A private mount namespace keeps the small file system out of the rest of the machine: the
    // existing mounts are made private before the new one is added. This takes privileges that are
    // often missing, so the test is skipped from here on if one of the three calls fails. The FIFO
    // part above has been checked by then.
    const bool tmpfs = unshare(CLONE_NEWNS) == 0 &&
                       mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!tmpfs) GTEST_SKIP() << "no small file system can be made here";
    const std::string old = "[MEDIA]\nNAME=KEEP\n";
    // Written before the disk is filled, since it needs room of its own. The temporary stream
    // closes at the end of the statement, so the content is in the file before the export looks at
    // it.
    std::ofstream((small / "old.ini").string(), std::ios::binary) << old;
    {
        // Fills the 64 KB with blocks of 4096 bytes. The flush after each block makes a full disk
        // show up in the stream state, so the next write reports failure and the loop ends.
        std::ofstream filler((small / "filler").string(), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    {
        FileAnswers files({(small / "old.ini").string()});
        CScriptedMessageBoxes boxes;
        Click(11643);  // save one slot to a file
        EXPECT_EQ(boxes.Shown().size(), 1u) << "the failed export says so";
    }
    std::ifstream in((small / "old.ini").string(), std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    // Had the export truncated the old file before writing, it would be empty or cut short now.
    // Equal content shows that a failure leaves the registration saved earlier intact.
    EXPECT_EQ(kept.str(), old);
    // Closed before the file system is detached, so no open file keeps it in use.
    in.close();
    umount2(small.c_str(), MNT_DETACH);
}

// Exports all twenty slots, spoils the record, imports the file and demands the same bytes again.
// It then repeats the import with a UTF-16 copy of the file, since operators bring files written
// on Windows.
TEST_F(ServicePages, GLNMediaIniRoundTripOfAllSlots) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageMediaGLN>(11600);
    // Every slot different, so a slot written to or read from the wrong section shows.
    for (int i = 0; i < 20; ++i) {
        uint8_t* p = page->GetWorking().GetSlot(i);
        std::memset(p, 0, 6);
        p[6] = 1;
        // Takes the values 0 to 3 in turn, so neighbouring slots differ here as well as in name
        // and temperature.
        p[13] = static_cast<uint8_t>(i % 4);
        // 135 is 15 °C in ninths, and each slot is one degree warmer, up to 306 or 34 °C in slot
        // 19. Whole degrees are used so that converting to text and back loses nothing.
        const uint16_t heat = static_cast<uint16_t>(135 + 9 * i);
        std::memcpy(p + 24, &heat, 2);
        std::snprintf(reinterpret_cast<char*>(p), 6, "S%02d", i);
    }
    // Fills the fields of the shown slot from the changed record. They still hold the old values
    // until then, and the page also copies its fields into the record.
    page->OutputMediaData(page->GetCurrentSlot());
    const std::vector<uint8_t> before(page->GetWorking().GetData(),
                                      page->GetWorking().GetData() + page->GetWorking().GetSize());
    const std::string path = (SimEnvironment::s_dir / "all.ini").string();
    {
        FileAnswers files({path});
        Click(11645);
        ASSERT_EQ(files.m_asked.size(), 1u);
        EXPECT_EQ(files.m_asked[0], "MEDIA_ALL.ini");  // a name the operator sees
    }
    // Spoils one byte in the slots where it was not 0 already. Without this the comparison after
    // the import would pass even if the import did nothing.
    for (int i = 0; i < 20; ++i) page->GetWorking().GetSlot(i)[13] = 0;
    {
        FileAnswers files({path});
        Click(11644);
    }
    const std::vector<uint8_t> after(page->GetWorking().GetData(),
                                     page->GetWorking().GetData() + page->GetWorking().GetSize());
    // Stops at the first difference and names the slot and the offset in it. The slots are 160
    // bytes long and begin after a header of 4 bytes.
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(after[i], before[i])
            << "byte " << i << " slot " << (i - 4) / 160 << " at " << (i - 4) % 160;

    // The same file as Windows writes it: UTF-16LE with its mark and CRLF line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string crlf;
    for (char ch : text.str()) {
        // A carriage return is added just before line feeds that do not have one, so the result
        // has uniform CRLF ends whichever form the export wrote.
        if (ch == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += ch;
    }
    std::wstring wide = FromUtf8(crlf);
    // FF FE is the byte order mark of little-endian UTF-16. The loop below writes the low byte of
    // each character first to match, and two bytes are enough because the text has no characters
    // above U+FFFF.
    std::string utf16 = "\xFF\xFE";
    for (wchar_t ch : wide) {
        utf16 += static_cast<char>(ch & 0xFF);
        utf16 += static_cast<char>((ch >> 8) & 0xFF);
    }
    const std::string windows = (SimEnvironment::s_dir / "windows.ini").string();
    std::ofstream(windows, std::ios::binary) << utf16;
    for (int i = 0; i < 20; ++i) page->GetWorking().GetSlot(i)[13] = 0;
    {
        FileAnswers files({windows});
        Click(11644);
    }
    const std::vector<uint8_t> fromWindows(page->GetWorking().GetData(),
                                           page->GetWorking().GetData() + page->GetWorking().GetSize());
    EXPECT_EQ(fromWindows, before);
}

// Exports a good file, changes or removes a single line and imports it again. The import has to
// name the section, the key and the value in one box, and has to leave the record alone
// completely, including the keys that were fine.
TEST_F(ServicePages, MediaImportRefusedWithTheKeyAndTheRecordLeft) {
    struct Case {
        const char* serial;
        UINT nTemplate;
        const char* key;
        const char* value;  // nullptr: the key's line is taken out
        const char* why;
    };
    // The values show different reasons for refusal. 99 fits its field but is out of range. 75736
    // is 65536 + 10200 and would become a plausible 10200 if cut to 16 bits, and 257 would become
    // 1 in a single byte. A removed FeedRevise counts as 0, which is outside its range.
    const Case cases[] = {
        {"GLN00021", 11600, "PrintMode", "99", "[USB_IO_PaperInfo] PrintMode=99 : 値が範囲外です。"},
        {"GLN00021", 11600, "FeedRevise", "75736",
         "[USB_IO_PaperInfo] FeedRevise=75736 : 値がこの項目に収まりません。"},
        {"XQ000021", 11680, "Registration", "257",
         "[USB_IO_PaperInfoXQ] Registration=257 : 値がこの項目に収まりません。"},
        {"XQ000021", 11680, "FeedRevise", nullptr,
         "[USB_IO_PaperInfoXQ] FeedRevise : キーがありません(値は 0 になり、0 は範囲外です)。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serial) + " " + c.key);
        UsePrinter(c.serial);
        // The two branches give different pointer types, so both are converted to the common base
        // class. That is enough for the rest of the loop, which uses the record and the buttons.
        CPageMedia* page = c.nTemplate == 11600 ? static_cast<CPageMedia*>(Show<CPageMediaGLN>(c.nTemplate))
                                                : static_cast<CPageMedia*>(Show<CPageMediaXQ>(c.nTemplate));
        const std::string path = (SimEnvironment::s_dir / "one.ini").string();
        {
            FileAnswers files({path});
            Click(11643);
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string ini = text.str();
        // The search includes the line feed before the key, so it cannot hit a longer key that
        // ends in the same letters.
        const size_t at = ini.find(std::string("\n") + c.key + "=");
        ASSERT_NE(at, std::string::npos) << ini;
        const size_t end = ini.find('\n', at + 1);
        // The replaced stretch runs from the first letter of the key to the line feed, inclusive.
        // With a null value the whole line disappears and no empty line is left behind.
        ini.replace(at + 1, end - at, c.value ? std::string(c.key) + "=" + c.value + "\n" : "");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << ini;
        // Taken after the export and before the import, so it is the state the failed import has
        // to leave untouched.
        const std::vector<uint8_t> before(page->GetWorking().GetData(),
                                          page->GetWorking().GetData() + page->GetWorking().GetSize());
        CScriptedMessageBoxes boxes;
        FileAnswers files({path});
        Click(11642);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, std::string("メディア情報の読み込みに失敗しました。\n\n") + c.why);
        EXPECT_EQ(std::vector<uint8_t>(page->GetWorking().GetData(),
                                       page->GetWorking().GetData() + page->GetWorking().GetSize()),
                  before)
            << "nothing of the file reaches the page, so no Set can send it";
    }
}

TEST(ServiceRules, XQImageQualityValues) {
    // Items: off, mode 1 .. mode 4; mode 1 is stored as 0 and off as 1.
    for (auto [item, value] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 2}, std::pair{4, 4}}) {
        EXPECT_EQ(CPageMediaXQ::CleaningModeFromText(item), value) << item;
        EXPECT_EQ(CPageMediaXQ::CleaningModeToText(value), item) << value;
    }
    // A stored value that none of the items stands for selects item 0, off.
    EXPECT_EQ(CPageMediaXQ::CleaningModeToText(9), 0);
}

// The XQ keeps its fields at other places than the GLN: the temperature at byte 18 of the slot and
// the counted length at byte 12. 70 °C is sent as 630, and slot 2, the printer's current one,
// receives the count 0xBB8 = 3000 mm.
TEST_F(ServicePages, XQMediaSetAndIniRoundTrip) {
    UsePrinter("XQ000021");
    Sim(m_serial, {"field", "printer", "30", "02"});
    Sim(m_serial, {"field", "current", "20", "00000BB8"});
    auto* page = Show<CPageMediaXQ>(11680);
    ASSERT_EQ(page->GetCurrentSlot(), 2);
    page->SetDlgItemText(11616, "70");
    Click(11646);
    CInfoMediaXQ held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaInfo(held), 0);
    EXPECT_EQ(SlotInt16(held, 2, 18), 630);
    EXPECT_EQ(SlotInt32(held, 2, 12), 3000);
    EXPECT_FALSE(page->IsModified());
    Shot("media_xq");

    const std::vector<uint8_t> before(page->GetWorking().GetData(),
                                      page->GetWorking().GetData() + page->GetWorking().GetSize());
    const std::string path = (SimEnvironment::s_dir / "xq_all.ini").string();
    {
        FileAnswers files({path});
        Click(11645);
    }
    // Flips one bit in each slot, so all twenty differ from the exported state whatever they held
    // before, and the import has to put each of them right.
    for (int i = 0; i < 20; ++i) page->GetWorking().GetSlot(i)[250] ^= 1;
    {
        FileAnswers files({path});
        Click(11644);
    }
    EXPECT_EQ(std::vector<uint8_t>(page->GetWorking().GetData(),
                                   page->GetWorking().GetData() + page->GetWorking().GetSize()),
              before);
}

// The record has eight bytes for a name, but the operator may type six characters. A longer name
// from the printer must neither be cut on display nor shortened by a Set that changes something
// else.
TEST_F(ServicePages, XQMediaNamesFromThePrinterStayWholeAndTypingStopsAtSix) {
    UsePrinter("XQ000021");
    Sim(m_serial, {"field", "printer", "30", "02"});
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoMediaXQ before;
    // The whole record is kept and written back at the end of the test, because the Sets below
    // change the registration stored in the simulator.
    ASSERT_GE(usb.GetMediaInfo(before), 0);
    const std::string names[] = {"ROLL-XY8", "ROLL-X7"};
    for (const std::string& name : names) {
        std::string hex;
        // The name is padded with zero bytes to the full eight, so the rest of a longer name from
        // the pass before is overwritten. The cast to unsigned char keeps bytes from 0x80 up at
        // two digits.
        for (char c : std::string(name + std::string(8 - name.size(), '\0'))) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", static_cast<unsigned char>(c));
            hex += b;
        }
        // Four header bytes and two slots of 256 bytes come before slot 2, and its name is at the
        // start of the slot.
        Sim(m_serial, {"field", "media", std::to_string(4 + 256 * 2), hex});
        auto* page = Show<CPageMediaXQ>(11680);
        ASSERT_EQ(page->GetCurrentSlot(), 2);
        EXPECT_EQ(page->GetDlgItemText(11604), name);
        EXPECT_FALSE(page->IsModified()) << name;
        page->SetDlgItemText(11616, "40");  // a Set of another field sends the name as read
        Click(11646);
        CInfoMediaXQ held;
        ASSERT_GE(usb.GetMediaInfo(held), 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.GetSlot(2)), 8),
                  name + std::string(8 - name.size(), '\0'));
        m_page->DestroyWindow();
        m_page.reset();
    }
    // The operator types at most six characters.
    auto* page = Show<CPageMediaXQ>(11680);
    auto* edit = static_cast<CEdit*>(page->GetDlgItem(11604));
    edit->SetFocus();
    // Selects the whole text, so the typed letters replace the old name instead of being added to
    // it, and the limit of six counts from an empty field.
    edit->SetSel(0, -1);
    uitest::Type(edit->GetSafeHwnd(), "ABCDEFGH");
    EXPECT_EQ(page->GetDlgItemText(11604), "ABCDEF");
    Click(11646);
    CInfoMediaXQ held;
    ASSERT_GE(usb.GetMediaInfo(held), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.GetSlot(2)), 8), std::string("ABCDEF\0\0", 8));
    ASSERT_TRUE(usb.SetMediaInfo(before));
}

// The slot holds mode 5, which is beyond the four this feature level offers. The page falls back
// to item 0 and already shows the difference as a modification, since the record no longer matches
// the printer. The print direction at byte 244 is no control on this page and has to stay as read.
TEST_F(ServicePages, XQ3MediaLeavesPrintDirectionAndModesBeyondThePrinter) {
    UsePrinter("XQ300021");
    // Replaces just the level bits and leaves the other capability bits of the model as they are.
    theApp.m_dwCapability = (theApp.m_dwCapability & ~PrinterKind::kFeatureLevelMask) | 2u;
    Sim(m_serial, {"field", "printer", "30", "00"});
    Sim(m_serial, {"field", "media", std::to_string(4 + 244), "01"});  // print direction
    Sim(m_serial, {"field", "media", std::to_string(4 + 247), "05"});  // custom 2
    auto* page = Show<CPageMediaXQ>(11786);
    EXPECT_EQ(Combo(11612)->GetCount(), 4);
    EXPECT_EQ(Combo(11612)->GetCurSel(), 0);
    EXPECT_EQ(page->GetWorking().GetSlot(0)[247], 0);
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(page->GetWorking().GetSlot(0)[244], 1);
    Shot("media_xq3");
}

// ---- ZW media registration page ----

class ZWMedia : public ServicePages {
protected:
    // The printer's registrations as the simulator starts them, whatever an earlier Set wrote:
    // registered, no current media, no sheet mode, no heaters, no counted length.
    void SetUp() override {
        ServicePages::SetUp();
        UsePrinter("ZW000021");
        CInfoMediaZW plain;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_GE(usb.GetMediaInfo(plain), 0);
        for (int s = 0; s < 20; ++s) {
            uint8_t* p = plain.GetSlot(s);
            // The slot is cleared before the name and the values go in, so everything not written
            // here is 0. The longest name, "MEDIA19", has seven characters and fits the eight
            // bytes with its terminator.
            std::memset(p, 0, CInfoMediaZW::kSlotSize);
            std::snprintf(reinterpret_cast<char*>(p), 8, "MEDIA%d", s);
            p[8] = 1;
            const int32_t rest = -1;
            const int16_t feed = 10000, wait = 10;
            std::memcpy(p + 12, &rest, 4);
            std::memcpy(p + 16, &feed, 2);
            std::memcpy(p + 188, &wait, 2);
        }
        ASSERT_TRUE(usb.SetMediaInfo(plain));
        // The Set made here is removed from the log, as tests count the 0x8501 requests they
        // cause.
        SimEnvironment::s_server->clearLog(m_serial);
    }
    void TearDown() override {
        // The sheet mode is a global flag the page switches on, so a test that ends with it on
        // would pass it to the next one.
        theApp.ReflectiveSheetModeOn = 0;
        ServicePages::TearDown();
    }
    // A byte of slot i in the printer's stored record.
    void PokeSlot(int slot, int offset, const std::string& hex) {
        Sim(m_serial, {"field", "media", std::to_string(4 + 256 * slot + offset), hex});
    }
    CInfoMediaZW Held() {
        CInfoMediaZW held;
        CUsbIf usb(theApp.m_nCurDevice);
        EXPECT_GE(usb.GetMediaInfo(held), 0);
        return held;
    }
    // Opens the page with exactly these capability bits. The value replaces the whole word, so no
    // dryer or ionizer bit of the model remains unless the caller passes it; the default is
    // function level 4 alone.
    CPageMediaZW* Open(uint32_t capability = 4) {
        UsePrinter("ZW000021");
        theApp.m_dwCapability = capability;
        return Show<CPageMediaZW>(11682);
    }
    int Sel(int nID) { return Combo(nID)->GetCurSel(); }
    // Like Visible, a missing control gives false.
    bool Enabled(int nID) {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowEnabled();
    }
};

// One long pass through the page: a temperature edited on the current slot, a name edited on
// another one, that one chosen as the new current media, and a single Set for everything. It runs
// once in each temperature unit on a slot of its own, and both must store 495.
TEST_F(ZWMedia, RoundTripWithTheCurrentMediaChoiceTheCountedLengthAndBothUnits) {
    for (bool celsius : {true, false}) {
        theApp.m_nTempUnit = celsius ? 1 : 0;
        UsePrinter("ZW000021");
        Sim(m_serial, {"field", "printer", "30", "02"});
        Sim(m_serial, {"field", "current", "20", "0001E240"});  // 123456 mm
        PokeSlot(2, 255, "01");
        // The slot's stored length differs from the printer's running count on purpose. The page
        // shows the stored 12.3 m, while the Set has to send the 123456 mm the printer counts now.
        PokeSlot(2, 12, "00003039");  // 12345 mm
        auto* page = Open();
        ASSERT_EQ(page->GetCurrentSlot(), 2);
        EXPECT_EQ(page->GetDlgItemText(11651), "12.3");
        EXPECT_EQ(page->GetDlgItemText(11648), celsius ? "°C" : "°F");
        EXPECT_FALSE(page->IsModified()) << "showing a slot changes nothing";
        // The current media cannot be chosen again, nor be unregistered.
        EXPECT_FALSE(Enabled(11785));
        EXPECT_FALSE(Enabled(11661));
        page->SetDlgItemText(11616, celsius ? "55" : "131");
        const int slot = celsius ? 5 : 6;
        // Moving to another slot takes the temperature typed for slot 2 into the record. It is
        // looked for again in the request below.
        Select(11603, slot);
        ASSERT_EQ(page->GetCurrentSlot(), slot);
        page->SetDlgItemText(11604, "ROLL 5");
        ASSERT_TRUE(Enabled(11785));
        Click(11785);
        EXPECT_TRUE(page->IsModified());
        // The choice is held on the page and nothing is sent yet. The Set carries it out and
        // returns the pending slot to -1.
        EXPECT_EQ(page->GetPendingCurrentMedia(), slot);
        CScriptedMessageBoxes boxes;
        Click(11646);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(page->GetPendingCurrentMedia(), -1);
        EXPECT_FALSE(page->IsModified());

        const auto sent = Requests(0x8501);
        ASSERT_EQ(sent.size(), 1u);
        // The record is 4 header bytes, 20 slots of 256 bytes and 4 more bytes at the end: 4 +
        // 5120 + 4 = 5128, after the request's own header of 4.
        ASSERT_EQ(sent[0].size(), 4u + 5128u);
        // Position of a slot's byte in the request: the first 4 is the request header, the second
        // the header of the record.
        auto wire = [&](int s, int offset) { return static_cast<size_t>(4 + 4 + 256 * s + offset); };
        EXPECT_EQ(Be16(sent[0], wire(2, 18)), 495) << celsius;
        EXPECT_EQ(Be32(sent[0], wire(2, 12)), 123456u);  // the printer's own count, on its slot
        EXPECT_EQ(Be32(sent[0], wire(slot, 12)), 0xFFFFFFFFu);
        // Exactly one slot may carry the mark of the current media. The old one at slot 2 has to
        // be cleared in the same request that sets the new one.
        for (int s = 0; s < 20; ++s) EXPECT_EQ(sent[0][wire(s, 255)], s == slot ? 1 : 0) << s;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][wire(slot, 0)]), 8),
                  std::string("ROLL 5\0\0", 8));
        const CInfoMediaZW held = Held();
        // The printer holds what the page now compares against (the checksum after the slots aside).
        EXPECT_EQ(std::memcmp(held.GetData(), page->GetPrinterCopy().GetData(), 4 + 20 * 256), 0);
        if (celsius) Shot("media_zw");
        m_page->DestroyWindow();
        m_page.reset();
        // Drops the values forced on the simulator, so the second pass starts from its own
        // settings and not from those of the first.
        Sim(m_serial, {"field-clear"});
    }
}

TEST_F(ZWMedia, SetAfterAFailedReadSendsNothing) {
    UsePrinter("ZW000021");
    Sim(m_serial, {"refuse", "20"});
    CScriptedMessageBoxes boxes;
    auto* page = Open();
    Sim(m_serial, {"refuse", "0"});
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].text, "メディア情報の取得に失敗しました。");
    // Nothing of the printer's is shown, so leaving the tab has nothing to discard.
    EXPECT_FALSE(page->IsModified());
    boxes.Clear();
    page->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x8501).empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("設定しません"), std::string::npos);
}

// What the lists offer depends on the function level in the low bits of the capability word, and
// the third ionizer item on a separate bit. The tests therefore check the value stored behind an
// item as well as the count: item 3 of the feed list means 3 at level 0 and 4 from level 1 on.
TEST_F(ZWMedia, ListsFollowTheFunctionLevel) {
    struct Case {
        uint32_t capability;
        int feedItems;
        int fourthFeedValue;  // item 3
        int cleaningItems;
        int skewItems;
        int ionizerItems;
        bool levelFourRows;
    };
    const Case cases[] = {
        {0, 4, 3, 3, 2, 2, false},
        {1, 5, 4, 3, 3, 2, false},
        {2, 5, 4, 4, 3, 2, false},
        {4 | 0x20000000u, 5, 4, 4, 3, 3, true},
    };
    for (const Case& c : cases) {
        auto* page = Open(c.capability);
        EXPECT_EQ(Combo(11612)->GetCount(), c.feedItems) << c.capability;
        EXPECT_EQ(static_cast<int>(Combo(11612)->GetItemData(3)), c.fourthFeedValue) << c.capability;
        EXPECT_EQ(Combo(11624)->GetCount(), c.cleaningItems) << c.capability;
        EXPECT_EQ(static_cast<int>(Combo(11624)->GetItemData(Combo(11624)->GetCount() - 1)), 1);  // off last
        EXPECT_EQ(Combo(11611)->GetCount(), c.skewItems) << c.capability;
        EXPECT_EQ(Combo(11683)->GetCount(), c.ionizerItems) << c.capability;
        for (int id : {38143, 38144, 38145, 38146, 38147}) EXPECT_EQ(Visible(id), c.levelFourRows) << id;
        if (c.capability == 1) {
            // Peel strongest sits before wrinkle reduction and is stored as 4.
            Select(11612, 3);
            ASSERT_TRUE(page->InputMediaData(page->GetCurrentSlot()));
            EXPECT_EQ(page->GetWorking().GetSlot(page->GetCurrentSlot())[247], 4);
        }
        m_page->DestroyWindow();
        m_page.reset();
    }
}

// Switching the sheet mode on saves the operator's values, fills in a fixed preset and locks its
// fields; switching it off brings the saved values back. The two cases differ in the ionizer list:
// the preset wants the third item, and where there are just two the last one is taken.
TEST_F(ZWMedia, ReflectiveSheetPresetBackupLockAndIonizerClamp) {
    struct Case {
        uint32_t capability;
        int ionizerShown;  // the preset's third item, or the last the combo offers
    };
    for (const Case& c : {Case{4 | 0x10000000u, 1}, Case{4 | 0x30000000u, 2}}) {
        UsePrinter("ZW000021");
        // 0x0087 is 135, or 15 °C, which differs from the preset's 55. This makes it visible below
        // which of the two values the page shows.
        PokeSlot(3, 18, "0087");  // after heater 15 °C
        PokeSlot(3, 224, "01");   // read with the mode on
        auto* page = Open(c.capability);
        ASSERT_TRUE(Visible(11687));
        Select(11603, 1);
        page->SetDlgItemText(11616, "30");
        static_cast<CSpinButtonCtrl*>(page->GetDlgItem(11632))->SetPos32(20);
        Select(11683, 0);
        Click(11687);  // on: the preset, locked
        EXPECT_EQ(page->GetDlgItemText(11616), "55");
        EXPECT_EQ(page->GetDlgItemText(11618), "40");
        EXPECT_EQ(page->GetDlgItemText(11620), "45");
        EXPECT_EQ(page->GetDlgItemText(11631), "10");
        EXPECT_EQ(Sel(11683), c.ionizerShown) << c.capability;
        EXPECT_EQ(Sel(11613), 1);
        EXPECT_EQ(Sel(38145), 1);
        for (int id : {11616, 11628, 11683, 11613, 11612, 11624, 11685, 38144, 38145, 11629, 11631})
            EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_TRUE(Enabled(11610));  // not part of the preset
        EXPECT_EQ(theApp.ReflectiveSheetModeOn, 1);
        // Takes the fields over into the record, where the mode is at byte 224 and the ionizer
        // item at byte 226. The clamped item is what gets stored, not the one the preset asked
        // for.
        ASSERT_TRUE(page->InputMediaData(1));
        EXPECT_EQ(page->GetWorking().GetSlot(1)[224], 1);
        EXPECT_EQ(page->GetWorking().GetSlot(1)[226], c.ionizerShown);
        Click(11687);  // off: what the operator had
        EXPECT_EQ(page->GetDlgItemText(11616), "30");
        EXPECT_EQ(page->GetDlgItemText(11631), "20");
        EXPECT_EQ(Sel(11683), 0);
        EXPECT_TRUE(Enabled(11616));
        EXPECT_EQ(theApp.ReflectiveSheetModeOn, 0);

        // A registration read with the mode on goes back to the preset when it is switched off.
        Select(11603, 3);
        ASSERT_EQ(page->GetDlgItemText(11616), "15");
        ASSERT_FALSE(Enabled(11616));
        // This slot was read with the mode already on, so there is no earlier input of the
        // operator to return to. The preset takes the place of the 15 °C from the printer, and the
        // fields are unlocked.
        Click(11687);
        EXPECT_EQ(page->GetDlgItemText(11616), "55");
        EXPECT_TRUE(Enabled(11616));
        m_page->DestroyWindow();
        m_page.reset();
        Sim(m_serial, {"field-clear"});
    }
}

// Rules about byte 255, which marks the current media. A slot can become current when it is
// registered and its sheet mode equals that of the current one, and a copy must neither take the
// mark away from its target nor carry it along from its source.
TEST_F(ZWMedia, CurrentMediaMarksAndCopies) {
    UsePrinter("ZW000021");
    Sim(m_serial, {"field", "printer", "30", "00"});
    PokeSlot(0, 255, "01");
    PokeSlot(4, 224, "01");
    PokeSlot(6, 8, "00");  // not registered
    // These are the letters ABCDEFGH, filling all eight bytes without a terminator.
    PokeSlot(7, 0, "4142434445464748");
    auto* page = Open(4 | 0x10000000u);
    // A registration whose sheet mode differs from the current media's cannot become current.
    Select(11603, 4);
    EXPECT_FALSE(Enabled(11785));
    Select(11603, 5);
    EXPECT_TRUE(Enabled(11785));
    Select(11603, 6);
    EXPECT_FALSE(Enabled(11785)) << "an unregistered slot";
    EXPECT_FALSE(Enabled(11612));
    // A stored name of eight bytes shows its first six and is kept as it is.
    Select(11603, 7);
    EXPECT_EQ(page->GetDlgItemText(11604), "ABCDEF");
    EXPECT_FALSE(page->IsModified());

    // Copying onto the current media keeps its mark; the source's sheet mode must match it.
    Select(11603, 0);
    Select(11670, 4);
    EXPECT_FALSE(Enabled(11669));
    Select(11670, 7);
    ASSERT_TRUE(Enabled(11669));
    Click(11669);
    EXPECT_EQ(page->GetWorking().GetSlot(0)[255], 1);
    // Compares 255 bytes, the whole slot apart from its last byte, which is the mark checked in
    // the line before.
    EXPECT_EQ(std::memcmp(page->GetWorking().GetSlot(0), page->GetWorking().GetSlot(7), 255), 0);
    // Copying onto another slot does not give it the mark.
    Select(11603, 9);
    Select(11670, 0);
    Click(11669);
    EXPECT_EQ(page->GetWorking().GetSlot(9)[255], 0);
}

// The option is opened by the dryer bit or by the traffic-sign mode. Here the bit is missing, so
// the mode has to show and hide it on the open page, together with the lock that the stored sheet
// mode puts on the fields.
TEST_F(ZWMedia, ReflectiveSheetOptionFollowsTheTrafficSignMode) {
    PokeSlot(1, 224, "01");
    auto* page = Open();
    EXPECT_FALSE(Visible(11687));
    Select(11603, 1);
    ASSERT_TRUE(page->InputMediaData(1));
    EXPECT_EQ(page->GetWorking().GetSlot(1)[224], 1) << "the hidden mode is left as the printer has it";
    theApp.TrafficSignModeUnlocked = 1;
    theApp.TrafficSignModeOn = 1;
    page->OnTrafficSignModeChanged();
    EXPECT_TRUE(Visible(11687));
    EXPECT_TRUE(Visible(11686));
    EXPECT_EQ(static_cast<CButton*>(page->GetDlgItem(11687))->GetCheck(), BST_CHECKED);
    EXPECT_FALSE(Enabled(11616)) << "the mode's lock holds once the mode is available";
    theApp.TrafficSignModeOn = 0;
    page->OnTrafficSignModeChanged();
    EXPECT_FALSE(Visible(11687));
    EXPECT_TRUE(Enabled(11616));
}

// The print button sends the special print 108, with the number in bytes 8 and 9 of the request.
// When the printer refuses it, the box has to give that number to the operator.
TEST_F(ZWMedia, RemainingMediaPrint) {
    auto* page = Open();
    Click(38143);
    auto special = Requests(0x9105);
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(Be16(special[0], 8), 108);
    Sim(m_serial, {"refuse", "5"});
    CScriptedMessageBoxes boxes;
    page->OnBnClickedBtnPrintMediaAmount();
    Sim(m_serial, {"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "特殊印刷に失敗しました。\r\n\r\nジョブ番号：108");
}

// ---- mechanical adjustment pages ----

TEST_F(ServicePages, GLNMechaEighthsHundredthsAndFieldsThePageDoesNotOwn) {
    struct Case {
        int viewMode;
        UINT nTemplate;
    };
    for (const Case& c : {Case{0, 12400}, Case{2, 13800}}) {
        UsePrinter("GLN00021");
        theApp.m_nViewMode = c.viewMode;
        // Written again in each pass, because the Set of the pass before has left the rounded
        // values in the printer.
        Sim(m_serial, {"field", "adjust", "4", "0000000D"});    // Y head position: 13 eighths
        Sim(m_serial, {"field", "adjust", "24", "FFFFFFF3"});   // Lc head position: -13
        Sim(m_serial, {"field", "adjust", "160", "0000007B"});  // sensor top: 1.23 mm
        // 1.00 mm and the 0.50 mm of the next line are whole tenths, so they come back unchanged
        // both from the view that sends them as read and from the one that takes them from its
        // fields.
        Sim(m_serial, {"field", "adjust", "148", "00000064"});  // cap position: 1.00 mm
        Sim(m_serial, {"field", "adjust", "152", "00000032"});  // wiper position: 0.50 mm
        Sim(m_serial, {"field", "adjust", "164", "00000001"});  // cap up/down
        // Measurements, flags and counters the printer owns: a Set sends them as 0.
        Sim(m_serial, {"field", "adjust", "100", "00000005"});
        Sim(m_serial, {"field", "adjust", "120", "FFFFFFFB"});
        Sim(m_serial, {"field", "adjust", "124", "00000007"});
        Sim(m_serial, {"field", "adjust", "144", "00000003"});
        Sim(m_serial, {"field", "adjust", "516", "00000001"});
        Sim(m_serial, {"field", "adjust", "564", "00000001"});
        Sim(m_serial, {"field", "adjust", "596", "00012345"});  // cap cleaning due
        auto* page = Show<CPageMechaGLN>(c.nTemplate);
        EXPECT_EQ(page->GetDlgItemText(12408), "1");
        EXPECT_EQ(page->GetDlgItemText(12403), "-1");
        EXPECT_EQ(page->GetDlgItemText(12421), "1.2");
        EXPECT_FALSE(page->IsModified());
        Click(12451);
        CInfoAdjustGLN held;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_GE(usb.GetReviseParameter(held), 0);
        EXPECT_EQ(held.GetInt32(4), 8) << c.viewMode;
        EXPECT_EQ(held.GetInt32(24), -8);
        EXPECT_EQ(held.GetInt32(160), 120);
        EXPECT_EQ(held.GetInt32(148), 100);  // last read in the detail view, sent back as read
        EXPECT_EQ(held.GetInt32(152), 50);
        EXPECT_EQ(held.GetInt32(164), 1);
        for (int at : {100, 120, 124, 144, 516, 564, 596}) EXPECT_EQ(held.GetInt32(at), 0) << at;
        Shot(c.viewMode == 2 ? "mecha_gln_mainte" : "mecha_gln");
    }
}

// Goes from a pattern print over a maintenance command to a failed read on one and the same page.
// A page that was read properly once must still decline a Set when its latest read has failed.
TEST_F(ServicePages, GLNMechaPatternRequestsAndAFailedReadRefusesSet) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageMechaGLN>(13800);
    Click(12447);
    const auto sent = Requests(0x9105);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 8), 15);
    EXPECT_EQ(sent[0][10], 2);
    theApp.m_bOperationLock = 1;
    page->EnableControls(TRUE);
    Click(12490);
    EXPECT_EQ(MainteCodes(), std::vector<uint16_t>{80});

    Sim(m_serial, {"refuse", "20"});
    CScriptedMessageBoxes boxes;
    // Hiding and showing the page makes it read the printer again, and this time the read is
    // refused.
    page->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    Sim(m_serial, {"refuse", "0"});
    SimEnvironment::s_server->clearLog(m_serial);
    page->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x0801).empty());
    EXPECT_FALSE(boxes.Shown().empty());
}

// The XQ keeps 16-bit values where the GLN has 32-bit ones. The edges of the range are used for
// the head: -256 / 8 = -32 exactly, while 255 / 8 is cut to 31 and returns as 248. The measured
// platen height 0x123 = 291 is displayed as 2.9 but must not be sent back.
TEST_F(ServicePages, XQMechaLimitsMeasurementsAndTheWiperReRead) {
    UsePrinter("XQ000021");
    theApp.m_dwCapability = (theApp.m_dwCapability & ~PrinterKind::kFeatureLevelMask) | 3u;
    Sim(m_serial, {"field", "adjust", "4", "FF00"});        // Y head position: -256 eighths
    Sim(m_serial, {"field", "adjust", "34", "00FF"});       // Lg head left/right: 255
    Sim(m_serial, {"field", "adjust", "36", "0123"});       // platen height, measured
    Sim(m_serial, {"field", "adjust", "38", "0456"});       // wipe height, measured
    Sim(m_serial, {"field", "adjust", "40", "0800"});       // gap threshold
    Sim(m_serial, {"field", "adjust", "44", "0032"});       // cap position: 0.50 mm
    Sim(m_serial, {"field", "adjust", "344", "00000001"});  // cap cleaning due: not on the page
    auto* page = Show<CPageMechaXQ>(13807);
    EXPECT_EQ(page->GetDlgItemText(12408), "-32");
    EXPECT_EQ(page->GetDlgItemText(12527), "31");
    EXPECT_EQ(page->GetDlgItemText(12531), "2.9");
    EXPECT_EQ(page->GetDlgItemText(12494), "0.5");  // the cap position
    Click(12451);
    CInfoAdjustXQ held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetReviseParameter(held), 0);
    EXPECT_EQ(held.GetInt16(4), -256);
    EXPECT_EQ(held.GetInt16(34), 248);
    EXPECT_EQ(held.GetInt16(44), 50);
    // The measurements, the threshold and what the page does not handle go out as 0.
    for (int at : {36, 38, 40}) EXPECT_EQ(held.GetInt16(at), 0) << at;
    EXPECT_EQ(held.GetInt32(344), 0);
    Shot("mecha_xq_mainte");

    Sim(m_serial, {"refuse", "5"});
    CScriptedMessageBoxes boxes;
    Click(12530);
    Sim(m_serial, {"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("80"), std::string::npos);

    // An accepted wiper adjustment reads the values again once, when the controls come back.
    Click(12490);
    SimEnvironment::s_server->clearLog(m_serial);
    page->EnableControls(TRUE);
    page->EnableControls(TRUE);
    // The two read codes differ in the top bit, and either may be used, so the counts are added.
    // The second EnableControls must not cause another read.
    EXPECT_EQ(Requests(0x0802).size() + Requests(0x8802).size(), 1u);
}

// An XQ printer's cap position (44), wiper position (46) and sensor side position (48) reach the
// fields of their names in both views, and a Set writes each back into its own word.
TEST_F(ServicePages, XQMechaSensorCapAndWiperInTheirOwnWords) {
    struct Case {
        int viewMode;
        UINT nTemplate;
        const char* cap;  // nullptr: not on the page
        const char* wiper;
        // The detail view has no fields for these two, so they return exactly as read, 123 and
        // -45. The maintenance view rounds them to the tenths it shows, 1.2 and -0.5, and sends
        // 120 and -50.
        int16_t sentCap, sentWiper;
    };
    for (const Case& c :
         {Case{1, 12520, nullptr, nullptr, 123, -45}, Case{2, 13807, "1.2", "-0.5", 120, -50}}) {
        UsePrinter("XQ000021");
        ASSERT_EQ(theApp.m_strCurDevice, L"VRQKT-4100");
        theApp.m_nViewMode = c.viewMode;
        Sim(m_serial, {"field", "adjust", "44", "007B"});  // cap position 1.23 mm
        Sim(m_serial, {"field", "adjust", "46", "FFD3"});  // wiper position -0.45 mm
        Sim(m_serial, {"field", "adjust", "48", "00FA"});  // sensor side position 2.50 mm
        auto* page = Show<CPageMechaXQ>(c.nTemplate);
        EXPECT_EQ(page->GetDlgItemText(12422), "2.5") << c.viewMode;
        if (c.cap) {
            EXPECT_EQ(page->GetDlgItemText(12494), c.cap);
            EXPECT_EQ(page->GetDlgItemText(12495), c.wiper);
        } else {
            // Asks for the control itself and not for its visibility: the detail template must not
            // have these fields at all.
            EXPECT_EQ(page->GetDlgItem(12494), nullptr);
            EXPECT_EQ(page->GetDlgItem(12495), nullptr);
        }
        // The sensor value one tenth up, as typed from the printed pattern.
        uitest::Click(page->GetDlgItemHwnd(12442), CPoint(3, 2));
        UiPumpEvents();
        EXPECT_EQ(page->GetDlgItemText(12422), "2.6");
        Click(12451);
        const auto sent = Requests(0x0801).empty() ? Requests(0x8801) : Requests(0x0801);
        ASSERT_EQ(sent.size(), 1u);
        CInfoAdjustXQ held;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_GE(usb.GetReviseParameter(held), 0);
        EXPECT_EQ(held.GetInt16(48), 260) << c.viewMode;
        EXPECT_EQ(held.GetInt16(44), c.sentCap);
        EXPECT_EQ(held.GetInt16(46), c.sentWiper);
        Sim(m_serial, {"field-clear"});
    }
}

// With six inks the seventh column, Gy, is hidden and has to be sent as 0 even though the printer
// holds values there. Values the view does not show but does own, such as the wipe and cap
// positions, have to survive the same Set.
TEST_F(ServicePages, ZWMechaColoursEdgeSensorAndColourRequests) {
    UsePrinter("ZW000021");
    theApp.m_nViewMode = 1;
    theApp.m_nInkColors = 6;
    // 0x05DC is 1500 hundredths, so the field shows 15.0 and the Set returns the same 1500.
    Sim(m_serial, {"field", "adjust", "48", "05DC"});  // edge sensor: 15.00 mm
    Sim(m_serial, {"field", "adjust", "66", "0032"});  // Lc wipe position
    Sim(m_serial, {"field", "adjust", "44", "0014"});  // cap position
    Sim(m_serial, {"field", "adjust", "46", "001E"});  // wiper position
    Sim(m_serial, {"field", "adjust", "16", "0028"});  // Gy head position
    Sim(m_serial, {"field", "adjust", "32", "0010"});  // Gy head left/right
    Sim(m_serial, {"field", "adjust", "62", "0002"});  // Gy nozzle
    Sim(m_serial, {"field", "adjust", "78", "0064"});  // Gy wipe position
    Sim(m_serial, {"field", "adjust", "94", "00C8"});  // Gy remainder sensor A
    Sim(m_serial, {"field", "adjust", "82", "012C"});  // Lc remainder sensor A
    auto* page = Show<CPageMechaZW>(12541);
    EXPECT_EQ(page->GetDlgItemText(12422), "15.0");
    EXPECT_FALSE(Visible(12521));
    Click(12451);
    CInfoAdjustZW held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetReviseParameter(held), 0);
    EXPECT_EQ(held.GetInt16(48), 1500);
    EXPECT_EQ(held.GetInt16(66), 50);  // the detail view sends the wipe, cap and wiper positions as read
    EXPECT_EQ(held.GetInt16(44), 20);
    EXPECT_EQ(held.GetInt16(46), 30);
    EXPECT_EQ(held.GetInt16(82), 300);
    // Six colours: the hidden Gy column goes out as 0 in every row.
    for (int at : {16, 32, 62, 78, 94, 110}) EXPECT_EQ(held.GetInt16(at), 0) << at;
    Shot("mecha_zw");

    theApp.m_nViewMode = 2;
    theApp.m_nInkColors = 7;
    theApp.m_nInkSlots = 7;
    page = Show<CPageMechaZW>(13804);
    // The colour is passed as a bit, 0x08 for Y and 0x40 for Gy, and each request turns its bit
    // into a maintenance code of its own, 75 and 86 here.
    EXPECT_TRUE(page->SendSingleColourWipe(0x08));         // Y
    EXPECT_TRUE(page->SendReplacedRemainderSensor(0x40));  // Gy
    EXPECT_EQ(MainteCodes(), (std::vector<uint16_t>{75, 86}));
    Shot("mecha_zw_mainte");
}

// ---- every service page of every family on one sheet ----

TEST_F(ServicePages, ScreenshotSheetOfEveryPage) {
    struct Entry {
        const char* caption;
        const char* serial;
        int viewMode;
        UINT nTemplate;
        std::function<std::unique_ptr<CPage>()> make;
    };
    // Turns a tag into a function that creates a page of that class. The inner lambda captures
    // nothing, since it uses just the type of the argument. That way the table can hold different
    // page classes in one member type.
    auto make = [](auto tag) {
        return [] { return std::unique_ptr<CPage>(new typename decltype(tag)::type()); };
    };
    const std::vector<Entry> entries = {
        {"GLN media 11600", "GLN00021", 2, 11600, make(tag<CPageMediaGLN>{})},
        {"XQ media 11680", "XQ000021", 2, 11680, make(tag<CPageMediaXQ>{})},
        {"XQ3 media 11786", "XQ300021", 2, 11786, make(tag<CPageMediaXQ>{})},
        {"ZW media 11682", "ZW000021", 2, 11682, make(tag<CPageMediaZW>{})},
        {"GLN media adjustment 12200", "GLN00021", 2, 12200, make(tag<CPageMediaAdjustGLN>{})},
        {"XQ2 media adjustment 12254", "XQ000021", 2, 12254, make(tag<CPageMediaAdjustXQ>{})},
        {"XQ3 media adjustment 12350", "XQ300021", 2, 12350, make(tag<CPageMediaAdjustXQ>{})},
        {"ZW media adjustment 12318", "ZW000021", 2, 12318, make(tag<CPageMediaAdjustZW>{})},
        {"GLN heater 11800", "GLN00021", 2, 11800, make(tag<CPageHeaterGLN>{})},
        {"XQ heater 11837", "XQ000021", 2, 11837, make(tag<CPageHeaterXQ>{})},
        {"ZW heater 11839", "ZW000021", 2, 11839, make(tag<CPageHeaterZW>{})},
        {"GLN mechanical 13800", "GLN00021", 2, 13800, make(tag<CPageMechaGLN>{})},
        {"XQ mechanical 13807", "XQ000021", 2, 13807, make(tag<CPageMechaXQ>{})},
        {"XQ3 mechanical 12561", "XQ300021", 1, 12561, make(tag<CPageMechaXQ>{})},
        {"ZW mechanical 13804", "ZW000021", 2, 13804, make(tag<CPageMechaZW>{})},
        {"GLN sensor 13400", "GLN00021", 2, 13400, make(tag<CPageSensorGLN>{})},
        {"XQ sensor 13457", "XQ000021", 2, 13457, make(tag<CPageSensorXQ>{})},
        {"ZW sensor 13580", "ZW000021", 2, 13580, make(tag<CPageSensorZW>{})},
        {"GLN actuator 14600", "GLN00021", 2, 14600, make(tag<CPageActuatorGLN>{})},
        {"XQ actuator 14645", "XQ300021", 2, 14645, make(tag<CPageActuatorXQ>{})},
        {"ZW actuator 14784", "ZW000021", 2, 14784, make(tag<CPageActuatorZW>{})},
    };
    CBitmap sheet;
    const int cols = 3;
    const int cellW = 640, cellH = 530;
    // Rounds up, so an incomplete last row still gets its space: 21 entries in 3 columns make (21
    // + 2) / 3 = 7 rows.
    const int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    sheet.Create(cols * cellW + 10, rows * cellH + 10, RGB(255, 255, 255));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        UsePrinter(e.serial);
        // Set before the page is created, because the table pairs a template with the view mode it
        // belongs to.
        theApp.m_nViewMode = e.viewMode;
        m_page = e.make();
        ASSERT_TRUE(m_page->Create(e.nTemplate, &m_host));
        ASSERT_EQ(m_page->GetTemplateId(), e.nTemplate) << e.caption;  // no fallback page
        m_page->ShowWindow(SW_SHOW);
        UiPumpEvents();
        CBitmap shot = uitest::Render(m_page->GetSafeHwnd());
        // Column from the remainder, row from the quotient: entry 4 is in column 1 and row 1, at x
        // = 650 and y = 540.
        const int x = 10 + static_cast<int>(i % cols) * cellW, y = 10 + static_cast<int>(i / cols) * cellH;
        CDC dc(sheet);
        dc.SelectFont(CFont::DialogFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(x, y, e.caption);
        // A grey area one pixel larger than the picture on each side. The picture is copied over
        // it afterwards and leaves a thin frame, which shows where a white page ends on the white
        // sheet.
        dc.FillSolidRect(CRect(x - 1, y + 15, x + shot.Width() + 1, y + 17 + shot.Height()),
                         RGB(200, 200, 200));
        dc.CopyBitmap(shot, x, y + 16);
        m_page->DestroyWindow();
        m_page.reset();
    }
#ifdef ORVANT_SCREENSHOT_DIR
    // Only a build that defines the folder writes the image. Creating and drawing the pages above
    // is checked in either case.
    fs::create_directories(ORVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(sheet.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/service_pages_sheet.png"));
#endif
}

// ---- media adjustment pages ----

TEST_F(ServicePages, GLNMediaAdjustViewsModifiedTestAndSet) {
    UsePrinter("GLN00021");
    Sim(m_serial, {"field", "mediaadj", "4", "001F"});   // automatic bidirectional correction on
    Sim(m_serial, {"field", "mediaadj", "32", "000D"});  // Y value of adjustment 1: 13
    auto* page = Show<CPageMediaAdjustGLN>(12200);
    EXPECT_EQ(page->IsDlgButtonChecked(12220), BST_CHECKED);
    EXPECT_TRUE(Visible(12239));
    EXPECT_FALSE(Visible(12217));
    EXPECT_FALSE(page->IsModified());
    Click(12220);  // the check box alone does not count
    EXPECT_FALSE(page->IsModified());
    Click(12220);
    // The function takes the place of the operator in the dialog: it sees the values offered and
    // returns true for OK. 13 eighths are offered as 1, so accepting them unchanged stores 8, and
    // that difference makes the page modified.
    page->EnterValues(1, [](CDlgAdjValGLN& dlg) {
        EXPECT_EQ(dlg.m_nValueL[0], 1);
        return true;
    });
    EXPECT_TRUE(page->IsModified());
    Click(12214);
    EXPECT_FALSE(page->IsModified());
    CInfoMediaAdjGLN held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaRegAdjParameter(held), 0);
    // The flag word is built anew for the request, so the 0x1F poked in above is not sent back.
    EXPECT_EQ(held.GetUInt16(4), 3);
    EXPECT_EQ(held.GetInt16(32), 8);
    Shot("media_adjust_gln");

    // Patterns: the feed single print and bidirectional 2.
    SimEnvironment::s_server->clearLog(m_serial);
    // Switches the automatic correction off, which brings the manual rows and their print buttons
    // into view.
    Click(12220);
    Click(12233);
    Click(12218);
    const auto offline = Requests(0x9105);
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_EQ(Be16(offline[0], 8), 20);
}

TEST_F(ServicePages, GLNMediaAdjustSetAfterAFailedReadSendsNothing) {
    UsePrinter("GLN00021");
    Sim(m_serial, {"refuse", "20"});
    CScriptedMessageBoxes boxes;
    auto* page = Show<CPageMediaAdjustGLN>(12200);
    Sim(m_serial, {"refuse", "0"});
    ASSERT_FALSE(boxes.Shown().empty());
    boxes.Clear();
    page->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x0C01).empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
}

// When the printer does not take a Set, the page must not adopt the values as its new baseline. It
// was unmodified before the click and is modified afterwards, which keeps the operator from
// leaving in the belief that the values are stored.
TEST_F(ServicePages, MediaAdjustSetThePrinterRefusesLeavesThePageModified) {
    struct Case {
        const char* serial;
        UINT nTemplate;
    };
    for (const Case& c : {Case{"GLN00021", 12200}, Case{"XQ000021", 12300}, Case{"ZW000021", 12318}}) {
        UsePrinter(c.serial);
        CPage* page = nullptr;
        if (c.nTemplate == 12200)
            page = Show<CPageMediaAdjustGLN>(c.nTemplate);
        else if (c.nTemplate == 12300)
            page = Show<CPageMediaAdjustXQ>(c.nTemplate);
        else
            page = Show<CPageMediaAdjustZW>(c.nTemplate);
        ASSERT_FALSE(page->IsModified()) << c.serial;
        CScriptedMessageBoxes boxes;
        // Refuses the Set under both codes it can have, with and without the top bit, and leaves
        // the reads alone.
        for (const char* code : {"0C01", "8C01"}) Sim(m_serial, {"refuse-code", code, "20"});
        Click(12214);
        Sim(m_serial, {"refuse", "0"});
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.serial;
        EXPECT_EQ(boxes.Shown()[0].text, "送り補正値/往復補正値の設定に失敗しました。") << c.serial;
        EXPECT_TRUE(page->IsModified()) << c.serial << ": the values did not reach the printer";
        // A Set the printer takes clears the mark again.
        Click(12214);
        EXPECT_FALSE(page->IsModified()) << c.serial;
        m_page->DestroyWindow();
        m_page.reset();
    }
}

// ---- sensor monitor pages ----

TEST_F(ServicePages, SensorTextsAndPollingOnlyWhileShown) {
    UsePrinter("GLN00021");
    // 0x1A9 is 425 tenths of a degree, shown as 42.5.
    Sim(m_serial, {"field", "sensor", "4", "000001A9"});  // head 1: 42.5 °C
    Sim(m_serial, {"field", "sensor", "108", "01"});      // cover 1 open
    auto* page = Show<CPageSensorGLN>(13400);
    EXPECT_TRUE(page->IsPolling());
    page->Poll();
    EXPECT_EQ(page->GetDlgItemText(13403), "42.5");
    EXPECT_EQ(page->GetDlgItemText(13423), "1");
    Sim(m_serial, {"field", "sensor", "108", "00"});
    // The unit is changed with the page open, and the next poll already has to use it.
    theApp.m_nTempUnit = 0;
    page->Poll();
    EXPECT_EQ(page->GetDlgItemText(13423), "0");
    EXPECT_EQ(page->GetDlgItemText(13403), "109.0");  // 425 x 0.9 / 5 + 32 + 0.5
    Shot("sensor_gln");
    page->ShowWindow(SW_HIDE);
    EXPECT_FALSE(page->IsPolling());
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(page->IsPolling());

    // A failed read stops polling with one box.
    Sim(m_serial, {"refuse", "20"});
    CScriptedMessageBoxes boxes;
    // Polling has to stop by itself here. If it went on, each further failed read would put
    // another box before the operator.
    page->Poll();
    Sim(m_serial, {"refuse", "0"});
    EXPECT_FALSE(page->IsPolling());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "センサー情報の取得に失敗しました。");
}

// Two scales meet on these pages. A head value is in tenths, so it is first multiplied by 0.9 to
// get ninths; a heater is in ninths already. 405 is 405 / 9 = 45.0 °C, or 405 / 5 + 32 + 0.5 =
// 113.5 °F. A negative head value has to keep its sign on both ways.
TEST_F(ServicePages, SensorTemperaturesSignedAndInFahrenheit) {
    // A GLN head temperature is a signed 16-bit value in a 4-byte cell; heaters are 1/9 degree.
    struct Case {
        const char* serial;
        const char* offset;
        const char* cell;
        int nTempUnit;
        UINT nId;
        const char* shown;
    };
    const Case cases[] = {
        {"GLN00021", "4", "FFFFFFC9", 1, 13403, "-5.5"},    // -55 tenths, sign-extended cell
        {"GLN00021", "4", "FFFFFFC9", 0, 13403, "22.6"},    // -55 x 0.9 / 5 + 32 + 0.5
        {"GLN00021", "4", "000001A9", 0, 13403, "109.0"},   // 425
        {"XQ000021", "196", "00000195", 1, 13486, "45.0"},  // heater 405
        {"XQ000021", "196", "00000195", 0, 13486, "113.5"},
        {"ZW000021", "204", "00000195", 0, 13581, "113.5"},
        {"XQ000021", "4", "000001A9", 0, 13403, "109.0"},
    };
    for (const Case& c : cases) {
        UsePrinter(c.serial);
        theApp.m_nTempUnit = c.nTempUnit;
        Sim(m_serial, {"field", "sensor", c.offset, c.cell});
        CPageSensor* page = nullptr;
        if (std::string(c.serial) == "GLN00021")
            page = Show<CPageSensorGLN>(13400);
        else if (std::string(c.serial) == "XQ000021")
            page = Show<CPageSensorXQ>(13457);
        else
            page = Show<CPageSensorZW>(13580);
        page->Poll();
        EXPECT_EQ(page->GetDlgItemText(static_cast<int>(c.nId)), c.shown) << c.serial << " " << c.cell;
    }
}

// Checks which rows each model shows. On the ZW page two sets of rows exclude each other, those
// for the reservoir and those for cartridges, while the dryer rows depend on the dryer bit or the
// traffic-sign mode and combine with either set.
TEST_F(ServicePages, SensorPrinterTemperaturesAndOptionalRows) {
    UsePrinter("XQ000021");
    Sim(m_serial, {"field", "sensor", "196", "00000195"});  // pre-heater 405: 45.0 °C
    auto* xq = Show<CPageSensorXQ>(13457);
    xq->Poll();
    EXPECT_EQ(xq->GetDlgItemText(13486), "45.0");
    EXPECT_FALSE(Visible(13591));  // no LED rows on this model
    Shot("sensor_xq");

    // GLN: twelve voltage cells, rows 7 to 12 kept hidden.
    UsePrinter("GLN00021");
    Show<CPageSensorGLN>(13400);
    for (UINT id = 13409; id <= 13414; ++id) EXPECT_TRUE(Visible(static_cast<int>(id))) << id;
    for (UINT id = 13449; id <= 13454; ++id) EXPECT_FALSE(Visible(static_cast<int>(id))) << id;

    // ZW: the reservoir models (0x40000000) and the external drying system (0x10000000).
    struct Case {
        uint32_t bits;
        bool trafficSign;
        const char* coverLabel;
        bool reservoir, dryer;
    };
    const Case cases[] = {
        {0, false, "インクカバー", false, false},
        {PrinterKind::kModelVariantBit, false, "リザーバー引き出し", true, false},
        {PrinterKind::kExternalDryerBit, false, "インクカバー", false, true},
        {0, true, "インクカバー", false, true},
        {PrinterKind::kModelVariantBit | PrinterKind::kExternalDryerBit, false, "リザーバー引き出し", true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        UsePrinter("ZW000021");
        // Sets the two bits exactly as the case wants them, whatever UsePrinter has left there,
        // and keeps the remaining bits of the model.
        theApp.m_dwCapability =
            (theApp.m_dwCapability & ~(PrinterKind::kModelVariantBit | PrinterKind::kExternalDryerBit)) |
            c.bits;
        theApp.TrafficSignModeUnlocked = c.trafficSign;
        theApp.TrafficSignModeOn = c.trafficSign;
        Sim(m_serial, {"field", "sensor", "352", "01F4"});  // ink remaining 1: 500 g
        auto* zw = Show<CPageSensorZW>(13580);
        zw->Poll();
        EXPECT_EQ(zw->GetDlgItemText(17062), c.coverLabel);
        for (int id : {17061, 17063, 17068, 17075, 17080, 13567, 13572})
            EXPECT_EQ(Visible(id), c.reservoir) << id;
        for (int id : {17081, 17087, 17089, 17095, 13534, 13540, 13541, 13547})
            EXPECT_EQ(Visible(id), !c.reservoir) << id;
        for (int id : {13594, 13595, 13596, 13597}) EXPECT_EQ(Visible(id), c.dryer) << id;
        // The labels are compared in all cases, also when their rows are hidden. A hidden row may
        // come into view later and must have its text by then.
        EXPECT_EQ(zw->GetDlgItemText(17063), "インク残量1");
        EXPECT_EQ(zw->GetDlgItemText(17075), "g");
        EXPECT_EQ(zw->GetDlgItemText(17081), "インク供給 1");
        EXPECT_EQ(zw->GetDlgItemText(17089), "インクトレイ 1");
        if (c.reservoir) {
            EXPECT_EQ(zw->GetDlgItemText(13567), "500");
        }
        if (c.bits == (PrinterKind::kModelVariantBit | PrinterKind::kExternalDryerBit))
            Shot("sensor_zw_reservoir");
        if (c.bits == 0 && c.trafficSign) Shot("sensor_zw");
    }
    // The drying rows follow the traffic-sign mode as the panel reports it.
    UsePrinter("ZW000021");
    theApp.m_dwCapability &= ~(PrinterKind::kModelVariantBit | PrinterKind::kExternalDryerBit);
    theApp.TrafficSignModeUnlocked = 0;
    theApp.TrafficSignModeOn = 0;
    // Opened without the mode, so the dryer rows have to appear on a page that already exists and
    // not just on one being built.
    auto* zw = Show<CPageSensorZW>(13580);
    EXPECT_FALSE(Visible(13597));
    theApp.TrafficSignModeUnlocked = 1;
    theApp.TrafficSignModeOn = 1;
    zw->OnTrafficSignModeChanged();
    EXPECT_TRUE(Visible(13597));
    EXPECT_TRUE(Visible(13594));
}

// The same button for the first bidirectional row sends different parameters: 11 on the XQ000021
// template and 1 on the XQ3 one. Both use print code 13, so the parameter in byte 10 has to be
// compared too.
TEST_F(ServicePages, XQMediaAdjustRowsAutomaticModeAndFlagWord) {
    struct Case {
        const char* serial;
        UINT nTemplate;
        uint16_t rowParameter;  // of bidirectional row 1
    };
    for (const Case& c : {Case{"XQ000021", 12300, 11}, Case{"XQ300021", 12350, 1}}) {
        UsePrinter(c.serial);
        Show<CPageMediaAdjustXQ>(c.nTemplate);
        if (c.nTemplate == 12350) {
            EXPECT_TRUE(Visible(12239));  // opens with the automatic adjustments
            // On the XQ3 this print sends code 21 with parameter 0 and stands first in the list
            // below. The click after it leaves the automatic mode, so that the row button is in
            // reach.
            Click(12239);                 // "all print modes"
            Click(12220);
        }
        Click(12217);
        const auto sent = Requests(0x9105);
        std::vector<std::pair<uint16_t, uint8_t>> codes;
        for (auto& r : sent) codes.push_back({Be16(r, 8), r[10]});
        if (c.nTemplate == 12350)
            EXPECT_EQ(codes, (std::vector<std::pair<uint16_t, uint8_t>>{{21, 0}, {13, 1}}));
        else
            EXPECT_EQ(codes, (std::vector<std::pair<uint16_t, uint8_t>>{{13, 11}}));
        Shot(c.nTemplate == 12350 ? "media_adjust_xq3" : "media_adjust_xq");
    }
    // Without a feature level the flag word loses bit 0x80 and the print back stays as read.
    UsePrinter("XQ000021");
    theApp.m_dwCapability &= ~PrinterKind::kFeatureLevelMask;
    Sim(m_serial, {"field", "mediaadj", "200", "0064"});
    auto* page = Show<CPageMediaAdjustXQ>(12300);
    // The function types a 2 into the first value of adjustment 2 and confirms, which is enough to
    // make the page modified and to justify a Set.
    page->EnterValues(2, [](CDlgAdjValXQ& dlg) {
        dlg.m_nValueL[0] = 2;
        return true;
    });
    EXPECT_TRUE(page->IsModified());
    Click(12214);
    CInfoMediaAdjXQ held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaRegAdjParameter(held), 0);
    // 61 is 0x3D, so bit 0x80 is clear. The 100 in the next line is no multiple of eight and would
    // have changed if the page had rounded it, so it shows that the value went through untouched.
    EXPECT_EQ(held.GetUInt16(4), 61);
    EXPECT_EQ(held.GetInt16(200), 100);
    EXPECT_FALSE(page->IsModified());
}

// The media label takes the number and the name from the status record the page has just read:
// a printer that refuses every media-record request still gets its label whole.
TEST_F(ServicePages, ZWMediaAdjustLabelFromTheStatusRecordWhenTheMediaRecordFails) {
    UsePrinter("ZW000021");
    // Slots count from 0 and labels from 1, so slot 4 has to appear as "No05".
    Sim(m_serial, {"field", "current", "10", "04"});                // media slot 4
    Sim(m_serial, {"field", "current", "24", "505643DBB0D93132"});  // "PVC" half-width "ﾛｰﾙ" "12"
    // 1028 is 4 + 4 x 256, the name of slot 4. "OTHER" in the label would give away that the name
    // was taken from the media record instead of the status record.
    Sim(m_serial, {"field", "media", "1028", "4F54484552000000"});  // slot 4 of the media record: "OTHER"
    Sim(m_serial, {"refuse-code", "0x8502", "100"});
    Sim(m_serial, {"refuse-code", "0x0502", "100"});
    auto* page = Show<CPageMediaAdjustZW>(12318);
    EXPECT_EQ(page->GetDlgItemText(12310), "No05 : PVC\uFF9B\uFF70\uFF9912");
    // A failed status read leaves the label as it was.
    Sim(m_serial, {"refuse-code", "0x9302", "100"});
    // Slot 7 would be "No08". The status read is refused, so this change must not reach the label.
    Sim(m_serial, {"field", "current", "10", "07"});
    page->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    UiPumpEvents();
    EXPECT_EQ(page->GetDlgItemText(12310), "No05 : PVC\uFF9B\uFF70\uFF9912");
}

// Walks through the print buttons in automatic and manual mode and then changes a value and sends
// it. The slot number 0x13 = 19 tests the label with two digits, "No20".
TEST_F(ServicePages, ZWMediaAdjustCodesMediaNameAndSet) {
    UsePrinter("ZW000021");
    theApp.m_nInkColors = 7;
    Sim(m_serial, {"field", "current", "10", "13"});  // media slot 19
    auto* page = Show<CPageMediaAdjustZW>(12318);
    // rfind with start position 0 can match just at the beginning, so the result 0 means the label
    // starts with this text; the media name behind it is left open.
    EXPECT_EQ(page->GetDlgItemText(12310).rfind("No20 : ", 0), 0u) << page->GetDlgItemText(12310);
    Select(12316, 3);  // "3:高画質"
    Click(12239);
    Click(12220);  // the manual rows
    EXPECT_FALSE(page->IsModified());
    Click(12219);
    Click(12319);
    Click(12233);
    const auto special = Requests(0x9105);
    std::vector<uint16_t> kinds;
    for (auto& r : special) kinds.push_back(Be16(r, 8));
    EXPECT_EQ(kinds, (std::vector<uint16_t>{9, 3, 50}));
    page->ShowRndAdjVaDlg(1, [](CDlgAdjustValue&) { return true; });
    // Writes straight into the record the page would send. 16 is two whole steps of eight, so the
    // Set has nothing to round and the printer must hold the same number afterwards.
    page->GetWorking().SetUInt16(72, 16);
    EXPECT_TRUE(page->IsModified());
    Click(12214);
    CInfoMediaAdjZW held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaRegAdjParameter(held), 0);
    EXPECT_EQ(held.GetUInt16(4), 61);
    EXPECT_EQ(held.GetInt16(72), 16);
    Shot("media_adjust_zw");
}

}  // namespace
