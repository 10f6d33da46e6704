// The driver core: backend choice, the handle table, argument checks and pipe descriptor set-up.
#include "platform/usbdriver/UsbDriver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "UsbBackend.h"
#include "platform/usbdriver/UsbDescriptors.h"

namespace usbdriver {

bool operator==(const Guid& a, const Guid& b) {
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
           std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

namespace {

// A descriptor number is reused once closed, so every entry remembers the file it stood for; an entry
// whose number now names another file is stale (the caller closed the pipe with close()).
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// nullopt means the descriptor is not open. Callers compare the result with a stored id, and
// nullopt never equals one, so a closed handle counts as stale without a separate test.
std::optional<FileId> IdOf(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// An open device. Ownership is shared so that a call running on another thread keeps the device
// alive while CloseHandle removes the entry.
struct DeviceEntry {
    FileId id;
    std::string path;
    std::shared_ptr<BackendDevice> device;
};

// An open pipe. The reference is weak so that a pipe left open does not hold the device claimed
// after its own handle is closed.
struct PipeEntry {
    FileId id;
    std::weak_ptr<BackendDevice> device;
    int iface = 0;
    int pipe = 0;
};

// All shared state of the driver; the mutex guards every field. Backend calls that may block are
// made on a copied pointer after unlocking.
struct State {
    std::mutex mutex;
    const Backend* backend = nullptr;
    std::map<int, DeviceEntry> devices;
    std::map<int, PipeEntry> pipes;
};

// Never destroyed: ktxusb closes its slots while the process unloads, after static destructors ran.
State& state() {
    static State* s = new State;
    return *s;
}

const Backend* BackendByName(const std::string& name) {
    for (const Backend* b : {&kSimBackend, &kFakeBackend, &kLibusbBackend, &kNullBackend})
        if (name == b->name) return b;
    return nullptr;
}

// Called with the state lock held.
const Backend& CurrentBackend(State& s) {
    if (s.backend) return *s.backend;
    const char* chosen = std::getenv("ORVANT_USB_BACKEND");
    const char* simDir = std::getenv("ORVANT_USB_SIM");
    // An explicit backend name wins, then a simulator directory selects "sim", and otherwise it is
    // "libusb". The choice is made once, on first use, and later changes to the environment have
    // no effect.
    std::string name = chosen && *chosen ? chosen : (simDir && *simDir ? "sim" : "libusb");
    s.backend = BackendByName(name);
    if (!s.backend) {
        std::fprintf(stderr,
                     "usbdriver: unknown ORVANT_USB_BACKEND \"%s\" (sim, fake, libusb); no printers\n",
                     name.c_str());
        s.backend = &kNullBackend;
    } else {
        std::fprintf(stderr, "usbdriver: %s backend\n", s.backend->name);
    }
    return *s.backend;
}

// Called with the state lock held. Returns nullptr for an unknown handle and for a stale one,
// whose entry it also drops.
std::shared_ptr<BackendDevice> FindDevice(State& s, int handle) {
    auto it = s.devices.find(handle);
    if (it == s.devices.end()) return nullptr;
    if (IdOf(handle) != std::optional<FileId>(it->second.id)) {
        s.devices.erase(it);
        return nullptr;
    }
    return it->second.device;
}

// Called with the state lock held. Clears pipes that were closed with plain close() as well as
// those whose device is gone, so the table does not grow with each reopened pipe.
void PurgeStalePipes(State& s) {
    for (auto it = s.pipes.begin(); it != s.pipes.end();) {
        if (IdOf(it->first) != std::optional<FileId>(it->second.id) || it->second.device.expired())
            it = s.pipes.erase(it);
        else
            ++it;
    }
}

// A write to a pipe of an unplugged printer must fail with EPIPE, as a USB write fails, instead of
// killing the process; a program that set its own SIGPIPE handler keeps it.
void IgnoreSigpipeOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            sigaction(SIGPIPE, &ignore, nullptr);
        }
    });
}

// Applies the time-outs and the blocking mode the caller asked for. The time-outs matter to
// blocking pipes only; a pipe opened with kOpenOverlapped returns at once and the caller has to
// poll.
bool SetUpPipe(int fd, uint32_t flags) {
    const int ms = PipeTimeoutMs();
    struct timeval tv {};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return false;
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) return false;
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) return false;
    int fl = fcntl(fd, F_GETFL);
    if (fl < 0) return false;
    fl = (flags & kOpenOverlapped) ? (fl | O_NONBLOCK) : (fl & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, fl) == 0;
}

