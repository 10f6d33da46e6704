// The ZW media adjustment page; record: flag word at 4 (always 61), feed at 6, four bidirectional
// L and R arrays of seven colours from 40.
#include "pages/PageMediaAdjustZW.h"

#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgAdjValZW.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoCurrentZW.h"
#include "records/PrintPatternCodes.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Current status: the media slot byte and the media name (8 bytes, NUL-padded).
constexpr int kCurrentMediaSlot = 10, kCurrentMediaName = 24;
using Adj = CInfoMediaAdjZW;
// One row per bidirectional adjustment, the L field first and the R field second. ShowRndAdjVaDlg
// uses its zero-based index as the row, so the order must follow the four value buttons.
constexpr RecordField kRows[4][2] = {{Adj::RndAdjVal1L, Adj::RndAdjVal1R},
                                     {Adj::RndAdjVal2L, Adj::RndAdjVal2R},
                                     {Adj::RndAdjVal3L, Adj::RndAdjVal3R},
                                     {Adj::RndAdjVal4L, Adj::RndAdjVal4R}};
// The runner that the four value buttons hand to ShowRndAdjVaDlg. Its result decides whether edits
// are kept: anything but OK counts as a cancel.
bool RunModal(CDlgAdjustValue& dlg) { return dlg.DoModal() == IDOK; }
// The position in this table matters: OnInitDialog attaches m_label[i] to entry i and then
// replaces the texts of entries 6 to 9 by index.
constexpr UINT kLabels[10] = {IDC_SERVICE_VALUES_1, IDC_SERVICE_VALUES_2,   IDC_SERVICE_VALUES_3,
                              IDC_SERVICE_VALUES_4, IDC_SERVICE_FEED_VALUE, IDC_PAGE_MEDIA_ADJUST_LTEXT,
                              IDC_SERVICE_FASTEST,  IDC_SERVICE_FAST,       IDC_SERVICE_STANDARD,
                              IDC_SERVICE_FINE};
// Entries 3 to 6 must stay the four bidirectional buttons in order, because OnInitDialog maps them
// as kCommands[3 + i] and derives the print code from i.
constexpr UINT kCommands[8] = {IDC_SERVICE_FEED_SINGLE,    IDC_SERVICE_FEED_MULTI,
                               IDC_SERVICE_AUTOMATIC_2,    IDC_SERVICE_BIDIRECTIONAL1,
                               IDC_SERVICE_BIDIRECTIONAL2, IDC_SERVICE_BIDIRECTIONAL3,
                               IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_AUTOMATIC};
constexpr UINT kValueIds[4] = {IDC_SERVICE_SHOW_ENTER_2, IDC_SERVICE_SHOW_ENTER_3, IDC_SERVICE_SHOW_ENTER_4,
                               IDC_SERVICE_SHOW_ENTER_5};

// The combo text is UTF-8, while the print mode and speed lookups are given a wide string. The
// code sent to the printer therefore follows from the text of the selected entry.
std::wstring TextOf(CComboBox& combo) { return orvn::FromUtf8(combo.GetWindowText()); }
std::string Str(int id) { return res::Resources::LoadString(id); }
}  // namespace

