// The printer request gateway against simulated printers served in this process: the real Tintlink
// and ktxusb talk to them through the sim driver backend, and the tests read what the printers
// received from their byte logs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SystemClock.h"
#include "printersim/SimServer.h"
#include "records/InfoAdjustGLN.h"
#include "records/InfoAdjustXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoCurrentGLN.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadGLN.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoHeadZW.h"
#include "records/InfoHeater.h"
#include "records/InfoInkGLN.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoInkHisXQ.h"
#include "records/InfoInkHisZW.h"
#include "records/InfoInkXQ.h"
#include "records/InfoInkZW.h"
#include "records/InfoLargeLogList.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoMediaAdjZW.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoMediaZW.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoPrintArea.h"
#include "records/InfoPrinterGLN.h"
#include "records/InfoPrinterXQ.h"
#include "records/InfoPrinterZW.h"
#include "records/InfoSensorGLN.h"
#include "records/InfoSensorXQ.h"
#include "records/InfoSensorZW.h"

namespace {

// Real waits, but a sleep only moves the clock forward and is remembered, so a retry's 300 ms
// pause costs nothing and can be checked.
class PauseRecordingClock final : public CClock {
public:
    // The tick is real time plus everything slept so far, so a deadline worked out before a Sleep
    // is seen to pass after it. With 5000 ms on the real clock and one 300 ms pause it answers
    // 5300.
    uint64_t GetTickCount64() override { return m_real.GetTickCount64() + m_skipped; }
    int64_t GetSystemTimeMs() override { return m_real.GetSystemTimeMs() + static_cast<int64_t>(m_skipped); }
    void Sleep(uint32_t ms) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sleeps.push_back(ms);
        m_skipped += ms;
    }
    // Waits go to the real clock because the printers answer in real time from their own server;
    // skipping ahead here would end a wait before the reply could arrive.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_real.WaitUntil(lock, cv, ms, ready);
    }
    // Hands over the pauses since the last call and empties the list, so each check sees only its
    // own. The time already skipped stays in the clock, which therefore never runs backwards.
    std::vector<uint32_t> TakeSleeps() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_sleeps, {});
    }

private:
    CSystemClock m_real;
    std::mutex m_mutex;
    std::vector<uint32_t> m_sleeps;
    // Atomic because the two time readers use it without taking m_mutex.
    std::atomic<uint64_t> m_skipped{0};
};

struct Printer {
    const char* serial;
    const char* family;
    const char* model;
    bool noCapability;
    const char* product;  // reported product name, when it differs from the model
};
// In the order the simulator enumerates them. The last two must not reach the list: a plain
// KT-4300 without capability word and a device with a product name the program does not serve.
constexpr Printer kPrinters[] = {
    {"XQ000001", "XQ", "VRQKT-4100", false, nullptr},
    {"GLN00001", "GLN", "VRQKT-1600", false, nullptr},
    {"ZW000001", "ZW", "VRQKT-2200", false, nullptr},
    {"XQNOCAP1", "XQ", "VRQKT-4300", true, nullptr},
    {"OTHER001", "XQ2", "VRQKT-4100-2x", false, "VRQKT-9000"},
};

