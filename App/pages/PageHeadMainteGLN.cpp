// The GLN head maintenance page.
#include "pages/PageHeadMainteGLN.h"

#include <cstring>

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/MyEdit.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/PageMainte.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoHeadGLN.h"
#include "res/named_ids.h"

namespace {

// Offset voltage: one spin per head that stands for both of the record's offsets.
const CPageHeadMainte::Layout kLayoutGLN{24, 26, 58, -1, 254};

// The rows stand in position order, 0 to 5, and the A controls are 0, so the base class finds only
// the B spin and uses it for both offset bytes.
const std::vector<CPageHeadMainte::HeadRow> kRows = {
    {0, IDC_TP_LBL_Y, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_4, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_4,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_33, 0, 0},
    {1, IDC_TP_LBL_M, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_10, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_18,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_34, 0, 0},
    {2, IDC_TP_LBL_C, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_12, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_16,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_35, 0, 0},
    {3, IDC_TP_LBL_K, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_20, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_14,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_36, 0, 0},
    {4, IDC_TP_LBL_LM, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_22, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_12,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_37, 0, 0},
    {5, IDC_TP_LBL_LC, 0, 0, IDC_PAGE_HEAD_MAINTE_EDITTEXT_24, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_10,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_38, 0, 0},
};

// Byte offsets inside one 84-byte head entry. The entries start at byte 4 of the record, so rank A
// of head 1 is at 4 + 84 + 20 = 108.
constexpr int kSerialOffset = 2, kRankA = 20, kRankB = 22;

// The serial field is ten bytes and needs no terminator when full; strnlen stops at the first zero
// or after ten characters. For entry 1 the text starts at 4 + 84 + 2 = 90.
std::string SerialOf(const CInfoData& head, int nEntry) {
    const uint8_t* p = head.GetData() + 4 + 84 * nEntry + kSerialOffset;
    return std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), 10));
}

}  // namespace

// Indexed by head position, both by the loops over k and through row.nPosition, so the order must
// match the positions in kRows.
const CPageHeadMainteGLN::ProductRow CPageHeadMainteGLN::kProductRows[6] = {
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_30, IDC_PAGE_HEAD_MAINTE_EDITTEXT, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_2, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_2},
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_29, IDC_PAGE_HEAD_MAINTE_EDITTEXT_5,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_5, IDC_PAGE_HEAD_MAINTE_EDITTEXT_6,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_6},
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_28, IDC_PAGE_HEAD_MAINTE_EDITTEXT_7,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_7, IDC_PAGE_HEAD_MAINTE_EDITTEXT_8,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_8},
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_27, IDC_PAGE_HEAD_MAINTE_EDITTEXT_13,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_23, IDC_PAGE_HEAD_MAINTE_EDITTEXT_14,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_24},
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_26, IDC_PAGE_HEAD_MAINTE_EDITTEXT_15,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_21, IDC_PAGE_HEAD_MAINTE_EDITTEXT_16,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_22},
    {IDC_PAGE_HEAD_MAINTE_EDITTEXT_25, IDC_PAGE_HEAD_MAINTE_EDITTEXT_17,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_19, IDC_PAGE_HEAD_MAINTE_EDITTEXT_18,
     IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_20},
};

