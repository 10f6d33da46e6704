// The head maintenance pages' shared flow.
#include "pages/PageHeadMainte.h"

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/MyCheck.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoHead.h"
#include "records/InfoSetHead.h"
#include "res/named_ids.h"

namespace {
// Moves the print heads' values between the printer and the dialog, driven by a table of head rows
// and a layout of record offsets that the derived page supplies. Showing the page starts a read
// into m_pHeadInfo; from that record ShowPageData fills the controls and FillReference makes a set
// record to compare against. BuildSetHeadRecord gathers the entries into the same block format,
// and SendSetRecord hands the result to the printer. The record pointers stay null until
// OnInitDialog has called CreateRecords.
constexpr UINT kSet = IDC_SET;
}

// The handler is called through this when the button is clicked, so a derived override of
// OnBnClickedBtnSet runs although the mapping is made here.
CPageHeadMainte::CPageHeadMainte(std::vector<HeadRow> vRows, Layout layout)
    : m_vRows(std::move(vRows)), m_layout(layout) {
    MapCommand(static_cast<int>(kSet), BN_CLICKED, [this] { OnBnClickedBtnSet(); });
}

// Defined here because the header only forward-declares the record classes, and unique_ptr needs
// the complete types to delete them.
CPageHeadMainte::~CPageHeadMainte() = default;

// Returns a temporary string; callers use its c_str() within the same call expression, so the
// pointer must not be kept.
std::string CPageHeadMainte::Trace(const char* pszHandler) const {
    return std::string(ClassName()) + "::" + pszHandler;
}

BOOL CPageHeadMainte::OnInitDialog() {
    CPage::OnInitDialog();
    // The records must exist before the next line dereferences both set record pointers.
    CreateRecords();
    UseSetRecords(*m_pSetHeadRef, *m_pSetHeadWork);
    for (size_t i = 0; i < m_vRows.size(); ++i) {
        const HeadRow& row = m_vRows[i];
        for (UINT id : {row.nOffsetA, row.nOffsetB})
            if (id) AttachControl<CDecimalEdit>(id, 1, 0.0f);
        // The spins run from -3.0 to 3.0 in steps of one decimal; the records hold the same values
        // in tenths, -30 to 30.
        for (UINT id : {row.nOffsetASpin, row.nOffsetBSpin})
            if (id) AttachControl<CDecimalSpin>(id, 1, -3.0f, 3.0f, 0.0f);
        for (UINT k = 0; k < 10; ++k) {
            // The ten entries are reached as nNozzle + k, so their resource ids must be
            // consecutive; the same holds for the lock boxes.
            if (auto* e = AttachControl<CIntegerEditAllowInvalidVal>(row.nNozzle + k, 3, 0)) {
                e->SetLimits(0, m_layout.nNozzleMax);
                e->SetInt(0);
                // Entries not in use are hidden but stay attached.
                if (!UsesNozzleMap()) e->ShowWindow(SW_HIDE);
            }
            if (row.nLockBox) AttachControl<CMyCheck>(row.nLockBox + k);
        }
        const Label l = LabelOf(i);
        if (auto* label = AttachControl<CColorStatic>(row.nLabel, l.clrText, l.clrBack)) {
            // A string id of 0 keeps the text from the dialog template.
            if (l.nStringId) label->SetText(res::Resources::LoadString(static_cast<int>(l.nStringId)));
            // Only a label with this light grey background, 0xB4B4B4 as a COLORREF, gets a black
            // frame.
            if (l.clrBack == RGB(180, 180, 180)) label->SetFrame(RGB(0, 0, 0), 1);
        }
    }
    AttachControl<CBmpButton>(IDC_BTN_NOZ_PRT, IDB_BTN_PRINT, 0, 0);
    AttachControl<CBmpButton>(IDC_BTN_STR_HED_CHG, IDB_BTN_CLEANING, 0, 0);
    AttachControl<CBmpButton>(IDC_BTN_CHK_NOZ, IDB_BTN_PRINT, 0, 0);
    AttachControl<CBmpButton>(IDC_BTN_CHK_HED_CHG, IDB_BTN_PRINT, 0, 0);
    for (UINT id :
         {IDC_BTN_NOZZLE_PRINT_GUIDE, IDC_PAGE_HEAD_MAINTE_PUSHBUTTON, IDC_PAGE_HEAD_MAINTE_PUSHBUTTON_3})
        AttachControl<CBmpButton>(id, IDB_BTN_GUIDE, 0, 4);
    if (auto* set = AttachControl<CBmpButton>(kSet, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4)) UseSetButton(*set);
    // The derived constructor fills m_vSetCommands, so the list is complete by now. EnableControls
    // switches exactly these buttons and Set.
    m_vCommandIds = m_vSetCommands;
    m_vCommandIds.push_back(kSet);
    LoadCaption(IDS_HEAD_MAINTENANCE);
    return TRUE;
}

