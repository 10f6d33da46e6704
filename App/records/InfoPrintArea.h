// The print-area record (20 bytes, all families) and the three-byte special-print record.
#pragma once

#include "records/InfoData.h"

class CInfoPrintArea : public CInfoData {};
class CInfoPrintAreaGLN : public CInfoImage<CInfoPrintArea, 20> {};
class CInfoPrintAreaXQ : public CInfoImage<CInfoPrintArea, 20> {};
class CInfoPrintAreaZW : public CInfoImage<CInfoPrintArea, 20> {};

class CInfoSpecialPrint : public CInfoData {};
class CInfoSpecialPrintGLN : public CInfoImage<CInfoSpecialPrint, 3> {};
class CInfoSpecialPrintXQ : public CInfoImage<CInfoSpecialPrint, 3> {};
class CInfoSpecialPrintZW : public CInfoImage<CInfoSpecialPrint, 3> {};
