// The status panel of the GLN family (template 11200): five lamps, room and heater temperatures,
// the loaded media, six ink slots, the mirror of the printer's display and the virtual keys.
#pragma once

#include "mail/RemoteMessageGLN.h"
#include "records/InfoCurrentGLN.h"
#include "res/named_ids.h"
#include "view/PanelInfo.h"

class CDlgPrinting_Rev0;

class CPanelInfoGLN : public CPanelInfo {
public:
    static constexpr UINT IDD = IDD_PANEL_INFO_GLN;
    CPanelInfoGLN() : CPanelInfo(IDD) { InitFamily(); }

    BOOL CreateContents() override;
    int SaveLogsDaily() override;
    BOOL UpdateFromPoll(CUsbIf& value, bool bLastOk) override;
    void ShowPrintingDialog() override;
    void ClosePrintingDialog() override;
    RemoteMessage& GetRemoteMessage() override { return m_RemoteMessage; }
    void ShowVirtualPanel(bool bShow) override;

    void UpdateDisplay(const CInfoCurrentGLN& record, const CUsbIf& value);

protected:
    CInfoCurrent& PollRecord() override { return m_PollRecord; }
    std::unique_ptr<CInfoCurrent> NewPollRecord() override { return std::make_unique<CInfoCurrentGLN>(); }

private:
    void InitFamily();

    CInfoCurrentGLN m_PollRecord;
    RemoteMessageGLN m_RemoteMessage;
    CDlgPrinting_Rev0* m_pPrintingDlg = nullptr;
};
