// One service thread polls the listening socket, the driver connections and the device ends of the
// pipes; everything that touches devices or descriptors runs on it (other threads post tasks), so no
// descriptor is closed under a poll in progress.
#include "printersim/SimServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "SimDescriptors.h"
#include "platform/usbdriver/SimProtocol.h"
#include "platform/usbdriver/SocketAddress.h"
#include "platform/usbdriver/UsbDescriptors.h"
#include "platform/usbdriver/UsbDriver.h"

namespace printersim {

namespace fs = std::filesystem;
namespace wire = usbdriver::simwire;

// Serves simulated printers to host drivers over a Unix socket, one message per request. A
// connection opens a device by its path, then asks for pipes, and each pipe reaches the host as
// one end of a socket pair. Host writes go through readPipe to the engine, whose replies wait in
// per-pipe queues until deliver finds them due. Ctl requests and SimServer::control meet in
// runControl. The device list is filled before the service thread starts and then keeps its size,
// so indexes and references into it stay valid. Destruction joins that thread before it closes
// what the thread polls.
std::string FormatLogEntry(const LogEntry& entry) {
    static const char* kHex = "0123456789abcdef";
    // The direction is worded from the printer's side: bytes 1b 40 written by the host to pipe 0
    // give "0 in 1b40", and the same bytes sent back by the device give "0 out 1b40".
    std::string line = std::to_string(entry.pipe) + (entry.toPrinter ? " in " : " out ");
    for (uint8_t b : entry.bytes) {
        line += kHex[b >> 4];
        line += kHex[b & 0xF];
    }
    return line;
}

namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(20);
constexpr auto kRetryInterval = std::chrono::milliseconds(2);
constexpr auto kBusyWindow = std::chrono::microseconds(200);

// One pipe as the device sees it. The descriptor and the queue have separate lives: transfers can
// gather while the host has the pipe closed, and they go out after it opens the pipe again.
struct Pipe {
    int fd = -1;                       // the device's end; -1 while the host has it closed
    std::deque<DeviceTransfer> queue;  // IN pipes: what the device holds for the host
    // Sum of bytes.size() over the queue. Change the queue only through push, take and drop, since
    // full() relies on this sum to hold back the host's writes.
    size_t queuedBytes = 0;

    void push(DeviceTransfer t) {
        // The size must be added before the move on the next line, which leaves t.bytes without
        // its contents.
        queuedBytes += t.bytes.size();
        queue.push_back(std::move(t));
    }
    // Needs a non-empty queue; front() on an empty deque is undefined. The size subtracted is that
    // of the moved-out transfer, which still holds the bytes.
    DeviceTransfer take() {
        DeviceTransfer t = std::move(queue.front());
        queue.pop_front();
        queuedBytes -= t.bytes.size();
        return t;
    }
    void drop() {
        queue.clear();
        queuedBytes = 0;
    }
};

struct Device {
    std::unique_ptr<Engine> engine;
    std::string serial;
    std::string path;
    SimDescriptors descriptors;
    bool plugged = true;
    // Descriptor of the owning connection, a key into Impl::conns, or -1 when the device is free.
    // It mirrors Conn::device, so opening, releasing and unplugging must keep the two in step.
    int owner = -1;  // the connection holding the one open handle
    Pipe pipes[usbdriver::kPrinterPipeCount];
    std::deque<LogEntry> log;
    size_t logBytes = 0;
    // Driver requests that reached the device (opens, pipe opens, controls), by requesting process.
    std::map<pid_t, uint64_t> requests;

