// The real Tintlink (over ktxusb and the simulated-printer transport) against one engine of every
// printer type: discovery and the probes, every getter and setter, the printer commands, print
// jobs, the piecewise and bulk reads and the firmware transfer. A request the printer had to refuse
// as malformed would show in the engine's list of rejected requests, which must stay empty.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printersim/SimPrinter.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace {

// One row describes one engine. The serial is also the key that finds the engine in the server and
// the device in Tintlink, and indexOf compares exactly 8 bytes of it, so it must stay 8 characters
// long and unique.
struct Device {
    const char* family;
    const char* model;
    int colors;
    const char* serial;
};

// In enumeration order; Tintlink's scan probes the types in the order 4, 5, 8, 9, 10, 11, 12.
const Device kDevices[] = {
    {"XQ", "VRQKT-4100", 8, "XQ000001"},     {"XQ", "VRQKT-4300", 4, "XQ000002"},
    {"GLN", "VRQKT-1500", 6, "GL000001"},    {"GLN", "VRQKT-1600", 4, "GL000002"},
    {"XQ2", "VRQKT-4100-2x", 8, "X2000001"}, {"XQ3", "VRQKT-4300-2x", 8, "X3000001"},
    {"ZW", "VRQKT-2200", 7, "ZW000001"},
};
// Must match the number of rows in kDevices: it is both the device count the scans expect and the
// last index that indexOf tries.
constexpr int kCount = 7;

using Getter = int32_t (*)(int32_t, void*, int32_t, int32_t*, UsbStatusRecord*);

// All tests of the suite share one server and its seven engines, so stored records, received jobs
// and injected faults outlive the test that caused them. A test that changes how a printer answers
// has to put it back before it ends. Each test scans first and then turns a row of kDevices into a
// Tintlink index through indexOf.
class SimTintlink : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/orvsim-tl-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        s_dir = tmpl;
        // The server below is started on this same directory, which is how the library and the
        // engines meet. The variables are set before any test calls Tintlink.
        setenv("ORVANT_USB_SIM", s_dir.c_str(), 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "3000", 1);
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        for (const auto& d : kDevices) {
            printersim::DeviceOptions o;
            o.family = d.family;
            o.model = d.model;
            o.colors = d.colors;
            o.serial = d.serial;
            engines.push_back(printersim::makeEngine(o));
            engines.back()->control({"timing", "0", "0"});  // commands and prints end at once
        }
        s_server = new printersim::SimServer(s_dir, std::move(engines));
    }
    static void TearDownTestSuite() {
        // The server goes before its directory is removed, so nothing is still serving from the
        // path being deleted.
        delete s_server;
        s_server = nullptr;
        std::filesystem::remove_all(s_dir);
    }
    void TearDown() override {
        // Looks at all seven printers, even after a test that used one, so a malformed request
        // sent to the wrong device shows too. The at(0) in the message is evaluated only when the
        // check fails, when the list has an entry.
        for (const auto& d : kDevices)
            EXPECT_TRUE(sim(d).rejectedRequests().empty())
                << d.model << ": " << sim(d).rejectedRequests().at(0);
    }

    static printersim::SimPrinter& sim(const Device& d) {
        // The server hands out engines through their base type. The reference cast throws
        // std::bad_cast if an engine were of another kind, rather than giving a null pointer.
        return dynamic_cast<printersim::SimPrinter&>(*s_server->engine(d.serial));
    }
    // Device index of a device: Tintlink lists them in the order of its scan table.
    static int indexOf(const Device& d) {
        char name[32];
        // Tintlink's indices start at 1 and its order need not be that of kDevices, so each index
        // is opened and its printer record compared with the wanted serial. A device that does not
        // open is passed over, and -1 means that none matched.
        for (int n = 1; n <= kCount; ++n) {
            UsbStatusRecord st{};
            if (pcUSB_Open(n, &st) != n) continue;
            uint8_t info[512] = {};
            int32_t got = 0;
            const bool match = pcUSB_GetPrinterInfo(n, info, 512, &got, &st) == 1 &&
                               std::memcmp(info + 12, d.serial, 8) == 0;
            // Closed on a match and on a mismatch alike, so no handle stays open when the caller
            // opens the device itself. The name read after it must succeed too, or the search goes
            // on.
            pcUSB_Close(n);
            if (match && USBLibGetDeviceName(n, name) == 1) return n;
        }
        return -1;
    }

    static inline std::filesystem::path s_dir;
    static inline printersim::SimServer* s_server = nullptr;
};

}  // namespace

