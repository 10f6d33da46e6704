// The ZW family's report tables from its six saved logs: the XQ tables of the later layout with the
// ZW names, codes and columns.
#pragma once

#include "logs/LogStringPlotterXQFamily.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadLog.h"
#include "records/InfoHeadZW.h"
#include "records/InfoInkHisZW.h"
#include "records/InfoMainteLog.h"
#include "records/InfoPrinterZW.h"

// Holds the ZW records and offers one Plot method for each table that differs from the shared
// ones. Load has to fill the records before plotting, since the Plot methods read them directly
// and do not check. The private overrides pass the ink history and the two logs to the base for
// its shared tables.
class CLogStringPlotterZW : public CLogStringPlotterXQFamily {
public:
    bool Load() override;
    // One less than in the XQ class, because the ZW list has no table of total maintenance: fatal
    // errors are at 11, illegal power-offs at 12.
    CLogStringPlotterZW() : CLogStringPlotterXQFamily(11) {}

    void InitTable(CLogString& table, int nIndex) const override;

    void PlotPrinterInfo(CLogString& t);
    void PlotInkInfo(CLogString& t);
    void PlotHeadInfo(CLogString& t);
    void PlotSnm(CLogString& t);
    void PlotHeadReplacement(CLogString& t);
    void PlotCleaningCounts(CLogString& t);
    void PlotMainteLog(CLogString& t);
    void PlotSkewJam(CLogString& t);

    static std::wstring GetColorName(int nSlot);
    std::wstring GetErrorText(int nCode) const;
    void BuildFatalList() override;
    void BuildPowerOffList() override;

    CInfoPrinterZW m_Printer;
    CInfoInkHisZW m_InkHis;
    CInfoHeadZW m_Head;
    CInfoErrorLogZW m_ErrorLog;
    CInfoMainteLogZW m_MainteLog;
    CInfoHeadLogZW m_HeadLog;

private:
    bool ReadAll();
    void LowerSixColours(CLogString& t) const;
    const CInfoData& InkHistory() const override { return m_InkHis; }
    LogShape Errors() const override { return {&m_ErrorLog, 44, 1477}; }
    // Unlike the XQ logs, these have a single layout, so nothing is chosen at run time.
    LogShape Mainte() const override { return {&m_MainteLog, 8, 3000}; }
};
