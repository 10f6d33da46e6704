/*
 * Reuses the XQ entry check for the ZW ink record, with the entry count taken from AppInkColors.
 */
#include "records/InfoInkZW.h"

#include "records/InkEntryChecks.h"

int CInfoInkZW::Check() {
    m_nCorrect = 0;
    CheckInkEntriesXQ(*this, AppInkColors());
    return m_nCorrect;
}
