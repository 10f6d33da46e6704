#pragma once
// CDialog: a window made from a numbered template of the current resources.
//
// - DoModal: a top-level modal window; returns the EndDialog value (IDOK = 1, IDCANCEL = 2 by default),
//   or -1 when the template does not exist. The modal loop keeps timers and posted messages of all
//   other windows running, also in nested loops. EndDialog from a handler ends the loop after that
//   handler has returned.
// - Create: modeless; a template with WS_CHILD becomes a child of the parent (a panel or a page),
//   otherwise a top-level window (owned by the parent when one is given). An object that owns itself
//   deletes itself in PostNcDestroy.
// Keys: Enter is the command IDOK (OnOK unless mapped), Esc and the close box are IDCANCEL (OnCancel
// unless mapped). In child dialogs Enter and Esc do nothing.
#include <string>

#include "platform/ui/Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create() { return Create(m_nIDTemplate, m_pParentWnd); }
    // Modal: ends the loop with the result. Modeless: hides the window (it stays until destroyed).
    void EndDialog(int nResult);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    bool IsModal() const { return m_bModal; }

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();

protected:
    // Called after the template's children exist; TRUE gives the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL OnCommand(UINT nID, UINT code) override;
    void OnClose() override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    friend class WndFramework;
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nResult = -1;
    void* m_pLoop = nullptr;  // the running modal loop
};
