/*
 * Plays the printer's side of the USB link. hostWrite() feeds raster bytes to the job receiver,
 * raw blocks to the firmware receiver and everything else on the command pipe to handleCommand(),
 * which checks the length and picks a handler by request code. A handler changes the state and
 * builds a Reply around the live status words, and deliver() may damage, cut or delay it before
 * splitting it into transfers. hostWrite(), controlRequest() and the accessors take the mutex, and
 * the handlers run with it held without locking again. Requests found malformed are kept as texts
 * for the tests.
 */
#include "SimEngine.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "RecordPresets.h"
#include "Wire.h"
#include "platform/usbdriver/PrinterIds.h"

namespace printersim {

namespace {

using wire::be16;
using wire::be32;

constexpr size_t kMaxTransfer = 4096;   // one read of the reply pipe
// With the 20-byte long head a full piece is 4020 bytes and still fits one transfer of
// kMaxTransfer.
constexpr uint32_t kPieceBytes = 4000;  // data bytes per reply of a piecewise fetch
// The reply's length word is 16 bits wide: 16 status bytes, the 12-byte page header and 65000 data
// bytes make 65028, which still fits.
constexpr uint32_t kBulkData = 65000;   // data bytes per bulk page
constexpr uint16_t kBadData = 0x0030;   // COR1 code of a band the printer cannot take
constexpr size_t kMaxRejected = 1000;

// The getters: request code, sub code (-1 none), record, head form and data size per family.
// A size of -1: the family does not answer; -2 / -3: the error / maintenance log of the record
// revision (second revision 65024 / 24064, first 45056 / 8192).
struct GetterRow {
    uint16_t code;
    int sub;
    const char* record;
    bool longHead;
    int gln, xq, zw;
};

// Code and sub code must both match a row. The size here is what goes on the wire and may be less
// than the stored record: 0x0602 sends 512 bytes of a 676-byte head record, 0x8602 all of it.
// Codes with the long head must also be listed in the forced-refusal branch of handleCommand().
const GetterRow kGetters[] = {
    {0x0302, -1, "printer", false, 512, 512, 512},
    {0x8302, -1, "printer", false, 512, 512, 512},
    {0x0402, -1, "ink", false, 268, 512, 512},
    {0x8402, -1, "ink", false, 268, 512, 512},
    {0x0502, -1, "media", false, 3208, 5128, 5128},
    {0x8502, -1, "media", false, 3208, 5128, 5128},
    {0x0602, -1, "head", false, 508, 512, 512},
    {0x8602, -1, "head", false, 508, 676, 676},
    {0x0702, -1, "printarea", false, 20, 20, 20},
    {0x0802, -1, "adjust", false, 640, 508, 508},
    {0x8802, -1, "adjust", false, 640, 508, 508},
    {0x0902, 0x20, "errorlog", true, 45064, 32768, 65024},
    {0x0902, 0x21, "errorlog", true, 45056, 45056, 45056},
    {0x0902, 0x30, "maintelog", true, 8200, 8192, 24064},
    {0x0902, 0x40, "headlog", true, 372, -1, -1},
    {0x8902, 0x20, "errorlog", true, 45056, -2, 65024},
    {0x8902, 0x21, "errorlog", true, 45056, -2, 65024},
    {0x8902, 0x30, "maintelog", true, 8192, -3, 24064},
    {0x8902, 0x40, "headlog", true, 364, 8196, 8196},
    {0x8902, 0x50, "totalmaintelog", true, -1, 21000, 21000},
    {0x0A02, -1, "inkhistory", false, 5056, 5560, 5560},
    {0x8A02, -1, "inkhistory", false, 5056, 5560, 5560},
    {0x0C02, -1, "mediaadj", false, 132, 132, 132},
    {0x8C02, -1, "mediaadj", false, 132, 244, 244},
    {0x9302, -1, "current", false, 512, 512, 512},
    {0x9402, -1, "sensor", false, 512, 512, 512},
};

std::string hex16(uint32_t v) {
    // The mask keeps the text to six characters and the terminator, so eight bytes are enough.
    char b[8];
    std::snprintf(b, sizeof b, "0x%04X", v & 0xFFFF);
    return b;
}

// The documents the printer offers for bulk download, by kind: its menu documents (16 to 23) and its
// trace (512). Other kinds have no document (total size 0). Built once, shared by every device.
std::map<uint16_t, std::vector<uint8_t>> buildBulkDocuments() {
    std::map<uint16_t, std::vector<uint8_t>> docs;
    for (uint16_t kind = 16; kind < 24; ++kind) {  // menu documents in eight languages
        std::string s = "%PDF-1.4\n% simulated printer manual " + std::to_string(kind - 16) + "\n";
        // Each language gets 1000 bytes more than the one before, from 150000 up to 157000 plus
        // the last line and trailer, so the documents differ in size and each takes three bulk
        // pages.
        for (int i = 0; s.size() < 150000u + 1000u * (kind - 16u); ++i)
            s += "% page text line " + std::to_string(i) + " of the manual\n";
        s += "%%EOF\n";
        docs[kind].assign(s.begin(), s.end());
    }
    std::string t;
    // A line is 45 characters, so the loop stops after 1778 lines with 80010 bytes, which is more
    // than one bulk page.
    for (int i = 0; t.size() < 80000; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%06d 2026/01/01 00:%02d:%02d TASK%02d EVENT %04X\n", i,
                      (i / 60) % 60, i % 60, i % 7, (i * 37) & 0xFFFF);
        t += line;
    }
    docs[512].assign(t.begin(), t.end());
    return docs;
}

const std::vector<uint8_t>& bulkDocument(uint16_t kind) {
    // Function statics are initialised once even when several engines, each with its own mutex,
    // get here together. Afterwards the map is only read, so the returned references stay valid
    // without a lock.
    static const std::map<uint16_t, std::vector<uint8_t>> docs = buildBulkDocuments();
    static const std::vector<uint8_t> none;
    auto it = docs.find(kind);
    return it == docs.end() ? none : it->second;
}

}  // namespace

