/*
 * Checks the int32 readings in steps of 4 bytes and the switch states byte by byte, returning
 * m_nCorrect.
 */
#include "records/InfoSensorGLN.h"

int CInfoSensorGLN::Check() {
    m_nCorrect = 0;
    for (int o = 4; o <= 24; o += 4) ChkLongMinMax(o, -200, 1000);
    for (int o = 36; o <= 56; o += 4) ChkLongMinMax(o, 0, 1000);
    for (int o = 100; o <= 117; ++o) ChkCharMinMax(o, 0, 1);
    for (int o = 120; o <= 125; ++o) ChkCharMinMax(o, 0, 1);
    return m_nCorrect;
}
