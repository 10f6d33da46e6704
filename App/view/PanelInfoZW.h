// The status panel of the ZW family (template 11282), built on the XQ panel: four lamps (ONLINE with
// two blink speeds), the waste-ink bottle, the media bar and lengths, up to seven ink slots, the
// traffic-sign state, radio buttons between the display and the virtual keys, and the decisions on
// print-end and progress mails.
#pragma once

#include "controls/ColorRadio.h"
#include "records/InfoCurrentZW.h"
#include "res/named_ids.h"
#include "view/PanelInfoXQ.h"

class CDlgPrintingZK;

class CPanelInfoZW : public CPanelInfoXQ {
public:
    static constexpr UINT IDD = IDD_PANEL_INFO_ZW;
    CPanelInfoZW();

    BOOL CreateContents() override;
    void OnTrafficSignModeChanged() override;
    int SaveLogsDaily() override;
    BOOL UpdateFromPoll(CUsbIf& value, bool bLastOk) override;
    void ShowPrintingDialog() override;
    void ClosePrintingDialog() override;
    RemoteMessage& GetRemoteMessage() override { return m_RemoteMessage; }
    bool IsPrintEndMail(const CUsbIf& value) override;
    bool IsProgressMail(const CUsbIf& value) override;
    void ShowVirtualPanel(bool bShow) override;
    void OnVersionClick() override;
    LRESULT OnOpenPrinterUsage() override;

    void UpdateDisplay(const CInfoCurrent& record, const CUsbIf& value);
    void UpdateInkSlotControls();
    void OnDisplayRadio();
    void OnPanelRadio();
    void OnPrintTimeEstimate();
    const std::vector<int>& GetPrintingImages() const;
    CColorRadio& GetDisplayRadio() { return m_radioDisplay; }
    CColorRadio& GetPanelRadio() { return m_radioPanel; }

    // The menu documents of the daily save (language index 0 to 7, file names of the printer's
    // menu); the fetch, without asking the printer to build it first. 1 always, as the save goes on.
    int SaveMenuPdf(int nLanguage, const std::wstring& strPrefix);

protected:
    CInfoCurrent& PollRecord() override { return m_PollRecord; }
    std::unique_ptr<CInfoCurrent> NewPollRecord() override { return std::make_unique<CInfoCurrentZW>(); }

private:
    bool TrafficSignShown() const;
    // Checks one of the display / keys radios and clears the other.
    void CheckRadios(bool bPanel);

    CColorRadio m_radioDisplay;
    CColorRadio m_radioPanel;
    CInfoCurrentZW m_PollRecord;
    // The last status as the handler took it over: the layout redraw reads these copies, never the
    // members the polling thread writes.
    CInfoCurrentZW m_ShownRecord;
    CUsbIf m_ShownUsbIf;
    bool m_bHaveShown = false;
    RemoteMessageZK m_RemoteMessage;
    CDlgPrintingZK* m_pPrintingDlg = nullptr;
    UINT m_nOnlinePeriod = 500;
    int m_nLast160 = -1;
    bool m_bHaveLast160 = false;
    int m_nJobNumber = 0;
    int m_nJobProgress = 0;
    int m_nLastProgressJob = -1;
    int64_t m_tLastProgressMail = 0;
    bool m_bInkDrawer = false;
    bool m_bDrop[7] = {};
    bool m_bAnyDrop = false;
    bool m_bSixColourSet = false;
    // The bottle and thermometer blocks as laid out in the template, and how far they move while the
    // traffic-sign state is shown (to the hidden placeholders 10340 and 10341).
    static constexpr int kBlockIds[6] = {IDC_ZW_BOTTLE,       IDC_ZW_WASTE_BAR,    IDC_INFO_THERMO_SCALE,
                                         IDC_INFO_THERMO_TOP, IDC_ZW_THERMO_MARKS, IDC_INFO_ROOM_TEMP};
    CRect m_rcBlocks[6];
    CPoint m_ptShiftBottle;
    CPoint m_ptShiftThermo;
};