// The parts are built from m_model, not from the argument, because the job receiver keeps a
// reference to the model it is given. m_model therefore has to be initialised before them and live
// as long as they do.
SimEngine::SimEngine(const DeviceModel& model)
    : m_model(model), m_records(m_model), m_jobs(m_model), m_panel(m_model), m_product(m_model.model()) {
    refreshCurrent();
}

Identity SimEngine::identity() const {
    std::lock_guard lock(m_mutex);
    Identity id;
    // A printer type missing from the table leaves the ids at the defaults of Identity.
    if (const auto* e = orvant_ids::FindPrinterType(m_model.printerType())) {
        id.vendorId = e->vendorId;
        id.productId = e->productId;
    }
    // The device release carries the firmware version in BCD ("1.80" -> 0x0180).
    int major = 0, minor = 0;
    // Text that does not parse leaves the zeros set above in place.
    std::sscanf(m_model.firmware().c_str(), "%d.%d", &major, &minor);
    // Each decimal digit takes four bits, so "12.34" gives 0x1234. The % 10 on the tens drops
    // hundreds, which would otherwise spill into the neighbouring digit.
    id.bcdDevice = static_cast<uint16_t>(((major / 10 % 10) << 12) | ((major % 10) << 8) |
                                         ((minor / 10 % 10) << 4) | (minor % 10));
    id.manufacturer = "Tintara";
    id.product = m_product;
    id.serial = m_model.serial();
    return id;
}

// ---------------------------------------------------------------------------------------------
// Replies

SimEngine::Reply SimEngine::reply(uint16_t code, bool longHead, const Words& w, std::span<const uint8_t> data,
                                  uint16_t sub) const {
    Reply r;
    // Bit 15 of the request code marks the pc form of a command, whose answers go out on a pipe of
    // their own.
    r.pipe = (code & 0x8000) ? kPipePcReply : kPipeReply;
    auto& b = r.bytes;
    b.reserve((longHead ? 20 : 16) + data.size());
    wire::append16(b, code);
    // The length word leaves out the first four bytes, the code and itself. A short-head reply
    // with 512 data bytes is 528 bytes long and says 524.
    wire::append16(b, static_cast<uint32_t>((longHead ? 16 : 12) + data.size()));
    if (longHead) {
        wire::append16(b, sub);
        wire::append16(b, 0);
    }
    for (uint16_t v : {w.deviceStatus, w.busy, w.fatal, w.cor1, w.cor2, w.warning}) wire::append16(b, v);
    b.insert(b.end(), data.begin(), data.end());
    return r;
}

// Keeps the latest kMaxRejected texts: at the limit the oldest one goes before the new one is
// added, so a long test run cannot grow the list without bound.
void SimEngine::reject(const std::string& why) {
    if (m_rejected.size() == kMaxRejected) m_rejected.erase(m_rejected.begin());
    m_rejected.push_back(why);
}

// A refusal keeps the head form and, for the fixed-size replies, the size the host reads.
SimEngine::Reply SimEngine::refusal(uint16_t code, bool longHead, size_t fixedSize, const std::string& why) {
    // Callers pass an empty text for refusals that are normal printer behaviour, such as busy or
    // offline, and for those already recorded, so these add no entry.
    if (!why.empty()) reject(hex16(code) + ": " + why);
    Words w = liveStatus();
    // Clears bit 0x0001 and sets 0x0004, the bit that handlePrinterCommand() reads as offline in a
    // forced status. The other status bits stay as they are.
    w.deviceStatus = static_cast<uint16_t>((w.deviceStatus & ~0x0001) | 0x0004);
    const size_t head = longHead ? 20 : 16;
    // Pads with zeros up to the fixed size: 36 with the long head gives 16 data bytes, while 20
    // with the long head or 16 with the short one gives none.
    std::vector<uint8_t> pad(fixedSize > head ? fixedSize - head : 0, 0);
    return reply(code, longHead, w, pad);
}

