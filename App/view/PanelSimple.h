// Base of the simple panels, the everyday right-hand panel: the view-mode list, the log-save button
// with its open-folder check box, the leave question for unsent heater set-points and the heater
// temperature conversion. The families add their buttons and set-points.
#pragma once

#include <functional>

#include "core/UsbIf.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "res/named_ids.h"
#include "view/Panel.h"
#include "view/VirtualKeyTable.h"

namespace simple {
// The string shown for a Set that would send values the panel could not read from the printer.
inline constexpr int kStrNotRead = IDS_THE_PRINTERS_CURRENT_VALUES_COULD;
}  // namespace simple

class CBmpButton;
struct CleaningFlow;
class CInfoCurrent;
class CInfoHeater;
class CLogStringPlotter;

namespace simple {
class AdjustGroup;
class AutoAdjustGroup;
class HeaterRows;
}  // namespace simple

class CPanelSimple : public CPanel {
    friend class simple::AdjustGroup;  // the panel's groups report through its boxes and lock
    friend class simple::AutoAdjustGroup;

public:
    explicit CPanelSimple(UINT nIDTemplate);

    bool CanRefreshPage() override { return true; }
    void OnServiceModeEntered() override;
    BOOL CanLeavePage() override;
    void UpdateCurrentPage() override { UpdateSetButton(); }
    void EnablePage(int) override {}
    void OnBusyStateChanged() override {}
    bool RefreshTabAttention() override { return true; }

    virtual bool IsModified() { return false; }
    virtual void UpdateSetButton() {}
    virtual void FocusDefaultButton() {}
    virtual void OnOnlineStateChanged(int) {}
    virtual void OnStatusChangeA() {}
    virtual void OnStatusChangeB() {}
    virtual void OnStatusChangeC() {}
    virtual int ToPrinterTemperature(const CUsbIf& value, int nTemperature);
    virtual int OutputHeaterData() { return 0; }
    virtual void ReadHeaterControls(CInfoHeater&) {}
    virtual int DisplayLimitCapCleaning() { return 0; }
    // 0 saved, 1 failed, 2 ended without a message.
    virtual int SaveLogs(CLogStringPlotter* pPlotter) = 0;
    virtual void MakeLogPlotter(CLogStringPlotter*& pPlotter) = 0;

    void OnBnClickedBtnLog();
    CComboBox& GetViewModeList() { return m_comboViewMode; }

protected:
    BOOL OnInitDialog() override;
    void OnViewModeChange();

    // Operations the family panels share.
    // The page shown again: enabled after the operation lock, the view mode selected, the state read.
    void ShowPageState();
    // Reads the heater set-points from the printer (OutputHeaterData); when that worked, the record
    // the controls would send (build) becomes the baseline, else it stays cleared. The scratch copy
    // follows. Returns whether the set-points were read.
    bool ReadHeaterBaseline(CInfoHeater& base, CInfoHeater& scratch, const std::function<void()>& build);
    int ShowError(int nStringId);
    // Reads the status record and fills the heater rows from its set-points (at setPoints). A
    // failed read is traced and told (ReportReadError); returns the read's result.
    int ReadSetPoints(CInfoCurrent& current, simple::HeaterRows& rows, const int (&setPoints)[3],
                      bool bZeroWhenOff, const char* pszTrace);
    // A failed read: traced, and the error shown (nStringId when nothing came back, else the
    // general one). Returns r.
    int ReportReadError(int r, const char* pszTrace, int nStringId);
    // The error of a failed read. Showing the panel, or one action of the user, reads several records:
    // when the printer fails, the first failure is shown and the rest only traced, so that one fault
    // gives one box.
    int ShowReadError(int nStringId);
    BOOL OnCommand(UINT nID, UINT code) override;
    // Operations stay locked while the printer runs what was just started.
    static void LockOperations();
    // A request that starts something on the printer: started, operations are locked; refused,
    // it is traced for the caller to show its error. Returns bStarted.
    bool HandOverToPrinter(bool bStarted, const char* pszTrace);
    // The warning before a head cleaning, OK to go on; never over a box that is already open.
    bool ConfirmCleaning();
    // The family's head cleaning: its head choice (the all-heads one when bAllHeads), the warning,
    // then the request; started, operations are locked, refused, traced and told.
    void RunCleaning(const CleaningFlow& flow, bool bAllHeads, const char* pszTrace);
    // Opens manual nStringId; a manual that does not open is traced and reported.
    void ShowManual(int nStringId, const char* pszTrace);
    // The pattern list of an adjustment group was changed away from nPatternIndex. Unsent values
    // of the pattern left are asked about first: OK drops them (discard), Cancel goes back.
    void ChangePattern(CComboBox& comboPattern, int& nPatternIndex, const std::function<bool()>& isModified,
                       const std::function<void()>& discard);
    // The Set button shows whether the controls hold unsent values.
    void UpdateSetFace(CBmpButton& btnSet, int& nSetFace);
    // A Set is refused (traced and told) unless the values it would send were read from the
    // printer first: unread ones would go out as "off" or zeros over the printer's own.
    bool CanSetValues(bool bRead, const char* pszTrace);
    // Sends the heater record with wSentBits as its valid bits; on success the record keeps its
    // own bits again and becomes the scratch copy too.
    bool SendHeaterRecord(CInfoHeater& image, CInfoHeater& scratch, uint16_t wSentBits, const char* pszTrace);
    // Every log of the printer at once, forced, under a time-stamped prefix; then the folder packed.
    int SaveAllLogs(vkeys::Family family, CLogStringPlotter* pPlotter);

    CButton m_checkOpenFolder;
    CComboBox m_comboViewMode;

private:
    bool m_bReadErrorShown = false;  // in this showing of the panel or this action of the user
};
