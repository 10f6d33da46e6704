// Base of the four panels of the main view: a modeless child dialog with a tab container for up to
// 12 pages (used by the detail and maintenance panels), the forwarding of the view's state changes to
// the shown page, the job-failure boxes and the hooks of the service and traffic-sign modes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/BlinkTabCtrl.h"
#include "pages/PageHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"

class CPage;

class CPanel : public CDialog, public IPageHost {
public:
    static constexpr int kMaxPages = 12;

    explicit CPanel(UINT nIDTemplate);
    ~CPanel() override;

    virtual BOOL CreateContents() { return TRUE; }
    virtual void ShowMainteError(uint16_t wCode);
    virtual void ShowPrintError(uint16_t wCode);
    virtual void ShowSpecialPrintError(uint16_t wCode);
    virtual void ShowInformationPrintError(uint16_t wCode);
    virtual bool CanRefreshPage() { return true; }
    virtual int SwitchView(int nMode);
    virtual void OnServiceModeEntered() {}
    virtual void OnTrafficSignModeUnlocked() {}
    virtual void OnTrafficSignModeChanged() {}
    virtual void SetupTabs(int nTabCtrlId, int nPageCount);
    virtual void AddTab(int nIndex, UINT nCaptionId, UINT nPngId);
    // Decodes a PNG of the program's resources; FALSE (bitmap untouched) when it is missing or broken.
    virtual BOOL LoadPngResource(UINT nId, CBitmap& bitmap);
    virtual void LayoutPages(CRect rcPage);
    virtual BOOL CanLeavePage();
    virtual void UpdateCurrentPage();
    virtual void OnChangeStateToUpdate(int bReady);
    virtual void EnablePage(int bEnable);
    virtual void OnBusyStateChanged();
    virtual bool RefreshTabAttention();
    void UpdateTabAttention() override;

    void OnTabSelChange();

    int GetPageCount() const { return m_nPageCount; }
    int GetCurrentPageIndex() const { return m_nCurPage; }
    CPage* GetPage(int i) const { return i >= 0 && i < m_nPageCount ? m_pPages[i] : nullptr; }
    // Bit i: tab i asks for attention (its tab blinks).
    uint32_t GetTabAttention() const { return m_tabCtrl.GetAttentionMask(); }
    CBlinkTabCtrl& GetTabCtrl() { return m_tabCtrl; }
    const std::string& GetMessageCaption() const { return m_strMsgCaption; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // A box of the panel, shown only while no other box of the program is open (-1 then).
    int PanelMessageBox(const std::string& text, UINT nType);
    void ShowJobError(UINT nStringId, uint16_t wCode);
    // The tabbed panels' shared steps: pages made through the page factory from the table, their
    // tabs and layout; the switch to the maintenance tab; the view switch with the leave question.
    void CreateTabPages(bool bMainte);
    void ActivateTab(int nTab);
    int SwitchViewAsking(int nMode, bool bUnsaved);
    void AddMainteModeEntry(CPage* pInfoPage);
    CPage* PageOfKind(int nKind) const;
    bool HasCurrentPage() const { return m_nCurPage >= 0 && m_nCurPage < m_nPageCount; }

    CBlinkTabCtrl m_tabCtrl;
    int m_nTabCtrlId = 0;
    int m_nPageCount = 0;
    int m_nCurPage = -1;
    CPage* m_pPages[kMaxPages] = {};
    CImageList m_imageList;
    CBrush m_brushBack;
    std::string m_strMsgCaption;
    std::vector<std::unique_ptr<CPage>> m_vOwnedPages;  // the tabbed panels own their pages
    std::vector<int> m_vPageKinds;
};
