#pragma once
// "Edit": single line, or ES_MULTILINE; ES_PASSWORD, ES_READONLY, ES_NUMBER. Every text change, also
// one made by the program, sends EN_CHANGE; focus changes send EN_SETFOCUS and EN_KILLFOCUS. Typed
// characters arrive in OnChar first (the default inserts them), so a subclass can filter them.
#include <string>

#include "platform/ui/Wnd.h"

inline constexpr int TTI_NONE = 0;
inline constexpr int TTI_INFO = 1;
inline constexpr int TTI_WARNING = 2;
inline constexpr int TTI_ERROR = 3;

class CEdit : public CWnd {
public:
    void SetLimitText(UINT nMax);  // 0 = the largest limit
    UINT GetLimitText() const;
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);  // -1 as start removes the selection;
                                                                // nEnd -1 = the end of the text
    void GetSel(int& nStart, int& nEnd) const;
    void ReplaceSel(const std::string& text);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    void LineScroll(int nLines);
    void ScrollToEnd();  // shows the last line (read-only logs that grow)
    BOOL ShowBalloonTip(const std::string& title, const std::string& text, int icon = TTI_NONE);
    BOOL HideBalloonTip();
    std::string GetBalloonTipText() const;  // the tip being shown, empty when none (for tests)
};
