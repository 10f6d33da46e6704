/*
 * Shows the printer's state on the status panel and turns each poll result into lamps, texts,
 * sounds, mails and the operation lock. The Bind methods attach control objects to the template at
 * creation, and the Set and Show methods fill them later. OnStatusUpdate is the centre: it takes
 * over a poll, compares it with m_PrevPoll to find what is new, and only then replaces m_PrevPoll.
 * The virtual keys go the other way, from the window to the printer. The status poll works on this
 * object, so it has to be stopped before the panel goes.
 */
#include "view/PanelInfo.h"

#include <cstring>

#include "controls/ButtonBmpVirtualPanel.h"
#include "controls/ButtonVirtualPanel.h"
#include "controls/FontStatic.h"
#include "controls/ShowMessageBox.h"
#include "controls/TriangleThermoStatic.h"
#include "core/OrvnApp.h"
#include "core/PanelGlyphs.h"
#include "core/ViewHost.h"
#include "dialogs/DlgLargePanel.h"
#include "dialogs/DlgNotAccept.h"
#include "dialogs/DlgPassword.h"
#include "logs/SaveAllLogs.h"
#include "mail/RemoteMessage.h"
#include "platform/res/Resources.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Time.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "records/InfoCurrent.h"
#include "res/named_ids.h"
#include "view/StatusText.h"
#include "view/ViewMessages.h"

namespace {

int DefaultSaveAllLogs(vkeys::Family family, bool bForce, const std::wstring& strPrefix) {
    switch (family) {
        case vkeys::Family::GLN:
            return SaveAllLogsGLN(bForce, strPrefix, nullptr);
        case vkeys::Family::XQ:
            return SaveAllLogsXQ(bForce, strPrefix, nullptr);
        case vkeys::Family::ZW:
            return SaveAllLogsZW(bForce, strPrefix, nullptr);
    }
    // A family outside the switch yields 1, the one result that SaveFamilyLogsDaily turns into 0.
    return 1;
}

}  // namespace

// One pointer for the whole class: replacing it changes the log saver of every status panel.
CPanelInfo::SaveAllLogsFn CPanelInfo::s_pfnSaveAllLogs = &DefaultSaveAllLogs;

CPanelInfo::CPanelInfo(UINT nIDTemplate) : CPanel(nIDTemplate) {
    // Both stamps start now, so the first decision on the operation lock waits 1000 ms like the
    // later ones.
    m_dwLockTick = GetTickCount();
    m_tLockTime = GetUnixTime();
    MapMessage(WM_STATUS_UPDATE, [this](WPARAM, LPARAM) { return OnStatusUpdate(); });
    MapMessage(WM_VPANEL_KEYDOWN, [this](WPARAM w, LPARAM) { return DownRcv(static_cast<int>(w)); });
    MapMessage(WM_VPANEL_KEYUP, [this](WPARAM w, LPARAM) { return UpRcv(static_cast<int>(w)); });
    MapCommand(IDC_INFO_VERSION, STN_CLICKED, [this] { OnVersionClick(); });
    MapCommand(IDC_INFO_PRINTER, CBN_SELCHANGE, [this] { OnPrinterSelChange(); });
}

CPanelInfo::~CPanelInfo() {
    // The thread reads and writes this object: it must be gone before the object is.
    StopStatusPoll();
    m_heaterTimer.Stop();
}

