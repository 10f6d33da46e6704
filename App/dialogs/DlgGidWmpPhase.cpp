// The phase guidance: which phases are needed, the phase list, and moving from phase to phase.
#include "dialogs/DlgGidWmpPhase.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "records/InfoCurrentXQ.h"

namespace {

constexpr COLORREF kListBack = 0x999999;
constexpr COLORREF kGreyText = 0xB4B4B4, kGreyBack = 0xCCCCCC;
constexpr COLORREF kCurrentBack = 0x359FFE;
// This row is walked like the others but gets no label and isn't counted in m_nPassedPhases, so
// the visible numbers stay consecutive.
constexpr int kHiddenRow = 18;

}  // namespace

CDlgGidWmpPhase::CDlgGidWmpPhase() : CDlgGidWmp(IDD_GUIDE_PHASE) {
    m_nMarginRight = 20;
    m_nMarginLeft = 319;
    m_nMarginTop = 70;
    m_nMarginBottom = 257;
    MapCommand(kSkip, BN_CLICKED, [this] { OnBnClickedBtnSkip(); });
}

int CDlgGidWmpPhase::SetPhaseSet(int nSet) {
    const GuidancePhaseSet* set = FindGuidancePhaseSet(nSet);
    if (!set) return 0;
    m_nCurPhase = 1;
    m_nCurStep = m_nFirstStep = 1;
    m_nSetId = nSet;
    m_nPendingCode = kNoPhase;
    m_nTimerId = 0;
    m_wChoice1Answer = m_wChoice2Answer = m_wCurAnswer = kNoAnswer;
    m_nPassedPhases = 0;
    for (int& s : m_nPhaseState) s = 0;
    // Only the pointer is kept, so the table's rows must outlive the dialog.
    m_pPhaseRows = set->rows;
    m_nPhaseCount = set->nCount;
    m_nRow = set->rows[0];
    m_nLastStep = GuidanceTableRow(m_nRow).nLastStep;
    m_nStopStep = GuidanceTableRow(m_nRow).nStopStep;
    return 1;
}

// Rows with a printer flag are judged from the cached printer info that RefreshPhaseList renews.
// The others go by m_nPhaseState at the 1-based nPosition, where only 1 (done) makes a phase
// unneeded; a skipped one (2) still counts as needed.
bool CDlgGidWmpPhase::IsPhaseNeeded(int nRow, int nPosition) const {
    const uint8_t* c = theApp.m_PrinterInfoCache.bytes;
    switch (nRow) {
        case 0: {
            uint16_t phase = 0;
            std::memcpy(&phase, c + 16, 2);
            return phase == 1016;
        }
        case 1:
        case 14:
            return c[85] != 0;
        case 20:
            return c[85] == 0;
        case 15:
            return c[2] != 0;
        case 16:
            return c[4] != 0;
        case kHiddenRow:
            return true;
        default:
            break;
    }
    // Not a plain offset: row 5 reads byte 9 and row 6 reads byte 8, while the other rows read
    // byte nRow + 3.
    static constexpr int kFlag[10] = {5, 6, 7, 9, 8, 10, 11, 12, 13, 14};  // rows 2..11
    if (nRow >= 2 && nRow <= 11) return c[kFlag[nRow - 2]] != 0;
    return nPosition >= 1 && nPosition <= 19 ? m_nPhaseState[nPosition - 1] != 1 : true;
}

BOOL CDlgGidWmpPhase::OnInitDialog() {
    // The labels and markers have to be attached before the movie wizard's initialisation at the
    // end, because ShowTitles recolours them through RefreshPhaseList.
    CDialog::OnInitDialog();
    m_btnSkip.Attach(this, kSkip);
    m_bar.Attach(this, kBar, IDB_GUIDE_PHASE_BAR);
    for (int i = 0; i < kLabels; ++i) {
        m_label[i].Attach(this, kFirstLabel + i, RGB(0, 0, 0), kListBack);
        m_marker[i].Attach(this, kFirstMarker + i, IDB_GUIDE_PHASE_MARKER);
        m_label[i].ShowWindow(SW_HIDE);
        m_marker[i].ShowWindow(SW_HIDE);
    }
    m_btnSkip.ShowWindow(m_nPhaseCount == 1 ? SW_HIDE : SW_SHOW);
    int k = 0;
    // p counts the phases of the set, k the visible labels. With the hidden row as phase 2, phases
    // 1 and 3 become labels "1." and "2.".
    for (int p = 1; p <= m_nPhaseCount && k < kLabels; ++p) {
        const int row = PhaseRow(p);
        if (row == kHiddenRow) continue;
        m_label[k].SetWindowText(std::to_string(k + 1) + "." +
                                 res::Resources::LoadString(GuidanceTableRow(row).nTitle));
        m_label[k].ShowWindow(SW_SHOW);
        if (!IsPhaseNeeded(row, p)) m_label[k].SetColors(kGreyText, kGreyBack);
        ++k;
    }
    // The movie wizard's own initialisation (it calls ShowTitles below).
    return CDlgGidWmp::OnInitDialog();
}

