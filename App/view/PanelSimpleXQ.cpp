/*
 * Runs the XQ panel and also supplies helpers in the simple namespace that other panels call.
 * Showing the page reads the set-points and then builds the baseline record from the controls.
 * IsModified builds a second record the same way and compares the two, and Set rebuilds the
 * baseline and sends it. All three use BuildHeaterRecord, so the pre-heat state is included alike
 * each time. The cap-cleaning notice is read separately, when the printer reports ready.
 */
#include "view/PanelSimpleXQ.h"

#include <cmath>
#include <cstdio>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "dialogs/HeadChoice.h"
#include "logs/LogStringPlotterXQ.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "res/named_ids.h"

// Printer units count 9 to a degree Celsius and 5 to a degree Fahrenheit, measured from freezing
// point: 450 is 50 °C or 450 / 5 + 32 = 122 °F.
int simple::ToDisplayTemperature(int nPrinter, bool bCelsius) {
    // Integer division drops the fraction, so 458 still shows as 50.
    if (bCelsius) return nPrinter / 9;
    // Adding 0.5 before floor rounds to the nearest degree: 452 gives 122.4 and shows 122, 453
    // gives 122.6 and shows 123.
    return static_cast<int>(std::floor(nPrinter / 5.0 + 32.0 + 0.5));
}

simple::CapCleaningNotice simple::CapCleaningNoticeGLN(uint32_t nSecondsLeft) {
    // Counts whole days only: 86399 seconds is 0 days and already due, 200000 is 2 days.
    const uint32_t days = nSecondsLeft / 86400;
    if (days == 0) return {res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT), kNoticeDue};
    // The pack's text is used only when its conversions are exactly "%d".
    const std::string fmt = res::Resources::LoadFormatString(IDS_IN_D_DAYS, "%d").value_or("%d");
    char buf[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The size limit cuts a long translated text short instead of overrunning the buffer. The
    // largest 32-bit count of seconds is 49710 days, so the cast to int cannot overflow.
    std::snprintf(buf, sizeof buf, fmt.c_str(), static_cast<int>(days));
#pragma GCC diagnostic pop
    return {buf, kNoticeLater};
}

// Attaches the control only when it has no window yet, so a later call just changes the picture.
// FALSE means the control could not be attached; a PNG that fails to load still returns TRUE and
// sets no bitmap.
BOOL simple::AttachPngPicture(CPanel& panel, CBmpStatic& picture, UINT nID, int nPngId) {
    if (picture.GetSafeHwnd() == nullptr && !picture.Attach(&panel, nID, 0)) return FALSE;
    CBitmap png;
    // The qualified name calls the CStatic version directly, passing over one that CBmpStatic may
    // define.
    if (panel.LoadPngResource(static_cast<UINT>(nPngId), png)) picture.CStatic::SetBitmap(&png);
    return TRUE;
}

// With nothing selected the result is an empty string, which spares callers the CB_ERR test and
// keeps -1 from being used as an index.
std::wstring simple::SelectedText(const CComboBox& combo) {
    const int sel = combo.GetCurSel();
    return sel == CB_ERR ? std::wstring() : orvn::FromUtf8(combo.GetLBText(sel));
}

// Sets up the three heater rows in the unit chosen in the program, with limits to match. The unit
// is read once here, so the ranges do not follow a later change by themselves.
void simple::AttachHeaterControls(CPanel& panel, CMyCheck (&chk)[3], CIntegerEditAllowInvalidVal (&edit)[3],
                                  CIntegerSpinAllowInvalidVal (&spin)[3], CMyStatic (&unit)[3],
                                  BOOL bSpinFlag, bool bEditEnabled) {
    const bool celsius = theApp.m_nTempUnit != 0;
    for (int h = 0; h < 3; ++h) {
        const int lo = celsius ? 15 : 59;
        // The heater at kHeaterAfter may go up to 70 °C (158 °F), the other two up to 55 °C (131
        // °F).
        const int hi = h == kHeaterAfter ? (celsius ? 70 : 158) : (celsius ? 55 : 131);
        chk[h].Attach(&panel, kHeaterCheck[h]);
        // Celsius limits have two digits, while the upper Fahrenheit limits, 131 and 158, need
        // three.
        edit[h].Attach(&panel, kHeaterEdit[h], celsius ? 2 : 3, 0);
        spin[h].Attach(&panel, kHeaterSpin[h], lo, hi, lo, bSpinFlag);
        // With the edit disabled, its value cannot be typed in.
        if (!bEditEnabled) edit[h].EnableWindow(FALSE);
        unit[h].Attach(&panel, kUnitStatic[h]);
    }
}