CPageHeadMainteGLN::CPageHeadMainteGLN() : CPageHeadMainte(kRows, kLayoutGLN) {
    // These buttons are enabled and disabled together with Set; the guidance buttons are left out
    // and keep their state.
    m_vSetCommands = {IDC_BTN_NOZ_PRT, IDC_BTN_STR_HED_CHG, IDC_PAGES_INK_FILL_UP_TO, IDC_BTN_CHK_NOZ,
                      IDC_PAGES_HEAD_REPLACEMENT_CHECK};
    // SendSpecial is evaluated first as an argument, so the request goes out before SendCommand
    // reports it. The 7 appears twice, once for the printer and once for the report, and both must
    // agree.
    MapCommand(IDC_BTN_NOZ_PRT, BN_CLICKED,
               [this] { SendCommand(SendSpecial(7, 2), "OnBnClickedBtnNozPrt", Request::SpecialPrint, 7); });
    MapCommand(IDC_BTN_CHK_NOZ, BN_CLICKED,
               [this] { SendCommand(SendSpecial(0, 1), "OnBnClickedBtnChkNoz", Request::SpecialPrint, 0); });
    MapCommand(IDC_PAGES_INK_FILL_UP_TO, BN_CLICKED, [this] {
        CUsbIf usb(theApp.m_nCurDevice);
        SendCommand(usb.ExecMaintenance(41), "OnBnClickedBtnRflInk", Request::Mainte, 41);
    });
    MapCommand(IDC_PAGES_HEAD_REPLACEMENT_CHECK, BN_CLICKED, [this] {
        CUsbIf usb(theApp.m_nCurDevice);
        // The 3 goes only into the report; the print call itself takes no code.
        SendCommand(usb.ExecInformationPrint(), "OnBnClickedBtnChkHedChg", Request::InformationPrint, 3);
    });
    // This command has its own handler because it asks for confirmation before sending.
    MapCommand(IDC_BTN_STR_HED_CHG, BN_CLICKED, [this] { OnBnClickedBtnStrHedChg(); });
    MapCommand(IDC_BTN_NOZZLE_PRINT_GUIDE, BN_CLICKED,
               [] { CPageMainte::ShowGuidance(IDB_GUIDE_GLN_21051, IDB_GUIDE_GLN_21053); });
    for (int id : {IDC_PAGE_HEAD_MAINTE_PUSHBUTTON, IDC_PAGE_HEAD_MAINTE_PUSHBUTTON_2,
                   IDC_PAGE_HEAD_MAINTE_PUSHBUTTON_3, IDC_PAGE_HEAD_MAINTE_PUSHBUTTON_4})
        MapCommand(id, BN_CLICKED, [] { CPageMainte::ShowEmptyGuidance(); });
}

// Called from the base OnInitDialog. The GLN types are needed here because the base class knows
// the records only through their base classes.
void CPageHeadMainteGLN::CreateRecords() {
    m_pHeadInfo = std::make_unique<CInfoHeadGLN>();
    m_pSetHeadRef = std::make_unique<CInfoSetHeadGLN>();
    m_pSetHeadWork = std::make_unique<CInfoSetHeadGLN>();
}

// nRow must be 0 to 5. String id 0 leaves the template's text in place. Colours are COLORREF
// values with red in the low byte, so 0x0000FF is red and 0x00FFFF yellow. Colour variant 2
// replaces the text and colours of rows 4 and 5 only.
CPageHeadMainte::Label CPageHeadMainteGLN::LabelOf(size_t nRow) const {
    static const Label labels[6] = {{0, 0x000000, 0x00FFFF}, {0, 0x000000, 0x0000FF},
                                    {0, 0xFFFFFF, 0xFF0000}, {0, 0xFFFFFF, 0x000000},
                                    {0, 0x000000, 0xFF00FF}, {0, 0x000000, 0xFFFF00}};
    if (theApp.m_nColorVariant == 2 && nRow == 4) return {IDS_NP, 0xFFFFFF, 0xFF32FF};
    if (theApp.m_nColorVariant == 2 && nRow == 5) return {IDS_NY, 0x000000, 0x00FFFF};
    return labels[nRow];
}