// Builds the page on default values; the printer's own record is requested later, in OnShowWindow.
// The controls are attached before the Show functions and command handlers that work on them.
BOOL CPageMediaAdjustZW::OnInitDialog() {
    CPageMediaAdjust::OnInitDialog();
    const bool variant = theApp.Kind().HasModelVariant();
    // Both mode combos get the same list arguments. On a model variant the list starts from
    // another string and both numbers drop by one, 7 to 6 and 3 to 2, so they have to be changed
    // together.
    for (CMyCombo* c : {&m_comboPrintMode, &m_comboAutoFeedMode})
        c->Attach(this, c == &m_comboPrintMode ? IDC_COMBO_PRINT_MODE_GLN : IDC_PAGE_MEDIA_ADJUST_COMBOBOX,
                  variant ? IDS_FAST_2 : IDS_FASTEST_3, variant ? 6 : 7, variant ? 2 : 3);
    m_editFeed.Attach(this, IDC_EDIT_FEED_GLN, 2, 100.0f);
    // The range is 97.00 to 106.00 with two decimals. The record holds the feed in hundredths, so
    // 100.00 here matches the 10000 set by InitMediaAdjustValue.
    m_spinFeed.Attach(this, IDC_SPIN_FEED_GLN, 2, 97.0, 106.0, 100.0);
    for (int i = 0; i < 10; ++i) m_label[i].Attach(this, kLabels[i]);
    const UINT indicators[3] = {IDC_PAGE_MEDIA_ADJUST_CTEXT, IDC_PAGE_MEDIA_ADJUST_CTEXT_2,
                                IDC_PAGE_MEDIA_ADJUST_CTEXT_3};
    for (int i = 0; i < 3; ++i) {
        m_indicator[i].Attach(this, indicators[i], 1000, RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
                              0x4763FF);
        m_indicator[i].SetWindowText(Str(IDS_PLEASE_CARRY_IT_OUT_2));
        m_indicator[i].SetBlinkState(2);
    }
    // The variant's label leaves out the fastest mode, in step with its shorter mode lists above.
    m_label[6].SetWindowText(variant ? Str(IDS_FAST_4) + " / " + Str(IDS_SPEED_PRIORITY)
                                     : Str(IDS_FASTEST_2) + " / " + Str(IDS_FAST_4) + " / " +
                                           Str(IDS_SPEED_PRIORITY));
    m_label[7].SetWindowText(Str(IDS_STANDARD_3) + " / " + Str(IDS_QUALITY_PRIORITY));
    m_label[8].SetWindowText(Str(IDS_HIGH_QUALITY_2));
    m_label[9].SetWindowText(Str(IDS_HIGHEST_QUALITY_2));
    for (int i = 0; i < 8; ++i) m_btnCommand[i].Attach(this, kCommands[i], IDB_BTN_PRINT, 0, 0);
    for (int i = 0; i < 4; ++i) m_btnValues[i].Attach(this, kValueIds[i]);
    MapCommand(IDC_SERVICE_SHOW_ENTER_2, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal1(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_3, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal2(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_4, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal3(); });
    MapCommand(IDC_SERVICE_SHOW_ENTER_5, BN_CLICKED, [this] { OnBnClickedBtnRndAdjVal4(); });
    m_chkAutoRnd.Attach(this, IDC_CHK_AUTO_RND);
    m_chkAutoFeed.Attach(this, IDC_CHK_AUTO_FEED);
    m_btnSet.Attach(this, IDC_BTN_SET_GLN, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    LoadCaption(IDS_MEDIA_ADJUST_CAPTION);
    InitMediaAdjustValue();
    // The snapshot starts equal to the working record, so the defaults do not count as an edit by
    // themselves.
    m_MediaAdjOrg = m_MediaAdj;
    m_staticMedia.Attach(this, IDC_STATIC_MEDIA, RGB(0, 0, 0), 14, 600);
    m_comboAutoRndMode.Attach(this, IDC_COMBO_AUTO_RND_MODE,
                              variant ? IDS_ALL_PRINT_MODES_2 : IDS_ALL_PRINT_MODES, 5, 0);
    m_chkAutoRnd.SetCheck(BST_CHECKED);
    m_chkAutoFeed.SetCheck(BST_CHECKED);
    // Called directly because the checkbox handlers that otherwise switch these controls are
    // mapped further down. Both adjustments start in automatic mode, matching the two checks just
    // set.
    ShowAutoFeedCtrls(true);
    ShowAutoRndAdjCtrls(true);

    // The two manual patterns, 50 and 51, take their mode from the print mode combo and leave the
    // shown values alone. The automatic pattern 53 uses its own combo and requests a re-read,
    // since its last argument is true.
    MapCommand(IDC_SERVICE_FEED_SINGLE, BN_CLICKED, [this] {
        PrintFeed(50, m_comboPrintMode, "CPageMediaAdjustZW::OnBnClickedBtnPrtSndSingle", false);
    });
    MapCommand(IDC_SERVICE_FEED_MULTI, BN_CLICKED, [this] {
        PrintFeed(51, m_comboPrintMode, "CPageMediaAdjustZW::OnBnClickedBtnPrtSndMulti", false);
    });
    MapCommand(IDC_SERVICE_AUTOMATIC_2, BN_CLICKED, [this] {
        PrintFeed(53, m_comboAutoFeedMode, "CPageMediaAdjustZW::OnBnClickedBtnPrtSndAuto", true);
    });
    static constexpr const char* kRowTrace[4] = {
        "CPageMediaAdjustZW::OnBnClickedBtnRndAdj1", "CPageMediaAdjustZW::OnBnClickedBtnRndAdj2",
        "CPageMediaAdjustZW::OnBnClickedBtnRndAdj3", "CPageMediaAdjustZW::OnBnClickedBtnRndAdj4"};
    // Button i sends code i + 1: kCommands[3] sends 1 and kCommands[6] sends 4. The index is
    // captured by value because the handler runs long after the loop has ended.
    for (int i = 0; i < 4; ++i)
        MapCommand(static_cast<int>(kCommands[3 + i]), BN_CLICKED,
                   [this, i] { PrintBiDir(static_cast<uint16_t>(i + 1), kRowTrace[i], false); });
    MapCommand(IDC_SERVICE_AUTOMATIC, BN_CLICKED, [this] {
        PrintBiDir(static_cast<uint16_t>(SpeedCodeFromText(TextOf(m_comboAutoRndMode))),
                   "CPageMediaAdjustZW::OnBnClickedBtnAutRndAdj", true);
    });
    // Any check state other than checked or unchecked is ignored, so the visible controls stay as
    // they were.
    MapCommand(IDC_CHK_AUTO_FEED, BN_CLICKED, [this] {
        const int s = m_chkAutoFeed.GetCheck();
        if (s == BST_CHECKED || s == BST_UNCHECKED) ShowAutoFeedCtrls(s == BST_CHECKED);
    });
    MapCommand(IDC_CHK_AUTO_RND, BN_CLICKED, [this] {
        const int s = m_chkAutoRnd.GetCheck();
        if (s == BST_CHECKED || s == BST_UNCHECKED) ShowAutoRndAdjCtrls(s == BST_CHECKED);
    });
    MapCommand(IDC_BTN_SET_GLN, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    return TRUE;
}

// Gives the working record a valid flag word and a neutral feed before the first read: 10000
// hundredths is 100.00 %.
void CPageMediaAdjustZW::InitMediaAdjustValue() {
    m_MediaAdj.Clear();
    SetField(m_MediaAdj, Adj::AdjustFlag, kFlagValue);
    SetField(m_MediaAdj, Adj::FeedAdjustVal, 10000);
}

// The buttons are numbered from 1 but the dialog index from 0, so button 1 opens row 0 of kRows.
void CPageMediaAdjustZW::OnBnClickedBtnRndAdjVal1() { ShowRndAdjVaDlg(0, RunModal); }

void CPageMediaAdjustZW::OnBnClickedBtnRndAdjVal2() { ShowRndAdjVaDlg(1, RunModal); }

void CPageMediaAdjustZW::OnBnClickedBtnRndAdjVal3() { ShowRndAdjVaDlg(2, RunModal); }

void CPageMediaAdjustZW::OnBnClickedBtnRndAdjVal4() { ShowRndAdjVaDlg(3, RunModal); }

// Covers the commands that send something to the printer, printing and Set alike. The value
// dialogs are left out because they change just the working record.
void CPageMediaAdjustZW::EnableControls(BOOL bEnable) {
    EnableDlgItems({IDC_SERVICE_FEED_SINGLE, IDC_SERVICE_FEED_MULTI, IDC_SERVICE_AUTOMATIC_2,
                    IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2, IDC_SERVICE_BIDIRECTIONAL3,
                    IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_AUTOMATIC, IDC_BTN_SET_GLN},
                   bEnable);
}

// Showing the page reads the adjustment record again and then makes a separate status request for
// the media line. If that second request fails, the line keeps its previous text.
void CPageMediaAdjustZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMediaAdjust::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    GetMediaAdjustValue();
    // The status record carries the current media's number and name: no other request is needed.
    CInfoCurrentZW current;
    CUsbIf usb = CurrentUsb();
    if (usb.GetCurrentInfo(current) != 0) return;
    const int slot = current.GetUInt8(kCurrentMediaSlot);
    // A name that fills all 8 bytes has no terminating NUL, so its length is counted with a limit
    // of 8 and passed on explicitly.
    const char* p = reinterpret_cast<const char*>(current.GetData() + kCurrentMediaName);
    size_t n = 0;
    while (n < 8 && p[n]) ++n;
    std::wstring wide;
    // The name arrives in code page 932 and goes through wide characters to reach the UTF-8 that
    // the control text uses.
    MultiByteToWideChar(CP_932, std::string_view(p, n), wide);
    const std::string name = ToUtf8(wide);
    char text[64];
    // The slot byte counts from 0 and the display from 1, so slot 0 reads "No01".
    std::snprintf(text, sizeof text, "No%02d : %s", slot + 1, name.c_str());
    m_staticMedia.SetWindowText(text);
}

// Acts once after an automatic adjustment print that was accepted with bRefreshAfter. The flag is
// cleared before the read, so a failed read is not repeated on each later call.
void CPageMediaAdjustZW::RefreshPage() {
    if (!m_bNeedRefresh) return;
    m_bNeedRefresh = false;
    GetMediaAdjustValue();
}

// Updates just the two due flags. The record is read into a local and dropped, so unsaved edits in
// m_MediaAdj survive. The indicators change when the Show functions next run.
bool CPageMediaAdjustZW::RefreshState() {
    CInfoMediaAdjZW record;
    CUsbIf usb = CurrentUsb();
    if (usb.GetMediaRegAdjParameter(record) < 0) return false;
    m_bFeedAdjustDue = usb.HasCapability2000();
    m_bRndAdjustDue = usb.HasCapability4000();
    return true;
}

int CPageMediaAdjustZW::GetMediaAdjustValue() {
    return LoadPageData("CPageMediaAdjustZW::GetMediaAdjustValue", IDS_MEDIA_ADJUST_READ_FAILED);
}

// Reads into a local first, so a result of -1 leaves the working record and both due flags as they
// were. The flags are queried on the same connection object after the request.
int CPageMediaAdjustZW::ReadPageData() {
    CInfoMediaAdjZW read;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetMediaRegAdjParameter(read);
    if (r == -1) return r;
    m_MediaAdj = read;
    m_bFeedAdjustDue = usb.HasCapability2000();
    m_bRndAdjustDue = usb.HasCapability4000();
    return r;
}

// Puts the working record on the controls. The feed is scaled from hundredths, so 10050 shows as
// 100.50. Both Show functions run again because the read may have changed the due flags that
// decide which indicators appear.
void CPageMediaAdjustZW::ShowPageData() {
    SetField(m_MediaAdj, Adj::AdjustFlag, kFlagValue);
    m_spinFeed.SetValue(static_cast<float>(GetField(m_MediaAdj, Adj::FeedAdjustVal)) * 0.01f, 2, true);
    ShowAutoFeedCtrls(m_chkAutoFeed.GetCheck() == BST_CHECKED);
    ShowAutoRndAdjCtrls(m_chkAutoRnd.GetCheck() == BST_CHECKED);
    NotifyPanel();
}

// The copy length comes from the target, so the record passed in must not be larger than
// CInfoMediaAdjZW.
void CPageMediaAdjustZW::FillReference(CInfoData& record) {
    std::memcpy(record.GetData(), m_MediaAdj.GetData(), static_cast<size_t>(record.GetSize()));
}

// Takes just the feed and the flag word. The bidirectional values have no controls on the page;
// ShowRndAdjVaDlg has already written them to m_MediaAdj, so callers must pass that record or a
// copy of it.
void CPageMediaAdjustZW::GetAdjustValueFromCtrl(CInfoMediaAdjZW& record) {
    SetField(record, Adj::FeedAdjustVal, m_spinFeed.GetRawPos());
    SetField(record, Adj::AdjustFlag, kFlagValue);
}

// Overlays the current feed on a copy of the working record and compares every byte with the
// snapshot, so values confirmed in the bidirectional dialogs count as changes too. Working on a
// copy keeps the check free of side effects on m_MediaAdj.
bool CPageMediaAdjustZW::IsModified() {
    if (!HasPrinterData()) return false;  // as CPage::IsModified
    CInfoMediaAdjZW built = m_MediaAdj;
    GetAdjustValueFromCtrl(built);
    CopyAdjustFlag(built, m_MediaAdjOrg);
    return std::memcmp(built.GetData(), m_MediaAdjOrg.GetData(), CInfoMediaAdjZW::kSize) != 0;
}

// Swaps the manual feed controls for the automatic ones. Each mode has its own indicator, so when
// an adjustment is due exactly one of the two shows, and when none is due both are hidden.
void CPageMediaAdjustZW::ShowAutoFeedCtrls(bool bAuto) {
    for (UINT id : {IDC_EDIT_FEED_GLN, IDC_SPIN_FEED_GLN, IDC_SERVICE_FEED_SINGLE, IDC_SERVICE_FEED_MULTI,
                    IDC_SERVICE_VALUE_ENTRY_2, IDC_SERVICE_FEED_VALUE, IDC_PAGE_MEDIA_ADJUST_LTEXT,
                    IDC_COMBO_PRINT_MODE_GLN})
        ShowDlgItem(id, !bAuto);
    ShowDlgItem(IDC_SERVICE_GUIDANCE, false);
    ShowDlgItem(IDC_SERVICE_AUTOMATIC_2, bAuto);
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_COMBOBOX, bAuto);
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT, !bAuto && m_bFeedAdjustDue);
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT_2, bAuto && m_bFeedAdjustDue);
}

