// The in-process fake backend (ORVANT_USB_BACKEND=fake or SelectBackend("fake")): devices a test
// defines, failures it injects, and a record of every driver control issued.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/usbdriver/UsbDescriptors.h"

namespace usbdriver::fake {

struct Device {
    std::string path;  // empty: a path is made up from the ids
    DescriptorSet descriptors;
    bool present = true;          // false: not enumerated; an open handle sees CHECK 0, other controls fail
    bool failOpen = false;        // CreateFile on the path fails
    bool failDescriptor = false;  // every get-descriptor control fails
    bool failControl = false;     // control transfers fail
    std::vector<uint8_t> controlInData;  // what a data-in control transfer returns
    uint16_t endpointStatus = 0;
};

struct Call {
    std::string devicePath;
    bool onPipe = false;  // issued on a pipe handle
    int pipeNumber = -1;  // for pipe controls
    uint32_t code = 0;
    std::vector<uint8_t> input;
    uint32_t outputSize = 0;
};

// What a pipe open asks for; the provider returns the caller's end (ownership passes to the driver and
// then to its caller), or -1 to refuse.
struct PipeRequest {
    int deviceId = 0;
    int interfaceNumber = 0;
    int pipeNumber = 0;
};
using PipeProvider = std::function<int(const PipeRequest&)>;

// Removes every device, call and provider. Handles still open keep working on no device.
void Reset();
// Adds a device at the end of the enumeration order; returns its id.
int AddDevice(Device device);
// A printer device with the standard descriptors.
Device MakePrinter(uint16_t vendorId, uint16_t productId, const std::string& serial,
                   const std::string& product = "VRQKT-4100");
void SetPresent(int id, bool present);
void SetFailures(int id, bool failOpen, bool failDescriptor, bool failControl);
std::string PathOf(int id);
// Number of device handles open on fake devices (to prove nothing leaked).
int OpenDeviceCount();
std::vector<Call> Calls();
void ClearCalls();
// Without a provider, a pipe open makes a socket pair and keeps the device end, which PipePeer returns
// (-1 when that pipe was never opened); the fake owns it.
void SetPipeProvider(PipeProvider provider);
int PipePeer(int id, int pipeNumber);

}  // namespace usbdriver::fake