// Built once before the first test and shared by all of them: one server, one clock, one table of
// discovered devices. The members are static so that the fixture's static helpers can reach them
// without an instance. Whatever a test changes on a printer stays changed for the next one unless
// the test or the fixture's SetUp puts it back.
class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
        // writable buffer, and tmpl holds the real directory name afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "usbif-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        s_dir = tmpl;
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        for (const Printer& p : kPrinters) {
            printersim::DeviceOptions o;
            o.family = p.family;
            o.model = p.model;
            o.serial = p.serial;
            if (p.noCapability) o.hasCapability = true;
            engines.push_back(printersim::makeEngine(o));
            // The engine is built from the model first and given the other product name
            // afterwards, while it is still in the local list.
            if (p.product) engines.back()->control({"product", p.product});
        }
        for (auto& e : engines) e->control({"timing", "0", "0"});  // commands end at once
        // The server takes the engines over, so from here on a printer is reached only by serial
        // number through s_server->control.
        s_server = std::make_unique<printersim::SimServer>(s_dir, std::move(engines));
        // The three variables are set before the discovery below, which is the first use of the
        // gateway in this process.
        setenv("ORVANT_USB_SIM", s_dir.c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        // This 300 is a time-out that passes in real time and keeps the tests with a silent
        // printer short. It is not the 300 ms retry pause, which goes through CClock::Sleep and is
        // the one the tests find in the recorded list.
        setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
        // The clock in use before is kept, since TearDown has to put it back before the statics go
        // away.
        s_pOldClock = SetClock(&s_clock);
        theApp.m_TraceLog.Init(1000);

        // The boot's discovery gives the device indexes by serial number.
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        s_nListed = usb.GetConnectPrinterList(entries);
        // Keyed by serial number because the index a printer gets is known only after discovery.
        // The table is filled once, so tests rely on these indexes staying valid for the whole
        // run, even across an unplug and replug.
        for (int i = 0; i < s_nListed; ++i) s_devices[entries[i].serial] = entries[i];
    }
    void TearDown() override {
        // The server goes first because it works inside s_dir, which is removed at the end.
        s_server.reset();
        SetClock(s_pOldClock);
        std::filesystem::remove_all(s_dir);
    }

    static inline std::filesystem::path s_dir;
    static inline std::unique_ptr<printersim::SimServer> s_server;
    static inline PauseRecordingClock s_clock;
    static inline CClock* s_pOldClock = nullptr;
    static inline int s_nListed = 0;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
};

// One trace line in a form that can be compared and printed: the name and the two numbers logged
// with it.
struct TraceEntry {
    std::string name;
    int value1, value2;
    bool operator==(const TraceEntry&) const = default;
};
// GoogleTest finds this operator by the argument's type and uses it to print both lists when a
// comparison fails; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const TraceEntry& e) {
    return os << e.name << "," << e.value1 << "," << e.value2;
}

class UsbIfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If the environment's SetUp stopped early there is no server, and the calls below would
        // go through a null pointer.
        ASSERT_TRUE(SimEnvironment::s_server);
        // The application object is global and the demonstration test leaves this at 1, so each
        // test starts by switching it off.
        theApp.m_bDemo = 0;
        theApp.m_TraceLog.Clear();
        SimEnvironment::s_clock.TakeSleeps();
        // The unlisted printers are reset too, because the demonstration test expects the byte
        // logs of all of them to be empty.
        for (const Printer& p : kPrinters) {
            SimEnvironment::s_server->clearLog(p.serial);
            // Faults are counted down per request, so a count that a test did not use up would hit
            // the next test. Field overrides are not reset here; the test that sets one clears it
            // itself.
            SimEnvironment::s_server->control(p.serial, {"refuse", "0"});
            SimEnvironment::s_server->control(p.serial, {"silent", "0"});
        }
    }
    // A value for the listed printer with that serial number, with the application set to it.
    static CUsbIf For(const char* serial) {
        // Throws when discovery did not list the serial number, which fails the test at once
        // instead of running it against another device.
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(serial);
        // Widens the name character by character, which is right for the plain ASCII model names
        // used here.
        theApp.m_strCurDevice = std::wstring(e.model, e.model + std::strlen(e.model));
        // These settings belong to the global application and not to the returned value. Calling
        // For with a second printer therefore changes what the first value works with, so a test
        // finishes with one printer before it asks for the next.
        theApp.m_dwCapability = e.capability;
        theApp.m_nInkColors = e.inkColors;
        // The VRQKT-1 models have six slots whatever number of colours they report: a VRQKT-1600
        // with 4 inks gets 6 slots, while a VRQKT-4100 with 8 gets 8.
        theApp.m_nInkSlots = std::string(e.model).starts_with("VRQKT-1") ? 6 : e.inkColors;
        return CUsbIf(e.deviceIndex);
    }
    static void Control(const char* serial, std::vector<std::string> args) {
        SimEnvironment::s_server->control(serial, args);
    }
    static std::vector<printersim::LogEntry> Requests(const char* serial) {
        std::vector<printersim::LogEntry> out;
        for (auto& e : SimEnvironment::s_server->byteLog(serial)) {
            // Keeps what was sent to the printer on pipe 1 and drops the replies, so the size of
            // the result is the number of requests.
            if (e.toPrinter && e.pipe == 1) out.push_back(e);
        }
        return out;
    }
    static std::vector<TraceEntry> Traces() {
        std::vector<TraceEntry> out;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        // Reads from slot 0 up to the next free one, which is the full history only until the ring
        // wraps. Tests clear the log first and leave a handful of entries in it.
        for (int i = 0; i < theApp.m_TraceLog.GetNext(); ++i) {
            std::string name;
            // The names are ASCII identifiers, so cutting each 16-bit unit down to a char loses
            // nothing.
            for (const char16_t* p = ring[i].szName; *p; ++p) name += static_cast<char>(*p);
            out.push_back({name, ring[i].nValue1, ring[i].nValue2});
        }
        return out;
    }
};

