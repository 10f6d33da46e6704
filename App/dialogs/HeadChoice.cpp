// Runs a head choice through its selection dialog and sends the families' maintenance requests.
#include "dialogs/HeadChoice.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/ColorMask.h"
#include "dialogs/DlgColorAllGrpZW.h"
#include "dialogs/DlgColorAllXQ.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "dialogs/DlgColorSelectXQ.h"

namespace {

// Fills the inputs shared by all the selection dialogs through their base class before DoModal
// runs. nMask is written only after IDOK, so a cancelled dialog leaves it alone.
bool Ask(CDlgColorSelect& dlg, const HeadChoice& choice, int& nMask) {
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = choice.nCaptionId;
    dlg.m_nMessageId = choice.nMessageId;
    if (dlg.DoModal() != IDOK) return false;
    nMask = dlg.m_nSelectMask;
    return true;
}

// Creates the concrete dialog as a local and passes it on as its base, so it stays alive until Ask
// has read the chosen mask.
template <class Dialog>
bool AskWith(const HeadChoice& choice, int& nMask) {
    Dialog dlg;
    return Ask(dlg, choice, nMask);
}

}  // namespace

// Runs in two stages: the dialog delivers a mask of ink colours, then the choice's mask rule turns
// it into the request parameter. On cancel it returns false before the second stage, so nParameter
// keeps its old value and the caller must not send a request with it.
bool AskHeadChoice(const HeadChoice& choice, int& nParameter) {
    int mask = 0;
    bool ok = false;
    switch (choice.dialog) {
        case HeadDialog::SelectXQ:
            ok = AskWith<CDlgColorSelectXQ>(choice, mask);
            break;
        case HeadDialog::AllXQ:
            ok = AskWith<CDlgColorAllXQ>(choice, mask);
            break;
        case HeadDialog::SelectGroupZW:
            ok = AskWith<CDlgColorSelectGrpZW>(choice, mask);
            break;
        case HeadDialog::AllGroupZW:
            ok = AskWith<CDlgColorAllGrpZW>(choice, mask);
            break;
        case HeadDialog::AutoNozzleMapZW:
            ok = AskWith<CDlgColorSelectAutoNozzleMapZW>(choice, mask);
            break;
        case HeadDialog::InkOperationZW:
            ok = AskWith<CDlgColorSelectInkOpeZW>(choice, mask);
            break;
    }
    if (!ok) return false;
    switch (choice.mask) {
        case HeadMask::AsChosen:
            nParameter = mask;
            break;
        case HeadMask::XQ:
            nParameter = ConvertColorMaskXQ(mask);
            break;
        case HeadMask::GroupZW:
            nParameter = ConvertColorGroupMaskZW(mask);
            break;
    }
    return true;
}

// Talks to the device that is current at the time of the call. GLN sends the code alone and
// ignores wParameter, so a value passed for that family has no effect.
bool SendMainteRequest(MainteRequest request, uint16_t wCode, uint16_t wParameter) {
    CUsbIf usb(theApp.m_nCurDevice);
    switch (request) {
        case MainteRequest::GLN:
            return usb.ExecMaintenance(wCode);
        case MainteRequest::XQ:
            return usb.ExecMaintenanceXQ(wCode, wParameter);
        case MainteRequest::ZW:
            return usb.ExecMaintenanceZW(wCode, wParameter);
    }
    return false;
}