BOOL CPageHeadMainteGLN::OnInitDialog() {
    // The base version comes first: it creates the records and attaches the label controls that
    // are looked up again below.
    CPageHeadMainte::OnInitDialog();
    // The GLN page's own command buttons wear the faces of their neighbours.
    AttachControl<CBmpButton>(IDC_PAGES_INK_FILL_UP_TO, IDB_BTN_CLEANING, 0, 0);
    AttachControl<CBmpButton>(IDC_PAGES_HEAD_REPLACEMENT_CHECK, IDB_BTN_PRINT, 0, 0);
    for (const ProductRow& p : kProductRows) {
        // Ten characters is the width of the serial field in both the head record and the product
        // record.
        AttachControl<CMyEdit>(p.nSerial, 10);
        for (UINT id : {p.nRankA, p.nRankB}) AttachControl<CDecimalEdit>(id, 1, 27.1f);
        // The ranks run from 23.0 to 32.0 with one decimal, starting at 27.1; in the records they
        // are tenths, 230 to 320.
        for (UINT id : {p.nRankASpin, p.nRankBSpin}) AttachControl<CDecimalSpin>(id, 1, 23.0f, 32.0f, 27.1f);
    }
    // The frame can be set only after the base class has attached the labels, and the null check
    // covers a template without them.
    if (theApp.m_nColorVariant == 2)
        for (UINT id : {IDC_TP_LBL_LM, IDC_TP_LBL_LC})
            if (auto* label = Control<CColorStatic>(id)) label->SetFrame(RGB(255, 255, 255), 1);
    return TRUE;
}

// Replaces the base read in order to preset both ranks to 230, shown as 23.0, the lowest value of
// the rank spins. A head for which the read delivers no rank then starts inside the spin range
// instead of at 0.
int CPageHeadMainteGLN::ReadPageData() {
    m_pHeadInfo->Clear();
    for (int k = 0; k < 6; ++k) {
        m_pHeadInfo->SetUInt16(4 + 84 * k + kRankA, 230);
        m_pHeadInfo->SetUInt16(4 + 84 * k + kRankB, 230);
    }
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.GetHeadInfo(*m_pHeadInfo);
}

void CPageHeadMainteGLN::ShowPageData() {
    // The single offset spin shows offset voltage B.
    for (const HeadRow& row : m_vRows) {
        // Same entry address as in ReadPageData: position 2 gives 4 + 168 = 172.
        const int e = 4 + 84 * row.nPosition;
        for (UINT k = 0; k < 10; ++k)
            SetEntryValue(row.nNozzle + k,
                          m_pHeadInfo->GetUInt16(e + kLayoutGLN.nNozzle + 2 * static_cast<int>(k)));
        // The detail view shows only the nozzle numbers; the remaining controls are filled in the
        // maintenance view.
        if (!IsMainteView()) continue;
        if (auto* s = Control<CDecimalSpin>(row.nOffsetBSpin))
            s->SetValue(m_pHeadInfo->GetInt16(e + kLayoutGLN.nOffsetB) * 0.1f, 1, true);
        const ProductRow& p = kProductRows[row.nPosition];
        if (auto* serial = Control<CMyEdit>(p.nSerial))
            serial->SetText(SerialOf(*m_pHeadInfo, row.nPosition));
        // A stored 271 is shown as 27.1.
        if (auto* a = Control<CDecimalSpin>(p.nRankASpin))
            a->SetValue(m_pHeadInfo->GetInt16(e + kRankA) * 0.1f, 1, true);
        if (auto* b = Control<CDecimalSpin>(p.nRankBSpin))
            b->SetValue(m_pHeadInfo->GetInt16(e + kRankB) * 0.1f, 1, true);
    }
}

// Extends the base reference with the product values, so that IsModified can also notice a changed
// serial number or rank.
void CPageHeadMainteGLN::FillReference(CInfoData& record) {
    CPageHeadMainte::FillReference(record);
    if (IsMainteView()) {
        // Clearing first pads short serial numbers with zeros, which the byte comparison in
        // IsModified depends on.
        m_ProductRef.Clear();
        for (int k = 0; k < 6; ++k) {
            const std::string serial = SerialOf(*m_pHeadInfo, k);
            // A 26-byte block per head holds the serial number at 0 to 9, rank A at 10 and rank B
            // at 12; the block of head 2 starts at 52.
            std::memcpy(m_ProductRef.GetData() + 26 * k, serial.data(), std::min<size_t>(serial.size(), 10));
            m_ProductRef.SetUInt16(26 * k + 10, m_pHeadInfo->GetUInt16(4 + 84 * k + kRankA));
            m_ProductRef.SetUInt16(26 * k + 12, m_pHeadInfo->GetUInt16(4 + 84 * k + kRankB));
        }
    }
    // Both copies start equal, in the detail view too, where the reference keeps its earlier
    // content.
    m_ProductWork = m_ProductRef;
}

