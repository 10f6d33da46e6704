// The GLN heater page: set temperatures at status bytes 30, 32 and 34, heater operation at 43,
// delay time and standby-time index at printer-information bytes 38 and 40.
#include "pages/PageHeaterGLN.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

namespace {
constexpr int kSetPoint[3] = {30, 32, 34};
constexpr int kStatusOperation = 43, kPrinterDelay = 38, kPrinterStandby = 40;
}  // namespace

BOOL CPageHeaterGLN::OnInitDialog() {
    CPageHeater::OnInitDialog();
    m_comboStandby.Attach(this, IDC_HEATER_STANDBY_TIME, IDS_HEATER_STANDBY_FIRST, 6, 0);
    m_comboOperation.Attach(this, IDC_HEATER_OPERATION, IDS_HEATER_OPERATION_FIRST, 2, 0);
    AttachHeaterRows(55, 131);
    m_editDelay.Attach(this, IDC_HEATER_DELAY_EDIT);
    m_spinDelay.Attach(this, IDC_HEATER_DELAY_SPIN, 0, 30, 0, TRUE);
    AttachPicture(m_picAlways, IDC_HEATER_PREHEAT_PICTURE, IDP_PREHEAT);
    m_picAlways.ShowWindow(SW_HIDE);
    AttachPicture(m_picHeater, IDC_HEATER_PICTURE, IDP_HEATER_GLN);
    MapCommand(IDC_HEATER_OPERATION, CBN_SELCHANGE, [this] { OnSelchangeOperation(); });
    return TRUE;
}

void CPageHeaterGLN::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageHeater::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    ShowUnits();
    LoadPageData("CPageHeaterGLN::GetHeaterValue", 0);
}

int CPageHeaterGLN::ReadPageData() {
    CUsbIf usb = CurrentUsb();
    m_current.Clear();
    const int r1 = usb.GetCurrentInfo(m_current);
    ReportRead(r1, "CPageHeaterGLN::GetHeaterValue", IDS_HEATER_CURRENT_FAILED);
    m_printer.Clear();
    const int r2 = usb.GetPrinterInfo(m_printer);
    ReportRead(r2, "CPageHeaterGLN::GetPrinterValue", IDS_HEATER_PRINTER_FAILED);
    // The temperatures read are shown even when the printer information is not; then only the
    // heater operation goes out with a Set, so the printer's standby and delay times stay its own.
    m_bPrinterRead = r2 != -1;
    return r1 == -1 ? -1 : r1 + (m_bPrinterRead ? r2 : 0);
}

void CPageHeaterGLN::ShowPageData() {
    ShowHeaters(m_current, kSetPoint);
    m_comboOperation.SetCurSel(m_current.GetUInt8(kStatusOperation) ? 1 : 0);
    if (m_bPrinterRead) {
        m_spinDelay.SetPos(m_printer.GetUInt16(kPrinterDelay));
        m_comboStandby.SetCurSel(m_printer.GetUInt16(kPrinterStandby));
    }
    OnSelchangeOperation();
}

bool CPageHeaterGLN::BuildSetRecord(CInfoData& record) {
    ReadHeaters(record);
    const int operation = m_comboOperation.GetCurSel() == 1 ? 1 : 0;
    record.SetUInt8(kDelay, static_cast<uint8_t>(m_editDelay.GetInt()));
    record.SetUInt8(kStandbyTime,
                    static_cast<uint8_t>(m_comboStandby.GetCurSel() < 0 ? 0 : m_comboStandby.GetCurSel()));
    record.SetUInt8(kOperation, static_cast<uint8_t>(operation));
    // Heaters always on, or the times not read: only the operation is marked present.
    record.SetUInt8(kMask, operation || !m_bPrinterRead ? 0x04 : 0x07);
    return true;
}

void CPageHeaterGLN::OnSelchangeOperation() {
    const bool always = m_comboOperation.GetCurSel() == 1;
    m_comboStandby.EnableWindow(!always);
    m_editDelay.EnableWindow(!always);
    m_spinDelay.EnableWindow(!always);
    m_picAlways.ShowWindow(always ? SW_SHOW : SW_HIDE);
}
