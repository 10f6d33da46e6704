/*
 * Checks one 160-byte GLN media slot field by field. The base class loops over the slots and
 * supplies the slot's start, to which the field offsets here are added. Two of the ranges depend
 * on the model variant and the capability level, so the same slot can pass on one printer and be
 * corrected on another.
 */
#include "records/InfoMediaGLN.h"

int CInfoMediaGLN::CheckSlot(int nSlot) {
    m_nCorrect = 0;
    const int s = SlotOffset(nSlot);
    // The count is already 0 here, so a bad slot number leaves no corrections from an earlier slot
    // behind.
    if (s < 0) return 0;
    ChkStringKana(s + 0, 6);                                             // Name
    ChkCharMinMax(s + 6, 0, 1);                                          // Registration
    ChkCharMinMax(s + 7, 0, 1);                                          // FeedPriority
    ChkShortMinMax(s + 8, 9700, 10300);                                  // FeedRevise
    ChkCharMinMax(s + 12, 0, 1);                                         // PrintPriority
    ChkCharMinMax(s + 13, 0, 3);                                         // PrintMode
    ChkCharMinMax(s + 14, 0, 1);                                         // PrintDir
    ChkCharMinMax(s + 15, 0, 1);                                         // Density
    ChkCharMinMax(s + 16, 0, 4);                                         // TrainingMode
    for (int o = 17; o <= 23; ++o) ChkCharMinMax(s + o, 0, 1);           // EdgeGuard ... HeatPriority
    for (int o : {24, 26, 28}) ChkShortMinMaxInclZero(s + o, 135, 495);  // After-, Print-, PreHeater
    ChkCharMinMax(s + 30, 0, 1);                                         // ColorStripe
    ChkCharMinMax(s + 31, 0, 1);                                         // HeadHeight
    for (int h = 0; h < 6; ++h) {
        // Rows are 12 bytes apart: r = 5, h = 5 lands at s + 32 + 60 + 10 = s + 102, just below
        // SmartPass at s + 104.
        for (int r = 0; r < 6; ++r) ChkShortMinMax(s + 32 + 12 * r + 2 * h, -120, 120);  // BiDirPos
    }
    const bool bVariant = AppModelVariant();
    if (bVariant) {
        ChkCharMinMax(s + 104, 2, 3);  // SmartPass
    } else {
        ChkCharMinMax(s + 104, 1, 3);
    }
    // The value 2 is accepted only when the capability level is not 0 and the printer is not the
    // variant.
    if (AppCapabilityLevel() == 0 || bVariant) {
        ChkCharMinMax(s + 105, 0, 1);  // CleaningMode
    } else {
        ChkCharMinMax(s + 105, 0, 2);
    }
    ChkShortMinMax(s + 108, 0, 9999);    // ScanInterval
    ChkShortMinMax(s + 110, 0, 99);      // ScanWait
    ChkLongMinMax(s + 116, -1, 999000);  // RestLength
    return m_nCorrect;
}