TEST_F(UsbIfTest, DiscoveryListsOnlySupportedPrintersWithTheirInformation) {
    // Stops the test here when the count is wrong, since the lookups below throw for a missing
    // serial number.
    ASSERT_EQ(SimEnvironment::s_nListed, 3);
    ASSERT_EQ(SimEnvironment::s_devices.count("XQNOCAP1"), 0u);  // plain KT-4300 without capability word
    ASSERT_EQ(SimEnvironment::s_devices.count("OTHER001"), 0u);  // a product name the program does not serve
    const SharedPrinterEntry& xq = SimEnvironment::s_devices.at("XQ000001");
    EXPECT_STREQ(xq.model, "VRQKT-4100");
    EXPECT_EQ(xq.inkColors, 8);
    EXPECT_NE(xq.capability, 0u);
    const SharedPrinterEntry& gln = SimEnvironment::s_devices.at("GLN00001");
    EXPECT_STREQ(gln.model, "VRQKT-1600");
    EXPECT_TRUE(gln.inkColors == 4 || gln.inkColors == 6) << gln.inkColors;
    const SharedPrinterEntry& zw = SimEnvironment::s_devices.at("ZW000001");
    EXPECT_TRUE(zw.inkColors == 6 || zw.inkColors == 7) << zw.inkColors;
    EXPECT_NE(xq.deviceIndex, gln.deviceIndex);
}

// One operation of the gateway, run on the XQ printer, and how its first attempt is made to fail:
// refused, or (where Tintlink polls the printer first and a refused poll does not stop it) no answer.
struct Operation {
    const char* name;
    // The first number of the trace the operation leaves when an attempt fails. It must match the
    // value the gateway passes to the trace log.
    int site;
    // A plain function pointer, so the lambdas in the table must not capture anything. It answers
    // true for success, whatever the operation itself returns.
    bool (*run)(CUsbIf&);
    const char* firstFault;
};

const Operation kOperations[] = {
    {"GetCurrentInfo", 817,
     [](CUsbIf& u) {
         CInfoCurrentXQ r;
         // A record read gives -1 on failure and otherwise the number of fields it had to correct,
         // so 0 and above both count as read.
         return u.GetCurrentInfo(r) >= 0;
     },
     "refuse"},
    {"GetPrinterInfo", 852,
     [](CUsbIf& u) {
         CInfoPrinterXQ r;
         return u.GetPrinterInfo(r) >= 0;
     },
     "silent"},
    {"GetMediaInfo", 993,
     [](CUsbIf& u) {
         CInfoMediaXQ r;
         return u.GetMediaInfo(r) >= 0;
     },
     "silent"},
    {"GetErrorLog", 1131,
     [](CUsbIf& u) {
         CInfoErrorLogXQ_rev1 r;
         return u.GetErrorLog(r);
     },
     "silent"},
    {"SetReviseParameter", 1598,
     [](CUsbIf& u) {
         CInfoAdjustXQ r;
         return u.GetReviseParameter(r) >= 0 && u.SetReviseParameter(r);
     },
     "silent"},
    {"ExecMaintenanceXQ", 1698, [](CUsbIf& u) { return u.ExecMaintenanceXQ(0x0101, 0x00FF); }, "silent"},
    // A key released: a key held down would leave the printer's panel in another state.
    {"NoticeKeyInfo", 1882, [](CUsbIf& u) { return u.NoticeKeyInfo(0x0001); }, "silent"},
};

