// The log kinds of the three families: one class each over its record and its row of data.
#pragma once

#include "logs/Log.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadGLN.h"
#include "records/InfoHeadLog.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoHeadZW.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoInkHisXQ.h"
#include "records/InfoInkHisZW.h"
#include "records/InfoMainteLog.h"
#include "records/InfoPrinterGLN.h"
#include "records/InfoPrinterXQ.h"
#include "records/InfoPrinterZW.h"

namespace logkind {
using C = CsvLayout;
// Binds each log kind to its file names, CSV layout, entry count and loading rule, then derives
// one class for each pairing of a record type with such a row. CLogOf takes the row as a reference
// template argument, which needs an object with static storage, and CLog works from that reference
// when it reads, saves and loads. The classes add no code of their own: a new kind needs a row
// here and, unless logs_detail::ReadInto already takes its record, an overload there.
inline constexpr LogKindDef kErrorGLN{"OV_ERROR.BIN", "OV_ERROR.CSV", C::Error, 1023, true};
// The count goes with the block size: 1023 entries of 8 bytes after the first 4 bytes take 8188
// bytes. A smaller count would leave entries out of the CSV; a larger one is stopped by the size
// check in ForEntries.
inline constexpr LogKindDef kMainteGLN{"OV_MAINTE.BIN", "OV_MAINTE.CSV", C::Mainte, 1023, true};
inline constexpr LogKindDef kPrinterGLN{"OV_PRINTER.BIN", "OV_PRINTER.CSV", C::PrinterGLN, 0, true};
// The null CSV name makes SaveCsv return 1 without writing, and the false makes Load return 1
// without touching the record, so a successful Load here does not mean that data was read.
inline constexpr LogKindDef kHeadExchangeGLN{"OV_HEADMAINTE.BIN", nullptr, C::None, 0, false};
inline constexpr LogKindDef kInkHisGLN{"OV_INKLOG.BIN", nullptr, C::None, 0, false};
inline constexpr LogKindDef kHeadGLN{"OV_HEAD.BIN", nullptr, C::None, 0, false};
// Shares its file names with kErrorGLN although 1477 entries take 64992 bytes, not 45016, so both
// forms write the same working copy in a log folder.
inline constexpr LogKindDef kErrorXQ1{"OV_ERROR.BIN", "OV_ERROR.CSV", C::Error, 1477, true};
inline constexpr LogKindDef kMainteXQ1{"OV_MAINTE.BIN", "OV_MAINTE.CSV", C::Mainte, 3000, true};
inline constexpr LogKindDef kTotalMainteXQ{"OV_TOTALMAINTE.BIN", "OV_TOTALMAINTE.CSV", C::TotalMainte, 0,
                                           true};
inline constexpr LogKindDef kPrinterXQ{"OV_PRINTER.BIN", "OV_PRINTER.CSV", C::PrinterXQ, 0, true};
// The 256 is not used for this layout: HeadExchangeTable has its own fixed 256, so a change here
// alone leaves the CSV as it is.
inline constexpr LogKindDef kHeadExchangeXQ{"OV_HEADREPLACEMENT.BIN", "OV_HEADREPLACEMENT.CSV",
                                            C::HeadExchange, 256, false};
inline constexpr LogKindDef kHeadExchangeXQ2{"OV_HEADREPLACEMENT.BIN", "OV_HEADREPLACEMENT.CSV",
                                             C::HeadExchangeRev2, 256, false};
inline constexpr LogKindDef kInkHisXQ{"OV_INKLOG.BIN", nullptr, C::None, 0, false};
inline constexpr LogKindDef kHeadXQ{"OV_HEAD.BIN", nullptr, C::None, 0, false};
inline constexpr LogKindDef kErrorZW{"ERROR.BIN", "ERROR.CSV", C::Error, 1477, true};
inline constexpr LogKindDef kMainteZW{"MAINTE.BIN", "MAINTE.CSV", C::Mainte, 3000, true};
inline constexpr LogKindDef kPrinterZW{"PRINTER.BIN", "PRINTER.CSV", C::PrinterZW, 0, true};
inline constexpr LogKindDef kHeadExchangeZW{"HEADREP.BIN", "HEADREP.CSV", C::HeadExchangeZW, 256, false};
inline constexpr LogKindDef kInkHisZW{"INKLOG.BIN", nullptr, C::None, 0, false};
inline constexpr LogKindDef kHeadZW{"HEADINFO.BIN", nullptr, C::None, 0, false};
}  // namespace logkind

class CLogErrorGLN : public CLogOf<CInfoErrorLogGLN, logkind::kErrorGLN> {};
class CLogMainteGLN : public CLogOf<CInfoMainteLogGLN, logkind::kMainteGLN> {};
class CLogPrinterGLN : public CLogOf<CInfoPrinterGLN, logkind::kPrinterGLN> {};
class CLogHeadExchangeGLN : public CLogOf<CInfoHeadLogGLN, logkind::kHeadExchangeGLN> {};
class CLogInkHisGLN : public CLogOf<CInfoInkHisGLN, logkind::kInkHisGLN> {};
class CLogHeadGLN : public CLogOf<CInfoHeadGLN, logkind::kHeadGLN> {};

// The first XQ layout has the GLN sizes and tables.
class CLogErrorXQ_rev0 : public CLogOf<CInfoErrorLogXQ_rev0, logkind::kErrorGLN> {};
class CLogMainteXQ_rev0 : public CLogOf<CInfoMainteLogXQ_rev0, logkind::kMainteGLN> {};
class CLogErrorXQ_rev1 : public CLogOf<CInfoErrorLogXQ_rev1, logkind::kErrorXQ1> {};
class CLogMainteXQ_rev1 : public CLogOf<CInfoMainteLogXQ_rev1, logkind::kMainteXQ1> {};
class CLogTotalMainteXQ : public CLogOf<CInfoTotalMainteLogXQ, logkind::kTotalMainteXQ> {};
class CLogPrinterXQ : public CLogOf<CInfoPrinterXQ, logkind::kPrinterXQ> {};
class CLogHeadExchangeXQ : public CLogOf<CInfoHeadLogXQ, logkind::kHeadExchangeXQ> {};
// Same record type and file names as CLogHeadExchangeXQ; the row alone differs and turns six CSV
// columns into ten.
class CLogHeadExchangeXQ_rev2 : public CLogOf<CInfoHeadLogXQ, logkind::kHeadExchangeXQ2> {};
class CLogInkHisXQ : public CLogOf<CInfoInkHisXQ, logkind::kInkHisXQ> {};
class CLogHeadXQ : public CLogOf<CInfoHeadXQ, logkind::kHeadXQ> {};

class CLogErrorZW : public CLogOf<CInfoErrorLogZW, logkind::kErrorZW> {};
class CLogMainteZW : public CLogOf<CInfoMainteLogZW, logkind::kMainteZW> {};
class CLogPrinterZW : public CLogOf<CInfoPrinterZW, logkind::kPrinterZW> {};
class CLogHeadExchangeZW : public CLogOf<CInfoHeadLogZW, logkind::kHeadExchangeZW> {};
class CLogInkHisZW : public CLogOf<CInfoInkHisZW, logkind::kInkHisZW> {};
class CLogHeadZW : public CLogOf<CInfoHeadZW, logkind::kHeadZW> {};
