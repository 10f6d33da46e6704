#include "platform/ui/FrameWnd.h"

#include <QWidget>

#include "WndImpl.h"
#include "platform/ui/Document.h"
#include "platform/ui/FormView.h"

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(const std::string& title, const CRect& rect, CDocument* pDoc, CFormView* pView) {
    if (GetSafeHwnd() || !pView) return FALSE;
    if (!Create("OrvantFrame", title, WS_OVERLAPPEDWINDOW, rect, nullptr, 0)) return FALSE;
    m_pDoc = pDoc;
    if (m_pDoc && !m_pDoc->OnNewDocument()) return FALSE;
    m_pView = pView;
    pView->m_pDocument = pDoc;
    WndImpl* me = WndFramework::Get(GetSafeHwnd());
    if (!WndFramework::BuildDialog(pView, static_cast<int>(pView->GetTemplateId()), me, false, true))
        return FALSE;
    WndFramework::Dispatch([&] { pView->OnInitDialog(); });
    if (!pView->GetSafeHwnd()) return FALSE;
    CRect client;
    GetClientRect(&client);
    pView->MoveWindow(client, FALSE);
    pView->ShowWindow(SW_SHOW);
    WndFramework::Dispatch([&] { pView->OnInitialUpdate(); });
    return TRUE;
}

void CFrameWnd::SetClientSize(int cx, int cy) {
    if (WndImpl* i = WndFramework::Get(GetSafeHwnd()); i && i->widget) i->widget->resize(cx, cy);
}

void CFrameWnd::SetMaxClientSize(int cx, int cy) {
    if (WndImpl* i = WndFramework::Get(GetSafeHwnd()); i && i->widget) i->widget->setMaximumSize(cx, cy);
}

void CFrameWnd::OnSize(UINT, int cx, int cy) {
    if (m_pView && m_pView->GetSafeHwnd()) m_pView->MoveWindow(0, 0, cx, cy, TRUE);
}