void CPageMediaAdjustZW::ShowAutoRndAdjCtrls(bool bAuto) {
    for (UINT id : {IDC_COMBO_AUTO_RND_MODE, IDC_SERVICE_PRINT_MODE_2, IDC_SERVICE_AUTOMATIC})
        ShowDlgItem(id, bAuto);
    for (UINT id : {IDC_SERVICE_BIDIRECTIONAL1, IDC_SERVICE_BIDIRECTIONAL2, IDC_SERVICE_BIDIRECTIONAL3,
                    IDC_SERVICE_BIDIRECTIONAL4, IDC_SERVICE_VALUES_1, IDC_SERVICE_VALUES_2,
                    IDC_SERVICE_VALUES_3, IDC_SERVICE_VALUES_4, IDC_SERVICE_SHOW_ENTER_2,
                    IDC_SERVICE_SHOW_ENTER_3, IDC_SERVICE_SHOW_ENTER_4, IDC_SERVICE_SHOW_ENTER_5,
                    IDC_SERVICE_FASTEST, IDC_SERVICE_FAST, IDC_SERVICE_STANDARD, IDC_SERVICE_FINE})
        ShowDlgItem(id, !bAuto);
    // Both modes share this one indicator, so its visibility depends on the due flag alone and not
    // on bAuto.
    ShowDlgItem(IDC_PAGE_MEDIA_ADJUST_CTEXT_3, m_bRndAdjustDue);
    ShowDlgItem(IDC_SERVICE_GUIDANCE_2, false);
}

