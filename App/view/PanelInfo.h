// Base of the status panels on the left of the main view. It takes the status poll's results on the
// user-interface thread (WM_STATUS_UPDATE), keeps the application's busy and printing state, opens
// and closes the printing window, announces print ends, warnings and errors, decides the operation
// lock, runs the daily log save and holds the printer combo, the version text and the polling thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>

#include "controls/BarStatic.h"
#include "controls/BmpIndStatic.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/MyButton.h"
#include "controls/PanelStatic.h"
#include "controls/ThermoStatic.h"
#include "core/UsbIf.h"
#include "platform/sys/Event.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"
#include "view/HeaterTimer.h"
#include "view/Panel.h"
#include "view/StatusLayout.h"
#include "view/VirtualKeyTable.h"

class CInfoCurrent;
class RemoteMessage;

class CPanelInfo : public CPanel {
public:
    explicit CPanelInfo(UINT nIDTemplate);
    ~CPanelInfo() override;

    void OnChangeStateToUpdate(int bReady) override;
    void EnablePage(int bEnable) override;

    virtual int SaveLogsDaily() = 0;
    virtual void CheckDailyLogSave(bool bForce);
    virtual BOOL UpdateFromPoll(CUsbIf& value, bool bLastOk) = 0;
    virtual void ShowPrintingDialog() {}
    virtual void ClosePrintingDialog() {}
    virtual RemoteMessage& GetRemoteMessage() = 0;
    virtual bool IsTabRefreshForced() { return false; }
    virtual bool IsPrintEnd(const CUsbIf& value);
    virtual bool IsPrintEndMail(const CUsbIf& value);
    virtual bool IsCleaningEnd(const CUsbIf& value);
    virtual bool IsProgressMail(const CUsbIf& value);
    virtual bool NewWarningBit(const CUsbIf& value);
    virtual bool IsNewError(const CUsbIf& value);
    virtual void RefreshPrinterList();

    LRESULT OnStatusUpdate();
    void CheckNotifications(const CUsbIf& value);
    virtual void OnVersionClick();
    // The panel switch flips between the status fields and the virtual keys.
    void OnPanelToggle();
    void OnPrinterSelChange();

    // The polling thread and its hand-over (one result in flight, 500 ms after it was handled).
    static void StatusPollThread(CPanelInfo* pPanel);
    void StopStatusPoll();

    // The families' save of all logs (the family procedures; tests may replace it).
    using SaveAllLogsFn = int (*)(vkeys::Family family, bool bForce, const std::wstring& strPrefix);
    static SaveAllLogsFn s_pfnSaveAllLogs;

    // What tests and the screenshots look at.
    bool IsPrintingDialogShown() const { return m_bPrintingDlgShown; }
    int GetStatusUpdateCount() const { return m_nStatusUpdates; }
    const CUsbIf& GetPreviousPoll() const { return m_PrevPoll; }
    CPanelStatic& GetMirror() { return m_mirror; }
    // The cells the last display update handed to the mirror.
    const PanelCellBitmap* GetMirrorCells() const { return m_mirrorCells; }
    CBmpIndStatic* GetLamp(int nId) const;
    CBarStatic* GetBar(int nId) const;
    int GetPicture(int nId) const;
    // The state a lamp was last set to (0 off, 1 on, 2 blinking; -1 never set).
    int GetLampState(int nId) const;
    vkeys::Family GetFamily() const { return m_family; }
    // The colour text bound to a control (nullptr when it is a plain static).
    CColorStatic* GetColorText(int nId) const;
    // The room-temperature pointer bound to a control (nullptr without the panel's back colour).
    CThermoStatic* GetThermo(int nId) const;
    CColorStatic& GetVersionText() { return m_staticVersion; }
    CColorStatic& GetStatusText() { return m_staticStatus; }
    CHeaterTimer& GetHeaterTimer() { return m_heaterTimer; }

    virtual void EnableVirtualKeys(bool bEnable);
    virtual void ShowVirtualPanel(bool bShow) = 0;
    LRESULT DownRcv(int nId);
    LRESULT UpRcv(int nId);

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

    // The family's record of the last successful poll and a fresh one for the thread.
    virtual CInfoCurrent& PollRecord() = 0;
    virtual std::unique_ptr<CInfoCurrent> NewPollRecord() = 0;
    // The family's part of CreateContents after its controls: initial display, then the thread.
    void StartStatusPoll();