void SimEngine::Garble(std::vector<uint8_t>& bytes) {
    // The rate is in thousandths, so 250 damages about one reply in four. At 0 or below the test
    // stops before drawing, so the generator does not advance while garbling is off.
    if (m_garblePermille <= 0 || static_cast<int>(m_garble() % 1000) >= m_garblePermille) return;
    switch (m_garble() % 4) {
        case 0:  // a few bytes flipped anywhere, the head too
            for (int i = 0; i < 3 && !bytes.empty(); ++i)
                bytes[m_garble() % bytes.size()] ^= 1u << (m_garble() % 8);
            break;
        case 1:  // cut short
            // The new length lies between 0 and one less than the old one, so a non-empty reply
            // does get shorter, possibly down to nothing.
            bytes.resize(bytes.empty() ? 0 : m_garble() % bytes.size());
            break;
        case 2:  // junk after the reply
            for (unsigned i = 0, n = 1 + m_garble() % 64; i < n; ++i)
                bytes.push_back(static_cast<uint8_t>(m_garble()));
            break;
        default:  // a length word that does not fit the reply
            // Bytes 2 and 3 hold the length word that reply() wrote. The data itself stays whole,
            // so only the host's length check can notice.
            if (bytes.size() >= 4) {
                bytes[2] = static_cast<uint8_t>(m_garble());
                bytes[3] = static_cast<uint8_t>(m_garble());
            }
            break;
    }
}

