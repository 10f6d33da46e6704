// The ZW head maintenance page (templates 13204 detail, 14574 maintenance): seven heads with lock
// boxes beside the nozzle-map entries, the automatic nozzle map after which the page reads the
// printer's maps again, and the tidy step of Set (duplicates removed, locked entries first, sorted).
#pragma once

#include <array>

#include "pages/PageHeadMainteXQ.h"
#include "records/InfoOfflinePrintZW.h"

class CPageHeadMainteZW : public CPageHeadMainteXQ {
public:
    CPageHeadMainteZW();

    void EnableControls(BOOL bEnable) override;

    // One nozzle-map entry: its number (0 empty) and its lock.
    struct Entry {
        int nNumber;
        bool bLocked;
        bool operator==(const Entry&) const = default;
    };
    // Of two equal numbers the later survives unless the earlier is locked; then locked entries
    // first, each group by number with empty entries last.
    static void TidyNozzleMap(std::array<Entry, 10>& entries);
    void TidyNozzleMaps();

protected:
    void CreateRecords() override;
    const char* ClassName() const override { return "CPageHeadMainteZW"; }
    Label LabelOf(size_t nRow) const override;
    bool UsesNozzleMap() const override { return true; }
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnBnClickedBtnSet() override;
    void OnBnClickedBtnChkHedChg() override;

private:
    // Fills the head pattern print (kind, heads of nMask) into the cleared record and sends it; a
    // refused request is traced under pszTrace and shown.
    bool SendHeadPattern(uint16_t wKind, int nMask, const char* pszTrace);
    void OnBnClickedBtnAutoNozzleMap();
    void OnLockBoxClicked();
    void OnNozzleMapChange();
    bool LockRulesApply() const;

    CInfoOfflinePrintZW m_OfflinePrintZW;
    bool m_bInitialized = false;
    bool m_bRefreshPending = false;
};
