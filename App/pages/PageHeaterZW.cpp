// The ZW heater page: heater operation at status byte 45, the dryer's mode at 141, the media slot
// at 10; delay time, standby-time index and standby temperature at printer bytes 20, 22 and 24.
#include "pages/PageHeaterZW.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/ServiceUnits.h"
#include "platform/res/Resources.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoMediaZW.h"
#include "records/InfoPrinterZW.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

namespace {
// Extends the XQ page with a delay time, a box for all heaters and dryer controls that appear only
// when a dryer is available. Each load first settles the reflective sheet mode and then shows the
// status, because mode 1 locks the heater rows and opens the dryer choice instead. The radio
// buttons only switch pictures when clicked; their state is read when InputHeaterValues builds the
// record. A change of traffic sign mode repeats the dryer layout, the mode read and the status
// display in that order.
constexpr int kStatusOperation = 45, kStatusDryer = 141, kStatusSlot = 10;
constexpr int kSlotReflective = 224;
}  // namespace

// Either the model has an external dryer, or the traffic sign mode is both unlocked and on.
bool CPageHeaterZW::IsDryerAvailable() {
    if (theApp.Kind().HasExternalDryer()) return true;
    return theApp.TrafficSignModeUnlocked != 0 && theApp.TrafficSignModeOn != 0;
}

// Replaces the XQ setup entirely: there is no after-heater standby temperature and no pre-heat
// check box on this page.
void CPageHeaterZW::AttachFamilyControls() {
    m_radioAlways.Attach(this, IDC_HEATER_ALWAYS);
    m_radioWhilePrinting.Attach(this, IDC_HEATER_WHILE_PRINTING);
    m_radioAlways.SetCheck(BST_UNCHECKED);
    m_radioWhilePrinting.SetCheck(BST_CHECKED);
    m_radioDryerPreheat.Attach(this, IDC_HEATER_DRYER_PREHEAT);
    m_radioDryerWhilePrinting.Attach(this, IDC_HEATER_DRYER_WHILE_PRINTING);
    m_radioDryerPreheat.SetCheck(BST_UNCHECKED);
    m_radioDryerWhilePrinting.SetCheck(BST_CHECKED);
    AttachHeaterRows(55, 131);
    AttachStandby();
    m_editDelay.Attach(this, IDC_HEATER_DELAY_EDIT);
    m_spinDelay.Attach(this, IDC_HEATER_DELAY_SPIN, 0, 30, 0, TRUE);
    m_chkAll.Attach(this, IDC_HEATER_ALL);
    AttachPicture(m_picPreheat, IDC_HEATER_PREHEAT_PICTURE, IDP_PREHEAT);
    m_picPreheat.ShowWindow(SW_HIDE);
    AttachPicture(m_picHeater, IDC_HEATER_PICTURE, IDP_HEATER_ZW);
    AttachPicture(m_picDryerOn, IDC_HEATER_DRYER_ON_PICTURE, IDP_PREHEAT);
    AttachPicture(m_picDryer, IDC_HEATER_DRYER_PICTURE, IDP_DRYER_ZW);
    UpdateDryerSystemControls();
    MapCommand(IDC_HEATER_ALL, BN_CLICKED, [this] { OnAllCheck(); });
    MapCommand(IDC_HEATER_ALWAYS, BN_CLICKED, [this] {
        if (m_radioAlways.GetCheck() == BST_CHECKED) m_picPreheat.ShowWindow(SW_SHOW);
    });
    MapCommand(IDC_HEATER_WHILE_PRINTING, BN_CLICKED, [this] {
        if (m_radioWhilePrinting.GetCheck() == BST_CHECKED) m_picPreheat.ShowWindow(SW_HIDE);
    });
    MapCommand(IDC_HEATER_DRYER_PREHEAT, BN_CLICKED, [this] {
        // The dryer test keeps this picture hidden while the rest of the dryer group is hidden.
        if (IsDryerAvailable() && m_radioDryerPreheat.GetCheck() == BST_CHECKED)
            m_picDryerOn.ShowWindow(SW_SHOW);
    });
    MapCommand(IDC_HEATER_DRYER_WHILE_PRINTING, BN_CLICKED, [this] {
        if (IsDryerAvailable() && m_radioDryerWhilePrinting.GetCheck() == BST_CHECKED)
            m_picDryerOn.ShowWindow(SW_HIDE);
    });
}

