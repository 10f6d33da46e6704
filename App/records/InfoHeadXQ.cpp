/*
 * Checks all eight XQ head entries but leaves the row mask alone.
 */
#include "records/InfoHeadXQ.h"

int CInfoHeadXQ::Check() {
    m_nCorrect = 0;
    CheckEntriesXQ(8, false);
    return m_nCorrect;
}