void CDlgGidWmpPhase::ShowTitles() {
    // Without this reset, EndPhaseParameter would report the previous phase's answer for the new
    // phase.
    m_wCurAnswer = kNoAnswer;
    m_nLastChoice = 0;
    m_nPendingCode = kNoPhase;
    m_wChoice1Answer = m_wChoice2Answer = kNoAnswer;
    m_nButtonMode = kModeBackNext;
    // Passes over unneeded phases but stops at the last one even if that is unneeded, so there is
    // always a row to show. From phase 2 of 4 with 2 and 3 unneeded, it lands on 4 and adds 2 to
    // m_nPassedPhases, provided neither is the hidden row.
    if (!IsPhaseNeeded(PhaseRow(m_nCurPhase), m_nCurPhase)) {
        while (m_nCurPhase < m_nPhaseCount) {
            if (PhaseRow(m_nCurPhase) != kHiddenRow) ++m_nPassedPhases;
            ++m_nCurPhase;
            if (IsPhaseNeeded(PhaseRow(m_nCurPhase), m_nCurPhase)) break;
        }
    }
    m_nRow = PhaseRow(m_nCurPhase);
    m_nCurStep = m_nFirstStep = 1;
    m_nLastStep = GuidanceTableRow(m_nRow).nLastStep;
    m_nStopStep = GuidanceTableRow(m_nRow).nStopStep;
    const GuidanceRow& row = GuidanceTableRow(m_nRow);
    m_staticTitle.SetWindowText(row.nTitle ? res::Resources::LoadString(row.nTitle) : std::string());
    m_staticDescription.SetWindowText(row.nDescription ? res::Resources::LoadString(row.nDescription)
                                                       : std::string());
    RefreshPhaseList();
    Invalidate();
}

void CDlgGidWmpPhase::ColourLabels() {
    int k = 0;
    for (int p = 1; p <= m_nPhaseCount && k < kLabels; ++p) {
        const int row = PhaseRow(p);
        if (row == kHiddenRow) continue;
        if (!IsPhaseNeeded(row, p)) m_label[k].SetColors(kGreyText, kGreyBack);
        ++k;
    }
}

void CDlgGidWmpPhase::RefreshPhaseList() {
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoCurrentXQ rec;
    // After a failed read the previous cache stays in use.
    if (usb.GetCurrentInfo(rec) >= 0) theApp.SetPrinterInfoCache(rec.GetData());
    // The order matters: first all labels back to normal, then the unneeded ones grey, then the
    // current one highlighted, so that the highlight wins over grey.
    for (CColorStatic& l : m_label) l.SetColors(RGB(0, 0, 0), kListBack);
    ColourLabels();
    for (CBmpStatic& m : m_marker) m.ShowWindow(SW_HIDE);
    // Hidden rows are left out of m_nPassedPhases, so it serves directly as the zero-based label
    // index of the current phase.
    if (m_nPassedPhases >= 0 && m_nPassedPhases <= kLabels - 1) {
        m_label[m_nPassedPhases].SetColors(RGB(0, 0, 0), kCurrentBack);
        m_marker[m_nPassedPhases].ShowWindow(SW_SHOW);
    }
    for (CColorStatic& l : m_label) l.Invalidate();
    if (m_staticPhaseNumber.GetSafeHwnd())
        m_staticPhaseNumber.SetWindowText(std::to_string(m_nPassedPhases + 1));
}

// Call only while HasNextPhase() holds, since the row after the current one is read. m_nRow still
// names the old row afterwards; ShowTitles has to follow to set it.
void CDlgGidWmpPhase::AdvancePhase() {
    if (PhaseRow(m_nCurPhase) != kHiddenRow) ++m_nPassedPhases;
    m_nCurStep = m_nFirstStep = 1;
    ++m_nCurPhase;
    m_nLastStep = GuidanceTableRow(PhaseRow(m_nCurPhase)).nLastStep;
    m_nStopStep = GuidanceTableRow(PhaseRow(m_nCurPhase)).nStopStep;
}

void CDlgGidWmpPhase::UpdateButtons() {
    UpdateNavButtons();
    // At the end of a phase Next stays usable while another phase follows, because that click
    // finishes the phase.
    if (m_nButtonMode != kModeChoice && (m_nCurStep == m_nLastStep || m_nCurStep == m_nStopStep)) {
        if (HasNextPhase()) {
            m_btnNext.EnableWindow(TRUE);
            m_btnNext.SetFocus();
        } else {
            m_btnNext.EnableWindow(FALSE);
            m_btnBack.EnableWindow(FALSE);
        }
    }
    // Has to come after the enabling above, or a step waiting for the printer could be left with
    // Next unlocked.
    LockWaitingStep();
    m_btnSkip.EnableWindow(HasNextPhase());
}

