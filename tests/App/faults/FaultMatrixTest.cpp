// Every fault the simulated printer makes (a refusal, no reply, a reply after the pipe's time-out, a
// reply cut short, an unplug, out-of-range fields, garbled replies) against the status read, a
// maintenance command, the save of every log and the heater Set of a panel, with the real Tintlink and
// ktxusb. For each: the call returns, nothing reports success that the printer did not receive, at most
// one box shows, no Set carries anything but the values the user typed, files are whole, and the
// operation works again once the fault has ended.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/SaveAllLogs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "records/InfoCurrentXQ.h"
#include "view/PanelSimpleXQ.h"

namespace {

namespace fs = std::filesystem;
constexpr testsupport::SimPrinter kPrinters[] = {{"XQ000021", "XQ", "VRQKT-4100"}};
constexpr const char* kSerial = "XQ000021";

struct Fault {
    const char* name;
    std::vector<std::vector<std::string>> begin;
    std::vector<std::vector<std::string>> end;
    // Every exchange fails while it lasts. Else a retry may get through: a reply is cut short only once,
    // and a garbled one may only have junk after a valid reply.
    bool failsReads;
};

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"refusal", {{"refuse", "1000"}}, {{"refuse", "0"}}, true},
        {"no reply", {{"silent", "1000"}}, {{"silent", "0"}}, true},
        // A reply that comes after the time-out is dropped with the aborted pipe: once the printer
        // answers on time again, every request gets its own answer with nothing else done.
        {"late reply", {{"delay", "700"}}, {{"delay", "0"}}, true},
        {"short reply", {{"short", "10"}}, {}, false},
        {"unplugged", {{"unplug"}}, {{"replug"}}, true},
        {"out-of-range fields", {{"field", "current", "46", "7F7F7F7F"}}, {{"field-clear"}}, false},
        {"garbled replies", {{"garble", "11", "1000"}}, {{"garble", "0", "0"}}, false},
    };
    return faults;
}

class FaultMatrix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<testsupport::Sandbox>("faults");
        s_sandbox->UseInThisProcess();
        setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
        s_printers = std::make_unique<testsupport::SimPrinters>(s_sandbox->Dir() / "usb", kPrinters);
        theApp.m_TraceLog.Init(1000);
        UiEnsureApplication();
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        ASSERT_EQ(usb.GetConnectPrinterList(entries), 1);
        s_entry = entries[0];
    }
    static void TearDownTestSuite() {
        s_printers.reset();
        s_sandbox.reset();
    }
    void SetUp() override {
        Sim({"status", "auto"});
        Server().clearLog(kSerial);
        theApp.m_bDemo = 0;
        theApp.m_bPrinterBusy = 0;
        theApp.m_bOperationLock = 1;
        theApp.m_nViewMode = 0;
        theApp.m_nTempUnit = 1;
        theApp.m_nSizeUnit = 1;
        theApp.m_nCurDevice = s_entry.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(s_entry.model);
        theApp.m_dwCapability = s_entry.capability;
        theApp.m_nInkColors = s_entry.inkColors;
        theApp.m_nColorVariant = s_entry.colorVariant;
    }

    static printersim::SimServer& Server() { return s_printers->Server(); }
    static void Sim(const std::vector<std::string>& args) { Server().control(kSerial, args); }
    static void Run(const std::vector<std::vector<std::string>>& steps) {
        for (const auto& s : steps) Sim(s);
    }
    static CUsbIf Usb() {
        CUsbIf usb;
        usb.m_nDevice = s_entry.deviceIndex;
        return usb;
    }
    // Requests of one code that reached the printer.
    static std::vector<std::vector<uint8_t>> Received(uint16_t code) {
        std::vector<std::vector<uint8_t>> out;
        for (auto& e : Server().byteLog(kSerial))
            if (e.toPrinter && e.pipe == 1 && e.bytes.size() >= 2 && (e.bytes[0] << 8 | e.bytes[1]) == code)
                out.push_back(e.bytes);
        return out;
    }
    // The fault's end, and then the operation must work again: at once, but a replugged printer may
    // take a few tries to be found again.
    template <class Op>
    static bool Recovers(const Fault& f, Op&& op) {
        Run(f.end);
        bool replugged = false;
        for (const auto& s : f.end) replugged = replugged || s[0] == "replug";
        // A spoiled reply leaves nothing behind in the pipe, so the first request after the fault works.
        for (int i = 0; i < (replugged ? 6 : 1); ++i)
            if (op()) return true;
        return false;
    }

    static inline std::unique_ptr<testsupport::Sandbox> s_sandbox;
    static inline std::unique_ptr<testsupport::SimPrinters> s_printers;
    static inline SharedPrinterEntry s_entry{};
};

TEST_F(FaultMatrix, StatusReadReportsEveryFaultAndRecovers) {
    for (const Fault& f : Faults()) {
        SCOPED_TRACE(f.name);
        Run(f.begin);
        CInfoCurrentXQ record;
        CUsbIf usb = Usb();
        const int result = usb.GetCurrentInfo(record);
        if (f.failsReads) {
            EXPECT_EQ(result, -1) << "a failed read is never reported as a good one";
        }
        if (std::string(f.name) == "out-of-range fields") {
            EXPECT_GT(result, 0) << "the corrected fields are counted";
        }
        EXPECT_TRUE(Recovers(f, [&] {
            CInfoCurrentXQ again;
            CUsbIf u = Usb();
            return u.GetCurrentInfo(again) == 0;
        }));
    }
}