BOOL CPanelInfo::OnInitDialog() {
    CPanel::OnInitDialog();
    m_comboPrinter.SubclassDlgItem(IDC_INFO_PRINTER, this);
    static const int kPictures[][2] = {{11330, IDB_INFO_PRINTER},  {IDC_INFO_THERMO_SCALE, IDB_THERMO_SCALE},
                                       {11333, IDB_INFO_ROOMTEMP}, {11334, IDB_INFO_MEDIA},
                                       {11335, IDB_INFO_INK},      {IDC_INFO_LAMP_LABELS, IDB_LABEL_ONLINE}};
    for (const auto& p : kPictures) SetPicture(p[0], p[1]);
    if (m_staticStatus.Attach(this, IDC_INFO_STATUS_TEXT, 0xFFFFFF, theApp.m_clrBackColor))
        m_staticStatus.SetWindowText("");
    BOOL result = CreateContents();
    if (m_staticVersion.Attach(this, IDC_INFO_VERSION, 0xFFFFFF, theApp.m_clrBackColor)) {
        char text[32];
        std::snprintf(text, sizeof text, "Ver%d.%d.%d", 4, 2, 0);
        m_staticVersion.SetWindowText(text);
    }
    // The combo is made known before the list is refreshed, and the selection is read afterwards.
    // OnPrinterSelChange returns to that selection when a change is refused.
    theApp.m_pPrinterCombo = &m_comboPrinter;
    theApp.RefreshPrinterList();
    m_nComboSel = m_comboPrinter.GetCurSel();
    m_heaterTimer.Start();
    CheckDailyLogSave(true);
    return result;
}

// The application must not keep a pointer to the combo, which is a member of this panel. The
// destructor stops the poll and the timer again, so both stops must bear being called twice.
void CPanelInfo::OnDestroy() {
    StopStatusPoll();
    m_heaterTimer.Stop();
    theApp.m_pPrinterCombo = nullptr;
    CPanel::OnDestroy();
}

// ---- display helpers ----

CBmpIndStatic* CPanelInfo::GetLamp(int nId) const {
    auto it = m_lamps.find(nId);
    return it == m_lamps.end() ? nullptr : it->second.get();
}

CBarStatic* CPanelInfo::GetBar(int nId) const {
    auto it = m_bars.find(nId);
    return it == m_bars.end() ? nullptr : it->second.get();
}

int CPanelInfo::GetPicture(int nId) const {
    auto it = m_pictures.find(nId);
    return it == m_pictures.end() ? 0 : it->second;
}

// A lamp is kept only if the template has the control and the attachment succeeds. The other Bind
// methods work the same way, and the setters pass over what is not bound, so shared code can name
// controls that a family's template lacks.
void CPanelInfo::BindLamp(int nId, int nOnBitmap, int nOffBitmap, UINT nPeriod) {
    if (!GetDlgItem(nId)) return;
    auto lamp = std::make_unique<CBmpIndStatic>();
    if (lamp->Attach(this, static_cast<UINT>(nId), nOnBitmap, nOffBitmap, nPeriod))
        m_lamps[nId] = std::move(lamp);
}

void CPanelInfo::BindBar(int nId, COLORREF clrBar, bool bFrame) {
    if (!GetDlgItem(nId)) return;
    auto bar = std::make_unique<CBarStatic>();
    BOOL ok = bFrame ? bar->Attach(this, static_cast<UINT>(nId), clrBar, RGB(0, 0, 0), RGB(255, 255, 255))
                     : bar->Attach(this, static_cast<UINT>(nId), clrBar, RGB(0, 0, 0));
    if (ok) m_bars[nId] = std::move(bar);
}

void CPanelInfo::BindKeys() {
    int n = 0;
    const int* ids = vkeys::KeyIds(m_family, &n);
    // The five cross keys show pictures (normal, disabled); the others their caption.
    static const int kCross[][3] = {{IDC_VKEY_UP, IDB_KEY_UP, IDB_KEY_UP_DIS},
                                    {IDC_VKEY_DOWN, IDB_KEY_DOWN, IDB_KEY_DOWN_DIS},
                                    {IDC_VKEY_LEFT, IDB_KEY_LEFT, IDB_KEY_LEFT_DIS},
                                    {IDC_VKEY_RIGHT, IDB_KEY_RIGHT, IDB_KEY_RIGHT_DIS},
                                    {IDC_VKEY_OK, IDB_KEY_OK, IDB_KEY_OK_DIS}};
    for (int i = 0; i < n; ++i) {
        if (!GetDlgItem(ids[i])) continue;
        std::unique_ptr<CMyButton> key;
        for (const auto& c : kCross) {
            if (c[0] != ids[i]) continue;
            auto bmp = std::make_unique<CButtonBmpVirtualPanel>();
            if (bmp->Attach(this, static_cast<UINT>(ids[i]), c[1], c[2], 0)) key = std::move(bmp);
        }
        // A cross key whose picture button could not be attached falls back to a plain one, so the
        // key still works.
        if (!key) {
            auto plain = std::make_unique<CButtonVirtualPanel>();
            if (plain->Attach(this, static_cast<UINT>(ids[i]))) key = std::move(plain);
        }
        if (key) m_keys[ids[i]] = std::move(key);
    }
}

