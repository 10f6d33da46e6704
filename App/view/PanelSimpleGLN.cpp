/*
 * Runs a printer panel that shows heater set-points and a cap-cleaning notice, starts cleaning and
 * test prints, and sends changed settings. Showing the page reads the set-points into a baseline
 * record and loads the adjustment group, keeping one success flag for each. IsModified reads the
 * controls into a scratch record and compares it with the baseline, then asks the group about its
 * own values. Set checks both flags, sends the heaters and then saves the group. Printer calls
 * made here go through a CUsbIf opened on the current device.
 */
#include "view/PanelSimpleGLN.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "dialogs/HeadChoice.h"
#include "logs/LogStringPlotterGLN.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "res/named_ids.h"
#include "view/PanelSimpleXQ.h"

namespace {

// Entry i belongs to row i of kGuidePages, because the constructor binds them by index. Reorder
// both together.
constexpr UINT kGuideIds[5] = {IDC_SIMPLE_CHECK_THE_WASTE_INK, IDC_SIMPLE_CHECK_THE_WIPER_BLADE,
                               IDC_SIMPLE_CHECK_THE_WIPE_CLEANING, IDC_PANEL_SIMPLE_PUSHBUTTON,
                               IDC_PANEL_SIMPLE_PUSHBUTTON_2};
constexpr int kGuidePages[5][2] = {{IDS_LOOK_AT_THE_WASTE_INK, IDS_LOOK_AT_THE_WASTE_INK},
                                   {IDS_OPEN_THE_FRONT_COVER_THE, IDS_WIPE_A_DIRTY_BLADE_WITH},
                                   {IDS_LOOK_AT_THE_WINDOW_OF, IDS_WHEN_THE_LEVEL_IS_BELOW},
                                   {IDS_ON_THE_PRINTERS_PANEL_CHOOSE, IDS_TAKE_THE_ROLLER_OFF_THE},
                                   {IDS_LOAD_MEDIA_AT_LEAST_210, IDS_MISSING_OR_BENT_LINES_RUN}};
// Picture control i receives bitmap i of kPictureBmp, so these two tables must also keep the same
// order.
constexpr UINT kPictureIds[5] = {IDC_PAGE_MAINTE_STATIC, IDC_PAGE_MAINTE_STATIC_2, IDC_PAGE_MAINTE_STATIC_3,
                                 IDC_PICTURE_ICON, IDC_PICTURE_HEATER};
constexpr int kPictureBmp[5] = {IDP_CHECK_WASTE_INK, IDP_CHECK_WIPER, IDP_CHECK_WIPE_LIQUID, IDP_VIEW_MODE,
                                IDP_HEATER_GLN};
}  // namespace

