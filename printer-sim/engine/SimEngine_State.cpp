#include <algorithm>

#include "RecordPresets.h"
#include "SimEngine.h"
#include "Wire.h"

// The printer's state as the clock moves it, and the logs that grow with what it does.

namespace printersim {

using wire::be32;

void SimEngine::advance(Clock::time_point now) {
    if (!m_clockStarted) {
        m_clockStarted = true;
        m_start = m_last = now;
    }
    if (now < m_last) now = m_last;  // the transport's clock never goes back for us
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_now = m_last = now;
    // Heaters move 2 degrees (18 ninths) a second toward their set point, or back to room temperature.
    // They work always in the "always on" operation, else only while the printer prints.
    const bool heatersWork = heatersOn();
    for (int i = 0; i < 3; ++i) {
        const double target = heatersWork && m_heaterTarget[i] > 0 ? m_heaterTarget[i] : 180.0;
        const double step = 18.0 * seconds;
        if (m_heaterTemp[i] < target)
            m_heaterTemp[i] = std::min(target, m_heaterTemp[i] + step);
        else
            m_heaterTemp[i] = std::max(target, m_heaterTemp[i] - step);
    }
    refreshCurrent();
}

SimEngine::Words SimEngine::liveStatus() const {
    if (m_forced) return *m_forced;
    Words w;
    if (m_now < m_busyUntil) {
        w.deviceStatus = 0x0002 | 0x0008;
        w.busy = m_busyCode;
    } else if (m_jobs.open() || m_now < m_printUntil) {
        w.deviceStatus = 0x0003 | 0x0008;  // printing, ready for the next data
        w.busy = 4;
    }
    if (!m_online) w.deviceStatus |= 0x0004;  // offline: the printer takes no work
    const CurrentLayout cur = currentLayout(m_model);
    const auto& img = m_records.image("current");
    for (int i = 0; i < cur.inkCount && i < m_model.inkSlots(); ++i)
        if (static_cast<int8_t>(img[static_cast<size_t>(cur.inkLevel + i)]) <= 10) {
            w.deviceStatus |= 0x0080;
            w.warning = 0x0021;  // ink low
        }
    return w;
}

void SimEngine::refreshCurrent() {
    auto& img = m_records.image("current");
    const CurrentLayout cur = currentLayout(m_model);
    const Words w = liveStatus();
    wire::put16(img, 4, w.deviceStatus & 0x07FF);
    // The lamps and the panel say what the status words say: a busy printer blinks its ONLINE lamp,
    // one busy printing (a pattern, a job or a job's tail; busy code 2 or 4) lights its data lamp too.
    const bool working = (w.deviceStatus & 0x02) != 0;
    const bool printing =
        working && (m_jobs.open() || ((w.deviceStatus & 0x08) && (w.busy == 2 || w.busy == 4)));
    img[6] = m_online ? (working ? 1 : 2) : 0;
    img[7] = printing ? 1 : 0;
    m_panel.setWork(printing  ? OperationPanel::Work::Printing
                    : working ? OperationPanel::Work::Busy
                              : OperationPanel::Work::None);
    img[8] = (w.deviceStatus & 0xF0) ? 2 : 0;
    uint8_t heating = 0;
    for (int i = 0; i < 3; ++i) {
        wire::put16(img, static_cast<size_t>(cur.setTemp + 2 * i), static_cast<uint32_t>(m_heaterTarget[i]));
        wire::put16(img, static_cast<size_t>(cur.heaterTemp + 2 * i), static_cast<uint32_t>(m_heaterTemp[i]));
        if (heatersOn() && m_heaterTarget[i] > 0 && m_heaterTemp[i] < m_heaterTarget[i])
            heating |= static_cast<uint8_t>(1 << i);
    }
    if (m_model.isZW()) {  // heater state: 0 off, 1 heating, 2 keeping warm
        const bool anySet = m_heaterTarget[0] > 0 || m_heaterTarget[1] > 0 || m_heaterTarget[2] > 0;
        img[7] = !heatersOn() || !anySet ? 0 : heating ? 1 : 2;
    }
    img[static_cast<size_t>(cur.heaterBits)] = heating;
    img[static_cast<size_t>(cur.heaterIndicator)] = m_preheat ? 1 : 0;
    if (w.deviceStatus & 0x10)
        m_panel.setError(1, w.fatal);
    else if (w.deviceStatus & 0x20)
        m_panel.setError(2, w.cor1);
    else if (w.deviceStatus & 0x40)
        m_panel.setError(3, w.cor2);
    else
        m_panel.setError(0, 0);
    img[static_cast<size_t>(cur.cursor)] = m_panel.cursor();
    img[static_cast<size_t>(cur.cellCount)] = 41;
    std::copy(m_panel.cells().begin(), m_panel.cells().end(), img.begin() + cur.text);
    const bool busy = m_now < m_busyUntil;
    if (m_model.isXQLike()) {
        if (!busy) m_phaseBusy = false;
        img[154] = m_phaseBusy ? 1 : 0;
    }
    if (m_model.isZW()) {
        if (!busy && m_documentBuild == DocumentBuild::Seen) m_documentBuild = DocumentBuild::None;
        img[170] = m_documentBuild != DocumentBuild::None ? 1 : 0;
        int progress = 0;
        if (m_jobs.open()) {
            const auto& job = m_jobs.jobs().back();
            progress = static_cast<int>(50ull * job.linesReceived / std::max<uint32_t>(1, job.totalLines));
        } else if (m_now < m_printUntil) {
            const auto total = std::max<int64_t>(1, (m_printUntil - m_printStart).count());
            progress = 50 + static_cast<int>(50 * (m_now - m_printStart).count() / total);
        } else if (m_jobNumber > 0) {
            progress = 100;
        }
        img[384] = static_cast<uint8_t>(std::clamp(progress, 0, 100));
        img[385] = static_cast<uint8_t>(m_jobNumber % 128);
    }
}

bool SimEngine::heatersOn() const { return m_preheat || m_jobs.open() || m_now < m_printUntil; }

void SimEngine::startBusy(uint16_t busyCode, int ms) {
    m_busyCode = busyCode;
    m_busyUntil = m_now + std::chrono::milliseconds(ms);
}

void SimEngine::spendInk(uint8_t colorMask, int percent) {
    const CurrentLayout cur = currentLayout(m_model);
    auto& img = m_records.image("current");
    auto& ink = m_records.image("ink");
    const size_t stride = m_model.isGLN() ? 44 : 40;
    for (int i = 0; i < m_model.inkSlots() && i < cur.inkCount; ++i) {
        if (!(colorMask & (1u << i))) continue;
        const size_t at = static_cast<size_t>(cur.inkLevel + i);
        const int level = std::max(0, static_cast<int8_t>(img[at]) - percent);
        img[at] = static_cast<uint8_t>(level);
        // The ink record follows: the used amount of the cartridge, and on GLN its level of 0..128.
        const size_t entry = 4 + stride * static_cast<size_t>(i);
        const size_t capacityAt = entry + (m_model.isGLN() ? 20 : 16);
        if (capacityAt + 8 > ink.size()) continue;
        const uint32_t capacity = be32(ink, capacityAt);
        wire::put32(ink, capacityAt + 4, static_cast<uint32_t>(uint64_t{capacity} * (100 - level) / 100));
        if (m_model.isGLN()) wire::put32(ink, entry + 12, static_cast<uint32_t>(128 * level / 100));
    }
}

uint32_t SimEngine::logTime() const {
    return 1767225600u +
           static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(m_now - m_start).count());
}

