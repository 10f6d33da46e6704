// The XQ family's report tables (XQ, XQ2, XQ3) from its seven saved logs; the layout of the error and
// maintenance logs follows the capability word at every use.
#pragma once

#include "logs/LogStringPlotterXQFamily.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadLog.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoInkHisXQ.h"
#include "records/InfoMainteLog.h"
#include "records/InfoPrinterXQ.h"

// Keeps the saved XQ records as members and turns them into report tables, with both layouts of
// the error and maintenance logs held side by side. The private overrides hand the shared base the
// ink history and whichever log pair IsRev1 selects, so the base's period and ink tables need no
// knowledge of the layout.
class CLogStringPlotterXQ : public CLogStringPlotterXQFamily {
public:
    bool Load() override;
    // The fatal-error table stands at index 12 and the base takes 13 for the illegal power-offs,
    // so this number must move whenever a table is added before them.
    CLogStringPlotterXQ() : CLogStringPlotterXQFamily(12) {}

    void InitTable(CLogString& table, int nIndex) const override;

    void PlotPrinterInfo(CLogString& t);
    void PlotInkInfo(CLogString& t);
    void PlotHeadInfo(CLogString& t);
    void PlotSnm(CLogString& t);
    void PlotHeadReplacement(CLogString& t);
    void PlotCleaningCounts(CLogString& t);
    void PlotMainteLog(CLogString& t);
    void PlotTotalMainteLog(CLogString& t);
    void PlotSkewJam(CLogString& t);

    std::wstring GetColorName(int nSlot) const;
    static std::wstring GetColorPairName(int i);
    static void GetTotalMainteItem(int nRow, int& nNameId, int& nScoreIndex);
    std::wstring GetErrorText(int nCode) const;
    void BuildFatalList() override;
    void BuildPowerOffList() override;
    static bool IsRev1();
    static bool IsXQ3Group();

    CInfoPrinterXQ m_Printer;
    CInfoInkHisXQ m_InkHis;
    CInfoHeadXQ m_Head;
    CInfoErrorLogXQ_rev0 m_ErrorLog0;
    CInfoErrorLogXQ_rev1 m_ErrorLog1;
    CInfoMainteLogXQ_rev0 m_MainteLog0;
    CInfoMainteLogXQ_rev1 m_MainteLog1;
    CInfoHeadLogXQ m_HeadLog;
    CInfoTotalMainteLogXQ m_TotalMainte;

private:
    bool ReadAll();
    const CInfoData& InkHistory() const override { return m_InkHis; }
    LogShape Errors() const override {
        // Pointer and numbers belong together: 1477 goes with m_ErrorLog1, 1023 with m_ErrorLog0.
        // The shape points into this object and must not outlive it.
        return IsRev1() ? LogShape{&m_ErrorLog1, 44, 1477} : LogShape{&m_ErrorLog0, 44, 1023};
    }
    LogShape Mainte() const override {
        return IsRev1() ? LogShape{&m_MainteLog1, 8, 3000} : LogShape{&m_MainteLog0, 8, 1023};
    }
};
