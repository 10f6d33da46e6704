// How the libusb backend names real printers and maps the driver's requests onto libusb calls;
// pure functions so they can be tested without hardware.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace usbdriver {

// True when (vendor, product) is in the build's table of supported printers.
bool IsSupportedPrinter(uint16_t vendorId, uint16_t productId);

// "\\?\usb#vid_VVVV&pid_PPPP#B-P.P.P#{7a3f19c2-...}": stable while the printer stays on its port.
std::string UsbDevicePath(uint16_t vendorId, uint16_t productId, uint8_t bus, std::span<const uint8_t> ports);

// Endpoint addresses of interface 0 (alternate setting 0) in descriptor order, from a configuration
// descriptor set; pipe n is endpoint n of this list.
std::vector<uint8_t> InterfaceEndpoints(std::span<const uint8_t> configuration, uint8_t interfaceNumber = 0);

// wIndex of the standard GET_STATUS request for the driver's {recipient, index} input: an endpoint
// index below the endpoint count names that pipe's endpoint, any other value is passed as it is.
uint16_t StatusIndex(uint16_t recipient, uint16_t index, std::span<const uint8_t> endpoints);

}  // namespace usbdriver