TEST_F(UsbIfTest, ARefusedFirstAttemptIsRetriedOnceAfter300Ms) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        // The fixture's SetUp runs once for the whole loop, so trace and pauses are emptied for
        // each operation; otherwise the second one would also find the first one's entries.
        theApp.m_TraceLog.Clear();
        SimEnvironment::s_clock.TakeSleeps();
        CUsbIf usb = For("XQ000001");
        // The write case reads first: let that pass and refuse the write's first request.
        const bool bWrite = std::string(op.name) == "SetReviseParameter";
        if (!bWrite) Control("XQ000001", {op.firstFault, "1"});
        bool ok = false;
        if (bWrite) {
            CInfoAdjustXQ r;
            ASSERT_GE(usb.GetReviseParameter(r), 0);
            // Armed only after the read has finished. Set any earlier, the single fault would be
            // used up by the read and the write would succeed at its first attempt.
            Control("XQ000001", {op.firstFault, "1"});
            ok = usb.SetReviseParameter(r);
        } else {
            ok = op.run(usb);
        }
        EXPECT_TRUE(ok);
        EXPECT_TRUE(usb.IsStatusReady());
        // -1 means no handle is open: the operation closed what it opened, also on the attempt
        // that failed.
        EXPECT_EQ(usb.m_nOpenHandle, -1);
        const std::string traced = std::string("CUsbIf::") + op.name;
        // Exactly one entry although the operation succeeded in the end, so a failed first attempt
        // is visible in the log even when the retry hides it from the caller.
        EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{traced, op.site, 1}}));
        EXPECT_EQ(SimEnvironment::s_clock.TakeSleeps(), (std::vector<uint32_t>{300}));
    }
}

TEST_F(UsbIfTest, APrinterThatNeverAcceptsFailsAfterTwoAttemptsWithOneTrace) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        if (std::string(op.name) == "SetReviseParameter") continue;  // its read would fail first
        theApp.m_TraceLog.Clear();
        SimEnvironment::s_clock.TakeSleeps();
        CUsbIf usb = For("XQ000001");
        // Far more refusals than two attempts can use up, so the retry is refused as well.
        Control("XQ000001", {"refuse", "1000"});
        EXPECT_FALSE(op.run(usb));
        // Ended before the checks and before the next operation, which has to start with a printer
        // that accepts.
        Control("XQ000001", {"refuse", "0"});
        EXPECT_FALSE(usb.IsStatusReady());
        EXPECT_EQ(usb.m_nOpenHandle, -1);
        // The same single entry as after a successful retry: the second failure adds no trace and
        // is not followed by another pause.
        EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{std::string("CUsbIf::") + op.name, op.site, 1}}));
        EXPECT_EQ(SimEnvironment::s_clock.TakeSleeps(), (std::vector<uint32_t>{300}));
    }

    // An unplugged printer: the open fails both times, -1 from a record read.
    CUsbIf usb = For("ZW000001");
    SimEnvironment::s_server->unplug("ZW000001");
    CInfoCurrentZW status;
    theApp.m_TraceLog.Clear();
    EXPECT_EQ(usb.GetCurrentInfo(status), -1);
    // Plugged in again before the test ends, because later tests use this printer under the same
    // device index.
    SimEnvironment::s_server->replug("ZW000001");
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CUsbIf::GetCurrentInfo", 817, 1}}));
}

TEST_F(UsbIfTest, ARecordWithWrongFieldsIsCorrectedAndNotRetried) {
    CUsbIf usb = For("GLN00001");
    // Puts a value into the status record at offset 30, high byte first: 01F4 is 0x01F4 = 500.
    Control("GLN00001", {"field", "current", "30", "01F4"});  // heater set temperature 500
    CInfoCurrentGLN status;
    // The answer 1 is the count of corrected fields, not a failure.
    EXPECT_EQ(usb.GetCurrentInfo(status), 1);
    Control("GLN00001", {"field-clear"});
    EXPECT_EQ(status.GetInt16(30), 0);
    // The second number is the value that was rejected. It is kept here because the record itself
    // now holds 0.
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CInfoData::ChkShortMinMaxInclZero", -1, 500}}));
    // One request shows that a bad field is repaired in the record and the printer is not asked
    // again.
    EXPECT_EQ(Requests("GLN00001").size(), 1u);
}

