// The movie guidance: steps, buttons, player, and the printer requests of a guidance row.
#include "dialogs/DlgGidWmp.h"

#include <cstring>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoPrintArea.h"

namespace {

// Runs a guidance row as a wizard of steps counted from 1. ShowPage performs a step's entry action
// and then sets its buttons, pictures, text and movie; Next, Execute and the two choices may send
// the step's code to the printer before moving on, and a 500 ms timer polls the steps that wait.
// An accepted code is kept in m_nPendingCode so that EndPhase or EndGuidance can end that phase
// later. EndWizard, OnCancel and OnDestroy all pass through EndGuidance, which does its printer
// work once.
constexpr COLORREF kTitleBack = 0x359FFE;
constexpr int kDefaultRightPicture = IDB_GUIDE_STEP_DEFAULT;
constexpr UINT kIdAppExit = 57665;

}  // namespace

CDlgGidWmp::CDlgGidWmp() : CDlgGidWmp(IDD_GUIDE_MOVIE) {}

CDlgGidWmp::CDlgGidWmp(UINT nIDTemplate) : CDlgGuidance(nIDTemplate) {
    MapCommand(kChoice1, BN_CLICKED, [this] { OnBnClickedBtnChoice1(); });
    MapCommand(kChoice2, BN_CLICKED, [this] { OnBnClickedBtnChoice2(); });
    MapCommand(kExecute, BN_CLICKED, [this] { OnBnClickedBtnExec(); });
}

CDlgGidWmp::~CDlgGidWmp() = default;

// Resets the whole run: step bounds, pending code, answers and follow row. LoadRow changes the row
// and its bounds alone, so a pending code survives it.
int CDlgGidWmp::SetGuidance(int nRow) {
    m_nRow = nRow;
    m_nFirstStep = m_nCurStep = 1;
    m_nLastStep = GuidanceTableRow(nRow).nLastStep;
    m_nStopStep = GuidanceTableRow(nRow).nStopStep;
    m_nPendingCode = kNoPhase;
    m_wChoice1Answer = m_wChoice2Answer = m_wCurAnswer = kNoAnswer;
    m_nFollowRow = kGuidanceBlankRow;
    return 1;
}

void CDlgGidWmp::LoadRow(int nRow) {
    m_nRow = nRow;
    m_nCurStep = m_nFirstStep = 1;
    m_nLastStep = GuidanceTableRow(nRow).nLastStep;
    m_nStopStep = GuidanceTableRow(nRow).nStopStep;
}

// Also forgets the pending code and the answers, so calling it with a phase open would lose the
// code needed to end that phase.
void CDlgGidWmp::ShowTitles() {
    m_nPendingCode = kNoPhase;
    m_wChoice1Answer = m_wChoice2Answer = m_wCurAnswer = kNoAnswer;
    m_nLastChoice = 0;
    m_nButtonMode = kModeBackNext;
    const GuidanceRow& row = GuidanceTableRow(m_nRow);
    m_staticTitle.SetWindowText(row.nTitle ? res::Resources::LoadString(row.nTitle) : std::string());
    m_staticDescription.SetWindowText(row.nDescription ? res::Resources::LoadString(row.nDescription)
                                                       : std::string());
}

BOOL CDlgGidWmp::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect units(0, 0, 1000, 1000);
    MapDialogRect(&units);
    // Mapping 1000 units instead of one keeps the fraction of a pixel per dialog unit: a mapped
    // width of 1750 gives 1.75, which the factor 2/3 brings to about 1.17 pixels per margin unit.
    const double ux = units.Width() / 1000.0 * 2.0 / 3.0;
    const double uy = units.Height() / 1000.0 * 8.0 / 13.0;
    CRect area;
    GetClientRect(&area);
    area.right -= static_cast<int>(m_nMarginRight * ux);
    area.left += static_cast<int>(m_nMarginLeft * ux);
    area.top += static_cast<int>(m_nMarginTop * uy);
    area.bottom -= static_cast<int>(m_nMarginBottom * uy);
    // Without a player the wizard goes on with its texts and pictures.
    if (m_player.Create(this, area)) {
        m_player.SetLoop(false);
        m_player.SetStretchToFit(true);
    } else {
        theApp.m_TraceLog.Add("CDlgGidWmp::OnInitDialog", -1, 0);
    }
    AttachBase();
    m_btnChoice1.Attach(this, kChoice1);
    m_btnChoice2.Attach(this, kChoice2);
    m_btnExec.Attach(this, kExecute);
    m_pictureRight.Attach(this, kRightPicture, kDefaultRightPicture, kDefaultRightPicture, 500);
    m_pictureLeft.Attach(this, kLeftPicture, 0, 0, 500);
    m_pictureRight.SetState(1);
    m_pictureLeft.SetState(1);
    m_staticTitle.Attach(this, kTitle, RGB(0, 0, 0), kTitleBack, 18, 600);
    m_staticDescription.Attach(this, kDescription, RGB(0, 0, 0), kTitleBack);
    m_staticPhaseNumber.Attach(this, kPhaseNumber, RGB(0, 0, 0), kTitleBack, 28, 700);
    StartTimer();
    // Titles come before ShowPage because they reset the pending code and the answers, which would
    // wipe out what the first step's entry action had set.
    ShowTitles();
    SetButtonMode(kModeBackNext);
    UpdateButtons();
    ShowPage();
    NotifyShown();
    return TRUE;
}

