#include "dialogs/DlgPrinterManualTab.h"

#include <algorithm>
#include <iterator>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace printer_usage {

bool HasAutoNozzleMap() { return theApp.Kind().FeatureLevel() >= 4; }
bool UsesInkPacks() { return theApp.Kind().UsesInkPacks(); }
bool UsesInkBottles() { return theApp.Kind().UsesInkBottles(); }
bool HasExtraIonizer() { return theApp.Kind().HasExtraIonizer(); }

const PrinterUsageChapter kChaptersXQ3[6] = {
    {38664,
     38560,
     5,
     {{38670, 38641, 38599, nullptr},
      {38671, 38642, 38600, nullptr},
      {38672, 38643, 38601, nullptr},
      {38673, 38644, 38602, nullptr},
      {38674, 38645, 38603, nullptr}}},
    {38665,
     38694,
     5,
     {{38676, 38646, 38695, nullptr},
      {38677, 38647, 38696, nullptr},
      {38678, 38648, 38697, nullptr},
      {38679, 38649, 38698, nullptr},
      {38680, 38650, 38699, nullptr}}},
    {38666, 38561, 2, {{38681, 38651, 38605, nullptr}, {38682, 38652, 38606, nullptr}}},
    {38667,
     38562,
     4,
     {{38683, 38653, 38607, nullptr},
      {38685, 38655, 38702, nullptr},
      {38686, 38656, 38703, nullptr},
      {38687, 38657, 38609, nullptr}}},
    {38668,
     38563,
     3,
     {{38688, 38658, 38610, nullptr}, {38689, 38659, 38611, nullptr}, {38690, 38660, 38612, nullptr}}},
    {38669,
     38564,
     5,
     {{38691, 38661, 38613, nullptr},
      {38692, 38662, 38614, nullptr},
      {38693, 38663, 38615, nullptr},
      {38705, 38706, 38709, nullptr},
      {38707, 38708, 38710, nullptr}}},
};

const PrinterUsageChapter kChaptersZW[6] = {
    {38555,
     38560,
     7,
     {{38565, 38582, 38599, nullptr},
      {38566, 38583, 38600, nullptr},
      {38627, 38628, 38629, HasAutoNozzleMap},
      {38567, 38584, 38601, nullptr},
      {38568, 38585, 38602, nullptr},
      {38569, 38586, 38603, nullptr},
      {38570, 38587, 38604, nullptr}}},
    {38556, 38561, 2, {{38571, 38588, 38605, nullptr}, {38572, 38589, 38606, nullptr}}},
    {38557,
     38562,
     4,
     {{38573, 38590, 38607, nullptr},
      {38574, 38591, 38608, nullptr},
      {38575, 38592, 38609, nullptr},
      {38633, 38634, 38635, nullptr}}},
    {38558,
     38563,
     4,
     {{38576, 38593, 38610, nullptr},
      {38577, 38594, 38611, nullptr},
      {38578, 38595, 38612, nullptr},
      {38621, 38623, 38622, nullptr}}},
    {38559,
     38564,
     6,
     {{38579, 38596, 38613, nullptr},
      {38580, 38597, 38614, nullptr},
      {38581, 38598, 38615, UsesInkPacks},
      {38620, 38618, 38616, UsesInkBottles},
      {38624, 38626, 38625, nullptr},
      {38630, 38631, 38632, HasExtraIonizer}}},
    {38636, 38637, 1, {{38638, 38639, 38640, nullptr}}},
};

}  // namespace printer_usage

namespace {
bool Visible(const PrinterUsageItem& item) { return item.pVisible == nullptr || item.pVisible(); }
}  // namespace

CDlgPrinterManualTab::CDlgPrinterManualTab(UINT nIDTemplate, CWnd* /*pParent*/) : CDialog(nIDTemplate) {
    for (int i = 0; i < kChapters; ++i)
        MapCommand(kTabButton[i], BN_CLICKED, [this, i] { SelectChapter(i); });
    for (int k = 0; k < kMaxSlots; ++k) MapCommand(kSlotButton[k], BN_CLICKED, [this, k] { OpenItem(k); });
    MapCommand(kCheck, BN_CLICKED, [this] { OnCheck(); });
}

