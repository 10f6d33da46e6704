// The phase guidance: several guidance rows (a phase set) walked in one movie wizard, with a
// numbered list of the phases on the left. Phases the printer does not need are greyed and passed
// over; Skip leaves the current phase.
#pragma once

#include "controls/BmpStatic.h"
#include "dialogs/DlgGidWmp.h"

class CDlgGidWmpPhase : public CDlgGidWmp {
public:
    static constexpr int kLabels = 18;
    static constexpr int kFirstLabel = IDC_GUIDE_PHASE_LABEL1, kFirstMarker = IDC_GUIDE_PHASE_MARKER1,
                         kBar = IDC_GUIDE_PHASE_BAR, kSkip = IDC_GUIDE_SKIP;

    CDlgGidWmpPhase();

    // Phase set 100..111; 0 for any other id, and nothing changes.
    int SetPhaseSet(int nSet);
    int SetGuidance(int nSet) override { return SetPhaseSet(nSet); }
    bool IsPhaseNeeded(int nRow, int nPosition) const;

    virtual void RefreshPhaseList();
    virtual void AdvancePhase();
    void ShowTitles() override;
    void UpdateButtons() override;
    void OnBnClickedBtnNxt() override;
    void OnBnClickedBtnChoice1() override;
    void OnBnClickedBtnChoice2() override;
    void OnBnClickedBtnExec() override;
    void OnBnClickedBtnSkip();

    int m_nSetId = 0;
    int m_nPhaseCount = 0;
    int m_nCurPhase = 1;
    int m_nPassedPhases = 0;
    const int* m_pPhaseRows = nullptr;
    int m_nPhaseState[19]{};  // 0 open, 1 done, 2 skipped

protected:
    BOOL OnInitDialog() override;

private:
    int PhaseRow(int nPhase) const { return m_pPhaseRows ? m_pPhaseRows[nPhase - 1] : kGuidanceBlankRow; }
    bool HasNextPhase() const { return m_nCurPhase < m_nPhaseCount; }
    // Marks the current phase done, ends its printer phase and moves to the next one. False when the
    // wizard has ended.
    bool FinishPhase();
    void ColourLabels();
    void StepForward();

    CColorStatic m_label[kLabels];
    CBmpStatic m_marker[kLabels];
    CBmpStatic m_bar;
    CMyButton m_btnSkip;
};
