#include "records/InfoMediaAdjGLN.h"

int CInfoMediaAdjGLN::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(4, 0, 63);
    ChkShortMinMax(6, 9700, 10300);
    for (int r = 0; r < 8; ++r) {
        for (int h = 0; h < 6; ++h) ChkShortMinMax(8 + 12 * r + 2 * h, -120, 120);
    }
    return m_nCorrect;
}
