// The common base of the guidance wizards: a read-only text, Back, Next and Close over a range of
// pages. The wizards override how a page is shown and how the buttons follow it.
#pragma once

#include <functional>
#include <string>

#include "controls/MyButton.h"
#include "controls/MyEdit.h"
#include "platform/ui/Dialog.h"
#include "res/wizard_ids.h"

class CDlgGuidance : public CDialog {
public:
    static constexpr int kText = IDC_GUIDE_TEXT, kBack = IDC_GUIDE_BACK, kNext = IDC_GUIDE_NEXT;

    explicit CDlgGuidance(UINT nIDTemplate);

    int m_nFirstPage = 0;
    int m_nLastPage = 0;
    int m_nPageSpan = 0;  // 0: a single page, Back and Next hidden
    int m_nCurPage = 0;
    std::string m_strCaption;

    virtual void ShowPage() {}
    virtual void UpdateButtons();
    virtual void SetButtonMode(int /*nMode*/) {}
    virtual void OnBnClickedBtnBack();
    virtual void OnBnClickedBtnNxt();

    // Runs once each wizard is up (tests answer the modal wizards through it).
    static inline std::function<void(CDlgGuidance&)> s_onShown;

    // Box 16049 with the code, titled by the caption; nothing while another box is open.
    void ShowGuidanceError(int nCode);

protected:
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    void AttachBase();
    void NotifyShown();

    CMyEdit m_editText;
    CMyButton m_btnBack;
    CMyButton m_btnNext;
    CMyButton m_btnClose;
};
