#pragma once
// CFrameWnd: the main window of the single-document shell: a top-level window without a menu that
// holds one view. LoadFrame creates the window, the document's new state and the view, then calls
// the view's OnInitialUpdate. The frame destroys its window on close (OnClose may drop the request).
#include <string>

#include "platform/ui/Wnd.h"

class CDocument;
class CFormView;

class CFrameWnd : public CWnd {
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    BOOL LoadFrame(const std::string& title, const CRect& rect, CDocument* pDoc, CFormView* pView);
    CFormView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const { return m_pDoc; }
    void SetTitle(const std::string& title) { SetWindowText(title); }
    // Resizes the frame so that its client area has this size.
    void SetClientSize(int cx, int cy);
    // The client area never grows past this size (the view's content), so no empty band is left to
    // its right or below it; a larger frame shrinks at once, a later resize or maximise stops there.
    void SetMaxClientSize(int cx, int cy);

protected:
    void OnSize(UINT nType, int cx, int cy) override;

private:
    CDocument* m_pDoc = nullptr;
    CFormView* m_pView = nullptr;
};