// Opens a pipe of a device that is already open in this process under exactly the same path;
// otherwise it fails with ENOENT. The lock is dropped around openPipe, which may wait for the
// backend, and the shared pointer keeps the device alive meanwhile.
int OpenPipe(State& s, const PipeName& name, uint32_t flags) {
    std::shared_ptr<BackendDevice> device;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [handle, entry] : s.devices)
            if (entry.path == name.devicePath && IdOf(handle) == std::optional<FileId>(entry.id)) {
                device = entry.device;
                break;
            }
    }
    if (!device) {
        errno = ENOENT;
        return kInvalidHandle;
    }
    const int fd = device->openPipe(name.interfaceNumber, name.pipeNumber);
    if (fd < 0) return kInvalidHandle;
    auto id = IdOf(fd);
    if (!id || !SetUpPipe(fd, flags)) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return kInvalidHandle;
    }
    IgnoreSigpipeOnce();
    std::lock_guard lock(s.mutex);
    // Assigning by descriptor number below also replaces an old entry whose number has been
    // reused.
    PurgeStalePipes(s);
    s.pipes[fd] = PipeEntry{*id, device, name.interfaceNumber, name.pipeNumber};
    return fd;
}

// A reset or abort of an IN pipe drops what had already reached the host's end and was not read, as
// it drops what the device held: a reply the caller gave up on is never read as a later one's.
void DropReceived(int handle, int pipe) {
    // Bit 0x80 of an endpoint address marks an IN pipe; an OUT pipe has nothing received to drop.
    if (pipe < 0 || pipe >= kPrinterPipeCount || !(kPrinterEndpoints[static_cast<size_t>(pipe)] & 0x80))
        return;
    char scrap[4096];
    for (int i = 0; i < 4096; ++i) {  // bounded: a device that keeps sending cannot hold the caller
        // MSG_DONTWAIT keeps a blocking pipe from waiting out its time-out once it is empty. Both
        // an empty pipe and a hang-up end the loop.
        const ssize_t n = recv(handle, scrap, sizeof scrap, MSG_DONTWAIT | MSG_TRUNC);
        if (n <= 0) return;
    }
}

}  // namespace

// Only the choice of backend needs the lock. The backends are constants that live as long as the
// program, so the pointer stays valid after unlocking and a slow lookup does not block other
// threads.
std::optional<std::string> GetInterfacePath(const Guid& cls, uint32_t memberIndex) {
    if (!(cls == kKtxusbInterfaceGuid)) return std::nullopt;
    State& s = state();
    const Backend* backend;
    {
        std::lock_guard lock(s.mutex);
        backend = &CurrentBackend(s);
    }
    return backend->interfacePath(memberIndex);
}

std::vector<InterfaceEntry> ListInterfaces(const Guid& cls) {
    if (!(cls == kKtxusbInterfaceGuid)) return {};
    State& s = state();
    const Backend* backend;
    {
        std::lock_guard lock(s.mutex);
        backend = &CurrentBackend(s);
    }
    return backend->listInterfaces();
}

// Takes two kinds of path: one with a pipe suffix opens a pipe of an open device, and anything
// else goes to the backend as a device path. The flags affect pipes only. Returns a handle for
// CloseHandle, or kInvalidHandle with errno set.
int CreateFile(const std::string& path, uint32_t flags) {
    State& s = state();
    if (path.empty()) {
        errno = ENOENT;
        return kInvalidHandle;
    }
    if (auto pipe = ParsePipeName(path)) return OpenPipe(s, *pipe, flags);

    const Backend* backend;
    {
        std::lock_guard lock(s.mutex);
        backend = &CurrentBackend(s);
    }
    std::unique_ptr<BackendDevice> device = backend->openDevice(path);
    if (!device) return kInvalidHandle;
    // The handle is a descriptor of its own, so it can never collide with a pipe or another file.
    const int token = memfd_create("usb-device", MFD_CLOEXEC);
    auto id = token >= 0 ? IdOf(token) : std::nullopt;
    if (!id) {
        // Covers a failure of either memfd_create or fstat; the device itself is released as the
        // unique_ptr goes out of scope.
        const int err = errno;
        if (token >= 0) ::close(token);
        errno = err;
        return kInvalidHandle;
    }
    std::lock_guard lock(s.mutex);
    s.devices[token] = DeviceEntry{*id, path, std::move(device)};
    return token;
}

