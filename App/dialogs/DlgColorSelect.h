// Base of the head (ink colour) selection dialogs: asks which heads an operation is for and answers
// a ColorSelectMask on OK. The dialogs never talk to the printer; the caller converts the mask.
#pragma once

#include <array>
#include <functional>

#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyStatic.h"
#include "dialogs/ColorSwatch.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

// Bits of ColorSelectMask, one per ink colour whatever the family.
namespace colorsel {
inline constexpr int K = 0x01, C = 0x02, M = 0x04, Y = 0x08, Lc = 0x10, Lm = 0x20, Gy = 0x40, Lg = 0x80;
inline constexpr int kAllBox = IDC_ALL_BOX;
inline constexpr int kInstruction = IDC_INSTRUCTION;
inline constexpr int kFixedInstruction = IDC_FIXED_INSTRUCTION;
}  // namespace colorsel

class CDlgColorSelect : public CDialog {
public:
    CDlgColorSelect(UINT nIDTemplate, int nColorCount, int nCaptionId, int nMessageId);

    // Test seam: called once the dialog is up (from the event loop), so a test can answer it.
    static inline std::function<void(CDlgColorSelect&)> s_onShown;

    int m_nSelectMask = 0;
    int m_nColorCount;
    int m_nCaptionId;
    int m_nMessageId;

protected:
    BOOL OnInitDialog() override;
    // The caption from m_nCaptionId and, when nInstructionId is not 0, that static (attached to
    // m_staticMessage) from m_nMessageId.
    void SetTexts(int nInstructionId);
    // Hands the dialog to s_onShown, when one is set; the families call it at the end of their set-up.
    void NotifyShown();
    // A swatch: label string, text and back colour (COLORREF); Lg's grey gets a black frame.
    void SetupSwatch(CColorSwatch& swatch, UINT nID, int nLabelId, COLORREF clrText, COLORREF clrBack);
    // The eight XQ swatches 11110..11117, labelled by the printer's ink count (4: Y1 .. Y8).
    void SetupSwatchesXQ(std::array<CColorSwatch, 8>& swatches);
    // The seven ZW swatches in head order (Lc, Lm, C, Y, K, M, Gy).
    void SetupSwatchesZW(std::array<CColorSwatch, 7>& swatches);
    // Attaches the boxes of the given ids and ticks them; bDisable locks them as well.
    template <size_t N>
    void AttachTicked(std::array<CMyCheck, N>& boxes, const UINT (&ids)[N], bool bDisable = false) {
        for (size_t i = 0; i < N; ++i) {
            if (!boxes[i].Attach(this, ids[i])) continue;
            boxes[i].SetCheck(BST_CHECKED);
            if (bDisable) boxes[i].EnableCtrl(FALSE);
        }
    }

    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    CMyStatic m_staticMessage;
};
