// Printer discovery at start-up and the family probes that fill the shared printer list. These run
// on the UI thread before any polling thread exists and take no g_csUsb.
#include <algorithm>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/sys/Clock.h"

namespace {

// Builds the list of attached, supported printers. Enumeration collects device indices and then
// product names, matches each name against the model table, and probes the matches with the calls
// of their family. A probe opens the device, reads one 512-byte information block, closes it and
// decodes the block into the caller's entry. Probes overwrite m_Status and m_nReplyLength as they
// go, while m_nDevice is borrowed and put back. Each successful probe also sets the
// application-wide ink counts, so they describe the printer probed last.
constexpr uint32_t kRetryPauseMs = 300;
constexpr int kPrinterInfoSize = 512;

// Supported product names in the order a printer's name is compared with them, and the probe.
struct SupportedModel {
    const char* pszName;
    char cFamily;  // 'G' GLN, 'Q' XQ, 'P' plain XQ (capability word first), 'Z' ZW
};
constexpr SupportedModel kModels[] = {
    {"VRQKT-1600", 'G'}, {"VRQKT-1500", 'G'}, {"VRQKT-4100-2x", 'Q'}, {"VRQKT-4300-2x", 'Q'},
    {"VRQKT-4100", 'P'}, {"VRQKT-4300", 'P'}, {"VRQKT-2200", 'Z'},
};

// The comparison runs through the terminator, so only an exact name matches: "VRQKT-4100-2x" never
// falls into the "VRQKT-4100" row. Null and empty names match nothing.
const SupportedModel* FindModel(const char* pszProduct) {
    if (!pszProduct) return nullptr;
    for (const SupportedModel& m : kModels) {
        if (std::strncmp(pszProduct, m.pszName, 32) == 0) return &m;
    }
    return nullptr;
}

void TraceDiscovery(int nSite) { theApp.m_TraceLog.Add("CUsbIf::GetConnectPrinterList", nSite, 1); }

}  // namespace

int CUsbIf::GetConnectPrinterList(SharedPrinterEntry* pEntries) {
    if (!pEntries) return 0;
    const int nSavedDevice = m_nDevice;
    int32_t devices[16] = {};
    int n = USBLibGetDeviceInfo(devices);
    if (n <= 0) {
        TraceDiscovery(719);
        Sleep(kRetryPauseMs);
        n = USBLibGetDeviceInfo(devices);
    }
    if (n <= 0) {
        m_nDevice = nSavedDevice;
        return 0;
    }
    // The device and name arrays hold 16 entries, so a larger reported count must not drive the
    // loops below.
    n = std::min(n, 16);

    char names[16][33] = {};
    for (int i = 0; i < n; ++i) {
        if (USBLibGetDeviceName(devices[i], names[i]) != 1) {
            // A name that cannot be read becomes empty, which matches no model, so this device is
            // skipped while the others are still listed.
            std::memset(names[i], 0, sizeof names[i]);
            TraceDiscovery(733);
            Sleep(kRetryPauseMs);
            if (USBLibGetDeviceName(devices[i], names[i]) != 1) std::memset(names[i], 0, sizeof names[i]);
        }
        names[i][32] = 0;
    }

    int nCount = 0;
    for (int i = 0; i < n && nCount < 16; ++i) {
        m_nDevice = devices[i];
        if (!FindModel(names[i])) continue;
        // The slot advances only after a successful probe. If devices 0 and 2 answer but 1 does
        // not, they fill entries 0 and 1 without a gap.
        SharedPrinterEntry& entry = pEntries[nCount];
        bool bFilled = ProbePrinter(names[i], entry, devices[i]);
        if (!bFilled) {
            TraceDiscovery(755);
            Sleep(kRetryPauseMs);
            bFilled = ProbePrinter(names[i], entry, devices[i]);
        }
        if (bFilled) ++nCount;
    }
    m_nDevice = nSavedDevice;
    return nCount;
}

bool CUsbIf::ProbePrinter(const char* pszProduct, SharedPrinterEntry& entry, int nDevice) {
    const SupportedModel* pModel = FindModel(pszProduct);
    if (!pModel) return false;
    switch (pModel->cFamily) {
        case 'G':
            return ProbeGLN(entry, pszProduct, nDevice);
        case 'Q':
            return ProbeXQ(entry, pszProduct, nDevice);
        case 'P': {
            // HasCapabilityWordXQ opens m_nDevice rather than taking an index, so the member is
            // switched for that one call. A zero word refuses the printer before the XQ probe is
            // tried.
            const int nSaved = m_nDevice;
            m_nDevice = nDevice;
            const bool bWord = HasCapabilityWordXQ();
            m_nDevice = nSaved;
            return bWord && ProbeXQ(entry, pszProduct, nDevice);
        }
        case 'Z':
            return ProbeZW(entry, pszProduct, nDevice);
    }
    return false;
}

