/*
 * Converts loaded error logs to host order in place, with one entry layout for both log sizes and
 * only the entry count differing.
 */
#include "records/InfoErrorLog.h"

#include "records/InfoLogEntries.h"

namespace {
// Both counts keep the entries inside their images: 4 + 44 * 1023 = 45016 of 45056 bytes, and 4 +
// 44 * 1477 = 64992 of 65024.
void ConvertErrorEntries(CInfoErrorLog& record, int nEntries) {
    ConvertLogEntries(record, {4, 44, nEntries, {32, 34, 36, 38}, {0, 4, 8, 12, 16, 20, 24, 40}});
}
}  // namespace

void CInfoErrorLogGLN::ToHostOrder(CInfoErrorLog& record) { ConvertErrorEntries(record, 1023); }
void CInfoErrorLogZW::ToHostOrder(CInfoErrorLog& record) { ConvertErrorEntries(record, 1477); }
