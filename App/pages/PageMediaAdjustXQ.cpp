// The XQ media adjustment page; record: flag word at 4, feed at 6, the automatic and four manual
// bidirectional L and R arrays of eight heads from 8, print back at 200.
#include "pages/PageMediaAdjustXQ.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/PrintPatternCodes.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
using Adj = CInfoMediaAdjXQ;
// The row is the nAdjust of EnterValues, 0 for automatic and 1 to 4 for manual, with L in column 0
// and R in column 1. A new row needs its dialog at the same place in the dialogs array.
constexpr RecordField kRows[5][2] = {{Adj::AutoRndAdjValL, Adj::AutoRndAdjValR},
                                     {Adj::RndAdjVal1L, Adj::RndAdjVal1R},
                                     {Adj::RndAdjVal2L, Adj::RndAdjVal2R},
                                     {Adj::RndAdjVal3L, Adj::RndAdjVal3R},
                                     {Adj::RndAdjVal4L, Adj::RndAdjVal4R}};
// Answers true for OK alone, so a cancelled dialog makes EnterValues return before it writes
// anything.
bool RunModal(CDlgAdjValXQ& dlg) { return dlg.DoModal() == IDOK; }
constexpr UINT kValueIds[5] = {IDC_SERVICE_SHOW_ENTER, IDC_SERVICE_SHOW_ENTER_2, IDC_SERVICE_SHOW_ENTER_3,
                               IDC_SERVICE_SHOW_ENTER_4, IDC_SERVICE_SHOW_ENTER_5};
// The index is shared with the two parameter tables below and with kRowTrace in OnInitDialog; all
// four have to keep the same order.
constexpr UINT kRowButtons[4] = {IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2,
                                 IDC_SERVICE_BIDIRECTIONAL3, IDC_SERVICE_BIDIRECTIONAL4};
constexpr uint8_t kRowParamXQ[4] = {11, 12, 13, 14};
// The parameters for XQ2 and XQ3. They are not consecutive, the third button sending 4 and the
// fourth 5, so they cannot be computed from the index.
constexpr uint8_t kRowParam[4] = {1, 2, 4, 5};
// Entry 0 is the label whose text ShowAutoRndAdjCtrls changes on XQ and XQ2, so it has to stay
// first.
constexpr UINT kLabels[9] = {IDC_SERVICE_VALUES_1, IDC_SERVICE_VALUES_2, IDC_SERVICE_VALUES_3,
                             IDC_SERVICE_VALUES_4, IDC_SERVICE_FASTEST,  IDC_SERVICE_FAST,
                             IDC_SERVICE_STANDARD, IDC_SERVICE_FINE,     IDC_SERVICE_FINEST};

std::wstring TextOf(CComboBox& combo) { return orvn::FromUtf8(combo.GetWindowText()); }
}  // namespace

// Reduces the model to the three layouts this page knows. XQ3 is the fallback: a model that is
// neither XQ nor XQ2 is handled as XQ3 in all the tests on this page.
PrinterModel CPageMediaAdjustXQ::Group() {
    const PrinterModel m = theApp.Kind().Model();
    return m == PrinterModel::XQ || m == PrinterModel::XQ2 ? m : PrinterModel::XQ3;
}

