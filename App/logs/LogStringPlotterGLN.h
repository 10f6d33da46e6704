// The GLN family's report tables from its five saved logs.
#pragma once

#include "logs/LogStringPlotter.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadGLN.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoMainteLog.h"
#include "records/InfoPrinterGLN.h"

class CLogStringPlotterGLN : public CLogStringPlotter {
public:
    bool Load() override;
    void InitTable(CLogString& table, int nIndex) const;

    void PlotPrinterInfo(CLogString& t);
    void PlotInkInfo(CLogString& t);
    void PlotHeadInfo(CLogString& t);
    void PlotSnm(CLogString& t);
    void PlotInkExchange(CLogString& t, int nSlot);
    void PlotLogPeriod(CLogString& t);
    void PlotCleaningCounts(CLogString& t);
    void PlotMainteLog(CLogString& t);
    void PlotSkewJam(CLogString& t);
    void PlotFatalErrors(CLogString& t);
    void PlotIllegalPowerOff(CLogString& t);

    static std::wstring GetColorName(int nSlot);
    static std::wstring GetInkUseMarkText(uint32_t dwBits);
    static std::wstring GetInkKindName(int nCode);
    bool IsInkEntryUsed(int nSlot, int nEntry) const;
    std::wstring GetErrorText(int nCode) const;
    void BuildFatalList();
    void BuildPowerOffList();

    CInfoPrinterGLN m_Printer;
    CInfoInkHisGLN m_InkHis;
    CInfoHeadGLN m_Head;
    CInfoErrorLogGLN m_ErrorLog;
    CInfoMainteLogGLN m_MainteLog;

private:
    bool ReadAll();
    LogShape Errors() const { return {&m_ErrorLog, 44, 1023}; }
    LogShape Mainte() const { return {&m_MainteLog, 8, 1023}; }
    int Rows() const { return m_nSlots == 4 ? 4 : 6; }
    // The entries of row nKind of the count tables, with the newest match's time; CountMainte also
    // whether an error-log warning shares a bit with the kind's mask.
    int CountCleaning(int nKind, uint32_t& tNewest) const;
    int CountMainte(int nKind, uint32_t& tNewest, bool& bWarned) const;
    int CountSkewJam(int nKind, uint32_t& tNewest) const;
};
