// The ZW large-log list: one 16-bit word, the request on the way out and the bit mask of the
// available large logs on the way back (0x2000 usage job log, 0x4000 usage totals).
#pragma once

#include "records/InfoData.h"

class CInfoLargeLogList : public CInfoData {
public:
    virtual void SetRequest() = 0;
};

class CInfoLargeLogListZW : public CInfoImage<CInfoLargeLogList, 2> {
public:
    void SetRequest() override { SetUInt16(0, 0x6000); }
    uint16_t GetWord() const { return GetUInt16(0); }
};

// The ZW usage logs, stored as they come.
class CInfoClickChargeJobLog : public CInfoData {};
class CInfoClickChargeJobLogZW : public CInfoImage<CInfoClickChargeJobLog, 232404> {};
class CInfoClickChargeTotalLog : public CInfoData {};
class CInfoClickChargeTotalLogZW : public CInfoImage<CInfoClickChargeTotalLog, 4716> {};