CPanelSimpleGLN::CPanelSimpleGLN(UINT nIDTemplate) : CPanelSimple(nIDTemplate) {
    // The index is captured by value because the handler runs long after the loop has ended.
    for (int i = 0; i < 5; ++i)
        MapCommand(static_cast<int>(kGuideIds[i]), BN_CLICKED, [i] {
            CDlgGidBmp dlg(kGuidePages[i][0], kGuidePages[i][1]);
            dlg.DoModal();
        });
    MapCommand(IDC_BTN_CAP_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnClnCapUnt(); });
    MapCommand(IDC_BTN_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(IDC_BTN_EXC_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(IDC_BTN_USR_GUD, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    MapCommand(IDC_BTN_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    // The adjustment group binds its own buttons and combos, so they have no entries here.
    m_adjustGroup.MapCommands(*this);
}

BOOL CPanelSimpleGLN::CreateContents() {
    const bool celsius = theApp.m_nTempUnit != 0;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].Attach(this, simple::kHeaterCheck[h]);
        m_editHeater[h].Attach(this, simple::kHeaterEdit[h], 0);
        // The limits are the same temperatures in either unit: 15 to 55 °C is 59 to 131 °F. The
        // spin starts at the lower limit until the printer's values are shown.
        m_spinHeater[h].Attach(this, simple::kHeaterSpin[h], celsius ? 15 : 59, celsius ? 55 : 131,
                               celsius ? 15 : 59, TRUE);
        m_staticUnit[h].Attach(this, simple::kUnitStatic[h]);
    }
    for (int i = 0; i < 5; ++i) simple::AttachPngPicture(*this, m_picture[i], kPictureIds[i], kPictureBmp[i]);
    for (int i = 0; i < 5; ++i) m_btnGuide[i].Attach(this, kGuideIds[i], IDB_BTN_GUIDE, 0, 4);
    if (m_btnHidden.Attach(this, IDC_BTN_HIDDEN, IDB_BTN_GUIDE, 0, 4)) m_btnHidden.ShowWindow(SW_HIDE);
    m_staticCapClean.Attach(this, IDC_DUE_CAP_CLEAN, RGB(0, 0, 0), simple::kNoticeStart);
    m_btnCapClean.Attach(this, IDC_BTN_CAP_CLEAN, IDB_BTN_CLEANING, 0, 4);
    m_btnClean.Attach(this, IDC_BTN_CLEAN, IDB_BTN_CLEANING, 0, 4);
    m_btnNozzle.Attach(this, IDC_BTN_EXC_NOZ_PRT, IDB_BTN_PRINT, 0, 4);
    m_btnManual.Attach(this, IDC_BTN_USR_GUD, IDB_BTN_USER_GUIDE, 0, 4);
    // The manual button is dimmed when the add-in is not installed for this device. EnablePage
    // leaves this button out of its list, so enabling the page does not undo it.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        m_btnManual.EnableWindow(FALSE);
    m_btnLog.Attach(this, IDC_BTN_LOG, IDB_BTN_LOG_SAVE, 0, 4);
    m_btnSet.Attach(this, IDC_BTN_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);

    m_adjustGroup.Attach(*this);
    return TRUE;
}

void CPanelSimpleGLN::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelSimple::OnShowWindow(bShow, nStatus);
    // Hiding the page needs no work; the reads below are done each time it is shown.
    if (!bShow) return;
    ShowPageState();

    m_heaterBase.Clear();
    m_heaterScratch = m_heaterBase;
    m_bHeaterRead = OutputHeaterData() != -1;
    // After a failed read both records are emptied, so no set-points of an earlier visit remain in
    // them. The flag stays false and is handed to the check at the start of Set.
    if (!m_bHeaterRead) {
        m_heaterBase.Clear();
        m_heaterScratch.Clear();
    }
    // Scratch starts level with the baseline.
    std::memcpy(m_heaterScratch.GetData(), m_heaterBase.GetData(), 23);
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, false);

    m_bAdjustRead = m_adjustGroup.Load();
}

void CPanelSimpleGLN::OnChangeStateToUpdate(int bReady) {
    // The cap-cleaning notice needs a read from the printer, so it is refreshed only when the
    // printer is ready and the page may be refreshed.
    if (bReady == 1 && CanRefreshPage()) DisplayLimitCapCleaning();
}

void CPanelSimpleGLN::EnablePage(int bEnable) {
    for (CWnd* p :
         {static_cast<CWnd*>(&m_btnCapClean), static_cast<CWnd*>(&m_btnClean),
          static_cast<CWnd*>(&m_btnNozzle), static_cast<CWnd*>(&m_btnLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
    m_adjustGroup.Enable(bEnable);
}

// Shows the printer's set-points and builds the baseline from them. On -1 it returns before
// touching the baseline; other codes are passed on after the baseline is filled.
int CPanelSimpleGLN::OutputHeaterData() {
    const int r = ReadSetPoints(m_current, m_heaterRows, simple::kStatusSetPointGLN, true,
                                "CPanelSimpleGLN::OutputHeaterData");
    if (r == -1) return -1;
    uint16_t bits = 0;
    for (int h = 0; h < 3; ++h) {
        const int v = m_current.GetUInt16(simple::kStatusSetPointGLN[h]);
        // A set-point of zero stands for a heater that is off, so its bit stays clear in the first
        // word.
        if (v != 0) bits |= simple::kHeaterBit[h];
        m_heaterBase.SetUInt32(simple::kHeaterOffset[h], static_cast<uint32_t>(v));
    }
    m_heaterBase.SetUInt16(0, bits);
    // The baseline holds what the controls would send.
    const CUsbIf usb(theApp.m_nCurDevice);
    // The controls show whole degrees, which need not convert back to the exact printer value.
    // Storing the converted edit value for checked heaters keeps an untouched page from comparing
    // as changed.
    for (int h = 0; h < 3; ++h) {
        if (m_chkHeater[h].GetCheck() == BST_CHECKED)
            m_heaterBase.SetUInt32(simple::kHeaterOffset[h], static_cast<uint32_t>(ToPrinterTemperature(
                                                                 usb, m_editHeater[h].GetInt())));
    }
    return r;
}

void CPanelSimpleGLN::ReadHeaterControls(CInfoHeater& image) {
    m_heaterRows.Read(image, *this, CUsbIf(theApp.m_nCurDevice), false);
    // Bytes 19 to 21 are zeroed last, so whatever the rows wrote there is dropped. IsModified and
    // Set both fill their record through here and so agree on these bytes.
    for (int off = 19; off <= 21; ++off) image.SetUInt8(off, 0);
}

// A heater difference settles the answer; the adjustment group is asked only when the heaters
// match.
bool CPanelSimpleGLN::IsModified() {
    m_heaterScratch.Clear();
    ReadHeaterControls(m_heaterScratch);
    if (simple::HeaterRows::Differs(m_heaterScratch, m_heaterBase, false)) return true;
    return m_adjustGroup.IsModified();
}

void CPanelSimpleGLN::UpdateSetButton() { UpdateSetFace(m_btnSet, m_nSetFace); }

void CPanelSimpleGLN::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(IDC_SIMPLE_CHECK_THE_WASTE_INK)) p->SetFocus();
}

int CPanelSimpleGLN::DisplayLimitCapCleaning() {
    m_adjust.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjust);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPanelSimpleGLN::DisplayLimitCapCleaning", -1, r);
        m_staticCapClean.SetWindowText(res::Resources::LoadString(IDS_NOT_OBTAINED));
        // A code of -1 reports that the date could not be read, other codes that some of the
        // values were received. In both cases the notice reads "not obtained".
        ShowReadError(r == -1 ? IDS_THE_NEXT_DUE_DATE_COULD : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return r;
    }
    // The value at byte 596 is a count of seconds: 200000 gives 2 whole days, and less than 86400
    // gives the due text.
    const simple::CapCleaningNotice n = simple::CapCleaningNoticeGLN(m_adjust.GetUInt32(596));
    m_staticCapClean.SetWindowText(n.text);
    m_staticCapClean.SetColors(RGB(0, 0, 0), n.clrBack);
    m_staticCapClean.Invalidate();
    return 0;
}