    // Binding and display helpers over the template's children.
    void BindLamp(int nId, int nOnBitmap, int nOffBitmap, UINT nPeriod);
    void BindBar(int nId, COLORREF clrBar, bool bFrame);
    void BindKeys();
    // White text on the panel's back colour.
    void BindWhiteText(int nId);
    void BindColorText(int nId, COLORREF clrText, COLORREF clrBack);
    void BindFontText(int nId, COLORREF clrText, COLORREF clrBack, int nHeight, int nWeight);
    // A room-temperature pointer (0 to 50 degrees Celsius), bound only when the panel paints its
    // back colour; otherwise the control stays a plain static.
    void BindThermo(int nId, int nDirection, bool bTriangle);
    void SetThermo(int nId, int nValue);
    // The room-temperature scale in the unit the temperature text is shown in.
    void ShowThermoScale(bool bCelsius);
    void SetPicture(int nId, int nBitmapId);
    void SetText(int nId, const std::string& text);
    // The texts and lamps of a family's status table from the record.
    void ShowTexts(std::span<const statuslayout::TextField> fields, const CInfoData& record,
                   statuslayout::Units units);
    void ShowLamps(std::span<const statuslayout::LampField> fields, const CInfoData& record);
    void ShowCtrl(int nId, bool bShow);
    void SetLamp(int nId, int nState);
    // Every lamp off: the printer did not answer the poll.
    void ShowNotAnswering();
    // The media kind picture (a lamp-style static shown steadily with the chosen picture).
    void SetMediaPicture(int nBitmapId);
    void SetBar(int nId, int nLevel);
    // The mirror step of every display update; nBase is the character-page offset (50 or 55).
    void MirrorStep(const CInfoCurrent& record, const CUsbIf& value, int nBase);
    void FeedRemoteMessage();
    // The common steps of a failed poll: the mirror goes dark.
    void DimMirror();
    // Steps the GLN and XQ panels share: the lamp row with the media picture and name and the room
    // and media texts; the mirror with the panel switch and the virtual keys (started hidden); the
    // middle heater's texts, the heater lamp and the two room-temperature pointers.
    void BindStatusArea();
    void BindPanelSwitch(std::span<const int> virtualPictures);
    void BindHeaterArea();
    // The start of a GLN or XQ display update: mirror, lamps, room, media and heater texts, pointers.
    void ShowStatusBasics(const CInfoCurrent& record, const CUsbIf& value, int nMirrorBase,
                          std::span<const statuslayout::LampField> lamps, int nHeaterBase);
    // The daily log save of the GLN and XQ families: 1 where it failed.
    int SaveFamilyLogsDaily();

    vkeys::Family m_family = vkeys::Family::GLN;
    const char* m_pszDownName = "CPanelInfoGLN::DownRcv";
    const char* m_pszUpName = "CPanelInfoGLN::UpRcv";

    bool m_bLastPollOk = true;
    int m_nComboSel = 0;
    CUsbIf m_PrevPoll;
    CEvent m_evStatusProcessed{false, false};
    CEvent m_evStopPoll{false, true};
    std::atomic<bool> m_bStopPoll{false};
    std::unique_ptr<std::thread> m_pPollThread;
    CHeaterTimer m_heaterTimer;
    bool m_bTabRefreshNeeded = true;
    bool m_bPolledOnce = false;
    CComboBox m_comboPrinter;
    CColorStatic m_staticVersion;
    CColorStatic m_staticStatus;
    bool m_bPrintingDlgShown = false;
    uint32_t m_dwLockTick = 0;
    int64_t m_tLockTime = 0;
    int64_t m_tLastDailyCheck = 0;
    int m_nStatusUpdates = 0;

    // Written by the polling thread before it posts WM_STATUS_UPDATE; read by the handler only.
    int m_nPollResult = 0;
    CUsbIf m_PollUsbIf;

    CPanelStatic m_mirror;
    PanelCellBitmap m_mirrorCells[CPanelStatic::kMaxCells] = {};
    std::map<int, std::unique_ptr<CBmpIndStatic>> m_lamps;
    std::map<int, std::unique_ptr<CBarStatic>> m_bars;
    std::map<int, std::unique_ptr<CMyButton>> m_keys;
    std::map<int, std::unique_ptr<CBmpStatic>> m_statics;
    std::map<int, std::unique_ptr<CColorStatic>> m_texts;
    std::map<int, std::unique_ptr<CThermoStatic>> m_thermos;
    std::map<int, int> m_pictures;
    std::map<int, int> m_lampStates;
};