// Edits one L and R pair in the working record. Cancelling leaves the record untouched, and
// confirmed values reach the printer only with the next Set. The run callback decides how the
// dialog is carried out and whether it was confirmed.
void CPageMediaAdjustZW::ShowRndAdjVaDlg(int nIndex, const std::function<bool(CDlgAdjustValue&)>& run) {
    if (nIndex < 0 || nIndex > 3) {
        theApp.m_TraceLog.Add("CPageMediaAdjustZW::ShowRndAdjVaDlg", -1, 0);
        return;
    }
    // The four captions must have consecutive string ids, as the index is added to the first.
    CDlgAdjValZW dlg(IDS_MEDIA_BIDIR_CAPTION_FIRST + nIndex);
    int16_t l[CDlgAdjValZW::kRows] = {}, r[CDlgAdjValZW::kRows] = {};
    for (int i = 0; i < CDlgAdjValZW::kRows; ++i) {
        // The cast restores the sign of a stored 16-bit word: 0xFFFF becomes -1.
        l[i] = static_cast<int16_t>(GetField(m_MediaAdj, kRows[nIndex][0], i));
        r[i] = static_cast<int16_t>(GetField(m_MediaAdj, kRows[nIndex][1], i));
    }
    dlg.SetValues(l, r);
    if (!run(dlg)) return;
    dlg.GetValues(l, r);
    for (int i = 0; i < CDlgAdjValZW::kRows; ++i) {
        SetField(m_MediaAdj, kRows[nIndex][0], l[i], i);
        SetField(m_MediaAdj, kRows[nIndex][1], r[i], i);
    }
}