CColorStatic* CPanelInfo::GetColorText(int nId) const {
    auto it = m_texts.find(nId);
    return it == m_texts.end() ? nullptr : it->second.get();
}

CThermoStatic* CPanelInfo::GetThermo(int nId) const {
    auto it = m_thermos.find(nId);
    return it == m_thermos.end() ? nullptr : it->second.get();
}

void CPanelInfo::ShowTexts(std::span<const statuslayout::TextField> fields, const CInfoData& record,
                           statuslayout::Units units) {
    for (const statuslayout::TextField& f : fields) SetText(f.nControl, f.format(record, f, units));
}

void CPanelInfo::ShowLamps(std::span<const statuslayout::LampField> fields, const CInfoData& record) {
    for (const statuslayout::LampField& f : fields) SetLamp(f.nControl, f.state(record.GetUInt8(f.nOffset)));
}

void CPanelInfo::BindWhiteText(int nId) { BindColorText(nId, 0xFFFFFF, theApp.m_clrBackColor); }

void CPanelInfo::BindColorText(int nId, COLORREF clrText, COLORREF clrBack) {
    if (!GetDlgItem(nId)) return;
    auto text = std::make_unique<CColorStatic>();
    if (text->Attach(this, static_cast<UINT>(nId), clrText, clrBack)) m_texts[nId] = std::move(text);
}

// Stored in the same map as the plain colour texts, so GetColorText finds both kinds.
void CPanelInfo::BindFontText(int nId, COLORREF clrText, COLORREF clrBack, int nHeight, int nWeight) {
    if (!GetDlgItem(nId)) return;
    auto text = std::make_unique<CFontStatic>();
    if (text->Attach(this, static_cast<UINT>(nId), clrText, clrBack, nHeight, nWeight))
        m_texts[nId] = std::move(text);
}

// Without the program's background colour no pointer is created, and SetThermo then does nothing.
void CPanelInfo::BindThermo(int nId, int nDirection, bool bTriangle) {
    if (!theApp.m_bIsBackColor || !GetDlgItem(nId)) return;
    std::unique_ptr<CThermoStatic> thermo =
        bTriangle ? std::make_unique<CTriangleThermoStatic>() : std::make_unique<CThermoStatic>();
    if (!thermo->Attach(this, static_cast<UINT>(nId), 0x0000FF, theApp.m_clrBackColor, 0, 50, nDirection))
        return;
    // The pointer paints itself: an owner-drawn template static would leave it to DrawItem.
    thermo->ModifyStyle(SS_TYPEMASK, SS_LEFT);
    m_thermos[nId] = std::move(thermo);
}

void CPanelInfo::SetThermo(int nId, int nValue) {
    if (CThermoStatic* t = GetThermo(nId)) t->SetValue(nValue);
}

// The current picture is compared first, so the scale is loaded again only when the unit changes.
void CPanelInfo::ShowThermoScale(bool bCelsius) {
    const int wanted = bCelsius ? IDB_THERMO_SCALE : IDB_THERMO_SCALE_F;
    if (GetPicture(IDC_INFO_THERMO_SCALE) != wanted) SetPicture(IDC_INFO_THERMO_SCALE, wanted);
}

void CPanelInfo::SetPicture(int nId, int nBitmapId) {
    if (!GetDlgItem(nId)) return;
    m_pictures[nId] = nBitmapId;
    // A reference into the map: after a failed attachment the entry stays empty, and the next call
    // tries again.
    auto& st = m_statics[nId];
    if (!st) {
        st = std::make_unique<CBmpStatic>();
        if (!st->Attach(this, static_cast<UINT>(nId), nBitmapId)) st.reset();
        return;
    }
    st->SetBitmap(nBitmapId);
}

