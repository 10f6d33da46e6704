/*
 * Runs the simple panel for three XQ model groups and, through the protected constructor, for the
 * ZW panel. The constructor fixes the model flags and creates at most one adjustment group,
 * CreateContents ties the members to the dialog's controls, and each showing reads the printer's
 * values and keeps them as the baseline. IsModified rebuilds the heater record from the controls
 * and compares it with that baseline, and Set sends only what was read beforehand. Status hooks
 * turn bytes of the shared printer info cache into notices, the score and flags for the XQ3
 * dialogs.
 */
#include "view/PanelSimple2XQ.h"

#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "dialogs/DlgPrinterManual.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/HeadChoice.h"
#include "logs/LogStringPlotterXQ.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoOfflinePrintZW.h"
#include "res/named_ids.h"
#include "view/PanelSimpleXQ.h"

namespace {

constexpr COLORREF kNormalBack = 0xFFFFFF;
// COLORREF keeps red in the lowest byte and blue in the third, so 0x00FFFF is yellow.
constexpr COLORREF kRecommendedBack = 0x00FFFF;
// The size has to agree with m_staticLabels and with the loop in CreateContents that pairs the two
// by index.
constexpr UINT kLabelIds[9] = {IDC_SIMPLE_SCORE,
                               IDC_SIMPLE_MONTH,
                               IDC_MAINTE_SCORE,
                               IDC_MAINTE_SCORE_MONTH,
                               IDC_PAGES_A_LOW_SCORE_ASKS,
                               IDC_SIMPLE_MAINTENANCE_DIAGNOSIS,
                               IDC_PAGES_SCORE,
                               IDC_SIMPLE_FEED_BIDIRECTIONAL_ADJUSTMENT,
                               IDC_SIMPLE_BIDIRECTIONAL_ADJUSTMENT};

}  // namespace

CPanelSimple2XQ::CPanelSimple2XQ(UINT nIDTemplate) : CPanelSimple2XQ(nIDTemplate, false) {}

