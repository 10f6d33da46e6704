#pragma once
// CFormView: the view of the single-document shell, a child dialog of its template that fills the
// frame's client area. OnInitialUpdate runs once after the view's window exists.
#include "platform/ui/Dialog.h"

class CDocument;
class CFrameWnd;

class CFormView : public CDialog {
public:
    explicit CFormView(UINT nIDTemplate) : CDialog(nIDTemplate) {}
    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate() {}

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CFrameWnd;
    CDocument* m_pDocument = nullptr;
};
