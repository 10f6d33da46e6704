/*
 * Turns text commands into changes of the simulated printer's state: faults to inject, status
 * words, record bytes, identity and timing. A command arrives as a list of words; the first picks
 * a branch, the rest go through the two parsers at the top, and the branch stores the result in a
 * member or passes it to the record store. Apart from logging and refreshing the current record
 * for a status change, nothing is acted out here: the settings stay in members of the engine. Bad
 * input of any kind ends in std::invalid_argument with a text meant for the person typing.
 */
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "RecordPresets.h"
#include "SimEngine.h"
#include "Wire.h"

// The control channel: faults on demand, pokes into records, timing, and the help text.

namespace printersim {

namespace {

// Base 0 lets the prefix choose the radix: "16" and "0x10" both give 16, while a leading zero
// means octal, so "010" gives 8. The limit max is inclusive, and callers rely on it when they
// narrow the result to 16 bits or to int.
uint32_t parseNumber(const std::string& s, uint32_t max, const char* what) {
    size_t used = 0;
    unsigned long v = 0;
    try {
        v = std::stoul(s, &used, 0);
    } catch (const std::exception&) {
        // Text that does not parse or overflows ends up with used at 0, so the length test below
        // refuses it with the same message as trailing junk.
        used = 0;
    }
    // "12ab" stops after two of four characters and fails the length test. The empty string needs
    // its own test because used and size are then both 0, and the minus sign needs one because
    // stoul accepts "-1" and wraps it to a huge value.
    if (used != s.size() || s.empty() || s[0] == '-' || v > max)
        throw std::invalid_argument(std::string(what) + " '" + s + "' is not a number from 0 to " +
                                    std::to_string(max));
    return static_cast<uint32_t>(v);
}

// Bytes come out in the order written: "0x0A1b" gives 0A, 1B. An odd digit count is refused rather
// than padded, and so is a bare "0x", since nothing is left after the prefix.
std::vector<uint8_t> parseHexBytes(const std::string& s) {
    std::string h = s;
    if (h.rfind("0x", 0) == 0 || h.rfind("0X", 0) == 0) h = h.substr(2);
    if (h.empty() || h.size() % 2 != 0)
        throw std::invalid_argument("HEX '" + s + "' is not an even number of hex digits");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < h.size(); i += 2) {
        const std::string pair = h.substr(i, 2);
        // Both characters are checked before stoul sees them, because stoul would skip a blank or
        // accept a sign, taking " 5" or "+5" as a byte.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            throw std::invalid_argument("HEX '" + s + "' has a character that is not a hex digit");
        out.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return out;
}

}  // namespace

// Static and free of engine state, so it takes no lock and control() can call it while holding the
// mutex. The record list is built from the definitions table, so a new entry there shows up
// without an edit here.
std::string SimEngine::helpText() {
    std::string s =
        "status DEVICE_STATUS BUSY FATAL COR1 COR2 WARNING  answer every request with these status words\n"
        "                                                  (hex 0x.. or decimal); codes are logged\n"
        "status auto                                       back to the printer's own status\n"
        "refuse N                                          refuse the next N requests\n"
        "refuse-code CODE N                                refuse the next N requests of command CODE (hex)\n"
        "silent N                                          do not answer the next N requests\n"
        "delay MS                                          answer every request MS milliseconds late (0: at "
        "once)\n"
        "short N                                           cut the next reply to N bytes\n"
        "not-ready N                                       answer the next N band headers not ready\n"
        "garble SEED PERMILLE                              spoil that share of replies at random, the same "
        "for "
        "one SEED\n"
        "                                                  (bytes flipped, cut, junk added); PERMILLE 0: "
        "off\n"
        "field RECORD OFFSET HEX                           write the bytes HEX at OFFSET of RECORD\n"
        "field-clear                                       drop the bytes written into the current record\n"
        "sequence ID [PAGES]                               bulk downloads carry sequence id ID after PAGES "
        "more pages\n"
        "product NAME                                      report NAME as the product string of the "
        "identity\n"
        "capability HEX                                    capability word of the printer information "
        "record\n"
        "timing BUSY_MS PRINT_MS                           how long commands and prints keep the printer "
        "busy\n"
        "rejected                                          the requests refused as malformed or unknown\n"
        "help                                              this text\n"
        "Records (big-endian, as sent):\n";
    for (const auto& d : recordDefs()) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-17s %s\n", d.name, d.what);
        s += line;
    }
    return s;
}

