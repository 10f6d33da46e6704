// Base of every page the detail and maintenance panels host as a tab: a frameless child dialog
// made from its template, driven by its panel through the operations below, with one call back
// (NotifyPanel). It also carries what the family pages share, so a family page holds only what
// differs:
//
// - Boxes: PageMessageBox shows at most one box of the program at a time (g_bMessageBoxShowing);
//   the four request-refused boxes add the request code. Boxes raised while the page refreshes
//   itself (ReportRead) appear only while the page is visible: a hidden page is refreshed by the
//   tab attention pass and must not interrupt the operator about a tab that is not in view.
// - Commands: ReportRequest takes the result of one CUsbIf command; accepted locks the command
//   controls until the printer is ready again, refused writes the trace record and the box of the
//   request kind with the code.
// - Enabling: a page lists its command controls in m_vCommandIds; the base EnableControls enables
//   those the template holds. ShowPageState, called when the page is shown, enables them by the
//   application's ready state first, so a page shown while a request runs comes up disabled.
// - Read / modify / Set, for pages whose printer data the operator edits:
//     UseSetRecords(reference, work)  two records of the same kind, members of the family page
//     ReadPageData()                  read the printer's records (0, corrections, -1)
//     ShowPageData()                  show what was read in the controls
//     FillReference(record)           the sendable values of what was read
//     BuildSetRecord(record)          the sendable values of the controls (false: out of range)
//     SendSetRecord(record)           one CUsbIf write
//   LoadPageData runs a read and, when it worked, makes its values the reference; IsModified
//   builds the controls' values into the work record and compares it with the reference byte for
//   byte; SetPageData sends what the controls hold. A Set is refused, and nothing is sent, while
//   the page holds no values read from the printer (after a failed read), so a Set never writes
//   zeros or defaults over the printer's data; a refused Set leaves the reference as it was, so
//   the page stays modified and the operator can try again. UpdateSetButton shows the modified
//   state on the button registered with UseSetButton.
// - Attention: SetAttention stores what NeedsAttention answers and tells the panel when it changed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/UsbIf.h"
#include "platform/ui/Dialog.h"

class IPageHost;
class CInfoData;
class CBmpButton;

class CPage : public CDialog {
public:
    // No template of this id exists; the panel creates the window with the page's real template.
    static constexpr UINT kPlaceholderTemplate = 11020;

    CPage();
    ~CPage() override;

    // Creates the window from the template; a template that is not among the resources gives an
    // empty page of the same size as the other pages, so its tab still works.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd) override;

    // The request-refused boxes: the string, then the code reduced to 16 bits.
    virtual void ShowMainteError(unsigned nCode);
    virtual void ShowPrintError(unsigned nCode);
    virtual void ShowSpecialPrintError(unsigned nCode);
    virtual void ShowInformationPrintError(unsigned nCode);
    virtual void SetOwnerPanel(IPageHost* pPanel) { m_pOwnerPanel = pPanel; }
    virtual bool IsModified();
    virtual void UpdateSetButton();
    virtual void RefreshPage() {}
    virtual void EnableControls(BOOL bEnable);
    virtual void RefreshOptionalButtons() {}
    virtual void OnBusyStateChanged() {}
    virtual bool RefreshState() { return true; }
    virtual bool NeedsAttention() { return m_bAttention; }
    void NotifyPanel();

    // What the panels relay to the maintenance, media, heater, sensor and actuator pages; the page
    // classes that care override them.
    virtual void OnOnlineStateChanged(int /*bOnline*/) {}
    virtual void OnStatusChangeA() {}
    virtual void OnStatusChangeB() {}
    virtual void OnStatusChangeC() {}
    virtual void OnTrafficSignModeChanged() {}

    IPageHost* GetOwnerPanel() const { return m_pOwnerPanel; }
    // The template the page was asked to show (also when it fell back to the empty page).
    UINT GetRequestedTemplate() const { return m_nRequestedTemplate; }
    const std::string& GetCaption() const { return m_strCaption; }
    // True while the page holds values read from the printer (its last read worked).
    bool HasPrinterData() const { return m_bHasPrinterData; }

