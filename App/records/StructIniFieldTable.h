// Builds the static field tables of the media-record converters.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "records/StructIniCnv.h"

class CIniFieldTable {
public:
    // A scalar row (count 0) or a HEX row with its element count.
    void Add(const wchar_t* pszKey, int nType, int nPosition, int nCount = 0) {
        m_rows.push_back({pszKey, nType, nPosition, nCount, nullptr});
    }
    // A row whose key is built at run time; the text lives as long as the table.
    void AddOwned(std::wstring strKey, int nType, int nPosition) {
        m_keys.push_back(std::move(strKey));
        m_rows.push_back({m_keys.back().c_str(), nType, nPosition, 0, nullptr});
    }
    const IniFieldDef* Rows() const { return m_rows.data(); }
    int Count() const { return static_cast<int>(m_rows.size()); }

private:
    std::deque<std::wstring> m_keys;  // stable addresses
    std::vector<IniFieldDef> m_rows;
};

// "BiDirVal" + set + side + "_" + number for sets 1..4, sides L and R, numbers 1..8 (rows in that
// order), at 24 + 32 x (set - 1) + 16 x side + 2 x (number - 1); the XQ and ZW tables share them.
inline void AddBiDirValRows(CIniFieldTable& t) {
    for (int set = 1; set <= 4; ++set) {
        for (int side = 0; side < 2; ++side) {
            for (int n = 1; n <= 8; ++n) {
                t.AddOwned(
                    L"BiDirVal" + std::to_wstring(set) + (side ? L"R" : L"L") + L"_" + std::to_wstring(n),
                    CStructIniCnv::TYPE_UIM, 24 + 32 * (set - 1) + 16 * side + 2 * (n - 1));
            }
        }
    }
}
