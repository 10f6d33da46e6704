// The GLN family's printing window (template 11025): one picture blinking once a second on black
// while the printer prints. It ignores Enter and Esc and deletes itself when its window is destroyed.
#pragma once

#include "controls/BmpIndStatic.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

class CDlgPrinting_Rev0 : public CDialog {
public:
    static constexpr UINT IDD = IDD_PRINTING_REV0;
    CDlgPrinting_Rev0() : CDialog(IDD, nullptr) {}

    // Stores the parent, creates the window and starts the picture blinking.
    virtual BOOL Create(CWnd* pParent);
    using CDialog::Create;

    const CBmpIndStatic& Picture() const { return m_picture; }

protected:
    void PostNcDestroy() override { delete this; }
    void OnOK() override {}
    void OnCancel() override {}
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

private:
    CBmpIndStatic m_picture;
};