// Fills the shared print record and sends it. The record is a member reused by all three feed
// commands, so it is cleared first to keep nothing from the previous request.
void CPageMediaAdjustZW::PrintFeed(uint16_t wPattern, CMyCombo& combo, const char* pszTrace,
                                   bool bRefreshAfter) {
    m_offlinePrint.Clear();
    m_offlinePrint.SetUInt16(0, wPattern);
    m_offlinePrint.SetUInt32(2, static_cast<uint32_t>(m_offlinePrint.PrintModeFromText(TextOf(combo))));
    // One bit per ink colour: 0x7F sets seven bits for a seven-colour printer, and any other count
    // gets the six bits of 0x3F.
    m_offlinePrint.SetUInt8(6, theApp.m_nInkColors == 7 ? 0x7F : 0x3F);
    m_offlinePrint.SetUInt8(7, 1);
    m_offlinePrint.SetUInt32(10, 0x100);
    m_offlinePrint.SetUInt16(14, 1);
    CUsbIf usb = CurrentUsb();
    // The request is always sent and reported; the re-read is scheduled only when it succeeded and
    // the caller asked for it.
    if (ReportRequest(usb.ExecOfflinePrintZW(m_offlinePrint), pszTrace, Request::Print, wPattern) &&
        bRefreshAfter)
        m_bNeedRefresh = true;
}