namespace {

// The logs keep their newest entry first, right after a 4-byte head (here: the number of entries
// held): a new entry pushes the others one place down and the oldest falls off the end.
void pushNewest(std::vector<uint8_t>& log, size_t entrySize, const std::vector<uint8_t>& entry) {
    const size_t capacity = (log.size() - 4) / entrySize;
    if (capacity == 0) return;
    const auto first = log.begin() + 4;
    std::copy_backward(first, first + static_cast<std::ptrdiff_t>((capacity - 1) * entrySize),
                       first + static_cast<std::ptrdiff_t>(capacity * entrySize));
    std::fill(first, first + static_cast<std::ptrdiff_t>(entrySize), 0);
    std::copy_n(entry.begin(), std::min(entry.size(), entrySize), first);
    wire::put32(log, 0, static_cast<uint32_t>(std::min<size_t>(capacity, be32(log, 0) + 1u)));
}

}  // namespace

void SimEngine::appendMainteLog(uint16_t code, uint16_t param) {
    std::vector<uint8_t> e;
    wire::append32(e, logTime());
    wire::append32(e, (static_cast<uint32_t>(code) << 16) | param);
    pushNewest(m_records.image("maintelog"), 8, e);
}

// Error entry: time at 0, kind at 4 (1 fatal, 2 correctable first class, 3 second class, 4 warning),
// code word at 12 (the code in its low 16 bits), warning bits at 20.
void SimEngine::appendErrorLog(uint32_t kind, uint32_t code) {
    std::vector<uint8_t> e(44, 0);
    wire::put32(e, 0, logTime());
    wire::put32(e, 4, kind);
    wire::put32(e, 12, code);
    if (kind == 4) wire::put32(e, 20, code);
    pushNewest(m_records.image("errorlog"), 44, e);
}

