// Tintlink's reply and status parsing, fed what a printer might answer: the input chooses an export
// and gives the packets that arrive on the reply pipes while it runs. The driver is the in-process fake
// backend with socket-pair pipes, so nothing waits on a real device.
//   input: byte 0 selects the export; then packets of [flags][length hi][length lo][bytes], flags bit 0
//   sending the packet on the status pipe (3) instead of the reply pipe (2).
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "Timing.h"
#include "platform/usbdriver/FakeUsb.h"
#include "platform/usbdriver/PrinterIds.h"
#include "platform/usbdriver/UsbDriver.h"
#include "tintlink.h"

namespace {

namespace fake = usbdriver::fake;

struct Packet {
    int pipe;
    std::vector<uint8_t> bytes;
};

std::vector<Packet> g_packets;
std::vector<int> g_ours;  // our ends of this round's pipes, closed at its end
bool g_delivered[4] = {};

int OpenPipe(const fake::PipeRequest& r) {
    int sv[2];
    if (socketpair(AF_UNIX, usbdriver::PipeSocketType(r.pipeNumber) | SOCK_CLOEXEC, 0, sv) != 0) return -1;
    g_ours.push_back(sv[1]);
    if (r.pipeNumber >= 2 && r.pipeNumber <= 3 && !g_delivered[r.pipeNumber]) {
        g_delivered[r.pipeNumber] = true;
        for (const Packet& p : g_packets)
            if (p.pipe == r.pipeNumber) (void)!send(sv[1], p.bytes.data(), p.bytes.size(), MSG_NOSIGNAL);
    }
    // Whatever was sent is all the printer says: the host then reads the end of the pipe.
    if (r.pipeNumber >= 2) shutdown(sv[1], SHUT_WR);
    return sv[0];
}

void NoSleep(int) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ORVANT_USB_TIMEOUT_MS", "5", 1);
    usbdriver::SelectBackend("fake");
    fake::Reset();
    const auto* ids = orvant_ids::FindPrinterType(4);
    fake::AddDevice(fake::MakePrinter(ids->vendorId, ids->productId, "FUZZ0001", "VRQKT-4100"));
    fake::SetPipeProvider(OpenPipe);
    tintlink::SetSleepHook(NoSleep);
    int32_t devices[16] = {};
    USBLibGetDeviceInfo(devices);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t which = data[0];
    g_packets.clear();
    for (size_t at = 1; at + 3 <= size;) {
        const int pipe = (data[at] & 1) ? 3 : 2;
        size_t n = (static_cast<size_t>(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        n = std::min(n, size - at);
        g_packets.push_back({pipe, std::vector<uint8_t>(data + at, data + at + n)});
        at += n;
    }
    std::memset(g_delivered, 0, sizeof g_delivered);

    UsbStatusRecord st{};
    std::vector<uint8_t> buffer(0x10000);
    int32_t got = 0;
    const int32_t bufferSize = static_cast<int32_t>(buffer.size());
    switch (which % 12) {
        case 0:
            if (USB_Open(1, &st) == 1) {
                USB_GetPrinterInfo(1, buffer.data(), bufferSize, &got, &st);
                USB_Close(1);
            }
            break;
        case 1:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetPrinterInfo(1, buffer.data(), bufferSize, &got, &st);
                pcUSB_Close(1);
            }
            break;
        case 2:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetCurrent(1, buffer.data(), bufferSize, &got, &st);
                pcUSB_Close(1);
            }
            break;
        case 3:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetErrorLog(1, buffer.data(), bufferSize, 1, &got, &st);
                pcUSB_Close(1);
            }
            break;
        case 4:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetLargeLogList(1, reinterpret_cast<uint16_t*>(buffer.data()), bufferSize / 2, &got,
                                      &st);
                pcUSB_Close(1);
            }
            break;
        case 5:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetBulkData(1, buffer.data(), bufferSize, static_cast<uint16_t>(which >> 4), 0, &got,
                                  &st);
                pcUSB_Close(1);
            }
            break;
        case 6:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSBLibMaintenanceXQ(1, 20, 0x6F, &st);
                pcUSBLibGetStatus(1, &st);
                pcUSBLibClose(1);
                pcUSB_Close(1);
            }
            break;
        case 7:
            if (USB_Open(1, &st) == 1) {
                std::vector<uint8_t> record(256, 0x11);
                pcUSB_SetHeadInfo(1, record.data(), static_cast<int32_t>(record.size()), &st);
                USB_Close(1);
            }
            break;
        case 8:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetSensor(1, buffer.data(), bufferSize, &got, &st);
                pcUSB_Close(1);
            }
            break;
        case 9:
            if (pcUSB_Open(1, &st) == 1) {
                pcUSB_GetMediaRegAdjParameter(1, buffer.data(), bufferSize, &got, &st);
                pcUSB_Close(1);
            }
            break;
        case 10: {
            JobStartRecord rec{};
            rec.horizontalDpi = 720;
            rec.width = 256;
            rec.totalLines = 300;
            rec.colorMask = 0x0F;
            rec.bitsPerPixel = 2;
            if (USBLibOpenXQ(1, &rec, &st) == 1) {
                std::vector<uint8_t> raster(256 * 256);  // 256 lines of the job's 256 bytes
                USBLibWrite(1, 256, 0, raster.data(), &st);
                USBLibGetStatus(1, &st);
                USBLibClose(1);
            }
            break;
        }
        default:
            USBLibGetStatus(1, &st);
            break;
    }
    for (int fd : g_ours) close(fd);
    g_ours.clear();
    return 0;
}