std::vector<DeviceTransfer> SimEngine::deliver(Reply r) {
    Garble(r.bytes);
    // A one-shot cut: -1 means off and 0 sends an empty reply. It comes after Garble() so that
    // added junk cannot make the reply longer than the length asked for.
    if (m_short >= 0) {
        if (r.bytes.size() > static_cast<size_t>(m_short)) r.bytes.resize(static_cast<size_t>(m_short));
        m_short = -1;
    }
    const auto readyAt = m_now + std::chrono::milliseconds(m_delayMs);
    std::vector<DeviceTransfer> out;
    // A 5144-byte reply goes out as 4096 and 1048 bytes with the same ready time. The second half
    // of the condition lets an empty reply through once, so the host gets a zero-length transfer
    // instead of none, and the break below ends that case.
    for (size_t at = 0; at < r.bytes.size() || (at == 0 && r.bytes.empty()); at += kMaxTransfer) {
        DeviceTransfer t;
        t.pipe = r.pipe;
        t.readyAt = readyAt;
        const size_t n = std::min(kMaxTransfer, r.bytes.size() - at);
        t.bytes.assign(r.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       r.bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        out.push_back(std::move(t));
        if (r.bytes.empty()) break;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Requests

std::vector<DeviceTransfer> SimEngine::hostWrite(int pipe, std::span<const uint8_t> data,
                                                 Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    try {
        // Runs before any handling, because the busy check, the print times and the ready time of
        // a reply are all reckoned from m_now.
        advance(now);
        if (pipe == kPipeRaster) {
            std::string error;
            // The result is a set of bits, as the last line of a job completes its band too. The
            // ink is then spent first and the job logged after it, both from the job at the back
            // of the list.
            const int done = m_jobs.raster(data, error);
            if (!error.empty()) reject("raster: " + error);
            if (done & PrintJobReceiver::kBandDone) spendInk(m_jobs.jobs().back().colorMask, 1);
            if (done & PrintJobReceiver::kJobDone) {
                ++m_jobNumber;
                m_printStart = m_now;
                m_printUntil = m_now + std::chrono::milliseconds(m_printMs);
                appendJobLog(m_jobs.jobs().back());
            }
            // Raster writes get no reply. The host learns about progress from the status words and
            // the current record.
            refreshCurrent();
            return {};
        }
        if (pipe != kPipeCommand) {
            reject("write to pipe " + std::to_string(pipe) + ", which is not an OUT pipe");
            return {};
        }
        // Comes before any look at the head: block contents are arbitrary and could pass for a
        // command or be shorter than four bytes.
        if (m_firmware.expectingRaw()) {
            if (const size_t extra = m_firmware.raw(data))
                reject("firmware: " + std::to_string(extra) + " bytes beyond the block");
            return {};
        }
        if (data.size() < 4) {
            reject("request of " + std::to_string(data.size()) + " bytes, shorter than its head");
            // The request is too short to trust its code, so 0 is used, which selects the plain
            // reply pipe. The text is empty because the line above has already recorded the cause.
            return deliver(refusal(0, false, 0, ""));
        }
        // A swallowed command is neither carried out nor recorded. Raster data, firmware blocks
        // and writes below four bytes have returned before this point and do not use up the count.
        if (m_silent > 0) {
            --m_silent;
            return {};
        }
        auto r = handleCommand(data);
        if (!r) return {};
        // Refreshes after the handler, so that the stored status already includes what the command
        // changed when a test reads it through record().
        refreshCurrent();
        return deliver(std::move(*r));
    } catch (const std::exception& e) {
        // Nothing the host sends may take the printer down; what went wrong is kept for the tests.
        reject(std::string("internal: ") + e.what());
        return {};
    }
}

std::optional<SimEngine::Reply> SimEngine::handleCommand(std::span<const uint8_t> req) {
    const uint16_t code = be16(req, 0);
    const uint16_t length = be16(req, 2);
    // Blocks of the older firmware protocol are recognised by their total size and are exempt from
    // the length check below.
    const bool oldBlock = code == 0x0B04 && m_firmware.oldActive() && req.size() == 2052;
    auto byCode = m_refuseCode.find(code);
    const bool refuseThis = byCode != m_refuseCode.end() && byCode->second > 0;
    // A refusal set for this code is used up first, and the general counter is then left alone, so
    // one request never costs both.
    if (refuseThis) --byCode->second;
    if (m_refuse > 0 || refuseThis) {
        if (!refuseThis) --m_refuse;
        // The handler is not reached, so its head form and reply size are repeated here. A wrong
        // entry would send the host a reply of a different length from the one it reads for that
        // command.
        const bool longHead = code == 0x9105 || code == 0x9603 || code == 0x0102 || code == 0x0902 ||
                              code == 0x8902 || code == 0x8E02 || code == 0x8F02;
        size_t fixed = 0;
        if (code == 0x9105 || code == 0x9603 || code == 0x0102) fixed = 20;
        if (code == 0x0102 && req.size() >= 6 && be16(req, 4) == 0x0201) fixed = 36;
        if (code == 0x0D01 || code == 0x0D02) fixed = 32;
        return refusal(code, longHead, fixed, "");
    }
    // The length field counts the bytes after the four-byte head, so a 12-byte request says 8. The
    // handlers build on this: once they have checked the length, they read the parameter bytes
    // without another bounds check.
    if (!oldBlock && static_cast<size_t>(length) + 4 != req.size())
        return refusal(code, false, 0,
                       "length field " + std::to_string(length) + " in a request of " +
                           std::to_string(req.size()) + " bytes");

    switch (code) {
        case 0x0202:
        case 0x8202:
            if (length != 0) return refusal(code, false, 0, "status poll with parameters");
            return reply(code, false, liveStatus());
        case 0x0501:
        case 0x8501:
        case 0x0801:
        case 0x8801:
        case 0x0C01:
        case 0x8C01:
        case 0x8601:
            return handleSetter(code, req);
        case 0x9105:
        case 0x9205:
        case 0x9501:
        case 0x9603:
            return handlePrinterCommand(code, req);
        case 0x0102:
        case 0x0106:
            return handleJob(code, req);
        case 0x0B02:
        case 0x0B04:
        case 0x0B05:
        case 0x0B06:
            return handleFirmware(code, req);
        case 0x0D01:
        case 0x0D02:
            return handleInkMedia(code, req);
        default:
            // Codes that no case names end up here too, and the getter table decides whether they
            // are known.
            return handleGetter(code, req);
    }
}

std::optional<SimEngine::Reply> SimEngine::handleGetter(uint16_t code, std::span<const uint8_t> req) {
    if (code == 0x8E02 || code == 0x8F02) {
        if (!m_model.isZW()) return refusal(code, true, 0, "not served by this printer type");
        if (req.size() != 12 || be16(req, 6) != 0)
            return refusal(code, true, 0, "piecewise request that is not 12 bytes");
        const uint16_t sub = be16(req, 4);
        const uint32_t offset = be32(req, 8);
        if (code == 0x8F02) return bulkPage(sub, offset);
        const char* name = sub == 0x10   ? "largeloglist"
                           : sub == 0x20 ? "clickchargejob"
                           : sub == 0x30 ? "clickchargetotal"
                                         : nullptr;
        if (!name) return refusal(code, true, 0, "unknown piecewise object " + hex16(sub));
        const auto& img = m_records.image(name);  // no overlay outside the current record
        // An offset at or past the end is clamped, so the reply is accepted but carries no data.
        // In the 232404-byte usage job log, offset 232000 yields the last 404 bytes.
        const size_t from = std::min<size_t>(offset, img.size());
        const size_t n = std::min<size_t>(kPieceBytes, img.size() - from);
        return reply(code, true, liveStatus(), std::span<const uint8_t>(img).subspan(from, n), sub);
    }

    // A real sub code lies between 0 and 65535, so -1 can stand for none and match just the rows
    // that want a bare four-byte request.
    const int sub = req.size() == 6 ? be16(req, 4) : -1;
    if (req.size() != 4 && req.size() != 6)
        return refusal(code, false, 0, "request of " + std::to_string(req.size()) + " bytes");
    const GetterRow* row = nullptr;
    for (const auto& g : kGetters)
        if (g.code == code && g.sub == sub) row = &g;
    if (!row) {
        bool known = false;
        for (const auto& g : kGetters) known = known || g.code == code;
        // A known code that came without the sub code it needs is reported as sub-command 0xFFFF,
        // the low half of -1.
        return refusal(
            code, sub >= 0, 0,
            known ? "unknown sub-command " + hex16(static_cast<uint32_t>(sub)) : "unknown command");
    }
    int size = m_model.isGLN() ? row->gln : m_model.isZW() ? row->zw : row->xq;
    // The negative marks must be resolved before the check below, which takes what is still
    // negative as not served.
    if (size == -2) size = m_model.secondRevision() ? 65024 : 45056;
    if (size == -3) size = m_model.secondRevision() ? 24064 : 8192;
    if (size < 0) return refusal(code, row->longHead, 0, "not served by this printer type");
    const bool current = std::string(row->record) == "current";
    if (current) refreshCurrent();
    if (std::string(row->record) == "printer")
        wire::put32(m_records.image("printer"), 256, logTime());  // its clock
    // This is a copy with the overlay applied, so the resize below leaves the stored record alone.
    std::vector<uint8_t> img = m_records.served(row->record);
    // The program waits for a document build to be seen running and then finished, so a build shows
    // as running in at least one status read, however short it is.
    if (current && m_documentBuild == DocumentBuild::Requested) m_documentBuild = DocumentBuild::Seen;
    // Brings the copy to the size of this request code: 0x0C02 on a ZW model sends the first 132
    // of the record's 244 bytes.
    img.resize(static_cast<size_t>(size), 0);
    return reply(code, row->longHead, liveStatus(), img, static_cast<uint16_t>(std::max(sub, 0)));
}

SimEngine::Reply SimEngine::bulkPage(uint16_t kind, uint32_t offset) {
    // A pending sequence id takes effect after the pages still owed to the old one. With two left,
    // two more pages carry the old id and the third is the first with the new one, so the change
    // can fall in the middle of a download.
    if (m_nextSequenceId) {
        if (m_sequencePagesLeft <= 0) {
            m_sequenceId = *m_nextSequenceId;
            m_nextSequenceId.reset();
        } else {
            --m_sequencePagesLeft;
        }
    }
    const auto& doc = bulkDocument(kind);
    // A new sequence id stands for a new object: its bytes differ from the old one's.
    const uint8_t salt = static_cast<uint8_t>(m_sequenceId - 1);
    // A page has its full size even at the end of a document or for an unknown kind, and the
    // second header word says how many bytes count. For the 80010-byte trace, offset 65000 gives
    // 15010 bytes and then zeros.
    std::vector<uint8_t> page(12 + kBulkData, 0);
    const size_t from = std::min<size_t>(offset, doc.size());
    const size_t n = std::min<size_t>(kBulkData, doc.size() - from);
    wire::put32(page, 0, static_cast<uint32_t>(doc.size()));
    wire::put32(page, 4, static_cast<uint32_t>(n));
    wire::put32(page, 8, m_sequenceId);
    for (size_t i = 0; i < n; ++i) page[12 + i] = static_cast<uint8_t>(doc[from + i] ^ salt);
    return reply(0x8F02, true, liveStatus(), page, kind);
}

SimEngine::Reply SimEngine::handleSetter(uint16_t code, std::span<const uint8_t> req) {
    const bool pc = code & 0x8000;
    std::string record;
    size_t length = 0;  // the record's size as the host passes it, checksum slot included
    size_t from = 4;    // where the record bytes start in the request
    if (code == 0x8601) {
        if (req.size() < 8) return refusal(code, false, 0, "head setting without a sub-header");
        const uint16_t sub = be16(req, 4);
        if (sub == 0x0100)
            record = "sethead";
        else if (sub == 0x0200 && m_model.isGLN())
            record = "headproduct";
        else
            return refusal(code, false, 0, "unknown sub-command " + hex16(sub));
        length = be16(req, 6);
        from = 8;
        // The sub length covers the record alone, while the request length also includes the four
        // bytes of sub code and sub length.
        if (length + 4 != be16(req, 2))
            return refusal(code, false, 0,
                           "sub length " + std::to_string(length) + " does not match the request");
    } else {
        // Masking bit 15 makes the plain and the pc form of a set write the same record.
        record = (code & 0x7FFF) == 0x0501 ? "media" : (code & 0x7FFF) == 0x0801 ? "adjust" : "mediaadj";
        length = be16(req, 2);
    }
    auto& img = m_records.image(record);
    size_t want = img.size();
    if (code == 0x0C01) want = 132;  // the plain set carries the short form of the record
    // The exact match protects what follows: the subspan stays inside the request, the checksum
    // offsets cannot go below zero and the copy cannot run past the image.
    if (length != want)
        return refusal(code, false, 0,
                       record + " record of " + std::to_string(length) + " bytes, this printer keeps " +
                           std::to_string(want));
    auto rec = req.subspan(from, length);

    // By default the last two bytes hold the sum of all bytes before them. For a 3208-byte media
    // record the sum covers 3204 bytes and is read at 3204, or at 3206 in the pc set of a GLN
    // model.
    size_t sumAt = length - 2, covered = length - 2;
    if ((code & 0x7FFF) == 0x0501) {
        // The media record carries its own checksum over all but its last four bytes: at its last
        // four bytes, except that the pc set of GLN printers places it in the last two.
        covered = length - 4;
        sumAt = (pc && m_model.isGLN()) ? length - 2 : length - 4;
    }
    const uint16_t sent = be16(rec, sumAt);
    const uint16_t sum = wire::checksum(rec.first(covered));
    if (sent != sum) return refusal(code, false, 0, "checksum " + hex16(sent) + ", computed " + hex16(sum));
    // Nothing is stored until the checksum matches, so a refused set leaves the old record whole.
    // The 132-byte short form overwrites the start of a longer record and keeps the rest.
    std::copy(rec.begin(), rec.end(), img.begin());
    if (record == "sethead" && !m_model.isGLN()) appendHeadLog();  // a new head is in place
    return reply(code, false, liveStatus());
}

SimEngine::Reply SimEngine::handlePrinterCommand(uint16_t code, std::span<const uint8_t> req) {
    const uint16_t length = be16(req, 2);
    // What the printer reports is what decides: a status set from outside stands for the printer's
    // own, so a printer that answers the busy check ready takes the command, one that answers busy or
    // offline refuses it.
    const bool busy = m_forced ? (m_forced->deviceStatus & 0x0002) != 0 : m_now < m_busyUntil;
    const bool offline = m_forced ? (m_forced->deviceStatus & 0x0004) != 0 : !m_online;
    switch (code) {
        case 0x9105: {
            if (length < 4) return refusal(code, true, 20, "print command without a sub-command");
            const uint16_t sub = be16(req, 4), subLength = be16(req, 6);
            // 0 doubles as the mark for an unknown sub-command, so a new one needs a non-zero
            // parameter length. The request length adds the four sub-header bytes: 0x0100 has 16
            // and arrives with 20.
            const uint16_t want = sub == 0x0100 ? 16 : sub == 0x0200 ? 3 : sub == 0x0300 ? 2 : 0;
            if (want == 0) return refusal(code, true, 20, "unknown sub-command " + hex16(sub));
            if (subLength != want || length != want + 4)
                return refusal(code, true, 20, "sub length " + std::to_string(subLength));
            // Checked after the form of the request, so a malformed command is recorded even while
            // the printer is busy or offline.
            if (busy || offline) return refusal(code, true, 20, "");
            // Built before startBusy(), so the host sees the command accepted with the status from
            // before it, and the busy state shows up in later replies.
            Reply accepted = reply(code, true, liveStatus(), {}, sub);
            startBusy(2, m_printMs);
            return accepted;
        }
        case 0x9205: {
            if (length != 2 && length != 4)
                return refusal(code, false, 16,
                               "maintenance request of " + std::to_string(length) + " parameter bytes");
            if (busy || offline) return refusal(code, false, 16, "");
            const uint16_t what = be16(req, 4);
            const uint16_t param = length == 4 ? be16(req, 6) : 0;
            appendMainteLog(what, param);
            spendInk(0xFF, 1);
            Reply accepted = reply(code, false, liveStatus());
            startBusy(1, m_busyMs);
            // The phase word is written to the stored record and stays until another phase command
            // replaces it. 1000 is the resting value from the presets, so it ends the phase and
            // clears the busy flag.
            if (m_model.isXQLike() && what >= 1000 && what <= 1016) {
                // A maintenance phase: the phase word shows it, the phase-busy byte while it runs.
                wire::put16(m_records.image("current"), 152, what);
                m_phaseBusy = what != 1000;
            }
            // The request stays in this state until a read of the current record marks it as seen,
            // which lets even a very short build appear as running once.
            if (m_model.isZW() && what >= 300 && what <= 307) m_documentBuild = DocumentBuild::Requested;
            return accepted;
        }
        case 0x9501: {
            const uint16_t want = m_model.isGLN() ? 23 : 32;
            if (length != want)
                return refusal(code, false, 16,
                               "heater request of " + std::to_string(length) + " bytes, this printer takes " +
                                   std::to_string(want));
            const uint16_t valid = be16(req, 4);
            // Set point i is valid when bit 2 << i is set, that is 0x02, 0x04 and 0x08. On the
            // scale used for the heater key below, where 360 is 40 degrees, the limit of 900 is
            // 100 degrees.
            const uint32_t set[3] = {be32(req, 6), be32(req, 10), be32(req, 14)};
            // All set points are checked before the next loop stores one, so a refused request
            // changes no heater.
            for (int i = 0; i < 3; ++i)
                if ((valid & (2u << i)) && set[i] > 900)
                    return refusal(code, false, 16, "heater set point " + std::to_string(set[i]));
            for (int i = 0; i < 3; ++i)
                if (valid & (2u << i)) m_heaterTarget[i] = static_cast<int>(set[i]);
            // The heater operation (1: always on, 0: only while printing), valid with bit 0x04 of byte 22.
            if (req[22] & 0x04) m_preheat = req[25] == 1;
            return reply(code, false, liveStatus());
        }
        default: {  // 0x9603, panel keys
            // Unlike the commands above, keys are taken while the printer is busy or offline;
            // otherwise the online key could not bring an offline printer back.
            if (length != 6 || be16(req, 4) != 0x0300 || be16(req, 6) != 2)
                return refusal(code, true, 20, "key request that is not sub-command 0x0300");
            OperationPanel::Action action;
            if (!m_panel.key(be16(req, 8), action))
                return refusal(code, true, 20, "no key " + hex16(be16(req, 8)));
            if (action == OperationPanel::Action::ToggleOnline) m_online = !m_online;
            if (action == OperationPanel::Action::ToggleHeaters) {
                // The heaters count as off only when all three targets are 0. If even one is set,
                // the key switches all of them off.
                const bool on = m_heaterTarget[0] == 0 && m_heaterTarget[1] == 0 && m_heaterTarget[2] == 0;
                for (int& t : m_heaterTarget) t = on ? 360 : 0;  // 40 degrees
            }
            return reply(code, true, liveStatus(), {}, 0x0300);
        }
    }
}

SimEngine::Reply SimEngine::handleJob(uint16_t code, std::span<const uint8_t> req) {
    if (code == 0x0106) {
        if (req.size() != 4) return refusal(code, false, 0, "job end with parameters");
        m_jobs.end();
        // The answer to a job end has a form of its own, six bytes with the device status as the
        // only status word, so it does not go through reply().
        Reply r;
        r.pipe = kPipeReply;
        wire::append16(r.bytes, 0x0106);
        wire::append16(r.bytes, 2);
        wire::append16(r.bytes, liveStatus().deviceStatus);
        return r;
    }
    if (req.size() < 8) return refusal(code, true, 20, "job request without a sub-command");
    const uint16_t sub = be16(req, 4);
    if (sub == 0x0100) {
        // Being offline is a normal refusal and is not recorded, whereas a job start that the
        // receiver turns down is recorded with its reason.
        if (!m_online) return refusal(code, true, 20, "");
        const std::string err = m_jobs.start(req);
        if (!err.empty()) return refusal(code, true, 20, err);
        Words w = liveStatus();
        return reply(code, true, w, {}, sub);
    }
    if (sub == 0x0200 || sub == 0x0201) {
        const bool zw = sub == 0x0201;
        // One number serves both directions: the plain band header and its reply are 20 bytes, the
        // ZW ones 36, where the reply is the 20-byte head plus 16 data bytes. The sub length
        // leaves out the first eight bytes, so it is 12 or 28.
        const size_t size = zw ? 36 : 20;
        if (req.size() != size || be16(req, 6) != size - 8)
            return refusal(code, true, size, "band header of " + std::to_string(req.size()) + " bytes");
        std::vector<uint8_t> data(zw ? 16 : 0, 0);
        if (zw) {
            // The ZW band header carries the ink-and-media set record; its reply the printer's values.
            std::copy(req.begin() + 20, req.begin() + 27, m_inkSet.begin());
            // Byte 27 of the request is passed over and m_inkSet[7] keeps its value.
            // handleInkMedia() fills the same places from a request whose record starts at byte 4
            // instead of 20.
            m_inkSet[8] = req[28];
            m_inkSet[9] = req[29];
            const CurrentLayout cur = currentLayout(m_model);
            const auto& img = m_records.image("current");
            for (int i = 0; i < 7; ++i)
                data[static_cast<size_t>(i)] = img[static_cast<size_t>(cur.inkLevel + i)];
        }
        // Answers busy without telling the job receiver, so the band is not announced and the host
        // has to send the same header again. Headers that arrive with no job open do not use up
        // the count.
        if (m_notReady > 0 && m_jobs.open()) {
            --m_notReady;
            Words w = liveStatus();
            w.deviceStatus = static_cast<uint16_t>((w.deviceStatus & ~0x0001) | 0x0002);
            return reply(code, true, w, data, sub);
        }
        const std::string err = m_jobs.bandHeader(be32(req, 8), be32(req, 12), be32(req, 16));
        Words w = liveStatus();
        // A bad band is reported through the status bit 0x0020 and a code in cor1 instead of
        // through refusal(), and it also enters the printer's own error log, so the host can find
        // it there afterwards.
        if (!err.empty()) {
            reject(hex16(code) + ": " + err);
            w.deviceStatus = static_cast<uint16_t>((w.deviceStatus & ~0x0001) | 0x0020);
            w.cor1 = kBadData;
            appendErrorLog(2, kBadData);
        }
        return reply(code, true, w, data, sub);
    }
    return refusal(code, true, 20, "unknown sub-command " + hex16(sub));
}

SimEngine::Reply SimEngine::handleInkMedia(uint16_t code, std::span<const uint8_t> req) {
    if (req.size() != 20)
        return refusal(code, false, 32, "ink-and-media request of " + std::to_string(req.size()) + " bytes");
    std::copy(req.begin() + 4, req.begin() + 11, m_inkSet.begin());
    m_inkSet[8] = req[12];
    m_inkSet[9] = req[13];
    std::vector<uint8_t> data(16, 0);
    const CurrentLayout cur = currentLayout(m_model);
    // This is the stored record, not the served copy, so ink levels poked into the overlay do not
    // appear in this reply.
    const auto& img = m_records.image("current");
    // The reply has room for seven levels. A layout with six slots leaves the seventh byte 0, and
    // one with eight does not send its last.
    for (int i = 0; i < 7 && i < cur.inkCount; ++i)
        data[static_cast<size_t>(i)] = img[static_cast<size_t>(cur.inkLevel + i)];
    return reply(code, false, liveStatus(), data);
}

SimEngine::Reply SimEngine::handleFirmware(uint16_t code, std::span<const uint8_t> req) {
    const uint16_t length = be16(req, 2);
    // The firmware receiver returns 0 for accepted. Any other value goes to the host as one data
    // word behind the head, which makes the refusal 18 bytes long.
    auto answer = [&](uint16_t refused) {
        if (refused == 0) return reply(code, false, liveStatus());
        reject(hex16(code) + ": firmware refused with " + hex16(refused));
        Words w = liveStatus();
        w.deviceStatus = static_cast<uint16_t>((w.deviceStatus & ~0x0001) | 0x0004);
        std::vector<uint8_t> refusedCode;
        wire::append16(refusedCode, refused);
        return reply(code, false, w, refusedCode);
    };
    // The older protocol puts its result in the device status word itself, with 1 for accepted, so
    // the live status is left out and the other words keep their defaults.
    auto oldAnswer = [&](uint16_t word) {
        Words w;
        w.deviceStatus = word;
        return reply(code, false, w);
    };
    switch (code) {
        case 0x0B02:
            // The form of the announcement selects the protocol: four parameter bytes for the
            // newer one, eight with a leading 1 for the older.
            if (length == 4) return answer(m_firmware.announce(be32(req, 4)));
            if (length == 8 && be32(req, 4) == 1) return oldAnswer(m_firmware.oldAnnounce(be32(req, 8)));
            return refusal(code, false, 0,
                           "firmware announce of " + std::to_string(length) + " parameter bytes");
        case 0x0B04:
            if (m_firmware.oldActive() && req.size() == 2052) {
                const uint16_t word = m_firmware.oldBlock(req);
                if (word != 1) reject("0x0B04: older-protocol block refused");
                Reply r = oldAnswer(word);
                // The session is no longer active once the last block has been taken, and that
                // starts the installation without an execute command. The reply was built
                // beforehand and does not show the busy state yet.
                if (word == 1 && !m_firmware.oldActive()) startBusy(3, m_busyMs);  // installs on its own
                return r;
            }
            if (length != 4)
                return refusal(code, false, 0,
                               "firmware block request of " + std::to_string(length) + " parameter bytes");
            // The request carries four parameter bytes and no block contents. Those follow as
            // separate writes, which hostWrite() passes on while the receiver expects raw data.
            return answer(m_firmware.block(be32(req, 4)));
        case 0x0B05: {
            if (length != 0) return refusal(code, false, 0, "execute with parameters");
            const uint16_t refused = m_firmware.execute();
            // As with the print command, the answer is built first and the printer turns busy
            // afterwards, and only if the receiver agreed to execute.
            Reply r = answer(refused);
            if (refused == 0) startBusy(3, m_busyMs);
            return r;
        }
        default:
            if (length != 0) return refusal(code, false, 0, "cancel with parameters");
            m_firmware.cancel();
            return answer(0);
    }
}

bool SimEngine::controlRequest(bool dataIn, uint8_t recipient, uint8_t request, uint16_t value,
                               uint16_t index, std::vector<uint8_t>& data) {
    std::lock_guard lock(m_mutex);
    (void)recipient;
    (void)value;
    (void)index;
    // The printer class requests: device id, port status, soft reset. Everything else stalls.
    if (dataIn && request == 0) {
        const std::string id =
            "MFG:Tintara;MDL:" + m_product + ";CMD:TINTLINK;CLS:PRINTER;SN:" + m_model.serial() + ";";
        std::vector<uint8_t> out;
        // The id is preceded by its length, high byte first, and that length includes the two
        // length bytes themselves.
        wire::append16(out, static_cast<uint32_t>(id.size() + 2));
        out.insert(out.end(), id.begin(), id.end());
        // On entry the size of data is the room the host offers, with empty meaning no limit. A
        // cut answer still states the full length, so the host can ask again with a larger buffer.
        if (!data.empty() && data.size() < out.size()) out.resize(data.size());
        data = std::move(out);
        return true;
    }
    if (dataIn && request == 1) {
        data.assign(1, 0x18);  // selected, no error
        return true;
    }
    if (!dataIn && request == 2) {
        // A soft reset drops the transfers in progress: the open job stays in the list as received
        // so far and the firmware receiver starts afresh. Records, online state and busy time are
        // not touched here.
        m_jobs.drop();
        m_firmware.reset();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Accessors

std::vector<ReceivedJob> SimEngine::receivedJobs() const {
    std::lock_guard lock(m_mutex);
    // The accessors return copies made under the lock, so a test can go through them while the
    // host keeps writing.
    return m_jobs.jobs();
}

std::vector<uint8_t> SimEngine::record(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    // Does not refresh first, so the current record is as of the last refresh, with the pokes
    // applied. A name this model does not keep throws.
    return m_records.served(name);
}

std::vector<std::string> SimEngine::rejectedRequests() const {
    std::lock_guard lock(m_mutex);
    return m_rejected;
}

std::vector<uint8_t> SimEngine::receivedFirmware() const {
    std::lock_guard lock(m_mutex);
    return m_firmware.installed();
}

int SimEngine::firmwareInstalls() const {
    std::lock_guard lock(m_mutex);
    return m_firmware.installs();
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<SimPrinter> makeSimPrinter(const DeviceOptions& options) {
    return std::make_unique<SimEngine>(DeviceModel::fromOptions(options));
}

// Gives the same simulated printer to callers that need just the Engine interface.
std::unique_ptr<Engine> makeEngine(const DeviceOptions& options) { return makeSimPrinter(options); }

}  // namespace printersim