void CDlgPrinterManualTab::Show(int nID, bool bShow) {
    if (CWnd* p = GetDlgItem(nID)) p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDlgPrinterManualTab::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool addIn = theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability);
    for (int k = 0; k < kMaxSlots; ++k)
        if (CWnd* p = GetDlgItem(kSlotButton[k])) p->EnableWindow(addIn);
    CheckDlgButton(kCheck, theApp.GetSettingInt(L"DontOpenPrinterUsage") != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_nCurChapter = -1;
    SelectChapter(0);
    return TRUE;
}

void CDlgPrinterManualTab::HideChapterTab(int i) {
    for (const int* ids : {kTabButton, kTabPicture, kTabNormal, kTabSelected}) Show(ids[i], false);
}

void CDlgPrinterManualTab::SelectChapter(int i) {
    if (i < 0 || i >= m_nChapterCount || i >= kChapters || i == m_nCurChapter) return;
    m_nCurChapter = i;
    for (int k = 0; k < kChapters; ++k) {
        if (k == i) {
            Show(kTabSelected[k], true);
            Show(kTabNormal[k], false);
        } else if (CWnd* p = GetDlgItem(kTabButton[k]); p && (p->GetStyle() & WS_VISIBLE) != 0) {
            Show(kTabNormal[k], true);
            Show(kTabSelected[k], false);
        }
    }
    const PrinterUsageChapter& chapter = m_chapters[i];
    const int slots = std::min(GetItemSlotCount(), static_cast<int>(kMaxSlots));
    int s = 0;
    for (int n = 0; n < std::clamp(chapter.nItems, 0, 8) && s < slots; ++n) {
        const PrinterUsageItem& item = chapter.items[n];
        if (!Visible(item)) continue;
        SetDlgItemText(kSlotCaption[s], res::Resources::LoadString(item.nCaptionId));
        for (int id : {kSlotPicture[s], kSlotButton[s], kSlotCaption[s]}) Show(id, true);
        ++s;
    }
    for (; s < slots; ++s)
        for (int id : {kSlotPicture[s], kSlotButton[s], kSlotCaption[s]}) Show(id, false);
    SetDlgItemText(kTitle, res::Resources::LoadString(chapter.nCaptionId));
}

const PrinterUsageItem* CDlgPrinterManualTab::FindVisibleItem(int k) const {
    if (m_nCurChapter < 0 || m_nCurChapter >= kChapters || k < 0) return nullptr;
    const PrinterUsageChapter& chapter = m_chapters[m_nCurChapter];
    for (int n = 0; n < std::clamp(chapter.nItems, 0, 8); ++n)
        if (Visible(chapter.items[n]) && k-- == 0) return &chapter.items[n];
    return nullptr;
}

void CDlgPrinterManualTab::OpenItem(int k) {
    if (const PrinterUsageItem* item = FindVisibleItem(k))
        theApp.ShowPdf(this, orvn::FromUtf8(res::Resources::LoadString(IDS_PRINTER_USAGE)), item->nPdfId);
}

void CDlgPrinterManualTab::OnCheck() {
    const UINT state = IsDlgButtonChecked(kCheck);
    if (state == BST_CHECKED || state == BST_UNCHECKED)
        theApp.SetSettingInt(L"DontOpenPrinterUsage", state == BST_CHECKED ? 1 : 0);
}

CDlgPrinterManualXQ3::CDlgPrinterManualXQ3() : CDlgPrinterManualTab(IDD_PRINTER_MANUAL_XQ3) {
    m_nChapterCount = 6;
    std::copy(std::begin(printer_usage::kChaptersXQ3), std::end(printer_usage::kChaptersXQ3), m_chapters);
}

CDlgPrinterManualZW::CDlgPrinterManualZW() : CDlgPrinterManualTab(IDD_PRINTER_MANUAL_ZW) {
    m_nChapterCount = 6;
    std::copy(std::begin(printer_usage::kChaptersZW), std::end(printer_usage::kChaptersZW), m_chapters);
}

BOOL CDlgPrinterManualZW::OnInitDialog() {
    CDlgPrinterManualTab::OnInitDialog();
    if (theApp.Kind().HasExternalDryer() || (theApp.TrafficSignModeUnlocked && theApp.TrafficSignModeOn))
        return TRUE;
    for (int i = 0; i < kChapters; ++i)
        if (m_chapters[i].nCaptionId == 38637) HideChapterTab(i);
    return TRUE;
}
