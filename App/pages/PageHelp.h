// The help pages of the three families: picture tiles whose buttons open printer manuals from the
// program's PDF folder. The manual behind each button depends on the family, the model, the
// capability word and, on GLN, the language; a family page is its table of buttons.
#pragma once

#include <functional>
#include <vector>

#include "pages/Page.h"

class CPageHelp : public CPage {
public:
    // A button and the string id of the manual's file name it opens (0: nothing).
    struct Button {
        UINT nId;
        std::function<int()> pdf;
    };
    // Opens the manual; on failure the trace record and box 12614.
    void ShowPdf(int nStringId);
    const std::vector<Button>& GetButtons() const { return m_vButtons; }

protected:
    struct Setup {
        UINT nCaption;
        std::vector<UINT> vCaptions;
        std::vector<std::pair<UINT, int>> vButtonFaces;
        std::vector<std::pair<UINT, int>> vPictures;
    };
    void UseButtons(std::vector<Button> vButtons);
    BOOL InitHelp(const Setup& setup);
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

    std::vector<Button> m_vButtons;
};

class CPageHelpGLN : public CPageHelp {
public:
    CPageHelpGLN();

protected:
    BOOL OnInitDialog() override;
};

class CPageHelpXQ : public CPageHelp {
public:
    CPageHelpXQ();
    static bool IsXQ3();
    // The operation guides: basic or advanced manual of the current model.
    static int GuideId(bool bAdvanced);
    static int QuickRefId();

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedBtnQuickRef(int nId, const char* pszTrace);
};

class CPageHelpZW : public CPageHelpXQ {
public:
    CPageHelpZW();

protected:
    BOOL OnInitDialog() override;
};
