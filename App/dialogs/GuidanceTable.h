// The movie guidance as data: every procedure the wizards walk is a row of steps (texts, pictures,
// movie names, the maintenance request to send, small step actions), and the multi-row procedures
// are phase sets of rows. The wizards only interpret these tables.
#pragma once

#include <cstdint>

enum class GuidanceAction : uint8_t {
    None,
    // entry actions
    SkipStepIfCoverOpen,
    SkipStepIfCoverClosed,
    UseExecuteMode,
    RepeatIfYes,
    JumpAfterUnitReplacement,
    BackToUnitReplacement,
    ShowBeforeWorkResult,
    ShowAfterWorkResult,
    ShowForVinylPaperOnly,
    ShowForBannerOnly,
    AskQuestion,
    AskWorkDone,
    AskMediaKind,
    AskWindingMode,
    // poll actions
    EnableWhenReadyForCleaning,
    EnableWhenReadyForPrint,
};

inline constexpr int kGuidanceNoCode = 0xFFFF;
inline constexpr int kGuidanceMaxSteps = 22;
inline constexpr int kGuidanceRows = 71;
inline constexpr int kGuidanceBlankRow = 70;

struct GuidanceStep {
    int nText = 0;
    int nCode = kGuidanceNoCode;
    int nLeftPicture = 0;
    int nRightPicture = 0;
    int nMovie = 0;
    GuidanceAction entry = GuidanceAction::None;
    GuidanceAction poll = GuidanceAction::None;
    int bWait = 0;
};

struct GuidanceRow {
    int nTitle = 0;
    int nDescription = 0;
    int nLastStep = 1;
    int nStopStep = 1;
    GuidanceStep steps[kGuidanceMaxSteps]{};
};

// The two-choice questions: captions of 15043 and 15044, targets and stops of both choices.
struct GuidanceQuestion {
    int nRow;
    int nStep;
    int nCaption1;
    int nCaption2;
    int nTarget1;
    int nStop1;
    int nTarget2;
    int nStop2;
};

struct GuidancePhaseSet {
    int nId;
    int nCount;
    int rows[19];
};

// Row r (0..70); an index outside the table gives the blank row.
const GuidanceRow& GuidanceTableRow(int nRow);
// Step s (1-based) of row r; outside the row's steps an empty step.
const GuidanceStep& GuidanceTableStep(int nRow, int nStep);
// The question asked at row:step, or nullptr.
const GuidanceQuestion* FindGuidanceQuestion(int nRow, int nStep);
// Phase set 100..111, or nullptr.
const GuidancePhaseSet* FindGuidancePhaseSet(int nId);
