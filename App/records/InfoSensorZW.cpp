/*
 * Checks switch bytes and int32 readings, some of them per ink slot, and returns m_nCorrect.
 */
#include "records/InfoSensorZW.h"

int CInfoSensorZW::Check() {
    m_nCorrect = 0;
    for (int o = 280; o <= 289; ++o) ChkCharMinMax(o, 0, 1);
    ChkCharMinMax(302, 0, 1);
    ChkCharMinMax(339, 0, 1);
    for (int o = 343; o <= 348; ++o) ChkCharMinMax(o, 0, 1);
    // With 4 slots the pairs run from 116 to 144; readings of further slots are left unchecked.
    const int nSlots = AppInkSlots();
    for (int i = 0; i < nSlots; ++i) {
        ChkLongMinMax(116 + 8 * i, 0, 1000);
        ChkLongMinMax(120 + 8 * i, 0, 1000);
        for (int o : {294, 303, 319, 327}) ChkCharMinMax(o + i, 0, 1);
    }
    if (AppExternalDryer() || AppTrafficSignActive()) ChkCharMinMax(368, 0, 1);
    return m_nCorrect;
}
