// The print-area record (20 bytes, all families) and the three-byte special-print record.
#pragma once

#include "records/InfoData.h"

class CInfoPrintArea : public CInfoData {
public:
    // Byte offsets of the five big-endian words: the current media size, then the left and right
    // margins of the normal mode and of the fine draft mode.
    enum Field : int {
        mediaSize = 0,
        normalLeft = 4,
        normalRight = 8,
        fineDraftLeft = 12,
        fineDraftRight = 16
    };
};
class CInfoPrintAreaGLN : public CInfoImage<CInfoPrintArea, 20> {};
class CInfoPrintAreaXQ : public CInfoImage<CInfoPrintArea, 20> {};
class CInfoPrintAreaZW : public CInfoImage<CInfoPrintArea, 20> {};

class CInfoSpecialPrint : public CInfoData {
public:
    // Byte offsets of the fields (host order).
    enum Field : int { printCode = 0 /* u16 */, printParam = 2 /* byte */ };
};
class CInfoSpecialPrintGLN : public CInfoImage<CInfoSpecialPrint, 3> {};
class CInfoSpecialPrintXQ : public CInfoImage<CInfoSpecialPrint, 3> {};
class CInfoSpecialPrintZW : public CInfoImage<CInfoSpecialPrint, 3> {};
