// The labels are made afresh at each opening, so a window opened again shows the page's last copy.
#include "dialogs/DlgHeadInfo.h"

#include <cstdio>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "platform/ui/WinApp.h"

namespace {

// The head block's fields, from the block's start.
constexpr int kMade = 0, kStart = 12, kRankA = 20, kRankB = 24, kOffsetA = 28, kOffsetB = 32, kDots = 36,
              kJams = 44, kNozzles = 60, kType = 80, kLocks = 82;
constexpr uint64_t kDotsPerUnit = 508;

}  // namespace

CDlgHeadInfo::CDlgHeadInfo(UINT nTemplate, const Row* pRows, int nRows)
    : CDialog(nTemplate, nullptr), m_pRows(pRows), m_nRows(nRows) {}

// Takes 64 bits so that the unsigned 32-bit ranks and the signed 16-bit offsets both fit: 125
// gives "12.5" and -7 gives "-0.7".
std::string CDlgHeadInfo::TenthsText(int64_t nTenths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(nTenths) * 0.1);
    return buf;
}

// Joins three words, highest first, into a 48-bit count. Both divisions drop the remainder: words
// 1, 0, 0 make 4294967296, which gives 8454660 and then "8 [Mdot]". Even the largest count ends
// near 554084, so the cast to int holds it.
std::string CDlgHeadInfo::DotsText(uint16_t wHigh, uint16_t wMid, uint16_t wLow) {
    const uint64_t dots = (static_cast<uint64_t>(wHigh) << 32) | (static_cast<uint64_t>(wMid) << 16) | wLow;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d %s", static_cast<int>(dots / kDotsPerUnit / 1000000u), "[Mdot]");
    return buf;
}

std::string CDlgHeadInfo::HeadTypeText(uint16_t wType) {
    if (wType >= 26) return "?";
    return std::string(1, static_cast<char>('A' + wType));
}

BOOL CDlgHeadInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    m_labels.clear();
    m_colors.clear();
    m_locks.clear();
    auto attach = [this](UINT nID) {
        if (nID == 0) return;
        auto label = std::make_unique<CMyStatic>();
        // Only a label that attached enters the map; SetLabel passes over the others.
        if (label->Attach(this, nID)) m_labels[nID] = std::move(label);
    };
    for (int i = 0; i < m_nRows; ++i) {
        const Row& r = m_pRows[i];
        for (UINT id : {r.nSerial, r.nMade, r.nStart, r.nHistory1, r.nHistory2, r.nRankA, r.nRankB,
                        r.nOffsetA, r.nOffsetB, r.nDots, r.nJams, r.nType})
            attach(id);
        for (UINT k = 0; k < 10; ++k) {
            // The ten nozzle labels have consecutive ids from nNozzle, so 12836 covers 12836 to
            // 12845. The lock marks are numbered the same way.
            attach(r.nNozzle + k);
            if (r.nLockMark) attach(r.nLockMark + k);
        }
        if (r.nLockIcon) {
            auto icon = std::make_unique<CBmpTransStatic>();
            if (icon->Attach(this, r.nLockIcon, IDP_HEAD_LOCK)) m_locks[r.nLockIcon] = std::move(icon);
        }
        // The colour goes by the column index, not by nPosition: the first XQ column is row 0 but
        // holds position 7.
        const Color c = ColorOf(i);
        auto color = std::make_unique<CColorSwatch>();
        if (color->Attach(r.nColor, this, c.clrText, c.clrBack)) {
            color->SetWindowText(res::Resources::LoadString(c.nText));
            if (c.clrBack == 0xB4B4B4) color->SetFrame(RGB(0, 0, 0), 1);
            m_colors[r.nColor] = std::move(color);
        }
    }
    HideAbsent();
    // Without data the labels keep their template text until ShowHeadData is called with a record
    // in place.
    if (m_bHasData) ShowHeadData();
    NotifyShown();
    return TRUE;
}

void CDlgHeadInfo::NotifyShown() {
    if (!s_onShown) return;
    const HWND hWnd = GetSafeHwnd();
    UiPost([this, hWnd] {
        auto hook = s_onShown;  // a copy, so the hook may replace itself
        if (CWnd::IsWindow(hWnd) && hook) hook(*this);
    });
}