    // The request kinds whose refusal has its own box.
    enum class Request { Mainte, Print, SpecialPrint, InformationPrint };
    // The text of a refusal box: the string of the kind followed by the code as unsigned 16-bit.
    static std::string RefusalText(Request kind, unsigned nCode);

protected:
    // The current printer, in the program's display units.
    static CUsbIf CurrentUsb();
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The page caption from the string table (the tab label's string).
    void LoadCaption(UINT nStringId);

    // A box titled with the page caption; -1 without showing it while another box is open.
    int PageMessageBox(const std::string& strText, UINT nType);
    int PageErrorBox(UINT nStringId);
    // An OK/Cancel question; a question that cannot be shown counts as Cancel.
    bool PageConfirm(UINT nStringId);

    // Reports one command request: accepted locks the command controls until the printer is
    // ready again; refused writes the trace record (pszTrace, -1, 0) and shows the box of the kind.
    bool ReportRequest(bool bAccepted, const char* pszTrace, Request kind, unsigned nCode);
    // Locks the command controls of the visible panels until the status poll sees the printer ready.
    static void LockOperations();

    // Reports a read result other than 0: trace (pszTrace, -1, result), then string nFailedId for
    // -1 or 16025 for corrected fields, shown only while the page is visible.
    void ReportRead(int nResult, const char* pszTrace, UINT nFailedId);

    // Enables the listed controls that the template holds.
    void EnableDlgItems(const std::vector<UINT>& vIds, BOOL bEnable);
    void ShowDlgItem(UINT nId, bool bShow);
    // Called when the page is shown: the command controls by the application's ready state.
    void ShowPageState();
    // The maintenance view (theApp m_nViewMode 2): the service controls of a page are in use.
    static bool IsMainteView();

    void SetAttention(bool bAttention);

    // ---- read / modify / Set ----
    void UseSetRecords(CInfoData& reference, CInfoData& work);
    void UseSetButton(CBmpButton& button) { m_pSetButton = &button; }
    virtual int ReadPageData() { return 0; }
    virtual void ShowPageData() {}
    virtual void FillReference(CInfoData& /*record*/) {}
    virtual bool BuildSetRecord(CInfoData& /*record*/) { return true; }
    virtual bool SendSetRecord(CInfoData& /*record*/) { return false; }
    // One read; when it worked (0 or corrections) the values are shown and become the reference.
    // The result of ReadPageData. nReadFailedId 0: ReadPageData reported its reads itself (a page
    // that reads more than one record, each with its own box).
    int LoadPageData(const char* pszTrace, UINT nReadFailedId);
    // The reference cleared and filled from what was read, then copied whole into the work record.
    void UpdateReferenceRecords();
    // One Set; true when the printer took the values (they are then the reference).
    bool SetPageData(const char* pszTrace, UINT nSetFailedId);
    CInfoData* GetReferenceRecord() const { return m_pReference; }

    // Control-kit objects the page owns, attached by id; null (and nothing kept) when the template
    // lacks the control, so later calls through the result are skipped.
    template <class T, class... Args>
    T* AttachControl(UINT nId, Args... args) {
        auto p = std::make_unique<T>();
        if (!p->Attach(this, nId, args...)) return nullptr;
        T* raw = p.get();
        m_mapOwned[nId] = raw;
        m_vOwned.push_back(std::move(p));
        return raw;
    }
    template <class T>
    T* Control(UINT nId) const {
        auto it = m_mapOwned.find(nId);
        return it == m_mapOwned.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    std::vector<UINT> m_vCommandIds;  // the command controls the page enables and disables
    std::string m_strCaption;

private:
    std::vector<std::unique_ptr<CWnd>> m_vOwned;
    std::map<UINT, CWnd*> m_mapOwned;
    IPageHost* m_pOwnerPanel = nullptr;
    UINT m_nRequestedTemplate = 0;
    bool m_bAttention = false;
    bool m_bHasPrinterData = false;
    CInfoData* m_pReference = nullptr;
    CInfoData* m_pWork = nullptr;
    CBmpButton* m_pSetButton = nullptr;
    int m_nSetFace = 0;
};