    // Appends first and then drops the oldest entries until the total fits the limit. The newest
    // entry is kept even when it alone exceeds the limit, which is why the loop stops at one
    // entry.
    void record(LogEntry entry) {
        logBytes += entry.bytes.size();
        log.push_back(std::move(entry));
        while (logBytes > SimServer::kMaxLogBytes && log.size() > 1) {
            logBytes -= log.front().bytes.size();
            log.pop_front();
        }
    }
    void clearLog() {
        log.clear();
        logBytes = 0;
    }
    // A device whose replies wait unread takes no more requests, as a USB device NAKs its OUT
    // endpoints: the host's writes wait (or fail at their time-out) until it reads.
    bool full() const {
        // One reply queue at the limit is enough to hold back both OUT pipes. The limit is tested
        // before a write is taken, so the replies to the last accepted write can carry a queue
        // past it.
        return pipes[kPipeReply].queuedBytes >= SimServer::kMaxQueuedBytes ||
               pipes[kPipePcReply].queuedBytes >= SimServer::kMaxQueuedBytes;
    }
    void dropQueues() {
        for (Pipe& p : pipes) p.drop();
    }
};

struct Conn {
    // Index into Impl::devices, or -1 while the connection has nothing open. It stays set after an
    // unplug, so such a connection must close its handle before it can open a device again.
    int device = -1;
    pid_t pid = 0;
    bool dead = false;  // its device was unplugged: the handle stays, the device is gone
};

// Replaces every character outside letters, digits, '-', '_' and '.' so that the serial cannot add
// separators to the device path: "A#1 b" becomes "A_1_b". The cast to unsigned char is needed
// because isalnum is undefined for negative values.
std::string SafeSerial(const std::string& serial) {
    std::string out;
    for (char c : serial)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') ? c : '_';
    return out;
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

struct SimServer::Impl {
    fs::path dir;
    int listenFd = -1;
    // Pipe that interrupts poll: post and stop write a byte to wake[1], and the loop polls and
    // drains wake[0].
    int wake[2] = {-1, -1};
    std::vector<Device> devices;
    std::map<int, Conn> conns;  // by descriptor
    std::thread thread;
    // Shared by all pipes and overwritten by the next read, so readPipe copies the bytes into a
    // log entry before it hands them on.
    std::vector<uint8_t> pipeBuffer = std::vector<uint8_t>(size_t{1} << 20);  // one host write
    std::vector<uint8_t> requestBuffer = std::vector<uint8_t>(wire::kMaxMessage);

    Clock::time_point lastTraffic{};
    // Guards tasks and stopRequested, the two fields that other threads change while the loop
    // runs. The other changing state belongs to the service thread and has no lock.
    std::mutex taskMutex;
    std::deque<std::function<void()>> tasks;
    bool stopRequested = false;

    // --- run on the service thread -------------------------------------------------------------

    Device* find(const std::string& serial) {
        // An empty serial selects the first device, which lets callers with a single printer leave
        // the serial out.
        if (serial.empty()) return devices.empty() ? nullptr : &devices.front();
        for (Device& d : devices)
            if (d.serial == serial) return &d;
        return nullptr;
    }

    // Like find, but an unknown serial throws. For a ctl request the exception becomes an EINVAL
    // reply; for a caller on another thread it comes back through the future in onLoop.
    Device& need(const std::string& serial) {
        if (Device* d = find(serial)) return *d;
        throw std::invalid_argument("no simulated printer with serial number \"" + serial + "\"");
    }

    static void closePipe(Pipe& p) {
        if (p.fd >= 0) ::close(p.fd);
        p.fd = -1;
    }

    void doUnplug(Device& d) {
        // A second unplug does nothing, so the engine gets onUnplug once for each time the device
        // goes away.
        if (!d.plugged) return;
        d.plugged = false;
        for (Pipe& p : d.pipes) closePipe(p);  // the host's reads end at once, its writes fail
        d.dropQueues();
        d.engine->onUnplug();
        if (d.owner >= 0) {
            // The connection is marked dead before owner is cleared. releaseDevice then leaves the
            // device alone when this connection goes, even if it has been replugged and opened by
            // another connection in the meantime.
            conns[d.owner].dead = true;
            // Hanging up tells the host's driver at once that the device is gone (its presence check
            // reads the connection); the service loop then drops the connection.
            ::shutdown(d.owner, SHUT_RDWR);
            d.owner = -1;
        }
    }

    void releaseDevice(Conn& conn) {
        // A dead connection no longer owns its device. Touching the device here could close the
        // pipes of a later owner, so only the connection's own fields are reset.
        if (conn.device >= 0 && !conn.dead) {
            Device& d = devices[static_cast<size_t>(conn.device)];
            d.owner = -1;
            // a closed device takes its pipes with it, and what it held for them
            for (Pipe& p : d.pipes) closePipe(p);
            d.dropQueues();
        }
        conn.device = -1;
        conn.dead = false;
    }

    void releaseConn(int fd) {
        auto it = conns.find(fd);
        if (it == conns.end()) return;
        // The device is released while the map entry still exists, because the reference passed
        // here points into it.
        releaseDevice(it->second);
        ::close(fd);
        conns.erase(it);
    }

    // Sends header and payload as one message, so that a record socket delivers them together. A
    // descriptor in passFd travels as ancillary data; the caller keeps its own copy and must close
    // it. Returns false when the message did not go out whole.
    static bool sendReply(int fd, int error, const void* payload, size_t size, int passFd = -1) {
        wire::Reply rep;
        rep.error = error;
        std::vector<uint8_t> msg(sizeof rep + size);
        std::memcpy(msg.data(), &rep, sizeof rep);
        // Callers pass a null payload with size 0, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (size) std::memcpy(msg.data() + sizeof rep, payload, size);
        iovec iov{msg.data(), msg.size()};
        msghdr mh{};
        mh.msg_iov = &iov;
        mh.msg_iovlen = 1;
        // The buffer is raw chars but is read and written as a cmsghdr, so it needs that type's
        // alignment. CMSG_SPACE includes the padding the kernel expects around one int.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (passFd >= 0) {
            mh.msg_control = control;
            mh.msg_controllen = sizeof control;
            cmsghdr* c = CMSG_FIRSTHDR(&mh);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &passFd, sizeof passFd);
        }
        return sendmsg(fd, &mh, MSG_NOSIGNAL) == static_cast<ssize_t>(msg.size());
    }

