// The (vendor id, product id) pairs of the supported printers, one per printer type, in scan order.
// These identifiers are supplied with the build; the values here are placeholders that the simulated
// printer presents too. Replace the table, not its users, to talk to real printers of another id set.
#pragma once

#include <cstdint>

namespace orvant_ids {

struct PrinterIdEntry {
    int type;  // PrinterTypeCode
    uint16_t vendorId;
    uint16_t productId;
};

inline constexpr uint16_t kMakerVendorId = 0x2A5B;
inline constexpr uint16_t kSecondVendorId = 0x2A5C;

// Scan order: types 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, then 256, 257, 258.
inline constexpr PrinterIdEntry kPrinterIds[15] = {
    {0, kMakerVendorId, 0x0100},    {1, kMakerVendorId, 0x0101},    {2, kMakerVendorId, 0x0102},
    {3, kMakerVendorId, 0x0103},    {4, kMakerVendorId, 0x0104},    {5, kMakerVendorId, 0x0105},
    {7, kMakerVendorId, 0x0107},    {8, kMakerVendorId, 0x0108},    {9, kMakerVendorId, 0x0109},
    {10, kMakerVendorId, 0x010A},   {11, kMakerVendorId, 0x010B},   {12, kMakerVendorId, 0x010C},
    {256, kSecondVendorId, 0x0200}, {257, kSecondVendorId, 0x0201}, {258, kSecondVendorId, 0x0202},
};

inline constexpr const PrinterIdEntry* FindPrinterType(int type) {
    for (const auto& e : kPrinterIds)
        if (e.type == type) return &e;
    return nullptr;
}

inline constexpr const PrinterIdEntry* FindPrinterIds(uint16_t vendorId, uint16_t productId) {
    for (const auto& e : kPrinterIds)
        if (e.vendorId == vendorId && e.productId == productId) return &e;
    return nullptr;
}

}  // namespace orvant_ids
