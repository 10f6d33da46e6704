// One page of a ZW bulk-data download: total size, chunk size and sequence id (host order), then
// up to 65000 data bytes.
#pragma once

#include "records/InfoData.h"

class CInfoBulkDataBuffer : public CInfoImage<CInfoData, 65012> {
public:
    static constexpr int kChunkCapacity = 65000;
    ~CInfoBulkDataBuffer() override = default;
    virtual int32_t GetTotalSize() const { return GetInt32(0); }
    virtual int32_t GetChunkSize() const { return GetInt32(4); }
    virtual int32_t GetSequenceId() const { return GetInt32(8); }
    virtual const uint8_t* GetChunk() const { return m_aImage + 12; }
};
