// The shared boxes, conversions and Set rules of the service pages.
#include "pages/ServicePage.h"

#include <cstdio>

#include "controls/BmpButton.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

// Supplies the service pages with message boxes titled by the page caption, the Set button's face
// and the temperature conversions. Derived pages load the caption first, report each read through
// ReportRead and ask CanSet before sending values.
int CServicePage::ShowPageBox(int nStringId, UINT nType) {
    return ShowWndMessageBox(this, res::Resources::LoadString(nStringId), m_strCaption, nType);
}

// Only the low 16 bits are shown: 0x12345 appears as 9029.
void CServicePage::ShowCodeError(int nStringId, uint32_t nCode) {
    char code[16];
    std::snprintf(code, sizeof code, "%u", static_cast<unsigned>(nCode & 0xFFFFu));
    ShowWndMessageBox(this, res::Resources::LoadString(nStringId) + code, m_strCaption, MB_OK | MB_ICONERROR);
}

void CServicePage::ShowMainteError(uint32_t nCode) { ShowCodeError(IDS_SVC_MAINTE_FAILED, nCode); }

void CServicePage::ShowSpecialPrintError(uint32_t nCode) {
    ShowCodeError(IDS_SVC_SPECIAL_PRINT_FAILED, nCode);
}

void CServicePage::ReportRead(int nResult, const char* pszTrace, int nFailId) {
    if (nResult == 0) return;
    theApp.m_TraceLog.Add(pszTrace, -1, 0);
    ShowPageBox(nResult == -1 ? nFailId : kCorrected);
}

// m_nSetFace remembers the last face, so repeated calls without a change neither reload bitmaps
// nor repaint.
void CServicePage::UpdateSetFace(CBmpButton& btnSet) {
    const int face = IsModified() ? IDB_BTN_SET_CHANGED : IDB_BTN_SET;
    if (face == m_nSetFace) return;
    m_nSetFace = face;
    btnSet.SetBitmaps(face, IDB_BTN_SET_PRESSED, 4);
    btnSet.Invalidate();
}

bool CServicePage::CanSet(bool bRead, const char* pszTrace) {
    if (!bRead) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        ShowPageBox(IDS_SVC_NOT_READ);
    }
    return bRead;
}

// 0 means no value and stays 0 instead of becoming 32 degrees Fahrenheit. Otherwise 360 gives 40,
// or 104.5 cut to 104.
int CServicePage::ToDisplayTemperature(int nPrinter, bool bCelsius) {
    if (nPrinter == 0) return 0;
    return bCelsius ? nPrinter / 9 : static_cast<int>(nPrinter / 5.0 + 32.0 + 0.5);
}

// The way back: 40 * 9 and 104 * 5 - 160 both give 360. Fahrenheit entries below 32 would turn
// negative and become 0.
int CServicePage::ToPrinterTemperature(int nShown, bool bCelsius) {
    if (nShown == 0) return 0;
    const int v = bCelsius ? nShown * 9 : nShown * 5 - 160;
    return v < 0 ? 0 : v;
}

bool CServicePage::Celsius() { return theApp.m_nTempUnit != 0; }

void CServicePage::LoadCaption(int nStringId) { m_strCaption = res::Resources::LoadString(nStringId); }
