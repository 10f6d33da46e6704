// Drives one simulated printer directly with request bytes on a clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "printersim/SimPrinter.h"

namespace simtest {

using Bytes = std::vector<uint8_t>;
using printersim::Clock;

// Only the low 16 bits survive, high byte first: 0x0102 becomes 01 02, and 0x10002 becomes 00 02
// without any complaint.
inline Bytes w16(uint32_t v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }
inline Bytes w32(uint32_t v) {
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A request: code, L, parameters.
inline Bytes cmd(uint16_t code, const Bytes& params = {}) {
    // L counts the parameter bytes alone, not the four bytes of code and L, so cmd(0x0202) without
    // parameters gives 02 02 00 00.
    return cat({w16(code), w16(static_cast<uint32_t>(params.size())), params});
}
inline uint16_t be16(const Bytes& b, size_t at) {
    // at() throws on a reply that is too short, so a truncated answer fails the test instead of
    // reading past the end.
    return static_cast<uint16_t>((b.at(at) << 8) | b.at(at + 1));
}
inline uint32_t be32(const Bytes& b, size_t at) { return (uint32_t{be16(b, at)} << 16) | be16(b, at + 2); }
// Adds n bytes as big-endian words modulo 65536. An odd last byte is left out: 00 01 00 02 FF with
// n = 5 gives 3.
inline uint16_t sum16(const Bytes& b, size_t from, size_t n) {
    uint32_t s = 0;
    for (size_t i = from; i + 1 < from + n; i += 2) s += be16(b, i);
    return static_cast<uint16_t>(s);
}

// One reply as the host reads it: every transfer of it joined, all on one pipe.
struct Reply {
    int pipe = -1;
    int transfers = 0;
    Bytes bytes;
    bool longHead = false;
    uint16_t length() const { return be16(bytes, 2); }
    uint16_t status(int word = 0) const {
        // The status words follow a head of 4 bytes, or 8 with the long form, so word 2 of a
        // short-headed reply sits at offset 8.
        return be16(bytes, (longHead ? 8 : 4) + 2 * static_cast<size_t>(word));
    }
    // Skips the head and six status words, 4 + 12 = 16 or 8 + 12 = 20 bytes. The reply must hold
    // at least that many.
    Bytes data() const { return Bytes(bytes.begin() + (longHead ? 20 : 16), bytes.end()); }
};

struct Sim {
    explicit Sim(const std::string& family, const std::string& model = {}, int colors = 0) {
        printersim::DeviceOptions o;
        o.family = family;
        o.model = model;
        o.colors = colors;
        o.serial = "SN" + family;
        p = printersim::makeSimPrinter(o);
        p->control({"timing", "1000", "1000"});
    }
    explicit Sim(const printersim::DeviceOptions& o) : p(printersim::makeSimPrinter(o)) {}

    std::vector<printersim::DeviceTransfer> write(const Bytes& b, int pipe = printersim::kPipeCommand) {
        return p->hostWrite(pipe, b, now);
    }
    Reply ask(const Bytes& b, bool longHead = false) {
        Reply r;
        r.longHead = longHead;
        for (auto& t : write(b)) {
            // The first transfer fixes the pipe. Without any reply, pipe stays -1 and transfers
            // stays 0, which lets a test tell silence from an empty answer.
            if (r.pipe == -1) r.pipe = t.pipe;
            EXPECT_EQ(r.pipe, t.pipe) << "one reply on two pipes";
            EXPECT_LE(t.bytes.size(), 4096u);
            r.bytes.insert(r.bytes.end(), t.bytes.begin(), t.bytes.end());
            ++r.transfers;
        }
        return r;
    }
    void advance(int ms) {
        // The clock moves before tick, because tick and later writes both take their time from
        // now.
        now += std::chrono::milliseconds(ms);
        p->tick(now);
    }
    std::string ctl(std::vector<std::string> args) { return p->control(args); }

    std::unique_ptr<printersim::SimPrinter> p;
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
};

}  // namespace simtest