namespace {

// Entry i opens the guide in row i of kGuidePages, so a button added or moved here needs the same
// change there.
constexpr UINT kGuideIds[8] = {IDC_SIMPLE_CHECK_THE_WASTE_INK,     IDC_SIMPLE_CHECK_THE_WIPER_BLADE,
                               IDC_SIMPLE_CHECK_THE_WIPE_CLEANING, IDC_SIMPLE_CHECK_THE_SPIT_LIQUID,
                               IDC_SIMPLE_CHECK_THE_HEADS,         IDC_SIMPLE_CHECK_THE_MEDIA_EDGE,
                               IDC_PANEL_SIMPLE_PUSHBUTTON,        IDC_PANEL_SIMPLE_PUSHBUTTON_2};
constexpr int kGuidePages[8][2] = {{IDS_LOOK_AT_THE_WASTE_INK_2, IDS_LOOK_AT_THE_WASTE_INK_2},
                                   {IDS_OPEN_THE_FRONT_COVER_THE_2, IDS_WIPE_A_DIRTY_BLADE_WITH_2},
                                   {IDS_OPEN_THE_FRONT_COVER_THE_3, IDS_CLOSE_THE_CAP_WIPE_OFF},
                                   {IDS_OPEN_THE_FRONT_COVER_THE_4, IDS_CLOSE_THE_CAP_WIPE_OFF_2},
                                   {IDS_ON_THE_PANEL_CHOOSE_HEAD, IDS_PRINT_A_NOZZLE_PRINT_AND},
                                   {IDS_OPEN_THE_FRONT_COVER_THE_5, IDS_PUT_THE_GUARDS_BACK_OVER},
                                   {IDS_ON_THE_PANEL_CHOOSE_CAP, IDS_CHECK_THAT_NO_FIBRE_IS},
                                   {IDS_LOAD_MEDIA_AT_LEAST_297, IDS_MISSING_OR_BENT_LINES_RUN_2}};
// Each picture control takes the bitmap at the same index in kPictureBmp.
constexpr UINT kPictureIds[9] = {IDC_PAGE_MAINTE_STATIC,   IDC_PAGE_MAINTE_STATIC_2, IDC_PAGE_MAINTE_STATIC_3,
                                 IDC_PAGE_MAINTE_STATIC_4, IDC_PAGE_MAINTE_STATIC_5, IDC_PAGE_MAINTE_STATIC_6,
                                 IDC_PICTURE_ICON,         IDC_PICTURE_HEATER,       0};
constexpr int kPictureBmp[9] = {IDP_CHECK_WASTE_INK,   IDP_CHECK_WIPER, IDP_CHECK_WIPE_LIQUID,
                                IDP_CHECK_SPIT_LIQUID, IDP_CHECK_HEADS, IDP_CHECK_EDGE_GUARD,
                                IDP_VIEW_MODE,         IDP_HEATER_XQ,   0};

}  // namespace