// Attaches the controls the model group has, maps the commands, and then sets the default record
// and its snapshot. The combos differ by group, so a handler must read only those attached for its
// group: the quality combo for XQ, the smart pass combo for XQ2, the back and automatic mode
// combos for XQ3.
BOOL CPageMediaAdjustXQ::OnInitDialog() {
    CPageMediaAdjust::OnInitDialog();
    const PrinterModel g = Group();
    if (g == PrinterModel::XQ) {
        m_comboPrintMode.Attach(this, IDC_COMBO_PRINT_MODE_GLN, IDS_DRAFT_1, 5, 0);
        m_comboQuality.Attach(this, IDC_COMBO_QUALITY_XQ, IDS_OFF_3, 5, 0);
    } else if (g == PrinterModel::XQ2) {
        m_comboPrintMode.Attach(this, IDC_COMBO_PRINT_MODE_GLN, IDS_FASTEST, 5, 2);
        if (theApp.Kind().HasModelVariant())
            m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS_GLN, IDS_MEDIUM, 2, 0);
        else
            m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS_GLN, IDS_LOW, 3, 1);
    } else {
        // On XQ3 the feed and the print back each have their own mode combo with the same six
        // entries. The strings are added one by one from a list of ids, and index 3,
        // IDS_STANDARD_2, is selected in both.
        for (CMyCombo* c : {&m_comboPrintMode, &m_comboBackMode}) {
            c->Attach(this,
                      c == &m_comboPrintMode ? IDC_COMBO_PRINT_MODE_GLN : IDC_PAGE_MEDIA_ADJUST_COMBOBOX_2);
            for (UINT id : {IDS_FASTEST_L, IDS_FASTEST_M, IDS_FAST, IDS_STANDARD_2, IDS_HIGH_QUALITY,
                            IDS_HIGHEST_QUALITY})
                c->SetItem(id, -1, -1);
            c->SetCurSel(3);
        }
        m_comboAutoRndMode.Attach(this, IDC_COMBO_AUTO_RND_MODE_XQ, IDS_ALL_PRINT_MODES_3, 5, 0);
    }
    m_editFeed.Attach(this, IDC_EDIT_FEED_GLN, 2, 100.0f);
    m_editBack.Attach(this, IDC_EDIT_BACK, 5);
    // The upper limit is 106.00, which is 10600 in the record's hundredths of a percent.
    m_spinFeed.Attach(this, IDC_SPIN_FEED_GLN, 2, 97.0, 106.0, 100.0);
    m_spinBack.Attach(this, IDC_SPIN_BACK, -2000, 2000, 0, TRUE);
    for (int i = 0; i < 9; ++i) m_label[i].Attach(this, kLabels[i]);
    // The text is set once here. Whether an indicator is seen is decided later: ShowAutoFeedCtrls
    // handles the first two, for manual and automatic feed, and ShowAutoRndAdjCtrls the third.
    if (g == PrinterModel::XQ3) {
        const UINT ids[3] = {IDC_PAGE_MEDIA_ADJUST_CTEXT_4, IDC_PAGE_MEDIA_ADJUST_CTEXT_6,
                             IDC_PAGE_MEDIA_ADJUST_CTEXT_5};
        for (int i = 0; i < 3; ++i) {
            m_indicator[i].Attach(this, ids[i], RGB(0, 0, 0), 0x4763FF);
            m_indicator[i].SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        }
    }
    const UINT commands[12] = {
        IDC_SERVICE_FEED_SIMPLE,    IDC_SERVICE_FEED_ROUGH,     IDC_SERVICE_FEED_DETAIL,
        IDC_SERVICE_FEED_SINGLE,    IDC_SERVICE_FEED_MULTI,     IDC_SERVICE_AUTOMATIC_FEED,
        IDC_SERVICE_PRINT_BACK,     IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2,
        IDC_SERVICE_BIDIRECTIONAL3, IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_AUTOMATIC};
    for (int i = 0; i < 12; ++i) m_btnCommand[i].Attach(this, commands[i], IDB_BTN_PRINT, 0, 0);
    // The order is feed, print back, bidirectional, the same as the numbers the click handlers
    // pass to Guidance.
    const UINT guides[3] = {IDC_SERVICE_GUIDANCE, IDC_SERVICE_GUIDANCE_3, IDC_SERVICE_GUIDANCE_2};
    for (int i = 0; i < 3; ++i) {
        const bool c = g == PrinterModel::XQ3;
        m_btnGuide[i].Attach(this, guides[i], c ? IDB_BTN_GUIDANCE : IDB_BTN_GUIDE, 0, c ? 1 : 4);
    }
    MapCommand(IDC_SERVICE_GUIDANCE, BN_CLICKED, [this] { OnBnClickedBtnGuidFeed(); });
    MapCommand(IDC_SERVICE_GUIDANCE_3, BN_CLICKED, [this] { OnBnClickedBtnGuidBack(); });
    MapCommand(IDC_SERVICE_GUIDANCE_2, BN_CLICKED, [this] { OnBnClickedBtnGuidRndAdj(); });
    // On XQ3 the guidance opens a PDF through theApp and not a dialog of this program, so the
    // buttons are greyed when the add-in is not installed for the current device.
    if (g == PrinterModel::XQ3 && !theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        for (auto& b : m_btnGuide) b.EnableWindow(FALSE);
    for (int i = 0; i < 5; ++i) m_btnValues[i].Attach(this, kValueIds[i]);
    MapCommand(IDC_SERVICE_SHOW_ENTER, BN_CLICKED, [this] { OnBnClickedBtnAutRndAdjVal(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_2, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal1(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_3, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal2(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_4, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal3(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_5, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal4(); });
    m_chkAutoRnd.Attach(this, IDC_CHK_AUTO_RND);
    m_chkAutoFeed.Attach(this, IDC_CHK_AUTO_FEED_XQ);
    // An XQ2 at feature level 0 shows no print back controls. GetAdjustValueFromCtrl follows the
    // same level: it then leaves the back value alone and clears bit 0x80 of the flag word.
    if (g == PrinterModel::XQ2 && theApp.Kind().FeatureLevel() == 0)
        for (UINT id : {IDC_SERVICE_PRINT_BACK, IDC_SERVICE_GUIDANCE_3, IDC_EDIT_BACK, IDC_SPIN_BACK,
                        IDC_SERVICE_PRINT_BACK_ADJUSTMENT, IDC_SERVICE_VALUE_ENTRY, IDC_SERVICE_BACK_VALUE,
                        IDC_SERVICE_PULSES})
            ShowDlgItem(id, false);

    // The simple pattern takes its level from the quality combo, while the rough and detail
    // patterns send a fixed 10.
    MapCommand(IDC_SERVICE_FEED_SIMPLE, BN_CLICKED, [this] {
        PrintPattern(25, TextOf(m_comboPrintMode), PrintModeCodeFromText(TextOf(m_comboQuality)),
                     "CPageMediaAdjustXQ::OnBnClickedBtnPrtSndSimple");
    });
    MapCommand(IDC_SERVICE_FEED_ROUGH, BN_CLICKED, [this] {
        PrintPattern(26, TextOf(m_comboPrintMode), 10, "CPageMediaAdjustXQ::OnBnClickedBtnPrtSndRgh");
    });
    MapCommand(IDC_SERVICE_FEED_DETAIL, BN_CLICKED, [this] {
        PrintPattern(27, TextOf(m_comboPrintMode), 10, "CPageMediaAdjustXQ::OnBnClickedBtnPrtSndDtl");
    });
    // XQ3 has no smart pass combo, so its level comes from the print mode text. The handlers below
    // capture this lambda by value because it is a local that ends with OnInitDialog, long before
    // a click.
    auto feedLevel = [this] {
        return Group() == PrinterModel::XQ3 ? LevelOf(m_comboPrintMode) : LevelOf(m_comboSmartPass);
    };
    MapCommand(IDC_SERVICE_FEED_SINGLE, BN_CLICKED, [this, feedLevel] {
        PrintPattern(20, TextOf(m_comboPrintMode), feedLevel(),
                     "CPageMediaAdjustXQ::OnBnClickedBtnPrtSndSingle");
    });
    MapCommand(IDC_SERVICE_FEED_MULTI, BN_CLICKED, [this, feedLevel] {
        PrintPattern(21, TextOf(m_comboPrintMode), feedLevel(),
                     "CPageMediaAdjustXQ::OnBnClickedBtnPrtSndMulti");
    });
    // The last argument asks for a new read once the printer has accepted the request;
    // PrintPattern notes that in m_bNeedRefresh and RefreshPage carries it out.
    MapCommand(IDC_SERVICE_AUTOMATIC_FEED, BN_CLICKED, [this] {
        PrintPattern(28, TextOf(m_comboPrintMode), LevelOf(m_comboPrintMode),
                     "CPageMediaAdjustXQ::OnBnClickedBtnAutoFeedAdjust", true);
    });
    MapCommand(IDC_SERVICE_PRINT_BACK, BN_CLICKED, [this] {
        const PrinterModel gr = Group();
        if (gr == PrinterModel::XQ3)
            PrintPattern(22, TextOf(m_comboBackMode), LevelOf(m_comboBackMode),
                         "CPageMediaAdjustXQ::OnBnClickedBtnPrtBack");
        else
            PrintPattern(22, TextOf(m_comboPrintMode),
                         gr == PrinterModel::XQ ? 10 : LevelOf(m_comboSmartPass),
                         "CPageMediaAdjustXQ::OnBnClickedBtnPrtBack");
    });
    static constexpr const char* kRowTrace[4] = {
        "CPageMediaAdjustXQ::OnBnClickedBtnRndAdj1", "CPageMediaAdjustXQ::OnBnClickedBtnRndAdj2",
        "CPageMediaAdjustXQ::OnBnClickedBtnRndAdj3", "CPageMediaAdjustXQ::OnBnClickedBtnRndAdj4"};
    // The index is captured by value, so each button keeps its own row. Button 3, for example, has
    // i = 2 and sends parameter 13 on XQ and 4 on the other groups.
    for (int i = 0; i < 4; ++i)
        MapCommand(static_cast<int>(kRowButtons[i]), BN_CLICKED, [this, i] {
            PrintBiDir(13, Group() == PrinterModel::XQ ? kRowParamXQ[i] : kRowParam[i], kRowTrace[i]);
        });
    // On XQ3 the chosen mode selects the request code itself, with parameter 0, and the values are
    // read again afterwards. The other groups send code 4 with parameter 2 and ask for no refresh.
    MapCommand(IDC_SERVICE_AUTOMATIC, BN_CLICKED, [this] {
        if (Group() == PrinterModel::XQ3)
            PrintBiDir(static_cast<uint16_t>(QualityCodeFromText(TextOf(m_comboAutoRndMode))), 0,
                       "CPageMediaAdjustXQ::OnBnClickedBtnAutRndAdj", true);
        else
            PrintBiDir(4, 2, "CPageMediaAdjustXQ::OnBnClickedBtnAutRndAdj");
    });
    MapCommand(IDC_CHK_AUTO_RND, BN_CLICKED, [this] { OnBnClickedChkAutRndAdj(); });
    MapCommand(IDC_CHK_AUTO_FEED_XQ, BN_CLICKED, [this] { OnBnClickedChkAutoFeedAdjust(); });
    MapCommand(IDC_BTN_SET_GLN, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    m_btnSet.Attach(this, IDC_BTN_SET_GLN, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    LoadCaption(IDS_MEDIA_ADJUST_CAPTION);
    InitMediaAdjustValue();
    // XQ3 starts with both automatic modes ticked. Setting the checks does not run the click
    // commands, so the matching views are switched by hand. ShowPageData later keeps these ticks,
    // as it does not take them from the record on XQ3.
    if (g == PrinterModel::XQ3) {
        m_chkAutoFeed.SetCheck(BST_CHECKED);
        m_chkAutoRnd.SetCheck(BST_CHECKED);
        ShowAutoFeedCtrls(true);
        OnBnClickedChkAutRndAdj();
    }
    // Copied after all the defaults are set, so that working record and snapshot begin equal.
    m_MediaAdjOrg = m_MediaAdj;
    return TRUE;
}

void CPageMediaAdjustXQ::InitMediaAdjustValue() {
    m_MediaAdj.Clear();
    SetField(m_MediaAdj, Adj::AdjustFlag, kFlagManual);
    // Hundredths of a percent: 10000 is 100.00, the neutral feed.
    SetField(m_MediaAdj, Adj::FeedAdjustVal, 10000);
    SetField(m_MediaAdj, Adj::BackAdjustVal, 0);
}

void CPageMediaAdjustXQ::OnBnClickedBtnAutRndAdjVal() { EnterValues(0, RunModal); }

void CPageMediaAdjustXQ::OnBnClickedBtnRndAdjVal1() { EnterValues(1, RunModal); }

void CPageMediaAdjustXQ::OnBnClickedBtnRndAdjVal2() { EnterValues(2, RunModal); }

void CPageMediaAdjustXQ::OnBnClickedBtnRndAdjVal3() { EnterValues(3, RunModal); }

void CPageMediaAdjustXQ::OnBnClickedBtnRndAdjVal4() { EnterValues(4, RunModal); }

void CPageMediaAdjustXQ::OnBnClickedBtnGuidFeed() { Guidance(0); }

void CPageMediaAdjustXQ::OnBnClickedBtnGuidBack() { Guidance(1); }

void CPageMediaAdjustXQ::OnBnClickedBtnGuidRndAdj() { Guidance(2); }

// The empty record is there just for its text lookup; nothing is sent with it.
int CPageMediaAdjustXQ::LevelOf(CMyCombo& combo) {
    CInfoOfflinePrintXQ record;
    return record.LevelFromText(TextOf(combo));
}

// Switches the buttons that send something to the printer. Value entry, guidance and the check
// boxes stay usable. The feed buttons depend on the group, the remaining ones are common to all
// three.
void CPageMediaAdjustXQ::EnableControls(BOOL bEnable) {
    const PrinterModel g = Group();
    if (g == PrinterModel::XQ)
        EnableDlgItems({IDC_SERVICE_FEED_SIMPLE, IDC_SERVICE_FEED_ROUGH, IDC_SERVICE_FEED_DETAIL}, bEnable);
    if (g == PrinterModel::XQ2) EnableDlgItems({IDC_SERVICE_FEED_SINGLE, IDC_SERVICE_FEED_MULTI}, bEnable);
    if (g == PrinterModel::XQ3)
        EnableDlgItems({IDC_SERVICE_FEED_SINGLE, IDC_SERVICE_FEED_MULTI, IDC_SERVICE_AUTOMATIC_FEED},
                       bEnable);
    EnableDlgItems(
        {IDC_SERVICE_PRINT_BACK, IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2,
         IDC_SERVICE_BIDIRECTIONAL3, IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_AUTOMATIC, IDC_BTN_SET_GLN},
        bEnable);
}

// Reads the values again on each showing, after the page state has been set; hiding the page
// causes no read.
void CPageMediaAdjustXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMediaAdjust::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    GetMediaAdjustValue();
}

// Does the read that an accepted automatic adjustment asked for. The mark is cleared first, so one
// or several requests lead to a single read, and a failing read is not repeated on every call.
void CPageMediaAdjustXQ::RefreshPage() {
    if (!m_bNeedRefresh) return;
    m_bNeedRefresh = false;
    GetMediaAdjustValue();
}

int CPageMediaAdjustXQ::GetMediaAdjustValue() {
    return LoadPageData("CPageMediaAdjustXQ::GetMediaAdjustValue", IDS_MEDIA_ADJUST_READ_FAILED);
}

int CPageMediaAdjustXQ::ReadPageData() {
    CInfoMediaAdjXQ read;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetMediaRegAdjParameter(read);
    // Leaves before anything is stored, so a failed read keeps both the values and the two due
    // marks from the last good one.
    if (r == -1) return r;
    m_MediaAdj = read;
    // The marks say whether the feed and the bidirectional adjustment are still to be done. They
    // have to be set before the page is shown, because the two Show functions use them for the
    // indicators.
    if (Group() == PrinterModel::XQ3) {
        m_bFeedAdjustDue = usb.HasCapability2000();
        m_bRndAdjustDue = usb.HasCapability4000();
    }
    return r;
}

// Puts the record on the page. Unlike the feed and back values, the mode is not taken from the
// printer: the flag word is set to manual whatever was read. XQ3 keeps the view of its present
// ticks and the other groups return to the manual view, which is why the Set ticks the box again
// after its read-back.
void CPageMediaAdjustXQ::ShowPageData() {
    SetField(m_MediaAdj, Adj::AdjustFlag, kFlagManual);
    if (Group() == PrinterModel::XQ3) {
        ShowAutoFeedCtrls(m_chkAutoFeed.GetCheck() == BST_CHECKED);
        ShowAutoRndAdjCtrls(m_chkAutoRnd.GetCheck() == BST_CHECKED);
    } else {
        ShowAutoRndAdjCtrls(false);
        if (Group() == PrinterModel::XQ2) m_chkAutoRnd.SetCheck(BST_UNCHECKED);
    }
    // A stored 10125 is shown as 101.25.
    m_spinFeed.SetValue(static_cast<float>(GetField(m_MediaAdj, Adj::FeedAdjustVal)) * 0.01f, 2, true);
    const int back = GetField(m_MediaAdj, Adj::BackAdjustVal);
    m_spinBack.SetPos(back);
    m_editBack.SetWindowText(std::to_string(back));
}

// Copies as many bytes as the destination holds, so that record must not be larger than
// CInfoMediaAdjXQ.
void CPageMediaAdjustXQ::FillReference(CInfoData& record) {
    std::memcpy(record.GetData(), m_MediaAdj.GetData(), static_cast<size_t>(record.GetSize()));
}

// Takes feed, back value and flag word from the controls. The bidirectional arrays are not
// touched, so the record passed in has to be m_MediaAdj or a copy that already holds them.
void CPageMediaAdjustXQ::GetAdjustValueFromCtrl(CInfoMediaAdjXQ& record) {
    SetField(record, Adj::FeedAdjustVal, m_spinFeed.GetRawPos());
    const bool level = theApp.Kind().FeatureLevel() != 0;
    if (level) SetField(record, Adj::BackAdjustVal, m_spinBack.GetPos());
    // On XQ3 the word is manual even with the automatic box ticked, since there the tick just
    // chooses which controls are seen. On XQ and XQ2 a ticked box gives the automatic word.
    uint16_t flag =
        Group() == PrinterModel::XQ3 || m_chkAutoRnd.GetCheck() != BST_CHECKED ? kFlagManual : kFlagAutomatic;
    // The mask clears bit 0x80 and keeps the others, for printers at feature level 0, whose back
    // value was skipped above.
    if (!level) flag &= 0xFF7F;
    SetField(record, Adj::AdjustFlag, flag);
}

// Compares the entries with the snapshot by way of a copy, so the working record is left alone.
// Values from the dialogs are in m_MediaAdj already and count too; a changed automatic tick does
// not.
bool CPageMediaAdjustXQ::IsModified() {
    if (!HasPrinterData()) return false;  // as CPage::IsModified
    CInfoMediaAdjXQ built = m_MediaAdj;
    GetAdjustValueFromCtrl(built);
    CopyAdjustFlag(built, m_MediaAdjOrg);
    return std::memcmp(built.GetData(), m_MediaAdjOrg.GetData(), CInfoMediaAdjXQ::kSize) != 0;
}

// Changes what is visible and leaves the flag word alone, so ShowPageData can call it freely. The
// click handler adds the flag.
void CPageMediaAdjustXQ::ShowAutoRndAdjCtrls(bool bAuto) {
    const PrinterModel g = Group();
    for (UINT id : {IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2, IDC_SERVICE_BIDIRECTIONAL3,
                    IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_VALUES_2, IDC_SERVICE_VALUES_3,
                    IDC_SERVICE_VALUES_4, IDC_SERVICE_SHOW_ENTER_2, IDC_SERVICE_SHOW_ENTER_3,
                    IDC_SERVICE_SHOW_ENTER_4, IDC_SERVICE_SHOW_ENTER_5})
        ShowDlgItem(id, !bAuto);
    ShowDlgItem(IDC_SERVICE_AUTOMATIC, bAuto);
    // XQ3 swaps the first label for a mode combo in automatic mode, while the other groups keep
    // the label and change its text. The due indicator of XQ3 shows in both modes.
    if (g == PrinterModel::XQ3) {
        ShowDlgItem(IDC_SERVICE_PRINT_MODE, bAuto);
        ShowDlgItem(IDC_COMBO_AUTO_RND_MODE_XQ, bAuto);
        ShowDlgItem(IDC_SERVICE_VALUES_1, !bAuto);
        ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT_5, m_bRndAdjustDue);
        ShowDlgItem(IDC_SERVICE_GUIDANCE_2, !bAuto);
    } else {
        m_label[0].SetWindowText(res::Resources::LoadString(bAuto ? IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT_3
                                                                  : IDS_BIDIRECTIONAL_VALUES_1));
    }
    // XQ is left out of this step. The loop runs over the numbers between the two ids, so the five
    // column labels must keep consecutive ids, or other controls in that range would be switched
    // as well.
    if (g != PrinterModel::XQ)
        for (UINT id = IDC_SERVICE_FASTEST; id <= IDC_SERVICE_FINEST; ++id) ShowDlgItem(id, !bAuto);
    if (g == PrinterModel::XQ2) ShowDlgItem(IDC_SERVICE_SHOW_ENTER, bAuto);
}

// Swaps the manual feed controls for the single automatic button. With an adjustment due, the
// manual view shows the indicator CTEXT_4 and the automatic view CTEXT_6; with none due, both are
// hidden.
void CPageMediaAdjustXQ::ShowAutoFeedCtrls(bool bAuto) {
    for (UINT id : {IDC_SERVICE_FEED_SINGLE, IDC_SERVICE_FEED_MULTI, IDC_EDIT_FEED_GLN, IDC_SPIN_FEED_GLN,
                    IDC_PAGE_MEDIA_ADJUST_LTEXT_2, IDC_SERVICE_FEED_CORRECTION, IDC_SERVICE_VALUE_ENTRY_3,
                    IDC_SERVICE_GUIDANCE})
        ShowDlgItem(id, !bAuto);
    ShowDlgItem(IDC_SERVICE_AUTOMATIC_FEED, bAuto);
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT_4, !bAuto && m_bFeedAdjustDue);
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT_6, bAuto && m_bFeedAdjustDue);
}

// Runs for a click and is also called after the check has been set from code. An indeterminate box
// is ignored. On XQ3 the record stays as it is, because its flag word does not follow this box.
void CPageMediaAdjustXQ::OnBnClickedChkAutRndAdj() {
    const int state = m_chkAutoRnd.GetCheck();
    if (state != BST_CHECKED && state != BST_UNCHECKED) return;
    ShowAutoRndAdjCtrls(state == BST_CHECKED);
    if (Group() != PrinterModel::XQ3)
        SetField(m_MediaAdj, Adj::AdjustFlag, state == BST_CHECKED ? kFlagAutomatic : kFlagManual);
}

// Only the view changes: the automatic feed tick is not stored in the record, so it neither marks
// the page as modified nor goes out with the Set.
void CPageMediaAdjustXQ::OnBnClickedChkAutoFeedAdjust() {
    const int state = m_chkAutoFeed.GetCheck();
    if (state == BST_CHECKED || state == BST_UNCHECKED) ShowAutoFeedCtrls(state == BST_CHECKED);
}

// nAdjust has to be 0 to 4, as nothing checks it before it indexes the tables. Values accepted by
// the callback are written to m_MediaAdj and wait there for the Set.
void CPageMediaAdjustXQ::EnterValues(int nAdjust, const std::function<bool(CDlgAdjValXQ&)>& run) {
    CDlgAdjValAutoXQ dAuto;
    CDlgAdjVal1XQ d1;
    CDlgAdjVal2XQ d2;
    CDlgAdjVal3XQ d3;
    CDlgAdjVal4XQ d4;
    CDlgAdjValXQ* dialogs[5] = {&dAuto, &d1, &d2, &d3, &d4};
    CDlgAdjValXQ& dlg = *dialogs[nAdjust];
    for (int i = 0; i < CDlgAdjValXQ::kRows; ++i) {
        // The field is a 16-bit word, and the cast gives back its sign before the conversion:
        // 0xFFFB is -5 and not 65531.
        dlg.m_nValueL[i] =
            CDlgAdjustValue::ToDisplayValue(static_cast<int16_t>(GetField(m_MediaAdj, kRows[nAdjust][0], i)));
        dlg.m_nValueR[i] =
            CDlgAdjustValue::ToDisplayValue(static_cast<int16_t>(GetField(m_MediaAdj, kRows[nAdjust][1], i)));
    }
    if (!run(dlg)) return;
    int16_t l[CDlgAdjValXQ::kRows] = {}, r[CDlgAdjValXQ::kRows] = {};
    dlg.GetValues(l, r);
    for (int i = 0; i < CDlgAdjValXQ::kRows; ++i) {
        SetField(m_MediaAdj, kRows[nAdjust][0], l[i], i);
        SetField(m_MediaAdj, kRows[nAdjust][1], r[i], i);
    }
}

// Builds the print request for the feed and print back patterns. The mode text is looked up here,
// but the level comes in as a number because its source differs by pattern and group: a combo or a
// fixed value.
void CPageMediaAdjustXQ::PrintPattern(uint16_t wPattern, const std::wstring& strMode, int nLevel,
                                      const char* pszTrace, bool bRefreshAfter) {
    m_offlinePrint.Clear();
    m_offlinePrint.SetUInt16(0, wPattern);
    m_offlinePrint.SetUInt32(2, static_cast<uint32_t>(m_offlinePrint.PrintModeFromText(strMode)));
    m_offlinePrint.SetUInt8(6, 0xFF);  // colour mask
    m_offlinePrint.SetUInt8(7, 1);     // direction
    m_offlinePrint.SetUInt8(8, 0);     // density
    m_offlinePrint.SetUInt8(9, static_cast<uint8_t>(nLevel));
    m_offlinePrint.SetUInt32(10, 0x100);
    m_offlinePrint.SetUInt16(14, 1);
    CUsbIf usb = CurrentUsb();
    // The report comes first in the condition, so it is made for every request. The refresh is
    // noted only if the printer accepted the print and the caller asked for it; a refused one has
    // changed nothing to read.
    if (ReportRequest(usb.ExecOfflinePrint(m_offlinePrint), pszTrace, Request::Print, wPattern) &&
        bRefreshAfter)
        m_bNeedRefresh = true;
}

// Unlike the feed patterns, this request has just a code word and one parameter byte. The code is
// an argument because the automatic adjustment uses others than the 13 of the manual rows.
void CPageMediaAdjustXQ::PrintBiDir(uint16_t wCode, uint8_t nParameter, const char* pszTrace,
                                    bool bRefreshAfter) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb = CurrentUsb();
    if (ReportRequest(usb.ExecSpecialPrint(m_specialPrint), pszTrace, Request::SpecialPrint, wCode) &&
        bRefreshAfter)
        m_bNeedRefresh = true;
}

// nButton is 0 to 2 and indexes both tables below, so they must keep the same order of topics.
void CPageMediaAdjustXQ::Guidance(int nButton) {
    // feed, print back, bidirectional
    if (Group() == PrinterModel::XQ3) {
        static constexpr int kPdf[3] = {IDS_KT_4100_MD1_E_01, IDS_KT_4100_MD3_E_01, IDS_KT_4100_MD2_E_01};
        theApp.ShowPdf(this, orvn::FromUtf8(m_strCaption), kPdf[nButton]);
        return;
    }
    static constexpr int kPages[3][2] = {
        {IDS_LOAD_THE_MEDIA_YOU_WILL, IDS_ENTER_THAT_BLOCKS_NUMBER_AS},
        {IDS_CHOOSE_HOW_MANY_LINES_THE, IDS_FIND_THE_LINE_PAIR_THAT},
        {IDS_PRINT_THE_BIDIRECTIONAL_PATTERN_FIND, IDS_PRINT_THE_BIDIRECTIONAL_PATTERN_FIND}};
    CDlgGidBmp dlg(kPages[nButton][0], kPages[nButton][1]);
    dlg.DoModal();
}

void CPageMediaAdjustXQ::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // Without a successful read the record holds defaults, and sending them would replace the
    // corrections stored in the printer.
    if (!HasPrinterData()) {
        theApp.m_TraceLog.Add("CPageMediaAdjustXQ::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_SVC_NOT_READ);
        return;
    }
    // The snapshot stays cleared until the printer takes the values: a refused Set leaves the page
    // modified, so leaving it asks.
    m_MediaAdjOrg.Clear();
    // The record to be sent is the working one, so the entries survive a refusal and can be sent
    // again.
    GetAdjustValueFromCtrl(m_MediaAdj);
    CUsbIf usb = CurrentUsb();
    if (!usb.SetMediaRegAdjParameter(m_MediaAdj)) {
        theApp.m_TraceLog.Add("CPageMediaAdjustXQ::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_MEDIA_ADJUST_SET_FAILED);
        UpdateSetButton();
        return;
    }
    // XQ3 is excluded because its tick has no effect on the record sent. For the other groups the
    // read-back returns the page to the manual view, so the tick is set again and the handler
    // restores the automatic view and flag word.
    if (Group() != PrinterModel::XQ3 && m_chkAutoRnd.GetCheck() == BST_CHECKED) {
        GetMediaAdjustValue();
        m_chkAutoRnd.SetCheck(BST_CHECKED);
        OnBnClickedChkAutRndAdj();
    }
    // Must follow the read-back: with an earlier copy, values the printer returned differently
    // would make the page look modified right after a successful Set.
    m_MediaAdjOrg = m_MediaAdj;
}