bool CDlgGidWmpPhase::FinishPhase() {
    m_nPhaseState[m_nCurPhase - 1] = 1;
    // 0x100 is added when the next phase's row is at most 19. With such a row next and no answer
    // given, the parameter is 0x100 + 0x1000 = 0x1100; with answer 0 it is 0x100.
    int parameter = HasNextPhase() && PhaseRow(m_nCurPhase + 1) <= 19 ? 0x100 : 0;
    parameter += EndPhaseParameter();
    if (!EndPhase(m_nPendingCode, parameter, false)) {
        EndWizard();
        return false;
    }
    // On the last phase nothing moves, yet the result is still true, so callers go on to ShowPage.
    if (HasNextPhase()) {
        AdvancePhase();
        ShowTitles();
    }
    return true;
}

void CDlgGidWmpPhase::StepForward() {
    if (m_nCurStep < m_nLastStep && m_nCurStep < m_nStopStep) {
        // A jump counts only within 1..m_nStopStep and may lead backwards: 1 restarts the row, 0
        // means the following step.
        m_nCurStep = (m_nNextJump >= 1 && m_nNextJump <= m_nStopStep) ? m_nNextJump : m_nCurStep + 1;
    } else if (!FinishPhase()) {
        return;
    }
    ShowPage();
}

void CDlgGidWmpPhase::OnBnClickedBtnNxt() {
    // Runs modally, so the rest of this click waits until the nested guidance closes.
    if (m_nRow == 20) RunPhaseGuidance(SetForModel(103, 102));
    if (m_nRow == kHiddenRow) {
        if (theApp.m_PrinterInfoCache.bytes[18] != 0) {
            theApp.m_TraceLog.Add("CDlgGidWmpPhase::OnBnClickedBtnNxt", -1, 0);
            ShowGuidanceError(kNoPhase);
            return EndWizard();
        }
        if (!ExeMaintenance(1011)) return EndWizard();
        // Makes EndPhaseParameter yield 0 instead of the 0x1000 that stands for no answer.
        m_wCurAnswer = 0;
        m_nFirstStep = m_nCurStep + 1;
    }
    const int code = CurStep().nCode;
    if (m_nButtonMode == kModeBackNext && code != kGuidanceNoCode) {
        if (!ExeMaintenance(code)) return EndWizard();
        // Moves the first step past the one whose request has already been sent.
        m_nFirstStep = m_nCurStep + 1;
    }
    StepForward();
}

void CDlgGidWmpPhase::OnBnClickedBtnChoice1() {
    m_nLastChoice = 1;
    if (m_nRow == 24 || m_nRow == 25) m_bMediaKind = 1;
    const int code = CurStep().nCode;
    // The request must go out before m_nCurStep changes, as CurStep() depends on it. Here only
    // rows 2 and 4 send one, whereas choice 2 sends it in every row.
    if ((m_nRow == 2 || m_nRow == 4) && code != kGuidanceNoCode && !ExeMaintenance(code)) return EndWizard();
    if (m_wChoice1Answer != kNoAnswer) m_wCurAnswer = m_wChoice1Answer;
    m_nCurStep = m_nFirstStep = m_nChoice1Target;
    m_nStopStep = m_nChoice1Stop;
    // A target beyond the stop step means the answer ends the phase. A question from AskBoth at
    // step 5 with stop step 5 has target 6, so FinishPhase runs.
    if ((m_nCurStep > m_nLastStep || m_nCurStep > m_nStopStep) && !FinishPhase()) return;
    ShowPage();
}

void CDlgGidWmpPhase::OnBnClickedBtnChoice2() {
    m_nLastChoice = 2;
    if (m_nRow == 24 || m_nRow == 25) m_bMediaKind = 0;
    if (m_wChoice2Answer != kNoAnswer) m_wCurAnswer = m_wChoice2Answer;
    const int code = CurStep().nCode;
    if (code != kGuidanceNoCode && !ExeMaintenance(code)) return EndWizard();
    m_nCurStep = m_nFirstStep = m_nChoice2Target;
    m_nStopStep = m_nChoice2Stop;
    if ((m_nCurStep > m_nLastStep || m_nCurStep > m_nStopStep) && !FinishPhase()) return;
    ShowPage();
}

void CDlgGidWmpPhase::OnBnClickedBtnExec() {
    const int code = CurStep().nCode;
    if (code != kGuidanceNoCode) {
        if (!ExeMaintenance(code)) return EndWizard();
        m_nFirstStep = m_nCurStep + 1;
    }
    StepForward();
}

void CDlgGidWmpPhase::OnBnClickedBtnSkip() {
    // A next row up to 19 ends the phase with 0x100, unforced; otherwise, including on the last
    // phase, it is ended with 0 and forced.
    const bool ok = HasNextPhase() && PhaseRow(m_nCurPhase + 1) <= 19 ? EndPhase(m_nPendingCode, 0x100, false)
                                                                      : EndPhase(m_nPendingCode, 0, true);
    if (!ok) return EndWizard();
    if (!HasNextPhase()) return;
    // Remembered so that a later result page reports the work as incomplete.
    m_bSkipped = 1;
    m_nPhaseState[m_nCurPhase - 1] = 2;
    AdvancePhase();
    SetButtonMode(kModeBackNext);
    ShowTitles();
    ShowPage();
}
