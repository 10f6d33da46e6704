/*
 * Checks the XQ ink history through the shared CheckHistory, over a fixed 8 blocks; the model
 * variant accepts one more type code, 0x9000.
 */
#include "records/InfoInkHisXQ.h"

int CInfoInkHisXQ::Check() {
    m_nCorrect = 0;
    static constexpr int32_t kColors[] = {0, 1, 2, 3, 4, 5, 10, 11, 0x8000};
    static constexpr int32_t kTypes[] = {0, 1, 2, 0x8001, 0x8002, 0x8040, 0x8080};
    static constexpr int32_t kTypesVariant[] = {0, 1, 2, 0x8001, 0x8002, 0x8040, 0x8080, 0x9000};
    if (AppModelVariant()) {
        CheckHistory(8, kColors, kTypesVariant);
    } else {
        CheckHistory(8, kColors, kTypes);
    }
    return m_nCorrect;
}