void CPageHeadMainteGLN::BuildProductRecord(CInfoPrductHeadGLN& record) {
    for (int k = 0; k < 6; ++k) {
        const ProductRow& p = kProductRows[k];
        // Wipes the old serial number so that a shorter new one leaves no characters of it behind.
        std::memset(record.GetData() + 26 * k, 0, 12);
        std::string serial;
        if (auto* e = Control<CMyEdit>(p.nSerial)) e->GetText(serial);
        std::memcpy(record.GetData() + 26 * k, serial.data(), std::min<size_t>(serial.size(), 10));
        if (auto* a = Control<CDecimalSpin>(p.nRankASpin))
            record.SetUInt16(26 * k + 10, static_cast<uint16_t>(a->GetRawPos()));
        if (auto* b = Control<CDecimalSpin>(p.nRankBSpin))
            record.SetUInt16(26 * k + 12, static_cast<uint16_t>(b->GetRawPos()));
    }
}

// The head record is checked first, and the product record only in the maintenance view, where its
// controls are filled.
bool CPageHeadMainteGLN::IsModified() {
    if (CPageHeadMainte::IsModified()) return true;
    if (!IsMainteView()) return false;
    // Bytes that BuildProductRecord does not write must be zero, as they are in the reference, or
    // memcmp would report a change that nobody made.
    m_ProductWork.Clear();
    BuildProductRecord(m_ProductWork);
    return std::memcmp(m_ProductWork.GetData(), m_ProductRef.GetData(), CInfoPrductHeadGLN::kSize) != 0;
}

// Sets in two steps: the head record through the page's common flow, then the product record. The
// second step is skipped if the first fails or the detail view is shown, so after a product
// failure the head values have already been accepted.
void CPageHeadMainteGLN::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (!SetPageData("CPageHeadMainteGLN::OnBnClickedBtnSet", IDS_FAILED_TO_SET_THE_HEAD) || !IsMainteView())
        return;
    CInfoPrductHeadGLN product;
    BuildProductRecord(product);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.SetHeadProduct(product)) {
        theApp.m_TraceLog.Add("CPageHeadMainteGLN::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_FAILED_TO_SET_THE_HEAD);
        return;
    }
    // Reached only after a successful send. From here the sent values are the reference, so the
    // page counts as unmodified until the next edit; after a failure the old reference stays and
    // the change is still noticed.
    m_ProductRef = product;
    m_ProductWork = product;
}

// The record is a member used by both print commands, so it is cleared before the type goes to
// bytes 0 and 1 and the parameter to byte 2. Returns whether the request was accepted.
bool CPageHeadMainteGLN::SendSpecial(uint16_t wType, uint8_t nParameter) {
    m_SpecialPrint.Clear();
    m_SpecialPrint.SetUInt16(0, wType);
    m_SpecialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_SpecialPrint);
}

// Does nothing while a message box is already open, and sends nothing unless the user confirms
// that the information has been entered.
void CPageHeadMainteGLN::OnBnClickedBtnStrHedChg() {
    if (g_bMessageBoxShowing) return;
    if (!PageConfirm(IDS_HAVE_YOU_ENTERED_THE_INFORMATION)) return;
    CUsbIf usb(theApp.m_nCurDevice);
    SendCommand(usb.ExecMaintenance(63), "OnBnClickedBtnStrHedChg", Request::Mainte, 63);
}
