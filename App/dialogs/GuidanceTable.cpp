// The guidance rows, their questions and the phase sets. A row is written as its picture runs and
// the steps that carry a request or an action; step texts and movie names follow the numbering of
// the row's title (text = title + 2 x step, movie name = text + 1).
#include "dialogs/GuidanceTable.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

using enum GuidanceAction;

constexpr int NC = kGuidanceNoCode;

struct Run {
    int nPicture;
    int nCount;
};

struct Act {
    int nStep;
    int nCode = NC;
    GuidanceAction entry = None;
    GuidanceAction poll = None;
    int bWait = 0;
};

constexpr GuidanceRow MakeRow(int nTitle, int nDescription, int nLast, int nStop,
                              std::initializer_list<Run> left, std::initializer_list<Run> right,
                              std::initializer_list<Act> acts = {}) {
    GuidanceRow r;
    r.nTitle = nTitle;
    r.nDescription = nDescription;
    r.nLastStep = nLast;
    r.nStopStep = nStop;
    for (int s = 0; s < nLast && nTitle != 0; ++s) {
        r.steps[s].nText = nTitle + 2 * (s + 1);
        r.steps[s].nMovie = r.steps[s].nText + 1;
    }
    int at = 0;
    for (const Run& run : left)
        for (int i = 0; i < run.nCount && at < kGuidanceMaxSteps; ++i)
            r.steps[at++].nLeftPicture = run.nPicture;
    at = 0;
    for (const Run& run : right)
        for (int i = 0; i < run.nCount && at < kGuidanceMaxSteps; ++i)
            r.steps[at++].nRightPicture = run.nPicture;
    for (const Act& a : acts) {
        GuidanceStep& s = r.steps[a.nStep - 1];
        s.nCode = a.nCode;
        s.entry = a.entry;
        s.poll = a.poll;
        s.bWait = a.bWait;
    }
    return r;
}

// Rows without pictures on the left.
constexpr GuidanceRow Plain(int nTitle, int nLast, std::initializer_list<Run> right,
                            std::initializer_list<Act> acts = {}) {
    return MakeRow(nTitle, nTitle + 1, nLast, nLast, {{0, nLast}}, right, acts);
}

