/*
 * Does the work the family panels share: switching views, saving logs, reading and sending heater
 * values, and starting head cleanings. A derived panel supplies the controls and hooks such as
 * CreateContents, OutputHeaterData, IsModified and SaveLogs, and the code here calls them in a
 * fixed order. ShowPageState comes first in a showing, since it re-arms the read-error box before
 * the heater values are read. Unsent edits matter to several steps, so leaving the page, changing
 * a pattern and drawing the Set button each ask whether there are any.
 */
#include "view/PanelSimple.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "controls/BmpButton.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/ViewHost.h"
#include "dialogs/HeadChoice.h"
#include "logs/LogStringPlotter.h"
#include "logs/SaveAllLogs.h"
#include "platform/res/Resources.h"
#include "platform/sys/Time.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoCurrent.h"
#include "records/InfoHeater.h"
#include "res/named_ids.h"
#include "view/HeaterRows.h"
#include "view/PanelInfo.h"

CPanelSimple::CPanelSimple(UINT nIDTemplate) : CPanel(nIDTemplate) {
    MapCommand(IDC_BTN_LOG, BN_CLICKED, [this] { OnBnClickedBtnLog(); });
    MapCommand(IDC_VIEW_MODE_CHANGE, CBN_SELCHANGE, [this] { OnViewModeChange(); });
}

BOOL CPanelSimple::OnInitDialog() {
    CDialog::OnInitDialog();
    m_comboViewMode.SubclassDlgItem(IDC_VIEW_MODE_CHANGE, this);
    // The position in the list is the view mode itself: OnViewModeChange passes the index on and
    // SetCurSel takes m_nViewMode, so the order of these entries must not change.
    m_comboViewMode.AddString(res::Resources::LoadString(IDS_SIMPLE_MODE));
    m_comboViewMode.AddString(res::Resources::LoadString(IDS_DETAIL_MODE));
    m_comboViewMode.SetCurSel(theApp.m_nViewMode);
    if (m_checkOpenFolder.SubclassDlgItem(IDC_SIMPLE_OPEN_FOLDER, this))
        m_checkOpenFolder.SetCheck(BST_CHECKED);
    // The family's controls come after the shared ones, so CreateContents can count on a filled
    // view-mode list.
    BOOL result = CreateContents();
    m_strMsgCaption = res::Resources::LoadString(IDS_SIMPLE_MODE);
    return result;
}

void CPanelSimple::OnViewModeChange() {
    int sel = m_comboViewMode.GetCurSel();
    if (sel < 0) return;
    // unsent heater or adjustment edits are lost by another view: only OK on 16012 leaves them
    if (!SwitchViewAsking(sel, IsModified())) m_comboViewMode.SetCurSel(theApp.m_nViewMode);
}

void CPanelSimple::OnServiceModeEntered() {
    // The count guards against a second maintenance entry when service mode is entered again.
    if (m_comboViewMode.GetCount() < 3)
        m_comboViewMode.InsertString(2, res::Resources::LoadString(IDS_MAINTENANCE_MODE));
    m_comboViewMode.SetCurSel(theApp.m_nViewMode);
}