// Looks controls up by id in the window, not in the label map, so one loop reaches the swatch and
// the lock icon too.
void CDlgHeadInfo::HideColumn(const Row& r) {
    for (UINT id : {r.nColor, r.nSerial, r.nMade, r.nStart, r.nHistory1, r.nHistory2, r.nRankA, r.nRankB,
                    r.nOffsetA, r.nOffsetB, r.nDots, r.nJams, r.nType, r.nLockIcon})
        if (CWnd* p = id ? GetDlgItem(static_cast<int>(id)) : nullptr) p->ShowWindow(SW_HIDE);
    for (UINT k = 0; k < 10; ++k)
        if (CWnd* p = GetDlgItem(static_cast<int>(r.nNozzle + k))) p->ShowWindow(SW_HIDE);
    HideLocks(r);
}

void CDlgHeadInfo::HideLocks(const Row& r) {
    // A family without locks has 0 for the mark id as well; going on would hide the controls 0 to
    // 9, among them IDOK and IDCANCEL.
    if (r.nLockIcon == 0) return;
    if (CWnd* p = GetDlgItem(static_cast<int>(r.nLockIcon))) p->ShowWindow(SW_HIDE);
    for (UINT k = 0; k < 10; ++k)
        if (CWnd* p = GetDlgItem(static_cast<int>(r.nLockMark + k))) p->ShowWindow(SW_HIDE);
}

void CDlgHeadInfo::SetLabel(UINT nID, const std::string& strText) {
    auto it = m_labels.find(nID);
    if (it != m_labels.end()) it->second->SetText(strText);
}

void CDlgHeadInfo::ShowHeadData() {
    if (GetSafeHwnd() == nullptr) return;
    CInfoHead& rec = Record();
    for (int i = 0; i < m_nRows; ++i) {
        const Row& r = m_pRows[i];
        // The block is found by the head's position in the record, which need not follow the
        // column order.
        const int b = CInfoHead::EntryOffset(r.nPosition);
        // Each entry is a 16-bit word, so the tenth lies at block offset 78, just before the type
        // at 80.
        for (UINT k = 0; k < 10; ++k)
            SetLabel(r.nNozzle + k,
                     std::to_string(static_cast<int>(rec.GetUInt16(b + kNozzles + 2 * static_cast<int>(k)))));
        if (r.nLockMark) {
            // Bit k marks nozzle entry k: a value of 5 stars entries 0 and 2. Clear bits write an
            // empty text, which removes a star from an earlier record.
            const uint16_t locks = rec.GetUInt16(b + kLocks);
            for (UINT k = 0; k < 10; ++k) SetLabel(r.nLockMark + k, (locks >> k) & 1u ? "*" : "");
        }
        std::wstring text;
        CInfoHead::FormatHeadSerial(r.nPosition, text, rec);
        SetLabel(r.nSerial, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, rec.GetUInt32(b + kMade), text);
        SetLabel(r.nMade, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, rec.GetUInt32(b + kStart), text);
        SetLabel(r.nStart, orvn::ToUtf8(text));
        SetLabel(r.nHistory1, orvn::ToUtf8(HistoryText(r, false)));
        if (r.nHistory2) SetLabel(r.nHistory2, orvn::ToUtf8(HistoryText(r, true)));
        SetLabel(r.nRankA, TenthsText(rec.GetUInt32(b + kRankA)));
        SetLabel(r.nRankB, TenthsText(rec.GetUInt32(b + kRankB)));
        // The offsets are read as signed words, so 0xFFF6 is -10 and shows "-1.0"; the ranks above
        // are unsigned.
        SetLabel(r.nOffsetA, TenthsText(rec.GetInt16(b + kOffsetA)));
        SetLabel(r.nOffsetB, TenthsText(rec.GetInt16(b + kOffsetB)));
        SetLabel(r.nDots, DotsText(rec.GetUInt16(b + kDots), rec.GetUInt16(b + kDots + 2),
                                   rec.GetUInt16(b + kDots + 4)));
        SetLabel(r.nJams, std::to_string(static_cast<int>(rec.GetUInt16(b + kJams))));
        SetLabel(r.nType, HeadTypeText(rec.GetUInt16(b + kType)));
    }
}
