/*
 * Turns the polled status record of a ZW printer into the controls of the status panel and into
 * notices for the view. UpdateFromPoll takes over what the polling thread left, refreshes the unit
 * status held by theApp, tells the view what changed and passes the record to UpdateDisplay.
 * UpdateDisplay keeps a copy, so ShowVirtualPanel can change between status view and keypad and
 * redraw without a new poll. CreateContents has to bind the controls and measure the movable
 * blocks before the first ShowVirtualPanel and the start of polling. The mail decisions rest on
 * the job number and progress that UpdateFromPoll stores, so they belong after it.
 */
#include "view/PanelInfoZW.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PasswordHash.h"
#include "core/PathText.h"
#include "core/ViewHost.h"
#include "dialogs/DlgPassword.h"
#include "dialogs/DlgPrintTimeEstimate.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/DlgPrintingZK.h"
#include "logs/LogSaveTask.h"
#include "platform/res/Resources.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/Time.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "records/InfoPrinterZW.h"
#include "res/named_ids.h"
#include "view/StatusText.h"

namespace {

// Control ids of one ink slot in two template layouts. The fields ending in 6 serve the six-colour
// layout, those ending in 7 serve every other colour count; m_bSixColourSet chooses between them.
// The colour is a COLORREF with red in the lowest byte, so 0x00FFFF is yellow and 0xFFFF00 is
// cyan.
struct InkSlot {
    int text7, text6, bar7, bar6;
    COLORREF colour;
    int cart7, cart6, label7, label6, drop7, drop6;
};
// Slot 1 to 7 (Lc, Lm, C, Y, K, M, Gy), record bytes 46 to 52.
constexpr InkSlot kInk[7] = {
    {IDC_INK_TEXT6, IDC_PANEL_INFO_CTEXT, IDC_INK_BAR6, IDC_PANEL_INFO_STATIC_36, 0xFFFF00,
     IDC_PANEL_INFO_STATIC_15, IDC_PANEL_INFO_STATIC_22, IDC_PANEL_INFO_STATIC, IDC_PANEL_INFO_STATIC_43,
     IDC_PANEL_INFO_STATIC_8, IDC_PANEL_INFO_STATIC_29},
    {IDC_INK_TEXT2, IDC_PANEL_INFO_CTEXT_2, IDC_INK_BAR2, IDC_PANEL_INFO_STATIC_37, 0xFF00FF,
     IDC_PANEL_INFO_STATIC_16, IDC_PANEL_INFO_STATIC_23, IDC_PANEL_INFO_STATIC_2, IDC_PANEL_INFO_STATIC_44,
     IDC_PANEL_INFO_STATIC_9, IDC_PANEL_INFO_STATIC_30},
    {IDC_INK_TEXT3, IDC_PANEL_INFO_CTEXT_3, IDC_INK_BAR3, IDC_PANEL_INFO_STATIC_38, 0xFF0000,
     IDC_PANEL_INFO_STATIC_17, IDC_PANEL_INFO_STATIC_24, IDC_PANEL_INFO_STATIC_3, IDC_PANEL_INFO_STATIC_45,
     IDC_PANEL_INFO_STATIC_10, IDC_PANEL_INFO_STATIC_31},
    {IDC_INK_TEXT1, IDC_PANEL_INFO_CTEXT_4, IDC_INK_BAR1, IDC_PANEL_INFO_STATIC_39, 0x00FFFF,
     IDC_PANEL_INFO_STATIC_18, IDC_PANEL_INFO_STATIC_25, IDC_PANEL_INFO_STATIC_4, IDC_PANEL_INFO_STATIC_46,
     IDC_PANEL_INFO_STATIC_11, IDC_PANEL_INFO_STATIC_32},
    {IDC_INK_TEXT5, IDC_PANEL_INFO_CTEXT_5, IDC_INK_BAR5, IDC_PANEL_INFO_STATIC_40, 0x404040,
     IDC_PANEL_INFO_STATIC_19, IDC_PANEL_INFO_STATIC_26, IDC_PANEL_INFO_STATIC_5, IDC_PANEL_INFO_STATIC_47,
     IDC_PANEL_INFO_STATIC_12, IDC_PANEL_INFO_STATIC_33},
    {IDC_INK_TEXT7, IDC_PANEL_INFO_CTEXT_6, IDC_INK_BAR7, IDC_PANEL_INFO_STATIC_41, 0x0000FF,
     IDC_PANEL_INFO_STATIC_20, IDC_PANEL_INFO_STATIC_27, IDC_PANEL_INFO_STATIC_6, IDC_PANEL_INFO_STATIC_48,
     IDC_PANEL_INFO_STATIC_13, IDC_PANEL_INFO_STATIC_34},
    {IDC_INK_TEXT4, IDC_PANEL_INFO_CTEXT_7, IDC_INK_BAR4, IDC_PANEL_INFO_STATIC_42, 0x5F5F5F,
     IDC_PANEL_INFO_STATIC_21, IDC_PANEL_INFO_STATIC_28, IDC_PANEL_INFO_STATIC_7, IDC_PANEL_INFO_STATIC_49,
     IDC_PANEL_INFO_STATIC_14, IDC_PANEL_INFO_STATIC_35},
};

// Visible only in the keypad view. ShowVirtualPanel shows this list exactly when it hides
// kStatusFields and kTemperatures, so a control belongs in one of the three lists at most.
constexpr int kKeyPictures[] = {IDC_INFO_KEYPAD,   IDC_INFO_KEYPAD_LEFT, IDC_INFO_KEYPAD_RIGHT,
                                IDC_ZW_KEY_LABEL1, IDC_ZW_KEY_LABEL2,    IDC_ZW_KEY_LABEL3,
                                IDC_ZW_KEY_LABEL4};
constexpr int kStatusFields[] = {
    IDC_INFO_MEDIA_NAME,   IDC_INFO_MEDIA_PICTURE,     IDC_INFO_MEDIA_WIDTH, IDC_INFO_MEDIA_WIDTH_UNIT,
    IDC_INFO_MEDIA_LENGTH, IDC_INFO_MEDIA_LENGTH_UNIT, IDC_ZW_MEDIA_ORIGIN,  IDC_ZW_MEDIA_MANUAL,
    IDC_ZW_LENGTH2,        IDC_ZW_LENGTH2_UNIT};
constexpr int kTemperatures[] = {IDC_INFO_SET_TEMP1,    IDC_INFO_HEATER_TEMP1,   IDC_INFO_SET_TEMP2,
                                 IDC_INFO_HEATER_TEMP2, IDC_INFO_SET_TEMP3,      IDC_INFO_HEATER_TEMP3,
                                 IDC_INFO_HEATER_LAMP,  IDC_INFO_HEATER_PICTURE, IDC_ZW_HEATER_LABEL};

// True when bit 1 is set and bit 2 is clear: 0x02 and 0x03 count as printing, 0x06 and 0x04 do
// not. Key locking and both mail decisions share this test, so a change here moves all of them.
bool Printing(uint16_t ds) { return (ds & 0x02) && !(ds & 0x04); }

}  // namespace