bool CUsbIf::ProbeGLN(SharedPrinterEntry& entry, const char* pszProduct, int nDevice) {
    return ProbeFamily(entry, pszProduct, nDevice, 'G');
}
bool CUsbIf::ProbeXQ(SharedPrinterEntry& entry, const char* pszProduct, int nDevice) {
    return ProbeFamily(entry, pszProduct, nDevice, 'Q');
}
bool CUsbIf::ProbeZW(SharedPrinterEntry& entry, const char* pszProduct, int nDevice) {
    return ProbeFamily(entry, pszProduct, nDevice, 'Z');
}

// Writes to the entry only after every check has passed, so a failed probe leaves it as it was.
// The device must report ready both after the open and after the read.
bool CUsbIf::ProbeFamily(SharedPrinterEntry& entry, const char* pszProduct, int nDevice, char cFamily) {
    uint8_t info[kPrinterInfoSize] = {};
    m_nReplyLength = 0;
    const int32_t h = pcUSB_Open(nDevice, &m_Status);
    if (h == -1) return false;
    if (!(m_Status.DEVICE_STATUS & TINTLINK_DS_READY)) {
        pcUSB_Close(h);
        return false;
    }
    const int32_t nRead = pcUSB_GetPrinterInfo(h, info, kPrinterInfoSize, &m_nReplyLength, &m_Status);
    // Closed before the reply is judged, so no rejection below can leave the handle open.
    pcUSB_Close(h);
    if (nRead != 1 || !(m_Status.DEVICE_STATUS & TINTLINK_DS_READY) || !pszProduct || !pszProduct[0] ||
        info[12] == 0) {
        return false;
    }

    entry.deviceIndex = nDevice;
    std::memset(entry.model, 0, sizeof entry.model);
    std::strncpy(entry.model, pszProduct, 32);
    std::memset(entry.serial, 0, sizeof entry.serial);
    std::memcpy(entry.serial, info + 12, 8);
    std::memcpy(&entry.capability, info + 8, 4);
    const bool bGLN = cFamily == 'G';
    // GLN replies keep language and units at bytes 22 to 24, the other families at 31 to 33.
    entry.language = info[bGLN ? 22 : 31];
    entry.sizeUnit = info[bGLN ? 23 : 32];
    entry.tempUnit = info[bGLN ? 24 : 33];
    entry.dateFormat = cFamily == 'Z' ? info[51] : 0;
    int nSlots = 0;
    switch (cFamily) {
        case 'G':
            entry.colorVariant = info[45];
            entry.inkColors = info[59];
            nSlots = info[58];
            break;
        case 'Q':
            // Slots and inks can differ here: byte 28 equal to 1 gives 4 inks in 8 slots. In the
            // ZW case below they are equal, 6 or 7.
            entry.inkColors = info[28] == 1 ? 4 : 8;
            nSlots = 8;
            break;
        default:
            entry.inkColors = info[28] != 0 ? 7 : 6;
            nSlots = entry.inkColors;
            break;
    }
    entry.inkSlots = static_cast<uint8_t>(std::clamp(nSlots, 0, 255));
    theApp.m_nInkSlots = nSlots;
    theApp.m_nInkColors = entry.inkColors;
    return true;
}

bool CUsbIf::HasCapabilityWordXQ() {
    uint8_t info[kPrinterInfoSize] = {};
    const int32_t h = USB_Open(m_nDevice, &m_Status);
    if (h == -1) return false;
    bool bRead = false;
    if (m_Status.DEVICE_STATUS & TINTLINK_DS_READY) {
        m_nReplyLength = 0;
        bRead = USB_GetPrinterInfo(h, info, kPrinterInfoSize, &m_nReplyLength, &m_Status) == 1;
    }
    USB_Close(h);
    // These are the bytes ProbeFamily stores as the entry's capability. The buffer starts zeroed,
    // so a reply that leaves them unset counts as no word.
    uint32_t dwWord = 0;
    std::memcpy(&dwWord, info + 8, 4);
    return bRead && dwWord != 0;
}
