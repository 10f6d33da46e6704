// The step actions of the guidance rows: questions, skips by the front-cover sensor, jumps, the
// completion pages and the readiness polls.
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidWmp.h"
#include "platform/res/Resources.h"
#include "records/InfoSensorXQ.h"

namespace {

// Before-work maintenance is complete when no flag but the three it does not cover is set.
bool IsMaintenanceComplete(int nKind) {
    const uint8_t* f = theApp.m_PrinterInfoCache.bytes;
    if (nKind == 0) {
        // Bytes 1, 3 and 4 are the ones left out.
        for (int i : {0, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
            if (f[i] != 0) return false;
        return true;
    }
    if (nKind == 1) return f[4] == 0;
    return true;
}

}  // namespace

// False can mean open or unreadable; only *pRead tells the two apart.
bool CDlgGidWmp::IsFrontCoverClosed(bool* pRead) const {
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoSensorXQ rec;
    *pRead = usb.GetSensorInfo(rec) >= 0;
    return *pRead && rec.GetUInt8(249) != 0;
}

// Both answers lead to the next step with the stop step unchanged, so they differ only in
// m_nLastChoice and whatever answer values the caller sets.
void CDlgGidWmp::AskBoth(int nCaption1, int nCaption2) {
    m_btnChoice1.SetText(res::Resources::LoadString(nCaption1));
    m_btnChoice2.SetText(res::Resources::LoadString(nCaption2));
    m_nChoice1Target = m_nChoice2Target = m_nCurStep + 1;
    m_nChoice1Stop = m_nChoice2Stop = m_nStopStep;
    SetButtonMode(kModeChoice);
}

void CDlgGidWmp::AskQuestion() {
    const GuidanceQuestion* q = FindGuidanceQuestion(m_nRow, m_nCurStep);
    // Without a table entry the button mode and targets stay as they were.
    if (!q) return;
    m_btnChoice1.SetText(res::Resources::LoadString(q->nCaption1));
    m_btnChoice2.SetText(res::Resources::LoadString(q->nCaption2));
    m_nChoice1Target = q->nTarget1;
    m_nChoice1Stop = q->nStop1;
    m_nChoice2Target = q->nTarget2;
    m_nChoice2Stop = q->nStop2;
    SetButtonMode(kModeChoice);
}

// Returns true when the action has itself moved the guidance on through the Next handler or
// ShowPage; false leaves the current step in place.
bool CDlgGidWmp::RunEntryAction(const GuidanceStep& step) {
    using enum GuidanceAction;
    switch (step.entry) {
        case SkipStepIfCoverOpen:
        case SkipStepIfCoverClosed: {
            bool read = false;
            const bool closed = IsFrontCoverClosed(&read);
            // A failed sensor read skips nothing. An open cover gives closed = false, which
            // matches SkipStepIfCoverOpen because that comparison is false too.
            if (read && closed == (step.entry == SkipStepIfCoverClosed)) {
                OnBnClickedBtnNxt();
                return true;
            }
            return false;
        }
        case UseExecuteMode:
            SetButtonMode(kModeExecute);
            return false;
        case RepeatIfYes:
            // StepForward accepts 1 as a jump, so the row starts over after choice 2.
            if (m_nLastChoice == 2) m_nNextJump = 1;
            return false;
        case JumpAfterUnitReplacement:
            if (m_nLastChoice == 2) m_nNextJump = 17;
            return false;
        case BackToUnitReplacement:
            if (m_nLastChoice == 2) m_nBackJump = 9;
            return false;
        case ShowBeforeWorkResult:
        case ShowAfterWorkResult: {
            const bool incomplete = m_bSkipped != 0 || (step.entry == ShowBeforeWorkResult
                                                            ? !IsMaintenanceComplete(0)
                                                            : theApp.m_PrinterInfoCache.bytes[4] != 0);
            // Step 3 is the incomplete page, step 2 the complete one. Setting the stop step as
            // well makes the chosen page the last, so Next can't run from 2 into 3.
            m_nCurStep = m_nStopStep = incomplete ? 3 : 2;
            ShowPage();
            m_bSkipped = 0;
            return true;
        }
        case ShowForVinylPaperOnly:
            if (m_bMediaKind == 1) return false;
            ++m_nCurStep;
            ShowPage();
            return true;
        case ShowForBannerOnly:
            if (m_bMediaKind == 0) return false;
            ++m_nCurStep;
            ShowPage();
            return true;
        case AskQuestion:
            // Needs this->, since using enum makes the bare name mean the enumerator here.
            this->AskQuestion();
            return false;
        case AskWorkDone:
            AskBoth(IDS_ANSWER_NO_DONE, IDS_ANSWER_YES_DONE);
            // Choice 1 ends the phase with 0, choice 2 with 0x1000, the same value as no answer.
            m_wChoice1Answer = 0;
            m_wChoice2Answer = 0x1000;
            return false;
        case AskMediaKind:
            AskBoth(IDS_MEDIA_VINYL_PAPER, IDS_MEDIA_BANNER);
            return false;
        case AskWindingMode:
            AskBoth(IDS_WINDING_TENSION, IDS_WINDING_SLACK);
            return false;
        default:
            return false;
    }
}

void CDlgGidWmp::RunPollAction(const GuidanceStep& step) {
    const uint16_t status = theApp.m_LastPollStatus.DEVICE_STATUS;
    const uint16_t mask = step.poll == GuidanceAction::EnableWhenReadyForPrint ? 0x7A : 0x1A;
    // Ready needs bit 0x01 set and the mask bits and 0x400 clear. Status 0x21 is ready under mask
    // 0x1A but not under 0x7A, which also tests 0x20 and 0x40.
    const bool ready = (status & 0x01) != 0 && (status & (mask | 0x400)) == 0;
    LockStepButtons(!ready);
}