constexpr std::array<GuidanceRow, kGuidanceRows> kTable = [] {
    std::array<GuidanceRow, kGuidanceRows> t = {
        /* 0 */ MakeRow(31010, 31011, 7, 7, {{30052, 7}},
                        {{30017, 1}, {30019, 3}, {30017, 1}, {0, 1}, {30016, 1}}),
        /* 1 */
        MakeRow(31050, 31051, 6, 2, {{0, 6}}, {{30018, 6}},
                {{1, NC, SkipStepIfCoverOpen}, {2, NC, AskQuestion}, {5, NC, RepeatIfYes}}),
        /* 2 */
        MakeRow(32150, 32151, 22, 1,
                {{30053, 8},
                 {30052, 1},
                 {0, 3},
                 {30052, 3},
                 {30054, 1},
                 {30055, 1},
                 {30057, 1},
                 {30055, 2},
                 {0, 2}},
                {{30014, 22}},
                {{1, 1008, AskQuestion, None, 1},
                 {9, NC, JumpAfterUnitReplacement},
                 {17, NC, BackToUnitReplacement}}),
        /* 3 */
        MakeRow(31850, 31851, 16, 3, {{0, 16}}, {{30015, 16}},
                {{1, NC, SkipStepIfCoverOpen},
                 {2, 1010, None, None, 1},
                 {3, NC, AskQuestion},
                 {15, NC, AskWorkDone}}),
        /* 4 */
        MakeRow(31800, 31801, 11, 2, {{0, 11}}, {{30017, 2}, {30018, 1}, {30017, 5}, {30018, 3}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1009, AskQuestion, None, 1}, {10, NC, AskWorkDone}}),
        /* 5 */
        MakeRow(31900, 31901, 4, 4, {{30059, 1}, {30060, 1}, {30059, 1}, {0, 1}}, {{30018, 4}},
                {{1, 1011, None, None, 1}, {4, NC, AskWorkDone}}),
        /* 6 */
        MakeRow(32000, 32001, 6, 3, {{0, 3}, {30060, 1}, {0, 2}}, {{30012, 6}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1012, None, None, 1}, {3, NC, AskQuestion}}),
        /* 7 */
        MakeRow(31100, 31101, 10, 3, {{0, 3}, {30061, 2}, {30066, 2}, {0, 3}}, {{30019, 10}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1001, None, None, 1}, {3, NC, AskQuestion}}),
        /* 8 */
        MakeRow(31150, 31151, 8, 4, {{0, 4}, {30067, 2}, {0, 2}}, {{30019, 6}, {0, 2}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1002, None, None, 1}, {4, NC, AskQuestion}}),
        /* 9 */
        MakeRow(31200, 31201, 8, 4, {{0, 5}, {30055, 1}, {0, 2}}, {{30014, 8}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1003, None, None, 1}, {4, NC, AskQuestion}}),
        /* 10 */
        MakeRow(31250, 31251, 8, 3, {{0, 3}, {30064, 2}, {30063, 1}, {30072, 1}, {0, 1}}, {{30018, 8}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1004, None, None, 1}, {3, NC, AskQuestion}}),
        /* 11 */
        MakeRow(31300, 31301, 16, 6, {{0, 6}, {30052, 2}, {0, 1}, {30064, 1}, {30063, 2}, {30052, 1}, {0, 3}},
                {{30014, 16}},
                {{1, NC, SkipStepIfCoverClosed}, {2, 1005, UseExecuteMode, None, 1}, {6, NC, AskQuestion}}),
        /* 12 */
        MakeRow(31350, 31351, 9, 2, {{0, 2}, {30052, 6}, {0, 1}}, {{30027, 9}},
                {{1, 1006, None, None, 1}, {2, NC, AskQuestion}}),
        /* 13 */ MakeRow(31500, 31501, 3, 1, {{0, 3}}, {{0, 3}}, {{1, NC, ShowBeforeWorkResult}}),
        /* 14 */
        Plain(31550, 15,
              {{30035, 2},
               {30025, 1},
               {30017, 2},
               {0, 1},
               {30018, 2},
               {30016, 2},
               {30020, 1},
               {30036, 1},
               {30037, 1},
               {30030, 1},
               {30031, 1}}),
        /* 15 */
        MakeRow(31600, 31601, 13, 13, {{0, 4}, {30050, 2}, {30051, 1}, {30050, 4}, {0, 2}}, {{30011, 13}},
                {{1, NC, SkipStepIfCoverClosed}, {2, 1007, UseExecuteMode, None, 1}}),
        /* 16 */
        MakeRow(32050, 32051, 13, 13,
                {{0, 5}, {30067, 1}, {30068, 1}, {30069, 2}, {30062, 1}, {30065, 2}, {0, 1}}, {{30019, 13}},
                {{1, NC, SkipStepIfCoverClosed}, {2, 1013, UseExecuteMode, None, 1}}),
        /* 17 */ Plain(32200, 2, {{30016, 2}}, {{1, 1015, None, None, 1}}),
        /* 18 */ Plain(35200, 1, {{0, 1}}, {{1, NC, SkipStepIfCoverClosed, None, 1}}),
        /* 19 */ Plain(32100, 3, {{0, 1}, {30026, 2}}, {{1, NC, ShowAfterWorkResult}}),
        /* 20 */ Plain(31400, 1, {{0, 1}}),
        /* 21 */
        MakeRow(31650, 31651, 2, 1, {{0, 2}}, {{30016, 2}},
                {{1, 20, AskQuestion, EnableWhenReadyForCleaning, 1}}),
        /* 22 */
        MakeRow(31450, 31451, 10, 1, {{0, 10}}, {{30018, 10}},
                {{1, 7, AskQuestion, EnableWhenReadyForPrint, 1},
                 {5, NC, AskQuestion},
                 {6, 20, None, EnableWhenReadyForCleaning, 1},
                 {8, 7, AskQuestion, EnableWhenReadyForPrint, 1},
                 {9, NC, AskQuestion}}),
        /* 23 */
        MakeRow(35300, 35301, 7, 1, {{0, 7}}, {{30018, 7}},
                {{1, 7, AskQuestion, None, 1}, {4, NC, AskQuestion}, {5, 20}, {7, 7, AskQuestion}}),
        /* 24 */ Plain(32250, 1, {{30026, 1}}, {{1, NC, AskMediaKind}}),
        /* 25 */ Plain(32600, 1, {{30026, 1}}, {{1, NC, AskMediaKind}}),
        /* 26 */
        Plain(32300, 10, {{30039, 10}},
              {{6, NC, ShowForBannerOnly}, {7, NC, ShowForBannerOnly}, {8, NC, ShowForBannerOnly}}),
        /* 27 */ Plain(32350, 5, {{30039, 2}, {30034, 1}, {30032, 1}, {30033, 1}}),
        /* 28 */ Plain(32400, 14, {{30017, 1}, {30018, 1}, {30030, 1}, {30039, 7}, {30030, 1}, {30018, 3}}),
        /* 29 */ Plain(32450, 3, {{30016, 3}}),
        /* 30 */
        Plain(32500, 9, {{30016, 1}, {30039, 4}, {30036, 1}, {30039, 2}, {30016, 1}},
              {{2, NC, ShowForVinylPaperOnly},
               {3, NC, ShowForBannerOnly},
               {4, NC, ShowForVinylPaperOnly},
               {5, NC, ShowForBannerOnly}}),
        /* 31 */ Plain(32550, 1, {{0, 1}}),
        /* 32 */ Plain(32650, 8, {{30039, 8}}),
        /* 33 */ Plain(32700, 3, {{30039, 2}, {30034, 1}}),
        /* 34 */ Plain(32750, 14, {{30039, 1}, {30018, 1}, {30030, 1}, {30039, 7}, {30030, 1}, {30018, 3}}),
        /* 35 */ Plain(32800, 3, {{30016, 3}}),
        /* 36 */
        Plain(32850, 9, {{30016, 1}, {30039, 4}, {30036, 1}, {30039, 2}, {30016, 1}},
              {{2, NC, ShowForVinylPaperOnly},
               {3, NC, ShowForBannerOnly},
               {4, NC, ShowForVinylPaperOnly},
               {5, NC, ShowForBannerOnly}}),
        /* 37 */ Plain(32900, 1, {{0, 1}}),
        /* 38 */ Plain(34550, 1, {{0, 1}}, {{1, NC, AskWindingMode}}),
        /* 39 */ Plain(34600, 1, {{0, 1}}, {{1, NC, AskWindingMode}}),
        /* 40 */ Plain(33000, 10, {{30018, 10}}),
        /* 41 */ Plain(33050, 3, {{30020, 1}, {30018, 1}, {30024, 1}}),
        /* 42 */ Plain(33100, 7, {{30016, 1}, {30018, 4}, {30020, 1}, {30016, 1}}),
        /* 43 */
        Plain(33150, 8, {{30020, 1}, {30018, 1}, {30025, 1}, {30018, 1}, {30016, 1}, {30025, 1}, {30020, 2}}),
        /* 44 */ Plain(33200, 1, {{0, 1}}),
        /* 45 */ Plain(33300, 8, {{30018, 8}}),
        /* 46 */ Plain(33350, 3, {{30020, 1}, {30018, 1}, {30024, 1}}),
        /* 47 */ Plain(33400, 7, {{30016, 1}, {30018, 4}, {30020, 1}, {30016, 1}}),
        /* 48 */
        Plain(33450, 8, {{30020, 1}, {30018, 1}, {30025, 1}, {30018, 1}, {30016, 1}, {30025, 1}, {30020, 2}}),
        /* 49 */ Plain(33500, 1, {{0, 1}}),
        /* 50 */ Plain(34000, 7, {{30018, 7}}),
        /* 51 */ Plain(34050, 3, {{30020, 1}, {30018, 1}, {30024, 1}}),
        /* 52 */ Plain(34100, 7, {{30016, 1}, {30018, 4}, {30020, 1}, {30016, 1}}),
        /* 53 */ Plain(34150, 1, {{0, 1}}),
        /* 54 */ Plain(34300, 11, {{30018, 11}}),
        /* 55 */ Plain(34350, 3, {{30020, 1}, {30018, 1}, {30024, 1}}),
        /* 56 */
        Plain(34400, 8, {{30016, 1}, {30018, 1}, {30011, 2}, {30019, 1}, {30018, 1}, {30024, 1}, {30018, 1}}),
        /* 57 */ Plain(34450, 6, {{30018, 6}}),
        /* 58 */ Plain(34500, 1, {{0, 1}}),
        /* 59 */ Plain(34650, 18, {{30018, 1}, {30025, 1}, {30018, 4}, {30016, 2}, {30020, 1}, {30018, 9}}),
        /* 60 */
        Plain(34700, 7, {{30016, 2}, {30036, 1}, {30037, 1}, {30030, 1}, {30031, 1}, {30039, 1}}),
        /* 61 */ Plain(34750, 1, {{0, 1}}),
        /* 62 */ Plain(34800, 18, {{30018, 1}, {30025, 1}, {30018, 4}, {30016, 2}, {30020, 1}, {30018, 9}}),
        /* 63 */
        Plain(34850, 7, {{30016, 2}, {30036, 1}, {30037, 1}, {30030, 1}, {30031, 1}, {30039, 1}}),
        /* 64 */ Plain(34900, 1, {{0, 1}}),
        /* 65 */ Plain(35000, 11, {{30010, 11}}),
        /* 66 */ Plain(35050, 1, {{0, 1}}),
        /* 67 */ Plain(35100, 10, {{0, 10}}),
        /* 68 */ Plain(35350, 9, {{0, 9}}),
        /* 69 */ Plain(35150, 6, {{0, 6}}),
        /* 70 */ MakeRow(0, 0, 1, 1, {{0, 1}}, {{0, 1}}),
    };
    // The completion rows choose their page themselves; their first step has neither text nor movie.
    for (int row : {13, 19}) t[row].steps[0].nText = t[row].steps[0].nMovie = 0;
    t[57].steps[4].nMovie = 34471;
    t[57].steps[5].nText = 34472;
    t[57].steps[5].nMovie = 34473;
    return t;
}();

