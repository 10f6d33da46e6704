// Reading usb.ids: only vendor lines count; device, interface and class lines are indented or
// start with a letter keyword and are skipped.
#include "print/UsbVendorTable.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

CUsbVendorTable BuiltIn() {
    CUsbVendorTable t;
    t.m_Rows = {{0x2A5B, "Tintara"}, {0x2A5C, "Tintara"}};
    return t;
}

}  // namespace

void CUsbVendorTable::AddUsbIdsText(const std::string& strText) {
    std::istringstream in(strText);
    std::string line;
    while (std::getline(in, line)) {
        // Seven characters are the least a vendor line can have: four digits, two spaces and one
        // letter of the name. The length test comes first because it guards the two index
        // accesses.
        if (line.size() < 7 || line[4] != ' ' || line[5] != ' ') continue;
        int nId = 0;
        bool bHex = true;
        for (int i = 0; i < 4 && bHex; ++i) {
            const int d = HexDigit(line[i]);
            bHex = d >= 0;
            // A bad digit shifts -1 into nId, which does no harm since bHex then ends the loop and
            // the line is skipped.
            nId = nId << 4 | d;
        }
        if (!bHex || nId == 0) continue;
        // getline removes only the line feed, so a file with CRLF line ends would leave a carriage
        // return on the name; it is trimmed along with trailing blanks.
        std::string name = line.substr(6);
        while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
        // Duplicate ids are kept. Find returns the first match, so an earlier row, including a
        // built-in one, wins.
        m_Rows.push_back({static_cast<uint16_t>(nId), name});
    }
}

CUsbVendorTable CUsbVendorTable::FromFile(const std::string& strPath) {
    CUsbVendorTable t = BuiltIn();
    std::ifstream f(strPath, std::ios::binary);
    if (!f) return t;
    std::ostringstream text;
    text << f.rdbuf();
    t.AddUsbIdsText(text.str());
    return t;
}

const CUsbVendorTable& CUsbVendorTable::System() {
    // The first list that can be opened is used alone; the others are not merged in.
    static const CUsbVendorTable table = [] {
        for (const char* p :
             {"/usr/share/misc/usb.ids", "/var/lib/usbutils/usb.ids", "/usr/share/hwdata/usb.ids"}) {
            if (std::ifstream(p)) return FromFile(p);
        }
        return BuiltIn();
    }();
    return table;
}

std::string CUsbVendorTable::Find(uint16_t wId) const {
    if (wId == 0) return {};
    for (const UsbVendorRow& row : m_Rows)
        if (row.wId == wId) return row.strName;
    return {};
}
