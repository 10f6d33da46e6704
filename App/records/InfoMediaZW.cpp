/*
 * Checks one 256-byte ZW media slot field by field, at the offset the base class works out. The
 * slot is as large as the XQ one, but some bytes mean something else: byte 252 is CarriageSpeed
 * here and SmartPass there. Optional equipment and the capability level decide several ranges and
 * whether some bytes are checked at all.
 */
#include "records/InfoMediaZW.h"

int CInfoMediaZW::CheckSlot(int nSlot) {
    m_nCorrect = 0;
    const int s = SlotOffset(nSlot);
    if (s < 0) return 0;
    const uint32_t dwLevel = AppCapabilityLevel();
    ChkStringKana(s + 0, 8);                                             // Name
    ChkCharMinMax(s + 8, 0, 1);                                          // Registration
    ChkCharMinMax(s + 10, 0, 1);                                         // FeedAdjusted
    ChkCharMinMax(s + 11, 0, 1);                                         // BiDirAdjusted
    ChkLongMinMax(s + 12, -1, 999000);                                   // RestLength
    ChkShortMinMax(s + 16, 9700, 10600);                                 // FeedRevise
    for (int o : {18, 20, 22}) ChkShortMinMaxInclZero(s + o, 135, 495);  // After-, Print-, PreHeater
    const int nHeads = AppInkSlots();
    for (int h = 0; h < nHeads; ++h) {
        // The row stride stays 16 bytes, room for eight values, whatever AppInkSlots returns. With
        // 7 slots, the eighth value of each row is neither checked nor counted.
        for (int r = 0; r < 8; ++r) ChkShortMinMax(s + 24 + 16 * r + 2 * h, -256, 255);  // BiDirVal
    }
    ChkShortMinMax(s + 186, 0, 9999);                                                // ScanInterval
    ChkShortMinMax(s + 188, 1, 99);                                                  // ScanWait
    // Without the dryer or the traffic sign this byte keeps whatever value it holds.
    if (AppExternalDryer() || AppTrafficSignActive()) ChkCharMinMax(s + 224, 0, 1);  // ReflectiveSheetMode
    ChkCharMinMax(s + 225, 0, 1);                                                    // WindMode
    if (AppXQ3Bit()) {
        ChkCharMinMax(s + 226, 0, 2);  // Ionizer
    } else {
        ChkCharMinMax(s + 226, 0, 1);
    }
    ChkCharMinMax(s + 241, 0, 1);                     // FeedRevisePriority
    ChkCharMinMax(s + 242, 0, 1);                     // HeaterPriority
    ChkCharMinMax(s + 246, 0, 1);                     // EdgeGuard
    ChkCharMinMax(s + 247, 0, dwLevel != 0 ? 4 : 3);  // FeedMode
    ChkCharMinMax(s + 248, 0, 1);                     // BackfeedMode
    ChkCharMinMax(s + 249, 0, 3);                     // AdsorbFan
    ChkCharMinMax(s + 250, 0, 1);                     // ColorStripe
    ChkCharMinMax(s + 251, 0, dwLevel != 0 ? 2 : 1);  // SkewCheck
    ChkCharMinMax(s + 252, 0, 1);                     // CarriageSpeed
    // The level limits do not move together: level 1 already widens FeedMode to 4 and SkewCheck to
    // 2, while CleaningMode reaches 3 from level 2 on.
    ChkCharMinMax(s + 253, 0, dwLevel < 2 ? 2 : 3);   // CleaningMode
    // Up to level 3 these bytes are not checked, so values in them are not corrected here.
    if (dwLevel > 3) {
        ChkCharMinMax(s + 243, 0, 1);  // DetectMedia
        ChkCharMinMax(s + 244, 0, 1);  // DetectMediaWidth
        ChkCharMinMax(s + 254, 0, 1);  // MediaAmountMng
    }
    ChkCharMinMax(s + 255, 0, 1);  // CurrentMediaStatus
    return m_nCorrect;
}