    static bool sendText(int fd, int error, const std::string& text) {
        return sendReply(fd, error, text.data(), text.size());
    }

    // A ctl answer can outgrow one record (a long byte log): its pieces follow the first reply, whose
    // reserved word counts them.
    static void sendLongText(int fd, int error, const std::string& text) {
        constexpr size_t kPiece = 60000;
        // Counts the pieces after the first. 60000 bytes give 0, 60001 give 60000 / 60000 = 1,
        // 120000 give 119999 / 60000 = 1, and 120001 give 2. The minus one keeps an exact multiple
        // from announcing an empty piece.
        const size_t pieces = text.size() <= kPiece ? 0 : (text.size() - 1) / kPiece;
        wire::Reply rep;
        rep.error = error;
        rep.reserved = static_cast<uint32_t>(pieces);
        std::vector<uint8_t> msg(sizeof rep);
        std::memcpy(msg.data(), &rep, sizeof rep);
        msg.insert(msg.end(), text.begin(), text.begin() + static_cast<long>(std::min(text.size(), kPiece)));
        // After a failed send the rest is abandoned. The connection is not released here; the loop
        // does that when a read on it reports the end.
        if (send(fd, msg.data(), msg.size(), MSG_NOSIGNAL) < 0) return;
        for (size_t at = kPiece; at < text.size(); at += kPiece)
            if (send(fd, text.data() + at, std::min(kPiece, text.size() - at), MSG_NOSIGNAL) < 0) return;
    }

    void handleRequest(int fd, const uint8_t* msg, size_t size) {
        if (size < sizeof(wire::Request)) {
            sendText(fd, EINVAL, "short request");
            return;
        }
        wire::Request req;
        // Copied out instead of cast, because the byte buffer gives no promise of the alignment
        // that Request needs.
        std::memcpy(&req, msg, sizeof req);
        const uint8_t* payload = msg + sizeof req;
        const size_t payloadSize = size - sizeof req;
        Conn& conn = conns[fd];
        // Listing, opening, ctl and closing come first because they work without an open device.
        // Close also has to be reached by a dead connection, which the checks further down would
        // turn away with ENODEV.
        switch (req.op) {
            case wire::kList: {
                std::string list;
                for (const Device& d : devices)
                    if (d.plugged) list += d.path + "\n";
                sendText(fd, 0, list);
                return;
            }
            case wire::kOpen: {
                const std::string path(reinterpret_cast<const char*>(payload), payloadSize);
                auto it = std::find_if(devices.begin(), devices.end(),
                                       [&](const Device& d) { return d.path == path; });
                // An unplugged device answers ENOENT like an unknown path, even to a connection
                // that already has a handle. EBUSY means that the device has an owner or that this
                // connection already holds a device.
                if (it == devices.end() || !it->plugged) {
                    sendText(fd, ENOENT, {});
                } else if (it->owner >= 0 || conn.device >= 0) {
                    sendText(fd, EBUSY, {});
                } else {
                    // Owner and conn.device are set together, before the reply, so the host's next
                    // request finds the handle in place.
                    it->owner = fd;
                    ++it->requests[conn.pid];
                    conn.device = static_cast<int>(it - devices.begin());
                    sendText(fd, 0, {});
                }
                return;
            }
            case wire::kCtl: {
                // The payload is a list separated by zero bytes: the serial, then the command and
                // its arguments. "A1", 0, "log" gives serial "A1" and the one argument "log". The
                // last item needs no terminator, and a leading zero byte gives an empty serial.
                std::vector<std::string> args;
                std::string cur;
                for (size_t i = 0; i < payloadSize; ++i) {
                    if (payload[i] == 0) {
                        args.push_back(cur);
                        cur.clear();
                    } else {
                        cur += static_cast<char>(payload[i]);
                    }
                }
                args.push_back(cur);
                const std::string serial = args.front();
                args.erase(args.begin());
                try {
                    sendLongText(fd, 0, runControl(serial, args));
                } catch (const std::exception& e) {
                    sendText(fd, EINVAL, e.what());
                }
                return;
            }
            case wire::kClose:
                releaseDevice(conn);
                sendText(fd, 0, {});
                return;
            default:
                break;
        }
        // The rest act on the connection's device.
        if (conn.device < 0) {
            sendText(fd, EBADF, {});
            return;
        }
        Device& d = devices[static_cast<size_t>(conn.device)];
        if (conn.dead) {
            // The presence check still succeeds on a dead handle and reports zeros for "absent",
            // so the driver can tell a missing device from a failed request. Other requests get
            // ENODEV.
            if (req.op == wire::kControl && req.code == usbdriver::IOCTL_KTXUSB_CHECK) {
                const uint8_t absent[4] = {0, 0, 0, 0};
                sendReply(fd, 0, absent, std::min<size_t>(4, req.outLen));
            } else {
                sendText(fd, ENODEV, {});
            }
            return;
        }
        // Counted before the operation is checked, so a request that is then refused counts as
        // well.
        ++d.requests[conn.pid];
        switch (req.op) {
            case wire::kOpenPipe: {
                // Both bounds are needed because req.b comes from the client and indexes the pipes
                // array below.
                if (req.a != 0 || req.b < 0 || req.b >= usbdriver::kPrinterPipeCount) {
                    sendText(fd, ENOENT, {});
                    return;
                }
                int sv[2];
                if (socketpair(AF_UNIX, usbdriver::PipeSocketType(req.b) | SOCK_CLOEXEC, 0, sv) != 0) {
                    sendText(fd, errno, {});
                    return;
                }
                // Only the device's end becomes non-blocking. The flag belongs to that end's open
                // file, so the host's end keeps blocking reads and writes.
                SetNonBlocking(sv[1]);
                Pipe& p = d.pipes[req.b];
                // A pipe has one device end at a time, so reopening hangs up the earlier one. The
                // queue is left as it is, and held transfers go to the new end.
                closePipe(p);
                p.fd = sv[1];
                // The receiver gets its own duplicate of sv[0], so the local copy is closed right
                // after. If it stayed open here, the device's end would not see a hang-up when the
                // host closes the pipe.
                sendReply(fd, 0, nullptr, 0, sv[0]);
                ::close(sv[0]);
                return;
            }
            case wire::kPipeControl:
                if (req.a != 0 || req.b < 0 || req.b >= usbdriver::kPrinterPipeCount) {
                    sendText(fd, ENOENT, {});
                    return;
                }
                d.pipes[req.b].drop();  // reset and abort drop what the device held
                sendText(fd, 0, {});
                return;
            case wire::kControl:
                handleControl(fd, d, req, {payload, payloadSize});
                return;
            default:
                sendText(fd, EINVAL, "unknown request");
                return;
        }
    }