void CDlgGidWmp::StartTimer() {
    if (m_nTimerId != 0) return;
    m_nTimerId = SetTimer(1, 500);
    if (m_nTimerId != 0) return;
    theApp.m_TraceLog.Add("CDlgGidWmp::StartTimer", -1, 0);
    // The flag keeps this message from being stacked on another one; only the call that set it
    // clears it.
    if (!g_bMessageBoxShowing) {
        g_bMessageBoxShowing = 1;
        AppMessageBox(res::Resources::LoadString(IDS_GUIDANCE_TIMER_FAILED), MB_OK);
        g_bMessageBoxShowing = 0;
    }
    // Waiting steps are polled from the timer, so without one the application is told to exit. The
    // command is posted, which lets the current set-up return first.
    if (theApp.m_pMainWnd) theApp.m_pMainWnd->PostMessage(WM_COMMAND, kIdAppExit, 0);
}

void CDlgGidWmp::StopTimer() {
    // EndGuidance can run more than once for a dialog, so a timer already stopped must be
    // accepted.
    if (m_nTimerId == 0) return;
    KillTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CDlgGidWmp::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == 1) PollStep();
}

// Takes a bare file name; an empty one, a dot name or one with a separator gives an empty path,
// which ShowStepContent treats as no movie. Nothing is put between the module folder and MOVIE, so
// the folder must end with its own separator.
std::string CDlgGidWmp::MoviePath(const std::string& strName) {
    if (strName.empty() || strName.find_first_of("/\\") != std::string::npos || strName == "." ||
        strName == "..")
        return {};
    return orvn::ToUtf8(theApp.m_strModuleFolder) + "MOVIE/" + strName;
}

void CDlgGidWmp::ShowPage() {
    // Jump targets hold for one step and are cleared before the entry action, so a target from the
    // previous step cannot leak into this one.
    m_nNextJump = m_nBackJump = 0;
    SetButtonMode(kModeBackNext);
    const GuidanceStep& step = CurStep();
    if (step.entry != GuidanceAction::None) {
        // Row and step are both noted, since a newly loaded row can start at the same step number
        // as the old one.
        const int row = m_nRow, cur = m_nCurStep;
        RunEntryAction(step);
        // An action that moved on has shown the new step itself.
        if (m_bEnded || row != m_nRow || cur != m_nCurStep) return;
    }
    UpdateButtons();
    ShowStepContent();
}

void CDlgGidWmp::ShowStepContent() {
    const GuidanceStep& step = CurStep();
    m_pictureRight.SetBitmap(step.nRightPicture != 0 ? step.nRightPicture : kDefaultRightPicture);
    m_pictureLeft.SetBitmap(step.nLeftPicture);
    m_editText.SetText(step.nText != 0 ? res::Resources::LoadString(step.nText) : std::string());
    if (!m_player.IsCreated()) return;
    // The previous movie is stopped even if this step has none, or it would run on under the new
    // text.
    m_player.Stop();
    if (step.nMovie == 0) return;
    const std::string name = res::Resources::LoadString(step.nMovie);
    const std::string path = MoviePath(name);
    if (path.empty()) return;
    // Names beginning with a capital S loop, the others play once. The first character exists
    // here, as an empty name has already returned through the empty path.
    m_player.SetLoop(name[0] == 'S');
    if (m_player.SetUrl(path)) m_player.Play();
}

