// The XQ heater page: set temperatures at status bytes 32, 34 and 36, pre-heat mode at 45;
// standby-time index, standby temperature and after-heater standby temperature at printer bytes
// 22, 24 and 26.
#include "pages/PageHeaterXQ.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/ServiceUnits.h"
#include "platform/res/Resources.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoPrinterXQ.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

namespace {
// Shows the printer's heater state from two separate reads, the current status and the printer
// information, and builds the heater record from the controls. Showing the page refreshes the
// units and then loads the data; Set runs the other way through InputHeaterValues, which also
// fills the reference record. Control setup, unit texts, both reads and the record building are
// virtual, so a derived page can replace each step and keep this sequence.
constexpr int kSetPoint[3] = {32, 34, 36};
constexpr int kStatusPreheat = 45;
}  // namespace

BOOL CPageHeaterXQ::OnInitDialog() {
    CPageHeater::OnInitDialog();
    m_comboStandby.Attach(this, IDC_HEATER_STANDBY_TIME, IDS_HEATER_STANDBY_FIRST, 6, 0);
    // Virtual: a derived page supplies its whole control set here, including the heater rows.
    AttachFamilyControls();
    return TRUE;
}

void CPageHeaterXQ::AttachStandby() {
    const bool c = Celsius();
    m_editStandby.Attach(this, IDC_HEATER_STANDBY_EDIT, c ? 2 : 3);
    // The same limits in either scale: 45 Celsius is 113 Fahrenheit, and below, 60 is 140 and the
    // after heater's 70 is 158.
    m_spinStandby.Attach(this, IDC_HEATER_STANDBY_SPIN, c ? 15 : 59, c ? 45 : 113, c ? 15 : 59, TRUE);
    m_staticStandbyUnit.Attach(this, IDC_HEATER_STANDBY_UNIT);
}

void CPageHeaterXQ::AttachFamilyControls() {
    const bool c = Celsius();
    AttachHeaterRows(70, 158);
    AttachStandby();
    m_editAfterStandby.Attach(this, IDC_HEATER_AFTER_STANDBY_EDIT, c ? 2 : 3);
    m_spinAfterStandby.Attach(this, IDC_HEATER_AFTER_STANDBY_SPIN, c ? 15 : 59, c ? 60 : 140, c ? 15 : 59,
                              TRUE);
    m_staticAfterStandbyUnit.Attach(this, IDC_HEATER_AFTER_STANDBY_UNIT);
    m_chkPreheat.Attach(this, IDC_HEATER_PREHEAT_MODE);
    m_chkPreheat.SetCheck(BST_CHECKED);
    AttachPicture(m_picPreheat, IDC_HEATER_PREHEAT_PICTURE, IDP_PREHEAT);
    m_picPreheat.ShowWindow(SW_HIDE);
    AttachPicture(m_picHeater, IDC_HEATER_PICTURE, IDP_HEATER_XQ);
    MapCommand(IDC_HEATER_PREHEAT_MODE, BN_CLICKED, [this] { OnPreheatCheck(); });
}

void CPageHeaterXQ::ShowFamilyUnits() {
    if (!IsMainteView()) return;
    const std::string unit = res::Resources::LoadString(Celsius() ? IDS_UNIT_CELSIUS : IDS_UNIT_FAHRENHEIT);
    m_staticStandbyUnit.SetWindowText(unit);
    m_staticAfterStandbyUnit.SetWindowText(unit);
    m_editStandby.SetLimitText(Celsius() ? 2 : 3);
    m_editAfterStandby.SetLimitText(Celsius() ? 2 : 3);
}

void CPageHeaterXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageHeater::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    // Digit limits and unit texts are set before the values are loaded, so they fit the scale in
    // use.
    ShowUnits();
    ShowFamilyUnits();
    LoadPageData("CPageHeaterXQ::OnShowWindow", 0);
}

int CPageHeaterXQ::ReadPageData() {
    const int r1 = OutputFromCurrentInfo();
    const int r2 = OutputFromPrinterInfo();
    // Both reads have run by now, so one failure does not keep the other's values off the page.
    // The failure is tested before adding, since -1 and a count of 1 would sum to 0 and look like
    // success.
    return r1 == -1 || r2 == -1 ? -1 : r1 + r2;
}

int CPageHeaterXQ::ReadCurrent(CInfoData& current, const char* pszTrace) {
    current.Clear();
    CUsbIf usb = CurrentUsb();
    // The cast is unchecked: callers must pass a record derived from CInfoCurrent. On failure the
    // rows keep what they showed.
    const int r = usb.GetCurrentInfo(static_cast<CInfoCurrent&>(current));
    ReportRead(r, pszTrace, IDS_HEATER_CURRENT_FAILED);
    if (r == -1) return -1;
    ShowHeaters(current, kSetPoint);
    return r;
}

int CPageHeaterXQ::OutputFromCurrentInfo() {
    CInfoCurrentXQ current;
    const int r = ReadCurrent(current, "CPageHeaterXQ::OutputFromCurrentInfo");
    if (r == -1) return -1;
    const bool preheat = current.GetUInt8(kStatusPreheat) == 1;
    m_picPreheat.ShowWindow(preheat ? SW_SHOW : SW_HIDE);
    m_chkPreheat.SetCheck(preheat ? BST_CHECKED : BST_UNCHECKED);
    return r;
}

int CPageHeaterXQ::OutputFromPrinterInfo() {
    CInfoPrinterXQ printer;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetPrinterInfo(printer);
    ReportRead(r, "CPageHeaterXQ::OutputFromPrinterInfo", IDS_HEATER_PRINTER_FAILED);
    if (r == -1) return -1;
    m_comboStandby.SetCurSel(printer.GetUInt16(22));
    m_spinStandby.SetPos(service::ToDisplayTemperature(printer.GetUInt16(24), Celsius()));
    m_spinAfterStandby.SetPos(service::ToDisplayTemperature(printer.GetUInt16(26), Celsius()));
    return r;
}

void CPageHeaterXQ::InputHeaterValues(CInfoData& record) {
    // Needed because ReadHeaters leaves skipped rows untouched; old temperatures would otherwise
    // remain.
    record.Clear();
    ReadHeaters(record);
    const CUsbIf usb = CurrentUsb();
    // Bit 0x02 stays clear because no delay time is written here; the ZW page writes one and sets
    // it.
    uint8_t mask = 0x01 | 0x04;
    // Picks up the flags ReadHeaters has just stored, so the standby bits are added to them and do
    // not replace them.
    uint16_t flags = GetHeaterFlags(record);
    if (IsMainteView()) {
        // Sent also when 0, with their flags set.
        record.SetUInt32(kStandbyTemp,
                         static_cast<uint32_t>(ToPrinterTemperature(usb, m_editStandby.GetInt())));
        record.SetUInt32(kAfterStandbyTemp,
                         static_cast<uint32_t>(ToPrinterTemperature(usb, m_editAfterStandby.GetInt())));
        flags |= 0x0030;
    }
    SetHeaterFlags(record, flags);
    const int standby = m_comboStandby.GetCurSel();
    // No selection (-1) is sent as index 0; cast directly it would become 255.
    record.SetUInt8(kStandbyTime, static_cast<uint8_t>(standby < 0 ? 0 : standby));
    record.SetUInt8(kOperation, m_chkPreheat.GetCheck() == BST_CHECKED ? 1 : 0);
    record.SetUInt8(kMask, mask);
}

void CPageHeaterXQ::OnPreheatCheck() {
    m_picPreheat.ShowWindow(m_chkPreheat.GetCheck() == BST_CHECKED ? SW_SHOW : SW_HIDE);
}