CPanelInfoZW::CPanelInfoZW() : CPanelInfoXQ(IDD) {
    m_family = vkeys::Family::ZW;
    m_pszDownName = "CPanelInfoZW::DownRcv";
    m_pszUpName = "CPanelInfoZW::UpRcv";
    // The empty handler makes a click on this control do nothing; this panel changes views through
    // the two radio buttons mapped below.
    MapCommand(IDC_INFO_PANEL_SWITCH, STN_CLICKED, [] {});
    MapCommand(IDC_ZW_RADIO_DISPLAY, BN_CLICKED, [this] { OnDisplayRadio(); });
    MapCommand(IDC_ZW_RADIO_PANEL, BN_CLICKED, [this] { OnPanelRadio(); });
    MapCommand(IDC_ZW_ESTIMATE, BN_CLICKED, [this] { OnPrintTimeEstimate(); });
}

// The order matters: the radios are set before anything that reads them, the rectangles are taken
// while the blocks still stand where the template put them, and demo data is drawn from
// m_PollRecord before the polling thread starts writing to it.
BOOL CPanelInfoZW::CreateContents() {
    if (theApp.m_bIsBackColor) {
        BindWhiteText(IDC_ZW_CAPTION_DISPLAY);
        BindWhiteText(IDC_ZW_CAPTION_PANEL);
        m_radioDisplay.Attach(this, IDC_ZW_RADIO_DISPLAY, 0xFFFFFF, theApp.m_clrBackColor);
        m_radioPanel.Attach(this, IDC_ZW_RADIO_PANEL, 0xFFFFFF, theApp.m_clrBackColor);
    }
    CheckRadios(false);
    SetPicture(IDC_ZW_ESTIMATE_PICTURE, IDB_ZW_ESTIMATE);
    SetPicture(IDC_ZW_LAMP_LABELS, IDB_LABEL_LAMPS_ZW);
    BindLamp(IDC_LAMP_WARNING, IDB_LAMP_WARNING_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_HEATER_ZW, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_INK, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_ONLINE, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindFontText(IDC_INFO_MEDIA_NAME, 0xFFFFFF, theApp.m_clrBackColor, 14, 600);
    SetPicture(IDC_INFO_MEDIA_PICTURE, IDB_ZW_MEDIABAR);
    for (int id : {IDC_ZW_MEDIA_ORIGIN, IDC_ZW_MEDIA_MANUAL, IDC_INFO_MEDIA_WIDTH, IDC_INFO_MEDIA_WIDTH_UNIT,
                   IDC_INFO_MEDIA_LENGTH, IDC_INFO_MEDIA_LENGTH_UNIT})
        BindWhiteText(id);
    for (int id : {IDC_ZW_LENGTH2, IDC_ZW_LENGTH2_UNIT}) BindColorText(id, 0x000000, 0x999999);
    SetPicture(IDC_ZW_INK_DRAWER, IDB_ZW_INK_DRAWER_OUT);
    // Fixed here for the later drawing: UpdateDisplay and UpdateInkSlotControls address controls
    // by this flag, so it must agree with the set that is bound and left visible in the loop
    // below.
    m_bSixColourSet = theApp.m_nInkColors == 6;
    for (const InkSlot& s : kInk) {
        BindBar(m_bSixColourSet ? s.bar6 : s.bar7, s.colour, false);
        for (int id :
             {s.text7, s.bar7, s.cart7, s.label7, s.drop7, s.text6, s.bar6, s.cart6, s.label6, s.drop6}) {
            // Each slot lists ten ids, five for each layout. The five of the layout not in use are
            // hidden once here, and later updates touch only the chosen five, so they stay hidden.
            bool inUse =
                m_bSixColourSet
                    ? (id == s.text6 || id == s.bar6 || id == s.cart6 || id == s.label6 || id == s.drop6)
                    : (id == s.text7 || id == s.bar7 || id == s.cart7 || id == s.label7 || id == s.drop7);
            if (!inUse) ShowCtrl(id, false);
        }
        BindWhiteText(m_bSixColourSet ? s.text6 : s.text7);
        SetPicture(m_bSixColourSet ? s.cart6 : s.cart7, IDB_CARTRIDGE_ZW_EMPTY);
    }
    SetPicture(IDC_INFO_KEYPAD, IDB_KEYPAD_ZW);
    SetPicture(IDC_INFO_KEYPAD_LEFT, IDB_KEYPAD_LEFT);
    SetPicture(IDC_INFO_KEYPAD_RIGHT, IDB_KEYPAD_RIGHT);
    m_mirror.Attach(this, IDC_INFO_MIRROR, RGB(180, 215, 0), 3, 3);
    BindKeys();
    SetPicture(IDC_ZW_KEY_LABEL1, IDB_LABEL_KEY_ADJUST);
    SetPicture(IDC_ZW_KEY_LABEL2, IDB_LABEL_KEY_MAINTE);
    SetPicture(IDC_ZW_KEY_LABEL3, IDB_LABEL_KEY_NOZZLE);
    SetPicture(IDC_ZW_KEY_LABEL4, IDB_LABEL_KEY_RECOVERY);
    for (int id : {IDC_INFO_SET_TEMP1, IDC_INFO_SET_TEMP2, IDC_INFO_SET_TEMP3, IDC_INFO_HEATER_TEMP1,
                   IDC_INFO_HEATER_TEMP2, IDC_INFO_HEATER_TEMP3})
        BindWhiteText(id);
    BindLamp(IDC_INFO_HEATER_LAMP, IDB_LAMP_HEATER_ON_ZW, -1, 500);
    BindThermo(IDC_INFO_THERMO_TOP, 1, true);
    BindWhiteText(IDC_INFO_ROOM_TEMP);
    BindWhiteText(IDC_ZW_TRAFFIC_TEXT);
    SetPicture(IDC_ZW_BOTTLE, IDB_ZW_BOTTLE);
    BindBar(IDC_ZW_WASTE_BAR, 0x5F5F5F, false);
    BindLamp(IDC_ZW_TRAFFIC_LAMP, IDB_LAMP_HEATER_ON_ZW, -1, 500);
    ShowCtrl(IDC_ZW_PLACE_BOTTLE, false);
    ShowCtrl(IDC_ZW_PLACE_THERMO, false);
    // Gives a control's rectangle in the panel's client coordinates, which MoveWindow expects for
    // a child window; GetWindowRect alone would give screen coordinates.
    auto rectOf = [this](int id) {
        CRect rc;
        if (CWnd* w = GetDlgItem(id)) {
            w->GetWindowRect(&rc);
            ScreenToClient(&rc);
        }
        return rc;
    };
    // These stay the template positions for the life of the panel. ShowVirtualPanel starts from
    // them each time, so repeated switching does not add one shift to another.
    for (int i = 0; i < 6; ++i) m_rcBlocks[i] = rectOf(kBlockIds[i]);
    const CRect place1 = rectOf(IDC_ZW_PLACE_BOTTLE), place2 = rectOf(IDC_ZW_PLACE_THERMO);
    // The shift is the placeholder's corner minus the corner of the group's first block. With the
    // bottle at (10, 20) and its placeholder at (10, 80) it is (0, 60), and the waste bar moves by
    // the same amount, keeping its place relative to the bottle. Block 2 leads the thermometer
    // group in the same way.
    m_ptShiftBottle = CPoint(place1.left - m_rcBlocks[0].left, place1.top - m_rcBlocks[0].top);
    m_ptShiftThermo = CPoint(place2.left - m_rcBlocks[2].left, place2.top - m_rcBlocks[2].top);
    if (theApp.m_bDemo) {
        m_PollRecord.SetDemoData();
        UpdateDisplay(m_PollRecord, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(IDC_INFO_HEATER_PICTURE, IDB_HEATER_ZW);
    SetPicture(IDC_ZW_BOTTOM_PICTURE, IDB_ZW_BOTTOM);
    ShowVirtualPanel(false);
    StartStatusPoll();
    // -1 stands for no job reported yet, which keeps IsPrintEndMail from taking the first job it
    // meets for a change of job.
    m_nLastProgressJob = -1;
    m_bTabRefreshForced = false;
    return 1;
}

// An external dryer is enough by itself; without one the mode must be both unlocked and switched
// on. ShowVirtualPanel uses this for the layout and UpdateDisplay for the contents, so the two
// agree.
bool CPanelInfoZW::TrafficSignShown() const {
    return theApp.Kind().HasExternalDryer() || (theApp.TrafficSignModeUnlocked && theApp.TrafficSignModeOn);
}

// Repeats the layout for the view now selected, since the blocks move and the sign controls appear
// or vanish with the mode.
void CPanelInfoZW::OnTrafficSignModeChanged() {
    ShowVirtualPanel(IsDlgButtonChecked(IDC_ZW_RADIO_PANEL) == BST_CHECKED);
}

int CPanelInfoZW::SaveMenuPdf(int nLanguage, const std::wstring& strPrefix) {
    // The documents the printer already has, fetched without building them first.
    TaskSavePDF_ZK task;
    task.SetParam(nLanguage, strPrefix, true);
    return task.Run();
}

// Returns 0 only when the log save gives 1, otherwise 1, whatever becomes of the documents. Result
// 3, or a feature level below 4, ends the work after the logs. One time stamp is used as the
// prefix for logs and documents alike, so the files of one run belong together.
int CPanelInfoZW::SaveLogsDaily() {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    const unsigned level = theApp.Kind().FeatureLevel();
    int r = s_pfnSaveAllLogs(vkeys::Family::ZW, false, prefix);
    if (r == 1) return 0;
    if (level < 4 || r == 3) return 1;
    CUsbIf value(theApp.m_nCurDevice);
    CInfoPrinterZW info;
    bool ok = value.GetPrinterInfo(info) >= 0;
    // Language 0 is fetched unless byte 31 was read and is 0 or 1. With byte 31 at 2, or after a
    // failed read, documents 0, 1 and 2 are saved; with 1 only 1 and 2. Testing ok first keeps an
    // unread record from deciding.
    if (!ok || (info.GetUInt8(31) != 0 && info.GetUInt8(31) != 1)) SaveMenuPdf(0, prefix);
    SaveMenuPdf(1, prefix);
    SaveMenuPdf(2, prefix);
    return 1;
}

// Returns TRUE only when a fresh record was displayed. The worker posts its message and then waits
// for the panel, so the poll members hold still while they are read here. On a successful or
// failed poll, value is replaced by the polled interface state.
BOOL CPanelInfoZW::UpdateFromPoll(CUsbIf& value, bool) {
    // Holding Alt in demo mode freezes the panel: the keys are locked and value, display and job
    // data stay as they were. GetKeyState is negative while the key is down.
    if (theApp.m_bDemo && GetKeyState(VK_MENU) < 0) {
        EnableVirtualKeys(false);
        return FALSE;
    }
    value = m_PollUsbIf;
    IViewHost* pView = theApp.m_pView;
    const bool keysShown = IsDlgButtonChecked(IDC_ZW_RADIO_PANEL) == BST_CHECKED;
    // A failed poll leaves the last values on the display and only dims the mirror. Byte 14 of the
    // unit status is set through a read, change and write of all 16 bytes, so the others survive,
    // and the view is told on each failure, not just the first.
    if (m_nPollResult < 0) {
        if (keysShown) EnableVirtualKeys(false);
        DimMirror();
        uint8_t snap[16];
        theApp.GetUnitStatusZW(snap);
        snap[14] = 1;  // the flag for record byte 170
        theApp.SetUnitStatusZW(snap);
        if (pView) pView->ForwardBusyChange();
        return FALSE;
    }
    // Keys are released on every successful poll outside a print, whichever view is selected.
    // During a print they are locked only if the keypad is selected; since this runs at each poll,
    // a keypad opened in mid-print is locked by the next one.
    if (!Printing(value.m_Status.DEVICE_STATUS))
        EnableVirtualKeys(true);
    else if (keysShown)
        EnableVirtualKeys(false);
    const CInfoCurrent& rec = m_PollRecord;
    if (pView) {
        // The snapshots must enclose the update, because the comparisons below find changes by old
        // against new bytes: bytes 8 to 11 decide the forced tab refresh, byte 14 the busy notice.
        uint8_t before[16], after[16];
        theApp.GetUnitStatusZW(before);
        theApp.UpdateUnitStatusZW(rec.GetData(), m_PollUsbIf.m_Status);
        theApp.GetUnitStatusZW(after);
        m_bTabRefreshForced = std::memcmp(before + 8, after + 8, 4) != 0;
        int v160 = rec.GetInt32(160);
        // The separate flag is needed because -1, the starting value, could also come from the
        // record; with it the first good poll notifies the view in any case.
        if (!m_bHaveLast160 || v160 != m_nLast160) {
            m_nLast160 = v160;
            m_bHaveLast160 = true;
            pView->ForwardStatusChangeA();
        }
        bool busy = theApp.m_bDemo || (theApp.Kind().IsZW() && (value.m_Status.WARNING & 0x0004));
        if ((busy ? 1 : 0) != m_nLastB) {
            m_nLastB = value.IsZWBusyFlag() ? 1 : 0;
            pView->ForwardStatusChangeB();
        }
        if (before[14] != after[14]) pView->ForwardBusyChange();
    }
    // Kept as members for IsPrintEndMail and IsProgressMail, which ignore their argument and read
    // these. A failed poll returns earlier, so the values of the last good one remain.
    m_nJobNumber = rec.GetUInt8(385);
    m_nJobProgress = rec.GetUInt8(384);
    UpdateDisplay(rec, value);
    FeedRemoteMessage();
    char progress[16];
    std::snprintf(progress, sizeof progress, "%d%%", m_nJobProgress);
    m_RemoteMessage.m_strProgress = progress;
    return TRUE;
}

// Draws one record in the units given by value. Nothing is converted for width and second length:
// the record carries them in both units, and the unit flag picks the field. It ends with
// UpdateInkSlotControls, which needs the drawer and drop flags set just before.
void CPanelInfoZW::UpdateDisplay(const CInfoCurrent& record, const CUsbIf& value) {
    using namespace statustext;
    // A redraw passes m_ShownRecord itself. Copying it onto itself would be an overlapping memcpy,
    // which is undefined, so only a record from outside is taken over.
    if (&record != &m_ShownRecord) {
        std::memcpy(m_ShownRecord.GetData(), record.GetData(), 512);
        m_ShownUsbIf = value;
        m_bHaveShown = true;
    }
    MirrorStep(record, value, 55);
    SetLamp(IDC_LAMP_WARNING, LampState(record.GetUInt8(8)));
    SetLamp(IDC_LAMP_HEATER_ZW, LampState(record.GetUInt8(7)));
    SetLamp(IDC_LAMP_INK, LampState(record.GetUInt8(9)));
    const int online = record.GetUInt8(6);
    if (CBmpIndStatic* l = GetLamp(IDC_LAMP_ONLINE)) {
        // Values 3 and 1 blink, with periods of 2000 and 500; 2 is steadily on and anything else
        // is off. When the period changes during blinking, the lamp is set to 0 first so that the
        // SetLamp call below starts it afresh.
        if (online == 3 || online == 1) {
            const UINT period = online == 3 ? 2000 : 500;
            if (m_nOnlinePeriod != period) {
                // A new period takes effect only when the blinking starts again.
                l->SetBitmaps(IDB_LAMP_ON, IDB_LAMP_OFF, period);
                m_nOnlinePeriod = period;
                if (l->GetState() == 2) l->SetState(0);
            }
            SetLamp(IDC_LAMP_ONLINE, 2);
        } else {
            SetLamp(IDC_LAMP_ONLINE, online == 2 ? 1 : 0);
        }
    }
    const bool mm = value.m_nSizeUnit != 0;
    const statuslayout::Units units{value.m_nTempUnit != 0, mm};
    ShowTexts(statuslayout::kRoom, record, units);
    ShowTexts(statuslayout::HeaterTexts(32), record, units);
    SetThermo(IDC_INFO_THERMO_TOP, RoomTemperaturePointer(record.GetInt32(11)));
    ShowThermoScale(units.bCelsius);
    const uint8_t waste = record.GetUInt8(99);
    SetBar(IDC_ZW_WASTE_BAR, WasteInkLevel(waste));
    SetPicture(IDC_ZW_BOTTLE, WasteInkPicture(waste));
    // Code 0 shows neither label, 1 the manual one, 2 the origin one, and any other value both.
    // Picture and texts follow the same rule and must be changed together.
    const int media = record.GetUInt8(15);
    const std::string origin = res::Resources::LoadString(IDS_ORIGIN);
    const std::string manual = res::Resources::LoadString(IDS_MANUAL);
    SetPicture(IDC_INFO_MEDIA_PICTURE, media == 0   ? IDB_ZW_MEDIABAR
                                       : media == 1 ? IDB_ZW_MEDIABAR_MANUAL
                                       : media == 2 ? IDB_ZW_MEDIABAR_ORIGIN
                                                    : IDB_ZW_MEDIABAR_BOTH);
    SetText(IDC_ZW_MEDIA_ORIGIN, media == 0 || media == 1 ? "" : origin);
    SetText(IDC_ZW_MEDIA_MANUAL, media == 0 || media == 2 ? "" : manual);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", mm ? record.GetInt32(108) : record.GetInt32(112));
    SetText(IDC_ZW_LENGTH2, buf);
    std::snprintf(buf, sizeof buf, "%d", mm ? record.GetInt32(16) : record.GetInt32(100));
    SetText(IDC_INFO_MEDIA_WIDTH, buf);
    SetText(IDC_ZW_LENGTH2_UNIT, mm ? "mm" : "inch");
    SetText(IDC_INFO_MEDIA_WIDTH_UNIT, mm ? "mm" : "inch");
    // Only from feature level 4 on does byte 171 count; below that the remaining length is passed
    // on as not hidden, even if the byte is 0.
    const bool hidden = theApp.Kind().FeatureLevel() >= 4 && record.GetUInt8(171) == 0;
    SetText(IDC_INFO_MEDIA_LENGTH, RemainingLengthZW(record.GetUInt32(20), mm, hidden));
    SetText(IDC_INFO_MEDIA_LENGTH_UNIT, mm ? "m" : "ft");
    SetText(IDC_INFO_MEDIA_NAME, MediaNameZW(record.GetUInt8(10), record.GetData() + 24));
    SetLamp(IDC_INFO_HEATER_LAMP, record.GetUInt8(45) == 1 ? 1 : 0);
    if (TrafficSignShown()) {
        // Codes 0 to 2 are added to IDS_TRAFFIC_OFF, so the three strings must keep consecutive
        // ids in that order. A larger code gives an empty text instead of some unrelated string.
        const int t = record.GetUInt8(140);
        SetText(IDC_ZW_TRAFFIC_TEXT, t <= 2 ? res::Resources::LoadString(IDS_TRAFFIC_OFF + t) : "");
        SetLamp(IDC_ZW_TRAFFIC_LAMP, record.GetUInt8(141) == 1 ? 1 : 0);
    }
    // All seven slots are filled whatever the colour count; UpdateInkSlotControls hides those the
    // printer does not use.
    for (int i = 0; i < 7; ++i) {
        const InkSlot& s = kInk[i];
        int level = record.GetInt8(46 + i);
        SetText(m_bSixColourSet ? s.text6 : s.text7, InkLevel(level));
        SetBar(m_bSixColourSet ? s.bar6 : s.bar7, level);
    }
    const bool cartridges = theApp.Kind().HasModelVariant();
    m_bInkDrawer = cartridges && record.GetUInt8(116) == 1;
    m_bAnyDrop = false;
    for (int i = 0; i < 7; ++i) {
        // Bytes 120 to 126 hold one flag for each slot. Slots beyond the colour count are forced
        // to false, so a stray byte there cannot set m_bAnyDrop and take away the cartridge
        // pictures of the others.
        m_bDrop[i] = i < theApp.m_nInkColors && record.GetUInt8(120 + i) == 1;
        m_bAnyDrop = m_bAnyDrop || m_bDrop[i];
        if (cartridges && i < theApp.m_nInkColors) {
            int n = record.GetUInt8(128 + i);
            const InkSlot& s = kInk[i];
            // The picture number is counted up from IDC_ZW_INK_DRAWER, three for each slot: slot
            // index 0 with n = 1 gives +1, index 2 with n = 3 gives +9, index 6 with n = 3 gives
            // +21. Renumbering that id or reordering the pictures breaks the match. Values outside
            // 1 to 3 show the empty cartridge.
            SetPicture(m_bSixColourSet ? s.cart6 : s.cart7,
                       n >= 1 && n <= 3 ? IDC_ZW_INK_DRAWER + n + 3 * i : IDB_CARTRIDGE_ZW_EMPTY);
        }
    }
    UpdateInkSlotControls();
}

// Decides visibility from the radio button, not from a parameter, so the radios must be set before
// it is called. The keypad or a reported ink drawer hides all slots; the drawer picture itself
// appears only in the status view. The count is capped at 7, the length of kInk.
void CPanelInfoZW::UpdateInkSlotControls() {
    const int n = theApp.m_nInkColors > 7 ? 7 : theApp.m_nInkColors;
    const bool keysShown = IsDlgButtonChecked(IDC_ZW_RADIO_DISPLAY) != BST_CHECKED;
    const bool cartridges = theApp.Kind().HasModelVariant();
    // The order in the array is text, bar, label, cartridge, drop; the indexes 0 to 4 used below
    // depend on it.
    auto slotIds = [this](const InkSlot& s) {
        return m_bSixColourSet ? std::array<int, 5>{s.text6, s.bar6, s.label6, s.cart6, s.drop6}
                               : std::array<int, 5>{s.text7, s.bar7, s.label7, s.cart7, s.drop7};
    };
    if (keysShown || m_bInkDrawer) {
        ShowCtrl(IDC_ZW_INK_DRAWER, !keysShown && m_bInkDrawer);
        for (int i = 0; i < n; ++i)
            for (int id : slotIds(kInk[i])) ShowCtrl(id, false);
    } else {
        ShowCtrl(IDC_ZW_INK_DRAWER, false);
        for (int i = 0; i < n; ++i) {
            auto ids = slotIds(kInk[i]);
            ShowCtrl(ids[0], true);
            ShowCtrl(ids[1], true);
            ShowCtrl(ids[2], true);
            // A drop shows only at its own slot, but one drop hides the cartridges of all. If only
            // index 2 is flagged, it shows the drop, and the other slots show neither drop nor
            // cartridge while their text, bar and label stay.
            ShowCtrl(ids[4], m_bDrop[i]);
            ShowCtrl(ids[3], !m_bDrop[i] && !m_bAnyDrop && cartridges);
        }
    }
    // With six colours this hides index 6 in either view; with seven the loop does not run.
    for (int i = n; i < 7; ++i)
        for (int id : slotIds(kInk[i])) ShowCtrl(id, false);
}

// Expects the radios to match bShow already, as UpdateInkSlotControls reads them. The closing
// redraw fills the controls from the kept copy, which matters for the sign text that UpdateDisplay
// skips while the sign is off; before the first status there is nothing to draw.
void CPanelInfoZW::ShowVirtualPanel(bool bShow) {
    for (int id : kKeyPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int id : kStatusFields) ShowCtrl(id, !bShow);
    UpdateInkSlotControls();
    for (int id : kTemperatures) ShowCtrl(id, !bShow);
    const bool traffic = TrafficSignShown() && !bShow;
    for (int i = 0; i < 6; ++i) {
        CWnd* w = GetDlgItem(kBlockIds[i]);
        if (!w) continue;
        CRect rc = m_rcBlocks[i];
        if (traffic) {
            // Blocks 0 and 1 are the bottle and its bar, 2 to 5 the thermometer parts, so the
            // order of kBlockIds decides which shift applies.
            const CPoint& shift = i < 2 ? m_ptShiftBottle : m_ptShiftThermo;
            rc.OffsetRect(shift.x, shift.y);
        }
        w->MoveWindow(rc, TRUE);
        // the keypad takes their place in the panel view
        w->ShowWindow(bShow ? SW_HIDE : SW_SHOW);
    }
    for (int id : {IDC_ZW_TRAFFIC_ICON, IDC_ZW_TRAFFIC_TEXT, IDC_ZW_TRAFFIC_LAMP}) ShowCtrl(id, traffic);
    if (m_bHaveShown) UpdateDisplay(m_ShownRecord, m_ShownUsbIf);
}

void CPanelInfoZW::CheckRadios(bool bPanel) {
    // The dialog buttons are set in every case, since the other methods read the selected view
    // from them. The coloured radios exist only when a back colour was in use at creation, hence
    // the handle tests below.
    CheckDlgButton(IDC_ZW_RADIO_DISPLAY, bPanel ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_ZW_RADIO_PANEL, bPanel ? BST_CHECKED : BST_UNCHECKED);
    // The coloured radios draw their own check mark.
    if (m_radioDisplay.GetSafeHwnd()) m_radioDisplay.SetCheck(bPanel ? 0 : 1);
    if (m_radioPanel.GetSafeHwnd()) m_radioPanel.SetCheck(bPanel ? 1 : 0);
}

void CPanelInfoZW::OnDisplayRadio() {
    CheckRadios(false);
    ShowVirtualPanel(false);
}

void CPanelInfoZW::OnPanelRadio() {
    CheckRadios(true);
    ShowVirtualPanel(true);
}

// True when printing has stopped since the previous poll, or when printing goes on under another
// job number, as when job 5 follows job 4 between two polls. It compares with the job
// IsProgressMail last noted, so it must be asked first; afterwards the new number may already be
// stored.
bool CPanelInfoZW::IsPrintEndMail(const CUsbIf&) {
    const bool prev = Printing(m_PrevPoll.m_Status.DEVICE_STATUS);
    const bool cur = Printing(m_PollUsbIf.m_Status.DEVICE_STATUS);
    return (prev && !cur) || (cur && m_nLastProgressJob != -1 && m_nLastProgressJob != m_nJobNumber);
}

// Due at the first poll of a job and again once 300 seconds have passed: after a mail at 1000,
// 1299 is too early and 1300 is due. A true answer also records job and time, so a second call in
// the same poll gives false. Idle polls clear both, and progress 100 gives no mail and leaves them
// alone.
bool CPanelInfoZW::IsProgressMail(const CUsbIf&) {
    const int64_t now = GetUnixTime();
    if (!Printing(m_PollUsbIf.m_Status.DEVICE_STATUS)) {
        m_nLastProgressJob = -1;
        m_tLastProgressMail = 0;
        return false;
    }
    if (m_nJobProgress == 100) return false;
    bool due = m_nJobNumber != m_nLastProgressJob;
    if (now - m_tLastProgressMail >= 300) due = true;
    if (due) {
        m_nLastProgressJob = m_nJobNumber;
        m_tLastProgressMail = now;
    }
    return due;
}

// Builds the picture sequence from two fixed pictures and one for each warning found in the
// previous poll. For a warning word of 0x2004 that is four, as either bit of 0x6000 stands for
// ink. The pointer is overwritten, so an earlier dialog has to be closed through
// ClosePrintingDialog first.
void CPanelInfoZW::ShowPrintingDialog() {
    std::vector<int> pictures = {
        IDB_PRINTING, theApp.Kind().FeatureLevel() >= 4 ? IDB_PRINTING_MODEL_DRYER : IDB_PRINTING_MODEL};
    const uint16_t w = m_PrevPoll.m_Status.WARNING;
    if (w & 0x6000) pictures.push_back(IDB_PRINTING_INK_NEAR);
    if (w & 0x0004) pictures.push_back(IDB_PRINTING_MEDIA_NEAR);
    if (w & 0x0040) pictures.push_back(IDB_PRINTING_WASTE_NEAR);
    if (w & 0x0400) pictures.push_back(IDB_PRINTING_MAINTE_DUE);
    if (w & 0x0800) pictures.push_back(IDB_PRINTING_WIPER);
    m_pPrintingDlg = new CDlgPrintingZK(this);
    if (!m_pPrintingDlg->Create(this)) {
        delete m_pPrintingDlg;
        m_pPrintingDlg = nullptr;
        return;
    }
    m_pPrintingDlg->SetAnimation(pictures.data(), static_cast<int>(pictures.size()));
    m_pPrintingDlg->ShowWindow(SW_SHOW);
}

void CPanelInfoZW::ClosePrintingDialog() {
    if (m_pPrintingDlg) m_pPrintingDlg->DestroyWindow();
    m_pPrintingDlg = nullptr;
}

const std::vector<int>& CPanelInfoZW::GetPrintingImages() const {
    // Static, so the returned reference stays valid when there is no dialog.
    static const std::vector<int> kNone;
    return m_pPrintingDlg ? m_pPrintingDlg->GetAnimation() : kNone;
}

void CPanelInfoZW::OnPrintTimeEstimate() {
    CDlgPrintTimeEstimate dlg;
    dlg.DoModal();
}

LRESULT CPanelInfoZW::OnOpenPrinterUsage() {
    CDlgPrinterManualZW dlg;
    if (theApp.GetSettingInt(L"DontOpenPrinterUsage") == 0) dlg.DoModal();
    return 0;
}

// One prompt serves two codes: the service password is tried first, then the traffic-sign code,
// and the message appears only if both fail. Without Ctrl, or when the prompt is cancelled,
// nothing happens.
void CPanelInfoZW::OnVersionClick() {
    if (GetKeyState(VK_CONTROL) >= 0) return;
    // In service mode the prompt has no further use, except in demo mode while the traffic-sign
    // mode is still locked.
    if (theApp.m_bServiceMode && !(theApp.m_bDemo && !theApp.TrafficSignModeUnlocked)) return;
    CDlgPassword dlg(this);
    if (dlg.DoModal() != IDOK) return;
    IViewHost* pView = theApp.m_pView;
    if (theApp.CheckServicePassword(dlg.m_strPassword)) {
        if (pView) {
            if (!theApp.m_bServiceMode) pView->EnableServiceMode();
            pView->SwitchPanel(2);
        }
        return;
    }
    // The access code is kept as a salted hash like the service password; unset or empty never matches.
    const std::wstring stored = theApp.GetSettingString(L"TrafficSignCodeHash");
    if (!stored.empty() && !dlg.m_strPassword.empty() &&
        orvn::VerifyPasswordHash(stored, dlg.m_strPassword)) {
        if (pView) pView->UnlockTrafficSignMode();
        theApp.TrafficSignModeOn = 1;
        // While the printer is busy the mode is switched on but the notice is not sent from here.
        if (!theApp.m_bPrinterBusy && pView) pView->NotifyTrafficSignModeChanged();
        return;
    }
    PanelMessageBox(res::Resources::LoadString(IDS_THE_PASSWORD_IS_WRONG), MB_OK);
}
