// The printer's error log, unchecked and kept in the printer's byte order: 44-byte entries from
// offset 4 (GLN and XQ first revision 1023 entries in 45056 bytes; XQ second revision and ZW 1477
// entries in 65024 bytes).
#pragma once

#include "records/InfoData.h"

class CInfoErrorLog : public CInfoData {};

class CInfoErrorLogGLN : public CInfoImage<CInfoErrorLog, 45056> {
public:
    // Converts a loaded GLN or XQ first-revision log to host order in place.
    static void ToHostOrder(CInfoErrorLog& record);
    static void SwapErrorLogGLN(CInfoErrorLog& record) { ToHostOrder(record); }
};
class CInfoErrorLogXQ_rev0 : public CInfoImage<CInfoErrorLog, 45056> {};
class CInfoErrorLogXQ_rev1 : public CInfoImage<CInfoErrorLog, 65024> {};
class CInfoErrorLogZW : public CInfoImage<CInfoErrorLog, 65024> {
public:
    // Converts a loaded XQ second-revision or ZW log to host order in place.
    static void ToHostOrder(CInfoErrorLog& record);
    static void SwapErrorLogXQ(CInfoErrorLog& record) { ToHostOrder(record); }
};
