// The simple panel of the GLN printers: three daily checks with their guides, cap cleaning with its
// due date, head cleaning, nozzle print, the heater set-points, the feed-adjustment print and feed
// correction, and the bidirectional adjustment (pattern print and value entry).
#pragma once

#include <string>

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "dialogs/DlgAdjValGLN.h"
#include "records/InfoAdjustGLN.h"
#include "records/InfoCurrentGLN.h"
#include "records/InfoHeater.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoOfflinePrintGLN.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"
#include "view/AdjustGroup.h"
#include "view/HeaterRows.h"
#include "view/PanelSimple.h"

// The panel holds its controls and records by value, so they live as long as it does. Heater
// settings are kept here in two records, while the media-adjustment record and its dialogs belong
// to m_adjustGroup, which the public accessors forward to.
class CPanelSimpleGLN : public CPanelSimple {
public:
    explicit CPanelSimpleGLN(UINT nIDTemplate);

    BOOL CreateContents() override;
    void OnChangeStateToUpdate(int bReady) override;
    void EnablePage(int bEnable) override;
    bool IsModified() override;
    void UpdateSetButton() override;
    void FocusDefaultButton() override;
    // Returns -1 when the set-points could not be read; the panel tests for that value and not for
    // zero.
    int OutputHeaterData() override;
    // Fills the given record from the controls; it serves both the comparison and the sending.
    void ReadHeaterControls(CInfoHeater& image) override;
    int DisplayLimitCapCleaning() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override;
    void MakeLogPlotter(CLogStringPlotter*& pPlotter) override;
    bool IsAdjustModified() { return m_adjustGroup.IsAdjustModified(); }
    int GetMediaAdjustValue() { return m_adjustGroup.GetMediaAdjustValue(); }

    void OnBnClickedBtnClnCapUnt();
    void OnBnClickedBtnPrtHedCln();
    void OnBnClickedBtnExcNozPrt();
    void OnBnClickedBtnUsrGud();
    void OnBnClickedBtnSet();
    void OnHeaterCheck(int nHeater);

    const CInfoHeaterGLN& GetBaseline() const { return m_heaterBase; }
    const CInfoMediaAdj& GetRecordA() const { return m_adjustGroup.GetRecordA(); }
    // 0 automatic, 1..3 the patterns
    CDlgAdjValGLN* GetPatternDialog(int nIndex) {
        // The cast is not checked at run time. It relies on the dialog types given to
        // m_adjustGroup below deriving from CDlgAdjValGLN, so a changed type list must keep to
        // that.
        return static_cast<CDlgAdjValGLN*>(m_adjustGroup.GetPatternDialog(nIndex));
    }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

    CBmpButton m_btnGuide[5];
    CBmpButton m_btnCapClean;
    CBmpButton m_btnClean;
    CBmpButton m_btnNozzle;
    CBmpButton m_btnHidden;
    CBmpButton m_btnManual;
    CBmpButton m_btnLog;
    CBmpButton m_btnSet;
    CColorStatic m_staticCapClean;
    CBmpStatic m_picture[5];
    CMyCheck m_chkHeater[3];
    CIntegerEditAllowInvalidVal m_editHeater[3];
    CIntegerSpinAllowInvalidVal m_spinHeater[3];
    CMyStatic m_staticUnit[3];
    // Works on the four control arrays above. Members are initialised in declaration order, so
    // keep it below them.
    simple::HeaterRows m_heaterRows{m_chkHeater, m_editHeater, m_spinHeater, m_staticUnit};

    CInfoCurrentGLN m_current;
    // What the printer is taken to hold; Set rebuilds it from the controls before sending.
    CInfoHeaterGLN m_heaterBase;
    // Refilled from the controls at each comparison, so nothing lasting may be kept in it.
    CInfoHeaterGLN m_heaterScratch;
    CInfoAdjustGLN m_adjust;
    CInfoSpecialPrintGLN m_specialPrint;
    simple::AdjustGroupOf<CInfoMediaAdjGLN, CInfoOfflinePrintGLN, CInfoSpecialPrintGLN, CDlgAdjValAutoGLN,
                          CDlgAdjVal1GLN, CDlgAdjVal2GLN, CDlgAdjVal3GLN>
        m_adjustGroup{simple::kAdjustGLN};
    // Set when the page is shown and the set-points were read; it starts false so that values
    // never read are not taken as a basis for Set.
    bool m_bHeaterRead = false;
    bool m_bAdjustRead = false;
    // The picture the Set button currently wears, starting with the normal one that CreateContents
    // attaches.
    int m_nSetFace = IDB_BTN_SET;
};
