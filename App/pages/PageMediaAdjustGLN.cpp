// The GLN media adjustment page; record: flag word at 4, feed at 6, then the automatic and three
// manual bidirectional L and R arrays of six colours.
#include "pages/PageMediaAdjustGLN.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
using Adj = CInfoMediaAdjGLN;
// The row is the nAdjust that EnterValues gets, 0 for automatic and 1 to 3 for manual; column 0 is
// L and column 1 is R. The order has to match the dialogs array there, or a dialog would edit
// another correction's arrays.
constexpr RecordField kRows[4][2] = {{Adj::AutoRndAdjValL, Adj::AutoRndAdjValR},
                                     {Adj::RndAdjVal1L, Adj::RndAdjVal1R},
                                     {Adj::RndAdjVal2L, Adj::RndAdjVal2R},
                                     {Adj::RndAdjVal3L, Adj::RndAdjVal3R}};
// EnterValues takes this as its callback. Closing the dialog with anything but OK gives false, and
// the record then stays as it was.
bool RunModal(CDlgAdjValGLN& dlg) { return dlg.DoModal() == IDOK; }
constexpr UINT kPrintIds[6] = {IDC_SERVICE_FEED_SINGLE,    IDC_SERVICE_FEED_MULTI,
                               IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2,
                               IDC_SERVICE_BIDIRECTIONAL3, IDC_SERVICE_AUTOMATIC};
// The automatic button comes last here, while kRows has it at row 0, so an index into this table
// is not an nAdjust value.
constexpr UINT kValueIds[4] = {IDC_SERVICE_SHOW_ENTER_2, IDC_SERVICE_SHOW_ENTER_3, IDC_SERVICE_SHOW_ENTER_4,
                               IDC_SERVICE_SHOW_ENTER};
// IDC_SERVICE_VALUES_1 has to stay first: OnBnClickedChkAutRndAdj changes the text of m_label[0]
// when the automatic mode is switched.
constexpr UINT kLabels[7] = {IDC_SERVICE_VALUES_1, IDC_SERVICE_VALUES_2, IDC_SERVICE_VALUES_3,
                             IDC_SERVICE_FAST,     IDC_SERVICE_STANDARD, IDC_SERVICE_FINE,
                             IDC_SERVICE_FINEST};

// The print records look up their codes from wide text, while the combo hands out UTF-8.
std::wstring SelectedText(CComboBox& combo) { return orvn::FromUtf8(combo.GetWindowText()); }
}  // namespace

