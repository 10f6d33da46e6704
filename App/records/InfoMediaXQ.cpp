/*
 * Checks one 256-byte media slot for the XQ models and converts SmartPass values to and from their
 * display texts. The slot layout is shared, but several ranges, and whether some bytes are checked
 * at all, depend on the model, its variant and the capability level. Both text conversions read
 * the same table, so a new entry there affects the two directions together.
 */
#include "records/InfoMediaXQ.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

int CInfoMediaXQ::CheckSlot(int nSlot) {
    m_nCorrect = 0;
    const int s = SlotOffset(nSlot);
    if (s < 0) return 0;
    const bool bXQ3 = AppIsXQ3();
    ChkStringKana(s + 0, 8);     // Name
    ChkCharMinMax(s + 8, 0, 1);  // Registration
    // Bytes 10 and 11 are checked on XQ3 and byte 9 on the other models; the bytes that do not
    // apply are left as they are and add nothing to the count.
    if (bXQ3) {
        ChkCharMinMax(s + 10, 0, 1);
        ChkCharMinMax(s + 11, 0, 1);
    } else {
        ChkCharMinMax(s + 9, 0, 1);  // Density
    }
    ChkLongMinMax(s + 12, -1, 999000);         // RestLength
    ChkShortMinMax(s + 16, 9700, 10600);       // FeedRevise
    ChkShortMinMaxInclZero(s + 18, 135, 630);  // AfterHeater
    ChkShortMinMaxInclZero(s + 20, 135, 495);  // PrintHeater
    ChkShortMinMaxInclZero(s + 22, 135, 495);  // PreHeater
    for (int h = 0; h < 8; ++h) {
        // Rows are 16 bytes apart: r = 7, h = 7 lands at s + 24 + 112 + 14 = s + 150.
        for (int r = 0; r < 8; ++r) ChkShortMinMax(s + 24 + 16 * r + 2 * h, -256, 255);  // BiDirVal
    }
    ChkShortMinMax(s + 184, -2000, 2000);  // BackFeed
    ChkShortMinMax(s + 186, 0, 9999);      // ScanInterval
    ChkShortMinMax(s + 188, 1, 99);        // ScanWait
    if (bXQ3) {
        ChkShortMinMax(s + 190, 0, 100);  // PHeadHeightAdj
    } else {
        ChkShortMinMax(s + 190, -30, 100);
    }
    ChkCharMinMax(s + 224, 0, 1);             // DetectRollEndMode
    if (!bXQ3) ChkCharMinMax(s + 240, 0, 1);  // PrintPriority
    ChkCharMinMax(s + 241, 0, 1);             // FeedRevisePriority
    ChkCharMinMax(s + 242, 0, 1);             // HeaterPriority
    if (!bXQ3) ChkCharMinMax(s + 244, 0, 1);  // PrintDir
    ChkCharMinMax(s + 246, 0, 1);             // EdgeGuard
    if (AppCapabilityLevel() > 1) {
        ChkCharMinMax(s + 247, 0, 5);  // FeedMode
    } else {
        ChkCharMinMax(s + 247, 0, 3);
    }
    ChkCharMinMax(s + 248, 0, 1);  // BackfeedMode
    ChkCharMinMax(s + 249, 0, 3);  // AdsorbFan
    ChkCharMinMax(s + 250, 0, 1);  // ColorStripe
    ChkCharMinMax(s + 251, 0, 1);  // SkewCheck
    // A model that is neither XQ nor XQ2 gets no check of this byte. On XQ2 the value 0 is out of
    // range, although XQ accepts it.
    if (AppIsXQ()) {
        ChkCharMinMax(s + 252, 0, 4);  // SmartPass
    } else if (AppIsXQ2()) {
        if (AppModelVariant()) {
            ChkCharMinMax(s + 252, 2, 3);
        } else {
            ChkCharMinMax(s + 252, 1, 3);
        }
    }
    // The other models end here, so a check added below this block runs for XQ3 only.
    if (!bXQ3) {
        ChkCharMinMax(s + 253, 0, 3);  // CleaningMode
        return m_nCorrect;
    }
    ChkCharMinMax(s + 253, 0, 4);
    ChkCharMinMax(s + 254, 0, 1);  // CarriageSpeed
    ChkCharMinMax(s + 225, 0, 3);  // SafeScanning
    return m_nCorrect;
}

namespace {
// SmartPass value and its text, in the order the texts are compared.
struct SmartPassText {
    int nStringId;
    int nValue;
};
constexpr SmartPassText kSmartPass[] = {
    {IDS_MODE_1_2, 0}, {IDS_OFF_3, 1}, {IDS_MODE_2, 2}, {IDS_MODE_3, 3}, {IDS_MODE_4, 4}};
}  // namespace

// An empty or unknown text gives 0, which is also the value of IDS_MODE_1_2, so the caller can't
// tell these cases apart.
int CInfoMediaXQ::SmartPassFromText(const std::wstring& strText) {
    if (strText.empty()) return 0;
    for (const SmartPassText& t : kSmartPass) {
        if (IsRecordText(strText, t.nStringId)) return t.nValue;
    }
    return 0;
}

// The value 1 is skipped in the loop and reaches the final return, which loads the same text its
// table entry names. A value outside the table, such as 7, ends there too.
std::wstring CInfoMediaXQ::SmartPassToText(int nValue) {
    for (const SmartPassText& t : kSmartPass) {
        if (t.nValue == nValue && nValue != 1) return LoadRecordText(t.nStringId);
    }
    return LoadRecordText(IDS_OFF_3);
}