CPanelSimple2XQ::CPanelSimple2XQ(UINT nIDTemplate, bool bZWPanel) : CPanelSimple(nIDTemplate) {
    // On the ZW panel all three flags stay false whatever printer is connected, so the branches
    // below and the later tests of these flags treat it as none of the XQ groups.
    m_bXQ = !bZWPanel && theApp.IsModelXQ();
    m_bXQ2 = !bZWPanel && theApp.IsModelXQ2();
    m_bXQ3 = !bZWPanel && theApp.IsModelXQ3();
    using namespace simple;
    if (m_bXQ || m_bXQ2)
        m_pAdjust = std::make_unique<
            AdjustGroupOf<CInfoMediaAdjXQ, CInfoOfflinePrintXQ, CInfoSpecialPrintXQ, CDlgAdjValAutoXQ,
                          CDlgAdjVal1XQ, CDlgAdjVal2XQ, CDlgAdjVal3XQ, CDlgAdjVal4XQ>>(m_bXQ ? kAdjustXQ
                                                                                             : kAdjustXQ2);
    else if (m_bXQ3)
        m_pAutoAdjust =
            std::make_unique<AutoAdjustGroupOf<CInfoOfflinePrintXQ, CInfoSpecialPrintXQ>>(kAutoAdjustXQ3);
    else if (bZWPanel)
        m_pAutoAdjust =
            std::make_unique<AutoAdjustGroupOf<CInfoOfflinePrintZW, CInfoSpecialPrintZW>>(kAutoAdjustZW);
    // Both pointers stay null when no group fits, which is why they are tested before use
    // throughout. Commands are mapped here, while the groups' controls are attached later in
    // CreateContents.
    if (m_pAdjust) m_pAdjust->MapCommands(*this);
    if (m_pAutoAdjust) m_pAutoAdjust->MapCommands(*this);
    MapCommand(IDC_BTN_JOB_START_XQ, BN_CLICKED, [this] { OnBnClickedBtnJobStart(); });
    MapCommand(IDC_BTN_JOB_END, BN_CLICKED, [this] { OnBnClickedBtnJobEnd(); });
    MapCommand(IDC_BTN_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(IDC_BTN_EXC_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(IDC_BTN_USR_GUD, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    MapCommand(IDC_BTN_ADVANCED, BN_CLICKED, [this] { OnBnClickedBtnUsrGud2(); });
    MapCommand(IDC_PREHEAT_CHECK, BN_CLICKED, [this] { OnPreheatCheck(); });
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        // The older models and the -2x models without the XQ3 unit have the movie-tile window.
        const PrinterKind kind = theApp.Kind();
        if (kind.IsXQ() || kind.IsXQ2()) {
            CDlgPrinterManual dlg;
            dlg.DoModal();
            return;
        }
        CDlgPrinterManualXQ3 dlg;
        dlg.DoModal();
    });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    MapCommand(IDC_BTN_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
}

BOOL CPanelSimple2XQ::CreateContents() {
    m_btnJobStart.Attach(this, IDC_BTN_JOB_START_XQ, IDB_BTN_GUIDE, 0, 4);
    m_btnJobEnd.Attach(this, IDC_BTN_JOB_END, IDB_BTN_GUIDE, 0, 4);
    // The notices start hidden and appear once OnStatusChangeB or OnStatusChangeC finds them due.
    // ShowWindow is called only when Attach succeeded.
    if (m_staticJobStart.Attach(this, IDC_DUE_JOB_START, RGB(0, 0, 0), simple::kNoticeStart))
        m_staticJobStart.ShowWindow(SW_HIDE);
    if (m_staticJobEnd.Attach(this, IDC_DUE_JOB_END, RGB(0, 0, 0), simple::kNoticeStart))
        m_staticJobEnd.ShowWindow(SW_HIDE);
    m_pictureJobStart.Attach(this, IDC_PICTURE_JOB_START,
                             m_bXQ3 ? IDB_JOBSTART_MAINTE_XQ3 : IDB_JOBSTART_MAINTE);
    m_pictureJobEnd.Attach(this, IDC_PICTURE_JOB_END, IDB_JOBEND_MAINTE);
    m_pictureFace.Attach(this, IDC_PICTURE_FACE, IDB_FACE_GOOD);
    for (int i = 0; i < 9; ++i)
        m_staticLabels[i].Attach(this, kLabelIds[i], RGB(0, 0, 0), RGB(255, 255, 255));
    if (m_bXQ3 && m_staticCleaning.Attach(this, IDC_DUE_CLEANING, 1000, RGB(0, 0, 0), kNormalBack,
                                          RGB(0, 0, 0), simple::kNoticeDue))
        m_staticCleaning.ShowWindow(SW_HIDE);
    m_btnClean.Attach(this, IDC_BTN_CLEAN, IDB_BTN_CLEANING2, 0, 4);
    m_btnNozzle.Attach(this, IDC_BTN_EXC_NOZ_PRT, IDB_BTN_PRINT, 0, 4);
    simple::AttachPngPicture(*this, m_pictureIcon, IDC_PICTURE_ICON, IDP_VIEW_MODE);
    m_btnBasic.Attach(this, IDC_BTN_USR_GUD, IDB_BTN_MANUAL_BASIC, 0, 4);
    m_btnAdvanced.Attach(this, IDC_BTN_ADVANCED, IDB_BTN_MANUAL_ADVANCED, 0, 4);
    if (m_btnQuick.Attach(this, IDC_BTN_QUICK, IDB_BTN_USER_GUIDE, 0, 4)) m_btnQuick.ShowWindow(SW_HIDE);
    simple::AttachPngPicture(*this, m_pictureHeater, IDC_PICTURE_HEATER, IDP_HEATER_XQ);

    simple::AttachHeaterControls(*this, m_chkHeater, m_editHeater, m_spinHeater, m_staticUnit, FALSE, false);
    m_preheat.Attach(*this);

    if (m_bXQ3) {
        m_btnUsageBmp.Attach(this, IDC_BTN_USAGE_BMP, IDB_BTN_CLICK, 0, 1);
        simple::AttachPngPicture(*this, m_pictureUsage, IDC_PICTURE_USAGE, IDP_PRINTER_USAGE);
    } else {
        m_btnUsage.Attach(this, IDC_BTN_USAGE_BMP);
    }
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        // The XQ3 job buttons stay usable without the add-in, because they open the panel's own
        // m_dlgJobStart and m_dlgJobEnd and not the phase window.
        if (!m_bXQ3) {
            m_btnJobStart.EnableWindow(FALSE);
            m_btnJobEnd.EnableWindow(FALSE);
        }
        m_btnBasic.EnableWindow(FALSE);
        m_btnAdvanced.EnableWindow(FALSE);
        // Looked up by ID because the control belongs to m_btnUsageBmp on XQ3 and to m_btnUsage
        // otherwise.
        if (CWnd* p = GetDlgItem(IDC_BTN_USAGE_BMP)) p->EnableWindow(FALSE);
    }

    if (m_pAdjust) m_pAdjust->Attach(*this);
    if (m_pAutoAdjust) m_pAutoAdjust->Attach(*this);
    m_btnLog.Attach(this, IDC_BTN_LOG, IDB_BTN_LOG_SAVE, 0, 4);
    m_btnSet.Attach(this, IDC_BTN_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    return TRUE;
}

// Hiding the panel does nothing more than the base class does. On showing, ShowPageState must run
// before the two reads: it clears the mark of an earlier read error, so the first failure of this
// showing gets its box. The results of the reads decide later whether Set may send.
void CPanelSimple2XQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelSimple::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, true);
    ShowPageState();
    m_bHeaterRead =
        ReadHeaterBaseline(m_heaterBase, m_heaterScratch, [this] { BuildHeaterRecord(m_heaterBase); });
    if (m_pAdjust) m_bAdjustRead = m_pAdjust->Load();
}