// Head-exchange entry (32 bytes): packed manufacture date, batch letters, colour number (1-based
// slot), serial, exchange time, jam counter, the two colour-history masks and the distance.
void SimEngine::appendHeadLog() {
    auto& log = m_records.image("headlog");
    const uint32_t held = be32(log, 0);
    const int slots = std::max(1, m_model.inkSlots());
    std::vector<uint8_t> e(32, 0);
    wire::put16(e, 0, (25u << 9) | (6u << 5) | 1u);  // 2025-06-01
    e[2] = 'S';
    e[3] = 'I';
    e[4] = 'M';
    e[5] = static_cast<uint8_t>('A' + held % 26);
    wire::put16(e, 6, static_cast<uint16_t>(1 + held % static_cast<uint32_t>(slots)));
    wire::put32(e, 8, 200000u + held);
    wire::put32(e, 12, logTime());
    wire::put16(e, 18, static_cast<uint16_t>(1u << (held % static_cast<uint32_t>(slots))));
    pushNewest(log, 32, e);
}

void SimEngine::appendJobLog(const ReceivedJob& job) {
    auto& his = m_records.image("inkhistory");
    wire::put32(his, 4, be32(his, 4) + 1);
    if (!m_model.isZW()) return;
    // Usage job log: entries of 100 bytes, newest first (number, time, lines, width, colour mask, name).
    std::vector<uint8_t> e(100, 0);
    wire::put32(e, 0, static_cast<uint32_t>(m_jobNumber));
    wire::put32(e, 4, logTime());
    wire::put32(e, 8, job.linesReceived);
    wire::put32(e, 12, job.width);
    wire::put32(e, 16, job.colorMask);
    if (!job.texts.empty())
        std::copy_n(job.texts[0].begin(), std::min<size_t>(31, job.texts[0].size()), e.begin() + 20);
    pushNewest(m_records.image("clickchargejob"), 100, e);
    auto& total = m_records.image("clickchargetotal");
    wire::put32(total, 0, be32(total, 0) + 1);
    wire::put32(total, 4, be32(total, 4) + job.linesReceived);
}

void SimEngine::tick(Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    advance(now);
}

void SimEngine::onUnplug() {
    std::lock_guard lock(m_mutex);
    m_jobs.drop();
    m_firmware.reset();
    refreshCurrent();
}

}  // namespace printersim
