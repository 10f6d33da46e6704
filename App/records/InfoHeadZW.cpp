/*
 * Checks one head entry per ink colour, at most eight, row masks included.
 */
#include "records/InfoHeadZW.h"

int CInfoHeadZW::Check() {
    m_nCorrect = 0;
    CheckEntriesXQ(AppInkColors(), true);
    return m_nCorrect;
}
