/*
 * Turns a text chosen on a panel into a record code by searching small tables of string ids and
 * codes. The functions hand their table to CodeFromText, which compares with the string table and
 * takes the first row that matches. Where texts or codes depend on the printer,
 * IRecordContext::Current() chooses the table at the moment of the call.
 */
#include "records/PrintPatternCodes.h"

#include "records/RecordContext.h"
#include "records/RecordText.h"
#include "res/named_ids.h"

int PatternFromModeText(const std::wstring& strText) {
    static constexpr TextCode k[] = {
        {IDS_OFF_3, 10}, {IDS_MODE_1_2, 11}, {IDS_MODE_2, 12}, {IDS_MODE_3, 13}, {IDS_MODE_4, 14}};
    return CodeFromText(strText, k);
}

int PatternFromBiDirTextGLN(const std::wstring& strText) {
    // The automatic entry shares code 4 with adjustment 1, so the code alone does not tell which
    // of the two was chosen.
    static constexpr TextCode k[] = {{IDS_BIDIRECTIONAL_ADJUSTMENT_1_2, 4},
                                     {IDS_BIDIRECTIONAL_ADJUSTMENT_2_2, 5},
                                     {IDS_BIDIRECTIONAL_ADJUSTMENT_3_2, 6},
                                     {IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT_2, 4}};
    return CodeFromText(strText, k);
}

int PatternFromCheckNumberXQ(const std::wstring& strText) {
    static constexpr TextCode kPlain[] = {{IDS_1, 11}, {IDS_2, 12}, {IDS_3, 13}, {IDS_4, 14}};
    // The codes skip 3: the text of IDS_3 gives 4 here but 13 in the other table, so a code cannot
    // be computed from the number shown.
    static constexpr TextCode kOther[] = {{IDS_1, 1}, {IDS_2, 2}, {IDS_3, 4}, {IDS_4, 5}};
    return IRecordContext::Current().IsModelXQ() ? CodeFromText(strText, kPlain)
                                                 : CodeFromText(strText, kOther);
}

int PatternFromBiDirTextXQ(const std::wstring& strText) {
    // Automatic has code 0, which is also the result for a text that matches nothing; a caller
    // cannot tell the two apart by the result.
    static constexpr TextCode kPlain[] = {{IDS_BIDIRECTIONAL_ADJUSTMENT_1, 11},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_2, 12},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_3, 13},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_4, 14},
                                          {IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT, 0}};
    // Here automatic shares code 2 with adjustment 2.
    static constexpr TextCode kOther[] = {{IDS_BIDIRECTIONAL_ADJUSTMENT_1, 1},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_2, 2},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_3, 4},
                                          {IDS_BIDIRECTIONAL_ADJUSTMENT_4, 5},
                                          {IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT, 2}};
    // The neutral context answers false, so kOther is used until the program has installed its own
    // context.
    return IRecordContext::Current().IsModelXQ() ? CodeFromText(strText, kPlain)
                                                 : CodeFromText(strText, kOther);
}

int AutoBiDirModeFromTextXQ(const std::wstring& strText) {
    static constexpr TextCode k[] = {{IDS_1_FASTEST_FAST, 17},
                                     {IDS_2_STANDARD, 18},
                                     {IDS_3_HIGH_QUALITY_3, 19},
                                     {IDS_4_HIGHEST_QUALITY_3, 20},
                                     {IDS_ALL_PRINT_MODES_3, 21}};
    return CodeFromText(strText, k);
}

int PatternFromCheckNumberZW(const std::wstring& strText) {
    static constexpr TextCode k[] = {{IDS_1, 101}, {IDS_2, 102}, {IDS_3, 103}, {IDS_4, 104}};
    return CodeFromText(strText, k);
}

int AutoBiDirModeFromTextZW(const std::wstring& strText) {
    static constexpr TextCode kPlain[] = {{IDS_1_FASTEST_FAST_SPEED_PRIORITY, 7},
                                          {IDS_2_STANDARD_QUALITY_PRIORITY, 8},
                                          {IDS_3_HIGH_QUALITY, 9},
                                          {IDS_4_HIGHEST_QUALITY, 10},
                                          {IDS_ALL_PRINT_MODES, 11}};
    // Both tables give codes 7 to 11 in the same order and differ only in their string ids, so a
    // new mode needs a row in each.
    static constexpr TextCode kVariant[] = {{IDS_1_FAST_SPEED_PRIORITY, 7},
                                            {IDS_2_STANDARD_QUALITY_PRIORITY_2, 8},
                                            {IDS_3_HIGH_QUALITY_2, 9},
                                            {IDS_4_HIGHEST_QUALITY_2, 10},
                                            {IDS_ALL_PRINT_MODES_2, 11}};
    return IRecordContext::Current().HasModelVariant() ? CodeFromText(strText, kVariant)
                                                       : CodeFromText(strText, kPlain);
}
