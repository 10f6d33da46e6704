#include "dialogs/DlgPrinterManualTab.h"

#include <algorithm>
#include <iterator>

#include "controls/ButtonFace.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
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

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTabLine = RGB(160, 160, 160);  // under the tabs not chosen
constexpr COLORREF kTabMark = RGB(47, 111, 208);   // under and around the chosen tab
}  // namespace

BOOL CUsageTabButton::Attach(CWnd* pParent, UINT nID) {
    if (!CMyButton::Attach(pParent, nID)) return FALSE;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

void CUsageTabButton::SetSelected(bool bSelected) {
    if (m_bSelected == bSelected) return;
    m_bSelected = bSelected;
    Invalidate(TRUE);
}

void CUsageTabButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    const CRect rc(0, 0, lpDIS->rcItem.Width(), lpDIS->rcItem.Height());
    if (rc.Width() <= 0 || rc.Height() <= 0) return;
    CBitmap image;
    image.Create(rc.Width(), rc.Height(), kWhite);
    {
        CDC dc(image);
        if (const CFont* font = GetFont()) dc.SelectFont(*font);
        if (m_bSelected) {
            dc.FillSolidRect(rc, kWhite);
            dc.FillSolidRect(0, 0, rc.Width(), 3, kTabMark);
            dc.FillSolidRect(0, 0, 1, rc.Height(), kTabMark);
            dc.FillSolidRect(rc.Width() - 1, 0, 1, rc.Height(), kTabMark);
        } else {
            DrawPushButtonFace(&dc, rc, lpDIS->itemState, false);
        }
        // The tab picture covers the left end, about as wide as the tab is high.
        const int left = rc.Height() + 2;
        CRect text(left, 0, std::max(left + 1, rc.Width() - 3), rc.Height());
        CRect measure = text;
        const std::string caption = GetWindowText();
        dc.DrawText(caption, &measure, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
        if (measure.Height() < text.Height()) text.top += (text.Height() - measure.Height()) / 2;
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor((lpDIS->itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : kBlack);
        dc.DrawText(caption, &text, DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL);
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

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
    for (int i = 0; i < std::min(m_nChapterCount, static_cast<int>(kChapters)); ++i) {
        Tab& tab = m_tabs[i];
        tab.button.Attach(this, kTabButton[i]);
        tab.picture.Attach(this, kTabPicture[i], m_chapters[i].nTabPictureId);
        tab.normal.Attach(this, kTabNormal[i], kTabLine, kTabLine);
        tab.selected.Attach(this, kTabSelected[i], kTabMark, kTabMark);
    }
    const bool addIn = theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability);
    for (int k = 0; k < kMaxSlots; ++k) {
        Slot& slot = m_slots[k];
        if (!GetDlgItem(kSlotButton[k])) continue;  // the XQ3 window has six slots
        slot.button.Attach(this, kSlotButton[k], IDB_BTN_GUIDANCE, 0, 4);
        slot.caption.Attach(this, kSlotCaption[k], kBlack, kWhite);
        slot.picture.Attach(this, kSlotPicture[k]);
        if (!addIn) slot.button.EnableWindow(FALSE);
    }
    m_title.Attach(this, kTitle, kBlack, kWhite);
    m_check.Attach(this, kCheck);
    CheckDlgButton(kCheck, theApp.GetSettingInt(L"DontOpenPrinterUsage") != 0 ? BST_CHECKED : BST_UNCHECKED);
    CDialog::OnInitDialog();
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
            m_tabs[k].button.SetSelected(true);
        } else if (CWnd* p = GetDlgItem(kTabButton[k]); p && (p->GetStyle() & WS_VISIBLE) != 0) {
            Show(kTabNormal[k], true);
            Show(kTabSelected[k], false);
            m_tabs[k].button.SetSelected(false);
        }
    }
    const PrinterUsageChapter& chapter = m_chapters[i];
    const int slots = std::min(GetItemSlotCount(), static_cast<int>(kMaxSlots));
    int s = 0;
    for (int n = 0; n < std::clamp(chapter.nItems, 0, 8) && s < slots; ++n) {
        const PrinterUsageItem& item = chapter.items[n];
        if (!Visible(item)) continue;
        Slot& slot = m_slots[s];
        if (CWnd* p = GetDlgItem(kSlotPicture[s])) {
            CRect rc;
            p->GetWindowRect(&rc);
            ScreenToClient(&rc);
            InvalidateRect(&rc, TRUE);
        }
        SetDlgItemText(kSlotCaption[s], res::Resources::LoadString(item.nCaptionId));
        slot.picture.SetPng(item.nPictureId);
        slot.picture.Invalidate(TRUE);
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

const CBrush* CDlgPrinterManualTab::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_DLG) return CBrush::GetStockBrush(WHITE_BRUSH);
    if (pWnd && pWnd->GetDlgCtrlID() == kCheck) {
        pDC->SetBkColor(kWhite);
        pDC->SetTextColor(kBlack);
        return CBrush::GetStockBrush(WHITE_BRUSH);
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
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
