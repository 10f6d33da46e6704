/*
 * Helpers that translate USB facts into the forms the rest of the driver works with: whether a
 * vendor and product pair is known, the path text of a device, the endpoints of one interface and
 * the index of a status request. They keep no state and open nothing. InterfaceEndpoints lists
 * endpoint addresses in descriptor order, and StatusIndex takes a list of that form to turn a
 * position into an address.
 */
#include "platform/usbdriver/LibusbMapping.h"

#include <cstdio>

#include "platform/usbdriver/PrinterIds.h"

namespace usbdriver {

bool IsSupportedPrinter(uint16_t vendorId, uint16_t productId) {
    return orvant_ids::FindPrinterIds(vendorId, productId) != nullptr;
}

std::string UsbDevicePath(uint16_t vendorId, uint16_t productId, uint8_t bus,
                          std::span<const uint8_t> ports) {
    char head[48];
    // Bus 1 with ports {2, 3} ends up as "#1-2.3#" before the GUID. The longest head is 30
    // characters, so the 48-byte buffer never cuts it.
    std::snprintf(head, sizeof head, "\\\\?\\usb#vid_%04x&pid_%04x#%u-", vendorId, productId, unsigned{bus});
    std::string path = head;
    for (size_t i = 0; i < ports.size(); ++i) {
        if (i) path += '.';
        path += std::to_string(ports[i]);
    }
    if (ports.empty()) path += '0';
    return path + "#{7a3f19c2-5e84-4b0d-a6c1-2d9e80f4b357}";
}

std::vector<uint8_t> InterfaceEndpoints(std::span<const uint8_t> configuration, uint8_t interfaceNumber) {
    std::vector<uint8_t> endpoints;
    bool inInterface = false;
    size_t at = 0;
    while (at + 2 <= configuration.size()) {
        const uint8_t len = configuration[at];
        // A zero or overlong length would loop or read past the set: stop there.
        if (len < 2 || at + len > configuration.size()) break;
        const uint8_t type = configuration[at + 1];
        // Every interface descriptor sets the flag anew, and only alternate setting 0 turns it on,
        // so endpoints of other alternate settings are left out.
        if (type == 4 && len >= 4)
            inInterface = configuration[at + 2] == interfaceNumber && configuration[at + 3] == 0;
        else if (type == 5 && len >= 3 && inInterface)
            endpoints.push_back(configuration[at + 2]);
        at += len;
    }
    return endpoints;
}

uint16_t StatusIndex(uint16_t recipient, uint16_t index, std::span<const uint8_t> endpoints) {
    // Recipient 2 is an endpoint: index 1 with endpoints {0x01, 0x82} becomes 0x82. An index
    // beyond the list passes through unchanged.
    if (recipient == 2 && index < endpoints.size()) return endpoints[index];
    return index;
}

}  // namespace usbdriver
