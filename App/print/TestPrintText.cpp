// The texts of the test-print pages' reports.
#include "print/TestPrintText.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/UsbIf.h"
#include "platform/sys/CodePage.h"
#include "print/UsbVendorTable.h"
#include "records/InfoPrintArea.h"

namespace testprint {

namespace {

// The result is cut at 511 characters, the buffer less its terminator. The attribute lets the
// compiler check the arguments against the format text.
__attribute__((format(printf, 1, 2))) std::string Format(const char* pszFormat, ...) {
    char buf[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buf, sizeof buf, pszFormat, args);
    va_end(args);
    return buf;
}

// An index line with its string in parentheses when the index names a string that was read.
std::string IndexLine(const char* pszName, unsigned nIndex, const std::vector<std::string>& strings) {
    // In USB descriptors index 0 means that there is no string, and entry 0 of the list holds the
    // language code. An index past the end of the list prints as a bare number.
    if (nIndex != 0 && nIndex < strings.size())
        return Format("%s0x%02X (%s)\r\n", pszName, nIndex, strings[nIndex].c_str());
    return Format("%s0x%02X\r\n", pszName, nIndex);
}

// USB descriptors store words with the low byte first: the bytes 0x00 0x02 give 0x0200.
unsigned W16(const uint8_t* p) { return unsigned{p[0]} | unsigned{p[1]} << 8; }

}  // namespace

// The last two positive numbers in the name become width and height; with fewer than two, both
// stay 0. For "job_1200_800.bin" the token "job" is skipped, 1200 and 800 are kept and "bin" reads
// as 0 and is dropped, giving 1200 x 800.
void ParseBinFileName(const std::string& strPath, int& nWidth, int& nHeight) {
    nWidth = 0;
    nHeight = 0;
    auto isDelim = [](char c) { return c == '_' || c == ' ' || c == '.'; };
    std::vector<int> numbers;
    size_t i = 0;
    // Skip the first token.
    while (i < strPath.size() && !isDelim(strPath[i])) ++i;
    while (i < strPath.size()) {
        // strPath[i] is the delimiter that ended the previous token; read right after it.
        const long n = std::strtol(strPath.c_str() + i + 1, nullptr, 10);
        // strtol returns 0 for a token that does not start with a number, so the lower bound drops
        // plain words. The upper bound keeps the cast to int in range.
        if (n >= 1 && n <= 0x7FFFFFFF) numbers.push_back(static_cast<int>(n));
        // Stepping past the delimiter comes first; otherwise the inner loop would stop on it at
        // once and the outer loop would never end.
        ++i;
        while (i < strPath.size() && !isDelim(strPath[i])) ++i;
    }
    if (numbers.size() >= 2) {
        // Counting from the end ignores earlier numbers: "a_3_1200_800.bin" still gives 1200 x
        // 800.
        nWidth = numbers[numbers.size() - 2];
        nHeight = numbers.back();
    }
}

std::string UsbInfoReport(const UsbInfo& info, const CUsbVendorTable& vendors) {
    std::vector<std::string> strings;
    // The order must match StringList, because the descriptors refer to strings by their position
    // in it.
    for (const std::wstring& s : info.StringList) strings.push_back(ToUtf8(s));
    const uint8_t* d = info.DeviceDescriptor;
    std::string r = "Device Descriptor:\r\n";
    r += Format("bcdUSB:             0x%04X\r\n", W16(d + 2));
    r += Format("bDeviceClass:         0x%02X\r\n", d[4]);
    r += Format("bDeviceSubClass:      0x%02X\r\n", d[5]);
    r += Format("bDeviceProtocol:      0x%02X\r\n", d[6]);
    r += Format("bMaxPacketSize0:      0x%02X (%d)\r\n", d[7], d[7]);
    const unsigned nVendor = W16(d + 8);
    r += Format("idVendor:           0x%04X (%s)\r\n", nVendor,
                vendors.Find(static_cast<uint16_t>(nVendor)).c_str());
    // The vendor name comes from the table, but the product name is the device's own string, found
    // through the iProduct byte under the same index check as in IndexLine.
    const unsigned iProduct = d[15];
    if (iProduct != 0 && iProduct < strings.size())
        r += Format("idProduct:          0x%04X (%s)\r\n", W16(d + 10), strings[iProduct].c_str());
    else
        r += Format("idProduct:          0x%04X\r\n", W16(d + 10));
    r += Format("bcdDevice:          0x%04X\r\n", W16(d + 12));
    r += IndexLine("iManufacturer:        ", d[14], strings);
    r += IndexLine("iProduct:             ", d[15], strings);
    r += IndexLine("iSerialNumber:        ", d[16], strings);
    r += Format("bNumConfigurations:   0x%02X\r\n", d[17]);
    r += "\r\n";

    const uint8_t* c = info.ConfigurationDescriptor;
    r += "Configuration Descriptor:\r\n";
    r += Format("wTotalLength:       0x%04X\r\n", W16(c + 2));
    r += Format("bNumInterfaces:       0x%02X\r\n", c[4]);
    r += Format("bConfigurationValue:  0x%02X\r\n", c[5]);
    r += IndexLine("iConfiguration:       ", c[6], strings);
    // The bracket is left open here and closed after the flags are decoded: 0xE0 gives "Self
    // Powered, Remote Wakeup".
    r += Format("bmAttributes:         0x%02X (", c[7]);
    r += (c[7] & 0x40) ? "Self Powered, " : "Bus Powered, ";
    if (c[7] & 0x20) r += "Remote Wakeup";
    r += ")\r\n";
    // The byte counts in units of 2 mA, so 0x32 prints as 100 mA.
    r += Format("MaxPower:             0x%02X (%d mA)\r\n", c[8], c[8] * 2);
    r += "\r\n";

    const uint8_t* f = info.InterfaceDescriptor;
    r += "Interface Descriptor:\r\n";
    r += Format("bInterfaceNumber:     0x%02X\r\n", f[2]);
    r += Format("bAlternateSetting:    0x%02X\r\n", f[3]);
    r += Format("bNumEndpoints:        0x%02X\r\n", f[4]);
    r += Format("bInterfaceClass:      0x%02X\r\n", f[5]);
    switch (f[5]) {
        case 1:
            r += " (Audio)\r\n";
            break;
        case 3:
            r += " (Human Interface Device)\r\n";
            break;
        case 7:
            r += " (Printer)\r\n";
            break;
        case 9:
            r += " (Hub)\r\n";
            break;
        default:
            break;
    }
    r += Format("bInterfaceSubClass:   0x%02X\r\n", f[6]);
    r += Format("bInterfaceProtocol:   0x%02X\r\n", f[7]);
    r += IndexLine("iInterface:           ", f[8], strings);
    r += "\r\n";

    static const char* const kTypes[] = {"Transfer Type:     Control\r\n", "Transfer Type: Isochronous\r\n",
                                         "Transfer Type:        Bulk\r\n", "Transfer Type:   Interrupt\r\n"};
    for (const auto& e : info.EndpointList) {
        r += "Endpoint Descriptor:\r\n";
        r += Format("bEndpointAddress:     0x%02X\r\n", e[2]);
        // The low two bits hold the transfer type, and the mask also keeps the index within the
        // four texts. An attribute byte of 0x02 selects Bulk.
        r += kTypes[e[3] & 3];
        const unsigned nPacket = unsigned{e[4]} | unsigned{e[5]} << 8;
        r += Format("wMaxPacketSize:     0x%04X (%d)\r\n", nPacket, nPacket);
        r += Format("bInterval:            0x%02X\r\n", e[6]);
        r += "\r\n";
    }
    r += "\r\n";

    r += "String Descriptor:\r\n";
    // Entry 0 is the language code and gets its own line, so the loop below starts at 1. An empty
    // list prints an empty value here.
    r += Format("0(LanguageCode) : %s\r\n", strings.empty() ? "" : strings[0].c_str());
    for (size_t i = 1; i < strings.size(); ++i)
        r += Format("%d : %s\r\n", static_cast<int>(i), strings[i].c_str());
    r += "\r\n";
    return r;
}

std::vector<LogEntry> PrintAreaReport(bool bRead, const uint8_t* p, bool bFineDraft,
                                      const UsbStatusRecord& s) {
    std::vector<LogEntry> out;
    // After a failed read only the status record is reported and p is not touched. In both
    // branches the second member is false on the opening line and on the last line of each block,
    // and true elsewhere.
    if (!bRead) {
        out.push_back({"Get print area information error.", false});
        out.push_back({Format("Status  (0x %x)", unsigned{s.DEVICE_STATUS}), true});
        out.push_back({Format("Busy    (0x %x)", unsigned{s.BUSY}), true});
        out.push_back({Format("Fatal   (0x %x)", unsigned{s.FATAL}), true});
        out.push_back({Format("Cor1    (0x %x)", unsigned{s.COR1}), true});
        out.push_back({Format("Cor2    (0x %x)", unsigned{s.COR2}), true});
        out.push_back({Format("Warning (0x %x)", unsigned{s.WARNING}), false});
        return out;
    }
    auto word = [p](int at) {
        // These words are stored high byte first, unlike those read by W16: 00 00 03 E8 gives
        // 1000. The bytes are widened to unsigned before the shift so that a high top bit does not
        // overflow an int.
        return static_cast<int32_t>(uint32_t{p[at]} << 24 | uint32_t{p[at + 1]} << 16 |
                                    uint32_t{p[at + 2]} << 8 | p[at + 3]);
    };
    out.push_back({"unit : 1/10 mm or 1/254 in.", false});
    out.push_back({Format("Current media size : %d", word(CInfoPrintArea::mediaSize)), true});
    out.push_back({"(normal mode)", true});
    out.push_back({Format("Left margin size   : %d", word(CInfoPrintArea::normalLeft)), true});
    out.push_back({Format("Right margin size  : %d", word(CInfoPrintArea::normalRight)), false});
    if (bFineDraft) {
        out.push_back({"(fine draft mode)", true});
        out.push_back({Format("Left margin size   : %d", word(CInfoPrintArea::fineDraftLeft)), true});
        out.push_back({Format("Right margin size  : %d", word(CInfoPrintArea::fineDraftRight)), false});
    }
    return out;
}

std::string DataSizeQuestion(uint64_t nFile, uint64_t nExpected) {
    auto part = [](const char* pszName, uint64_t n) {
        // Each size picks its unit on its own, so the two lines can differ. KB values are rounded
        // down: 0x80000000 bytes prints as 2097152 KB.
        if (n > 0x7FFFFFFF)
            return Format("    %s     ... %llu KB", pszName, static_cast<unsigned long long>(n >> 10));
        return Format("    %s     ... %llu B", pszName, static_cast<unsigned long long>(n));
    };
    return part("FileSize", nFile) + "\n" + part("PrintDataSize", nExpected);
}

int HeaterToStored(int nValue, bool bCelsius) {
    if (nValue == 0) return 0;
    // The stored unit is nine times the Celsius value, which keeps the Fahrenheit formula in whole
    // numbers: (F - 32) * 5 / 9 * 9 is F * 5 - 160. Thus 40 Celsius and 104 Fahrenheit both store
    // 360.
    return bCelsius ? nValue * 9 : nValue * 5 - 160;
}

int HeaterFromStored(int nStored, bool bCelsius) {
    if (nStored == 0) return 0;
    // A value read back in the unit it was entered in is exact: 360 gives 40 Celsius or 104
    // Fahrenheit. Across units the division drops the fraction: 100 Fahrenheit stores 340, which
    // reads as 37 Celsius.
    return bCelsius ? nStored / 9 : nStored / 5 + 32;
}

}  // namespace testprint
