/*
 * Filters typed characters and keeps the spin behind the edit in step. FilterIntegerChar raises
 * m_bSyncOnChange just before it passes a character on, and the EN_CHANGE that follows uses the
 * flag up and moves the spin. Text set by the program arrives with the flag down and leaves the
 * spin alone.
 */
#include "controls/IntegerEdit.h"

#include "platform/res/Resources.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "res/named_ids.h"

bool CIntegerEdit::FilterIntegerChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    m_bSyncOnChange = false;
    if (GetStyle() & ES_NUMBER) {
        CMyEdit::OnChar(nChar, nRepCnt, nFlags);
        return true;
    }
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // The start of the selection decides, so a minus typed over a fully selected text passes,
    // while one typed after the 1 of "12" (start is 1) only brings up the balloon.
    if (start != 0 && nChar == '-') {
        ShowBalloonTip(res::Resources::LoadString(IDS_INPUT_ERROR_TITLE),
                       res::Resources::LoadString(IDS_INPUT_MINUS_FIRST), TTI_NONE);
        return false;
    }
    if ((nChar >= '0' && nChar <= '9') || nChar == '-' || nChar == '\b') {
        m_bSyncOnChange = true;
        CMyEdit::OnChar(nChar, nRepCnt, nFlags);
        return true;
    }
    return false;
}

void CIntegerEdit::SyncSpinFromText() {
    // The spin has to be the next window in the z-order; with another kind of window there,
    // nothing happens.
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetWindow(GW_HWNDNEXT));
    if (!spin) return;
    // The spin follows what is typed; its position, kept in its range, must not be written back
    // over the text while it is being typed.
    const bool echo = (spin->GetStyle() & UDS_SETBUDDYINT) != 0;
    if (echo) spin->ModifyStyle(UDS_SETBUDDYINT, 0);
    // With a range of 10 to 50, typing the 3 of "35" sets the position to 10, which an active
    // buddy style would write over the 3.
    spin->SetPos32(TextToInt(GetWindowText()));
    if (echo) spin->ModifyStyle(0, UDS_SETBUDDYINT);
}

void CIntegerEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    FilterIntegerChar(nChar, nRepCnt, nFlags);
}

BOOL CIntegerEdit::OnReflectCommand(UINT code) {
    if (code == EN_CHANGE && m_bSyncOnChange) {
        m_bSyncOnChange = false;
        SyncSpinFromText();
    } else if (code == EN_KILLFOCUS) {
        m_bSyncOnChange = false;
        const std::string text = GetWindowText();
        // An empty text stays empty.
        if (!text.empty() && (m_nMin != 0 || m_nMax != 0)) {
            const int v = TextToInt(text);
            // With limits 1 and 99, "0" becomes "1" and "150" becomes "99".
            if (v < m_nMin)
                SetText(std::to_string(m_nMin));
            else if (v > m_nMax)
                SetText(std::to_string(m_nMax));
        }
    }
    return FALSE;
}