TEST_F(SimTintlink, EveryTypeIsFoundAndAnswersTheProbes) {
    int32_t indices[16] = {};
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    for (const auto& d : kDevices) {
        SCOPED_TRACE(d.model);
        const int n = indexOf(d);
        ASSERT_GT(n, 0);
        char name[32] = {};
        ASSERT_EQ(USBLibGetDeviceName(n, name), 1);
        EXPECT_STREQ(name, d.model);

        UsbStatusRecord st{};
        ASSERT_EQ(pcUSB_Open(n, &st), n);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        int32_t size = 0;
        // A null buffer with length 0 asks only for the record's size. The other getters in these
        // tests are queried the same way before the real read.
        ASSERT_EQ(pcUSB_GetPrinterInfo(n, nullptr, 0, &size, &st), 1);
        ASSERT_EQ(size, 512);
        uint8_t info[512] = {};
        ASSERT_EQ(pcUSB_GetPrinterInfo(n, info, 512, &size, &st), 1);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        pcUSB_Close(n);
        uint32_t capability = 0;
        std::memcpy(&capability, info + 8, 4);  // host order after the conversion
        // XQ and XQ2 share the last value, 1; the other three families each have their own.
        EXPECT_EQ(capability, std::string(d.family) == "XQ3"   ? 0x20000001u
                              : std::string(d.family) == "GLN" ? 2u
                              : std::string(d.family) == "ZW"  ? 4u
                                                               : 1u);

        // The plain-set read of the capability test sees it in the printer's byte order.
        ASSERT_EQ(USB_Open(n, &st), n);
        ASSERT_EQ(USB_GetPrinterInfo(n, info, 512, &size, &st), 1);
        USB_Close(n);
        // Putting the four bytes together with the highest first must give the number the
        // converted read gave: for GLN, 00 00 00 02 is 2.
        EXPECT_EQ((info[8] << 24) | (info[9] << 16) | (info[10] << 8) | info[11],
                  static_cast<int>(capability));
    }
}

