// Columns in the ZW head order Lc, Lm, C, Y, K, M, Gy; Gy is left out on six-ink printers.
#include "dialogs/DlgHeadInfoZW.h"

#include "core/OrvnApp.h"

namespace {

constexpr CDlgHeadInfo::Color kColors[7] = {{16104, 0x000000, 0xFFFF00}, {16105, 0x000000, 0xFF00FF},
                                            {16102, 0xFFFFFF, 0xFF0000}, {16100, 0x000000, 0x00FFFF},
                                            {16103, 0xFFFFFF, 0x000000}, {16101, 0x000000, 0x0000FF},
                                            {16106, 0x000000, 0x5F5F5F}};
constexpr int kGyRow = 6;
constexpr uint32_t kLockLevel = 4;

}  // namespace

// position, colour, serial, made, start, history, (none), rank A B, offset A B, dots, jams, type,
// nozzles, lock marks, lock icon
const CDlgHeadInfo::Row CDlgHeadInfoZW::kRows[7] = {
    {0, 11115, 14067, 12851, 12859, 12867, 0, 14043, 14049, 14055, 14061, 14073, 14079, 12895, 14085, 12912,
     13277},
    {1, 11114, 14068, 12850, 12858, 12866, 0, 14044, 14050, 14056, 14062, 14074, 14080, 12896, 14095, 12922,
     13278},
    {2, 11112, 14070, 12848, 12856, 12864, 0, 14046, 14052, 14058, 14064, 14076, 14082, 12897, 14115, 12932,
     13279},
    {3, 11110, 14072, 12846, 12854, 12862, 0, 14048, 14054, 14060, 14066, 14078, 14084, 12898, 14135, 12942,
     13280},
    {4, 11113, 14069, 12849, 12857, 12865, 0, 14045, 14051, 14057, 14063, 14075, 14081, 12899, 14105, 12952,
     13281},
    {5, 11111, 14071, 12847, 12855, 12863, 0, 14047, 14053, 14059, 14065, 14077, 14083, 12900, 14125, 12962,
     13282},
    {6, 11116, 12820, 12852, 12860, 12868, 0, 12812, 12814, 12816, 12818, 12822, 12824, 12901, 12826, 12972,
     13283},
};

CDlgHeadInfoZW::CDlgHeadInfoZW() : CDlgHeadInfo(IDD_HEAD_INFO_ZW, kRows, 7) {}

CDlgHeadInfo::Color CDlgHeadInfoZW::ColorOf(int nRow) const { return kColors[nRow]; }

std::wstring CDlgHeadInfoZW::HistoryText(const Row& row, bool /*bSecond*/) {
    std::wstring text;
    CInfoHead::FormatColorsZW(row.nPosition, m_HeadInfo, text);
    return text;
}

void CDlgHeadInfoZW::HideAbsent() {
    if (theApp.Kind().FeatureLevel() < kLockLevel)
        for (const Row& r : kRows) HideLocks(r);
    if (theApp.m_nInkColors == 6) HideColumn(kRows[kGyRow]);
}
