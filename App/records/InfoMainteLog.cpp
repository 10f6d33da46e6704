/*
 * Supplies the layouts for converting maintenance logs; the entries end at 4 + 8 x 1023 = 8188 of
 * 8192 bytes for GLN and at 24004 of 24064 for ZW.
 */
#include "records/InfoMainteLog.h"

#include "records/InfoLogEntries.h"

void CInfoMainteLogGLN::ToHostOrder(CInfoMainteLog& record) {
    ConvertLogEntries(record, {4, 8, 1023, {}, {0, 4}});
}
void CInfoMainteLogZW::ToHostOrder(CInfoMainteLog& record) {
    ConvertLogEntries(record, {4, 8, 3000, {}, {0, 4}});
}