// Asks each getter for its size and then reads with a buffer of exactly that size, on every
// printer type. The second call has to return the same count as the first.
TEST_F(SimTintlink, EveryGetterReadsTheWholeRecordOfItsType) {
    struct Export {
        const char* name;
        Getter get;
        // Chooses the matching open and close: a pcUSB_ getter runs between pcUSB_Open and
        // pcUSB_Close, a plain one between USB_Open and USB_Close.
        bool pc;
    };
    const Export exports[] = {
        {"USB_GetPrintArea", USB_GetPrintArea, false},
        {"USB_GetPrinterInfo", USB_GetPrinterInfo, false},
        {"USB_GetInkInfo", USB_GetInkInfo, false},
        {"USB_GetPaperInfo", USB_GetPaperInfo, false},
        {"USB_GetHeadInfo", USB_GetHeadInfo, false},
        {"USB_GetReviseParameter", USB_GetReviseParameter, false},
        {"USB_GetErrorLog", USB_GetErrorLog, false},
        {"USB_GetErrorLog2", USB_GetErrorLog2, false},
        {"USB_GetMainteLog", USB_GetMainteLog, false},
        {"USB_GetUseTotalParameter", USB_GetUseTotalParameter, false},
        {"USB_GetHeadLog", USB_GetHeadLog, false},
        {"USB_GetMediaRegAdjParameter", USB_GetMediaRegAdjParameter, false},
        {"pcUSB_GetPrinterInfo", pcUSB_GetPrinterInfo, true},
        {"pcUSB_GetInkInfo", pcUSB_GetInkInfo, true},
        {"pcUSB_GetPaperInfo", pcUSB_GetPaperInfo, true},
        {"pcUSB_GetHeadInfo", pcUSB_GetHeadInfo, true},
        {"pcUSB_GetReviseParameter", pcUSB_GetReviseParameter, true},
        {"pcUSB_GetUseTotalParameter", pcUSB_GetUseTotalParameter, true},
        {"pcUSB_GetHeadLog", pcUSB_GetHeadLog, true},
        {"pcUSB_GetTotalMainteLog", pcUSB_GetTotalMainteLog, true},
        {"pcUSB_GetMediaRegAdjParameter", pcUSB_GetMediaRegAdjParameter, true},
        {"pcUSB_GetCurrent", pcUSB_GetCurrent, true},
        {"pcUSB_GetSensor", pcUSB_GetSensor, true},
        {"pcUSB_GetClickChargeJobLog", pcUSB_GetClickChargeJobLog, true},
        {"pcUSB_GetClickChargeTotalLog", pcUSB_GetClickChargeTotalLog, true},
    };
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    for (const auto& d : kDevices) {
        const int n = indexOf(d);
        ASSERT_GT(n, 0);
        for (const auto& e : exports) {
            SCOPED_TRACE(std::string(d.model) + " " + e.name);
            UsbStatusRecord st{};
            ASSERT_EQ(e.pc ? pcUSB_Open(n, &st) : USB_Open(n, &st), n);
            int32_t size = 0;
            const int32_t query = e.get(n, nullptr, 0, &size, &st);
            // Not every query has to succeed. A getter that returns something other than 1, or a
            // size of 0, is passed over for that printer without a failure, so the read is proved
            // only for records the printer reports.
            if (query == 1 && size > 0) {
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                int32_t got = 0;
                EXPECT_EQ(e.get(n, buf.data(), size, &got, &st), 1);
                EXPECT_EQ(got, size);
                EXPECT_EQ(st.DEVICE_STATUS, 1);
            }
            e.pc ? pcUSB_Close(n) : USB_Close(n);
        }
        // The flagged log reads and the large-log list.
        UsbStatusRecord st{};
        ASSERT_EQ(pcUSB_Open(n, &st), n);
        // These two take one more argument, a flag ahead of the size pointer, so they do not fit
        // the Getter type and cannot stand in the table above.
        for (auto get : {pcUSB_GetErrorLog, pcUSB_GetMainteLog}) {
            int32_t size = 0;
            ASSERT_EQ(get(n, nullptr, 0, 1, &size, &st), 1) << d.model;
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            int32_t got = 0;
            EXPECT_EQ(get(n, buf.data(), size, 1, &got, &st), 1) << d.model;
            EXPECT_EQ(got, size) << d.model;
        }
        if (std::string(d.family) == "ZW") {
            uint16_t list = 0;
            int32_t got = 0;
            // The length is in bytes: 2 is room for a single 16-bit entry, and got must report
            // those 2 bytes.
            EXPECT_EQ(pcUSB_GetLargeLogList(n, &list, 2, &got, &st), 1);
            EXPECT_EQ(got, 2);
        }
        pcUSB_Close(n);
    }
}

