/*
 * Runs the XQ status panel and tells the rest of the view what changed between polls.
 * CreateContents binds the controls and then starts polling; UpdateFromPoll compares chosen bytes
 * of the new record with the values remembered from earlier polls, forwards the differences
 * through the view host and finally redraws through UpdateDisplay. The remembered values also
 * serve the printing window, whose picture depends on one of them when it opens. Forwarding needs
 * a nonzero feature level and an existing view host; the redraw needs neither.
 */
#include "view/PanelInfoXQ.h"

#include "core/OrvnApp.h"
#include "core/ViewHost.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/DlgPrinting_Rev1.h"
#include "platform/ui/Shell.h"
#include "res/named_ids.h"
#include "view/StatusText.h"
#include "view/ViewMessages.h"

namespace {

// The index in kInk gives the record byte, 46 + i. In the four-ink set the second half mirrors the
// first: slots 1 and 8 are yellow, 2 and 7 red, 3 and 6 blue, 4 and 5 dark grey, so all eight bars
// stay in use.
struct InkSlot {
    int text, bar;
    COLORREF colour8, colour4;
};
// Slot 1 to 8, record bytes 46 to 53.
constexpr InkSlot kInk[8] = {
    {IDC_INK_TEXT1, IDC_INK_BAR1, 0x00FFFF, 0x00FFFF}, {IDC_INK_TEXT2, IDC_INK_BAR2, 0xFF00FF, 0x0000FF},
    {IDC_INK_TEXT3, IDC_INK_BAR3, 0xFF0000, 0xFF0000}, {IDC_INK_TEXT4, IDC_INK_BAR4, 0x5F5F5F, 0x404040},
    {IDC_INK_TEXT5, IDC_INK_BAR5, 0x404040, 0x404040}, {IDC_INK_TEXT6, IDC_INK_BAR6, 0xFFFF00, 0xFF0000},
    {IDC_INK_TEXT7, IDC_INK_BAR7, 0x0000FF, 0x0000FF}, {IDC_INK_TEXT8, IDC_INK_BAR8, 0xB4B4B4, 0x00FFFF}};

constexpr int kVirtualPictures[] = {IDC_INFO_KEYPAD, IDC_INFO_KEYPAD_LEFT, IDC_INFO_KEYPAD_RIGHT};

}  // namespace

// A derived panel that passes its own template also comes through here and so starts with the XQ
// family, key names and both handlers.
CPanelInfoXQ::CPanelInfoXQ(UINT nIDTemplate) : CPanelInfo(nIDTemplate) {
    m_family = vkeys::Family::XQ;
    m_pszDownName = "CPanelInfoXQ::DownRcv";
    m_pszUpName = "CPanelInfoXQ::UpRcv";
    MapCommand(IDC_INFO_PANEL_SWITCH, STN_CLICKED, [this] { OnPanelToggle(); });
    MapMessage(WM_OPEN_PRINTER_USAGE, [this](WPARAM, LPARAM) { return OnOpenPrinterUsage(); });
}

