/*
 * Drives a tabbed manual window from constant chapter tables. A derived constructor copies its
 * table into m_chapters, OnInitDialog attaches the controls and selects chapter 0, and a tab click
 * leads to SelectChapter, which packs the chapter's visible items into the slots from the left. A
 * click on a slot leads to OpenItem, which repeats the same walk over the visible items to turn
 * the slot number back into an item and passes on its PDF id. Both walks depend on m_nCurChapter
 * and on the visibility functions giving the same answers each time; otherwise a button would open
 * something other than its caption says.
 */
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

// These four are plain functions so that their addresses fit PrinterUsageItem::pVisible. They ask
// the application on each call, so an item's visibility follows the current printer kind and is
// not fixed when the tables are built.
bool HasAutoNozzleMap() { return theApp.Kind().FeatureLevel() >= 4; }
bool UsesInkPacks() { return theApp.Kind().UsesInkPacks(); }
bool UsesInkBottles() { return theApp.Kind().UsesInkBottles(); }
bool HasExtraIonizer() { return theApp.Kind().HasExtraIonizer(); }

// Position decides which tab shows a chapter. The number before each item list must equal the rows
// that follow: a smaller one drops the last items, and a larger one would show zeroed entries,
// because their null pVisible counts as visible.
const PrinterUsageChapter kChaptersXQ3[6] = {
    {IDB_USAGE_53,
     IDS_DAILY_CARE,
     5,
     {{IDS_USAGE_38670_EN_PDF, IDB_USAGE_31, IDS_CAP_CLEANING, nullptr},
      {IDS_USAGE_38671_EN_PDF, IDB_USAGE_32, IDS_NOZZLE_PRINT_4, nullptr},
      {IDS_USAGE_38672_EN_PDF, IDB_USAGE_33, IDS_WIPER_BLADE_CHECK_AND_REPLACEMENT, nullptr},
      {IDS_USAGE_38673_EN_PDF, IDB_USAGE_34, IDS_WIPER_CLEANING_LIQUID_CHECK_AND, nullptr},
      {IDS_USAGE_38674_EN_PDF, IDB_USAGE_35, IDS_WASTE_INK_BOTTLE_CHECK_AND, nullptr}}},
    {IDB_USAGE_54,
     IDS_PERIODIC_CARE,
     5,
     {{IDS_USAGE_38676_EN_PDF, IDB_USAGE_36, IDS_SPIT_LIQUID_REFILL_AND_SPIT, nullptr},
      {IDS_USAGE_38677_EN_PDF, IDB_USAGE_37, IDS_MEDIA_EDGE_GUARD_AND_HEAD, nullptr},
      {IDS_USAGE_38678_EN_PDF, IDB_USAGE_38, IDS_EXHAUST_FAN_FILTER_REPLACEMENT, nullptr},
      {IDS_USAGE_38679_EN_PDF, IDB_USAGE_39, IDS_CARRIAGE_AND_FRONT_COVER_CLEANING, nullptr},
      {IDS_USAGE_38680_EN_PDF, IDB_USAGE_40, IDS_DUST_FAN_FILTER_REPLACEMENT, nullptr}}},
    {IDB_USAGE_55,
     IDS_AFTER_THE_DAYS_WORK,
     2,
     {{IDS_USAGE_38681_EN_PDF, IDB_USAGE_41, IDS_SHEET_MOUNT_CLEANING, nullptr},
      {IDS_USAGE_38682_EN_PDF, IDB_USAGE_42, IDS_REMOVING_THE_MEDIA_AFTER_USE, nullptr}}},
    {IDB_USAGE_56,
     IDS_SETTING_AND_REMOVING_MEDIA,
     4,
     {{IDS_USAGE_38683_EN_PDF, IDB_USAGE_43, IDS_MEDIA_LOADING, nullptr},
      {IDS_USAGE_38685_EN_PDF, IDB_USAGE_44, IDS_TAKE_UP_UNIT_SLACK_WINDING, nullptr},
      {IDS_USAGE_38686_EN_PDF, IDB_USAGE_45, IDS_TAKE_UP_UNIT_TENSION_WINDING, nullptr},
      {IDS_USAGE_38687_EN_PDF, IDB_USAGE_46, IDS_MEDIA_REMOVAL, nullptr}}},
    {IDB_USAGE_57,
     IDS_MEDIA_REGISTRATION_AND_ADJUSTMENT,
     3,
     {{IDS_USAGE_38688_EN_PDF, IDB_USAGE_47, IDS_FEED_ADJUSTMENT, nullptr},
      {IDS_USAGE_38689_EN_PDF, IDB_USAGE_48, IDS_BIDIRECTIONAL_ADJUSTMENT, nullptr},
      {IDS_USAGE_38690_EN_PDF, IDB_USAGE_49, IDS_MEDIA_REGISTRATION, nullptr}}},
    {IDB_USAGE_58,
     IDS_OPERATING_THE_PRINTER,
     5,
     {{IDS_USAGE_38691_EN_PDF, IDB_USAGE_50, IDS_POWER_ON_AND_OFF, nullptr},
      {IDS_USAGE_38692_EN_PDF, IDB_USAGE_51, IDS_PANEL_OPERATION, nullptr},
      {IDS_USAGE_38693_EN_PDF, IDB_USAGE_52, IDS_INK_PACK_REPLACEMENT, nullptr},
      {IDS_USAGE_38705_EN_PDF, IDB_USAGE_59, IDS_REMOVING_WRINKLES, nullptr},
      {IDS_USAGE_38707_EN_PDF, IDB_USAGE_60, IDS_WHAT_TO_DO_ON_SYSTEM_2, nullptr}}},
};

