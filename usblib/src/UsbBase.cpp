/*
 * Opens one USB device through ktxusb, caches its descriptors and strings, and closes it again.
 * Open obtains the handle and ReadAll then fills the caches, from which the name and serial
 * lookups answer without touching the device. A handle of -1 means closed, and the hold begun in
 * Open lasts until CloseDevice ends it.
 */
#include "UsbBase.h"

#include <cstring>

#include "DeviceUseLock.h"
#include "ktxusb.h"

namespace tintlink {

CUsbBase::~CUsbBase() { CloseDevice(); }

int CUsbBase::Open(uint16_t vendorId, uint16_t productId, const char* serial) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // An object that is already open keeps its device, and the call reports 0.
    if (m_hDevice != -1) return 0;
    int flags = 0;
    if (vendorId != 0) flags |= KTXUSB_MATCH_VENDOR;
    if (productId != 0) flags |= KTXUSB_MATCH_PRODUCT;
    DeviceHoldBegin();

    if (serial && serial[0] != '\0') {
        // ktxusb knows which device holds which serial number, so the other printers are left alone;
        // only one it has not met yet is opened, once, and that must not meet another process's look.
        ScopedOpenLock alone;
        const int h = Ktxusb_Open_serial(flags, 0, 0, vendorId, productId, 0, serial);
        if (h != -1) m_hDevice = h;
    } else {
        int h = Ktxusb_Open_mask(flags, 0, 0, vendorId, productId, 0);
        if (h != -1) m_hDevice = h;
    }
    if (m_hDevice == -1) {
        // CloseDevice ends the hold only for a valid handle, so a failed open has to end it here.
        DeviceHoldEnd();
        return 0;
    }
    std::string found;
    // The serial number is checked again against the strings just read; a mismatch closes the
    // device.
    if (!ReadAll() || (serial && serial[0] != '\0' && (!GetSerialNumber(found) || found != serial))) {
        CloseDevice();
        return 0;
    }
    return 1;
}

int CUsbBase::ReadAll() {
    return ReadDeviceDescriptor() && ReadConfigurationDescriptor() && ReadStringDescriptors() ? 1 : 0;
}

void CUsbBase::CloseDevice() {
    if (m_hDevice != -1) {
        Ktxusb_Close(m_hDevice);
        m_hDevice = -1;
        DeviceHoldEnd();
    }
}

int CUsbBase::ReadDeviceDescriptor() {
    if (Ktxusb_Check(m_hDevice) != 0) return 0;
    uint8_t d[18] = {};
    if (!Ktxusb_GetDeviceDescriptor(m_hDevice, d)) return 0;
    std::memcpy(m_DeviceDescriptor.data(), d, sizeof d);
    return 1;
}

int CUsbBase::ReadConfigurationDescriptor() {
    if (Ktxusb_Check(m_hDevice) != 0) return 0;
    uint8_t head[9] = {};
    if (!Ktxusb_GetConfigurationDescriptor(m_hDevice, head, 9)) return 0;
    std::memcpy(m_ConfigurationDescriptor.data(), head, 9);
    m_EndpointDescriptors.clear();
    // The total length is little-endian: bytes 0x09 and 0x01 give 265.
    const size_t total = static_cast<size_t>(head[2] | (head[3] << 8));
    if (total == 0) return 1;
    std::vector<uint8_t> set(total, 0);
    // Failing to read the full set still counts as success, but leaves the endpoint list empty.
    if (!Ktxusb_GetConfigurationDescriptor(m_hDevice, set.data(), static_cast<int32_t>(total))) return 1;
    size_t at = 0;
    while (at + 2 <= total) {
        const size_t len = set[at];
        // A zero length or a descriptor running past the set ends the walk.
        if (len == 0 || at + len > total) break;
        const uint8_t type = set[at + 1];
        if (type == 4 && len >= 9) {
            // With several interface descriptors the last one stays, while endpoints of all of
            // them are collected.
            std::memcpy(m_InterfaceDescriptor.data(), &set[at], 9);
        } else if (type == 5 && len >= 7) {
            std::array<uint8_t, 7> ep{};
            std::memcpy(ep.data(), &set[at], 7);
            m_EndpointDescriptors.push_back(ep);
        }
        at += len;
    }
    return 1;
}

int CUsbBase::ReadStringDescriptors() {
    if (Ktxusb_Check(m_hDevice) != 0) return 0;
    m_Strings.clear();
    for (int i = 0; i < kMaxStrings; ++i) {
        char text[257] = {};
        // Stopping at the first failure keeps the position in m_Strings equal to the string index.
        if (!Ktxusb_GetStringDescriptor(m_hDevice, i, text, 256)) break;
        text[256] = '\0';
        m_Strings.emplace_back(text);
    }
    return 1;
}

int CUsbBase::StringAt(int index, std::string& text) const {
    text.clear();
    // In USB descriptors index 0 means that there is no such string. With three strings read, 1
    // and 2 succeed and 3 returns 0 with text empty.
    if (index == 0 || index >= static_cast<int>(m_Strings.size())) return 0;
    text = m_Strings[static_cast<size_t>(index)];
    return 1;
}

int CUsbBase::GetProductName(std::string& text) const { return StringAt(m_DeviceDescriptor[15], text); }
int CUsbBase::GetSerialNumber(std::string& text) const { return StringAt(m_DeviceDescriptor[16], text); }

}  // namespace tintlink
