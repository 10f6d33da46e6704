// Base of the maintenance pages of the three families. A family page describes its commands and its
// guidance buttons as tables; the base runs every command the same way: the optional head choice
// and the waste-ink question, one request, then the operation lock or the refusal box.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/Page.h"

class CPageMainte : public CPage {
public:
    virtual void SetJobMaintenanceEnabled(bool /*bEnabled*/) {}
    virtual void DisplayDiagnosisScore() {}
    virtual void DisplayJobStartMaintenanceDue() {}
    virtual void DisplayJobEndMaintenanceDue() {}

    // The status panels' changes reach the page through its panel: online state (job maintenance
    // possible), the score or rate, the job-start and the job-end maintenance flags.
    void OnOnlineStateChanged(int bOnline) override { SetJobMaintenanceEnabled(bOnline != 0); }
    void OnStatusChangeA() override { DisplayDiagnosisScore(); }
    void OnStatusChangeB() override { DisplayJobStartMaintenanceDue(); }
    void OnStatusChangeC() override { DisplayJobEndMaintenanceDue(); }

    // What a command asks before it sends.
    enum class Guard {
        None,
        Confirm,       // the waste-ink question 16013
        CleanHeads,    // the family's head choice for a cleaning, then 16013
        InkHeads,      // the head or tube choice for ink charge and removal, then 16013
        SpecialPrint,  // no question; a special print of wCode with the parameter
    };
    struct Command {
        UINT nId;
        const char* pszTrace;  // "<class>::<handler>"
        Guard guard;
        uint16_t wCode;
        uint16_t wParameter;
    };
    // A guidance button and its bitmap pages; nFirst 0: the shared empty guidance.
    struct Guidance {
        UINT nId;
        int nFirst;
        int nLast;
    };

    // The bitmap guidance with the single page 21000 (no guidance data yet).
    static void ShowEmptyGuidance();
    static void ShowGuidance(int nFirst, int nLast);
    // The nine families' ways to show a remaining time in days: 86400 s and more is a day.
    static int DaysOf(uint32_t nSeconds) { return static_cast<int>(nSeconds / 86400u); }

protected:
    CPageMainte();
    // Maps every command and guidance button of the tables; the command ids become the controls
    // that EnableControls switches.
    void UseTables(const std::vector<Command>& vCommands, const std::vector<Guidance>& vGuidance);
    void RunCommand(const Command& command);
    // The family's head choice; false when the operator did not answer OK. bInk: ink charge or
    // removal (heads or tubes), else a cleaning.
    virtual bool AskHeads(bool /*bInk*/, int& /*nParameter*/) { return false; }
    // The family's maintenance request.
    virtual bool SendMainte(uint16_t wCode, uint16_t wParameter) = 0;
    virtual bool SendSpecialPrint(uint16_t wCode, uint8_t nParameter) = 0;

    std::vector<Command> m_vCommands;
};