void CDlgGidWmp::SetButtonMode(int nMode) {
    auto show = [](CWnd& w, bool bShow) {
        // Showing a button also enables it, which undoes an earlier lock; UpdateButtons has to
        // follow wherever step bounds or a wait must apply again.
        w.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        if (bShow) w.EnableWindow(TRUE);
    };
    if (nMode == kModeChoice) {
        show(m_btnBack, false);
        show(m_btnNext, false);
        show(m_btnExec, false);
        show(m_btnChoice1, true);
        show(m_btnChoice2, true);
        m_btnChoice2.SetFocus();
    } else if (nMode == kModeExecute) {
        show(m_btnChoice1, false);
        show(m_btnChoice2, false);
        show(m_btnBack, true);
        show(m_btnNext, true);
        show(m_btnExec, true);
        m_btnNext.SetFocus();
    } else {
        show(m_btnChoice1, false);
        show(m_btnChoice2, false);
        show(m_btnExec, false);
        show(m_btnBack, true);
        show(m_btnNext, true);
        m_btnNext.SetFocus();
    }
    if (nMode >= kModeBackNext && nMode <= kModeExecute) m_nButtonMode = nMode;
}

void CDlgGidWmp::UpdateNavButtons() {
    if (m_nButtonMode == kModeChoice) return;
    // A sent command or a choice raises m_nFirstStep, and Back stops there: with a first step of
    // 4, step 4 has no Back and step 5 has.
    const bool back = m_nCurStep > 1 && m_nCurStep > m_nFirstStep;
    m_btnBack.EnableWindow(back);
    if (!back) m_btnNext.SetFocus();
    // Next stays enabled at a stop step short of the last one, so that AdvanceStep can finish the
    // row there. Step 3 with stop 3 and last 8 allows Next; step 8 with both at 8 does not.
    const bool next = (m_nCurStep < m_nLastStep && m_nCurStep < m_nStopStep) || m_nStopStep != m_nLastStep;
    m_btnNext.EnableWindow(next);
    if (!next) m_btnBack.SetFocus();
}

void CDlgGidWmp::UpdateButtons() {
    // The wait lock must come second, because the navigation update may enable Back and Next
    // again.
    UpdateNavButtons();
    LockWaitingStep();
}

void CDlgGidWmp::LockWaitingStep() {
    // A value of 1 alone locks the step at once, while PollStep polls any value other than 0.
    if (CurStep().bWait != 1) return;
    if (m_nButtonMode == kModeChoice) {
        m_btnChoice1.EnableWindow(FALSE);
        m_btnChoice2.EnableWindow(FALSE);
        m_btnChoice1.SetFocus();
    } else if (m_nButtonMode == kModeExecute) {
        m_btnExec.EnableWindow(FALSE);
        m_btnNext.SetFocus();
    } else {
        m_btnBack.EnableWindow(FALSE);
        m_btnNext.EnableWindow(FALSE);
        m_btnNext.SetFocus();
    }
}

void CDlgGidWmp::AdvanceStep() {
    if (m_nCurStep < m_nLastStep && m_nCurStep < m_nStopStep) {
        // A jump target counts only from 1 to the stop step: at step 4 with stop 9, a target of 7
        // goes to 7, but a target of 12 is ignored and step 5 follows.
        m_nCurStep = (m_nNextJump >= 1 && m_nNextJump <= m_nStopStep) ? m_nNextJump : m_nCurStep + 1;
        ShowPage();
        return;
    }
    // At the end of the row the pending phase is ended before the follow row is loaded; if that
    // fails, the wizard closes.
    if (!EndPhase(m_nPendingCode, EndPhaseParameter(), false)) return EndWizard();
    LoadRow(m_nFollowRow);
    UpdateButtons();
}

void CDlgGidWmp::LockStepButtons(bool bLock) {
    if (m_nButtonMode == kModeChoice) {
        m_btnChoice1.EnableWindow(!bLock);
        m_btnChoice2.EnableWindow(!bLock);
    } else if (m_nButtonMode == kModeExecute) {
        m_btnExec.EnableWindow(!bLock);
    } else {
        // Only Next is switched here; Back keeps the state it was given before.
        m_btnNext.EnableWindow(!bLock);
    }
}

void CDlgGidWmp::PollStep() {
    const GuidanceStep& step = CurStep();
    if (step.bWait == 0) return;
    // A step with its own poll action leaves the unlocking to that action; the test of the cached
    // byte below serves the rest.
    if (step.poll != GuidanceAction::None) {
        RunPollAction(step);
        return;
    }
    // Zero unlocks the step and drops the pending code; any other value locks the buttons again on
    // each tick. The cache is read here, not refreshed.
    if (theApp.m_PrinterInfoCache.bytes[18] == 0) {
        m_nPendingCode = kNoPhase;
        LockStepButtons(false);
    } else {
        LockStepButtons(true);
    }
}

