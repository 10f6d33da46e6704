// Polling and formatting of the sensor pages.
#include "pages/PageSensor.h"

#include <cstdio>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoSensor.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Runs the polling loop and value formatting of a sensor page. Showing the page starts a timer; a
// tick reads the printer into the record from Record(), then walks the table from Fields() and
// writes one text per row in use. Derived pages supply the table, the record and IsInUse, so the
// same loops serve each family. m_nTimerId is the polling state: 0 means stopped, and starting or
// stopping twice does no harm.
std::string OneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}
}  // namespace

std::string CPageSensor::FieldText(const CInfoSensor& r, const Field& f, bool bCelsius) {
    switch (f.format) {
        case Format::Tenths16:
        case Format::Tenths32: {
            // Each read on its own: a shared conditional would turn the signed value unsigned.
            const double v = f.format == Format::Tenths16 ? static_cast<double>(r.GetInt16(f.nOffset))
                                                          : static_cast<double>(r.GetUInt32(f.nOffset));
            // 0.9 / 5 turns tenths of a degree Celsius into Fahrenheit degrees: 250 gives "25.0",
            // or 45 + 32 + 0.5 = "77.5".
            return OneDecimal(bCelsius ? v / 10.0 : v * 0.9 / 5.0 + 32.0 + 0.5);
        }
        case Format::PrinterTemp: {
            const double v = r.GetInt16(f.nOffset);
            // The value is in ninths of a degree Celsius: 360 gives "40.0", or 72 + 32 + 0.5 =
            // "104.5".
            return OneDecimal(bCelsius ? v / 9.0 : v / 5.0 + 32.0 + 0.5);
        }
        case Format::Volt:
            return OneDecimal(r.GetUInt32(f.nOffset) * 0.1);
        case Format::State:
            return std::to_string(r.GetUInt8(f.nOffset));
        case Format::Grams:
            return std::to_string(r.GetUInt16(f.nOffset));
    }
    return {};
}

BOOL CPageSensor::OnInitDialog() {
    CPage::OnInitDialog();
    Record().Clear();
    const std::string unit =
        res::Resources::LoadString(theApp.m_nTempUnit != 0 ? IDS_UNIT_CELSIUS : IDS_UNIT_FAHRENHEIT);
    // Ticks write values alone, so the temperature rows get their unit text here; units of the
    // other formats are left as they are.
    for (const Field& f : Fields())
        if (f.nUnitId &&
            (f.format == Format::Tenths16 || f.format == Format::Tenths32 || f.format == Format::PrinterTemp))
            if (CWnd* p = GetDlgItem(static_cast<int>(f.nUnitId))) p->SetWindowText(unit);
    ShowRows();
    LoadCaption(IDS_SENSOR_CAPTION);
    return TRUE;
}

void CPageSensor::ShowRows() {
    for (const Field& f : Fields()) {
        ShowDlgItem(f.nValueId, IsInUse(f.when));
        if (f.nUnitId) ShowDlgItem(f.nUnitId, IsInUse(f.when));
        if (f.nLabelId) ShowDlgItem(f.nLabelId, IsInUse(f.when));
    }
}

void CPageSensor::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPage::OnShowWindow(bShow, nStatus);
    if (bShow)
        StartTimer();
    else
        StopTimer();
}

void CPageSensor::OnDestroy() {
    StopTimer();
    CPage::OnDestroy();
}

void CPageSensor::StartTimer() {
    // RefreshPage and OnShowWindow can both ask for polling; a running timer is kept instead of
    // setting a second one.
    if (m_nTimerId != 0) return;
    m_nTimerId = SetTimer(1, static_cast<UINT>(GetPollPeriod()));
    if (m_nTimerId != 0) return;
    theApp.m_TraceLog.Add("CPageSensor::StartTimer", -1, 0);
    if (!g_bMessageBoxShowing) PageMessageBox(res::Resources::LoadString(IDS_SENSOR_TIMER_FAILED), MB_OK);
    // Posted, not sent, so the main window handles the command only after this call has returned.
    if (CWnd* main = theApp.m_pMainWnd) main->PostMessage(WM_COMMAND, 57665);
}

void CPageSensor::StopTimer() {
    if (m_nTimerId == 0) return;
    KillTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CPageSensor::OnTimer(UINT_PTR) { Poll(); }

void CPageSensor::Poll() {
    // A busy printer or an open box skips the tick.
    if (theApp.m_bPrinterBusy || g_bMessageBoxShowing) return;
    const int r = GetSensorData();
    // Polling stops before the box opens, so a lasting fault is told once and not at each tick. A
    // positive result still shows its record below, a negative one leaves the old texts. Polling
    // resumes when the page is refreshed or shown again.
    if (r != 0) {
        StopTimer();
        ShowErrorMsg(r);
    }
    if (r >= 0) ShowSensorData();
}

int CPageSensor::GetSensorData() {
    // Built anew for each read, so a change of device or units counts from the next tick.
    CUsbIf usb(theApp.m_nCurDevice);
    usb.m_nSizeUnit = theApp.m_nSizeUnit;
    usb.m_nTempUnit = theApp.m_nTempUnit;
    return usb.GetSensorInfo(Record());
}

void CPageSensor::ShowSensorData() {
    const bool celsius = theApp.m_nTempUnit != 0;
    for (const Field& f : Fields())
        if (f.nOffset >= 0 && IsInUse(f.when))
            if (CWnd* p = GetDlgItem(static_cast<int>(f.nValueId)))
                p->SetWindowText(FieldText(Record(), f, celsius));
}

void CPageSensor::ShowErrorMsg(int nResult) {
    if (nResult == 0) return;
    theApp.m_TraceLog.Add("CPageSensor::ShowErrorMsg", -1, 0);
    PageErrorBox(nResult == -1 ? IDS_SENSOR_READ_FAILED : IDS_SOME_OF_THE_VALUES_RECEIVED);
}