void CPageHeadMainte::EnableControls(BOOL bEnable) { EnableDlgItems(m_vCommandIds, bEnable); }

void CPageHeadMainte::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    OutputHeadData();
}

int CPageHeadMainte::OutputHeadData() {
    const int r = LoadPageData(Trace("OutputHeadData").c_str(), IDS_FAILED_TO_OBTAIN_THE_HEAD_2);
    // Only -1 empties the head record; other results leave it as the read left it.
    if (r == -1) m_pHeadInfo->Clear();
    return r;
}

int CPageHeadMainte::ReadPageData() {
    // Cleared first so that values from an earlier read do not remain where this one delivers
    // nothing.
    m_pHeadInfo->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.GetHeadInfo(*m_pHeadInfo);
}

// A control that is not attached reads as 0, which BuildSetHeadRecord then writes as the nozzle
// number.
int CPageHeadMainte::EntryValue(UINT nId) const {
    auto* e = Control<CIntegerEditAllowInvalidVal>(nId);
    return e ? e->GetInt() : 0;
}

void CPageHeadMainte::SetEntryValue(UINT nId, int nValue) {
    if (auto* e = Control<CIntegerEditAllowInvalidVal>(nId)) e->SetInt(nValue);
}

bool CPageHeadMainte::IsLocked(UINT nBox) const {
    auto* b = Control<CMyCheck>(nBox);
    return b && b->GetCheck() == BST_CHECKED;
}

void CPageHeadMainte::SetLocked(UINT nBox, bool bLocked) {
    if (auto* b = Control<CMyCheck>(nBox)) b->SetCheck(bLocked ? BST_CHECKED : BST_UNCHECKED);
}

void CPageHeadMainte::ShowPageData() {
    for (const HeadRow& row : m_vRows) {
        const int e = CInfoHead::EntryOffset(row.nPosition);
        if (IsMainteView()) {
            // The record keeps offsets as signed tenths: -15 shows as -1.5. The detail view leaves
            // the spins alone.
            if (auto* a = Control<CDecimalSpin>(row.nOffsetASpin))
                a->SetValue(m_pHeadInfo->GetInt16(e + m_layout.nOffsetA) * 0.1f, 1, true);
            if (auto* b = Control<CDecimalSpin>(row.nOffsetBSpin))
                b->SetValue(m_pHeadInfo->GetInt16(e + m_layout.nOffsetB) * 0.1f, 1, true);
        }
        if (UsesNozzleMap())
            for (UINT k = 0; k < 10; ++k)
                SetEntryValue(row.nNozzle + k,
                              m_pHeadInfo->GetUInt16(e + m_layout.nNozzle + 2 * static_cast<int>(k)));
        if (row.nLockBox && m_layout.nLock >= 0) {
            // One bit per nozzle entry, lowest first: 0x0005 checks boxes 0 and 2.
            const uint16_t bits = m_pHeadInfo->GetUInt16(e + m_layout.nLock);
            for (UINT k = 0; k < 10; ++k) SetLocked(row.nLockBox + k, (bits >> k) & 1u);
        }
    }
}