// Reads a record, changes one bit, writes it back and reads it again. Only the changed byte is
// compared, and the change stays in the shared engine afterwards.
TEST_F(SimTintlink, RecordsWrittenBackAreStoredAsTheyWereRead) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    for (const auto& d : kDevices) {
        SCOPED_TRACE(d.model);
        const int n = indexOf(d);
        ASSERT_GT(n, 0);
        UsbStatusRecord st{};
        using Setter = int32_t (*)(int32_t, const void*, int32_t, UsbStatusRecord*);
        const std::pair<Getter, Setter> pairs[] = {
            {pcUSB_GetPaperInfo, pcUSB_SetPaperInfo},
            {pcUSB_GetReviseParameter, pcUSB_SetReviseParameter},
            {pcUSB_GetMediaRegAdjParameter, pcUSB_SetMediaRegAdjParameter}};
        for (const auto& [get, set] : pairs) {
            ASSERT_EQ(pcUSB_Open(n, &st), n);
            int32_t size = 0;
            ASSERT_EQ(get(n, nullptr, 0, &size, &st), 1);
            std::vector<uint8_t> rec(static_cast<size_t>(size));
            // size is both the buffer length going in and the count coming out, so the write below
            // sends as many bytes as were read.
            ASSERT_EQ(get(n, rec.data(), size, &size, &st), 1);
            // Flipping a bit alters the byte whatever it held, 0x00 to 0x01 or 0x05 to 0x04. A
            // write that was accepted but not stored would therefore give back the old value.
            rec[5] ^= 0x01;  // a change the printer must keep
            EXPECT_EQ(set(n, rec.data(), size, &st), 1);
            EXPECT_EQ(st.DEVICE_STATUS, 1);
            std::vector<uint8_t> back(rec.size());
            ASSERT_EQ(get(n, back.data(), size, &size, &st), 1);
            pcUSB_Close(n);
            EXPECT_EQ(back[5], rec[5]);
        }
        // The plain setters with their own packet forms.
        ASSERT_EQ(USB_Open(n, &st), n);
        int32_t size = 0;
        // The plain getter is called with a buffer larger than needed instead of a size query.
        // size then holds the real length, and the buffer is cut to it before the record is sent
        // back.
        std::vector<uint8_t> paper(6000);
        ASSERT_EQ(USB_GetPaperInfo(n, paper.data(), 6000, &size, &st), 1);
        paper.resize(static_cast<size_t>(size));
        EXPECT_EQ(USB_SetPaperInfo(n, paper.data(), size, &st), 1);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        std::vector<uint8_t> revise(700);
        ASSERT_EQ(USB_GetReviseParameter(n, revise.data(), 700, &size, &st), 1);
        // The buffer keeps its 700 bytes here; passing size limits the write to the part that was
        // filled.
        EXPECT_EQ(USB_SetReviseParameter(n, revise.data(), size, &st), 1);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        USB_Close(n);

        // An all-zero head record checks that the packet is accepted with status 1. It is not read
        // back.
        std::vector<uint8_t> head(504, 0);
        ASSERT_EQ(pcUSB_Open(n, &st), n);
        EXPECT_EQ(pcUSB_SetHeadInfo(n, head.data(), 504, &st), 1);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        if (std::string(d.family) == "GLN") {
            EXPECT_EQ(pcUSB_SetHeadProduct(n, head.data(), 504, &st), 1);
            EXPECT_EQ(st.DEVICE_STATUS, 1);
        }
        pcUSB_Close(n);
    }
}

TEST_F(SimTintlink, PrinterCommandsAreAcceptedAndMoveTheState) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    for (const auto& d : kDevices) {
        SCOPED_TRACE(d.model);
        const int n = indexOf(d);
        ASSERT_GT(n, 0);
        UsbStatusRecord st{};
        // A copy taken before the maintenance commands, so the comparison after them shows that
        // the engine logged something and did not merely answer.
        const auto mainte = sim(d).record("maintelog");
        // These calls return the device index on success, not 1 as the getters do, and need no
        // open by the test beforehand.
        EXPECT_EQ(pcUSBLibMaintenance(n, 0x0100, &st), n);
        EXPECT_EQ(pcUSBLibMaintenanceXQ(n, 0x0102, 0x0003, &st), n);
        EXPECT_EQ(st.DEVICE_STATUS, 1);
        EXPECT_NE(sim(d).record("maintelog"), mainte);
        EXPECT_EQ(pcUSBLibKeyInfo(n, 0x8004, &st), n);  // MENU
        EXPECT_EQ(pcUSBLibKeyInfo(n, 0x0004, &st), n);
        OfflinePrintParams off{};
        EXPECT_EQ(pcUSBLibOffline(n, &off, &st), n);
        SpecialPrintParams sp{};
        EXPECT_EQ(pcUSBLibSpecial(n, &sp, &st), n);
        EXPECT_EQ(pcUSBLibInformation(n, 3, &st), n);
        HeaterParams hp{};
        hp.bytes[0] = 0x02;  // after-heater valid (host order u16 at 0)
        const uint32_t set = 360;
        // The set point goes in as four bytes at offset 2 but is read back below as two; 360 fits
        // in 16 bits, so nothing is lost.
        std::memcpy(hp.bytes + 2, &set, 4);
        // The length of the heater record depends on the family: 23 bytes for GLN, 32 for the
        // others.
        EXPECT_EQ(pcUSBLibHeater(n, &hp, std::string(d.family) == "GLN" ? 23 : 32, &st), n);

        uint8_t cur[512] = {};
        int32_t got = 0;
        ASSERT_EQ(pcUSB_Open(n, &st), n);
        ASSERT_EQ(pcUSB_GetCurrent(n, cur, 512, &got, &st), 1);
        pcUSB_Close(n);
        // GLN lays out its current record differently, so both offsets depend on the family: the
        // set point at 30 instead of 32 and the display text at 53 instead of 58.
        const size_t setAt = std::string(d.family) == "GLN" ? 30 : 32,
                     textAt = std::string(d.family) == "GLN" ? 53 : 58;
        uint16_t setPoint = 0;
        std::memcpy(&setPoint, cur + setAt, 2);
        EXPECT_EQ(setPoint, 360);
        // The length of 4 is given because the text is cut out of a larger field. The menu opened
        // by the key press must still be showing after the offline, special, information and
        // heater commands.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(cur + textAt), 4), "MENU");
        EXPECT_EQ(pcUSBLibKeyInfo(n, 0x8003, &st), n);  // CANCEL: back to the ready screen
    }
}