void CPageHeaterZW::ShowFamilyUnits() {
    if (!IsMainteView()) return;
    m_staticStandbyUnit.SetWindowText(
        res::Resources::LoadString(Celsius() ? IDS_UNIT_CELSIUS : IDS_UNIT_FAHRENHEIT));
    m_editStandby.SetLimitText(Celsius() ? 2 : 3);
}

int CPageHeaterZW::ReadPageData() {
    // Has to run before the base reads, since OutputFromCurrentInfo decides the locking from this
    // mode. If it fails, the previous mode stays in force.
    ReadReflectiveSheetMode();
    return CPageHeaterXQ::ReadPageData();
}

void CPageHeaterZW::UpdateDryerSystemControls() {
    const bool available = IsDryerAvailable();
    for (UINT id : {IDC_HEATER_DRYER_GROUP, IDC_HEATER_DRYER_PREHEAT, IDC_HEATER_DRYER_WHILE_PRINTING,
                    IDC_HEATER_DRYER_PICTURE})
        ShowDlgItem(id, available);
    // Hidden in either case; OutputFromCurrentInfo shows it again when the status reports dryer
    // pre-heat.
    ShowDlgItem(IDC_HEATER_DRYER_ON_PICTURE, false);
}

bool CPageHeaterZW::ReadReflectiveSheetMode() {
    if (!IsDryerAvailable()) return true;
    // In traffic sign mode the application's own setting decides and the printer is not asked.
    if (theApp.TrafficSignModeOn) {
        m_nReflectiveSheetMode = static_cast<uint8_t>(theApp.ReflectiveSheetModeOn);
        return true;
    }
    CUsbIf usb = CurrentUsb();
    CInfoCurrentZW current;
    if (usb.GetCurrentInfo(current) < 0) return false;
    const int slot = current.GetUInt8(kStatusSlot);
    CInfoMediaZW media;
    // Slots 0 to 19 are accepted; a higher number would lead to an offset for a slot the page does
    // not handle.
    if (usb.GetMediaInfo(media) < 0 || slot > 19) return false;
    // The slots follow a 4-byte start, so slot 0 has its mode at 4 + 224 = 228 and each further
    // slot lies kSlotSize later.
    m_nReflectiveSheetMode = media.GetUInt8(4 + CInfoMediaZW::kSlotSize * slot + kSlotReflective);
    return true;
}

int CPageHeaterZW::OutputFromCurrentInfo() {
    CInfoCurrentZW current;
    const int r = ReadCurrent(current, "CPageHeaterZW::OutputFromCurrentInfo");
    if (r == -1) return -1;
    SyncAllHeatersCheck();
    const bool dryer = IsDryerAvailable();
    const bool locked = dryer && m_nReflectiveSheetMode == 1;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].EnableWindow(!locked);
        // ReadCurrent has already enabled each row by its temperature. The lock only overrides
        // that afterwards; without it, those states stand.
        if (locked) {
            m_editHeater[h].EnableWindow(FALSE);
            m_spinHeater[h].EnableWindow(FALSE);
        }
    }
    m_chkAll.EnableWindow(!locked);
    // The dryer choice is the reverse of the heater rows: usable only while they are locked.
    m_radioDryerPreheat.EnableWindow(locked);
    m_radioDryerWhilePrinting.EnableWindow(locked);
    m_picDryerOn.EnableWindow(locked);
    const bool always = current.GetUInt8(kStatusOperation) == 1;
    m_picPreheat.ShowWindow(always ? SW_SHOW : SW_HIDE);
    m_radioAlways.SetCheck(always ? BST_CHECKED : BST_UNCHECKED);
    m_radioWhilePrinting.SetCheck(always ? BST_UNCHECKED : BST_CHECKED);
    if (dryer) {
        const bool preheat = current.GetUInt8(kStatusDryer) == 1;
        m_picDryerOn.ShowWindow(preheat ? SW_SHOW : SW_HIDE);
        m_radioDryerPreheat.SetCheck(preheat ? BST_CHECKED : BST_UNCHECKED);
        m_radioDryerWhilePrinting.SetCheck(preheat ? BST_UNCHECKED : BST_CHECKED);
    }
    return r;
}