// Writes the layout BuildSetHeadRecord uses, so the two records can be compared: per 26-byte block
// the offsets at 0 and 1, ten nozzle words from 2 and the lock word at 22. The block of position 2
// starts at 52.
void CPageHeadMainte::FillReference(CInfoData& r) {
    for (const HeadRow& row : m_vRows) {
        const int e = CInfoHead::EntryOffset(row.nPosition);
        const int b = BlockOf(row.nPosition);
        // The 16-bit offset shrinks to one byte in two's complement, so -15 becomes 0xF1; the spin
        // range of -30 to 30 fits.
        r.SetUInt8(b + 0, static_cast<uint8_t>(m_pHeadInfo->GetInt16(e + m_layout.nOffsetA)));
        r.SetUInt8(b + 1, static_cast<uint8_t>(m_pHeadInfo->GetInt16(e + m_layout.nOffsetB)));
        for (int k = 0; k < 10; ++k)
            r.SetUInt16(b + 2 + 2 * k, m_pHeadInfo->GetUInt16(e + m_layout.nNozzle + 2 * k));
        if (m_layout.nLock >= 0) r.SetUInt16(b + 22, m_pHeadInfo->GetUInt16(e + m_layout.nLock));
    }
}

bool CPageHeadMainte::BuildSetHeadRecord(CInfoData& r) {
    bool ok = true;
    for (const HeadRow& row : m_vRows) {
        const int e = CInfoHead::EntryOffset(row.nPosition);
        const int b = BlockOf(row.nPosition);
        auto* a = Control<CDecimalSpin>(row.nOffsetASpin);
        auto* bs = Control<CDecimalSpin>(row.nOffsetBSpin);
        // Outside the maintenance view, or with neither spin present, the offsets last read from
        // the printer are sent back.
        if (IsMainteView() && (a || bs)) {
            // A family with one offset entry per head sends it as both offsets.
            r.SetUInt8(b + 0, static_cast<uint8_t>((a ? a : bs)->GetRawPos()));
            r.SetUInt8(b + 1, static_cast<uint8_t>((bs ? bs : a)->GetRawPos()));
        } else {
            r.SetUInt8(b + 0, static_cast<uint8_t>(m_pHeadInfo->GetInt16(e + m_layout.nOffsetA)));
            r.SetUInt8(b + 1, static_cast<uint8_t>(m_pHeadInfo->GetInt16(e + m_layout.nOffsetB)));
        }
        for (int k = 0; k < 10; ++k) {
            // Without the nozzle map in use the printer's own nozzle words go back unchanged.
            const int v = UsesNozzleMap() ? EntryValue(row.nNozzle + static_cast<UINT>(k))
                                          : m_pSetHeadRef->GetUInt16(b + 2 + 2 * k);
            // A number above the limit makes the result false, but the loop goes on and fills the
            // remaining rows as well.
            if (v > m_layout.nNozzleMax) ok = false;
            r.SetUInt16(b + 2 + 2 * k, static_cast<uint16_t>(v));
        }
        if (m_layout.nLock >= 0 && row.nLockBox) {
            uint16_t bits = 0;
            for (UINT k = 0; k < 10; ++k)
                if (IsLocked(row.nLockBox + k)) bits = static_cast<uint16_t>(bits | (1u << k));
            r.SetUInt16(b + 22, bits);
        }
    }
    return ok;
}

bool CPageHeadMainte::SendSetRecord(CInfoData& r) {
    CUsbIf usb(theApp.m_nCurDevice);
    // The cast relies on the record being one of the set records made by CreateRecords.
    return usb.SetHeadInfo(static_cast<CInfoSetHead&>(r));
}

void CPageHeadMainte::OnBnClickedBtnSet() {
    CWaitCursor wait;
    SetPageData(Trace("OnBnClickedBtnSet").c_str(), IDS_FAILED_TO_SET_THE_HEAD);
}

// The command has already been sent when this runs, because callers pass the result of the send as
// bAccepted; only the reporting happens here.
bool CPageHeadMainte::SendCommand(bool bAccepted, const char* pszHandler, Request kind, unsigned nCode) {
    return ReportRequest(bAccepted, Trace(pszHandler).c_str(), kind, nCode);
}
