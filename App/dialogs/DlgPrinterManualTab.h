// The tabbed printer usage windows: chapter tabs along the top, each chapter a set of item tiles
// whose buttons open a PDF manual page.
#pragma once

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

// The tables fill this by position, and the first three fields are all int, so swapped ids would
// compile without complaint.
struct PrinterUsageItem {
    int nPdfId;
    int nPictureId;
    int nCaptionId;
    bool (*pVisible)();  // null: always visible
};

struct PrinterUsageChapter {
    int nTabPictureId;
    int nCaptionId;
    // The number of entries used in items, clamped to 0..8 wherever it is read.
    int nItems;
    PrinterUsageItem items[8];
};

// A chapter tab: the button face with the caption right of the tab picture that lies over its left
// end; the chosen chapter's tab stands open in the window's white.
class CUsageTabButton : public CMyButton {
public:
    using CMyButton::Attach;
    // An override hides the base's other overloads of the same name, which the using line above
    // brings back. It returns FALSE, with the style untouched, when the base cannot attach.
    BOOL Attach(CWnd* pParent, UINT nID) override;
    // Changes this tab only; clearing the mark on the others is left to SelectChapter.
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    bool m_bSelected = false;
};

// A derived class supplies the template, the chapters and the slot count; all behaviour common to
// the windows is here.
class CDlgPrinterManualTab : public CDialog {
public:
    // kMaxSlots equals the size of PrinterUsageChapter::items, so a full chapter can fit.
    static constexpr int kChapters = 6, kMaxSlots = 8;
    static constexpr int kTitle = IDC_MANUAL_TITLE, kCheck = IDC_CHECK;
    // The four tab tables run in parallel: index i in each belongs to chapter i. The ids mark
    // positions, not content, as the XQ3 window has periodic care at index 1, under the after-work
    // id.
    static constexpr int kTabButton[kChapters] = {
        IDC_PRINTER_MANUAL_ZW_DAILY_CARE, IDC_PRINTER_MANUAL_ZW_AFTER_WORK,
        IDC_PRINTER_MANUAL_ZW_MEDIA,      IDC_PRINTER_MANUAL_ZW_ADJUSTMENT,
        IDC_PRINTER_MANUAL_ZW_OPERATION,  IDC_PRINTER_MANUAL_ZW_TRAFFIC_SIGNS};
    static constexpr int kTabPicture[kChapters] = {
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_7,  IDC_DLG_PRINTER_MANUAL_TAB_STATIC_8,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_9,  IDC_DLG_PRINTER_MANUAL_TAB_STATIC_10,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_11, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_22};
    static constexpr int kTabNormal[kChapters] = {
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_12, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_13,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_14, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_15,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_16, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_23};
    static constexpr int kTabSelected[kChapters] = {
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_17, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_18,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_19, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_20,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_21, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_24};
    // The three slot tables also share one index. The picture ids jump from 6 to 25, so they are
    // listed and not computed from the first.
    static constexpr int kSlotPicture[kMaxSlots] = {
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC,    IDC_DLG_PRINTER_MANUAL_TAB_STATIC_2,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_3,  IDC_DLG_PRINTER_MANUAL_TAB_STATIC_4,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_5,  IDC_DLG_PRINTER_MANUAL_TAB_STATIC_6,
        IDC_DLG_PRINTER_MANUAL_TAB_STATIC_25, IDC_DLG_PRINTER_MANUAL_TAB_STATIC_26};
    static constexpr int kSlotButton[kMaxSlots] = {
        IDC_PRINTER_MANUAL_ZW_OPEN,   IDC_PRINTER_MANUAL_ZW_OPEN_2, IDC_PRINTER_MANUAL_ZW_OPEN_3,
        IDC_PRINTER_MANUAL_ZW_OPEN_4, IDC_PRINTER_MANUAL_ZW_OPEN_5, IDC_PRINTER_MANUAL_ZW_OPEN_6,
        IDC_PRINTER_MANUAL_ZW_OPEN_7, IDC_PRINTER_MANUAL_ZW_OPEN_8};
    static constexpr int kSlotCaption[kMaxSlots] = {
        IDC_DLG_PRINTER_MANUAL_TAB_CTEXT,   IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_2,
        IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_3, IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_4,
        IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_5, IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_6,
        IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_7, IDC_DLG_PRINTER_MANUAL_TAB_CTEXT_8};

    explicit CDlgPrinterManualTab(UINT nIDTemplate, CWnd* pParent = nullptr);

    // An index out of range, or that of the current chapter, is ignored.
    void SelectChapter(int i);
    // Here k is a slot position among the visible items, not an index into the chapter's items.
    void OpenItem(int k);
    // The k-th visible item of the current chapter, or null.
    const PrinterUsageItem* FindVisibleItem(int k) const;
    int GetCurrentChapter() const { return m_nCurChapter; }

    // Must be set before the window is created. At 0 no tab is attached and SelectChapter refuses
    // every index.
    int m_nChapterCount = 0;
    PrinterUsageChapter m_chapters[kChapters]{};

protected:
    BOOL OnInitDialog() override;
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    // Asked each time a chapter is selected, and capped at kMaxSlots there.
    virtual int GetItemSlotCount() const = 0;
    void HideChapterTab(int i);

private:
    CMyCheck m_check;
    CColorStatic m_title;
    // The normal and selected controls are the two looks of the line at one tab; SelectChapter
    // shows one and hides the other.
    struct Tab {
        CUsageTabButton button;
        CBmpTransStatic picture;
        CColorStatic normal;
        CColorStatic selected;
    } m_tabs[kChapters];
    // Slots are reused by all chapters, so they hold no item of their own. One whose button is
    // missing from the template stays unattached.
    struct Slot {
        CBmpTransStatic picture;
        CBmpButton button;
        CColorStatic caption;
    } m_slots[kMaxSlots];

    void OnCheck();
    void Show(int nID, bool bShow);

    // Stays -1 until the first selection, and FindVisibleItem then returns null.
    int m_nCurChapter = -1;
};

class CDlgPrinterManualXQ3 : public CDlgPrinterManualTab {
public:
    CDlgPrinterManualXQ3();

protected:
    // The longest XQ3 chapter has five items, so six slots hold any of them.
    int GetItemSlotCount() const override { return 6; }
};

class CDlgPrinterManualZW : public CDlgPrinterManualTab {
public:
    CDlgPrinterManualZW();

protected:
    BOOL OnInitDialog() override;
    // The longest ZW chapter has seven items, so none is cut off.
    int GetItemSlotCount() const override { return 8; }
};

namespace printer_usage {
// A const at namespace scope is local to its source file by default; extern here lets the table be
// used from others.
extern const PrinterUsageChapter kChaptersXQ3[6];
extern const PrinterUsageChapter kChaptersZW[6];
bool HasAutoNozzleMap();
bool UsesInkPacks();
bool UsesInkBottles();
bool HasExtraIonizer();
}  // namespace printer_usage