// The control is written only when its text differs, which spares it a repaint at each status
// update.
void CPanelInfo::SetText(int nId, const std::string& text) {
    if (GetDlgItemText(nId) != text) SetDlgItemText(nId, text);
}

void CPanelInfo::ShowCtrl(int nId, bool bShow) {
    if (CWnd* w = GetDlgItem(nId)) w->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

int CPanelInfo::GetLampState(int nId) const {
    auto it = m_lampStates.find(nId);
    return it == m_lampStates.end() ? -1 : it->second;
}

// The state is recorded even when no lamp is bound. OnPanelToggle reads its position from this
// record, and GetLampState gives -1 for a control that was never set.
void CPanelInfo::SetLamp(int nId, int nState) {
    m_lampStates[nId] = nState;
    if (CBmpIndStatic* l = GetLamp(nId)) l->SetState(nState);
}

void CPanelInfo::SetMediaPicture(int nBitmapId) {
    m_pictures[IDC_INFO_MEDIA_PICTURE] = nBitmapId;
    if (CBmpIndStatic* l = GetLamp(IDC_INFO_MEDIA_PICTURE)) {
        // The same bitmap is given for both lamp states, so the picture stays the same if the lamp
        // alternates between them.
        l->SetBitmaps(nBitmapId, nBitmapId, 500);
        l->SetState(1);
    }
}

void CPanelInfo::SetBar(int nId, int nLevel) {
    if (CBarStatic* b = GetBar(nId)) b->SetLevel(nLevel, 0);
}

// Reads the display from the record at nBase: the glyph page, the cursor, the character count plus
// one, then the characters. A count byte of 17 gives 16 cells. A byte of 0 would give -1 and is
// raised to 0, and large counts are cut to the cell array. Unused cells stay zero, so no earlier
// characters remain.
void CPanelInfo::MirrorStep(const CInfoCurrent& record, const CUsbIf& value, int nBase) {
    const uint8_t* d = record.GetData();
    const uint8_t page = d[nBase];
    const int cursor = d[nBase + 1];
    int n = static_cast<int>(d[nBase + 2]) - 1;
    if (n < 0) n = 0;
    if (n > CPanelStatic::kMaxCells) n = CPanelStatic::kMaxCells;
    PanelCellBitmap cells[CPanelStatic::kMaxCells] = {};
    for (int i = 0; i < n; ++i) {
        uint16_t rows[7] = {};
        PanelGlyphRows(value.m_nDevice, d[nBase + 3 + i], page, rows);
        std::memcpy(&cells[i], rows, sizeof rows);
    }
    std::memcpy(m_mirrorCells, cells, sizeof cells);
    // The cursor byte as an unsigned number: 40 and more (0xFF: none) lies outside the cells.
    m_mirror.SetCells(cells, cursor, n);
    if (!LargePanelInstance) return;
    LargePanelInstance->m_panel.SetCells(cells, cursor, n);
    // Both tests compare with m_PrevPoll, so this has to run before OnStatusUpdate stores the new
    // values there. Otherwise nothing would ever count as new.
    if (IsNewError(value) || NewWarningBit(value)) {
        if (LargePanelInstance->m_bForegroundOnError) LargePanelInstance->SetForegroundWindow();
        CDlgLargePanel::FlashLargePanel();
    }
}

void CPanelInfo::ShowNotAnswering() {
    for (int id :
         {IDC_LAMP_ONLINE, IDC_LAMP_DATA, IDC_LAMP_WARNING, IDC_LAMP_INK, IDC_LAMP_MEDIA, IDC_LAMP_HEATER_ZW})
        SetLamp(id, 0);
}

void CPanelInfo::DimMirror() {
    m_mirror.HideCells();
    if (LargePanelInstance) LargePanelInstance->m_panel.HideCells();
}

void CPanelInfo::BindStatusArea() {
    BindLamp(IDC_LAMP_ONLINE, IDB_LAMP_ONLINE_ON, IDB_LAMP_ONLINE_OFF, 500);
    BindLamp(IDC_LAMP_DATA, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_WARNING, IDB_LAMP_WARNING_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_INK, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_LAMP_MEDIA, IDB_LAMP_ON, IDB_LAMP_OFF, 500);
    BindLamp(IDC_INFO_MEDIA_PICTURE, IDB_MEDIA_NONE, IDB_MEDIA_ROLL, 500);
    BindFontText(IDC_INFO_MEDIA_NAME, 0xFFFFFF, theApp.m_clrBackColor, 14, 600);
    for (int id :
         {IDC_INFO_MEDIA_WIDTH, IDC_INFO_MEDIA_WIDTH_UNIT, IDC_INFO_MEDIA_LENGTH, IDC_INFO_MEDIA_LENGTH_UNIT})
        BindWhiteText(id);
}

// An id other than the keypad and its left part gets the right-hand picture, so the span should
// hold just these controls. The panel starts with the display shown, and the switch state 0 has to
// agree with that for the first toggle to go the right way.
void CPanelInfo::BindPanelSwitch(std::span<const int> virtualPictures) {
    for (int id : virtualPictures)
        SetPicture(id, id == IDC_INFO_KEYPAD
                           ? IDB_KEYPAD
                           : (id == IDC_INFO_KEYPAD_LEFT ? IDB_KEYPAD_LEFT : IDB_KEYPAD_RIGHT));
    m_mirror.Attach(this, IDC_INFO_MIRROR, RGB(180, 215, 0));
    BindLamp(IDC_INFO_PANEL_SWITCH, IDB_SWITCH_TO_DISPLAY, IDB_SWITCH_TO_KEYS, 500);
    BindKeys();
    ShowVirtualPanel(false);
    SetLamp(IDC_INFO_PANEL_SWITCH, 0);
}

void CPanelInfo::BindHeaterArea() {
    // The middle heater's texts stand on a dark grey field.
    for (int id : {IDC_INFO_SET_TEMP2, IDC_INFO_HEATER_TEMP2}) BindColorText(id, 0xFFFFFF, 0x323232);
    BindLamp(IDC_INFO_HEATER_LAMP, IDB_LAMP_HEATER_ON, -1, 500);
    BindThermo(IDC_INFO_THERMO_TOP, 1, false);
    BindThermo(IDC_INFO_THERMO_BOTTOM, 0, false);
}

// The two bases give the places of the mirror and the heater block within the record, which lets
// differing record layouts share this code. The value at offset 11 drives both thermometer
// pointers, so they stand at the same height.
void CPanelInfo::ShowStatusBasics(const CInfoCurrent& record, const CUsbIf& value, int nMirrorBase,
                                  std::span<const statuslayout::LampField> lamps, int nHeaterBase) {
    MirrorStep(record, value, nMirrorBase);
    ShowLamps(lamps, record);
    const statuslayout::Units units{value.m_nTempUnit != 0, value.m_nSizeUnit != 0};
    ShowTexts(statuslayout::kRoomAndMedia, record, units);
    ShowTexts(statuslayout::HeaterTexts(nHeaterBase), record, units);
    const int pointer = statustext::RoomTemperaturePointer(record.GetInt32(11));
    SetThermo(IDC_INFO_THERMO_TOP, pointer);
    ShowThermoScale(units.bCelsius);
    SetThermo(IDC_INFO_THERMO_BOTTOM, pointer);
}

int CPanelInfo::SaveFamilyLogsDaily() {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    return s_pfnSaveAllLogs(m_family, false, prefix) != 1;
}

void CPanelInfo::OnPanelToggle() {
    // Anything but 1 turns to 1, including the -1 of a state that was never set.
    int state = GetLampState(IDC_INFO_PANEL_SWITCH) == 1 ? 0 : 1;
    SetLamp(IDC_INFO_PANEL_SWITCH, state);
    ShowVirtualPanel(state == 1);
}

// The current status moves to the previous one before it is overwritten; in the other order both
// would be equal and no change could be seen. The record must hold at least as many bytes as the
// message's buffer.
void CPanelInfo::FeedRemoteMessage() {
    RemoteMessage& msg = GetRemoteMessage();
    std::memcpy(msg.m_Record.data(), PollRecord().GetData(), msg.m_Record.size());
    msg.m_PrevStatus = msg.m_CurStatus;
    msg.m_CurStatus = m_PollUsbIf;
    msg.m_bCommFailure = m_nPollResult < 0;
}

// ---- virtual keys ----

void CPanelInfo::EnableVirtualKeys(bool bEnable) {
    for (auto& [id, key] : m_keys) key->EnableCtrl(bEnable);
}

// Bit 15 marks the press, and UpRcv sends the same code without it: a code of 5 goes out as 0x8005
// and then as 0x0005. A key unknown to the family has a negative code and sends nothing. A failed
// transfer is only traced.
LRESULT CPanelInfo::DownRcv(int nId) {
    int code = vkeys::KeyCode(m_family, nId);
    if (code < 0) return 1;
    CUsbIf value(theApp.m_nCurDevice);
    if (!value.NoticeKeyInfo(static_cast<uint16_t>(code | 0x8000)))
        theApp.m_TraceLog.Add(m_pszDownName, -1, 0);
    return 1;
}

LRESULT CPanelInfo::UpRcv(int nId) {
    int code = vkeys::KeyCode(m_family, nId);
    if (code < 0) return 1;
    CUsbIf value(theApp.m_nCurDevice);
    if (!value.NoticeKeyInfo(static_cast<uint16_t>(code))) theApp.m_TraceLog.Add(m_pszUpName, -1, 0);
    return 1;
}

// ---- the poll result ----

LRESULT CPanelInfo::OnStatusUpdate() {
    CUsbIf value(theApp.m_nCurDevice);
    bool ok = false;
    bool printing = false;
    if (UpdateFromPoll(value, m_bLastPollOk)) {
        theApp.m_LastPollStatus = value.m_Status;
        ok = true;
        m_bLastPollOk = true;
        // The first good poll has no predecessor to compare with, so it only fills m_PrevPoll. The
        // notifications and the warning comparison must both come before m_PrevPoll is replaced.
        if (m_bPolledOnce) CheckNotifications(value);
        if ((!theApp.m_bDemo && value.m_Status.WARNING != m_PrevPoll.m_Status.WARNING) ||
            IsTabRefreshForced())
            m_bTabRefreshNeeded = true;
        m_PrevPoll = value;
        m_bPolledOnce = true;
        const uint16_t ds = value.m_Status.DEVICE_STATUS;
        // Bit 0x02 must be set and bit 0x04 clear: 0x03 counts as printing, 0x07 does not.
        printing = (ds & 0x02) && !(ds & 0x04);
        if (!printing && theApp.m_bPrintingSeen == 1) {
            theApp.m_bPrintingSeen = 0;
            if (m_bPrintingDlgShown) {
                ClosePrintingDialog();
                m_bPrintingDlgShown = false;
            }
        }
    } else {
        m_bLastPollOk = false;
        theApp.m_bPrinterBusy = 1;  // busy: nothing is sent until it answers again
        if (m_nPollResult < 0) {
            // A printer that does not answer is not printing: its lamps go dark (the family's
            // handler already hid the mirror), and a printing window closes.
            ShowNotAnswering();
            if (theApp.m_bPrintingSeen == 1) {
                theApp.m_bPrintingSeen = 0;
                if (m_bPrintingDlgShown) {
                    ClosePrintingDialog();
                    m_bPrintingDlgShown = false;
                }
            }
        } else {
            printing = true;  // the demonstration's frozen display stands for a print
        }
    }
    if (printing && theApp.m_bPrintingSeen == 0) {
        // Marked even when no window opens, so a print that began during an image print does not
        // bring up the window later.
        theApp.m_bPrintingSeen = 1;
        if (!theApp.m_bImagePrintActive && !m_bPrintingDlgShown) {
            ShowPrintingDialog();
            m_bPrintingDlgShown = true;
        }
    }

    // The operation lock, re-decided at the earliest 1000 ms (or a day of clock change) after its
    // last change.
    const int64_t days = (GetUnixTime() - m_tLockTime) / 86400;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x000002E8
    // gives 1000.
    const uint32_t ms = GetTickCount() - m_dwLockTick;
    IViewHost* pView = theApp.m_pView;
    if ((days != 0 || ms >= 1000) && !g_bMessageBoxShowing && pView) {
        int ready;
        if (theApp.m_bDemo)
            ready = GetKeyState(VK_MENU) < 0 ? 0 : 1;
        else
            ready = (value.m_Status.DEVICE_STATUS & 0x37F) == 1 ? 1 : 0;
        pView->SetOperationLock(ready);
    }
    if (pView) {
        pView->UpdateVisiblePage();
    }
    // The request stays pending until a refresh succeeds, so a failure is tried again at the next
    // good poll.
    if (ok && pView && m_bTabRefreshNeeded && pView->RefreshAllTabAttention()) m_bTabRefreshNeeded = false;
    ++m_nStatusUpdates;
    // Signalled on success and failure alike. An early return added above would leave whoever
    // waits for this event without it.
    m_evStatusProcessed.SetEvent();
    return 0;
}

// The end tests compare the new status with the busy flags left by the update before, so those
// flags are set only at the bottom. Setting them earlier would hide the end of a print or a
// cleaning.
void CPanelInfo::CheckNotifications(const CUsbIf& value) {
    RemoteMessage& msg = GetRemoteMessage();
    if (IsPrintEnd(value)) theApp.PlayNotifySound(L"PrintEndFile");
    if (IsPrintEndMail(value)) msg.SendPrintEndMail();
    if (!theApp.Kind().IsGLN() && !theApp.IsFamilyXQ()) {
        if (IsCleaningEnd(value)) {
            theApp.PlayNotifySound(L"CleaningEndFile");
            msg.SendCleaningEndMail();
        }
        if (IsProgressMail(value)) msg.SendProgressMail();
    }
    if (NewWarningBit(value)) {
        theApp.PlayNotifySound(L"WarningFile");
        msg.SendWarningMail();
    }
    if (IsNewError(value)) {
        theApp.PlayNotifySound(L"ErrorFile");
        msg.SendErrorMail();
    }
    theApp.m_bPrinterBusy = theApp.m_bDemo ? 0 : ((value.m_Status.DEVICE_STATUS & 0x02) ? 1 : 0);
    theApp.m_bBusyCode = value.HasBusyFlag() ? 1 : 0;
}

bool CPanelInfo::IsPrintEnd(const CUsbIf& value) {
    return (theApp.m_bDemo || !(value.m_Status.DEVICE_STATUS & 0x02)) && theApp.m_bPrinterBusy == 1;
}

// Stricter than IsPrintEnd: outside the demonstration no mail goes out if the previous poll had
// bit 0x04 set.
bool CPanelInfo::IsPrintEndMail(const CUsbIf& value) {
    return (theApp.m_bDemo || !(value.m_Status.DEVICE_STATUS & 0x02)) && theApp.m_bPrinterBusy != 0 &&
           (theApp.m_bDemo || !(m_PrevPoll.m_Status.DEVICE_STATUS & 0x04));
}

bool CPanelInfo::IsCleaningEnd(const CUsbIf& value) {
    return !value.HasBusyFlag() && theApp.m_bBusyCode == 1;
}

bool CPanelInfo::IsProgressMail(const CUsbIf&) { return false; }

bool CPanelInfo::NewWarningBit(const CUsbIf& value) {
    if (theApp.m_bDemo) return false;
    // Keeps only bits that were clear before: from 0x01 to 0x03 leaves 0x02 and counts as new,
    // from 0x03 to 0x01 leaves nothing.
    return (value.m_Status.WARNING & ~m_PrevPoll.m_Status.WARNING) != 0;
}

// Bit 0x10 goes first: its appearance is a new error, and while it stays set, changes of the codes
// are not reported. Otherwise COR1 decides when it is not zero, so 5 after 5 is old and 7 after 5
// is new. COR2 is consulted only when COR1 is zero.
bool CPanelInfo::IsNewError(const CUsbIf& value) {
    if (theApp.m_bDemo) return false;
    const UsbStatusRecord& n = value.m_Status;
    const UsbStatusRecord& p = m_PrevPoll.m_Status;
    if ((n.DEVICE_STATUS & 0x10) && !(p.DEVICE_STATUS & 0x10)) return true;
    if (n.DEVICE_STATUS & 0x10) return false;
    if (n.COR1 != 0) return n.COR1 != p.COR1;
    return n.COR2 != 0 && n.COR2 != p.COR2;
}

void CPanelInfo::RefreshPrinterList() { theApp.RefreshPrinterList(); }

void CPanelInfo::OnChangeStateToUpdate(int bReady) {
    if (bReady) CheckDailyLogSave(false);
}

// Restarts the waiting time, so OnStatusUpdate leaves the lock alone for the next 1000 ms.
void CPanelInfo::EnablePage(int) {
    m_dwLockTick = GetTickCount();
    m_tLockTime = GetUnixTime();
}

// Without bForce a check follows the last one after a full day: 86399 seconds return, 86400 go on.
// A clock set back gives a negative span and also waits. The time is stamped before saving, so a
// failed save is not repeated at each status change; LastLogTime is written only on success.
void CPanelInfo::CheckDailyLogSave(bool bForce) {
    const int64_t now = GetUnixTime();
    if (!bForce) {
        const int64_t since = now - m_tLastDailyCheck;
        if (since < 0 || since < 86400) return;
    }
    m_tLastDailyCheck = now;
    if (SaveLogsDaily())
        theApp.SetSettingInt(L"LastLogTime", static_cast<int>(static_cast<uint32_t>(GetUnixTime())));
}

// ---- the service mode, the printer combo, colours ----

void CPanelInfo::OnVersionClick() {
    // GetKeyState is negative while the key is held, so a plain click on the version text does
    // nothing.
    if (GetKeyState(VK_CONTROL) >= 0) return;
    if (theApp.m_bServiceMode) return;
    CDlgPassword dlg(this);
    if (dlg.DoModal() != IDOK) return;
    if (theApp.CheckServicePassword(dlg.m_strPassword)) {
        if (theApp.m_pView) {
            // The service mode is enabled before the switch to mode 2, the position at which
            // AddMainteModeEntry puts the maintenance entry.
            theApp.m_pView->EnableServiceMode();
            theApp.m_pView->SwitchPanel(2);
        }
        return;
    }
    ShowMessageBoxById(IDS_THE_PASSWORD_IS_WRONG, MB_OK);
}

void CPanelInfo::OnPrinterSelChange() {
    int index = m_comboPrinter.GetCurSel();
    if (index < 0) return;
    // The combo already shows the new choice at this point, so each refusal puts back m_nComboSel,
    // the last accepted index.
    if (theApp.m_bHandOverRunning || (theApp.m_pView && !theApp.m_pView->QueryLeaveCurrentPanel())) {
        m_comboPrinter.SetCurSel(m_nComboSel);
        return;
    }
    // The printer entry comes from the item's data, as the position in the list need not equal it.
    int entry = static_cast<int>(m_comboPrinter.GetItemData(index));
    if (!theApp.IsAddInInstalledForEntry(entry)) {
        theApp.m_TraceLog.BootLog(L"ERROR add-in is not installed.\n");
        CDlgNotAccept notice(this);
        notice.DoModal();
        m_comboPrinter.SetCurSel(m_nComboSel);
        return;
    }
    m_nComboSel = index;
    if (!theApp.m_bHandOverRunning) theApp.SelectPrinter(entry);
}

const CBrush* CPanelInfo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The caller uses the returned brush after this method ends, so it has to be static or a
    // member. Its colour matches the one given to the mirror in BindPanelSwitch.
    static const CBrush kMirrorBrush(RGB(180, 215, 0));
    if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN) {
        if (pWnd && pWnd->GetDlgCtrlID() == IDC_INFO_MIRROR) {
            pDC->SetBkColor(RGB(180, 215, 0));
            return &kMirrorBrush;
        }
        pDC->SetBkMode(TRANSPARENT);
        if (theApp.m_bIsBackColor) {
            pDC->SetTextColor(RGB(255, 255, 255));
            return &m_brushBack;
        }
        return nullptr;
    }
    if (nCtlColor == CTLCOLOR_DLG && !m_brushBack.IsNull()) return &m_brushBack;
    return CPanel::OnCtlColor(pDC, pWnd, nCtlColor);
}