    void handleControl(int fd, Device& d, const wire::Request& req, std::span<const uint8_t> in) {
        // Caps the client's length at 65535, the most a 16-bit USB length field can ask for, so an
        // outLen of 4 billion does not become an allocation of that size. Replies below are cut to
        // this size.
        std::vector<uint8_t> out(std::min<uint32_t>(req.outLen, 0xFFFF));
        switch (req.code) {
            case usbdriver::IOCTL_KTXUSB_CHECK: {
                const uint8_t present[4] = {1, 0, 0, 0};
                sendReply(fd, 0, present, std::min<size_t>(4, out.size()));
                return;
            }
            case usbdriver::IOCTL_KTXUSB_GET_DESCRIPTOR: {
                auto n = d.descriptors.Answer(in, out);
                if (!n) {
                    sendText(fd, EPIPE, {});
                    return;
                }
                sendReply(fd, 0, out.data(), *n);
                return;
            }
            case usbdriver::IOCTL_KTXUSB_CONTROL_IN:
            case usbdriver::IOCTL_KTXUSB_CONTROL_OUT: {
                auto h = usbdriver::DecodeControlHeader(in);
                if (!h) {
                    sendText(fd, EINVAL, {});
                    return;
                }
                const bool dataIn = req.code == usbdriver::IOCTL_KTXUSB_CONTROL_IN;
                // For an IN request the engine gets a buffer of the requested length, filled with
                // zeros. For an OUT request it gets the bytes that follow the header.
                std::vector<uint8_t> data =
                    dataIn ? out
                           : std::vector<uint8_t>(in.begin() + usbdriver::kKtxusbControlHeaderSize, in.end());
                if (!d.engine->controlRequest(dataIn, h->recipient, h->request, h->value, h->index, data)) {
                    sendText(fd, EPIPE, {});  // the device stalled it
                    return;
                }
                // After an OUT request the buffer still holds the host's own data, which must not
                // be sent back as a result.
                if (!dataIn) data.clear();
                sendReply(fd, 0, data.data(), std::min(data.size(), out.size()));
                return;
            }
            case usbdriver::IOCTL_KTXUSB_GET_STATUS: {
                const uint8_t status[2] = {0, 0};
                sendReply(fd, 0, status, std::min<size_t>(2, out.size()));
                return;
            }
            case usbdriver::IOCTL_KTXUSB_RESET_DEVICE:
                d.dropQueues();
                sendText(fd, 0, {});
                return;
            default:
                sendText(fd, EINVAL, {});
                return;
        }
    }

