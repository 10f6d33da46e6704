// The ZW head service commands (cleaning, head wash, ink fill and the others), each with its manual
// page. CDlgService is the user-level window; CDlgServiceMainte adds the service-level commands.
// Both are members of the ZW maintenance page, which opens them and forwards its enable state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/BmpButton.h"
#include "platform/ui/Dialog.h"
#include "records/InfoPrintArea.h"
#include "res/headsvc_ids.h"

class CDlgService : public CDialog {
public:
    explicit CDlgService(CWnd* pParent = nullptr);

    // Test seam: called once the window is up (from the event loop), so a test can read and close it.
    static inline std::function<void(CDlgService&)> s_onShown;

    // Enables or disables the command buttons; the guidance buttons stay as they are. Without a
    // window nothing happens.
    virtual void EnableCommandButtons(bool bEnable);

    void OnBnClickedBtnSvcCln();
    void OnBnClickedBtnHedWsh();
    void OnBnClickedBtnFilInk();
    void OnBnClickedBtnRmvInkAll();
    void OnBnClickedBtnFilCap();
    void OnBnClickedBtnChkHed();
    void OnBnClickedBtnAjsHedHgt();
    void OnBnClickedBtnGuidance(int nPdfId);

    // How a command asks before it runs.
    enum class Confirm { None, WasteBottle, WasteBottleThenExecute };
    struct Command {
        int nButton;
        const char* pszHandler;
        Confirm confirm;
        bool bSelectHeads;
        uint16_t wCode;
    };
    // The command of a button, or null.
    static const Command* FindCommand(int nButton);

protected:
    void NotifyShown();
    CDlgService(UINT nTemplate, CWnd* pParent);
    BOOL OnInitDialog() override;

    // The shared frame of every maintenance command: selection, questions, request, report.
    void Run(int nButton);
    virtual bool SelectInkHeads(uint16_t& wMask);
    void ShowFailure(int nStringId, uint16_t wCode);

    std::string m_strTitle;
    CInfoSpecialPrintZW m_SpecialPrint;
    std::vector<CBmpButton*> m_vCommands;
    bool m_bCommandsEnabled = true;  // the owner's last state, applied again at each opening

private:
    CBmpButton m_btnGuide[7];
    CBmpButton m_btnCommand[7];
};

class CDlgServiceMainte : public CDlgService {
public:
    explicit CDlgServiceMainte(CWnd* pParent = nullptr);

    void OnBnClickedBtnFilInkInd();
    void OnBnClickedBtnChargeInkHeadInd();
    void OnBnClickedBtnRmvInk();
    void OnBnClickedBtnChkNoz();
    void OnBnClickedBtnChargeFilter();

    // The heads of an individual operation, in the ZW request order; false on Cancel.
    bool SelectInkHeads(uint16_t& wMask) override;

protected:
    BOOL OnInitDialog() override;

private:
    CBmpButton m_btnGuide[5];
    CBmpButton m_btnCommand[5];
};
