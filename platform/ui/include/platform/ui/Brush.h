#pragma once
// CBrush: a solid colour for fills and for OnCtlColor answers.
#include "platform/ui/WinTypes.h"

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) : m_colour(colour), m_bValid(true) {}
    BOOL CreateSolidBrush(COLORREF colour) {
        m_colour = colour;
        m_bValid = true;
        return TRUE;
    }
    void DeleteObject() { m_bValid = false; }
    bool IsNull() const { return !m_bValid; }
    COLORREF GetColor() const { return m_colour; }
    static const CBrush* GetStockBrush(int index);  // WHITE_BRUSH, BLACK_BRUSH; NULL_BRUSH is null

private:
    COLORREF m_colour = 0;
    bool m_bValid = false;
};