    // A replugged device presents what the engine is now (a changed product name or release reaches
    // the host only through a new enumeration, as with a real printer).
    void doReplug(Device& d) {
        const Identity id = d.engine->identity();
        d.descriptors = SimDescriptors(id, d.serial);
        d.plugged = true;
    }

    std::string runControl(const std::string& serial, const std::vector<std::string>& args) {
        Device& d = need(serial);
        if (args.empty()) throw std::invalid_argument("no command given");
        const std::string& cmd = args.front();
        // The server's own commands reject extra arguments here. A command not in this list goes
        // to the engine with its full argument list, and the engine decides whether it is valid.
        if ((cmd == "unplug" || cmd == "replug" || cmd == "log" || cmd == "log-clear" || cmd == "requests") &&
            args.size() != 1)
            throw std::invalid_argument("\"" + cmd + "\" takes no arguments");
        if (cmd == "unplug") {
            doUnplug(d);
            return {};
        }
        if (cmd == "replug") {
            doReplug(d);
            return {};
        }
        if (cmd == "log") {
            std::string text;
            for (const LogEntry& e : d.log) text += FormatLogEntry(e) + "\n";
            return text;
        }
        if (cmd == "log-clear") {
            d.clearLog();
            return {};
        }
        if (cmd == "requests") {
            std::string text;
            for (const auto& [pid, n] : d.requests)
                text += std::to_string(pid) + " " + std::to_string(n) + "\n";
            return text;
        }
        return d.engine->control(args);
    }