TEST_F(UsbIfTest, WritesReachThePrinterAndReadBack) {
    CUsbIf usb = For("XQ000001");
    CInfoAdjustXQ adjust;
    ASSERT_EQ(usb.GetReviseParameter(adjust), 0);
    // Stored as the 16-bit pattern 65413 (0xFF85), which GetInt16 reads back as -123. This shows
    // that the sign survives the way to the printer and back.
    adjust.SetUInt16(44, static_cast<uint16_t>(-123));
    ASSERT_TRUE(usb.SetReviseParameter(adjust));
    CInfoAdjustXQ back;
    ASSERT_EQ(usb.GetReviseParameter(back), 0);
    EXPECT_EQ(back.GetInt16(44), -123);

    CInfoPrintAreaXQ area;
    // This call answers 1 for success, unlike the record reads above, where a clean result is 0.
    EXPECT_EQ(usb.GetPrintArea(area), 1);

    CInfoHeaterXQ heater;
    EXPECT_TRUE(usb.SetHeaterInfo(heater));
    // Empties the log so that the requests of the calls above are not counted with the information
    // print.
    SimEnvironment::s_server->clearLog("XQ000001");
    EXPECT_TRUE(usb.ExecInformationPrint());
    // Besides the status polls, one request: the information print with the code 3 as its last word.
    std::vector<std::vector<uint8_t>> commands;
    for (const auto& r : Requests("XQ000001")) {
        // The top bit of the first byte is masked off, so requests starting 02 02 and 82 02 are
        // both taken as polls and left out.
        if ((r.bytes[0] & 0x7F) != 0x02 || r.bytes[1] != 0x02) commands.push_back(r.bytes);
    }
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_GE(commands[0].size(), 6u);
    // The last word is sent high byte first, so 3 arrives as 0 and then 3.
    EXPECT_EQ(commands[0][commands[0].size() - 2], 0);
    EXPECT_EQ(commands[0][commands[0].size() - 1], 3);
    EXPECT_TRUE(Traces().empty());
}

TEST_F(UsbIfTest, UsbInfoListsTheDescriptors) {
    CUsbIf usb = For("XQ000001");
    UsbInfo info;
    ASSERT_TRUE(usb.GetUsbInfo(info));
    // A USB descriptor starts with its length and its type. A device descriptor is 18 bytes of
    // type 1; the types checked below are 2 for a configuration, 4 for an interface and 5 for an
    // endpoint.
    EXPECT_EQ(info.DeviceDescriptor[0], 18);
    EXPECT_EQ(info.DeviceDescriptor[1], 1);
    EXPECT_EQ(info.ConfigurationDescriptor[1], 2);
    EXPECT_EQ(info.InterfaceDescriptor[1], 4);
    EXPECT_EQ(info.EndpointList.size(), 4u);
    for (const auto& e : info.EndpointList) EXPECT_EQ(e[1], 5);
    // An assertion that stops the test, because entries 2 and 3 are read next.
    ASSERT_GE(info.StringList.size(), 4u);
    EXPECT_EQ(info.StringList[2], L"VRQKT-4100");
    EXPECT_EQ(info.StringList[3], L"XQ000001");
}

TEST_F(UsbIfTest, BulkDataRestartsWhenThePrinterStartsANewObject) {
    CUsbIf usb = For("ZW000001");
    std::vector<uint8_t> plain;
    ASSERT_TRUE(usb.GetBulkData(plain, 16));
    ASSERT_GT(plain.size(), 130000u);  // three pages
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 5), "%PDF-");

    // Two pages of the old object, then the printer starts object 7 (its bytes differ).
    Control("ZW000001", {"sequence", "7", "2"});
    std::vector<uint8_t> restarted;
    ASSERT_TRUE(usb.GetBulkData(restarted, 16));
    ASSERT_EQ(restarted.size(), plain.size());
    // The new object's bytes are the old ones XORed with one constant, found from the first byte.
    // Had the old pages been kept at the front, the first bytes would be equal and the salt 0.
    const uint8_t salt = plain[0] ^ restarted[0];
    EXPECT_NE(salt, 0);
    // The same salt has to hold to the last byte, which rules out a mix of pages from both
    // objects.
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(restarted[i], plain[i] ^ salt) << i;

    std::vector<uint8_t> none;
    EXPECT_FALSE(usb.GetBulkData(none, 99));  // no such document: total size 0
    EXPECT_TRUE(none.empty());
}