// Items with a function in the last column can drop out, and the later ones then move up. For a
// printer that uses ink packs but neither bottles nor the extra ionizer, the operating chapter
// shows four of its six items, and the system item at index 4 lands in slot 3.
const PrinterUsageChapter kChaptersZW[6] = {
    {IDB_USAGE,
     IDS_DAILY_CARE,
     7,
     {{IDS_USAGE_38565_EN_PDF, IDB_USAGE_6, IDS_CAP_CLEANING, nullptr},
      {IDS_USAGE_38566_EN_PDF, IDB_USAGE_7, IDS_NOZZLE_PRINT_4, nullptr},
      {IDS_USAGE_38627_EN_PDF, IDB_USAGE_26, IDS_AUTOMATIC_NOZZLE_MAP, HasAutoNozzleMap},
      {IDS_USAGE_38567_EN_PDF, IDB_USAGE_8, IDS_WIPER_BLADE_CHECK_AND_REPLACEMENT, nullptr},
      {IDS_USAGE_38568_EN_PDF, IDB_USAGE_9, IDS_WIPER_CLEANING_LIQUID_CHECK_AND, nullptr},
      {IDS_USAGE_38569_EN_PDF, IDB_USAGE_10, IDS_WASTE_INK_BOTTLE_CHECK_AND, nullptr},
      {IDS_USAGE_38570_EN_PDF, IDB_USAGE_11, IDS_PRESSURE_ROLLER_CLEANING, nullptr}}},
    {IDB_USAGE_2,
     IDS_AFTER_THE_DAYS_WORK,
     2,
     {{IDS_USAGE_38571_EN_PDF, IDB_USAGE_12, IDS_SHEET_MOUNT_CLEANING, nullptr},
      {IDS_USAGE_38572_EN_PDF, IDB_USAGE_13, IDS_REMOVING_THE_MEDIA_AFTER_USE, nullptr}}},
    {IDB_USAGE_3,
     IDS_SETTING_AND_REMOVING_MEDIA,
     4,
     {{IDS_USAGE_38573_EN_PDF, IDB_USAGE_14, IDS_MEDIA_LOADING, nullptr},
      {IDS_USAGE_38574_EN_PDF, IDB_USAGE_15, IDS_TAKE_UP_UNIT, nullptr},
      {IDS_USAGE_38575_EN_PDF, IDB_USAGE_16, IDS_MEDIA_REMOVAL, nullptr},
      {IDS_USAGE_38633_EN_PDF, IDB_USAGE_28, IDS_CUTTING_THE_MEDIA_CUTTER_OPTION, nullptr}}},
    {IDB_USAGE_4,
     IDS_MEDIA_REGISTRATION_AND_ADJUSTMENT,
     4,
     {{IDS_USAGE_38576_EN_PDF, IDB_USAGE_17, IDS_FEED_ADJUSTMENT, nullptr},
      {IDS_USAGE_38577_EN_PDF, IDB_USAGE_18, IDS_BIDIRECTIONAL_ADJUSTMENT, nullptr},
      {IDS_USAGE_38578_EN_PDF, IDB_USAGE_19, IDS_MEDIA_REGISTRATION, nullptr},
      {IDS_USAGE_38621_EN_PDF, IDB_USAGE_24, IDS_PRINTABLE_MEDIA_TYPES, nullptr}}},
    {IDB_USAGE_5,
     IDS_OPERATING_THE_PRINTER,
     6,
     {{IDS_USAGE_38579_EN_PDF, IDB_USAGE_20, IDS_POWER_ON_AND_OFF, nullptr},
      {IDS_USAGE_38580_EN_PDF, IDB_USAGE_21, IDS_PANEL_OPERATION, nullptr},
      {IDS_USAGE_38581_EN_PDF, IDB_USAGE_22, IDS_INK_PACK_REPLACEMENT, UsesInkPacks},
      {IDS_USAGE_38620_EN_PDF, IDB_USAGE_23, IDS_INK_BOTTLE_REPLACEMENT, UsesInkBottles},
      {IDS_USAGE_38624_EN_PDF, IDB_USAGE_25, IDS_WHAT_TO_DO_ON_SYSTEM, nullptr},
      {IDS_USAGE_38630_EN_PDF, IDB_USAGE_27, IDS_USING_THE_ADDITIONAL_IONISER, HasExtraIonizer}}},
    {IDB_USAGE_29,
     IDS_TRAFFIC_SIGN_MANUAL,
     1,
     {{IDS_USAGE_38638_EN_PDF, IDB_USAGE_30, IDS_USERS_GUIDE_OF_THE_TRAFFIC, nullptr}}},
};

}  // namespace printer_usage

