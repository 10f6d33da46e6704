// The bitmap guidance: a run of pages, each the picture and the text with the page's id, walked
// with Back and Next. No request goes to the printer.
#pragma once

#include "controls/BmpStatic.h"
#include "dialogs/DlgGuidance.h"

class CDlgGidBmp : public CDlgGuidance {
public:
    static constexpr int kPicture = IDC_GUIDE_PICTURE;

    // Pages nFirstPage..nLastPage; a single page when they are equal.
    CDlgGidBmp(int nFirstPage, int nLastPage);

    void ShowPage() override;
    void UpdateButtons() override;
    int GetPage() const { return m_nCurPage; }

protected:
    BOOL OnInitDialog() override;

private:
    CBmpStatic m_picture;
};
