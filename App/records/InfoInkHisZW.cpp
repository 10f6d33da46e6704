/*
 * Checks the ZW ink history through the shared CheckHistory, over as many blocks as AppInkSlots
 * reports; the model variant uses shorter lists of colour and type codes.
 */
#include "records/InfoInkHisZW.h"

int CInfoInkHisZW::Check() {
    m_nCorrect = 0;
    static constexpr int32_t kColors[] = {0, 1, 2, 3, 4, 5, 10, 11, 0x8000};
    static constexpr int32_t kTypes[] = {0, 1, 2, 0x8001, 0x8002, 0x8040, 0x8080};
    static constexpr int32_t kColorsVariant[] = {0, 0x8000};
    static constexpr int32_t kTypesVariant[] = {0, 0x9000, 0x9001};
    if (AppModelVariant()) {
        CheckHistory(AppInkSlots(), kColorsVariant, kTypesVariant);
    } else {
        CheckHistory(AppInkSlots(), kColors, kTypes);
    }
    return m_nCorrect;
}
