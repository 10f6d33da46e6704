// The shared part of the two head information windows: one column per head, filled from the whole
// head record that the printer-information page hands over. The windows never ask the printer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/BmpTransStatic.h"
#include "controls/MyStatic.h"
#include "dialogs/ColorSwatch.h"
#include "platform/ui/Dialog.h"
#include "records/InfoHead.h"
#include "res/headsvc_ids.h"

class CDlgHeadInfo : public CDialog {
public:
    // One template column: the head's block in the record and its label ids (0: the family has none).
    struct Row {
        int nPosition;
        UINT nColor, nSerial, nMade, nStart, nHistory1, nHistory2, nRankA, nRankB, nOffsetA, nOffsetB, nDots,
            nJams, nType, nNozzle, nLockMark, nLockIcon;
    };
    // A colour label: text and background as Windows colour values.
    struct Color {
        int nText;
        COLORREF clrText, clrBack;
    };

    // Test seam: called once the window is up (from the event loop), so a test can read and close it.
    static inline std::function<void(CDlgHeadInfo&)> s_onShown;

    // Fills the value labels from the record; without a window nothing changes.
    virtual void ShowHeadData();

    // The pure texts of the value labels.
    static std::string TenthsText(int64_t nTenths);
    static std::string DotsText(uint16_t wHigh, uint16_t wMid, uint16_t wLow);
    static std::string HeadTypeText(uint16_t wType);

    int m_nDateOrder = 0;
    uint8_t m_bHasData = 0;

protected:
    void NotifyShown();
    CDlgHeadInfo(UINT nTemplate, const Row* pRows, int nRows);
    BOOL OnInitDialog() override;

    // The record the owner copied in, and the colour label of a column.
    virtual CInfoHead& Record() = 0;
    virtual Color ColorOf(int nRow) const = 0;
    // The family's history text of a head (the second only on XQ).
    virtual std::wstring HistoryText(const Row& row, bool bSecond) = 0;
    // Hides what the printer does not have; called before the data are shown.
    virtual void HideAbsent() {}
    void HideColumn(const Row& row);
    void HideLocks(const Row& row);
    void SetLabel(UINT nID, const std::string& strText);

    const Row* m_pRows;
    int m_nRows;

private:
    std::map<UINT, std::unique_ptr<CMyStatic>> m_labels;
    std::map<UINT, std::unique_ptr<CColorSwatch>> m_colors;  // a swatch keeps the magenta of Lm
    std::map<UINT, std::unique_ptr<CBmpTransStatic>> m_locks;
};