CPanelSimpleXQ::CPanelSimpleXQ(UINT nIDTemplate) : CPanelSimple(nIDTemplate) {
    // The lambda copies i, since the loop variable is gone by the time a button is clicked.
    for (int i = 0; i < 8; ++i)
        MapCommand(static_cast<int>(kGuideIds[i]), BN_CLICKED,
                   [this, i] { ShowGuide(kGuidePages[i][0], kGuidePages[i][1]); });
    MapCommand(IDC_BTN_CAP_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnClnCapUnt(); });
    MapCommand(IDC_BTN_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(IDC_BTN_EXC_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(IDC_BTN_USR_GUD, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    MapCommand(IDC_BTN_ADVANCED, BN_CLICKED, [this] { OnBnClickedBtnUsrGud2(); });
    MapCommand(IDC_PREHEAT_CHECK, BN_CLICKED, [this] { OnPreheatCheck(); });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    MapCommand(IDC_BTN_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
}

BOOL CPanelSimpleXQ::CreateContents() {
    for (int i = 0; i < 8; ++i) simple::AttachPngPicture(*this, m_picture[i], kPictureIds[i], kPictureBmp[i]);
    for (int i = 0; i < 8; ++i) m_btnGuide[i].Attach(this, kGuideIds[i], IDB_BTN_GUIDE, 0, 4);
    m_staticCapClean.Attach(this, IDC_DUE_CAP_CLEAN, RGB(0, 0, 0), simple::kNoticeStart);
    m_btnCapClean.Attach(this, IDC_BTN_CAP_CLEAN, IDB_BTN_CLEANING, 0, 4);
    m_btnClean.Attach(this, IDC_BTN_CLEAN, IDB_BTN_CLEANING2, 0, 4);
    m_btnNozzle.Attach(this, IDC_BTN_EXC_NOZ_PRT, IDB_BTN_PRINT, 0, 4);
    // The button is hidden only if it was attached, because ShowWindow needs a window to work on.
    if (m_btnQuick.Attach(this, IDC_BTN_QUICK, IDB_BTN_USER_GUIDE, 0, 4)) m_btnQuick.ShowWindow(SW_HIDE);

    simple::AttachHeaterControls(*this, m_chkHeater, m_editHeater, m_spinHeater, m_staticUnit, TRUE, true);
    m_preheat.Attach(*this);

    m_btnBasic.Attach(this, IDC_BTN_USR_GUD, IDB_BTN_MANUAL_BASIC, 0, 4);
    m_btnAdvanced.Attach(this, IDC_BTN_ADVANCED, IDB_BTN_MANUAL_ADVANCED, 0, 4);
    // Without the add-in neither manual can be chosen. EnablePage does not list these two buttons,
    // so they stay dimmed when the page is enabled.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        m_btnBasic.EnableWindow(FALSE);
        m_btnAdvanced.EnableWindow(FALSE);
    }
    m_btnLog.Attach(this, IDC_BTN_LOG, IDB_BTN_LOG_SAVE, 0, 4);
    m_btnSet.Attach(this, IDC_BTN_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    return TRUE;
}

void CPanelSimpleXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelSimple::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, true);
    ShowPageState();
    // The callback fills the baseline from the controls and not from the raw status, so degrees
    // rounded for display do not look like a change by the user.
    m_bHeaterRead =
        ReadHeaterBaseline(m_heaterBase, m_heaterScratch, [this] { BuildHeaterRecord(m_heaterBase); });
}

void CPanelSimpleXQ::OnChangeStateToUpdate(int bReady) {
    // Reading the due state goes to the printer, so it waits for a ready printer and a page that
    // may be refreshed.
    if (bReady == 1 && CanRefreshPage()) DisplayLimitCapCleaning();
}

void CPanelSimpleXQ::EnablePage(int bEnable) {
    for (CWnd* p :
         {static_cast<CWnd*>(&m_btnCapClean), static_cast<CWnd*>(&m_btnClean),
          static_cast<CWnd*>(&m_btnNozzle), static_cast<CWnd*>(&m_btnLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
}

int CPanelSimpleXQ::OutputHeaterData() {
    const int r = ReadSetPoints(m_current, m_heaterRows, simple::kStatusSetPointXQ, true,
                                "CPanelSimpleXQ::OutputHeaterData");
    // The pre-heat controls are left alone when the status could not be read; with other codes
    // they are set from the status just received.
    if (r == -1) return -1;
    m_preheat.ShowFromStatus(m_current);
    return r;
}

void CPanelSimpleXQ::BuildHeaterRecord(CInfoHeaterXQ& image) {
    // The pre-heat state goes into the record along with the heater rows, so switching it can
    // count as a change as well.
    m_heaterRows.ReadWithMode(image, *this, m_preheat.IsOn());
}

bool CPanelSimpleXQ::IsModified() {
    // The scratch record is rebuilt on every call, so the answer follows the controls as they
    // stand now.
    BuildHeaterRecord(m_heaterScratch);
    return simple::HeaterRows::Differs(m_heaterScratch, m_heaterBase, true);
}

void CPanelSimpleXQ::UpdateSetButton() { UpdateSetFace(m_btnSet, m_nSetFace); }

void CPanelSimpleXQ::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(IDC_SIMPLE_CHECK_THE_WASTE_INK)) p->SetFocus();
}

int CPanelSimpleXQ::DisplayLimitCapCleaning() {
    m_adjust.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjust);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPanelSimpleXQ::DisplayLimitCapCleaning", -1, r);
        // An earlier read may have hidden the notice, so it is shown again before it reports the
        // failure.
        m_staticCapClean.ShowWindow(SW_SHOW);
        m_staticCapClean.SetWindowText(res::Resources::LoadString(IDS_NOT_OBTAINED));
        m_staticCapClean.SetColors(RGB(0, 0, 0), simple::kNoticeStart);
        ShowReadError(r == -1 ? IDS_THE_NEXT_DUE_DATE_COULD : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return r;
    }
    // This record carries a flag at byte 344 and not a countdown: 1 shows the due notice, and
    // other values hide it, so no number of days appears.
    if (m_adjust.GetInt32(344) == 1) {
        m_staticCapClean.SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
        m_staticCapClean.SetColors(RGB(0, 0, 0), simple::kNoticeDue);
        m_staticCapClean.ShowWindow(SW_SHOW);
    } else {
        m_staticCapClean.ShowWindow(SW_HIDE);
    }
    return 0;
}

void CPanelSimpleXQ::OnBnClickedBtnClnCapUnt() {
    CUsbIf usb(theApp.m_nCurDevice);
    // The message appears only if the command could not be handed over; a started cleaning reports
    // nothing here.
    if (!HandOverToPrinter(usb.ExecMaintenanceXQ(0, 0), "CPanelSimpleXQ::OnBnClickedBtnClnCapUnt"))
        ShowMainteError(0);
}

void CPanelSimpleXQ::OnBnClickedBtnPrtHedCln() {
    RunCleaning(heads::kCleaningXQ, false, "CPanelSimpleXQ::OnBnClickedBtnPrtHedCln");
}

void CPanelSimpleXQ::OnBnClickedBtnExcNozPrt() {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, 7);
    // The nozzle print is kind 7 as on the GLN panel, but with 4 in the following byte.
    m_specialPrint.SetUInt8(2, 4);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), "CPanelSimpleXQ::OnBnClickedBtnExcNozPrt"))
        ShowSpecialPrintError(7);
}