    // A host write on a pipe of the device.
    void readPipe(Device& d, int pipeNo) {
        Pipe& p = d.pipes[pipeNo];
        std::vector<uint8_t>& buf = pipeBuffer;
        // Named from the host's side as in USB: OUT pipes carry data to the printer.
        const bool out = pipeNo == kPipeRaster || pipeNo == kPipeCommand;
        for (;;) {
            // Tested before each read, not just once, because the replies to the previous write
            // may have filled a queue. Unread data stays in the socket, and that is what makes the
            // host's writes wait.
            if (out && d.full()) return;  // left in the pipe until the host has read
            // With MSG_TRUNC a record socket reports the full record length even when the buffer
            // is smaller, so n can exceed buf.size() and is limited below before it is used as a
            // range.
            const ssize_t n = recv(p.fd, buf.data(), buf.size(), MSG_DONTWAIT | MSG_TRUNC);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n < 0) {
                closePipe(p);
                return;
            }
            if (n == 0 && pipeNo == kPipeRaster) {
                closePipe(p);  // a stream's end
                return;
            }
            if (n == 0) {
                // A zero-length record and the host's close look alike; the close is what a poll reports.
                pollfd pf{p.fd, POLLIN, 0};
                // A timeout of 0 asks for the present state without waiting. Without a hang-up the
                // empty record counts as traffic, and on an OUT pipe it reaches the engine as an
                // empty write.
                if (poll(&pf, 1, 0) > 0 && (pf.revents & (POLLHUP | POLLERR))) {
                    closePipe(p);
                    return;
                }
            }
            lastTraffic = Clock::now();
            if (!out) continue;  // writes to an IN pipe go nowhere
            const size_t got = std::min(static_cast<size_t>(n), buf.size());
            LogEntry e{pipeNo, true, std::vector<uint8_t>(buf.begin(), buf.begin() + static_cast<long>(got))};
            auto replies = d.engine->hostWrite(pipeNo, e.bytes, Clock::now());
            // Recorded after hostWrite because the move takes the bytes the engine reads. The
            // replies are logged later, when deliver sends them, so a write comes before its
            // replies in the log.
            d.record(std::move(e));
            // Replies queue even when their pipe is not open. A reply addressed to a pipe other
            // than the two IN pipes is dropped.
            for (DeviceTransfer& t : replies)
                if (t.pipe == kPipeReply || t.pipe == kPipePcReply) d.pipes[t.pipe].push(std::move(t));
        }
    }

    // Hands ready transfers to the open IN pipes; returns when the next one is due.
    Clock::time_point deliver(Clock::time_point now) {
        // The result is at most one tick away, and earlier when a queued transfer is due sooner or
        // a full socket needs another try.
        Clock::time_point next = now + kTickInterval;
        for (Device& d : devices) {
            if (!d.plugged) continue;
            for (int pipeNo : {kPipeReply, kPipePcReply}) {
                Pipe& p = d.pipes[pipeNo];
                while (p.fd >= 0 && !p.queue.empty()) {
                    DeviceTransfer& t = p.queue.front();
                    // Only the front of the queue is considered. A later transfer that is already
                    // due still waits behind it, which keeps the replies in the order the engine
                    // gave them.
                    if (t.readyAt > now) {
                        next = std::min(next, t.readyAt);
                        break;
                    }
                    const ssize_t n = send(p.fd, t.bytes.data(), t.bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                        // The host has not made room yet. This poll set watches for input only, so
                        // nothing would signal free space and the loop comes back after 2 ms.
                        next = std::min(next, now + kRetryInterval);
                        break;
                    }
                    if (n < 0) {
                        closePipe(p);  // the host closed it; the transfer stays for the next open
                        break;
                    }
                    // The transfer leaves the queue only once the send has succeeded, so the log
                    // holds what was handed to the host and a failed send loses nothing.
                    d.record(LogEntry{pipeNo, false, p.take().bytes});
                    lastTraffic = now;
                }
            }
        }
        return next;
    }

    void acceptAll() {
        for (;;) {
            // The listening socket is non-blocking, so this fails once no caller is waiting and
            // the loop ends. The accepted socket does not inherit that flag, which is why reads on
            // it pass MSG_DONTWAIT.
            const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            if (!usbdriver::PeerIsTrusted(fd)) {
                ::close(fd);
                continue;
            }
            // Replies are sent blocking, but a driver that stops reading cannot stall the service.
            timeval tv{2, 0};
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            ucred cred{};
            socklen_t len = sizeof cred;
            Conn conn;
            // When the credentials cannot be read the pid stays 0, and the connection's requests
            // are counted under 0.
            if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0) conn.pid = cred.pid;
            conns[fd] = conn;
        }
    }

    void serveConn(int fd) {
        std::vector<uint8_t>& buf = requestBuffer;
        for (;;) {
            const ssize_t n = recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            // Zero is the peer's hang-up, or the shutdown made by doUnplug. Both end in
            // releaseConn, so a driver that exits without closing its handle still frees the
            // device.
            if (n <= 0) {
                releaseConn(fd);
                return;
            }
            handleRequest(fd, buf.data(), static_cast<size_t>(n));
        }
    }

    void loop() {
        Clock::time_point nextTick = Clock::now();
        Clock::time_point due = Clock::now();
        for (;;) {
            // Tasks are swapped out under the lock and run without it, so a task can post another
            // one without deadlock.
            std::deque<std::function<void()>> pending;
            {
                std::lock_guard lock(taskMutex);
                pending.swap(tasks);
                // Leaves only when no task is pending, so a caller whose task was queued before
                // the stop still gets its result.
                if (stopRequested && pending.empty()) return;
            }
            // Runs before the poll set is built, so descriptors that a task closes, as an unplug
            // does, are not in the set.
            for (auto& task : pending) task();

            std::vector<pollfd> fds{{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            struct Ref {
                int conn = -1;
                int device = -1;
                int pipe = -1;
            };
            // Parallel to fds: refs[i] tells whose descriptor fds[i] is. The two empty entries
            // stand for the listening socket and the wake-up pipe, so the loops below start at 2.
            std::vector<Ref> refs{{}, {}};
            for (auto& [fd, c] : conns) {
                fds.push_back({fd, POLLIN, 0});
                refs.push_back({fd, -1, -1});
            }
            // a full device's OUT pipes are left alone until its host reads (deliver looks again soon)
            for (size_t i = 0; i < devices.size(); ++i)
                for (int p = 0; p < usbdriver::kPrinterPipeCount; ++p)
                    if (devices[i].pipes[p].fd >= 0 &&
                        !(devices[i].full() && (p == kPipeCommand || p == kPipeRaster))) {
                        fds.push_back({devices[i].pipes[p].fd, POLLIN, 0});
                        refs.push_back({-1, static_cast<int>(i), p});
                    }
            const auto now = Clock::now();
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::min(due, nextTick) - now);
            // The cast to milliseconds cuts the fraction, so 1.7 ms left gives 1 and the added one
            // makes it 2. Without it the loop would wake early and spin until the time came. A
            // time 3 ms past gives -2, clamped to 0.
            int timeout = static_cast<int>(std::clamp<long long>(wait.count() + 1, 0, 1000));
            // A device does not go to sleep between the transfers of a running exchange: right after
            // traffic the loop looks again at once instead of waiting to be woken, so the next
            // transfer (a band header after its raster, the raster after its reply) meets no
            // scheduler wake-up on this side.
            if (now - lastTraffic < kBusyWindow) timeout = 0;
            if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;

            if (fds[1].revents) {
                char drain[64];
                // Emptied fully, since a byte left behind would make the next poll return at once.
                // The pipe is non-blocking, so the read fails when nothing is left instead of
                // hanging the loop.
                while (read(wake[0], drain, sizeof drain) > 0) {
                }
            }
            if (fds[0].revents & POLLIN) acceptAll();
            // Pipe data first: what the host wrote before a control request is seen before it.
            for (size_t i = 2; i < fds.size(); ++i) {
                const Ref& r = refs[i];
                if (!fds[i].revents || r.conn >= 0) continue;
                Pipe& p = devices[static_cast<size_t>(r.device)].pipes[r.pipe];
                // Skips the pipe unless it still holds the descriptor that was polled, as the
                // event belongs to that descriptor and not to a successor.
                if (p.fd == fds[i].fd) readPipe(devices[static_cast<size_t>(r.device)], r.pipe);
            }
            for (size_t i = 2; i < fds.size(); ++i)
                if (fds[i].revents && refs[i].conn >= 0 && conns.count(refs[i].conn)) serveConn(refs[i].conn);
            const auto after = Clock::now();
            if (after >= nextTick) {
                for (Device& d : devices)
                    if (d.plugged) d.engine->tick(after);
                // Counted from now and not from the missed time, so a delayed loop gives one tick
                // instead of a burst to catch up.
                nextTick = after + kTickInterval;
            }
            // Comes last so that replies from this round's writes, and pipes just opened, are
            // served in the same round. The returned time limits the next wait.
            due = deliver(Clock::now());
        }
    }

    // --- any thread ----------------------------------------------------------------------------

    void post(std::function<void()> task) {
        {
            std::lock_guard lock(taskMutex);
            // The task must be in the queue before the byte is written, or the loop could wake,
            // find nothing and sleep again.
            tasks.push_back(std::move(task));
        }
        const char c = 1;
        // The result can be ignored: on a non-blocking pipe a full buffer means that wake-up bytes
        // are already waiting to be read.
        [[maybe_unused]] ssize_t w = write(wake[1], &c, 1);
    }

    // Runs f on the service thread and waits for its result. An exception thrown by f is stored by
    // the packaged_task and thrown again from result.get() in the calling thread.
    template <typename F>
    auto onLoop(F&& f) -> decltype(f()) {
        // On the service thread itself f is run directly; posting it and waiting would block the
        // one thread that could run it.
        if (std::this_thread::get_id() == thread.get_id()) return f();
        std::packaged_task<decltype(f())()> task(std::forward<F>(f));
        auto result = task.get_future();
        // Captured by reference because std::function needs a copyable callable and a
        // packaged_task can only be moved. The wait on the next line keeps the task alive while
        // the loop runs it.
        post([&task] { task(); });
        return result.get();
    }
};

