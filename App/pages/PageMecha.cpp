// The request and guidance steps every mechanical adjustment page shares.
#include "pages/PageMecha.h"

#include "dialogs/DlgGidBmp.h"

// ExecSpecial, which the family page supplies, runs first; ReportRequest then turns its result
// into the return value.
bool CPageMecha::SendSpecialPrint(const char* pszTrace, uint16_t wKind, uint8_t nParameter) {
    return ReportRequest(ExecSpecial(wKind, nParameter), pszTrace, Request::SpecialPrint, wKind);
}

bool CPageMecha::SendMainte(const char* pszTrace, uint16_t wCode) {
    return ReportRequest(ExecMainte(wCode), pszTrace, Request::Mainte, wCode);
}

// DoModal blocks, so the caller continues only after the guidance is closed.
void CPageMecha::ShowGuidance(int nFirst, int nLast) {
    CDlgGidBmp dlg(nFirst, nLast);
    dlg.DoModal();
}