// Picks the basic or advanced manual by printer kind and, for XQ2, by model variant. It returns 0
// for other kinds, and both button handlers then open nothing.
int CPanelSimpleXQ::ManualStringId(bool bAdvanced) const {
    const PrinterKind kind = theApp.Kind();
    if (kind.IsXQ()) return bAdvanced ? IDS_KT_4100_4300_0X_AOG : IDS_KT_4100_4300_0X_BOG;
    if (kind.IsXQ2())
        return kind.HasModelVariant() ? (bAdvanced ? IDS_KT_4100_4300_26_AOG : IDS_KT_4100_4300_26_BOG)
                                      : (bAdvanced ? IDS_KT_4100_4300_2X_AOG : IDS_KT_4100_4300_2X_BOG);
    return 0;
}

void CPanelSimpleXQ::OnBnClickedBtnUsrGud() {
    const int id = ManualStringId(false);
    if (id != 0) ShowManual(id, "CPanelSimpleXQ::OnBnClickedBtnUsrGud");
}

void CPanelSimpleXQ::OnBnClickedBtnUsrGud2() {
    const int id = ManualStringId(true);
    if (id != 0) ShowManual(id, "CPanelSimpleXQ::OnBnClickedBtnUsrGud2");
}

void CPanelSimpleXQ::OnHeaterCheck(int nHeater) { m_heaterRows.OnCheck(nHeater); }

void CPanelSimpleXQ::OnPreheatCheck() { m_preheat.OnCheck(); }

void CPanelSimpleXQ::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // Without set-points read from the printer there is no basis for sending, so the result of the
    // last read is passed to this check.
    if (!CanSetValues(m_bHeaterRead, "CPanelSimpleXQ::OnBnClickedBtnSet")) return;
    BuildHeaterRecord(m_heaterBase);
    // The third argument is taken from the first word of the record just built, with the bits of
    // 0x0E added: 0x01 becomes 0x0F. The record must therefore be built before this call.
    SendHeaterRecord(m_heaterBase, m_heaterScratch, m_heaterBase.GetUInt16(0) | 0x0E,
                     "CPanelSimpleXQ::OnBnClickedBtnSet");
}

void CPanelSimpleXQ::ShowGuide(int nFirstPage, int nLastPage) {
    // DoModal returns only when the guide is closed, so the dialog can live on the stack.
    CDlgGidBmp dlg(nFirstPage, nLastPage);
    dlg.DoModal();
}

int CPanelSimpleXQ::SaveLogs(CLogStringPlotter* pPlotter) { return SaveAllLogs(vkeys::Family::XQ, pPlotter); }

// The caller receives a plotter made with new and owns it from then on.
void CPanelSimpleXQ::MakeLogPlotter(CLogStringPlotter*& pPlotter) { pPlotter = new CLogStringPlotterXQ; }