SimServer::SimServer(fs::path dir, std::vector<std::unique_ptr<Engine>> engines)
    : m_impl(std::make_unique<Impl>()) {
    Impl& m = *m_impl;
    if (engines.empty()) throw std::invalid_argument("no simulated printer to serve");
    m.dir = std::move(dir);
    for (size_t i = 0; i < engines.size(); ++i) {
        Device d;
        d.engine = std::move(engines[i]);
        const Identity id = d.engine->identity();
        // A printer without a serial gets one from its position, "SIM1" for the first. The
        // duplicate check follows, so a made-up serial that collides with a real one is refused
        // too.
        d.serial = id.serial.empty() ? "SIM" + std::to_string(i + 1) : id.serial;
        for (const Device& other : m.devices)
            if (other.serial == d.serial)
                throw std::invalid_argument("two simulated printers with serial number \"" + d.serial + "\"");
        char head[64];
        // IDs are padded to four lowercase hex digits: vendor 0x12 gives "vid_0012". The serial
        // part added below is cut to 128 characters to bound the path's length.
        std::snprintf(head, sizeof head, "\\\\?\\sim#vid_%04x&pid_%04x#", id.vendorId, id.productId);
        d.path = head + SafeSerial(d.serial).substr(0, 128) + "#{7a3f19c2-5e84-4b0d-a6c1-2d9e80f4b357}";
        d.descriptors = SimDescriptors(id, d.serial);
        m.devices.push_back(std::move(d));
    }

    std::error_code ec;
    // A folder made here is the user's alone; one that exists keeps its rights.
    if (!fs::exists(m.dir, ec)) {
        fs::create_directories(m.dir, ec);
        fs::permissions(m.dir, fs::perms::owner_all, ec);
    }
    const std::string path = socketPath().string();
    const usbdriver::SocketAddress addr(m.dir.string(), wire::kSocketName);
    if (!addr.ok()) throw std::runtime_error("cannot open the simulator folder " + m.dir.string());

    // A socket file nobody answers on is left from a simulator that died; one that answers is in use.
    if (fs::exists(fs::symlink_status(path, ec))) {
        const int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const bool live = probe >= 0 && connect(probe, addr.addr(), addr.size()) == 0;
        if (probe >= 0) ::close(probe);
        if (live) throw std::runtime_error("another simulator already serves " + path);
        fs::remove(path, ec);
    }
    // Bound under a passing name and moved into place once it listens: whoever sees the socket file
    // can connect at once (the file is how tests and drivers tell that the simulator is up).
    const std::string staging = std::string(wire::kSocketName) + "." + std::to_string(getpid()) + ".new";
    const usbdriver::SocketAddress stagingAddr(m.dir.string(), staging);
    if (!stagingAddr.ok()) throw std::runtime_error("cannot open the simulator folder " + m.dir.string());
    // Bind fails when the name already exists, so a leftover from an earlier process with the same
    // pid is removed first.
    fs::remove(m.dir / staging, ec);
    m.listenFd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m.listenFd < 0 || bind(m.listenFd, stagingAddr.addr(), stagingAddr.size()) != 0 ||
        listen(m.listenFd, 64) != 0 || ::rename((m.dir / staging).c_str(), path.c_str()) != 0) {
        // Taken before the clean-up, because close and remove may overwrite errno.
        const std::string why = std::strerror(errno);
        if (m.listenFd >= 0) ::close(m.listenFd);
        fs::remove(m.dir / staging, ec);
        throw std::runtime_error("cannot listen on " + path + ": " + why);
    }
    if (pipe2(m.wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(m.listenFd);
        fs::remove(path, ec);
        throw std::runtime_error("cannot create the wake-up pipe");
    }
    // Started last, when devices, socket and wake-up pipe are complete. From here on, changing
    // state may be touched only through the loop.
    m.thread = std::thread([this] { m_impl->loop(); });
}