BOOL CPanelInfoXQ::CreateContents() {
    BindStatusArea();
    for (const InkSlot& s : kInk) BindWhiteText(s.text);
    const bool four = theApp.m_nInkColors == 4;
    for (const InkSlot& s : kInk) BindBar(s.bar, four ? s.colour4 : s.colour8, false);
    SetPicture(IDC_INFO_INK_LABELS_XQ, four ? IDB_INK_LABELS_XQ4 : IDB_INK_LABELS_XQ);
    BindPanelSwitch(kVirtualPictures);
    // Level 1 keeps the mirror and its switch here, whereas the GLN panel hides them below level
    // 2.
    if (theApp.Kind().FeatureLevel() == 0) {
        ShowCtrl(IDC_INFO_MIRROR, false);
        ShowCtrl(IDC_INFO_PANEL_SWITCH, false);
    }
    for (int id : {IDC_INFO_SET_TEMP1, IDC_INFO_SET_TEMP3, IDC_INFO_HEATER_TEMP1, IDC_INFO_HEATER_TEMP3})
        BindWhiteText(id);
    BindHeaterArea();
    BindWhiteText(IDC_INFO_ROOM_TEMP);
    // The demonstration status is shown only in demonstration mode: a real printer's panel stays
    // neutral until the printer has answered.
    if (theApp.m_bDemo) {
        CInfoCurrentXQ demo;
        demo.SetDemoData();
        UpdateDisplay(demo, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(IDC_INFO_HEATER_PICTURE_XQ, IDB_HEATER_XQ);
    StartStatusPoll();
    m_bTabRefreshForced = false;
    return 1;
}

int CPanelInfoXQ::SaveLogsDaily() { return SaveFamilyLogsDaily(); }

BOOL CPanelInfoXQ::UpdateFromPoll(CUsbIf& value, bool) {
    if (theApp.m_bDemo && GetKeyState(VK_MENU) < 0) return FALSE;
    value = m_PollUsbIf;
    IViewHost* pView = theApp.m_pView;
    const bool levels = theApp.Kind().FeatureLevel() != 0;
    if (m_nPollResult < 0) {
        if (GetLampState(IDC_INFO_PANEL_SWITCH) == 1) EnableVirtualKeys(false);
        // The flag starts true, so a first poll that fails already reports the printer offline;
        // further failures stay silent until an online report has set it again.
        if (levels && m_bOnlineReported && pView) {
            pView->ForwardOnlineState(FALSE);
            m_bOnlineReported = false;
        }
        DimMirror();
        return FALSE;
    }
    EnableVirtualKeys(true);
    const CInfoCurrent& rec = m_PollRecord;
    if (levels && pView) {
        // The cache is set before the forwards below, so a panel that reads it while handling one
        // finds this poll's record.
        theApp.SetPrinterInfoCache(rec.GetData());
        // Both remembered values start at -1, which no unsigned byte can equal, so the first good
        // poll always forwards this change. The two values below start at 0 and are forwarded
        // first when their byte is nonzero.
        if (rec.GetUInt8(224) != m_nLastA1 || rec.GetUInt8(225) != m_nLastA2) {
            m_nLastA1 = rec.GetUInt8(224);
            m_nLastA2 = rec.GetUInt8(225);
            pView->ForwardStatusChangeA();
        }
        if (rec.GetUInt8(128) != m_nLastB) {
            m_nLastB = rec.GetUInt8(128);
            pView->ForwardStatusChangeB();
        }
        if (rec.GetUInt8(132) != m_nLastC) {
            m_nLastC = rec.GetUInt8(132);
            pView->ForwardStatusChangeC();
        }
        // The refresh is forced on the first value and on each change: readings 7, 7, 9 give true,
        // false, true. The separate flag is needed because 0 may be a genuine first reading.
        if (theApp.IsModelXQ3()) {
            int32_t v = rec.GetInt32(122);
            if (m_bHaveLast122 && v == m_nLast122) {
                m_bTabRefreshForced = false;
            } else {
                m_nLast122 = v;
                m_bHaveLast122 = true;
                m_bTabRefreshForced = true;
            }
        }
        // Online is reported only after an offline report, and a good poll with a nonzero byte 154
        // leaves it pending for a later one.
        if (rec.GetUInt8(154) == 0 && !m_bOnlineReported) {
            pView->ForwardOnlineState(TRUE);
            m_bOnlineReported = true;
        }
    }
    UpdateDisplay(rec, value);
    FeedRemoteMessage();
    return TRUE;
}

void CPanelInfoXQ::UpdateDisplay(const CInfoCurrent& record, const CUsbIf& value) {
    using namespace statustext;
    ShowStatusBasics(record, value, 55, statuslayout::kLampsXQ, 32);
    static const int kKinds[] = {IDB_MEDIA_NONE, IDB_MEDIA_ROLL, IDB_MEDIA_SHEET, IDB_MEDIA_TAKEUP,
                                 IDB_MEDIA_BOARD};
    const int kind = record.GetUInt8(15);
    // The range check guards the table index; 0 and anything above 4 show the empty picture.
    SetMediaPicture(kind >= 1 && kind <= 4 ? kKinds[kind] : IDB_MEDIA_NONE);
    for (int i = 0; i < 8; ++i) {
        int level = record.GetInt8(46 + i);
        SetText(kInk[i].text, InkLevel(level));
        SetBar(kInk[i].bar, level);
    }
}

// Only the ink controls make room for the keys; unlike on the GLN panel, the media fields stay
// visible.
void CPanelInfoXQ::ShowVirtualPanel(bool bShow) {
    for (int id : kVirtualPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (const InkSlot& s : kInk) {
        ShowCtrl(s.text, !bShow);
        ShowCtrl(s.bar, !bShow);
    }
    ShowCtrl(IDC_INFO_INK_LABELS_XQ, !bShow);
}

void CPanelInfoXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelInfo::OnShowWindow(bShow, nStatus);
    // Posted rather than called, so the modal window opens from the message loop after the show
    // handling has returned.
    if (bShow) PostMessage(WM_OPEN_PRINTER_USAGE);
}

LRESULT CPanelInfoXQ::OnOpenPrinterUsage() {
    // Only the XQ3 models have the window; the user may turn it off in the window itself.
    CDlgPrinterManualXQ3 dlg;
    if (theApp.Kind().IsXQ3() && theApp.GetSettingInt(L"DontOpenPrinterUsage") == 0) dlg.DoModal();
    return 0;
}

void CPanelInfoXQ::ShowPrintingDialog() {
    m_pPrintingDlg = new CDlgPrinting_Rev1(this);
    if (!m_pPrintingDlg->Create(this)) {
        delete m_pPrintingDlg;
        m_pPrintingDlg = nullptr;
        return;
    }
    if (theApp.m_bDemo) {
        if (GetLampState(IDC_INFO_PANEL_SWITCH) == 1) m_pPrintingDlg->m_picture.SetState(1);
    } else if (theApp.Kind().FeatureLevel() != 0) {
        // The cast makes both the unset -1 and a byte of 255 come out as -1, which selects state
        // 0. Otherwise 59 gives state 1 and 60 gives state 0. At feature level 0 outside the
        // demonstration the picture keeps its own initial state.
        const int a2 = static_cast<int8_t>(static_cast<uint8_t>(m_nLastA2));
        m_pPrintingDlg->m_picture.SetState(a2 < 60 && a2 != -1 ? 1 : 0);
    }
    m_pPrintingDlg->ShowWindow(SW_SHOW);
}

void CPanelInfoXQ::ClosePrintingDialog() {
    if (m_pPrintingDlg) m_pPrintingDlg->DestroyWindow();
    m_pPrintingDlg = nullptr;
}

// Returns -1 when no printing window is open, which keeps that case apart from states 0 and 1.
int CPanelInfoXQ::GetPrintingDialogState() const {
    return m_pPrintingDlg ? m_pPrintingDlg->m_picture.GetState() : -1;
}
