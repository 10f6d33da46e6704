// The tabbed printer usage windows: chapter tabs along the top, each chapter a set of item tiles
// whose buttons open a PDF manual page.
#pragma once

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "platform/ui/Dialog.h"

struct PrinterUsageItem {
    int nPdfId;
    int nPictureId;
    int nCaptionId;
    bool (*pVisible)();  // null: always visible
};

struct PrinterUsageChapter {
    int nTabPictureId;
    int nCaptionId;
    int nItems;
    PrinterUsageItem items[8];
};

// A chapter tab: the button face with the caption right of the tab picture that lies over its left
// end; the chosen chapter's tab stands open in the window's white.
class CUsageTabButton : public CMyButton {
public:
    using CMyButton::Attach;
    BOOL Attach(CWnd* pParent, UINT nID) override;
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    bool m_bSelected = false;
};

class CDlgPrinterManualTab : public CDialog {
public:
    static constexpr int kChapters = 6, kMaxSlots = 8;
    static constexpr int kTitle = 15516, kCheck = 38617;
    static constexpr int kTabButton[kChapters] = {38501, 38521, 38522, 38523, 38524, 38551};
    static constexpr int kTabPicture[kChapters] = {38520, 38525, 38526, 38527, 38528, 38552};
    static constexpr int kTabNormal[kChapters] = {38529, 38530, 38531, 38532, 38533, 38553};
    static constexpr int kTabSelected[kChapters] = {38534, 38535, 38536, 38537, 38538, 38554};
    static constexpr int kSlotPicture[kMaxSlots] = {38514, 38515, 38516, 38517, 38518, 38519, 38732, 38735};
    static constexpr int kSlotButton[kMaxSlots] = {38502, 38503, 38504, 38505, 38506, 38507, 38730, 38733};
    static constexpr int kSlotCaption[kMaxSlots] = {38508, 38509, 38510, 38511, 38512, 38513, 38731, 38734};

    explicit CDlgPrinterManualTab(UINT nIDTemplate, CWnd* pParent = nullptr);

    void SelectChapter(int i);
    void OpenItem(int k);
    // The k-th visible item of the current chapter, or null.
    const PrinterUsageItem* FindVisibleItem(int k) const;
    int GetCurrentChapter() const { return m_nCurChapter; }

    int m_nChapterCount = 0;
    PrinterUsageChapter m_chapters[kChapters]{};

protected:
    BOOL OnInitDialog() override;
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    virtual int GetItemSlotCount() const = 0;
    void HideChapterTab(int i);

private:
    CMyCheck m_check;
    CColorStatic m_title;
    struct Tab {
        CUsageTabButton button;
        CBmpTransStatic picture;
        CColorStatic normal;
        CColorStatic selected;
    } m_tabs[kChapters];
    struct Slot {
        CBmpTransStatic picture;
        CBmpButton button;
        CColorStatic caption;
    } m_slots[kMaxSlots];

    void OnCheck();
    void Show(int nID, bool bShow);

    int m_nCurChapter = -1;
};

class CDlgPrinterManualXQ3 : public CDlgPrinterManualTab {
public:
    CDlgPrinterManualXQ3();

protected:
    int GetItemSlotCount() const override { return 6; }
};

class CDlgPrinterManualZW : public CDlgPrinterManualTab {
public:
    CDlgPrinterManualZW();

protected:
    BOOL OnInitDialog() override;
    int GetItemSlotCount() const override { return 8; }
};

namespace printer_usage {
extern const PrinterUsageChapter kChaptersXQ3[6];
extern const PrinterUsageChapter kChaptersZW[6];
bool HasAutoNozzleMap();
bool UsesInkPacks();
bool UsesInkBottles();
bool HasExtraIonizer();
}  // namespace printer_usage
