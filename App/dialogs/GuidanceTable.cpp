// The guidance rows, their questions and the phase sets. A row is written as its picture runs and
// the steps that carry a request or an action; step texts and movie names follow the numbering of
// the row's title (text = title + 2 x step, movie name = text + 1).
#include "dialogs/GuidanceTable.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "res/named_ids.h"

namespace {

using enum GuidanceAction;

// Holds the guidance content as tables built at compile time and looks it up by number. MakeRow
// and Plain expand a short notation into full rows, kTable collects them, and kQuestions and
// kPhaseSets refer to them by index. A caller typically takes a phase set, walks its row numbers
// through GuidanceTableRow and GuidanceTableStep, and asks FindGuidanceQuestion for the question
// of a step. Because the links are plain numbers, moving or inserting a row means changing both
// other tables too. Nothing is modified at run time, and callers receive references or pointers
// into constant data.
constexpr int NC = kGuidanceNoCode;

// One picture shown for nCount steps in a row; picture 0 leaves those steps without one. Runs
// carry no start step: each begins where the one before it ended, so changing a count shifts all
// later pictures on that side.
struct Run {
    int nPicture;
    int nCount;
};

// What a single step does beyond showing text and pictures. nStep counts from 1, as the steps do
// everywhere outside the arrays. Fields left out mean no request code, no action and no wait, so
// {5, 20} only sets code 20 on step 5. The wait is independent of the code: row 18 waits without a
// code, while steps 5 and 7 of row 23 have codes without a wait.
struct Act {
    int nStep;
    int nCode = NC;
    GuidanceAction entry = None;
    GuidanceAction poll = None;
    int bWait = 0;
};

// Builds one row in three passes: texts and movies from the title, then the pictures of each side,
// then the acts. Since kTable is constexpr, all this runs in the compiler, and a step number
// outside the steps array is a build error and not a stray write.
constexpr GuidanceRow MakeRow(int nTitle, int nDescription, int nLast, int nStop,
                              std::initializer_list<Run> left, std::initializer_list<Run> right,
                              std::initializer_list<Act> acts = {}) {
    GuidanceRow r;
    r.nTitle = nTitle;
    r.nDescription = nDescription;
    r.nLastStep = nLast;
    r.nStopStep = nStop;
    // With title T, step 1 gets text T+2 and movie T+3, and step 3 gets T+6 and T+7. The resource
    // ids must therefore be consecutive, with T+1 left for the description; inserting an id in the
    // middle shifts every later step. Title 0 skips the pass and leaves the steps without text or
    // movie.
    for (int s = 0; s < nLast && nTitle != 0; ++s) {
        r.steps[s].nText = nTitle + 2 * (s + 1);
        r.steps[s].nMovie = r.steps[s].nText + 1;
    }
    // Example, the right side of row 0: {1, 3, 1, 1, 1} puts the open cover on step 1, the wiper
    // on steps 2 to 4, the open cover on 5, nothing on 6 and the front on 7. Counts are cut at
    // kGuidanceMaxSteps but not compared with nLast. In the table they add up to the last step on
    // both sides, and an edit has to keep that.
    int at = 0;
    for (const Run& run : left)
        for (int i = 0; i < run.nCount && at < kGuidanceMaxSteps; ++i)
            r.steps[at++].nLeftPicture = run.nPicture;
    at = 0;
    for (const Run& run : right)
        for (int i = 0; i < run.nCount && at < kGuidanceMaxSteps; ++i)
            r.steps[at++].nRightPicture = run.nPicture;
    // An act sets all four fields of its step, defaults included. Two acts for the same step would
    // not be merged: the later one would erase the earlier, so everything a step does belongs in
    // one entry.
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
    // Takes the description from the id right after the title and makes the last step the stop
    // step as well. A row with another description id or an earlier stop, such as row 7 with 10
    // steps and stop step 3, needs MakeRow.
    return MakeRow(nTitle, nTitle + 1, nLast, nLast, {{0, nLast}}, right, acts);
}

// The position in this list is the row number; the numbers in the comments are only a reading aid
// and do nothing. More rows than kGuidanceRows would not compile, but too few would leave empty
// rows at the end without any message, so the constant has to be changed together with the list.
constexpr std::array<GuidanceRow, kGuidanceRows> kTable = [] {
    // Row 7 shows the usual pattern: step 1 has the cover check, step 2 carries code 1001 with a
    // wait, and step 3 asks the question. Its left side has no picture on steps 1 to 3, the blade
    // on 4 and 5, the new blade on 6 and 7, and none on 8 to 10. In rows with questions the stop
    // step is the first step that asks, here 3. A step marked AskQuestion also needs an entry in
    // kQuestions, otherwise the lookup for it returns null.
    std::array<GuidanceRow, kGuidanceRows> t = {
        /* 0 */ MakeRow(IDS_REMOVE_THE_SHEET_CLEANING_PARTS, IDS_REMOVE_THE_SHEET_CLEANING_PARTS_2, 7, 7,
                        {{IDB_GLOVES, 7}},
                        {{IDB_COVER_OPEN, 1}, {IDB_WIPER, 3}, {IDB_COVER_OPEN, 1}, {0, 1}, {IDB_FRONT, 1}}),
        /* 1 */
        MakeRow(IDS_CHECK_THE_MEDIA_FOR_WRINKLES, IDS_CHECK_THE_MEDIA_FOR_WRINKLES_2, 6, 2, {{0, 6}},
                {{IDB_PRINT_AREA, 6}},
                {{1, NC, SkipStepIfCoverOpen}, {2, NC, AskQuestion}, {5, NC, RepeatIfYes}}),
        /* 2 */
        MakeRow(IDS_REPLACE_THE_SPIT_UNIT_OR, IDS_REPLACE_THE_SPIT_UNIT_OR_2, 22, 1,
                {{IDB_SPIT_CASE, 8},
                 {IDB_GLOVES, 1},
                 {0, 3},
                 {IDB_GLOVES, 3},
                 {IDB_NEW_UNIT, 1},
                 {IDB_SPIT_BOTTLE, 1},
                 {IDB_SCREW, 1},
                 {IDB_SPIT_BOTTLE, 2},
                 {0, 2}},
                {{IDB_SPIT_UNIT, 22}},
                {{1, 1008, AskQuestion, None, 1},
                 {9, NC, JumpAfterUnitReplacement},
                 {17, NC, BackToUnitReplacement}}),
        /* 3 */
        MakeRow(IDS_REPLACE_THE_DUST_FILTER, IDS_REPLACE_THE_DUST_FILTER_16, 16, 3, {{0, 16}},
                {{IDB_DUST_FILTER, 16}},
                {{1, NC, SkipStepIfCoverOpen},
                 {2, 1010, None, None, 1},
                 {3, NC, AskQuestion},
                 {15, NC, AskWorkDone}}),
        /* 4 */
        MakeRow(IDS_REPLACE_THE_EXHAUST_FAN_FILTER, IDS_REPLACE_THE_EXHAUST_FAN_FILTER_2, 11, 2, {{0, 11}},
                {{IDB_COVER_OPEN, 2}, {IDB_PRINT_AREA, 1}, {IDB_COVER_OPEN, 5}, {IDB_PRINT_AREA, 3}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1009, AskQuestion, None, 1}, {10, NC, AskWorkDone}}),
        /* 5 */
        MakeRow(IDS_CLEAN_THE_EXTERIOR, IDS_CLEAN_THE_EXTERIOR_4_STEPS, 4, 4,
                {{IDB_CLOTH, 1}, {IDB_CLOTH_WET, 1}, {IDB_CLOTH, 1}, {0, 1}}, {{IDB_PRINT_AREA, 4}},
                {{1, 1011, None, None, 1}, {4, NC, AskWorkDone}}),
        /* 6 */
        MakeRow(IDS_CLEAN_THE_CARRIAGE, IDS_CLEAN_THE_CARRIAGE_6_STEPS, 6, 3,
                {{0, 3}, {IDB_CLOTH_WET, 1}, {0, 2}}, {{IDB_CARRIAGE, 6}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1012, None, None, 1}, {3, NC, AskQuestion}}),
        /* 7 */
        MakeRow(IDS_CHECK_THE_WIPER_BLADE, IDS_CHECK_THE_WIPER_BLADE_10, 10, 3,
                {{0, 3}, {IDB_BLADE, 2}, {IDB_NEW_BLADE, 2}, {0, 3}}, {{IDB_WIPER, 10}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1001, None, None, 1}, {3, NC, AskQuestion}}),
        /* 8 */
        MakeRow(IDS_REFILL_THE_WIPER_CLEANING_LIQUID, IDS_REFILL_THE_WIPER_CLEANING_LIQUID_2, 8, 4,
                {{0, 4}, {IDB_REFILL, 2}, {0, 2}}, {{IDB_WIPER, 6}, {0, 2}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1002, None, None, 1}, {4, NC, AskQuestion}}),
        /* 9 */
        MakeRow(IDS_REFILL_THE_SPIT_LIQUID, IDS_REFILL_THE_SPIT_LIQUID_8, 8, 4,
                {{0, 5}, {IDB_SPIT_BOTTLE, 1}, {0, 2}}, {{IDB_SPIT_UNIT, 8}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1003, None, None, 1}, {4, NC, AskQuestion}}),
        /* 10 */
        MakeRow(IDS_CLEAN_THE_MEDIA_EDGE_GUARD, IDS_CLEAN_THE_MEDIA_EDGE_GUARD_2, 8, 3,
                {{0, 3}, {IDB_TWEEZERS, 2}, {IDB_GUARD, 1}, {IDB_CHECK, 1}, {0, 1}}, {{IDB_PRINT_AREA, 8}},
                {{1, NC, SkipStepIfCoverOpen}, {2, 1004, None, None, 1}, {3, NC, AskQuestion}}),
        /* 11 */
        MakeRow(IDS_CLEAN_THE_HEAD_GUARD, IDS_CLEAN_THE_HEAD_GUARD_16, 16, 6,
                {{0, 6}, {IDB_GLOVES, 2}, {0, 1}, {IDB_TWEEZERS, 1}, {IDB_GUARD, 2}, {IDB_GLOVES, 1}, {0, 3}},
                {{IDB_SPIT_UNIT, 16}},
                {{1, NC, SkipStepIfCoverClosed}, {2, 1005, UseExecuteMode, None, 1}, {6, NC, AskQuestion}}),
        /* 12 */
        MakeRow(IDS_CHECK_THE_WASTE_INK_BOTTLE, IDS_CHECK_THE_WASTE_INK_BOTTLE_2, 9, 2,
                {{0, 2}, {IDB_GLOVES, 6}, {0, 1}}, {{IDB_WASTE_BOTTLE, 9}},
                {{1, 1006, None, None, 1}, {2, NC, AskQuestion}}),
        /* 13 */
        MakeRow(IDS_BEFORE_WORK_MAINTENANCE_COMPLETE, IDS_BEFORE_WORK_MAINTENANCE_COMPLETE_3, 3, 1, {{0, 3}},
                {{0, 3}}, {{1, NC, ShowBeforeWorkResult}}),
        /* 14 */
        Plain(IDS_WIND_UP_THE_MEDIA, 15,
              {{IDB_CUT, 2},
               {IDB_TENSION_BAR, 1},
               {IDB_COVER_OPEN, 2},
               {0, 1},
               {IDB_PRINT_AREA, 2},
               {IDB_FRONT, 2},
               {IDB_TAKE_UP, 1},
               {IDB_SLACK, 1},
               {IDB_FEED, 1},
               {IDB_ROLL, 1},
               {IDB_ROLL_OFF, 1}}),
        /* 15 */
        MakeRow(IDS_RUN_CAP_CLEANING, IDS_RUN_CAP_CLEANING_13_STEPS, 13, 13,
                {{0, 4}, {IDB_SWAB, 2}, {IDB_LIQUID, 1}, {IDB_SWAB, 4}, {0, 2}}, {{IDB_CAP, 13}},
                {{1, NC, SkipStepIfCoverClosed}, {2, 1007, UseExecuteMode, None, 1}}),
        /* 16 */
        MakeRow(
            IDS_RUN_SHEET_MOUNT_CLEANING, IDS_RUN_SHEET_MOUNT_CLEANING_13, 13, 13,
            {{0, 5}, {IDB_REFILL, 1}, {IDB_BRUSH, 1}, {IDB_TRAY, 2}, {IDB_SHEET, 1}, {IDB_MOUNT, 2}, {0, 1}},
            {{IDB_WIPER, 13}}, {{1, NC, SkipStepIfCoverClosed}, {2, 1013, UseExecuteMode, None, 1}}),
        /* 17 */ Plain(IDS_RUN_LIGHT_CLEANING, 2, {{IDB_FRONT, 2}}, {{1, 1015, None, None, 1}}),
        /* 18 */ Plain(35200, 1, {{0, 1}}, {{1, NC, SkipStepIfCoverClosed, None, 1}}),
        /* 19 */
        Plain(IDS_AFTER_WORK_MAINTENANCE_COMPLETE, 3, {{0, 1}, {IDB_GUIDE_STEP_DEFAULT, 2}},
              {{1, NC, ShowAfterWorkResult}}),
        /* 20 */ Plain(IDS_SET_THE_MEDIA, 1, {{0, 1}}),
        /* 21 */
        MakeRow(IDS_RUN_CLEANING, IDS_RUN_CLEANING_2_STEPS_AT, 2, 1, {{0, 2}}, {{IDB_FRONT, 2}},
                {{1, 20, AskQuestion, EnableWhenReadyForCleaning, 1}}),
        /* 22 */
        MakeRow(IDS_NOZZLE_PRINT, IDS_NOZZLE_PRINT_10_STEPS_AT, 10, 1, {{0, 10}}, {{IDB_PRINT_AREA, 10}},
                {{1, 7, AskQuestion, EnableWhenReadyForPrint, 1},
                 {5, NC, AskQuestion},
                 {6, 20, None, EnableWhenReadyForCleaning, 1},
                 {8, 7, AskQuestion, EnableWhenReadyForPrint, 1},
                 {9, NC, AskQuestion}}),
        /* 23 */
        MakeRow(IDS_NOZZLE_PRINT_2, IDS_NOZZLE_PRINT_7_STEPS_AT, 7, 1, {{0, 7}}, {{IDB_PRINT_AREA, 7}},
                {{1, 7, AskQuestion, None, 1}, {4, NC, AskQuestion}, {5, 20}, {7, 7, AskQuestion}}),
        /* 24 */ Plain(IDS_SELECT_THE_MEDIA_TYPE, 1, {{IDB_GUIDE_STEP_DEFAULT, 1}}, {{1, NC, AskMediaKind}}),
        /* 25 */
        Plain(IDS_SELECT_THE_MEDIA_TYPE_2, 1, {{IDB_GUIDE_STEP_DEFAULT, 1}}, {{1, NC, AskMediaKind}}),
        /* 26 */
        Plain(IDS_PREPARE_THE_ROLL_MEDIA, 10, {{IDB_MEDIA, 10}},
              {{6, NC, ShowForBannerOnly}, {7, NC, ShowForBannerOnly}, {8, NC, ShowForBannerOnly}}),
        /* 27 */
        Plain(IDS_LOAD_THE_ROLL_MEDIA, 5, {{IDB_MEDIA, 2}, {IDB_FLANGE, 1}, {IDB_HOLDER, 1}, {IDB_LEVER, 1}}),
        /* 28 */
        Plain(IDS_SET_THE_MEDIA_ON_THE, 14,
              {{IDB_COVER_OPEN, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_ROLL, 1},
               {IDB_MEDIA, 7},
               {IDB_ROLL, 1},
               {IDB_PRINT_AREA, 3}}),
        /* 29 */ Plain(IDS_SELECT_THE_LOADED_MEDIA, 3, {{IDB_FRONT, 3}}),
        /* 30 */
        Plain(IDS_MAKE_THE_SLACK_BUFFER, 9,
              {{IDB_FRONT, 1}, {IDB_MEDIA, 4}, {IDB_SLACK, 1}, {IDB_MEDIA, 2}, {IDB_FRONT, 1}},
              {{2, NC, ShowForVinylPaperOnly},
               {3, NC, ShowForBannerOnly},
               {4, NC, ShowForVinylPaperOnly},
               {5, NC, ShowForBannerOnly}}),
        /* 31 */ Plain(IDS_MEDIA_LOADING_COMPLETE, 1, {{0, 1}}),
        /* 32 */ Plain(IDS_PREPARE_THE_ROLL_MEDIA_2, 8, {{IDB_MEDIA, 8}}),
        /* 33 */ Plain(IDS_LOAD_THE_ROLL_MEDIA_2, 3, {{IDB_MEDIA, 2}, {IDB_FLANGE, 1}}),
        /* 34 */
        Plain(IDS_SET_THE_MEDIA_ON_THE_2, 14,
              {{IDB_MEDIA, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_ROLL, 1},
               {IDB_MEDIA, 7},
               {IDB_ROLL, 1},
               {IDB_PRINT_AREA, 3}}),
        /* 35 */ Plain(IDS_SELECT_THE_LOADED_MEDIA_2, 3, {{IDB_FRONT, 3}}),
        /* 36 */
        Plain(IDS_MAKE_THE_SLACK_BUFFER_2, 9,
              {{IDB_FRONT, 1}, {IDB_MEDIA, 4}, {IDB_SLACK, 1}, {IDB_MEDIA, 2}, {IDB_FRONT, 1}},
              {{2, NC, ShowForVinylPaperOnly},
               {3, NC, ShowForBannerOnly},
               {4, NC, ShowForVinylPaperOnly},
               {5, NC, ShowForBannerOnly}}),
        /* 37 */ Plain(IDS_MEDIA_LOADING_COMPLETE_2, 1, {{0, 1}}),
        /* 38 */ Plain(IDS_ATTACH_THE_MEDIA_TO_THE_5, 1, {{0, 1}}, {{1, NC, AskWindingMode}}),
        /* 39 */ Plain(IDS_ATTACH_THE_MEDIA_TO_THE_6, 1, {{0, 1}}, {{1, NC, AskWindingMode}}),
        /* 40 */ Plain(IDS_PREPARE_THE_PAPER_CORE, 10, {{IDB_PRINT_AREA, 10}}),
        /* 41 */ Plain(IDS_SET_THE_PAPER_CORE, 3, {{IDB_TAKE_UP, 1}, {IDB_PRINT_AREA, 1}, {IDB_CORE, 1}}),
        /* 42 */
        Plain(IDS_ATTACH_THE_MEDIA_TO_THE, 7,
              {{IDB_FRONT, 1}, {IDB_PRINT_AREA, 4}, {IDB_TAKE_UP, 1}, {IDB_FRONT, 1}}),
        /* 43 */
        Plain(IDS_SET_THE_TENSION_BAR, 8,
              {{IDB_TAKE_UP, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_FRONT, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_TAKE_UP, 2}}),
        /* 44 */ Plain(IDS_TAKE_UP_ATTACHMENT_COMPLETE, 1, {{0, 1}}),
        /* 45 */ Plain(IDS_PREPARE_THE_PAPER_CORE_2, 8, {{IDB_PRINT_AREA, 8}}),
        /* 46 */ Plain(IDS_SET_THE_PAPER_CORE_2, 3, {{IDB_TAKE_UP, 1}, {IDB_PRINT_AREA, 1}, {IDB_CORE, 1}}),
        /* 47 */
        Plain(IDS_ATTACH_THE_MEDIA_TO_THE_2, 7,
              {{IDB_FRONT, 1}, {IDB_PRINT_AREA, 4}, {IDB_TAKE_UP, 1}, {IDB_FRONT, 1}}),
        /* 48 */
        Plain(IDS_SET_THE_TENSION_BAR_2, 8,
              {{IDB_TAKE_UP, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_FRONT, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_TAKE_UP, 2}}),
        /* 49 */ Plain(IDS_TAKE_UP_ATTACHMENT_COMPLETE_2, 1, {{0, 1}}),
        /* 50 */ Plain(IDS_PREPARE_THE_PAPER_CORE_3, 7, {{IDB_PRINT_AREA, 7}}),
        /* 51 */ Plain(IDS_SET_THE_PAPER_CORE_3, 3, {{IDB_TAKE_UP, 1}, {IDB_PRINT_AREA, 1}, {IDB_CORE, 1}}),
        /* 52 */
        Plain(IDS_ATTACH_THE_MEDIA_TO_THE_3, 7,
              {{IDB_FRONT, 1}, {IDB_PRINT_AREA, 4}, {IDB_TAKE_UP, 1}, {IDB_FRONT, 1}}),
        /* 53 */ Plain(IDS_TAKE_UP_ATTACHMENT_COMPLETE_3, 1, {{0, 1}}),
        /* 54 */ Plain(IDS_PREPARE_THE_PAPER_CORE_4, 11, {{IDB_PRINT_AREA, 11}}),
        /* 55 */ Plain(IDS_SET_THE_PAPER_CORE_4, 3, {{IDB_TAKE_UP, 1}, {IDB_PRINT_AREA, 1}, {IDB_CORE, 1}}),
        /* 56 */
        Plain(IDS_SET_THE_PAPER_CORE_FLANGE, 8,
              {{IDB_FRONT, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_CAP, 2},
               {IDB_WIPER, 1},
               {IDB_PRINT_AREA, 1},
               {IDB_CORE, 1},
               {IDB_PRINT_AREA, 1}}),
        /* 57 */ Plain(IDS_ATTACH_THE_MEDIA_TO_THE_4, 6, {{IDB_PRINT_AREA, 6}}),
        /* 58 */ Plain(IDS_TAKE_UP_ATTACHMENT_COMPLETE_4, 1, {{0, 1}}),
        /* 59 */
        Plain(IDS_REMOVE_THE_MEDIA_ON_THE, 18,
              {{IDB_PRINT_AREA, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_PRINT_AREA, 4},
               {IDB_FRONT, 2},
               {IDB_TAKE_UP, 1},
               {IDB_PRINT_AREA, 9}}),
        /* 60 */
        Plain(IDS_REMOVE_THE_MEDIA_ON_THE_2, 7,
              {{IDB_FRONT, 2},
               {IDB_SLACK, 1},
               {IDB_FEED, 1},
               {IDB_ROLL, 1},
               {IDB_ROLL_OFF, 1},
               {IDB_MEDIA, 1}}),
        /* 61 */ Plain(IDS_MEDIA_REMOVAL_COMPLETE, 1, {{0, 1}}),
        /* 62 */
        Plain(IDS_REMOVE_THE_MEDIA_ON_THE_3, 18,
              {{IDB_PRINT_AREA, 1},
               {IDB_TENSION_BAR, 1},
               {IDB_PRINT_AREA, 4},
               {IDB_FRONT, 2},
               {IDB_TAKE_UP, 1},
               {IDB_PRINT_AREA, 9}}),
        /* 63 */
        Plain(IDS_REMOVE_THE_MEDIA_ON_THE_4, 7,
              {{IDB_FRONT, 2},
               {IDB_SLACK, 1},
               {IDB_FEED, 1},
               {IDB_ROLL, 1},
               {IDB_ROLL_OFF, 1},
               {IDB_MEDIA, 1}}),
        /* 64 */ Plain(IDS_MEDIA_REMOVAL_COMPLETE_2, 1, {{0, 1}}),
        /* 65 */ Plain(IDS_REPLACE_THE_INK_PACK, 11, {{IDB_INK_PACK, 11}}),
        /* 66 */ Plain(IDS_INK_PACK_REPLACEMENT_COMPLETE, 1, {{0, 1}}),
        /* 67 */ Plain(IDS_PRINT_THE_FEED_ADJUSTMENT_PATTERN, 10, {{0, 10}}),
        /* 68 */ Plain(IDS_PRINT_THE_FEED_ADJUSTMENT_PATTERN_2, 9, {{0, 9}}),
        /* 69 */ Plain(IDS_PRINT_THE_BIDIRECTIONAL_ADJUSTMENT_PATTERN, 6, {{0, 6}}),
        /* 70 */ MakeRow(0, 0, 1, 1, {{0, 1}}, {{0, 1}}),
    };
    // The completion rows choose their page themselves; their first step has neither text nor movie.
    for (int row : {13, 19}) t[row].steps[0].nText = t[row].steps[0].nMovie = 0;
    // Row 57 departs from the numbering at its end: step 5 keeps its computed text but takes
    // another movie, and step 6 takes both from named ids. Indexes here count from 0, so 4 is step
    // 5. This must come after the list is built, or the computed ids would win.
    t[57].steps[4].nMovie = IDS_M57_5_WMV;
    t[57].steps[5].nText = IDS_CHECK_THAT_THE_MEDIA_WINDS;
    t[57].steps[5].nMovie = IDS_M57_6_WMV;
    return t;
}();