// Closes device and pipe handles alike. A descriptor found in neither table is closed all the
// same.
bool CloseHandle(int handle) {
    if (handle < 0) {
        errno = EBADF;
        return false;
    }
    State& s = state();
    std::shared_ptr<BackendDevice> device;
    {
        std::lock_guard lock(s.mutex);
        device = FindDevice(s, handle);
        // Both entries must go before the descriptor is closed. Afterwards another thread could be
        // given the same number, and its new entry would be erased instead.
        s.devices.erase(handle);
        s.pipes.erase(handle);
    }
    device.reset();  // releases the device unless a control is still running on another thread
    return ::close(handle) == 0;
}

bool DeviceIoControl(int handle, uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                     uint32_t* returned) {
    // Cleared first, so every failure path reports zero bytes. A null buffer is accepted only
    // together with size 0.
    if (returned) *returned = 0;
    if ((inSize && !in) || (outSize && !out)) {
        errno = EINVAL;
        return false;
    }
    State& s = state();
    // These two codes need a pipe handle and all others a device handle; the wrong kind is not
    // found in its table and ends as EBADF.
    const bool pipeCode = code == IOCTL_KTXUSB_RESET_PIPE || code == IOCTL_KTXUSB_ABORT_PIPE;
    std::shared_ptr<BackendDevice> device;
    int iface = 0, pipe = 0;
    {
        std::lock_guard lock(s.mutex);
        if (!pipeCode) {
            device = FindDevice(s, handle);
        } else if (auto it = s.pipes.find(handle); it != s.pipes.end()) {
            if (IdOf(handle) == std::optional<FileId>(it->second.id)) {
                // Yields nullptr if the device was closed while the pipe stayed open, which then
                // fails as EBADF below.
                device = it->second.device.lock();
                iface = it->second.iface;
                pipe = it->second.pipe;
            } else {
                s.pipes.erase(it);
            }
        }
    }
    if (!device) {
        errno = EBADF;
        return false;
    }
    if (pipeCode) {
        const bool ok = device->pipeControl(code, iface, pipe);
        // Dropped only after the device has done its part; draining earlier could miss data it
        // sent in between. On failure the received data stays readable.
        if (ok) DropReceived(handle, pipe);
        return ok;
    }
    // Unknown codes are turned away here, so a backend sees just the ones listed.
    switch (code) {
        case IOCTL_KTXUSB_RESET_DEVICE:
        case IOCTL_KTXUSB_CONTROL_IN:
        case IOCTL_KTXUSB_CONTROL_OUT:
        case IOCTL_KTXUSB_CHECK:
        case IOCTL_KTXUSB_GET_DESCRIPTOR:
        case IOCTL_KTXUSB_GET_STATUS:
            break;
        default:
            errno = EINVAL;
            return false;
    }
    auto n = device->control(code, {static_cast<const uint8_t*>(in), inSize},
                             {static_cast<uint8_t*>(out), outSize});
    if (!n) return false;
    if (returned) *returned = *n;
    return true;
}

// Read anew on each call, so a changed variable applies to pipes and connections opened
// afterwards.
int PipeTimeoutMs() {
    constexpr int kDefault = 5000;
    const char* v = std::getenv("ORVANT_USB_TIMEOUT_MS");
    if (!v || !*v) return kDefault;
    char* end = nullptr;
    errno = 0;
    const long ms = std::strtol(v, &end, 10);
    // The whole text must be a number, so "1500ms" falls back to the default. 0 is refused because
    // a zero socket time-out would mean waiting for ever.
    if (errno == 0 && end && *end == '\0' && ms >= 1 && ms <= 600000) return static_cast<int>(ms);
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
        std::fprintf(stderr, "usbdriver: ORVANT_USB_TIMEOUT_MS \"%s\" is not 1..600000; using %d\n", v,
                     kDefault);
    return kDefault;
}

std::string BackendName() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return CurrentBackend(s).name;
}

// Overrides the choice from the environment. Returns false for an unknown name, and also for a
// change while the device table has entries, since those devices belong to the backend that opened
// them. Selecting the current backend again succeeds.
bool SelectBackend(const std::string& name) {
    const Backend* b = BackendByName(name);
    if (!b) return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.devices.empty() && s.backend != b) return false;
    if (s.backend != b) std::fprintf(stderr, "usbdriver: %s backend\n", b->name);
    s.backend = b;
    return true;
}

}  // namespace usbdriver