void CPanelSimple2XQ::OnChangeStateToUpdate(int bReady) {
    // The cleaning label is attached on XQ3 only, so other groups leave before touching it.
    if (bReady != 1 || !CanRefreshPage() || !m_bXQ3) return;
    uint32_t flags = 0;
    // The flags are copied out of the byte array because a cast pointer could break alignment and
    // aliasing rules. In little-endian order both tested bits lie in byte 91, as 0x10 and 0x08. If
    // that byte is 0x18, both are set and the stronger notice wins, because it is tested first.
    std::memcpy(&flags, theApp.m_PrinterInfoCache.bytes + 88, 4);
    if (flags & 0x10000000u) {
        m_staticCleaning.SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        m_staticCleaning.SetBlinkColors(RGB(0, 0, 0), simple::kNoticeDue, RGB(0, 0, 0), kNormalBack);
        m_staticCleaning.SetBlinkState(1);
        m_staticCleaning.ShowWindow(SW_SHOW);
    } else if (flags & 0x08000000u) {
        m_staticCleaning.SetWindowText(res::Resources::LoadString(IDS_RECOMMENDED));
        m_staticCleaning.SetBlinkColors(RGB(0, 0, 0), kRecommendedBack, RGB(0, 0, 0), kNormalBack);
        m_staticCleaning.SetBlinkState(2);
        m_staticCleaning.ShowWindow(SW_SHOW);
    } else {
        m_staticCleaning.SetBlinkState(0);
        m_staticCleaning.ShowWindow(SW_HIDE);
    }
}

bool CPanelSimple2XQ::RefreshTabAttention() {
    if (m_bXQ3) OnChangeStateToUpdate(1);
    return true;
}

