// The sim backend: simulated printers served over "<ORVANT_USB_SIM>/sim.sock".
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "UsbBackend.h"
#include "platform/usbdriver/SimProtocol.h"
#include "platform/usbdriver/SocketAddress.h"
#include "platform/usbdriver/UsbDriver.h"

namespace usbdriver {

namespace simwire {
// The first variable that is set and not empty wins; an empty one counts as unset. The last
// fallback carries the user id, so two users don't share a directory.
std::string SimDir() {
    if (const char* d = std::getenv("ORVANT_USB_SIM"); d && *d) return d;
    if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r) return std::string(r) + "/orvant-usb-sim";
    return "/tmp/orvant-usb-sim-" + std::to_string(getuid());
}
}  // namespace simwire

namespace {

using namespace simwire;

// Returns a connected descriptor that the caller must close, or -1 with errno set. SimPaths uses
// one for a single request, while SimOpenDevice hands its own over to the SimDevice.
int Connect() {
    const SocketAddress addr(SimDir(), kSocketName);
    if (!addr.ok()) {
        errno = ENOENT;
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // The simulator answers at once; the time-out only keeps a stopped one from hanging the caller.
    const int ms = PipeTimeoutMs();
    // Splits milliseconds into seconds and microseconds: 1500 becomes {1, 500000}.
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    if (connect(fd, addr.addr(), addr.size()) != 0) {
        // Keep the error across close(), which may overwrite errno. A socket file that nobody
        // listens on gives ECONNREFUSED; it is reported as ENOENT, the backend contract's code for
        // a device that is gone.
        const int err = errno;
        ::close(fd);
        errno = err == ECONNREFUSED ? ENOENT : err;
        return -1;
    }
    // Checked before the first request, so nothing is sent to a process of another ordinary user.
    if (!PeerIsTrusted(fd)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// One request and its reply. Returns false with errno set on a transport failure or an error reply;
// *fdOut receives a passed descriptor (or -1).
bool Transact(int fd, const Request& req, const void* payload, size_t payloadSize,
              std::vector<uint8_t>& reply, int* fdOut = nullptr) {
    if (fdOut) *fdOut = -1;
    // Header and payload go out in a single send: on a SOCK_SEQPACKET socket one send is one
    // message, and the reply likewise arrives whole in one recvmsg.
    std::vector<uint8_t> msg(sizeof req + payloadSize);
    std::memcpy(msg.data(), &req, sizeof req);
    if (payloadSize) std::memcpy(msg.data() + sizeof req, payload, payloadSize);
    if (send(fd, msg.data(), msg.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(msg.size())) {
        if (errno == EPIPE || errno == ECONNRESET) errno = ENODEV;
        return false;
    }

    std::vector<uint8_t> buf(kMaxMessage);
    iovec iov{buf.data(), buf.size()};
    // Ancillary space for one descriptor, aligned because the CMSG macros read it as cmsghdr
    // structures.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    msghdr mh{};
    mh.msg_iov = &iov;
    mh.msg_iovlen = 1;
    mh.msg_control = control;
    mh.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(fd, &mh, MSG_CMSG_CLOEXEC);
    int passed = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
            std::memcpy(&passed, CMSG_DATA(c), sizeof passed);
    // From here on a descriptor may have arrived with the reply, so every failure goes through
    // this lambda, which closes it. errno is set last because close() may change it.
    auto fail = [&](int err) {
        if (passed >= 0) ::close(passed);
        errno = err;
        return false;
    };
    // An expired SO_RCVTIMEO shows up as EAGAIN or EWOULDBLOCK; callers get ETIMEDOUT instead.
    if (n < 0) return fail(errno == EAGAIN || errno == EWOULDBLOCK ? ETIMEDOUT : errno);
    if (n == 0) return fail(ENODEV);  // the simulator went away
    // A reply shorter than its header, or one cut short in data or ancillary part, cannot be
    // decoded and counts as an I/O error.
    if (static_cast<size_t>(n) < sizeof(Reply) || (mh.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) return fail(EIO);
    Reply rep;
    std::memcpy(&rep, buf.data(), sizeof rep);
    if (rep.error != 0) return fail(rep.error);
    // Only the bytes after the header are handed back, so an empty reply vector is a valid
    // success.
    reply.assign(buf.begin() + sizeof rep, buf.begin() + n);
    if (fdOut)
        *fdOut = passed;
    else if (passed >= 0)
        ::close(passed);
    return true;
}

// An open simulated device, which owns the socket that SimOpenDevice opened it on. All requests
// share that socket, so the mutex is held from send to receive; otherwise two threads could take
// each other's replies.
class SimDevice final : public BackendDevice {
public:
    explicit SimDevice(int fd) : m_fd(fd) {}
    ~SimDevice() override {
        // Released before this returns, as a closed device handle is: another process may open next.
        Request req;
        // The result is ignored because a destructor has nobody to report it to; waiting for the
        // reply is what orders the release before the return.
        req.op = kClose;
        std::vector<uint8_t> reply;
        Transact(m_fd, req, nullptr, 0, reply);
        ::close(m_fd);
    }

    int openPipe(int iface, int pipe) override {
        Request req;
        req.op = kOpenPipe;
        req.a = iface;
        req.b = pipe;
        std::vector<uint8_t> reply;
        int fd = -1;
        std::lock_guard lock(m_mutex);
        if (!Transact(m_fd, req, nullptr, 0, reply, &fd)) return -1;
        // A success reply that carried no descriptor still has to fail with errno set, as the
        // contract of openPipe asks; fd is already -1 here.
        if (fd < 0) errno = EIO;
        return fd;
    }

    std::optional<uint32_t> control(uint32_t code, std::span<const uint8_t> in,
                                    std::span<uint8_t> out) override {
        // Answered ahead of the lock, so a presence check does not wait behind a control that is
        // still running.
        if (code == IOCTL_KTXUSB_CHECK) return CheckPresent(out);
        Request req;
        req.op = kControl;
        req.code = code;
        req.outLen = static_cast<uint32_t>(out.size());
        std::vector<uint8_t> reply;
        std::lock_guard lock(m_mutex);
        if (!Transact(m_fd, req, in.data(), in.size(), reply)) return std::nullopt;
        // A reply longer than the caller's buffer is clipped, and the count returned is what was
        // really copied: 18 bytes into a buffer of 8 gives 8.
        const size_t n = std::min(reply.size(), out.size());
        if (n) std::memcpy(out.data(), reply.data(), n);
        return static_cast<uint32_t>(n);
    }

    bool pipeControl(uint32_t code, int iface, int pipe) override {
        Request req;
        req.op = kPipeControl;
        req.code = code;
        req.a = iface;
        req.b = pipe;
        std::vector<uint8_t> reply;
        std::lock_guard lock(m_mutex);
        return Transact(m_fd, req, nullptr, 0, reply);
    }

private:
    // The simulator hangs up a device's connection when the device is unplugged, so the socket tells
    // whether it is there, as a real driver knows without asking the device: no round trip.
    uint32_t CheckPresent(std::span<uint8_t> out) const {
        pollfd pf{m_fd, POLLRDHUP, 0};
        // The zero time-out makes poll return at once. Pending data alone does not count as gone;
        // only a hang-up or an error does.
        const bool gone =
            poll(&pf, 1, 0) < 0 || (pf.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0;
        // A 32-bit little-endian flag, 1 for present and 0 for gone. A smaller output buffer gets
        // just its leading bytes.
        const uint8_t value[4] = {static_cast<uint8_t>(gone ? 0 : 1), 0, 0, 0};
        const size_t n = std::min(sizeof value, out.size());
        if (n) std::memcpy(out.data(), value, n);
        return static_cast<uint32_t>(n);
    }

    std::mutex m_mutex;
    int m_fd;
};

// The present paths in one request; the simulator names each device by its serial number, so a path
// never comes to hold another device.
std::optional<std::vector<std::string>> SimPaths() {
    const int fd = Connect();
    if (fd < 0) return std::nullopt;
    Request req;
    req.op = kList;
    std::vector<uint8_t> reply;
    const bool ok = Transact(fd, req, nullptr, 0, reply);
    ::close(fd);
    if (!ok) return std::nullopt;
    const std::string list(reply.begin(), reply.end());
    std::vector<std::string> paths;
    // One path per line. Empty lines are skipped and the last line needs no newline: "a\n\nb"
    // gives "a" and "b".
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) paths.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

// Fetches the whole list anew on each call, so an index is only as stable as the set of attached
// devices. A caller that needs one consistent look should use SimListInterfaces.
std::optional<std::string> SimInterfacePath(uint32_t index) {
    auto paths = SimPaths();
    if (!paths || index >= paths->size()) return std::nullopt;
    return (*paths)[index];
}

// A failed connection or request gives an empty list, the same as no printers attached.
std::vector<InterfaceEntry> SimListInterfaces() {
    std::vector<InterfaceEntry> out;
    if (auto paths = SimPaths())
        for (std::string& p : *paths) out.push_back(InterfaceEntry{std::move(p), 0});
    return out;
}

// The connection that carried the open request becomes the device's own. It must stay open for as
// long as the device is held, so on success it passes to SimDevice and is closed here only on
// failure.
std::unique_ptr<BackendDevice> SimOpenDevice(const std::string& path) {
    const int fd = Connect();
    if (fd < 0) return nullptr;
    Request req;
    req.op = kOpen;
    std::vector<uint8_t> reply;
    if (!Transact(fd, req, path.data(), path.size(), reply)) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return nullptr;
    }
    return std::make_unique<SimDevice>(fd);
}

}  // namespace

const Backend kSimBackend = {"sim", SimInterfacePath, SimOpenDevice, SimListInterfaces};

}  // namespace usbdriver