int CPageHeaterZW::OutputFromPrinterInfo() {
    CInfoPrinterZW printer;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetPrinterInfo(printer);
    ReportRead(r, "CPageHeaterZW::OutputFromPrinterInfo", IDS_HEATER_PRINTER_FAILED);
    if (r == -1) return -1;
    m_spinDelay.SetPos(printer.GetUInt16(20));
    m_comboStandby.SetCurSel(printer.GetUInt16(22));
    // The standby temperature is filled in only in the maintenance view, the same condition under
    // which it is sent.
    if (IsMainteView()) m_spinStandby.SetPos(service::ToDisplayTemperature(printer.GetUInt16(24), Celsius()));
    return r;
}

void CPageHeaterZW::InputHeaterValues(CInfoData& record) {
    record.Clear();
    ReadHeaters(record);
    // Standby time, delay and operation are marked present, giving 0x07; with a dryer the mask
    // becomes 0x0F.
    uint8_t mask = 0x01 | 0x02 | 0x04;
    record.SetUInt8(kOperation, m_radioAlways.GetCheck() == BST_CHECKED ? 1 : 0);
    record.SetUInt8(kDelay, static_cast<uint8_t>(m_spinDelay.GetPos()));
    const int standby = m_comboStandby.GetCurSel();
    record.SetUInt8(kStandbyTime, static_cast<uint8_t>(standby < 0 ? 0 : standby));
    if (IsMainteView()) {
        const CUsbIf usb = CurrentUsb();
        record.SetUInt32(kStandbyTemp,
                         static_cast<uint32_t>(ToPrinterTemperature(usb, m_editStandby.GetInt())));
        // Adds just 0x0010 to the flags from ReadHeaters, where the XQ page adds 0x0030 for its
        // two standby temperatures.
        SetHeaterFlags(record, static_cast<uint16_t>(GetHeaterFlags(record) | 0x0010));
    }
    if (IsDryerAvailable()) {
        record.SetUInt8(kDryer, m_radioDryerPreheat.GetCheck() == BST_CHECKED ? 1 : 0);
        mask |= 0x08;
    }
    record.SetUInt8(kMask, mask);
}

void CPageHeaterZW::OnTrafficSignModeChanged() {
    // Comes first because it hides the dryer-on picture, which the status display may have to show
    // again. That display also resets the heater rows to the printer's values, replacing entries
    // not yet sent.
    UpdateDryerSystemControls();
    ReadReflectiveSheetMode();
    OutputFromCurrentInfo();
}

// Ticks the common box only when all three rows are ticked. Setting a check in code sends no
// click, so this does not set off OnAllCheck.
void CPageHeaterZW::SyncAllHeatersCheck() {
    bool all = true;
    for (auto& chk : m_chkHeater) all = all && chk.GetCheck() == BST_CHECKED;
    m_chkAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
}

void CPageHeaterZW::OnHeaterCheck(int nHeater) {
    // The base sets the row's enabled state; the common box then follows the new combination.
    CPageHeaterXQ::OnHeaterCheck(nHeater);
    SyncAllHeatersCheck();
}

void CPageHeaterZW::OnAllCheck() {
    const bool on = m_chkAll.GetCheck() == BST_CHECKED;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        // Ticking the boxes in code does not run OnHeaterCheck, so the edit and spin are switched
        // here as well.
        m_editHeater[h].EnableWindow(on);
        m_spinHeater[h].EnableWindow(on);
    }
}
