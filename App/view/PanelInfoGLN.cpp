/*
 * Fills the GLN status panel and keeps it in step with the printer. CreateContents binds the
 * template's controls first and starts the polling thread last; UpdateFromPoll then takes the
 * results on the user-interface thread and, when a poll succeeded, hands the record to
 * UpdateDisplay. The base class supplies the shared binding and drawing steps. One ink table
 * serves both binding and display, which keeps a slot's colour, text and level together.
 */
#include "view/PanelInfoGLN.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgPrinting_Rev0.h"
#include "platform/ui/Shell.h"
#include "res/named_ids.h"
#include "view/StatusText.h"

namespace {

// The position in kInk decides which record byte a slot shows, not the number in the control's
// name: the second entry uses IDC_INK_TEXT7 and reads byte 45. COLORREF keeps red in the low byte,
// so 0x0000FF is red and 0xFFFF00 is cyan.
struct InkSlot {
    int text, bar;
    COLORREF colour, colourVariant2;
};
// Slot 1 to 6, record bytes 44 to 49.
constexpr InkSlot kInk[6] = {
    {IDC_INK_TEXT1, IDC_INK_BAR1, 0x00FFFF, 0x00FFFF}, {IDC_INK_TEXT7, IDC_INK_BAR7, 0x0000FF, 0x0000FF},
    {IDC_INK_TEXT3, IDC_INK_BAR3, 0xFF0000, 0xFF0000}, {IDC_INK_TEXT5, IDC_INK_BAR5, 0x404040, 0x404040},
    {IDC_INK_TEXT2, IDC_INK_BAR2, 0xFF00FF, 0xFF32FF}, {IDC_INK_TEXT6, IDC_INK_BAR6, 0xFFFF00, 0x00FFFF}};

constexpr int kVirtualPictures[] = {IDC_INFO_KEYPAD, IDC_INFO_KEYPAD_LEFT, IDC_INFO_KEYPAD_RIGHT};
constexpr int kStatusArea[] = {IDC_INFO_MEDIA_NAME,   IDC_INFO_MEDIA_PICTURE,
                               IDC_INFO_MEDIA_WIDTH,  IDC_INFO_MEDIA_WIDTH_UNIT,
                               IDC_INFO_MEDIA_LENGTH, IDC_INFO_MEDIA_LENGTH_UNIT,
                               IDC_INK_TEXT1,         IDC_INK_TEXT7,
                               IDC_INK_TEXT3,         IDC_INK_TEXT5,
                               IDC_INK_TEXT2,         IDC_INK_TEXT6,
                               IDC_INK_BAR1,          IDC_INK_BAR7,
                               IDC_INK_BAR3,          IDC_INK_BAR5,
                               IDC_INK_BAR2,          IDC_INK_BAR6,
                               IDC_INFO_INK_LABELS};

}  // namespace

void CPanelInfoGLN::InitFamily() {
    m_family = vkeys::Family::GLN;
    m_pszDownName = "CPanelInfoGLN::DownRcv";
    m_pszUpName = "CPanelInfoGLN::UpRcv";
    MapCommand(IDC_INFO_PANEL_SWITCH, STN_CLICKED, [this] { OnPanelToggle(); });
}

BOOL CPanelInfoGLN::CreateContents() {
    BindStatusArea();
    for (const InkSlot& s : kInk) BindWhiteText(s.text);
    const bool v2 = theApp.m_nColorVariant == 2;
    // Variant 2 recolours the last two slots only, and those alone get a frame: i = 4 goes from
    // 0xFF00FF to 0xFF32FF, i = 5 from cyan to yellow.
    for (int i = 0; i < 6; ++i)
        BindBar(kInk[i].bar, v2 ? kInk[i].colourVariant2 : kInk[i].colour, v2 && i >= 4);
    SetPicture(IDC_INFO_INK_LABELS, v2 ? IDB_INK_LABELS_GLN_NEON : IDB_INK_LABELS_GLN);
    BindPanelSwitch(kVirtualPictures);
    if (theApp.Kind().FeatureLevel() < 2) {
        ShowCtrl(IDC_INFO_MIRROR, false);
        ShowCtrl(IDC_INFO_PANEL_SWITCH, false);
    }
    for (int id : {IDC_INFO_SET_TEMP1, IDC_INFO_SET_TEMP3, IDC_INFO_HEATER_TEMP1, IDC_INFO_HEATER_TEMP3,
                   IDC_INFO_ROOM_TEMP})
        BindWhiteText(id);
    BindHeaterArea();
    // A real printer shows nothing until its first answer; the demonstration starts from a zero
    // record after its check, as the first poll follows at once.
    if (theApp.m_bDemo) {
        CInfoCurrentGLN initial;
        initial.Check();
        UpdateDisplay(initial, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(IDC_INFO_HEATER_PICTURE, IDB_HEATER_GLN);
    StartStatusPoll();
    return 1;
}

int CPanelInfoGLN::SaveLogsDaily() { return SaveFamilyLogsDaily(); }

BOOL CPanelInfoGLN::UpdateFromPoll(CUsbIf& value, bool) {
    // Holding Alt freezes the demonstration panel: GetKeyState is negative while the key is down,
    // and value stays untouched.
    if (theApp.m_bDemo && GetKeyState(VK_MENU) < 0) return FALSE;
    value = m_PollUsbIf;
    if (m_nPollResult < 0) {
        EnableVirtualKeys(false);
        DimMirror();
        return FALSE;
    }
    EnableVirtualKeys(true);
    UpdateDisplay(m_PollRecord, value);
    FeedRemoteMessage();
    return TRUE;
}

void CPanelInfoGLN::UpdateDisplay(const CInfoCurrentGLN& record, const CUsbIf& value) {
    using namespace statustext;
    ShowStatusBasics(record, value, 50, statuslayout::kLampsGLN, 30);
    const int kind = record.GetUInt8(15);
    SetMediaPicture(kind == 2 ? IDB_MEDIA_SHEET : (kind == 1 ? IDB_MEDIA_ROLL : IDB_MEDIA_NONE));
    for (int i = 0; i < 6; ++i) {
        // Read as signed, so a byte of 0xFF reaches InkLevel and SetBar as -1, not 255.
        int level = record.GetInt8(44 + i);
        SetText(kInk[i].text, InkLevel(level));
        SetBar(kInk[i].bar, level);
    }
}

// The media and ink controls are shown exactly when the keys are hidden; lamps and temperatures
// are not in kStatusArea and keep their state.
void CPanelInfoGLN::ShowVirtualPanel(bool bShow) {
    for (int id : kVirtualPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int id : kStatusArea) ShowCtrl(id, !bShow);
}

void CPanelInfoGLN::ShowPrintingDialog() {
    m_pPrintingDlg = new CDlgPrinting_Rev0();
    if (!m_pPrintingDlg->Create(this)) {
        // After a failed Create the pointer goes back to null, so ClosePrintingDialog has nothing
        // to destroy.
        delete m_pPrintingDlg;
        m_pPrintingDlg = nullptr;
        return;
    }
    m_pPrintingDlg->ShowWindow(SW_SHOW);
}

void CPanelInfoGLN::ClosePrintingDialog() {
    if (m_pPrintingDlg) m_pPrintingDlg->DestroyWindow();
    m_pPrintingDlg = nullptr;
}
