// A document downloaded from a ZW printer (its PDF files and its trace), held in a growable byte
// vector: GetData is the vector's first byte and GetSize its length.
#pragma once

#include <vector>

#include "records/InfoData.h"

class CInfoDocument : public CInfoData {
public:
    uint8_t* GetData() override { return m_vData.empty() ? nullptr : m_vData.data(); }
    int GetSize() override { return static_cast<int>(m_vData.size()); }
    using CInfoData::GetData;
    std::vector<uint8_t>& GetVector() { return m_vData; }

private:
    std::vector<uint8_t> m_vData;
};

class CInfoPDF : public CInfoDocument {};
class CInfoTrace : public CInfoDocument {};
