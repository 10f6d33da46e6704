#include "platform/ui/Dialog.h"

#include <QEventLoop>
#include <QWidget>

#include "WndImpl.h"
#include "platform/res/Resources.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (m_pLoop) static_cast<QEventLoop*>(m_pLoop)->exit(-1);
}

INT_PTR CDialog::DoModal() {
    if (GetSafeHwnd()) return -1;
    WndImpl* parent = m_pParentWnd ? WndFramework::Get(m_pParentWnd->GetSafeHwnd()) : nullptr;
    m_bModal = true;
    m_bEnded = false;
    m_nResult = -1;
    if (!WndFramework::BuildDialog(this, static_cast<int>(m_nIDTemplate), parent, true)) {
        m_bModal = false;
        return -1;
    }
    BOOL focus = TRUE;
    WndFramework::Dispatch([&] { focus = OnInitDialog(); });
    WndImpl* impl = WndFramework::Get(GetSafeHwnd());
    if (impl && !m_bEnded && impl->widget) {
        impl->widget->show();
        impl->widget->activateWindow();
        // The dialog hears that it is shown, as one shown with ShowWindow does.
        WndFramework::Dispatch([&] { OnShowWindow(TRUE, 0); });
        impl = WndFramework::Get(GetSafeHwnd());
        if (focus && impl && !m_bEnded) NextDlgCtrl();
    }
    if (impl && !m_bEnded && impl->widget) {
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_pLoop = nullptr;
    }
    const int result = m_nResult;
    if (GetSafeHwnd()) DestroyWindow();
    m_bModal = false;
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (GetSafeHwnd()) return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    WndImpl* parent = pParentWnd ? WndFramework::Get(pParentWnd->GetSafeHwnd()) : nullptr;
    if (pParentWnd && !parent) return FALSE;
    m_bModal = false;
    if (!WndFramework::BuildDialog(this, static_cast<int>(nIDTemplate), parent, false)) return FALSE;
    BOOL focus = TRUE;
    WndFramework::Dispatch([&] { focus = OnInitDialog(); });
    (void)focus;
    // A top-level template with WS_VISIBLE shows itself once initialised; others wait for ShowWindow.
    // The window is built hidden, so the template says whether it asked to be visible.
    WndImpl* impl = WndFramework::Get(GetSafeHwnd());
    if (!impl) return FALSE;  // destroyed during its initialisation
    const res::DialogTemplate* t = res::Resources::FindDialog(static_cast<int>(nIDTemplate));
    if (t && (t->style & WS_VISIBLE) && !(impl->style & WS_CHILD)) ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    if (m_bModal) {
        m_bEnded = true;
        if (m_pLoop) static_cast<QEventLoop*>(m_pLoop)->exit(0);
    } else {
        ShowWindow(SW_HIDE);
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl) pWndCtrl->SetFocus();
}

void CDialog::NextDlgCtrl() {
    WndImpl* impl = WndFramework::Get(GetSafeHwnd());
    if (!impl || !impl->widget) return;
    for (WndImpl* c : impl->children) {
        if (c->widget && (c->style & WS_TABSTOP) && c->widget->isEnabled() &&
            c->widget->isVisibleTo(impl->widget)) {
            c->widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::PrevDlgCtrl() {
    WndImpl* impl = WndFramework::Get(GetSafeHwnd());
    if (!impl || !impl->widget) return;
    if (QWidget* f = impl->widget->focusWidget()) {
        if (QWidget* prev = f->previousInFocusChain(); prev && impl->widget->isAncestorOf(prev))
            prev->setFocus(Qt::BacktabFocusReason);
    }
}

BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(UINT nID, UINT code) {
    if (CWnd::OnCommand(nID, code)) return TRUE;
    if (code != BN_CLICKED) return FALSE;
    // (the keys Enter and Esc reach only top-level dialogs; see the framework's key handling)
    if (nID == static_cast<UINT>(IDOK)) {
        OnOK();
        return TRUE;
    }
    if (nID == static_cast<UINT>(IDCANCEL)) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::OnClose() { OnCancel(); }
