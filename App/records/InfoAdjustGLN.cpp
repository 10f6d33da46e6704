#include "records/InfoAdjustGLN.h"

int CInfoAdjustGLN::Check() {
    m_nCorrect = 0;
    for (int h = 0; h < 6; ++h) {
        ChkIntMinMax(4 + 4 * h, -120, 120);
        ChkIntMinMax(52 + 4 * h, -8, 8);
        ChkIntMinMax(100 + 4 * h, -30, 30);
        ChkIntMinMax(124 + 4 * h, -30, 30);
        ChkIntMinMax(168 + 4 * h, -40, 40);
    }
    for (int o : {148, 152, 160, 156}) ChkIntMinMax(o, -500, 500);
    ChkIntMinMax(164, -1, 1);
    for (int o = 516; o <= 564; o += 8) ChkIntMinMax(o, 0, 1);
    return m_nCorrect;
}