TEST_F(UsbIfTest, DemonstrationModeTouchesNoPrinter) {
    theApp.m_bDemo = 1;
    theApp.m_nInkColors = 8;
    theApp.m_nLaguage = 1;
    // Built from the index directly and not through For, so the settings made above stay as they
    // are.
    CUsbIf usb(SimEnvironment::s_devices.at("XQ000001").deviceIndex);

    CInfoCurrentXQ status, expected;
    // The expected record is filled by the same demonstration data the gateway should hand out,
    // then all 512 bytes are compared.
    expected.SetDemoData();
    EXPECT_EQ(usb.GetCurrentInfo(status), 0);
    EXPECT_EQ(std::memcmp(status.GetData(), expected.GetData(), 512), 0);

    CInfoPrinterGLN info;  // cleared: the check sets the two ink bytes, the read still answers 0
    EXPECT_EQ(usb.GetPrinterInfo(info), 0);
    EXPECT_EQ(info.GetUInt8(58), 4);
    CInfoLargeLogListZW list;
    EXPECT_TRUE(usb.GetLargeLogList(list));
    EXPECT_EQ(list.GetWord(), 0x6000);
    CInfoErrorLogZW log;
    EXPECT_TRUE(usb.GetErrorLog(log));
    CInfoAdjustXQ adjust;
    EXPECT_TRUE(usb.SetReviseParameter(adjust));
    EXPECT_TRUE(usb.ExecMaintenanceXQ(1, 2));
    EXPECT_TRUE(usb.NoticeKeyInfo(0x8001));
    CInfoOfflinePrintXQ offline;
    EXPECT_TRUE(usb.ExecOfflinePrint(offline));
    std::vector<uint8_t> bulk;
    EXPECT_TRUE(usb.GetBulkData(bulk, 16));
    EXPECT_TRUE(bulk.empty());
    CInfoPrintAreaXQ area;
    EXPECT_EQ(usb.GetPrintArea(area), 1);
    UsbInfo info2;
    // The one call here that fails in demonstration mode: there is no device whose descriptors
    // could be listed.
    EXPECT_FALSE(usb.GetUsbInfo(info2));
    JobStartRecordZK job{};
    EXPECT_TRUE(usb.OpenPrintJobZK(job));
    EXPECT_EQ(usb.WritePrintDataZK(1, 16, nullptr), 1);
    EXPECT_EQ(usb.GetPrintStatusZK(), 1);

    EXPECT_EQ(usb.IsBusy(), 0);
    EXPECT_FALSE(usb.HasBusyFlag());
    EXPECT_EQ(usb.GetErrorClass(), 0);
    EXPECT_TRUE(usb.HasCapability2000());
    EXPECT_TRUE(usb.IsZWBusyFlag());
    // The proof of the test: after all these calls no printer, listed or not, has seen a single
    // byte.
    for (const Printer& p : kPrinters)
        EXPECT_TRUE(SimEnvironment::s_server->byteLog(p.serial).empty()) << p.serial;
}

// Every checked record a simulated printer keeps matches the layouts: read, nothing to correct.
template <class... Records>
std::vector<int> ReadAll(CUsbIf& usb) {
    std::vector<int> results;
    auto read = [&](auto&& record) {
        using R = std::decay_t<decltype(record)>;
        // The branches must be if constexpr, since a call that does not fit the record's type
        // would not compile. A record derived from none of these bases is skipped without a
        // result, which shows up as a list that is too short.
        if constexpr (std::is_base_of_v<CInfoCurrent, R>) results.push_back(usb.GetCurrentInfo(record));
        if constexpr (std::is_base_of_v<CInfoPrinter, R>) results.push_back(usb.GetPrinterInfo(record));
        if constexpr (std::is_base_of_v<CInfoInk, R>) results.push_back(usb.GetInkInfo(record));
        if constexpr (std::is_base_of_v<CInfoHead, R>) results.push_back(usb.GetHeadInfo(record));
        if constexpr (std::is_base_of_v<CInfoSensor, R>) results.push_back(usb.GetSensorInfo(record));
        if constexpr (std::is_base_of_v<CInfoMedia, R>) results.push_back(usb.GetMediaInfo(record));
        if constexpr (std::is_base_of_v<CInfoAdjust, R>) results.push_back(usb.GetReviseParameter(record));
        if constexpr (std::is_base_of_v<CInfoMediaAdj, R>)
            results.push_back(usb.GetMediaRegAdjParameter(record));
        if constexpr (std::is_base_of_v<CInfoInkHis, R>) results.push_back(usb.GetInkHistory(record));
    };
    (read(Records{}), ...);
    return results;
}