constexpr GuidanceQuestion kQuestions[] = {
    {1, 2, 15210, 15211, 6, 6, 3, 6},     {2, 1, 15400, 15401, 10, 22, 2, 22},
    {3, 3, 15270, 15261, 16, 16, 4, 16},  {4, 2, 15260, 15261, 11, 11, 3, 11},
    {6, 3, 15340, 15341, NC, 6, 4, 6},    {7, 3, 15302, 15301, NC, 10, 4, 10},
    {8, 4, 15310, 15311, 7, 8, 5, 8},     {9, 4, 15320, 15321, 7, 8, 5, 8},
    {10, 3, 15330, 15331, 8, 8, 4, 8},    {11, 6, 15340, 15341, 14, 16, 7, 16},
    {12, 2, 15350, 15351, NC, 9, 3, 9},   {21, 1, 15370, 15371, NC, 3, 2, 3},
    {22, 1, 15380, 15381, NC, 10, 2, 10}, {22, 5, 15380, 15381, 8, 10, 6, 10},
    {22, 8, 15380, 15381, 9, 10, 2, 10},  {22, 9, 15380, 15381, NC, 10, 10, 10},
    {23, 1, 15380, 15381, NC, 7, 2, 7},   {23, 7, 15380, 15381, NC, 7, 2, 7},
    {23, 4, 15380, 15381, 7, 7, 5, 7},
};