TEST_F(SimTintlink, PrintJobsArriveAsTheImageThatWasSent) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    // One printer each of XQ, GLN, XQ2 and ZW, which covers the four different open calls used
    // below.
    for (const Device* d : {&kDevices[0], &kDevices[2], &kDevices[4], &kDevices[6]}) {
        SCOPED_TRACE(d->model);
        const int n = indexOf(*d);
        ASSERT_GT(n, 0);
        const std::string family = d->family;
        const uint32_t width = 100, lines = 600;
        UsbStatusRecord st{};
        size_t lineSize = 0;
        if (family == "ZW") {
            JobStartRecordZK job{};
            job.horizontalDpi = 720;
            job.width = width;
            job.totalLines = lines;
            job.colorMask = 0x7F;
            std::strcpy(job.texts[0], "SIMJOB");
            ASSERT_EQ(USBLibOpenZK(n, &job, &st), n);
            // Bits per pixel times colours times 16-bit words times 2 bytes. 100 pixels at one bit
            // need 6.25 words, rounded up to 7, and the mask 0x7F has 7 colours: 1 * 7 * 7 * 2 =
            // 98 bytes.
            lineSize = 1 * 7 * 7 * 2;
        } else {
            JobStartRecord job{};
            job.horizontalDpi = 600;
            job.width = width;
            job.totalLines = lines;
            job.colorMask = 0x0F;
            job.bitsPerPixel = 2;
            // The three open calls share a signature and a job record, so only the function
            // differs. ZW needs its own record type and is handled apart.
            auto open = family == "GLN" ? USBLibOpenGLN : family == "XQ" ? USBLibOpenXQ : USBLibOpenXQ2;
            ASSERT_EQ(open(n, &job, &st), n);
            // The same sum with 2 bits per pixel and the 4 colours of mask 0x0F: 2 * 4 * 7 * 2 =
            // 112 bytes. A wrong size here would disagree with the lineSize the engine worked out.
            lineSize = 2 * 4 * 7 * 2;
        }
        std::vector<uint8_t> image(lineSize * lines);
        for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + i / lineSize);
        for (uint32_t line = 0; line < lines;) {
            // At most 256 lines go in one write, so the 600 lines are sent as 256, 256 and 88. The
            // short last band is part of what is tested.
            const uint32_t count = std::min<uint32_t>(256, lines - line);
            const uint8_t* raster = image.data() + line * lineSize;
            int32_t r = 0;
            if (family == "ZW") {
                InkMediaRecord set{}, result{};
                r = USBLibWriteZK(n, count, static_cast<int32_t>(lineSize), raster, &set, &st, &result);
            } else {
                r = USBLibWrite(n, count, static_cast<int32_t>(lineSize), raster, &st);
            }
            ASSERT_EQ(r, 1) << "at line " << line;
            line += count;
        }
        EXPECT_EQ(USBLibClose(n), 1);
        // The engine keeps the jobs of earlier tests as well, so the one just sent is the last in
        // the list. It is read after USBLibClose, when the job must be complete.
        const auto jobs = sim(*d).receivedJobs();
        ASSERT_FALSE(jobs.empty());
        EXPECT_EQ(jobs.back().lineSize, lineSize);
        EXPECT_TRUE(jobs.back().complete);
        EXPECT_EQ(jobs.back().raster, image);
    }
}

