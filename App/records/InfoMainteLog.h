// The printer's maintenance log, unchecked, in the printer's byte order: 8-byte entries from offset 4
// (GLN and XQ first revision 1023 entries in 8192 bytes; XQ second revision and ZW 3000 in 24064).
#pragma once

#include "records/InfoData.h"

class CInfoMainteLog : public CInfoData {};

class CInfoMainteLogGLN : public CInfoImage<CInfoMainteLog, 8192> {
public:
    static void ToHostOrder(CInfoMainteLog& record);
    static void SwapMainteLog(CInfoMainteLog& record) { ToHostOrder(record); }
};
class CInfoMainteLogXQ_rev0 : public CInfoImage<CInfoMainteLog, 8192> {};
class CInfoMainteLogXQ_rev1 : public CInfoImage<CInfoMainteLog, 24064> {};
class CInfoMainteLogZW : public CInfoImage<CInfoMainteLog, 24064> {
public:
    static void ToHostOrder(CInfoMainteLog& record);
    static void SwapLogEntries3000(CInfoMainteLog& record) { ToHostOrder(record); }
};

// The XQ total-maintenance log (21000 bytes), stored and shown as it comes.
class CInfoTotalMainteLog : public CInfoData {};
class CInfoTotalMainteLogXQ : public CInfoImage<CInfoTotalMainteLog, 21000> {};