std::string SimEngine::control(const std::vector<std::string>& args) {
    // Held for the whole command, so no request sees a half-applied setting. The mutex is not
    // recursive: nothing called from here may lock it again.
    std::lock_guard lock(m_mutex);
    if (args.empty()) throw std::invalid_argument("no command; try 'help'");
    const std::string& cmd = args[0];
    // n counts the words after the command name. Branches call this before they index args, which
    // is what keeps args[1] and later in range.
    auto need = [&](size_t n, const char* usage) {
        if (args.size() != n + 1) throw std::invalid_argument(std::string("usage: ") + usage);
    };
    auto count = [&](const char* what) { return static_cast<int>(parseNumber(args[1], 1000000, what)); };

    if (cmd == "help") return helpText();
    if (cmd == "status") {
        // Tested before the six-word form, which would otherwise refuse "auto" for its word count.
        if (args.size() == 2 && args[1] == "auto") {
            m_forced.reset();
            refreshCurrent();
            return "status: automatic\n";
        }
        need(6, "status DEVICE_STATUS BUSY FATAL COR1 COR2 WARNING | status auto");
        // The words are gathered in a local first, so a bad one throws before the forced status
        // changes.
        Words w;
        w.deviceStatus = static_cast<uint16_t>(parseNumber(args[1], 0xFFFF, "DEVICE_STATUS"));
        w.busy = static_cast<uint16_t>(parseNumber(args[2], 0xFFFF, "BUSY"));
        w.fatal = static_cast<uint16_t>(parseNumber(args[3], 0xFFFF, "FATAL"));
        w.cor1 = static_cast<uint16_t>(parseNumber(args[4], 0xFFFF, "COR1"));
        w.cor2 = static_cast<uint16_t>(parseNumber(args[5], 0xFFFF, "COR2"));
        w.warning = static_cast<uint16_t>(parseNumber(args[6], 0xFFFF, "WARNING"));
        m_forced = w;
        // A code is logged only when its bit in the device status is set and the code is not zero.
        // With DEVICE_STATUS 0x30, FATAL 0x1234 and COR1 0, one entry of kind 1 is written and
        // none of kind 2.
        if ((w.deviceStatus & 0x10) && w.fatal) appendErrorLog(1, w.fatal);
        if ((w.deviceStatus & 0x20) && w.cor1) appendErrorLog(2, w.cor1);
        if ((w.deviceStatus & 0x40) && w.cor2) appendErrorLog(3, w.cor2);
        if ((w.deviceStatus & 0x80) && w.warning) appendErrorLog(4, w.warning);
        refreshCurrent();
        return "status: forced\n";
    }
    if (cmd == "refuse") {
        need(1, "refuse N");
        // The count replaces what was left from an earlier command; it does not add to it.
        m_refuse = count("N");
        if (m_refuse == 0) m_refuseCode.clear();  // refuse 0 ends every refusal
        return "ok\n";
    }
    if (cmd == "refuse-code") {
        need(2, "refuse-code CODE N");
        // CODE is hexadecimal with or without the prefix: "10" becomes "0x10", which is 16, not
        // ten. N still follows the usual prefix rules.
        const auto code = static_cast<uint16_t>(
            parseNumber(args[1].rfind("0x", 0) == 0 ? args[1] : "0x" + args[1], 0xFFFF, "CODE"));
        m_refuseCode[code] = static_cast<int>(parseNumber(args[2], 1000000, "N"));
        return "ok\n";
    }
    if (cmd == "silent") {
        need(1, "silent N");
        m_silent = count("N");
        return "ok\n";
    }
    if (cmd == "delay") {
        need(1, "delay MS");
        m_delayMs = count("MS");
        return "ok\n";
    }
    if (cmd == "short") {
        need(1, "short N");
        // Zero is a real length here; the member starts at -1, a value this command cannot set.
        m_short = count("N");
        return "ok\n";
    }
    if (cmd == "garble") {
        need(2, "garble SEED PERMILLE");
        // Reseeding restarts the random sequence even when the seed is the same as before, which
        // is what makes a run repeatable.
        m_garble.seed(static_cast<unsigned>(parseNumber(args[1], 0xFFFFFFFF, "SEED")));
        m_garblePermille = static_cast<int>(parseNumber(args[2], 1000, "PERMILLE"));
        return "ok\n";
    }
    if (cmd == "not-ready") {
        need(1, "not-ready N");
        m_notReady = count("N");
        return "ok\n";
    }
    if (cmd == "field") {
        need(3, "field RECORD OFFSET HEX");
        // Checked against the records this printer keeps, which the names in the error text list.
        if (!m_records.has(args[1]))
            throw std::invalid_argument("this printer keeps no record '" + args[1] + "' (" +
                                        m_records.names() + ")");
        const size_t offset = parseNumber(args[2], 1u << 20, "OFFSET");
        // Parsed before the poke, so malformed HEX leaves the record untouched.
        const auto bytes = parseHexBytes(args[3]);
        m_records.poke(args[1], offset, bytes);
        return "ok\n";
    }
    if (cmd == "field-clear") {
        need(0, "field-clear");
        m_records.clearOverlay();
        return "ok\n";
    }
    if (cmd == "sequence") {
        if (args.size() != 2 && args.size() != 3) throw std::invalid_argument("usage: sequence ID [PAGES]");
        // Kept apart from the sequence id in use, together with the number of pages still to go;
        // leaving out PAGES stores 0.
        m_nextSequenceId = parseNumber(args[1], 0xFFFFFFFFu, "ID");
        m_sequencePagesLeft = args.size() == 3 ? static_cast<int>(parseNumber(args[2], 1000000, "PAGES")) : 0;
        return "ok\n";
    }
    if (cmd == "product") {
        need(1, "product NAME");
        if (args[1].empty() || args[1].size() > 126)
            throw std::invalid_argument("NAME must be 1 to 126 characters");
        m_product = args[1];
        return "ok\n";
    }
    if (cmd == "capability") {
        need(1, "capability HEX");
        const uint32_t cap =
            parseNumber(args[1].rfind("0x", 0) == 0 ? args[1] : "0x" + args[1], 0xFFFFFFFFu, "HEX");
        // Written straight into the image of the printer record at offset 8, not through poke as
        // the field command does.
        wire::put32(m_records.image("printer"), 8, cap);
        return "ok\n";
    }
    if (cmd == "timing") {
        need(2, "timing BUSY_MS PRINT_MS");
        m_busyMs = static_cast<int>(parseNumber(args[1], 600000, "BUSY_MS"));
        m_printMs = static_cast<int>(parseNumber(args[2], 600000, "PRINT_MS"));
        return "ok\n";
    }
    if (cmd == "rejected") {
        std::string s;
        // The list is read without being emptied, so asking again repeats the same entries; with
        // none, the answer is an empty string.
        for (const auto& r : m_rejected) s += r + "\n";
        return s;
    }
    // Every branch above returns or throws, so only an unknown name gets here.
    throw std::invalid_argument("unknown command '" + cmd + "'; try 'help'");
}

}  // namespace printersim