SimServer::~SimServer() {
    Impl& m = *m_impl;
    stop();
    // The thread must have ended before the descriptors below are closed, or it could poll numbers
    // that are closed or already reused.
    if (m.thread.joinable()) m.thread.join();
    for (auto& [fd, c] : m.conns) ::close(fd);
    for (Device& d : m.devices)
        for (Pipe& p : d.pipes) Impl::closePipe(p);
    ::close(m.listenFd);
    ::close(m.wake[0]);
    ::close(m.wake[1]);
    std::error_code ec;
    fs::remove(socketPath(), ec);
}

const fs::path& SimServer::dir() const { return m_impl->dir; }

fs::path SimServer::socketPath() const { return m_impl->dir / wire::kSocketName; }

std::vector<std::string> SimServer::serials() const {
    std::vector<std::string> out;
    for (const Device& d : m_impl->devices) out.push_back(d.serial);  // fixed after construction
    return out;
}

std::string SimServer::control(const std::string& serial, const std::vector<std::string>& args) {
    // The lambda may hold references to the arguments because onLoop does not return before it has
    // run.
    return m_impl->onLoop([&] { return m_impl->runControl(serial, args); });
}

// Bytes the device still holds across the pipes of one printer. Data already sent into a socket no
// longer counts, even if the host has not read it.
size_t SimServer::queuedBytes(const std::string& serial) const {
    return m_impl->onLoop([&] {
        const Device& d = m_impl->need(serial);
        size_t n = 0;
        for (const Pipe& p : d.pipes) n += p.queuedBytes;
        return n;
    });
}

std::vector<LogEntry> SimServer::byteLog(const std::string& serial) const {
    return m_impl->onLoop([&] {
        const auto& log = m_impl->need(serial).log;
        // Copied on the service thread, so the caller gets a snapshot that later traffic does not
        // change.
        return std::vector<LogEntry>(log.begin(), log.end());
    });
}

void SimServer::clearLog(const std::string& serial) {
    m_impl->onLoop([&] { m_impl->need(serial).clearLog(); });
}

// Runs on the calling thread, since the serials and engine pointers do not change after
// construction. An unknown serial gives null instead of the exception that need throws. The engine
// remains owned by the server, so the pointer is valid only while the server exists.
Engine* SimServer::engine(const std::string& serial) const {
    for (Device& d : m_impl->devices)
        if (serial.empty() || d.serial == serial) return d.engine.get();
    return nullptr;
}

void SimServer::unplug(const std::string& serial) {
    m_impl->onLoop([&] { m_impl->doUnplug(m_impl->need(serial)); });
}

void SimServer::replug(const std::string& serial) {
    m_impl->onLoop([&] { m_impl->doReplug(m_impl->need(serial)); });
}

// Only asks the loop to end and returns without waiting; the destructor does the join. A repeated
// call does no harm, and the destructor makes one itself.
void SimServer::stop() {
    {
        std::lock_guard lock(m_impl->taskMutex);
        m_impl->stopRequested = true;
    }
    const char c = 1;
    [[maybe_unused]] ssize_t w = write(m_impl->wake[1], &c, 1);
}

}  // namespace printersim