// Sends a step's code and remembers it once accepted. Code 7 travels as a special print record,
// the others as a maintenance request with parameter 0. On refusal the earlier pending code is
// kept, so the closing that the button handlers then start can still end that phase.
bool CDlgGidWmp::ExeMaintenance(int nCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    bool accepted;
    if (nCode == 7) {
        CInfoSpecialPrintXQ rec;
        rec.SetUInt16(0, 7);
        rec.SetUInt8(2, 4);
        accepted = usb.ExecSpecialPrint(rec);
    } else {
        accepted = usb.ExecMaintenanceXQ(static_cast<uint16_t>(nCode), 0);
    }
    if (accepted) {
        m_nPendingCode = nCode;
        return true;
    }
    theApp.m_TraceLog.Add("CDlgGidWmp::ExeMaintenance", -1, 0);
    ShowGuidanceError(nCode);
    return false;
}

bool CDlgGidWmp::EndPhase(int nCode, int nParameter, bool bForce) {
    // Codes outside 1000 to 1016, such as 7, have no phase to end and count as success. bForce
    // lifts the kNoPhase test but not the range.
    if (nCode < 1000 || nCode > 1016 || (!bForce && nCode == kNoPhase)) return true;
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoCurrentXQ rec;
    if (usb.GetCurrentInfo(rec) < 0) return false;
    theApp.SetPrinterInfoCache(rec.GetData());
    uint16_t phase = 0;
    // The phase is a 16-bit value at byte 16 of the record just read; copying it avoids any demand
    // on alignment.
    std::memcpy(&phase, theApp.m_PrinterInfoCache.bytes + 16, 2);
    if (phase == kNoPhase) return true;
    // Bit 0 is set in every ending request, where ExeMaintenance sends 0: a parameter of 4 goes
    // out as 5.
    if (!usb.ExecMaintenanceXQ(static_cast<uint16_t>(nCode), static_cast<uint16_t>(nParameter | 1))) {
        theApp.m_TraceLog.Add("CDlgGidWmp::EndPhase", -1, 0);
        ShowGuidanceError(nCode);
        return false;
    }
    m_nPendingCode = kNoPhase;
    return true;
}

int CDlgGidWmp::SetForModel(int nFor4100, int nFor4300) {
    const std::wstring& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4100" || m == L"VRQKT-4100-2x") return nFor4100;
    if (m == L"VRQKT-4300" || m == L"VRQKT-4300-2x") return nFor4300;
    // Any other model gives 0, which RunPhaseGuidance takes as nothing to show.
    return 0;
}

void CDlgGidWmp::RunPhaseGuidance(int nSet) {
    if (nSet == 0) return;
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(nSet);
    dlg.DoModal();
}

void CDlgGidWmp::EndWizard() {
    EndGuidance();
    // Tells ShowPage, which may have called the entry action that led here, not to draw the step
    // any more. The result is IDCANCEL even when the row ran to its end.
    m_bEnded = true;
    EndDialog(IDCANCEL);
}

void CDlgGidWmp::OnCancel() {
    // The phase is ended while the window still exists.
    EndGuidance();
    CDialog::OnCancel();
}

void CDlgGidWmp::OnDestroy() {
    // Covers a window destroyed without EndWizard or OnCancel; after either of them, no second
    // request is sent.
    EndGuidance();
    CDialog::OnDestroy();
}

void CDlgGidWmp::OnBnClickedBtnNxt() {
    if (m_nRow == 20) RunPhaseGuidance(SetForModel(103, 102));
    const int code = CurStep().nCode;
    // In execute mode Next moves on without sending the code, which is left to the Execute button.
    if (m_nButtonMode == kModeBackNext && code != kGuidanceNoCode) {
        if (!ExeMaintenance(code)) return EndWizard();
        // Bars Back from returning to a step whose command was sent: sent at step 3, the first
        // step becomes 4.
        m_nFirstStep = m_nCurStep + 1;
    }
    AdvanceStep();
}

void CDlgGidWmp::OnBnClickedBtnBack() {
    if (m_nCurStep <= 1 || m_nCurStep <= m_nFirstStep) return;
    m_nCurStep = (m_nBackJump >= 1 && m_nBackJump <= m_nStopStep) ? m_nBackJump : m_nCurStep - 1;
    ShowPage();
}