// Covers only the controls that follow the operation lock. The job, manual and usage buttons are
// left out, so a showing does not re-enable what CreateContents switched off for a missing add-in.
void CPanelSimple2XQ::EnablePage(int bEnable) {
    for (CWnd* p : {static_cast<CWnd*>(&m_btnClean), static_cast<CWnd*>(&m_btnNozzle),
                    static_cast<CWnd*>(&m_btnLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
    if (m_pAdjust) m_pAdjust->Enable(bEnable);
    if (m_pAutoAdjust) m_pAutoAdjust->Enable(bEnable);
    if (m_bXQ3) {
        m_dlgJobStart.m_bControlsEnabled = bEnable;
        m_dlgJobEnd.m_bControlsEnabled = bEnable;
        // Byte 93 is sampled here, and a later cleaning uses this stored value, not the cache of
        // that moment. The job-start dialog gets the inverse: 0 turns its head selection on,
        // another value turns it off.
        m_bAllHeads = theApp.m_PrinterInfoCache.bytes[93];
        m_dlgJobStart.m_bSelectHeads = m_bAllHeads == 0 ? 1 : 0;
    }
}

int CPanelSimple2XQ::OutputHeaterData() {
    const int r = ReadSetPoints(m_current, m_heaterRows, simple::kStatusSetPointXQ, false,
                                "CPanelSimple2XQ::OutputHeaterData");
    // After -1 the preheat switch keeps its state, since m_current holds no status to show. Other
    // error codes go on, and the caller accepts their values as read.
    if (r == -1) return -1;
    m_preheat.ShowFromStatus(m_current);
    return r;
}

// Baseline, comparison and Set all take their record from here, so the three stay comparable. An
// override must likewise read every value from the controls.
void CPanelSimple2XQ::BuildHeaterRecord(CInfoHeaterXQ& image) {
    m_heaterRows.ReadWithMode(image, *this, m_preheat.IsOn());
}

bool CPanelSimple2XQ::IsModified() {
    // Each call overwrites the scratch record, so nothing may be kept in it between calls. The
    // manual adjustment group is asked only when the heater values are unchanged; the automatic
    // group takes no part.
    BuildHeaterRecord(m_heaterScratch);
    if (simple::HeaterRows::Differs(m_heaterScratch, m_heaterBase, true)) return true;
    return m_pAdjust && m_pAdjust->IsModified();
}

// m_nSetFace starts as IDB_BTN_SET, the bitmap attached in CreateContents, so without edits the
// first call changes nothing.
void CPanelSimple2XQ::UpdateSetButton() { UpdateSetFace(m_btnSet, m_nSetFace); }

void CPanelSimple2XQ::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(IDC_BTN_JOB_START_XQ)) p->SetFocus();
}

void CPanelSimple2XQ::OnOnlineStateChanged(int bOnline) {
    if (m_bXQ3) {
        // On XQ3 the buttons stay as they are; the online state is stored in the dialog member for
        // its next opening.
        m_dlgJobStart.m_bStartMainteEnabled = bOnline;
        return;
    }
    // Without this test, a printer coming online would enable the job buttons that CreateContents
    // disabled.
    if (theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        m_btnJobStart.EnableWindow(bOnline);
        m_btnJobEnd.EnableWindow(bOnline);
    }
}

void CPanelSimple2XQ::OnStatusChangeA() {
    // The signed cast turns byte 0xFF into -1, which is shown as 100 with the good face; without
    // its own test, -1 would fall through to the bad one. A score of 90 is good, 89 fair, 79 poor
    // and 59 bad.
    const int s = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[84]);
    const int month = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[83]);
    const int face = (s >= 90 || s == -1) ? IDB_FACE_GOOD
                     : s >= 80            ? IDB_FACE_FAIR
                     : s >= 60            ? IDB_FACE_POOR
                                          : IDB_FACE_BAD;
    m_pictureFace.SetBitmap(face);
    SetDlgItemText(IDC_MAINTE_SCORE, std::to_string(s == -1 ? 100 : s));
    SetDlgItemText(IDC_MAINTE_SCORE_MONTH, std::to_string(month == -1 ? 100 : month));
}

void CPanelSimple2XQ::ShowNotice(CColorStatic& notice, bool bDue) {
    if (!bDue) {
        notice.ShowWindow(SW_HIDE);
        return;
    }
    // Text and colours are set while the notice may still be hidden, so it does not appear with
    // its starting look.
    notice.SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
    notice.SetColors(RGB(0, 0, 0), simple::kNoticeDue);
    notice.ShowWindow(SW_SHOW);
}

void CPanelSimple2XQ::OnStatusChangeB() {
    // Any nonzero value in byte 0 makes job-start maintenance due; byte 4 does the same for job
    // end below.
    ShowNotice(m_staticJobStart, theApp.m_PrinterInfoCache.bytes[0] != 0);
}
void CPanelSimple2XQ::OnStatusChangeC() {
    ShowNotice(m_staticJobEnd, theApp.m_PrinterInfoCache.bytes[4] != 0);
}

void CPanelSimple2XQ::OnBnClickedBtnJobStart() {
    if (m_bXQ3) {
        // The dialog is a member because EnablePage and OnOnlineStateChanged store its flags
        // before it is opened. The phase window further down needs none of them and is created
        // afresh for each click.
        m_dlgJobStart.DoModal();
        return;
    }
    CDlgGidWmpPhase dlg;
    // The phase set has to be chosen before DoModal, which returns only when the window is closed.
    // XQ has a set of its own here, while job end uses one set for every group that reaches it.
    dlg.SetPhaseSet(m_bXQ ? 111 : 100);
    dlg.DoModal();
}

