// Vendor names for the USB descriptor report: the supported printers' own ids first, then the
// system's usb.ids list (Debian's usb.ids package); without that file only the built-in rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UsbVendorRow {
    uint16_t wId;
    std::string strName;
};

class CUsbVendorTable {
public:
    // The table of the system (read once, on first use).
    static const CUsbVendorTable& System();
    // Rows from a usb.ids text file behind the built-in rows; a missing file leaves the built-in rows.
    static CUsbVendorTable FromFile(const std::string& strPath);
    // Vendor lines of a usb.ids text: "vvvv  Name" at the start of a line.
    void AddUsbIdsText(const std::string& strText);

    // The first row with that id, empty for an unknown id or 0.
    std::string Find(uint16_t wId) const;

    std::vector<UsbVendorRow> m_Rows;
};