BOOL CPageMediaAdjustGLN::OnInitDialog() {
    CPageMediaAdjust::OnInitDialog();
    m_comboPrintMode.Attach(this, IDC_COMBO_PRINT_MODE_GLN, IDS_FAST, 4, 1);
    // The two kinds of printer get different lists, so an item index does not mean the same level
    // on both. PrintFeed therefore converts the selected text, not the index.
    if (theApp.Kind().HasModelVariant())
        m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS_GLN, IDS_MEDIUM, 2, 0);
    else
        m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS_GLN, IDS_LOW, 3, 1);
    m_editFeed.Attach(this, IDC_EDIT_FEED_GLN, 2, 100.0f);
    // The record holds the correction in hundredths of a percent, so 97.00 to 103.00 corresponds
    // to 9700 to 10300 in FeedAdjustVal.
    m_spinFeed.Attach(this, IDC_SPIN_FEED_GLN, 2, 97.0, 103.0, 100.0);
    for (int i = 0; i < 7; ++i) m_label[i].Attach(this, kLabels[i]);
    for (int i = 0; i < 6; ++i) m_btnPrint[i].Attach(this, kPrintIds[i], IDB_BTN_PRINT, 0, 0);
    m_btnGuide[0].Attach(this, IDC_SERVICE_GUIDANCE, IDB_BTN_GUIDE, 0, 4);
    m_btnGuide[1].Attach(this, IDC_SERVICE_GUIDANCE_2, IDB_BTN_GUIDE, 0, 4);
    m_btnSet.Attach(this, IDC_BTN_SET_GLN, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    for (int i = 0; i < 4; ++i) m_btnValues[i].Attach(this, kValueIds[i]);
    m_chkAuto.Attach(this, IDC_CHK_AUTO_RND);
    // EnableControls switches these as a group: the buttons that send a request to the printer.
    // Value entry, guidance and the automatic check box work without one and are left out.
    m_vCommandIds = {IDC_SERVICE_FEED_SINGLE,
                     IDC_SERVICE_FEED_MULTI,
                     IDC_SERVICE_BIDIRECTIONAL1,
                     IDC_SERVICE_BIDIRECTIONAL2,
                     IDC_SERVICE_BIDIRECTIONAL3,
                     IDC_SERVICE_AUTOMATIC,
                     IDC_BTN_SET_GLN};

    MapCommand(IDC_SERVICE_FEED_SINGLE, BN_CLICKED,
               [this] { PrintFeed(20, "CPageMediaAdjustGLN::OnBnClickedBtnPrtSndSingle"); });
    MapCommand(IDC_SERVICE_FEED_MULTI, BN_CLICKED,
               [this] { PrintFeed(21, "CPageMediaAdjustGLN::OnBnClickedBtnPrtSndMulti"); });
    MapCommand(IDC_SERVICE_BIDIRECTIONAL1, BN_CLICKED,
               [this] { PrintBiDir(4, "CPageMediaAdjustGLN::OnBnClickedBtnRndAdj1"); });
    MapCommand(IDC_SERVICE_BIDIRECTIONAL2, BN_CLICKED,
               [this] { PrintBiDir(5, "CPageMediaAdjustGLN::OnBnClickedBtnRndAdj2"); });
    MapCommand(IDC_SERVICE_BIDIRECTIONAL3, BN_CLICKED,
               [this] { PrintBiDir(6, "CPageMediaAdjustGLN::OnBnClickedBtnRndAdj3"); });
    MapCommand(IDC_SERVICE_AUTOMATIC, BN_CLICKED,
               [this] { PrintBiDir(4, "CPageMediaAdjustGLN::OnBnClickedBtnAutRndAdj"); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_2, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal1(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_3, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal2(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_4, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal3(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER, BN_CLICKED, [this] { OnBnClickedBtnAutRndAdjVal(); });
    MapCommand(IDC_SERVICE_GUIDANCE, BN_CLICKED, [this] { OnBnClickedBtnGuidFeed(); });
    MapCommand(IDC_SERVICE_GUIDANCE_2, BN_CLICKED, [this] { OnBnClickedBtnGuidRndAdj(); });
    MapCommand(IDC_CHK_AUTO_RND, BN_CLICKED, [this] { OnBnClickedChkAutRndAdj(); });
    MapCommand(IDC_BTN_SET_GLN, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    LoadCaption(IDS_MEDIA_ADJUST_CAPTION);
    // The defaults must be in place before the snapshot is copied from them, so that both records
    // start out equal.
    InitMediaAdjustValue();
    m_MediaAdjOrg = m_MediaAdj;
    return TRUE;
}

void CPageMediaAdjustGLN::InitMediaAdjustValue() {
    m_MediaAdj.Clear();
    // The value 31 has bit 0x02 set, the bit ShowPageData tests for automatic. Of the two values
    // the page writes itself, 3 has that bit and 29 does not.
    SetField(m_MediaAdj, Adj::AdjustFlag, 31);
    SetField(m_MediaAdj, Adj::FeedAdjustVal, 10000);
}

void CPageMediaAdjustGLN::OnBnClickedBtnAutRndAdjVal() { EnterValues(0, RunModal); }

void CPageMediaAdjustGLN::OnBnClickedBtnRndAdjVal1() { EnterValues(1, RunModal); }

void CPageMediaAdjustGLN::OnBnClickedBtnRndAdjVal2() { EnterValues(2, RunModal); }

void CPageMediaAdjustGLN::OnBnClickedBtnRndAdjVal3() { EnterValues(3, RunModal); }

void CPageMediaAdjustGLN::OnBnClickedBtnGuidFeed() {
    CDlgGidBmp dlg(IDB_GUIDE_GLN_22011, IDB_GUIDE_GLN_22013);
    dlg.DoModal();
}

void CPageMediaAdjustGLN::OnBnClickedBtnGuidRndAdj() {
    CDlgGidBmp dlg(IDB_GUIDE_GLN_22021, IDB_GUIDE_GLN_22021);
    dlg.DoModal();
}

void CPageMediaAdjustGLN::EnableControls(BOOL bEnable) { EnableDlgItems(m_vCommandIds, bEnable); }

// Each time the page is shown the values are read again, so entries that were not sent give way to
// the printer's values once the read succeeds. Hiding the page reads nothing.
void CPageMediaAdjustGLN::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMediaAdjust::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    GetMediaAdjustValue();
}

int CPageMediaAdjustGLN::GetMediaAdjustValue() {
    return LoadPageData("CPageMediaAdjustGLN::GetMediaAdjustValue", IDS_MEDIA_ADJUST_READ_FAILED);
}

int CPageMediaAdjustGLN::ReadPageData() {
    // A failed read keeps the values shown; the page then refuses to send them.
    CInfoMediaAdjGLN read;
    CUsbIf usb = CurrentUsb();
    // Only -1 is a failure; another non-zero result still delivers a record. Reading into a local
    // one keeps a broken transfer out of m_MediaAdj.
    const int r = usb.GetMediaRegAdjParameter(read);
    if (r != -1) m_MediaAdj = read;
    return r;
}

// Brings the check box, the visible controls and the feed spin in line with the record. A flag
// word without bit 0x02 is normalised to 29: 28, for example, becomes 29 and selects the manual
// view.
void CPageMediaAdjustGLN::ShowPageData() {
    const bool automatic = (GetField(m_MediaAdj, Adj::AdjustFlag) & 0x02) != 0;
    if (!automatic) SetField(m_MediaAdj, Adj::AdjustFlag, 29);
    m_chkAuto.SetCheck(automatic ? BST_CHECKED : BST_UNCHECKED);
    // The word is saved because the click handler called next overwrites it with 3 or 29. A word
    // of 31 read from the printer becomes 3 in the handler and is put back to 31 afterwards.
    const int flag = GetField(m_MediaAdj, Adj::AdjustFlag);
    OnBnClickedChkAutRndAdj();
    if (automatic) SetField(m_MediaAdj, Adj::AdjustFlag, flag);  // the flag word as read
    // Hundredths become percent: 9985 in the record is shown as 99.85.
    m_spinFeed.SetValue(static_cast<float>(GetField(m_MediaAdj, Adj::FeedAdjustVal)) * 0.01f, 2, true);
}

// The size comes from the destination, so the record passed in must not be larger than m_MediaAdj.
// The constructor registers two records of the same type, which keeps to this.
void CPageMediaAdjustGLN::FillReference(CInfoData& record) {
    std::memcpy(record.GetData(), m_MediaAdj.GetData(), static_cast<size_t>(record.GetSize()));
}

// Fills in just the feed and the flag word. The bidirectional values have no controls on the page,
// so the caller passes m_MediaAdj or a copy of it, where EnterValues has already stored them. A
// check box that is not plainly ticked counts as manual, 29.
void CPageMediaAdjustGLN::GetAdjustValueFromCtrl(CInfoMediaAdjGLN& record) {
    SetField(record, Adj::FeedAdjustVal, m_spinFeed.GetRawPos());
    SetField(record, Adj::AdjustFlag, m_chkAuto.GetCheck() == BST_CHECKED ? 3 : 29);
}

// Works on a copy, so asking does not change the working record. With 10000 in the snapshot and
// the spin at 100.50, the copy holds 10050 and the page counts as modified; switching the check
// box alone does not.
bool CPageMediaAdjustGLN::IsModified() {
    if (!HasPrinterData()) return false;  // as CPage::IsModified
    // The entries against the values last read or sent; the flag word never counts.
    CInfoMediaAdjGLN built = m_MediaAdj;
    GetAdjustValueFromCtrl(built);
    CopyAdjustFlag(built, m_MediaAdjOrg);
    return std::memcmp(built.GetData(), m_MediaAdjOrg.GetData(), CInfoMediaAdjGLN::kSize) != 0;
}

// Also called directly by ShowPageData and the Set, since setting the check from code does not run
// the click command. An indeterminate box changes nothing.
void CPageMediaAdjustGLN::OnBnClickedChkAutRndAdj() {
    const int state = m_chkAuto.GetCheck();
    if (state != BST_CHECKED && state != BST_UNCHECKED) return;
    const bool on = state == BST_CHECKED;
    // These belong to the manual mode and the two items after the loop to the automatic one.
    // IDC_SERVICE_VALUES_1 is in neither group: it stays visible and has its text changed.
    for (UINT id :
         {IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2, IDC_SERVICE_BIDIRECTIONAL3,
          IDC_SERVICE_SHOW_ENTER_2, IDC_SERVICE_SHOW_ENTER_3, IDC_SERVICE_SHOW_ENTER_4, IDC_SERVICE_VALUES_2,
          IDC_SERVICE_VALUES_3, IDC_SERVICE_FAST, IDC_SERVICE_STANDARD, IDC_SERVICE_FINE, IDC_SERVICE_FINEST})
        ShowDlgItem(id, !on);
    ShowDlgItem(IDC_SERVICE_AUTOMATIC, on);
    ShowDlgItem(IDC_SERVICE_SHOW_ENTER, on);
    m_label[0].SetWindowText(res::Resources::LoadString(on ? IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT_3
                                                           : IDS_BIDIRECTIONAL_VALUES_1));
    SetField(m_MediaAdj, Adj::AdjustFlag, on ? 3 : 29);
}

// nAdjust must be 0 to 3, as it indexes both tables unchecked. The callback decides whether the
// dialog's values are taken. Accepted values go to m_MediaAdj and reach the printer with the next
// Set; IsModified sees them because it starts from that record.
void CPageMediaAdjustGLN::EnterValues(int nAdjust, const std::function<bool(CDlgAdjValGLN&)>& run) {
    CDlgAdjValAutoGLN dAuto;
    CDlgAdjVal1GLN d1;
    CDlgAdjVal2GLN d2;
    CDlgAdjVal3GLN d3;
    CDlgAdjValGLN* dialogs[4] = {&dAuto, &d1, &d2, &d3};
    CDlgAdjValGLN& dlg = *dialogs[nAdjust];
    for (int i = 0; i < CDlgAdjValGLN::kRows; ++i) {
        // The cast restores the sign of a 16-bit field: a stored 0xFFFE becomes -2 and not 65534.
        dlg.m_nValueL[i] =
            CDlgAdjustValue::ToDisplayValue(static_cast<int16_t>(GetField(m_MediaAdj, kRows[nAdjust][0], i)));
        dlg.m_nValueR[i] =
            CDlgAdjustValue::ToDisplayValue(static_cast<int16_t>(GetField(m_MediaAdj, kRows[nAdjust][1], i)));
    }
    if (!run(dlg)) return;
    int16_t l[CDlgAdjValGLN::kRows] = {}, r[CDlgAdjValGLN::kRows] = {};
    dlg.GetValues(l, r);
    for (int i = 0; i < CDlgAdjValGLN::kRows; ++i) {
        SetField(m_MediaAdj, kRows[nAdjust][0], l[i], i);
        SetField(m_MediaAdj, kRows[nAdjust][1], r[i], i);
    }
}

void CPageMediaAdjustGLN::PrintFeed(uint16_t wPattern, const char* pszTrace) {
    // The record is a member used for every feed print, so it is emptied before the fields are
    // written at their byte offsets.
    m_offlinePrint.Clear();
    m_offlinePrint.SetUInt16(0, wPattern);
    m_offlinePrint.SetUInt32(
        2, static_cast<uint32_t>(m_offlinePrint.PrintModeFromText(SelectedText(m_comboPrintMode))));
    m_offlinePrint.SetUInt8(6, 0x21);  // colour mask
    m_offlinePrint.SetUInt8(7, 1);     // direction
    m_offlinePrint.SetUInt8(8, 0);     // density
    m_offlinePrint.SetUInt8(
        9, static_cast<uint8_t>(m_offlinePrint.LevelFromText(SelectedText(m_comboSmartPass))));
    m_offlinePrint.SetUInt32(10, 0x100);
    m_offlinePrint.SetUInt16(14, 1);
    CUsbIf usb = CurrentUsb();
    ReportRequest(usb.ExecOfflinePrint(m_offlinePrint), pszTrace, Request::Print, wPattern);
}

void CPageMediaAdjustGLN::PrintBiDir(uint8_t nParameter, const char* pszTrace) {
    m_specialPrint.Clear();
    // The word 13 selects the kind of print and the byte at offset 2 tells the bidirectional
    // patterns apart.
    m_specialPrint.SetUInt16(0, 13);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb = CurrentUsb();
    ReportRequest(usb.ExecSpecialPrint(m_specialPrint), pszTrace, Request::SpecialPrint, 13);
}

void CPageMediaAdjustGLN::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // After a failed read the record holds no printer values: sending it would overwrite them.
    if (!HasPrinterData()) {
        theApp.m_TraceLog.Add("CPageMediaAdjustGLN::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_SVC_NOT_READ);
        return;
    }
    // The snapshot stays cleared until the printer takes the values: a refused Set leaves the page
    // modified, so leaving it asks.
    m_MediaAdjOrg.Clear();
    // The entries go into the working record before the request, so they are kept if the printer
    // refuses. The cleared snapshot then has feed 0 against at least 9700 from the spin, which
    // makes IsModified answer true.
    GetAdjustValueFromCtrl(m_MediaAdj);
    CUsbIf usb = CurrentUsb();
    if (!usb.SetMediaRegAdjParameter(m_MediaAdj)) {
        theApp.m_TraceLog.Add("CPageMediaAdjustGLN::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_MEDIA_ADJUST_SET_FAILED);
        UpdateSetButton();
        return;
    }
    // In automatic mode the record is read back after the Set. That read sets the check box from
    // the returned flag word, so the tick and its view are restored afterwards.
    if (m_chkAuto.GetCheck() == BST_CHECKED) {
        GetMediaAdjustValue();
        m_chkAuto.SetCheck(BST_CHECKED);
        OnBnClickedChkAutRndAdj();
    }
    // Taken last, so that values brought in by the read-back are part of the snapshot and do not
    // count as a change.
    m_MediaAdjOrg = m_MediaAdj;
}