void CPanelSimple2XQ::OnBnClickedBtnJobEnd() {
    if (m_bXQ3) {
        m_dlgJobEnd.DoModal();
        return;
    }
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(101);
    dlg.DoModal();
}

void CPanelSimple2XQ::OnBnClickedBtnPrtHedCln() {
    // m_bAllHeads is filled on XQ3 only, from the last EnablePage call, so the other groups take
    // the ordinary head choice.
    RunCleaning(heads::kCleaning2XQ, m_bXQ3 && m_bAllHeads, "CPanelSimple2XQ::OnBnClickedBtnPrtHedCln");
}

void CPanelSimple2XQ::OnBnClickedBtnExcNozPrt() {
    SendSpecialPrint(7, 4, "CPanelSimple2XQ::OnBnClickedBtnExcNozPrt");
}

void CPanelSimple2XQ::OnBnClickedBtnUsrGud() {
    const PrinterKind kind = theApp.Kind();
    // The first match wins: a printer with both the XQ3 bit and a model variant gets the XQ3
    // manual. OnBnClickedBtnUsrGud2 must keep the same order, or the basic and advanced manuals
    // could be for different models.
    const int id = m_bXQ                    ? IDS_KT_4100_4300_0X_BOG
                   : kind.HasXQ3Bit()       ? IDS_KT_4100_22_23_BOG
                   : kind.HasModelVariant() ? IDS_KT_4100_4300_26_BOG
                                            : IDS_KT_4100_4300_2X_BOG;
    ShowManual(id, "CPanelSimple2XQ::OnBnClickedBtnUsrGud");
}

void CPanelSimple2XQ::OnBnClickedBtnUsrGud2() {
    const PrinterKind kind = theApp.Kind();
    const int id = m_bXQ                    ? IDS_KT_4100_4300_0X_AOG
                   : kind.HasXQ3Bit()       ? IDS_KT_4100_22_23_AOG
                   : kind.HasModelVariant() ? IDS_KT_4100_4300_26_AOG
                                            : IDS_KT_4100_4300_2X_AOG;
    ShowManual(id, "CPanelSimple2XQ::OnBnClickedBtnUsrGud2");
}

void CPanelSimple2XQ::OnHeaterCheck(int nHeater) { m_heaterRows.OnCheck(nHeater); }

void CPanelSimple2XQ::OnPreheatCheck() { m_preheat.OnCheck(); }

void CPanelSimple2XQ::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // The adjustment read counts only when there is a manual group; without one m_bAdjustRead
    // stays false and must not block Set.
    if (!CanSetValues(m_bHeaterRead && (!m_pAdjust || m_bAdjustRead), "CPanelSimple2XQ::OnBnClickedBtnSet"))
        return;
    BuildHeaterRecord(m_heaterBase);
    // OR with 0x0E sets bits 1 to 3 for the transfer and keeps the rest, so a word of 0x01 goes
    // out as 0x0F and is 0x01 again after success.
    if (!SendHeaterRecord(m_heaterBase, m_heaterScratch, m_heaterBase.GetUInt16(0) | 0x0E,
                          "CPanelSimple2XQ::OnBnClickedBtnSet"))
        return;
    // Adjustments are saved only once the printer has taken the heater record, so a failed send
    // ends Set with its one error.
    if (m_pAdjust) m_pAdjust->Save();
}

// The kind fills bytes 0 and 1 of the record and the parameter byte 2. Clearing first keeps values
// of an earlier request out, as the record is a member used again. The kind also selects the error
// shown on refusal; on success operations are already locked when this returns true.
bool CPanelSimple2XQ::SendSpecialPrint(uint16_t wKind, uint8_t nParameter, const char* pszTrace) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wKind);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    if (HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), pszTrace)) return true;
    ShowSpecialPrintError(wKind);
    return false;
}

int CPanelSimple2XQ::SaveLogs(CLogStringPlotter* pPlotter) {
    return SaveAllLogs(vkeys::Family::XQ, pPlotter);
}

// Must come from new: OnBnClickedBtnLog puts the pointer into a unique_ptr, which deletes it after
// the save.
void CPanelSimple2XQ::MakeLogPlotter(CLogStringPlotter*& pPlotter) { pPlotter = new CLogStringPlotterXQ; }