// The first two numbers are the row and the step, and together they are the key; the No text comes
// before the Yes text. There is one entry for each AskQuestion step in kTable, 19 in all, and row
// 22 alone has four, at steps 1, 5, 8 and 9. The order does not matter to the search, but a second
// entry with the same key would never be found.
constexpr GuidanceQuestion kQuestions[] = {
    {1, 2, IDS_NO, IDS_YES, 6, 6, 3, 6},           {2, 1, IDS_NO_12, IDS_YES_11, 10, 22, 2, 22},
    {3, 3, IDS_NO_3, IDS_YES_2, 16, 16, 4, 16},    {4, 2, IDS_NO_2, IDS_YES_2, 11, 11, 3, 11},
    {6, 3, IDS_NO_8, IDS_YES_7, NC, 6, 4, 6},      {7, 3, IDS_NO_4, IDS_YES_3, NC, 10, 4, 10},
    {8, 4, IDS_NO_5, IDS_YES_4, 7, 8, 5, 8},       {9, 4, IDS_NO_6, IDS_YES_5, 7, 8, 5, 8},
    {10, 3, IDS_NO_7, IDS_YES_6, 8, 8, 4, 8},      {11, 6, IDS_NO_8, IDS_YES_7, 14, 16, 7, 16},
    {12, 2, IDS_NO_9, IDS_YES_8, NC, 9, 3, 9},     {21, 1, IDS_NO_10, IDS_YES_9, NC, 3, 2, 3},
    {22, 1, IDS_NO_11, IDS_YES_10, NC, 10, 2, 10}, {22, 5, IDS_NO_11, IDS_YES_10, 8, 10, 6, 10},
    {22, 8, IDS_NO_11, IDS_YES_10, 9, 10, 2, 10},  {22, 9, IDS_NO_11, IDS_YES_10, NC, 10, 10, 10},
    {23, 1, IDS_NO_11, IDS_YES_10, NC, 7, 2, 7},   {23, 7, IDS_NO_11, IDS_YES_10, NC, 7, 2, 7},
    {23, 4, IDS_NO_11, IDS_YES_10, 7, 7, 5, 7},
};

