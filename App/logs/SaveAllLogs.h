// Saving every log of the current printer in one run, per family and layout: read, skip when nothing
// is new (automatic runs), write the BIN and CSV files under one prefix, optionally the analysed-log
// report, and remember the firmware and the newest error seen.
//
// Results: 0 saved (also: nothing to do in demonstration mode), 1 failed, 3 skipped (nothing new).
#pragma once

#include <functional>
#include <string>

class CLogStringPlotter;

int SaveAllLogsGLN(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter);
int SaveAllLogsXQ_rev0(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter);
int SaveAllLogsXQ_rev1(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter);
// The later layout when the capability word's low 24 bits are non-zero.
int SaveAllLogsXQ(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter);
int SaveAllLogsZW(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter);
// Forced, by the current model; 1 for a model no procedure serves.
int SaveAllLogs(std::wstring strPrefix, CLogStringPlotter* pPlotter);

// While one lives on a thread, the procedures above on that thread stop before their next log (result
// 1) once its question says so: a cancelled save does not read the rest of the printer's logs.
class CSaveLogsCancel {
public:
    explicit CSaveLogsCancel(std::function<bool()> cancelled);
    ~CSaveLogsCancel();
    CSaveLogsCancel(const CSaveLogsCancel&) = delete;
    CSaveLogsCancel& operator=(const CSaveLogsCancel&) = delete;
    // True when a live one on this thread says cancelled.
    static bool Requested();

private:
    std::function<bool()> m_cancelled;
    CSaveLogsCancel* m_pOuter;
};

// Error-log entries (44 bytes from offset 4, big-endian times) strictly newer than tStored, as
// unsigned times; empty entries never count.
int CountNewerErrors(const uint8_t* pBlock, int nEntries, uint32_t tStored);
inline constexpr int kNewErrorThreshold = 500;