void CPanelSimpleGLN::OnBnClickedBtnClnCapUnt() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecMaintenance(0), "CPanelSimpleGLN::OnBnClickedBtnClnCapUnt"))
        ShowMainteError(0);
}

void CPanelSimpleGLN::OnBnClickedBtnPrtHedCln() {
    RunCleaning(heads::kCleaningGLN, false, "CPanelSimpleGLN::OnBnClickedBtnPrtHedCln");
}

void CPanelSimpleGLN::OnBnClickedBtnExcNozPrt() {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, 7);
    // The nozzle print is kind 7, with 2 in the byte after it; the XQ panel sends 4 there.
    m_specialPrint.SetUInt8(2, 2);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), "CPanelSimpleGLN::OnBnClickedBtnExcNozPrt"))
        ShowSpecialPrintError(7);
}

void CPanelSimpleGLN::OnBnClickedBtnUsrGud() {
    // The 06_UG manual needs both a model variant and a language other than 1. If either is
    // missing, the J manual is opened.
    const int id = theApp.Kind().HasModelVariant() && theApp.m_nLaguage != 1 ? IDS_KT_1600_1500_06_UG
                                                                             : IDS_KT_1600_1500_UG_J;
    ShowManual(id, "CPanelSimpleGLN::OnBnClickedBtnUsrGud");
}

void CPanelSimpleGLN::OnHeaterCheck(int nHeater) { m_heaterRows.OnCheck(nHeater); }

void CPanelSimpleGLN::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // Both reads must have succeeded, as one click writes the heaters as well as the adjustments.
    if (!CanSetValues(m_bHeaterRead && m_bAdjustRead, "CPanelSimpleGLN::OnBnClickedBtnSet")) return;
    m_heaterBase.Clear();
    ReadHeaterControls(m_heaterBase);
    // A failed heater transfer ends the whole Set, so the adjustments are not sent and remain in
    // their controls.
    if (!SendHeaterRecord(m_heaterBase, m_heaterScratch, 0x0E, "CPanelSimpleGLN::OnBnClickedBtnSet")) return;

    m_adjustGroup.Save();
}

int CPanelSimpleGLN::SaveLogs(CLogStringPlotter* pPlotter) {
    return SaveAllLogs(vkeys::Family::GLN, pPlotter);
}

// The plotter is created with new and handed out through the reference, so ownership goes to the
// caller.
void CPanelSimpleGLN::MakeLogPlotter(CLogStringPlotter*& pPlotter) { pPlotter = new CLogStringPlotterGLN; }
