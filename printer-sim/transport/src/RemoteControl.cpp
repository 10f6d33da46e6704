// The ctl client: one command to the simulator of a folder, usually the daemon in another process.
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/usbdriver/SimProtocol.h"
#include "platform/usbdriver/SocketAddress.h"
#include "printersim/SimServer.h"

namespace printersim {

namespace wire = usbdriver::simwire;

// Sends a single request to the simulator's socket and blocks until the whole answer is in. The
// request is one message: a fixed header, then the device serial and the arguments as text. The
// answer starts with a reply header that carries an error number and the count of further text
// messages, which are joined before the error decides between returning and throwing.
std::string RemoteControl(const std::filesystem::path& dir, const std::string& serial,
                          const std::vector<std::string>& args) {
    const std::string path = (dir / wire::kSocketName).string();
    const usbdriver::SocketAddress addr(dir.string(), wire::kSocketName);
    if (!addr.ok()) throw std::runtime_error("no simulated printer answers on " + path);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    // Closes the socket on every way out, the throws below included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (connect(fd, addr.addr(), addr.size()) != 0)
        throw std::runtime_error("no simulated printer answers on " + path);
    // The ten seconds limit each recv, not the whole exchange; on expiry recv returns -1, which
    // the length checks below turn into an exception.
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);

    wire::Request req;
    req.op = wire::kCtl;
    std::vector<uint8_t> msg(sizeof req);
    std::memcpy(msg.data(), &req, sizeof req);
    msg.insert(msg.end(), serial.begin(), serial.end());
    for (const std::string& a : args) {
        // The zero byte goes before each argument, so serial "A1" with "delay" and "5" becomes A1
        // 0 delay 0 5, and an empty serial leaves a leading zero.
        msg.push_back(0);
        msg.insert(msg.end(), a.begin(), a.end());
    }
    if (send(fd, msg.data(), msg.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(msg.size()))
        throw std::runtime_error("cannot send to " + path);
    std::vector<uint8_t> buf(wire::kMaxMessage);
    ssize_t n = recv(fd, buf.data(), buf.size(), 0);
    // The cast keeps the comparison signed; against a plain sizeof, -1 would become a huge number
    // and pass.
    if (n < static_cast<ssize_t>(sizeof(wire::Reply))) throw std::runtime_error("no answer from " + path);
    wire::Reply rep;
    std::memcpy(&rep, buf.data(), sizeof rep);
    std::string text(buf.begin() + sizeof rep, buf.begin() + n);
    // Follow-up messages are bare text without a header. SOCK_SEQPACKET keeps message boundaries,
    // so each recv takes exactly one piece.
    for (uint32_t piece = 0; piece < rep.reserved; ++piece) {
        n = recv(fd, buf.data(), buf.size(), 0);
        if (n <= 0) throw std::runtime_error("answer from " + path + " cut short");
        text.append(buf.begin(), buf.begin() + n);
    }
    // Checked only after the last piece, so a long refusal message arrives whole.
    if (rep.error != 0) throw std::invalid_argument(text.empty() ? std::strerror(rep.error) : text);
    return text;
}

}  // namespace printersim