constexpr GuidancePhaseSet kPhaseSets[] = {
    {100, 19, {0, 1, 18, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 12, 20, 21, 22, 13}},
    {101, 3, {14, 16, 19}},
    {102, 7, {24, 26, 27, 28, 29, 30, 31}},
    {103, 7, {25, 32, 33, 34, 35, 36, 37}},
    {104, 3, {59, 60, 61}},
    {105, 3, {62, 63, 64}},
    {106, 5, {40, 41, 42, 43, 44}},
    {107, 5, {45, 46, 47, 48, 49}},
    {108, 4, {50, 51, 52, 53}},
    {109, 5, {54, 55, 56, 57, 58}},
    {110, 2, {65, 66}},
    {111, 19, {0, 1, 18, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 12, 20, 21, 23, 13}},
};

constexpr GuidanceStep kNoStep{};

}  // namespace

const GuidanceRow& GuidanceTableRow(int nRow) {
    if (nRow < 0 || nRow >= kGuidanceRows) return kTable[kGuidanceBlankRow];
    return kTable[static_cast<std::size_t>(nRow)];
}

const GuidanceStep& GuidanceTableStep(int nRow, int nStep) {
    const GuidanceRow& r = GuidanceTableRow(nRow);
    if (nStep < 1 || nStep > r.nLastStep || nStep > kGuidanceMaxSteps) return kNoStep;
    return r.steps[nStep - 1];
}

const GuidanceQuestion* FindGuidanceQuestion(int nRow, int nStep) {
    for (const GuidanceQuestion& q : kQuestions)
        if (q.nRow == nRow && q.nStep == nStep) return &q;
    return nullptr;
}

const GuidancePhaseSet* FindGuidancePhaseSet(int nId) {
    for (const GuidancePhaseSet& s : kPhaseSets)
        if (s.nId == nId) return &s;
    return nullptr;
}