TEST_F(UsbIfTest, EveryRecordOfTheSimulatedPrintersPassesItsCheck) {
    // Nine zeros for nine records, so the comparison catches a failed read (-1), a corrected field
    // (above 0) and a record that was not read at all.
    const std::vector<int> clean(9, 0);
    {
        // Each printer has its own block because For also switches the global application to that
        // printer's model, and the reads have to run under it.
        CUsbIf usb = For("GLN00001");
        EXPECT_EQ((ReadAll<CInfoCurrentGLN, CInfoPrinterGLN, CInfoInkGLN, CInfoHeadGLN, CInfoSensorGLN,
                           CInfoMediaGLN, CInfoAdjustGLN, CInfoMediaAdjGLN, CInfoInkHisGLN>(usb)),
                  clean);
    }
    {
        CUsbIf usb = For("XQ000001");
        EXPECT_EQ((ReadAll<CInfoCurrentXQ, CInfoPrinterXQ, CInfoInkXQ, CInfoHeadXQ, CInfoSensorXQ,
                           CInfoMediaXQ, CInfoAdjustXQ, CInfoMediaAdjXQ, CInfoInkHisXQ>(usb)),
                  clean);
    }
    {
        CUsbIf usb = For("ZW000001");
        EXPECT_EQ((ReadAll<CInfoCurrentZW, CInfoPrinterZW, CInfoInkZW, CInfoHeadZW, CInfoSensorZW,
                           CInfoMediaZW, CInfoAdjustZW, CInfoMediaAdjZW, CInfoInkHisZW>(usb)),
                  clean);
    }
    EXPECT_TRUE(Traces().empty());
}

TEST_F(UsbIfTest, StatusTestsAndTemperatures) {
    // The status tests look at the current model, so it is set by hand. No printer is asked:
    // m_Status is filled directly.
    theApp.m_strCurDevice = L"VRQKT-4100";
    theApp.m_dwCapability = 0;
    CUsbIf usb;
    struct Case {
        UsbStatusRecord status;
        int errorClass;
        bool busyFlag;
        bool cap2000;
    };
    // BUSY counts only while DEVICE_STATUS has 0x08. With 0x08 | 0x02 and BUSY 0x04 the printer is
    // busy; with 0x02 alone the same BUSY value is ignored.
    const Case cases[] = {
        {{0x20 | 0x80, 0, 0, 14, 0, 0x2000}, 2, false, true},
        {{0x10 | 0x20, 0, 1, 1, 0, 0}, 1, false, false},
        {{0x80, 0, 0, 0, 0, 0x4000}, 4, false, false},
        {{0x08 | 0x02, 0x04, 0, 0, 0, 0}, 0, true, false},
        {{0x02, 0x04, 0, 0, 0, 0}, 0, false, false},  // BUSY code not valid
    };
    for (const Case& c : cases) {
        usb.m_Status = c.status;
        EXPECT_EQ(usb.GetErrorClass(), c.errorClass) << c.status.DEVICE_STATUS;
        EXPECT_EQ(usb.HasBusyFlag(), c.busyFlag) << c.status.DEVICE_STATUS;
        EXPECT_EQ(usb.HasCapability2000(), c.cap2000) << c.status.DEVICE_STATUS;
    }
    theApp.m_strCurDevice = L"VRQKT-1500";
    usb.m_Status = {0x08, 0x04, 0, 0, 0, 0};
    EXPECT_FALSE(usb.HasBusyFlag());  // GLN's busy bit is 0x08
    // The same status with the other bit set is busy, so the bit tested depends on the model: 0x04
    // for the VRQKT-4100 above, 0x08 for this one.
    usb.m_Status.BUSY = 0x08;
    EXPECT_TRUE(usb.HasBusyFlag());

    usb.m_nTempUnit = 1;
    EXPECT_EQ(usb.FormatTemperature(-5), L" 0 \u00B0C");
    // Nine units make one degree Celsius: 180 / 9 = 20. The -5 above is less than one degree and
    // shows as 0 without a minus sign.
    EXPECT_EQ(usb.FormatTemperature(180), L" 20 \u00B0C");
    EXPECT_DOUBLE_EQ(usb.ToDisplayTemperature(180), 20.0);
    usb.m_nTempUnit = 0;
    // The same 180 in Fahrenheit: 20 * 9 / 5 + 32 = 68.
    EXPECT_EQ(usb.FormatTemperature(180), L" 68 \u00B0F");
    EXPECT_DOUBLE_EQ(usb.ToDisplayTemperature(180), 68.5);
}

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

}  // namespace