TEST_F(SimTintlink, PiecewiseBulkAndFirmwareTransfers) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    const Device& zw = kDevices[6];
    const int n = indexOf(zw);
    ASSERT_GT(n, 0);
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(n, &st), n);
    std::vector<uint8_t> total(4716);
    int32_t got = 0;
    ASSERT_EQ(pcUSB_GetClickChargeTotalLog(n, total.data(), 4716, &got, &st), 1);
    EXPECT_EQ(got, 4716);
    // Compared byte for byte with the engine's own record, so this read must not change the byte
    // order of anything.
    EXPECT_EQ(total, sim(zw).record("clickchargetotal"));
    // 65000 bytes of data and 12 more. The first eight bytes hold the total size and the length of
    // this chunk.
    std::vector<uint8_t> page(65012);
    ASSERT_EQ(pcUSB_GetBulkData(n, page.data(), 65012, 512, 0, &got, &st), 1);
    uint32_t size = 0, chunk = 0;
    std::memcpy(&size, page.data(), 4);
    std::memcpy(&chunk, page.data() + 4, 4);
    // The total must exceed one chunk, otherwise the read would not show that a page of a larger
    // log is returned.
    EXPECT_GT(size, 65000u);
    EXPECT_EQ(chunk, 65000u);
    pcUSB_Close(n);

    const auto path = s_dir / "firmware.bin";
    std::vector<char> fw(5000);
    // Multiplying by 7 runs through all 256 byte values, so zeros and line-end bytes must come
    // through unchanged.
    for (size_t i = 0; i < fw.size(); ++i) fw[i] = static_cast<char>(i * 7);
    // The stream is a temporary that closes at the end of this statement. The file is therefore
    // flushed to disk before USB_SetSystemProgram opens it by path.
    std::ofstream(path, std::ios::binary).write(fw.data(), static_cast<std::streamsize>(fw.size()));
    const int x = indexOf(kDevices[0]);
    ASSERT_EQ(USB_Open(x, &st), x);
    EXPECT_EQ(USB_SetSystemProgram(x, path.c_str(), &st), 1);
    // The version-up command follows the transfer, on the same open handle.
    EXPECT_EQ(USB_ExecVersionUp(x, &st), 1);
    USB_Close(x);
    const auto received = sim(kDevices[0]).receivedFirmware();
    EXPECT_EQ(std::vector<char>(received.begin(), received.end()), fw);
}

