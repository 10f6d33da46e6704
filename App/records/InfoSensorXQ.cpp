/*
 * Checks switch bytes and int32 readings at fixed offsets and returns m_nCorrect.
 */
#include "records/InfoSensorXQ.h"

int CInfoSensorXQ::Check() {
    m_nCorrect = 0;
    for (int o = 240; o <= 249; ++o) ChkCharMinMax(o, 0, 1);
    for (int o : {258, 267, 296}) ChkCharMinMax(o, 0, 1);
    for (int o = 300; o <= 303; ++o) ChkCharMinMax(o, 0, 1);
    for (int o = 308; o <= 313; ++o) ChkCharMinMax(o, 0, 1);
    ChkCharMinMax(320, 0, 1);
    // The readings lie in pairs 8 bytes apart: k = 0 checks 116 and 120, k = 7 checks 172 and 176.
    for (int k = 0; k < 8; ++k) {
        ChkLongMinMax(116 + 8 * k, 0, 1000);
        ChkLongMinMax(120 + 8 * k, 0, 1000);
        for (int o : {250, 259, 268, 276, 284}) ChkCharMinMax(o + k, 0, 1);
    }
    return m_nCorrect;
}