BOOL CPanelSimple::CanLeavePage() {
    if (IsModified() && !theApp.m_bDemo)
        return PanelMessageBox(res::Resources::LoadString(IDS_THE_SETTINGS_HAVE_NOT_BEEN),
                               MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    return TRUE;
}

// Converts to ninths of a degree Celsius, which keeps Fahrenheit input in whole numbers: 9 * C
// equals 5 * F - 160. With m_nTempUnit nonzero, 50 gives 450; with it zero, 122 gives 610 - 160 =
// 450 as well. An input of 0 stays 0, and Fahrenheit values below 32 are raised to 0, as 30 would
// give -10.
int CPanelSimple::ToPrinterTemperature(const CUsbIf& value, int nTemperature) {
    if (nTemperature == 0) return 0;
    int r = value.m_nTempUnit != 0 ? 9 * nTemperature : 5 * nTemperature - 160;
    return r > 0 ? r : 0;
}

void CPanelSimple::OnBnClickedBtnLog() {
    CLogStringPlotter* pPlotter = nullptr;
    MakeLogPlotter(pPlotter);
    const std::unique_ptr<CLogStringPlotter> owner(pPlotter);  // the panel owns what it made
    int r = SaveLogs(pPlotter);
    if (r == 2) return;
    if (r == 1) {
        theApp.m_TraceLog.Add("CPanelSimple::OnBnClickedBtnLog", -1, 0);
        PanelMessageBox(res::Resources::LoadString(IDS_SAVING_THE_LOG_FILES_FAILED), MB_OK | MB_ICONERROR);
        return;
    }
    PanelMessageBox(res::Resources::LoadString(IDS_THE_LOG_FILES_WERE_SAVED) + "\n\r\n\r" +
                        orvn::ToUtf8(theApp.m_strLogFolder),
                    MB_OK | MB_ICONINFORMATION);
    // Reached only after a successful save, so a failed or abandoned one keeps the earlier time.
    theApp.SetSettingInt(L"LastLogTime", static_cast<int>(static_cast<uint32_t>(GetUnixTime())));
    if (m_checkOpenFolder.GetCheck() == BST_CHECKED) theApp.OpenFolder(theApp.m_strModelLogFolder);
}

void CPanelSimple::ShowPageState() {
    m_bReadErrorShown = false;  // a new showing
    // The lock value works as an enable flag: zero is the locked state, the same value
    // LockOperations passes.
    EnablePage(theApp.m_bOperationLock);
    GetViewModeList().SetCurSel(theApp.m_nViewMode);
    OnChangeStateToUpdate(1);
}

bool CPanelSimple::ReadHeaterBaseline(CInfoHeater& base, CInfoHeater& scratch,
                                      const std::function<void()>& build) {
    base.Clear();
    scratch.Clear();
    // Only -1 counts as unread; another error code still leaves usable values. The order matters,
    // because build reads the controls that OutputHeaterData has just filled.
    const bool read = OutputHeaterData() != -1;
    if (read) build();
    std::memcpy(scratch.GetData(), base.GetData(), 23);
    return read;
}

int CPanelSimple::ShowError(int nStringId) {
    return PanelMessageBox(res::Resources::LoadString(nStringId), MB_OK | MB_ICONERROR);
}

int CPanelSimple::ReadSetPoints(CInfoCurrent& current, simple::HeaterRows& rows, const int (&setPoints)[3],
                                bool bZeroWhenOff, const char* pszTrace) {
    current.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetCurrentInfo(current);
    // ReportReadError hands r back unchanged, so -1 stops here with the rows untouched, while a
    // partly bad record is reported and still shown.
    if (r != 0 && ReportReadError(r, pszTrace, IDS_THE_CURRENT_INFORMATION_COULD_NOT) == -1) return -1;
    rows.Fill(current, setPoints, theApp.m_nTempUnit != 0, bZeroWhenOff);
    return r;
}

int CPanelSimple::ReportReadError(int r, const char* pszTrace, int nStringId) {
    theApp.m_TraceLog.Add(pszTrace, -1, r);
    ShowReadError(r == -1 ? nStringId : IDS_SOME_OF_THE_VALUES_RECEIVED);
    return r;
}

int CPanelSimple::ShowReadError(int nStringId) {
    if (m_bReadErrorShown) return IDOK;
    // Set before the box opens, so a further failure reported while it is up does not open a
    // second one. Suppressed calls return IDOK, as if the box had been answered.
    m_bReadErrorShown = true;
    return ShowError(nStringId);
}

BOOL CPanelSimple::OnCommand(UINT nID, UINT code) {
    m_bReadErrorShown = false;  // a new action of the user
    return CPanel::OnCommand(nID, code);
}

void CPanelSimple::LockOperations() {
    if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
}

// nSetFace remembers the bitmap on the button, so frequent calls reload and repaint only when the
// modified state flips. The caller must start it with the bitmap the button was attached with.
void CPanelSimple::UpdateSetFace(CBmpButton& btnSet, int& nSetFace) {
    const int face = IsModified() ? IDB_BTN_SET_CHANGED : IDB_BTN_SET;
    if (face == nSetFace) return;
    nSetFace = face;
    btnSet.SetBitmaps(face, IDB_BTN_SET_PRESSED, 4);
    btnSet.Invalidate();
}

bool CPanelSimple::HandOverToPrinter(bool bStarted, const char* pszTrace) {
    if (bStarted)
        LockOperations();
    else
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
    return bStarted;
}

bool CPanelSimple::ConfirmCleaning() {
    // A box already open counts as a refusal, so no cleaning starts without its own confirmation.
    if (g_bMessageBoxShowing) return false;
    return PanelMessageBox(res::Resources::LoadString(IDS_PLEASE_CHECK_THE_WASTE_INK),
                           MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CPanelSimple::RunCleaning(const CleaningFlow& flow, bool bAllHeads, const char* pszTrace) {
    int mask = 0;
    // Without a choice for this case nothing is asked and the mask goes out as 0. Cancelling the
    // choice ends the flow before the warning and before anything is sent.
    if (const HeadChoice* choice = flow.ChoiceFor(bAllHeads); choice && !AskHeadChoice(*choice, mask)) return;
    if (flow.bConfirm && !ConfirmCleaning()) return;
    if (!HandOverToPrinter(SendMainteRequest(flow.request, heads::kCleaningCode, static_cast<uint16_t>(mask)),
                           pszTrace))
        ShowMainteError(heads::kCleaningCode);
}

void CPanelSimple::ShowManual(int nStringId, const char* pszTrace) {
    if (theApp.ShowPdf(nStringId) != 1) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        ShowError(IDS_THE_PDF_FILE_COULD_NOT);
    }
}

// nPatternIndex keeps naming the old pattern while isModified and discard run, and moves only
// afterwards. Going from 1 to 3 with unsent values, OK discards them and stores 3, while Cancel
// puts the list back to 1. SetCurSel sends no CBN_SELCHANGE, so putting it back does not call this
// again.
void CPanelSimple::ChangePattern(CComboBox& comboPattern, int& nPatternIndex,
                                 const std::function<bool()>& isModified,
                                 const std::function<void()>& discard) {
    const int sel = comboPattern.GetCurSel();
    if (sel == nPatternIndex) return;
    if (!isModified()) {
        nPatternIndex = sel;
        return;
    }
    // The question cannot be asked over another box, so the change is undone as if cancelled.
    if (g_bMessageBoxShowing) {
        comboPattern.SetCurSel(nPatternIndex);
        return;
    }
    if (PanelMessageBox(res::Resources::LoadString(IDS_THE_SETTINGS_HAVE_NOT_BEEN),
                        MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
        discard();
        nPatternIndex = sel;
    } else {
        comboPattern.SetCurSel(nPatternIndex);
    }
}

bool CPanelSimple::CanSetValues(bool bRead, const char* pszTrace) {
    if (!bRead) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        ShowError(simple::kStrNotRead);
    }
    return bRead;
}

bool CPanelSimple::SendHeaterRecord(CInfoHeater& image, CInfoHeater& scratch, uint16_t wSentBits,
                                    const char* pszTrace) {
    const uint16_t bits = image.GetUInt16(0);
    image.SetUInt16(0, wSentBits);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.SetHeaterInfo(image)) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        ShowError(IDS_THE_HEATER_SETTINGS_COULD_NOT);
        return false;
    }
    // The sent bits serve the transfer only. With the record's own word back, both copies again
    // match what was built from the controls.
    image.SetUInt16(0, bits);
    std::memcpy(scratch.GetData(), image.GetData(), 23);
    return true;
}

int CPanelSimple::SaveAllLogs(vkeys::Family family, CLogStringPlotter* pPlotter) {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    const int r = family == vkeys::Family::GLN  ? SaveAllLogsGLN(true, prefix, pPlotter)
                  : family == vkeys::Family::XQ ? SaveAllLogsXQ(true, prefix, pPlotter)
                                                : SaveAllLogsZW(true, prefix, pPlotter);
    // A failed save is not packed. Failed packing also returns 1, so OnBnClickedBtnLog shows the
    // same error for both.
    if (r == 1) return 1;
    return theApp.CompressLog() ? 0 : 1;
}
