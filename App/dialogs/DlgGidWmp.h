// The movie guidance of the XQ family: walks one guidance row step by step with a text, two step
// pictures and a movie or still, sends the steps' maintenance requests to the printer, asks the
// rows' questions, waits for the printer, and ends the maintenance phase when the row is done.
#pragma once

#include <cstdint>
#include <string>

#include "controls/BmpIndStatic.h"
#include "controls/ColorStatic.h"
#include "controls/FontStatic.h"
#include "dialogs/DlgGuidance.h"
#include "dialogs/GuidanceTable.h"
#include "platform/ui/MoviePlayer.h"

enum GuidanceButtonMode { kModeBackNext = 1, kModeChoice = 2, kModeExecute = 3 };

class CDlgGidWmp : public CDlgGuidance {
public:
    static constexpr int kTitle = IDC_GUIDE_TITLE, kDescription = IDC_GUIDE_DESCRIPTION,
                         kPhaseNumber = IDC_GUIDE_PHASE_NUMBER;
    static constexpr int kRightPicture = IDC_GUIDE_RIGHT_PICTURE, kLeftPicture = IDC_GUIDE_LEFT_PICTURE;
    static constexpr int kChoice1 = IDC_GUIDE_CHOICE1, kChoice2 = IDC_GUIDE_CHOICE2,
                         kExecute = IDC_GUIDE_EXECUTE;
    static constexpr int kNoPhase = 1000;
    static constexpr uint16_t kNoAnswer = 0xFFFF;

    CDlgGidWmp();
    ~CDlgGidWmp() override;

    virtual int SetGuidance(int nRow);
    virtual void ShowTitles();
    virtual void LoadRow(int nRow);
    virtual void StartTimer();
    virtual void StopTimer();
    virtual void UpdateNavButtons();
    virtual void LockStepButtons(bool bLock);
    virtual void OnBnClickedBtnChoice1();
    virtual void OnBnClickedBtnChoice2();
    virtual void OnBnClickedBtnExec();
    virtual void PollStep();
    virtual void EndGuidance();

    void ShowPage() override;
    void UpdateButtons() override;
    void SetButtonMode(int nMode) override;
    void OnBnClickedBtnBack() override;
    void OnBnClickedBtnNxt() override;

    bool ExeMaintenance(int nCode);
    bool EndPhase(int nCode, int nParameter, bool bForce);
    // The end-of-phase parameter of a finished row: the current answer, or 0x1000 without one.
    int EndPhaseParameter() const { return m_wCurAnswer != kNoAnswer ? m_wCurAnswer : 0x1000; }
    // The movie file of a name from the string table: a plain name of the program's "MOVIE" folder;
    // empty for a name that holds a path separator.
    static std::string MoviePath(const std::string& strName);
    // True once the wizard has ended itself (a refused request or a nested wizard).
    bool HasEnded() const { return m_bEnded; }
    const CMoviePlayer& GetPlayer() const { return m_player; }

    int m_nRow = 0;
    int m_nFollowRow = kGuidanceBlankRow;
    UINT_PTR m_nTimerId = 0;
    int m_nFirstStep = 1;
    int m_nStopStep = 1;
    int m_nLastStep = 1;
    int m_nCurStep = 1;
    int m_nChoice1Target = 0, m_nChoice2Target = 0, m_nChoice1Stop = 0, m_nChoice2Stop = 0;
    int m_nNextJump = 0, m_nBackJump = 0;
    int m_nMarginRight = 55, m_nMarginLeft = 55, m_nMarginTop = 70, m_nMarginBottom = 257;
    int m_nPendingCode = kNoPhase;
    uint16_t m_wChoice1Answer = kNoAnswer, m_wChoice2Answer = kNoAnswer, m_wCurAnswer = kNoAnswer;
    int m_bMediaKind = 0;  // 1: vinyl or paper
    int m_bSkipped = 0;
    int m_nLastChoice = 0;
    int m_nButtonMode = kModeBackNext;

protected:
    explicit CDlgGidWmp(UINT nIDTemplate);
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;
    void OnCancel() override;

    const GuidanceStep& CurStep() const { return GuidanceTableStep(m_nRow, m_nCurStep); }
    // Ends the wizard with IDCANCEL after a refused request or a nested wizard; the phase the
    // printer still reports is ended first, while the window exists.
    void EndWizard();
    // Runs a phase guidance of set nSet modally (0: nothing).
    static void RunPhaseGuidance(int nSet);
    // The phase set of the current model for the 4100 and 4300 families, else 0.
    static int SetForModel(int nFor4100, int nFor4300);
    bool RunEntryAction(const GuidanceStep& step);
    void RunPollAction(const GuidanceStep& step);
    void AskQuestion();
    void AskBoth(int nCaption1, int nCaption2);
    bool IsFrontCoverClosed(bool* pRead) const;
    void ShowStepContent();
    // A step that waits for the printer locks the buttons of its mode until the wait ends.
    void LockWaitingStep();
    // After a step's request: the next step, or at the last one the end of the phase and its follow-up.
    void AdvanceStep();

    CFontStatic m_staticTitle;
    CColorStatic m_staticDescription;
    CFontStatic m_staticPhaseNumber;
    CBmpIndStatic m_pictureRight;
    CBmpIndStatic m_pictureLeft;
    CMyButton m_btnChoice1;
    CMyButton m_btnChoice2;
    CMyButton m_btnExec;
    CMoviePlayer m_player;
    bool m_bEnded = false;
    bool m_bGuidanceEnded = false;
};