namespace {
// The null test must come first, since it keeps a missing function from being called.
bool Visible(const PrinterUsageItem& item) { return item.pVisible == nullptr || item.pVisible(); }

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTabLine = RGB(160, 160, 160);  // under the tabs not chosen
constexpr COLORREF kTabMark = RGB(47, 111, 208);   // under and around the chosen tab
}  // namespace

BOOL CUsageTabButton::Attach(CWnd* pParent, UINT nID) {
    if (!CMyButton::Attach(pParent, nID)) return FALSE;
    // The button type is a value within the style bits, not a separate flag, so the whole type
    // mask is cleared before owner draw is set. Without owner draw, Windows would not ask for
    // DrawItem.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

void CUsageTabButton::SetSelected(bool bSelected) {
    // SelectChapter calls this for each visible tab, so the early return keeps the unchanged ones
    // from being repainted.
    if (m_bSelected == bSelected) return;
    m_bSelected = bSelected;
    Invalidate(TRUE);
}

// Draws the tab into a bitmap and copies it over in one step, so no half-drawn state shows on
// screen. The drawing coordinates start at 0,0; the item's own offset is applied only in the final
// copy.
void CUsageTabButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    const CRect rc(0, 0, lpDIS->rcItem.Width(), lpDIS->rcItem.Height());
    if (rc.Width() <= 0 || rc.Height() <= 0) return;
    CBitmap image;
    image.Create(rc.Width(), rc.Height(), kWhite);
    {
        // The enclosing block ends this DC's life before CopyBitmap reads the image.
        CDC dc(image);
        if (const CFont* font = GetFont()) dc.SelectFont(*font);
        if (m_bSelected) {
            dc.FillSolidRect(rc, kWhite);
            // The mark runs 3 pixels deep along the top and 1 pixel down each side. The bottom
            // edge stays unmarked, so the tab runs into the white window below.
            dc.FillSolidRect(0, 0, rc.Width(), 3, kTabMark);
            dc.FillSolidRect(0, 0, 1, rc.Height(), kTabMark);
            dc.FillSolidRect(rc.Width() - 1, 0, 1, rc.Height(), kTabMark);
        } else {
            DrawPushButtonFace(&dc, rc, lpDIS->itemState, false);
        }
        // The tab picture covers the left end, about as wide as the tab is high.
        const int left = rc.Height() + 2;
        // A tab 120 wide and 40 high gives the caption x from 42 to 117. On a tab narrower than it
        // is high, std::max still leaves a rectangle one pixel wide instead of an inverted one.
        CRect text(left, 0, std::max(left + 1, rc.Width() - 3), rc.Height());
        CRect measure = text;
        const std::string caption = GetWindowText();
        // DT_CALCRECT only measures. DrawText centres vertically for single lines only, so wrapped
        // text has to be moved down by hand: 26 pixels of text in a 40 pixel tab start at 7. Text
        // taller than the tab stays at the top.
        dc.DrawText(caption, &measure, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
        if (measure.Height() < text.Height()) text.top += (text.Height() - measure.Height()) / 2;
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor((lpDIS->itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : kBlack);
        dc.DrawText(caption, &text, DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL);
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

CDlgPrinterManualTab::CDlgPrinterManualTab(UINT nIDTemplate, CWnd* /*pParent*/) : CDialog(nIDTemplate) {
    // Handlers are mapped for the full set of tabs and slots, whatever the template holds; an id
    // without a control sends no clicks.
    for (int i = 0; i < kChapters; ++i)
        MapCommand(kTabButton[i], BN_CLICKED, [this, i] { SelectChapter(i); });
    for (int k = 0; k < kMaxSlots; ++k) MapCommand(kSlotButton[k], BN_CLICKED, [this, k] { OpenItem(k); });
    MapCommand(kCheck, BN_CLICKED, [this] { OnCheck(); });
}

void CDlgPrinterManualTab::Show(int nID, bool bShow) {
    // An id missing from the template is skipped, so callers need not know which window they run
    // in.
    if (CWnd* p = GetDlgItem(nID)) p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDlgPrinterManualTab::OnInitDialog() {
    // The chapter count and table must be in place by now, which is why the derived constructors
    // fill them.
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
        // Without the add-in the guidance buttons stay disabled while the window is open:
        // SelectChapter shows and hides them but does not enable them. The tabs still work.
        if (!addIn) slot.button.EnableWindow(FALSE);
    }
    m_title.Attach(this, kTitle, kBlack, kWhite);
    m_check.Attach(this, kCheck);
    CheckDlgButton(kCheck, theApp.GetSettingInt(L"DontOpenPrinterUsage") != 0 ? BST_CHECKED : BST_UNCHECKED);
    CDialog::OnInitDialog();
    // Clears a chapter left from an earlier opening of the same object; if that were 0,
    // SelectChapter(0) would return early and leave the slots unfilled.
    m_nCurChapter = -1;
    SelectChapter(0);
    return TRUE;
}

void CDlgPrinterManualTab::HideChapterTab(int i) {
    // Hiding the button matters beyond looks: SelectChapter reads its visible style to decide
    // whether to leave this tab's lines alone.
    for (const int* ids : {kTabButton, kTabPicture, kTabNormal, kTabSelected}) Show(ids[i], false);
}

void CDlgPrinterManualTab::SelectChapter(int i) {
    // Selecting the current chapter again does nothing, so a repeated click causes no repaint.
    if (i < 0 || i >= m_nChapterCount || i >= kChapters || i == m_nCurChapter) return;
    m_nCurChapter = i;
    for (int k = 0; k < kChapters; ++k) {
        if (k == i) {
            Show(kTabSelected[k], true);
            Show(kTabNormal[k], false);
            m_tabs[k].button.SetSelected(true);
        } else if (CWnd* p = GetDlgItem(kTabButton[k]); p && (p->GetStyle() & WS_VISIBLE) != 0) {
            // A tab hidden by HideChapterTab does not get here, or its line would reappear. The
            // test uses the button's own style bit, which is already valid in OnInitDialog, before
            // the dialog itself is on screen.
            Show(kTabNormal[k], true);
            Show(kTabSelected[k], false);
            m_tabs[k].button.SetSelected(false);
        }
    }
    const PrinterUsageChapter& chapter = m_chapters[i];
    const int slots = std::min(GetItemSlotCount(), static_cast<int>(kMaxSlots));
    int s = 0;
    // Here n walks the table and s the slots, and s advances only for a visible item. With the
    // automatic nozzle map hidden, the wiper blade item at index 3 goes to slot 2. The limit of 8
    // is the size of the items array.
    for (int n = 0; n < std::clamp(chapter.nItems, 0, 8) && s < slots; ++n) {
        const PrinterUsageItem& item = chapter.items[n];
        if (!Visible(item)) continue;
        Slot& slot = m_slots[s];
        if (CWnd* p = GetDlgItem(kSlotPicture[s])) {
            CRect rc;
            // The rectangle comes in screen coordinates and must be converted before the dialog
            // can invalidate it. Erasing that area clears what the previous chapter's picture left
            // there.
            p->GetWindowRect(&rc);
            ScreenToClient(&rc);
            InvalidateRect(&rc, TRUE);
        }
        SetDlgItemText(kSlotCaption[s], res::Resources::LoadString(item.nCaptionId));
        slot.picture.SetPng(item.nPictureId);
        slot.picture.Invalidate(TRUE);
        // A shorter chapter may have hidden these controls, so they are shown again each time.
        for (int id : {kSlotPicture[s], kSlotButton[s], kSlotCaption[s]}) Show(id, true);
        ++s;
    }
    // Continues from the first unused slot and hides the rest, which would otherwise keep the last
    // chapter's items.
    for (; s < slots; ++s)
        for (int id : {kSlotPicture[s], kSlotButton[s], kSlotCaption[s]}) Show(id, false);
    SetDlgItemText(kTitle, res::Resources::LoadString(chapter.nCaptionId));
}

const PrinterUsageItem* CDlgPrinterManualTab::FindVisibleItem(int k) const {
    if (m_nCurChapter < 0 || m_nCurChapter >= kChapters || k < 0) return nullptr;
    const PrinterUsageChapter& chapter = m_chapters[m_nCurChapter];
    // The && makes k count down on visible items only. With k = 2 and the nozzle map hidden, cap
    // cleaning and nozzle print bring k to 0, the map is passed over and the wiper blade item is
    // returned. The pointer leads into m_chapters, so it is good only as long as the dialog.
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
    // The check box needs both the text background and the brush in white, or its label would
    // stand on a patch of another colour.
    if (pWnd && pWnd->GetDlgCtrlID() == kCheck) {
        pDC->SetBkColor(kWhite);
        pDC->SetTextColor(kBlack);
        return CBrush::GetStockBrush(WHITE_BRUSH);
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDlgPrinterManualTab::OnCheck() {
    const UINT state = IsDlgButtonChecked(kCheck);
    // The setting is written at the click, not when the window closes. Any other state, such as
    // indeterminate, leaves the stored value alone.
    if (state == BST_CHECKED || state == BST_UNCHECKED)
        theApp.SetSettingInt(L"DontOpenPrinterUsage", state == BST_CHECKED ? 1 : 0);
}

CDlgPrinterManualXQ3::CDlgPrinterManualXQ3() : CDlgPrinterManualTab(IDD_PRINTER_MANUAL_XQ3) {
    m_nChapterCount = 6;
    // The copy includes the function pointers, so visibility is still worked out when a chapter is
    // shown. The table must not have more than kChapters entries, the size of the target.
    std::copy(std::begin(printer_usage::kChaptersXQ3), std::end(printer_usage::kChaptersXQ3), m_chapters);
}

CDlgPrinterManualZW::CDlgPrinterManualZW() : CDlgPrinterManualTab(IDD_PRINTER_MANUAL_ZW) {
    m_nChapterCount = 6;
    std::copy(std::begin(printer_usage::kChaptersZW), std::end(printer_usage::kChaptersZW), m_chapters);
}

BOOL CDlgPrinterManualZW::OnInitDialog() {
    // The base must run first: it shows the normal line of each tab not chosen, and would bring
    // back the traffic sign tab's line if that tab were hidden only afterwards in part.
    CDlgPrinterManualTab::OnInitDialog();
    if (theApp.Kind().HasExternalDryer() || (theApp.TrafficSignModeUnlocked && theApp.TrafficSignModeOn))
        return TRUE;
    // The tab is found by its caption id, so moving the chapter within the table needs no change
    // here.
    for (int i = 0; i < kChapters; ++i)
        if (m_chapters[i].nCaptionId == IDS_TRAFFIC_SIGN_MANUAL) HideChapterTab(i);
    return TRUE;
}
