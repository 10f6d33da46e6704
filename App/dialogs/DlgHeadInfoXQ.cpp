// Columns from left to right: Lg, M, Lc, K, Gy, C, Lm, Y; four-ink printers label them Y8 .. Y1.
#include "dialogs/DlgHeadInfoXQ.h"

#include "core/OrvnApp.h"

namespace {

// The first and second colour history of a head block.
constexpr int kHistory1 = 46, kHistory2 = 50;

// Per column: the label with eight ink colours, then with four.
constexpr CDlgHeadInfo::Color kColors[8][2] = {
    {{16107, 0x000000, 0xB4B4B4}, {16117, 0x000000, 0x00FFFF}},  // Lg / Y8
    {{16101, 0x000000, 0x0000FF}, {16116, 0x000000, 0x0000FF}},  // M / M7
    {{16104, 0x000000, 0xFFFF00}, {16115, 0xFFFFFF, 0xFF0000}},  // Lc / C6
    {{16103, 0xFFFFFF, 0x000000}, {16114, 0xFFFFFF, 0x000000}},  // K / K5
    {{16106, 0x000000, 0x5F5F5F}, {16113, 0xFFFFFF, 0x000000}},  // Gy / K4
    {{16102, 0xFFFFFF, 0xFF0000}, {16112, 0xFFFFFF, 0xFF0000}},  // C / C3
    {{16105, 0x000000, 0xFF00FF}, {16111, 0x000000, 0x0000FF}},  // Lm / M2
    {{16100, 0x000000, 0x00FFFF}, {16110, 0x000000, 0x00FFFF}},  // Y / Y1
};

}  // namespace

// position, colour, serial, made, start, history 1 and 2, rank A B, offset A B, dots, jams, type, nozzles
const CDlgHeadInfo::Row CDlgHeadInfoXQ::kRows[8] = {
    {7, 11117, 12821, 12853, 12861, 12869, 12903, 12813, 12815, 12817, 12819, 12823, 12825, 12911, 12836, 0,
     0},
    {6, 11111, 14071, 12847, 12855, 12863, 12904, 14047, 14053, 14059, 14065, 14077, 14083, 12900, 14125, 0,
     0},
    {5, 11115, 14067, 12851, 12859, 12867, 12905, 14043, 14049, 14055, 14061, 14073, 14079, 12895, 14085, 0,
     0},
    {4, 11113, 14069, 12849, 12857, 12865, 12906, 14045, 14051, 14057, 14063, 14075, 14081, 12899, 14105, 0,
     0},
    {3, 11116, 12820, 12852, 12860, 12868, 12907, 12812, 12814, 12816, 12818, 12822, 12824, 12901, 12826, 0,
     0},
    {2, 11112, 14070, 12848, 12856, 12864, 12908, 14046, 14052, 14058, 14064, 14076, 14082, 12897, 14115, 0,
     0},
    {1, 11114, 14068, 12850, 12858, 12866, 12909, 14044, 14050, 14056, 14062, 14074, 14080, 12896, 14095, 0,
     0},
    {0, 11110, 14072, 12846, 12854, 12862, 12910, 14048, 14054, 14060, 14066, 14078, 14084, 12898, 14135, 0,
     0},
};

CDlgHeadInfoXQ::CDlgHeadInfoXQ() : CDlgHeadInfo(IDD_HEAD_INFO_XQ, kRows, 8) {}

CDlgHeadInfo::Color CDlgHeadInfoXQ::ColorOf(int nRow) const {
    return kColors[nRow][theApp.m_nInkColors == 4 ? 1 : 0];
}

std::wstring CDlgHeadInfoXQ::HistoryText(const Row& row, bool bSecond) {
    std::wstring text;
    const int b = CInfoHead::EntryOffset(row.nPosition);
    CInfoHead::FormatColorsXQ(m_HeadInfo.GetUInt16(b + (bSecond ? kHistory2 : kHistory1)), text);
    return text;
}
