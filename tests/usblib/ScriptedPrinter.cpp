/*
 * Plays the printer's side of the protocol for tests. Each host write enters hostWrite, which
 * first lets a pending silence swallow it, then asks the test's handler, and turns to Default only
 * when the handler gives no answer. Default picks a reply by the 16-bit code at the start of the
 * write and builds most of them with ShortReply or LongReply. The setters and hostWrite share
 * their state under m_mutex, so a test may change the script while the host is talking.
 */
#include "ScriptedPrinter.h"

#include <stdexcept>

#include "platform/usbdriver/PrinterIds.h"

namespace tinttest {

namespace {
// High byte first: 0x0102 is appended as 01 02.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
}  // namespace

// at() throws std::out_of_range on a buffer that is too short, so a truncated message cannot pass
// as a value.
uint16_t Be16(const Bytes& b, size_t at) { return static_cast<uint16_t>((b.at(at) << 8) | b.at(at + 1)); }
// The high half is widened to 32 bits before the shift; as a plain int, 0x8000 or more shifted by
// 16 would not fit.
uint32_t Be32(const Bytes& b, size_t at) { return (uint32_t{Be16(b, at)} << 16) | Be16(b, at + 2); }

// The length field leaves out the code and itself: 2 status bytes, 10 tail bytes and the data.
// With 16 data bytes it holds 28, and the whole reply is 32 bytes.
Bytes ShortReply(uint16_t code, uint16_t deviceStatus, const Bytes& data, const Bytes& statusTail) {
    Bytes r;
    Put16(r, code);
    Put16(r, static_cast<uint16_t>(12 + data.size()));
    Put16(r, deviceStatus);
    Bytes tail = statusTail;
    // Pads a short tail with zeros and cuts a longer one, so the data starts at offset 16 in
    // either case.
    tail.resize(10, 0);
    r.insert(r.end(), tail.begin(), tail.end());
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

// Four zero bytes come before the status here, which puts it at offset 8 instead of 4 and the data
// at offset 20; the length therefore starts from 16.
Bytes LongReply(uint16_t code, uint16_t deviceStatus, const Bytes& data) {
    Bytes r;
    Put16(r, code);
    Put16(r, static_cast<uint16_t>(16 + data.size()));
    r.insert(r.end(), 4, 0);
    Put16(r, deviceStatus);
    r.insert(r.end(), 10, 0);
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

ScriptedPrinter::ScriptedPrinter(int type, std::string serial, std::string product)
    : m_type(type), m_serial(std::move(serial)), m_product(std::move(product)) {}

printersim::Identity ScriptedPrinter::identity() const {
    const auto* ids = orvant_ids::FindPrinterType(m_type);
    if (!ids) throw std::invalid_argument("no ids for this type");
    printersim::Identity id;
    id.vendorId = ids->vendorId;
    id.productId = ids->productId;
    id.manufacturer = "Tintara";
    id.product = m_product;
    id.serial = m_serial;
    return id;
}

std::string ScriptedPrinter::control(const std::vector<std::string>&) {
    throw std::invalid_argument("the scripted printer takes no control commands");
}

void ScriptedPrinter::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}
void ScriptedPrinter::setPollStatus(uint16_t deviceStatus) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pollStatus = deviceStatus;
}
void ScriptedPrinter::queueJobStatus(std::vector<uint16_t> statuses) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces whatever is still queued; it does not append.
    m_jobStatus = std::move(statuses);
}
void ScriptedPrinter::setCommandStatus(uint16_t deviceStatus) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commandStatus = deviceStatus;
}
void ScriptedPrinter::silence(int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = n;
}

std::vector<printersim::DeviceTransfer> ScriptedPrinter::hostWrite(int pipe, std::span<const uint8_t> data,
                                                                   printersim::Clock::time_point now) {
    const Bytes bytes(data.begin(), data.end());
    std::vector<Reply> replies;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A silenced write never reaches the handler, and writes on other pipes do not use up the
        // count.
        if (pipe == 1 && m_silent > 0) {
            --m_silent;
            return {};
        }
        // The handler is copied and called with the mutex released, so it may call the setters
        // itself without deadlock.
        Handler handler = m_handler;
        lock.unlock();
        std::optional<std::vector<Reply>> scripted;
        if (handler) scripted = handler(pipe, bytes);
        lock.lock();
        // An empty vector from the handler is an answer too, meaning no reply; only nullopt leads
        // to Default.
        replies = scripted ? *scripted : Default(pipe, bytes);
    }
    std::vector<printersim::DeviceTransfer> out;
    for (auto& r : replies) out.push_back({r.pipe, std::move(r.bytes), now});
    return out;
}

// Runs with m_mutex held by hostWrite, so it must not call the locking setters.
std::vector<Reply> ScriptedPrinter::Default(int pipe, const Bytes& data) {
    if (pipe != 1 || data.size() < 4) return {};
    const uint16_t code = Be16(data, 0);
    // With {2, 3} queued, three calls give 2, 3 and then 1.
    auto nextJobStatus = [this] {
        if (m_jobStatus.empty()) return uint16_t{1};
        const uint16_t s = m_jobStatus.front();
        m_jobStatus.erase(m_jobStatus.begin());
        return s;
    };
    switch (code) {
        case 0x0202:
            return {{2, ShortReply(code, m_pollStatus)}};
        case 0x8202:
            return {{3, ShortReply(code, m_pollStatus)}};
        case 0x0102: {
            // A write too short to hold the sub-code counts as 0 and still uses up one queued
            // status.
            const uint16_t sub = data.size() >= 6 ? Be16(data, 4) : 0;
            if (sub == 0x0201) return {{2, LongReply(code, nextJobStatus(), Bytes(16, 0))}};
            return {{2, LongReply(code, nextJobStatus())}};
        }
        case 0x0D02:
            return {{2, ShortReply(code, 1, Bytes(16, 0))}};
        case 0x0106:
            // Has no status block: the code, a length of 2 and one 16-bit value.
            return {{2, Bytes{0x01, 0x06, 0x00, 0x02, 0x00, 0x01}}};
        case 0x9105:
        case 0x9603:
            return {{3, LongReply(code, m_commandStatus)}};
        case 0x9205:
        case 0x9501:
            return {{3, ShortReply(code, m_commandStatus)}};
        // An unknown code gets silence, so a test that expects an answer must script it in the
        // handler.
        default:
            return {};
    }
}

}  // namespace tinttest
