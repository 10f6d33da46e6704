// The fake backend: devices defined by the test in this process, with injected failures and a record
// of every control.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include "UsbBackend.h"
#include "platform/usbdriver/FakeUsb.h"
#include "platform/usbdriver/UsbDriver.h"

namespace usbdriver {

namespace {

// Serves the driver's device list, opens, pipes and controls from memory, as a test has set them
// up through the fake namespace. The shared state is a list of slots behind one mutex, and a
// device's id is its position in that list. FakeOpenDevice marks a slot as held and returns a
// FakeDevice, which keeps the id and the generation instead of a pointer and looks its slot up
// again on each call. Reset empties the list and raises the generation, so older handles find no
// slot.
struct FakeSlot {
    fake::Device device;
    // Set by FakeOpenDevice and cleared by the handle's destructor; OpenDeviceCount counts these
    // flags.
    bool held = false;
    // Device ends of the socket pairs made by openPipe when no provider is set, owned by the slot;
    // -1 where there is none.
    int peers[kPrinterPipeCount] = {-1, -1, -1, -1};
};

struct FakeState {
    std::mutex mutex;
    unsigned generation = 0;  // bumped by Reset, so handles of an earlier setup see no device
    std::vector<FakeSlot> slots;
    std::vector<fake::Call> calls;
    fake::PipeProvider provider;
};

FakeState& fakeState() {
    static FakeState* s = new FakeState;  // outlives the handles closed while the process unloads
    return *s;
}

// Setting each entry to -1 keeps a later call from closing a descriptor number that has since been
// reused. The callers hold the mutex.
void ClosePeers(FakeSlot& slot) {
    for (int& fd : slot.peers) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

class FakeDevice final : public BackendDevice {
public:
    FakeDevice(int id, unsigned generation) : m_id(id), m_generation(generation) {}

    // After a Reset find returns null here, so an old handle cannot release a new device that got
    // the same id.
    ~FakeDevice() override {
        FakeState& s = fakeState();
        std::lock_guard lock(s.mutex);
        if (FakeSlot* slot = find(s)) slot->held = false;
    }

    int openPipe(int iface, int pipe) override {
        FakeState& s = fakeState();
        // The provider is copied under the lock and called after it is released: it may then call
        // fake functions itself, which would otherwise deadlock on the same mutex.
        fake::PipeProvider provider;
        {
            std::lock_guard lock(s.mutex);
            FakeSlot* slot = find(s);
            if (!slot || !slot->device.present) {
                errno = ENODEV;
                return -1;
            }
            provider = s.provider;
            if (!provider) {
                if (pipe >= kPrinterPipeCount || iface != 0) {
                    errno = ENOENT;
                    return -1;
                }
                int sv[2];
                if (socketpair(AF_UNIX, PipeSocketType(pipe) | SOCK_CLOEXEC, 0, sv) != 0) return -1;
                // Opening a pipe again replaces its device end, so a descriptor got earlier from
                // PipePeer is no longer valid.
                if (slot->peers[pipe] >= 0) ::close(slot->peers[pipe]);
                slot->peers[pipe] = sv[1];
                return sv[0];
            }
        }
        const int fd = provider(fake::PipeRequest{m_id, iface, pipe});
        if (fd < 0) errno = ENOENT;
        return fd;
    }

    std::optional<uint32_t> control(uint32_t code, std::span<const uint8_t> in,
                                    std::span<uint8_t> out) override {
        FakeState& s = fakeState();
        std::lock_guard lock(s.mutex);
        FakeSlot* slot = find(s);
        // Recorded before any check, so refused controls are in the list too; a handle from before
        // a Reset leaves an empty path.
        s.calls.push_back(fake::Call{slot ? slot->device.path : std::string{}, false, -1, code,
                                     std::vector<uint8_t>(in.begin(), in.end()),
                                     static_cast<uint32_t>(out.size())});
        if (!slot) {
            errno = ENODEV;
            return std::nullopt;
        }
        const fake::Device& d = slot->device;
        // Answered ahead of the presence test below, because a removed device must report four
        // zero bytes, not an error. A present one gives 01 00 00 00.
        if (code == IOCTL_KTXUSB_CHECK) {
            if (out.size() < 4) {
                errno = EINVAL;
                return std::nullopt;
            }
            std::fill_n(out.begin(), 4, uint8_t{0});
            out[0] = d.present ? 1 : 0;
            return 4;
        }
        if (!d.present) {
            errno = ENODEV;
            return std::nullopt;
        }
        // A case that succeeds returns directly; each break is a refusal and ends in the EIO
        // below.
        switch (code) {
            case IOCTL_KTXUSB_GET_DESCRIPTOR: {
                if (d.failDescriptor) break;
                auto n = AnswerGetDescriptor(d.descriptors, in, out);
                if (!n) break;
                return n;
            }
            case IOCTL_KTXUSB_CONTROL_IN:
            case IOCTL_KTXUSB_CONTROL_OUT: {
                auto h = DecodeControlHeader(in);
                if (!h || d.failControl) break;
                // Zero output bytes: the data sent behind the header is found only in the recorded
                // input.
                if (code == IOCTL_KTXUSB_CONTROL_OUT) return 0;
                // The shorter side wins: 18 prepared bytes into a 64-byte buffer return 18, into
                // an 8-byte buffer the first 8.
                const size_t n = std::min(out.size(), d.controlInData.size());
                std::copy_n(d.controlInData.begin(), n, out.begin());
                return static_cast<uint32_t>(n);
            }
            case IOCTL_KTXUSB_GET_STATUS:
                // The recipient and index must be there but are not looked at, so one status
                // answers for all of them. It goes out low byte first: 0x0001 becomes 01 00.
                if (in.size() < 4 || out.size() < 2) break;
                out[0] = static_cast<uint8_t>(d.endpointStatus & 0xFF);
                out[1] = static_cast<uint8_t>(d.endpointStatus >> 8);
                return 2;
            case IOCTL_KTXUSB_RESET_DEVICE:
                return 0;
            default:
                break;
        }
        errno = EIO;
        return std::nullopt;
    }

    // Only records the call and reports presence; the pipe's sockets and whatever is queued in
    // them stay untouched.
    bool pipeControl(uint32_t code, int /*iface*/, int pipe) override {
        FakeState& s = fakeState();
        std::lock_guard lock(s.mutex);
        FakeSlot* slot = find(s);
        s.calls.push_back(fake::Call{slot ? slot->device.path : std::string{}, true, pipe, code, {}, 0});
        if (!slot || !slot->device.present) {
            errno = ENODEV;
            return false;
        }
        return true;
    }

private:
    // Call with the mutex held and use the result only while holding it, since AddDevice can move
    // the slots. The generation test matters because ids start at 0 again after a Reset.
    FakeSlot* find(FakeState& s) {
        if (s.generation != m_generation || m_id < 0 || static_cast<size_t>(m_id) >= s.slots.size())
            return nullptr;
        return &s.slots[static_cast<size_t>(m_id)];
    }

    int m_id;
    unsigned m_generation;
};

// The index counts present devices only: with slots 0, 1 and 2 and slot 1 absent, index 1 gives
// the path of slot 2.
std::optional<std::string> FakeInterfacePath(uint32_t index) {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    uint32_t n = 0;
    for (const FakeSlot& slot : s.slots)
        if (slot.device.present && n++ == index) return slot.device.path;
    return std::nullopt;
}

// Each added device is a device of its own, also where a test gives two of them one path.
std::vector<InterfaceEntry> FakeListInterfaces() {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    std::vector<InterfaceEntry> out;
    // Generation in the upper half, slot number plus one in the lower: slot 0 in generation 2
    // gives 0x200000001. The plus one keeps the value from being 0, which would mean that the path
    // alone tells the device.
    for (size_t i = 0; i < s.slots.size(); ++i)
        if (s.slots[i].device.present)
            out.push_back(InterfaceEntry{s.slots[i].device.path, (uint64_t{s.generation} << 32) | (i + 1)});
    return out;
}

// The first present device with this path decides. If it fails or is held, a later one with the
// same path is not tried.
std::unique_ptr<BackendDevice> FakeOpenDevice(const std::string& path) {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    for (size_t i = 0; i < s.slots.size(); ++i) {
        FakeSlot& slot = s.slots[i];
        if (slot.device.path != path || !slot.device.present) continue;
        if (slot.device.failOpen) {
            errno = EIO;
            return nullptr;
        }
        if (slot.held) {
            errno = EBUSY;
            return nullptr;
        }
        slot.held = true;
        return std::make_unique<FakeDevice>(static_cast<int>(i), s.generation);
    }
    errno = ENOENT;
    return nullptr;
}

}  // namespace

const Backend kFakeBackend = {"fake", FakeInterfacePath, FakeOpenDevice, FakeListInterfaces};

namespace fake {

// The held flags go with the slots, so OpenDeviceCount drops to 0 even while old handles exist.
void Reset() {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    for (FakeSlot& slot : s.slots) ClosePeers(slot);
    s.slots.clear();
    s.calls.clear();
    s.provider = nullptr;
    ++s.generation;
}

int AddDevice(Device device) {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    // The device descriptor stores its ids low byte first, vendor at 8 and product at 10, so the
    // higher offset is printed first: bytes 5b 2a give "2a5b". The slot number keeps two devices
    // with equal ids apart.
    if (device.path.empty()) {
        char buf[128];
        std::snprintf(buf, sizeof buf,
                      "\\\\?\\fake#vid_%02x%02x&pid_%02x%02x#%zu#{7a3f19c2-5e84-4b0d-a6c1-2d9e80f4b357}",
                      device.descriptors.device[9], device.descriptors.device[8],
                      device.descriptors.device[11], device.descriptors.device[10], s.slots.size());
        device.path = buf;
    }
    s.slots.push_back(FakeSlot{std::move(device), false, {-1, -1, -1, -1}});
    return static_cast<int>(s.slots.size() - 1);
}

Device MakePrinter(uint16_t vendorId, uint16_t productId, const std::string& serial,
                   const std::string& product) {
    Device d;
    d.descriptors = MakePrinterDescriptors(vendorId, productId, 0x0100, "Varnholt", product, serial);
    return d;
}

namespace {
// Runs f under the mutex, so f must not call a fake function that locks it. An unknown id skips f,
// which leaves the callers' defaults: an empty path, or -1.
template <typename F>
void WithSlot(int id, F&& f) {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    if (id >= 0 && static_cast<size_t>(id) < s.slots.size()) f(s.slots[static_cast<size_t>(id)]);
}
}  // namespace

// Setting a device present again does not bring its pipes back; they have to be opened anew.
void SetPresent(int id, bool present) {
    WithSlot(id, [&](FakeSlot& slot) {
        slot.device.present = present;
        if (!present) ClosePeers(slot);  // the host's pipe reads see the end at once
    });
}

void SetFailures(int id, bool failOpen, bool failDescriptor, bool failControl) {
    WithSlot(id, [&](FakeSlot& slot) {
        slot.device.failOpen = failOpen;
        slot.device.failDescriptor = failDescriptor;
        slot.device.failControl = failControl;
    });
}

std::string PathOf(int id) {
    std::string path;
    WithSlot(id, [&](FakeSlot& slot) { path = slot.device.path; });
    return path;
}

int OpenDeviceCount() {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(
        std::count_if(s.slots.begin(), s.slots.end(), [](const FakeSlot& x) { return x.held; }));
}

std::vector<Call> Calls() {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

void ClearCalls() {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void SetPipeProvider(PipeProvider provider) {
    FakeState& s = fakeState();
    std::lock_guard lock(s.mutex);
    s.provider = std::move(provider);
}

// The caller may use the descriptor but must not close it: a reopened pipe, SetPresent(false) or
// Reset does that. Pipes made by a provider are not kept here.
int PipePeer(int id, int pipeNumber) {
    int fd = -1;
    WithSlot(id, [&](FakeSlot& slot) {
        if (pipeNumber >= 0 && pipeNumber < kPrinterPipeCount) fd = slot.peers[pipeNumber];
    });
    return fd;
}

}  // namespace fake

}  // namespace usbdriver