// Sets one fault at a time on the first printer and checks what the caller gets. Each fault is
// used up or switched off before the next, since a leftover one would disturb the following steps
// and the other tests.
TEST_F(SimTintlink, InjectedFaultsReachTheCaller) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    const Device& d = kDevices[0];
    const int n = indexOf(d);
    ASSERT_GT(n, 0);
    auto ctl = [&](std::vector<std::string> args) { s_server->control(d.serial, args); };
    auto readInk = [&](UsbStatusRecord& st) {
        // -100 marks a failed open, so it cannot be mistaken for the -1 that a refused read
        // returns.
        if (pcUSB_Open(n, &st) != n) return -100;
        std::vector<uint8_t> ink(512);
        int32_t got = 0;
        const int32_t r = pcUSB_GetInkInfo(n, ink.data(), 512, &got, &st);
        pcUSB_Close(n);
        return r;
    };
    UsbStatusRecord st{};

    // Refused: the busy poll and the command itself.
    ctl({"refuse", "2"});
    EXPECT_EQ(pcUSBLibMaintenanceXQ(n, 0x0102, 0x0003, &st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 0x0004);
    // The count of 2 is used up by the failed call, so the same command now succeeds without any
    // reset.
    EXPECT_EQ(pcUSBLibMaintenanceXQ(n, 0x0102, 0x0003, &st), n);

    // Busy: the getter's busy check refuses it; the status words reach the caller.
    ctl({"status", "0x0A", "3", "0", "0", "0", "0"});
    EXPECT_EQ(readInk(st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 0x0A);
    EXPECT_EQ(st.BUSY, 3);
    // A forced status stays until it is set back to auto, unlike the counted faults, so this line
    // is needed before the next read can work.
    ctl({"status", "auto"});
    EXPECT_EQ(readInk(st), 1);

    // A reply cut short, no reply at all, a late reply: the first two fail, the printer then answers again.
    for (std::vector<std::string> fault :
         {std::vector<std::string>{"short", "10"}, std::vector<std::string>{"silent", "1"}}) {
        ctl(fault);
        // Only success is ruled out, because the two faults need not give the same error code. The
        // second read shows that the fault is spent and that no remains of the broken reply spoil
        // the next one.
        EXPECT_NE(readInk(st), 1) << fault[0];
        EXPECT_EQ(readInk(st), 1) << fault[0];
    }
    ctl({"delay", "200"});
    // The delayed reply still comes within the timeout set for the suite, so the caller sees an
    // ordinary success.
    EXPECT_EQ(readInk(st), 1);
    ctl({"delay", "0"});

    // Out-of-range fields arrive as poked; an unplugged printer cannot be opened until it is back.
    ctl({"field", "printer", "8", "00000000"});
    ASSERT_EQ(pcUSB_Open(n, &st), n);
    uint8_t info[512];
    int32_t got = 0;
    ASSERT_EQ(pcUSB_GetPrinterInfo(n, info, 512, &got, &st), 1);
    pcUSB_Close(n);
    EXPECT_EQ(info[8] | info[9] | info[10] | info[11], 0);
    // Puts back the value that the probe test expects of an XQ printer, as the engine is shared
    // with it.
    ctl({"capability", "1"});
    s_server->unplug(d.serial);
    EXPECT_EQ(pcUSB_Open(n, &st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 0x20);
    EXPECT_EQ(st.COR1, 14);
    s_server->replug(d.serial);
    // The index stays valid across unplugging and replugging; no new scan is made in between.
    EXPECT_EQ(pcUSB_Open(n, &st), n);
    pcUSB_Close(n);
}

TEST_F(SimTintlink, ZwBandAnsweredNotReadyIsResentAfterAReopen) {
    int32_t indices[16];
    ASSERT_EQ(USBLibGetDeviceInfo(indices), kCount);
    const Device& d = kDevices[6];
    const int n = indexOf(d);
    ASSERT_GT(n, 0);
    s_server->control(d.serial, {"not-ready", "1"});
    // Read before the job is opened, because printing may change the level.
    const uint8_t inkBefore = sim(d).record("current")[46];
    JobStartRecordZK job{};
    job.horizontalDpi = 600;  // 2 bits per pixel
    job.width = 16;
    job.totalLines = 300;
    job.colorMask = 0x01;
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenZK(n, &job, &st), n);
    // Four bytes a line: 16 pixels fill one 16-bit word, times 2 bits and one colour. 300 lines
    // make 1200 bytes.
    std::vector<uint8_t> image(4 * 300);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i ^ (i >> 3));
    InkMediaRecord set{}, result{};
    EXPECT_EQ(USBLibWriteZK(n, 256, 4, image.data(), &set, &st, &result), 0) << "not ready: resend later";
    // The same 256 lines are sent again from the same address. The refused band must not have been
    // kept, or the raster compared at the end would hold it twice.
    EXPECT_EQ(USBLibWriteZK(n, 256, 4, image.data(), &set, &st, &result), 1);
    // The band reply carries the ink level the printer had before this job's first band.
    EXPECT_EQ(result.INK_K, inkBefore);
    // The remaining 300 - 256 = 44 lines start at byte 4 * 256 = 1024.
    EXPECT_EQ(USBLibWriteZK(n, 44, 4, image.data() + 4 * 256, &set, &st, &result), 1);
    EXPECT_EQ(USBLibGetStatusZK(n, &set, &st, &result), 1);
    EXPECT_EQ(USBLibClose(n), 1);
    const auto jobs = sim(d).receivedJobs();
    EXPECT_TRUE(jobs.back().complete);
    EXPECT_EQ(jobs.back().raster, image);
}
