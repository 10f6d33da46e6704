/*
 * Restarts the correction count and checks 8 entries of the XQ ink record through the shared entry
 * check.
 */
#include "records/InfoInkXQ.h"

#include "records/InkEntryChecks.h"

int CInfoInkXQ::Check() {
    m_nCorrect = 0;
    CheckInkEntriesXQ(*this, 8);
    return m_nCorrect;
}
