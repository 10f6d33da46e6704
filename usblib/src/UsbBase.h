// One USB device opened through ktxusb, with copies of its descriptors and strings.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tintlink {

class CUsbBase {
public:
    CUsbBase() = default;
    virtual ~CUsbBase();
    CUsbBase(const CUsbBase&) = delete;
    CUsbBase& operator=(const CUsbBase&) = delete;

    // Opens the first matching device not yet held (vendor/product 0 match anything); with a non-empty
    // serial, the matching device whose serial-number string is byte for byte that text. 1 or 0; a
    // device whose descriptors cannot be read is released again.
    int Open(uint16_t vendorId, uint16_t productId, const char* serial);
    void CloseDevice();

    int ReadDeviceDescriptor();
    int ReadConfigurationDescriptor();
    int ReadStringDescriptors();

    // The string named by the device descriptor's product (byte 15) / serial-number (byte 16) index.
    int GetProductName(std::string& text) const;
    int GetSerialNumber(std::string& text) const;

    int DeviceHandle() const { return m_hDevice; }
    const uint8_t* DeviceDescriptor() const { return m_DeviceDescriptor.data(); }
    const uint8_t* ConfigurationDescriptor() const { return m_ConfigurationDescriptor.data(); }
    const uint8_t* InterfaceDescriptor() const { return m_InterfaceDescriptor.data(); }
    const std::vector<std::array<uint8_t, 7>>& EndpointDescriptors() const { return m_EndpointDescriptors; }
    const std::vector<std::string>& Strings() const { return m_Strings; }

    // The string-descriptor walk ends at the first failing index and never goes past this many.
    static constexpr int kMaxStrings = 256;

protected:
    int m_hDevice = -1;
    std::array<uint8_t, 18> m_DeviceDescriptor{};
    std::array<uint8_t, 9> m_ConfigurationDescriptor{};
    std::array<uint8_t, 9> m_InterfaceDescriptor{};
    std::vector<std::array<uint8_t, 7>> m_EndpointDescriptors;
    std::vector<std::string> m_Strings;
    std::recursive_mutex m_Lock;

private:
    int ReadAll();
    int StringAt(int index, std::string& text) const;
};

}  // namespace tintlink
