// The simple panel of the first-generation XQ printers (capability word with zero low 24 bits):
// six daily checks with their guides, cap cleaning with its notice, cleaning with head choice,
// nozzle print, the heater set-points with the preheat mode and the operation guides. Also home of
// the rules the simple panels share: the heater temperatures and the cap-cleaning notice.
#pragma once

#include <cstdint>
#include <string>

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyCheck.h"
#include "records/InfoAdjustXQ.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoHeater.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"
#include "view/HeaterRows.h"
#include "view/PanelSimple.h"
#include "view/PreheatSwitch.h"

namespace simple {

// Printer temperature (ninths of a degree Celsius) to the display unit: Celsius truncated,
// Fahrenheit rounded half up.
int ToDisplayTemperature(int nPrinter, bool bCelsius);
// The cap-cleaning due date of the GLN adjustment record: the text and back colour of its notice.
struct CapCleaningNotice {
    std::string text;
    uint32_t clrBack;
};
CapCleaningNotice CapCleaningNoticeGLN(uint32_t nSecondsLeft);
// Heater image fields shared by the families (valid bits at 0, set-points at 2, 6, 10).
inline constexpr int kHeaterAfter = 0, kHeaterPrint = 1, kHeaterPre = 2;
inline constexpr uint16_t kHeaterBit[3] = {0x02, 0x04, 0x08};
inline constexpr int kHeaterOffset[3] = {2, 6, 10};
// Reads of the current-status set-points (uint16) of the three heaters.
inline constexpr int kStatusSetPointGLN[3] = {30, 32, 34};
inline constexpr int kStatusSetPointXQ[3] = {32, 34, 36};
// The heater controls: check box, edit, spin of each heater, in the order after, print, pre.
inline constexpr UINT kHeaterCheck[3] = {IDC_SIMPLE_AFTER, IDC_SIMPLE_PRINT, IDC_SIMPLE_PRE};
inline constexpr UINT kHeaterEdit[3] = {IDC_PANEL_SIMPLE_EDITTEXT, IDC_PANEL_SIMPLE_EDITTEXT_2,
                                        IDC_PANEL_SIMPLE_EDITTEXT_3};
inline constexpr UINT kHeaterSpin[3] = {IDC_PANEL_SIMPLE_MSCTLS_UPDOWN32, IDC_PANEL_SIMPLE_MSCTLS_UPDOWN32_2,
                                        IDC_PANEL_SIMPLE_MSCTLS_UPDOWN32_3};
inline constexpr UINT kUnitStatic[3] = {IDC_PANEL_SIMPLE_LTEXT, IDC_PANEL_SIMPLE_LTEXT_2,
                                        IDC_PANEL_SIMPLE_LTEXT_3};
inline constexpr COLORREF kNoticeDue = 0x4763FF;
inline constexpr COLORREF kNoticeLater = 0x90EE90;
inline constexpr COLORREF kNoticeStart = CColorStatic::kParentBack;
// A picture static showing a PNG of the program's resources.
// TRUE when the static is bound (also when the picture is missing).
BOOL AttachPngPicture(CPanel& panel, CBmpStatic& picture, UINT nID, int nPngId);
// The selected entry of a list, empty when none is.
std::wstring SelectedText(const CComboBox& combo);

// Binds the XQ heater rows: 15 to 55 degrees Celsius (59 to 131 Fahrenheit), the after heater to 70
// (158). bSpinFlag goes to each spin; without bEditEnabled the edits stay disabled.
void AttachHeaterControls(CPanel& panel, CMyCheck (&chk)[3], CIntegerEditAllowInvalidVal (&edit)[3],
                          CIntegerSpinAllowInvalidVal (&spin)[3], CMyStatic (&unit)[3], BOOL bSpinFlag,
                          bool bEditEnabled);

}  // namespace simple

class CPanelSimpleXQ : public CPanelSimple {
public:
    explicit CPanelSimpleXQ(UINT nIDTemplate);

    BOOL CreateContents() override;
    void OnChangeStateToUpdate(int bReady) override;
    void EnablePage(int bEnable) override;
    bool IsModified() override;
    void UpdateSetButton() override;
    void FocusDefaultButton() override;
    int OutputHeaterData() override;
    int DisplayLimitCapCleaning() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override;
    void MakeLogPlotter(CLogStringPlotter*& pPlotter) override;
    virtual void BuildHeaterRecord(CInfoHeaterXQ& image);

    void OnBnClickedBtnClnCapUnt();
    void OnBnClickedBtnPrtHedCln();
    void OnBnClickedBtnExcNozPrt();
    void OnBnClickedBtnUsrGud();
    void OnBnClickedBtnUsrGud2();
    void OnBnClickedBtnSet();
    void OnHeaterCheck(int nHeater);
    void OnPreheatCheck();

    const CInfoHeaterXQ& GetBaseline() const { return m_heaterBase; }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void ShowGuide(int nFirstPage, int nLastPage);
    int ManualStringId(bool bAdvanced) const;

    CBmpButton m_btnGuide[8];
    CBmpButton m_btnCapClean;
    CBmpButton m_btnClean;
    CBmpButton m_btnNozzle;
    CBmpButton m_btnBasic;
    CBmpButton m_btnAdvanced;
    CBmpButton m_btnQuick;
    CBmpButton m_btnLog;
    CBmpButton m_btnSet;
    CColorStatic m_staticCapClean;
    CBmpStatic m_picture[9];
    simple::PreheatSwitch m_preheat;
    CMyCheck m_chkHeater[3];
    CIntegerEditAllowInvalidVal m_editHeater[3];
    CIntegerSpinAllowInvalidVal m_spinHeater[3];
    CMyStatic m_staticUnit[3];
    simple::HeaterRows m_heaterRows{m_chkHeater, m_editHeater, m_spinHeater, m_staticUnit};

    CInfoCurrentXQ m_current;
    CInfoHeaterXQ m_heaterBase;
    CInfoHeaterXQ m_heaterScratch;
    CInfoAdjustXQ m_adjust;
    CInfoSpecialPrintXQ m_specialPrint;
    bool m_bHeaterRead = false;  // the set-points shown came from the printer
    int m_nSetFace = IDB_BTN_SET;
};
