// Base of the head maintenance pages of the three families. It holds what they share: the head
// rows as a table (record position, colour label, offset entries and spins, the ten nozzle-map
// entries, ZW lock boxes), the head record, the reference and work set records of the page base's
// read / modify / Set flow, the Set button and the request pattern of the command buttons. The
// families give their tables, record offsets and commands.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "pages/Page.h"

class CInfoHead;
class CInfoSetHead;

class CPageHeadMainte : public CPage {
public:
    // One head: its position in the head and set records and its controls (0: none).
    struct HeadRow {
        int nPosition;
        UINT nLabel;
        UINT nOffsetA, nOffsetASpin, nOffsetB, nOffsetBSpin;
        UINT nNozzle;   // first of ten entries
        UINT nLockBox;  // first of ten lock boxes (ZW)
        UINT nLockIcon;
    };
    struct Label {
        UINT nStringId;
        COLORREF clrText, clrBack;
    };
    // Where a family's head record keeps the values the page uses, per 84-byte head entry.
    struct Layout {
        int nOffsetA, nOffsetB, nNozzle, nLock;  // nLock -1: no lock bits
        int nNozzleMax;
    };

    ~CPageHeadMainte() override;

    void EnableControls(BOOL bEnable) override;
    bool IsSetAllowed() const { return HasPrinterData(); }
    CInfoSetHead& GetReference() const { return *m_pSetHeadRef; }

    // The set-record offset of head position b.
    static constexpr int BlockOf(int nPosition) { return 26 * nPosition; }

protected:
    CPageHeadMainte(std::vector<HeadRow> vRows, Layout layout);
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

    // Creates the family's records; called first in OnInitDialog.
    virtual void CreateRecords() = 0;
    virtual const char* ClassName() const = 0;
    virtual Label LabelOf(size_t nRow) const = 0;
    // The nozzle-map entries of a row are in use (XQ: not on the VRQKT-4300 and VRQKT-4100).
    virtual bool UsesNozzleMap() const { return true; }

    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;
    bool BuildSetRecord(CInfoData& record) override { return BuildSetHeadRecord(record); }
    // The set record from the entries; false when a nozzle number is out of range.
    bool BuildSetHeadRecord(CInfoData& record);
    bool SendSetRecord(CInfoData& record) override;

    // The standard pieces of the read and the Set, for the families that add to them.
    int OutputHeadData();
    virtual void OnBnClickedBtnSet();
    bool SendCommand(bool bAccepted, const char* pszHandler, Request kind, unsigned nCode);
    std::string Trace(const char* pszHandler) const;

    int EntryValue(UINT nId) const;
    void SetEntryValue(UINT nId, int nValue);
    bool IsLocked(UINT nBox) const;
    void SetLocked(UINT nBox, bool bLocked);

    std::vector<HeadRow> m_vRows;
    Layout m_layout;
    std::unique_ptr<CInfoHead> m_pHeadInfo;
    std::unique_ptr<CInfoSetHead> m_pSetHeadRef;
    std::unique_ptr<CInfoSetHead> m_pSetHeadWork;
    std::vector<UINT> m_vSetCommands;  // command buttons besides Set
};