TEST_F(FaultMatrix, MaintenanceCommandSucceedsOnlyWhenThePrinterGotIt) {
    for (const Fault& f : Faults()) {
        SCOPED_TRACE(f.name);
        Server().clearLog(kSerial);
        Run(f.begin);
        CUsbIf usb = Usb();
        const bool ok = usb.ExecMaintenanceXQ(20, 0x11);
        const auto got = Received(0x9205);
        if (ok) {
            EXPECT_FALSE(got.empty()) << "success without the request at the printer";
        }
        const std::string name = f.name;
        if (name == "refusal" || name == "no reply" || name == "unplugged") {
            EXPECT_FALSE(ok);
        }
        EXPECT_TRUE(Recovers(f, [&] {
            CUsbIf u = Usb();
            return u.ExecMaintenanceXQ(20, 0x11);
        }));
    }
}

TEST_F(FaultMatrix, LogSaveReportsEveryFaultAndLeavesOnlyWholeFiles) {
    const fs::path folder = s_sandbox->Dir() / "data" / "LOG" / s_entry.model / kSerial;
    theApp.m_strCurSerial = orvn::FromUtf8(kSerial);
    theApp.m_strModelLogFolder = orvn::FromUtf8((folder.parent_path()).string() + "/");
    theApp.m_strLogFolder = orvn::FromUtf8(folder.string() + "/");
    auto save = [&] {
        fs::remove_all(folder);
        fs::create_directories(folder);
        return SaveAllLogsXQ(true, L"FAULT_", nullptr);
    };
    auto partFiles = [&] {
        std::string out;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.find(".part") != std::string::npos || name.find(".tmp") != std::string::npos)
                out += name + " ";
        }
        return out;
    };
    for (const Fault& f : Faults()) {
        SCOPED_TRACE(f.name);
        Run(f.begin);
        const int result = save();
        if (f.failsReads) {
            EXPECT_NE(result, 0) << "a save that could not read the logs is no success";
        }
        if (result == 0) {
            EXPECT_FALSE(fs::is_empty(folder)) << "a save reported done that wrote nothing";
        }
        EXPECT_EQ(partFiles(), "") << "files are written whole or not at all";
        EXPECT_TRUE(Recovers(f, [&] { return save() == 0; }));
        EXPECT_FALSE(fs::is_empty(folder));
    }
}

class FaultMatrixPanel : public FaultMatrix {
protected:
    void SetUp() override {
        FaultMatrix::SetUp();
        ASSERT_TRUE(m_host.Create(15922, nullptr));
    }
    void TearDown() override {
        if (m_panel) m_panel->DestroyWindow();
        m_panel.reset();
        m_host.DestroyWindow();
        UiPumpEvents();
    }
    CPanelSimpleXQ* Show() {
        if (m_panel) m_panel->DestroyWindow();
        m_panel = std::make_unique<CPanelSimpleXQ>(11452);
        EXPECT_TRUE(m_panel->Create(11452, &m_host));
        m_panel->ShowWindow(SW_SHOW);
        UiPumpEvents();
        return m_panel.get();
    }
    void Click(int nID) { uitest::Click(m_panel->GetDlgItemHwnd(nID)); }
    // Print heater 45 °C, the others off.
    void TypeHeaters() {
        auto set = [&](int check, int edit, bool on, const char* value) {
            if ((m_panel->IsDlgButtonChecked(check) == BST_CHECKED) != on) Click(check);
            if (on) m_panel->SetDlgItemText(edit, value);
        };
        set(11420, 11421, false, "");
        set(11423, 11424, true, "45");
        set(11426, 11427, false, "");
    }
    // Every heater record that reached the printer carries the typed value, never zeros or defaults.
    static void ExpectOnlyTypedValuesSent() {
        for (const auto& r : Received(0x9501)) {
            ASSERT_GE(r.size(), 18u);
            EXPECT_EQ(r[10] << 24 | r[11] << 16 | r[12] << 8 | r[13], 405) << "the print heater as typed";
        }
    }

    CDialog m_host;
    std::unique_ptr<CPanelSimpleXQ> m_panel;
};

TEST_F(FaultMatrixPanel, HeaterSetUnderEveryFaultShowsAtMostOneBoxAndSendsOnlyWhatWasTyped) {
    for (const Fault& f : Faults()) {
        SCOPED_TRACE(f.name);
        Show();
        Server().clearLog(kSerial);
        Run(f.begin);
        {
            CScriptedMessageBoxes boxes;
            TypeHeaters();
            Click(11429);
            EXPECT_LE(boxes.Shown().size(), 1u) << "one box for one fault";
            if (boxes.Shown().empty()) {
                EXPECT_FALSE(Received(0x9501).empty()) << "a Set reported done that the printer never got";
                EXPECT_FALSE(f.failsReads) << "a failed Set said nothing";
            }
        }
        ExpectOnlyTypedValuesSent();
        Run(f.end);
        Server().clearLog(kSerial);
        CScriptedMessageBoxes boxes;
        TypeHeaters();
        Click(11429);
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
        EXPECT_EQ(Received(0x9501).size(), 1u) << "the Set goes out once the fault has ended";
        ExpectOnlyTypedValuesSent();
    }
}

TEST_F(FaultMatrixPanel, APanelShownDuringAFaultSetsNothingAfterwards) {
    for (const Fault& f : Faults()) {
        if (!f.failsReads) continue;
        SCOPED_TRACE(f.name);
        Run(f.begin);
        {
            CScriptedMessageBoxes boxes;
            Show();
            EXPECT_LE(boxes.Shown().size(), 1u);
        }
        Run(f.end);
        Server().clearLog(kSerial);
        CScriptedMessageBoxes boxes;
        TypeHeaters();
        Click(11429);
        EXPECT_TRUE(Received(0x9501).empty()) << "no Set over values never read";
        EXPECT_EQ(boxes.Shown().size(), 1u) << "the refusal is said once";
    }
}

}  // namespace
