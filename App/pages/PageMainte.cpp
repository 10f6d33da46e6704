// The maintenance pages' shared command flow and guidance.
#include "pages/PageMainte.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgGidBmp.h"
#include "res/named_ids.h"

// Runs the maintenance pages' buttons from tables. UseTables maps each row to a click handler; a
// command goes through RunCommand, which asks what its guard demands, sends one request through
// the family's override and reports the result, while guidance rows open a bitmap dialog.
CPageMainte::CPageMainte() = default;

void CPageMainte::ShowGuidance(int nFirst, int nLast) {
    CDlgGidBmp dlg(nFirst, nLast);
    dlg.DoModal();
}

void CPageMainte::ShowEmptyGuidance() { ShowGuidance(IDB_GUIDE_NONE, IDB_GUIDE_NONE); }

void CPageMainte::UseTables(const std::vector<Command>& vCommands, const std::vector<Guidance>& vGuidance) {
    m_vCommands = vCommands;
    m_vCommandIds.clear();
    for (const Command& c : m_vCommands) {
        m_vCommandIds.push_back(c.nId);
        // The row is captured by value, so the handler does not depend on the caller's table.
        MapCommand(static_cast<int>(c.nId), BN_CLICKED, [this, c] { RunCommand(c); });
    }
    for (const Guidance& g : vGuidance) {
        if (g.nFirst == 0)
            MapCommand(static_cast<int>(g.nId), BN_CLICKED, [] { ShowEmptyGuidance(); });
        else
            MapCommand(static_cast<int>(g.nId), BN_CLICKED, [g] { ShowGuidance(g.nFirst, g.nLast); });
    }
}

void CPageMainte::RunCommand(const Command& command) {
    int parameter = command.wParameter;
    switch (command.guard) {
        case Guard::SpecialPrint: {
            // Special prints use a different request and report type, so this case returns before
            // the common SendMainte.
            const bool ok = SendSpecialPrint(command.wCode, static_cast<uint8_t>(command.wParameter));
            ReportRequest(ok, command.pszTrace, Request::SpecialPrint, command.wCode);
            return;
        }
        case Guard::CleanHeads:
        case Guard::InkHeads:
            // AskHeads may overwrite the parameter; a refusal sends nothing. After OK the
            // waste-ink question still follows.
            if (!AskHeads(command.guard == Guard::InkHeads, parameter)) return;
            [[fallthrough]];
        case Guard::Confirm:
            if (!PageConfirm(IDS_PLEASE_CHECK_THE_WASTE_INK)) return;
            break;
        case Guard::None:
            break;
    }
    const bool ok = SendMainte(command.wCode, static_cast<uint16_t>(parameter));
    ReportRequest(ok, command.pszTrace, Request::Mainte, command.wCode);
}
