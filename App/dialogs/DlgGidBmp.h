// The bitmap guidance: a run of pages, each the picture and the text with the page's id, walked
// with Back and Next. A reduced form of the guidance wizard: no movie, no printer steps.
#pragma once

#include "controls/BmpStatic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"

class CDlgGidBmp : public CDialog {
public:
    static constexpr int kText = 15004, kPicture = 15005, kBack = 15006, kNext = 15007, kPageNo = 15008;

    CDlgGidBmp(int nFirstPage, int nLastPage);

    void ShowPage(int nPage);
    int GetPage() const { return m_nPage; }

protected:
    BOOL OnInitDialog() override;

private:
    int m_nFirst;
    int m_nLast;
    int m_nPage;
    CBmpStatic m_picture;
    CButton m_btnBack;
    CButton m_btnNext;
};