// Needs just the code word: 1 to 4 from the manual buttons, or the speed code looked up from the
// automatic mode combo.
void CPageMediaAdjustZW::PrintBiDir(uint16_t wCode, const char* pszTrace, bool bRefreshAfter) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    CUsbIf usb = CurrentUsb();
    if (ReportRequest(usb.ExecSpecialPrint(m_specialPrint), pszTrace, Request::SpecialPrint, wCode) &&
        bRefreshAfter)
        m_bNeedRefresh = true;
}

void CPageMediaAdjustZW::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // Without a successful read the working record may still hold the defaults of
    // InitMediaAdjustValue, and sending those would overwrite the printer's settings.
    if (!HasPrinterData()) {
        theApp.m_TraceLog.Add("CPageMediaAdjustZW::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_SVC_NOT_READ);
        return;
    }
    // The snapshot stays cleared until the printer takes the values: a refused Set leaves the page
    // modified, so leaving it asks.
    m_MediaAdjOrg.Clear();
    // Merges the feed into the working record itself, so after a refused Set the entered value is
    // still there for another try.
    GetAdjustValueFromCtrl(m_MediaAdj);
    CUsbIf usb = CurrentUsb();
    if (!usb.SetMediaRegAdjParameter(m_MediaAdj)) {
        theApp.m_TraceLog.Add("CPageMediaAdjustZW::OnBnClickedBtnSet", -1, 0);
        PageErrorBox(IDS_MEDIA_ADJUST_SET_FAILED);
        UpdateSetButton();
        return;
    }
    // The accepted values become the new reference, so IsModified reports no change until the next
    // edit.
    m_MediaAdjOrg = m_MediaAdj;
}
