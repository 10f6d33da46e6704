// Builds the static field tables of the media-record converters.
#pragma once

#include <string>
#include <vector>

#include "records/StructIniCnv.h"

class CIniFieldTable {
public:
    // A scalar row (count 0) or a HEX row with its element count.
    void Add(const wchar_t* pszKey, int nType, int nPosition, int nCount = 0) {
        m_rows.push_back({pszKey, nType, nPosition, nCount, nullptr});
    }
    const IniFieldDef* Rows() const { return m_rows.data(); }
    int Count() const { return static_cast<int>(m_rows.size()); }

private:
    std::vector<IniFieldDef> m_rows;
};

// The bidirectional adjustment keys "BiDirVal" + set + side + "_" + number, by set (1..4), side (L
// before R), then number (1..8): key i is at 24 + 2 x i, i.e. 24 + 32 x (set - 1) + 16 x side +
// 2 x (number - 1). The XQ and ZW tables share them.
inline constexpr const wchar_t* kBiDirValKeys[64] = {
    L"BiDirVal1L_1", L"BiDirVal1L_2", L"BiDirVal1L_3", L"BiDirVal1L_4", L"BiDirVal1L_5", L"BiDirVal1L_6",
    L"BiDirVal1L_7", L"BiDirVal1L_8", L"BiDirVal1R_1", L"BiDirVal1R_2", L"BiDirVal1R_3", L"BiDirVal1R_4",
    L"BiDirVal1R_5", L"BiDirVal1R_6", L"BiDirVal1R_7", L"BiDirVal1R_8", L"BiDirVal2L_1", L"BiDirVal2L_2",
    L"BiDirVal2L_3", L"BiDirVal2L_4", L"BiDirVal2L_5", L"BiDirVal2L_6", L"BiDirVal2L_7", L"BiDirVal2L_8",
    L"BiDirVal2R_1", L"BiDirVal2R_2", L"BiDirVal2R_3", L"BiDirVal2R_4", L"BiDirVal2R_5", L"BiDirVal2R_6",
    L"BiDirVal2R_7", L"BiDirVal2R_8", L"BiDirVal3L_1", L"BiDirVal3L_2", L"BiDirVal3L_3", L"BiDirVal3L_4",
    L"BiDirVal3L_5", L"BiDirVal3L_6", L"BiDirVal3L_7", L"BiDirVal3L_8", L"BiDirVal3R_1", L"BiDirVal3R_2",
    L"BiDirVal3R_3", L"BiDirVal3R_4", L"BiDirVal3R_5", L"BiDirVal3R_6", L"BiDirVal3R_7", L"BiDirVal3R_8",
    L"BiDirVal4L_1", L"BiDirVal4L_2", L"BiDirVal4L_3", L"BiDirVal4L_4", L"BiDirVal4L_5", L"BiDirVal4L_6",
    L"BiDirVal4L_7", L"BiDirVal4L_8", L"BiDirVal4R_1", L"BiDirVal4R_2", L"BiDirVal4R_3", L"BiDirVal4R_4",
    L"BiDirVal4R_5", L"BiDirVal4R_6", L"BiDirVal4R_7", L"BiDirVal4R_8",
};

inline void AddBiDirValRows(CIniFieldTable& t) {
    for (int i = 0; i < 64; ++i) t.Add(kBiDirValKeys[i], CStructIniCnv::TYPE_UIM, 24 + 2 * i);
}