// Each set has its id, the number of rows and the rows in the order they are listed, which is not
// numeric: set 100 puts row 18 after row 1 and row 15 before row 12. The count is written by hand
// and must match the list, because row 0 is a real row and so a zero cannot mark the end. Sets 100
// and 111 differ only in their nozzle print row, 22 against 23, so a change to one usually
// concerns the other.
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

// Has static lifetime because GuidanceTableStep returns a reference to it; a local object would be
// gone by the time the caller reads it.
constexpr GuidanceStep kNoStep{};

}  // namespace

// A bad number, such as -1, gives the blank row, so callers get a valid reference and need no
// check. They cannot tell this from a request for the blank row itself.
const GuidanceRow& GuidanceTableRow(int nRow) {
    if (nRow < 0 || nRow >= kGuidanceRows) return kTable[kGuidanceBlankRow];
    return kTable[static_cast<std::size_t>(nRow)];
}

// The row is resolved first, so a bad row number is answered from the blank row and its own last
// step.
const GuidanceStep& GuidanceTableStep(int nRow, int nStep) {
    const GuidanceRow& r = GuidanceTableRow(nRow);
    // Steps count from 1: for row 17, which has two, step 2 reads steps[1], while 0 and 3 give the
    // empty step. The last comparison keeps the index inside the array even if a row claimed more
    // steps than it can hold.
    if (nStep < 1 || nStep > r.nLastStep || nStep > kGuidanceMaxSteps) return kNoStep;
    return r.steps[nStep - 1];
}

// Null is the normal answer for a step without a question, so callers must test it. The pointer
// refers to the constant table and must not be freed.
const GuidanceQuestion* FindGuidanceQuestion(int nRow, int nStep) {
    for (const GuidanceQuestion& q : kQuestions)
        if (q.nRow == nRow && q.nStep == nStep) return &q;
    return nullptr;
}

// Ids run from 100 to 111 but are searched, not used as an index, so gaps and reordering do no
// harm. Unlike a bad row number, an unknown id has no blank substitute and returns null.
const GuidancePhaseSet* FindGuidancePhaseSet(int nId) {
    for (const GuidancePhaseSet& s : kPhaseSets)
        if (s.nId == nId) return &s;
    return nullptr;
}
