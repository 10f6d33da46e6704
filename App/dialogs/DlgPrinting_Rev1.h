// The XQ family's printing window (template 11026): an animation on black while the printer prints,
// the plain printing frames or, chosen by the status panel, the frames that advise maintenance. It
// ignores Enter and Esc and deletes itself when its window is destroyed.
#pragma once

#include "controls/BmpToggleStatic.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

class CDlgPrinting_Rev1 : public CDialog {
public:
    static constexpr UINT IDD = IDD_PRINTING_REV1;
    explicit CDlgPrinting_Rev1(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    // Stores the parent, creates the window and starts the first frame list.
    virtual BOOL Create(CWnd* pParent);
    using CDialog::Create;

    // The frame lists' pictures for the current model: 2 plain frames, 7 advising ones.
    static void FrameLists(int (&aPlain)[2], int (&aAdvice)[7]);

    // The animation: state 1 runs the advising frames, state 0 the plain ones.
    CBmpToggleStatic m_picture;

protected:
    void PostNcDestroy() override { delete this; }
    void OnOK() override {}
    void OnCancel() override {}
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
};
