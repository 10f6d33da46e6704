// The status panel of the XQ family (template 11300), also the base of the ZW panel (11282): as the
// GLN panel with eight ink slots, two more media pictures, the status changes the right-hand panels
// follow and the printing window's picture choice.
#pragma once

#include "mail/RemoteMessageXQ.h"
#include "mail/RemoteMessageZK.h"
#include "records/InfoCurrentXQ.h"
#include "res/named_ids.h"
#include "view/PanelInfo.h"

class CDlgPrinting_Rev1;

class CPanelInfoXQ : public CPanelInfo {
public:
    static constexpr UINT IDD = IDD_PANEL_INFO_XQ;
    CPanelInfoXQ() : CPanelInfoXQ(IDD) {}

    BOOL CreateContents() override;
    int SaveLogsDaily() override;
    BOOL UpdateFromPoll(CUsbIf& value, bool bLastOk) override;
    void ShowPrintingDialog() override;
    void ClosePrintingDialog() override;
    RemoteMessage& GetRemoteMessage() override { return m_RemoteMessage; }
    bool IsTabRefreshForced() override { return m_bTabRefreshForced; }
    void ShowVirtualPanel(bool bShow) override;

    void UpdateDisplay(const CInfoCurrent& record, const CUsbIf& value);
    virtual LRESULT OnOpenPrinterUsage();
    int GetPrintingDialogState() const;

protected:
    explicit CPanelInfoXQ(UINT nIDTemplate);
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    CInfoCurrent& PollRecord() override { return m_PollRecord; }
    std::unique_ptr<CInfoCurrent> NewPollRecord() override { return std::make_unique<CInfoCurrentXQ>(); }

    bool m_bTabRefreshForced = false;
    int m_nLastA1 = -1, m_nLastA2 = -1;
    int m_nLastB = 0;
    int m_nLastC = 0;
    bool m_bHaveLast122 = false;
    int32_t m_nLast122 = 0;
    bool m_bOnlineReported = true;

private:
    CInfoCurrentXQ m_PollRecord;
    RemoteMessageXQ m_RemoteMessage;
    CDlgPrinting_Rev1* m_pPrintingDlg = nullptr;
};