void CDlgGidWmp::OnBnClickedBtnExec() {
    const int code = CurStep().nCode;
    if (code != kGuidanceNoCode) {
        if (!ExeMaintenance(code)) return EndWizard();
        m_nFirstStep = m_nCurStep + 1;
    }
    AdvanceStep();
}

void CDlgGidWmp::OnBnClickedBtnChoice1() {
    m_nLastChoice = 1;
    if (m_nRow == 24 || m_nRow == 25) m_bMediaKind = 1;
    // These rows only hand over to the nested phase dialog and close once it returns, also on a
    // model that has no phase set.
    if (m_nRow == 38 || m_nRow == 39) {
        RunPhaseGuidance(SetForModel(107, 106));
        return EndWizard();
    }
    // The code is read before the target changes the current step. This choice sends it in rows 2
    // and 4 alone; the second choice sends it wherever the step has one.
    const int code = CurStep().nCode;
    if ((m_nRow == 2 || m_nRow == 4) && code != kGuidanceNoCode && !ExeMaintenance(code)) return EndWizard();
    if (m_wChoice1Answer != kNoAnswer) m_wCurAnswer = m_wChoice1Answer;
    m_nCurStep = m_nFirstStep = m_nChoice1Target;
    m_nStopStep = m_nChoice1Stop;
    // A target past the last or stop step means that the choice finishes the row: target 9 with
    // last step 8 ends the phase and loads the follow row.
    if (m_nCurStep > m_nLastStep || m_nCurStep > m_nStopStep) {
        if (!EndPhase(m_nPendingCode, EndPhaseParameter(), false)) return EndWizard();
        LoadRow(m_nFollowRow);
    }
    SetButtonMode(kModeBackNext);
    UpdateButtons();
    if (m_nRow != kGuidanceBlankRow) ShowPage();
}

void CDlgGidWmp::OnBnClickedBtnChoice2() {
    m_nLastChoice = 2;
    if (m_nRow == 38 || m_nRow == 39) {
        RunPhaseGuidance(SetForModel(109, 108));
        return EndWizard();
    }
    if (m_wChoice2Answer != kNoAnswer) m_wCurAnswer = m_wChoice2Answer;
    if (m_nRow == 24 || m_nRow == 25) m_bMediaKind = 0;
    const int code = CurStep().nCode;
    if (code != kGuidanceNoCode && !ExeMaintenance(code)) return EndWizard();
    // First and current step move together, so Back cannot cross the choice just made.
    m_nCurStep = m_nFirstStep = m_nChoice2Target;
    m_nStopStep = m_nChoice2Stop;
    if (m_nCurStep > m_nLastStep || m_nCurStep > m_nStopStep) {
        if (!EndPhase(m_nPendingCode, EndPhaseParameter(), false)) return EndWizard();
        LoadRow(m_nFollowRow);
        UpdateButtons();
    }
    // Leaves choice mode first, since UpdateNavButtons does nothing while it is on.
    SetButtonMode(kModeBackNext);
    UpdateButtons();
    if (m_nRow != kGuidanceBlankRow) ShowPage();
}

void CDlgGidWmp::EndGuidance() {
    if (!m_bGuidanceEnded) {
        // Set before the printer is asked, so a failed attempt is not repeated, and its error not
        // shown again, when OnDestroy calls in after OnCancel or EndWizard.
        m_bGuidanceEnded = true;
        if (m_nPendingCode >= 1000 && m_nPendingCode <= 1016) {
            CUsbIf usb(theApp.m_nCurDevice);
            CInfoCurrentXQ rec;
            if (usb.GetCurrentInfo(rec) >= 0) {
                theApp.SetPrinterInfoCache(rec.GetData());
                uint16_t phase = 0;
                std::memcpy(&phase, theApp.m_PrinterInfoCache.bytes + 16, 2);
                // A request goes out only if the printer still reports a phase; it may have
                // finished on its own since the code was sent.
                if (phase != kNoPhase) {
                    // Sends the plain ending value 1, without the parameter that EndPhase gets
                    // from EndPhaseParameter.
                    if (usb.ExecMaintenanceXQ(static_cast<uint16_t>(m_nPendingCode), 1)) {
                        m_nPendingCode = kNoPhase;
                    } else {
                        theApp.m_TraceLog.Add("CDlgGidWmp::EndPhase", -1, 0);
                        ShowGuidanceError(m_nPendingCode);
                    }
                }
            }
        }
    }
    // Stands outside the once-only block, so the timer is stopped on every call.
    StopTimer();
}
