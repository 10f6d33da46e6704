// The XQ rows; the LED row is there only on the -2x printers with the newer head layout.
#include "pages/PageActuatorXQ.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

// Builds the XQ rows, hides the LED row where the printer has none, and sends the codes as XQ
// maintenance requests. Rows with units hold one flat code table, unit by unit, and the small
// generators here fill the regular tables while the irregular ones are written out. The LED row
// stays in the row table even when hidden, which keeps buttons and rows aligned; hiding and
// enabling both ask the same test.
std::vector<uint16_t> CPageActuatorXQ::Pairs(uint16_t wFirst, int nUnits) {
    std::vector<uint16_t> v;
    for (int k = 0; k < 2 * nUnits; ++k) v.push_back(static_cast<uint16_t>(wFirst + k));
    return v;
}

// Relies on the string ids being consecutive in the resources: Ids(IDS_SUCTION_FAN_1, 5) takes
// that id and the four after it, and their order sets the unit index.
std::vector<UINT> CPageActuatorXQ::Ids(UINT nFirst, int n) {
    std::vector<UINT> v;
    for (int k = 0; k < n; ++k) v.push_back(nFirst + static_cast<UINT>(k));
    return v;
}

std::vector<CPageActuator::Row> CPageActuatorXQ::MakeRows() {
    const UINT off = IDS_OFF, on = IDS_ON;
    std::vector<uint16_t> supply;
    // Eight motors with four actions each need 32 codes, 170 to 201. The third motor with the
    // second action is entry 2 x 4 + 1 = 9, code 179.
    for (int k = 0; k < 32; ++k) supply.push_back(static_cast<uint16_t>(170 + k));
    // The order of the state texts must agree with the codes beside them. The air valve lists
    // close before open, so its pairs run backwards: the second solenoid set to open is entry 1 x
    // 2 + 1 = 3, code 122.
    return {
        {IDC_SERVICE_RUN_11,
         "CPageActuatorXQ::OnBnClickedBtnMediaHeater",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_11, {off, IDS_70_55_55, IDS_65_45_50}},
         {210, 211, 212}},
        {IDC_SERVICE_RUN_12,
         "CPageActuatorXQ::OnBnClickedBtnHeadHeater",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_12, {off, IDS_30_C}},
         {220, 221}},
        {IDC_SERVICE_RUN_2,
         "CPageActuatorXQ::OnBnClickedBtnCapMotor",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_2, {IDS_STOP, IDS_OPEN, IDS_CLOSE}},
         {110, 111, 112}},
        {IDC_SERVICE_RUN_15,
         "CPageActuatorXQ::OnBnClickedBtnWipeMotor",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_17, {IDS_STOP, IDS_FAST_3, IDS_SLOW}},
         {113, 114, 115}},
        {IDC_SERVICE_RUN_17,
         "CPageActuatorXQ::OnBnClickedBtnGapSensor",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_20, {IDS_UP, IDS_DOWN}},
         {230, 231}},
        {IDC_SERVICE_RUN_18,
         "CPageActuatorXQ::OnBnClickedBtnExhaustFan",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_21, {off, on}},
         {150, 151}},
        {IDC_SERVICE_RUN_8,
         "CPageActuatorXQ::OnBnClickedBtnHeadCoolFan",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_8, {off, on}},
         {140, 141}},
        {IDC_SERVICE_RUN_13,
         "CPageActuatorXQ::OnBnClickedBtnPumpMotor",
         {IDC_PAGE_ACTUATOR_COMBOBOX_13, Ids(IDS_SUCTION_MOTOR_1, 2)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_14, {off, on}},
         Pairs(116, 2)},
        {IDC_SERVICE_RUN_14,
         "CPageActuatorXQ::OnBnClickedBtnAirValve",
         {IDC_PAGE_ACTUATOR_COMBOBOX_15, Ids(IDS_SOLENOID_1, 4)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_16, {IDS_CLOSE, IDS_OPEN}},
         {121, 120, 123, 122, 125, 124, 127, 126}},
        {IDC_SERVICE_RUN_16,
         "CPageActuatorXQ::OnBnClickedBtnSupplyMotor",
         {IDC_PAGE_ACTUATOR_COMBOBOX_18, Ids(IDS_SUPPLY_MOTOR_1, 8)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_19, Ids(IDS_STOP_CLOSE, 4)},
         supply},
        {IDC_SERVICE_RUN_19,
         "CPageActuatorXQ::OnBnClickedBtnSuctionFan",
         {IDC_PAGE_ACTUATOR_COMBOBOX_22, Ids(IDS_SUCTION_FAN_1, 5)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_23, {off, on}},
         Pairs(130, 5)},
        {IDC_SERVICE_RUN_20,
         "CPageActuatorXQ::OnBnClickedBtnMediaDryFan",
         {IDC_PAGE_ACTUATOR_COMBOBOX_24, Ids(IDS_DRYING_FAN_1, 5)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_25, {off, on}},
         Pairs(160, 5)},
        {IDC_SERVICE_RUN_23,
         "CPageActuatorXQ::OnBnClickedBtnAutoPrintAdj",
         {IDC_PAGE_ACTUATOR_COMBOBOX_29, Ids(IDS_RED, 3)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_30, {IDS_ACT_CMP_OFF, IDS_ACT_CMP_ON}},
         Pairs(240, 3)},
    };
}

bool CPageActuatorXQ::HasLedRow() { return theApp.Kind().IsXQ3(); }

BOOL CPageActuatorXQ::OnInitDialog() {
    // The base creates the lists and buttons first, LED row included; its three controls are
    // hidden afterwards, and any the template lacks is passed over.
    CPageActuator::OnInitDialog();
    if (!HasLedRow())
        for (int id : {IDC_PAGE_ACTUATOR_COMBOBOX_29, IDC_PAGE_ACTUATOR_COMBOBOX_30, IDC_SERVICE_RUN_23})
            if (CWnd* p = GetDlgItem(id)) p->ShowWindow(SW_HIDE);
    return TRUE;
}

// Keeps EnableControls away from the hidden LED button. It does not stop a press, which is decided
// by CanPress.
bool CPageActuatorXQ::IsRowAvailable(const Row& row) {
    return row.nButton != IDC_SERVICE_RUN_23 || HasLedRow();
}

// Addresses the printer that is current at the moment of the press. A false result makes PressRow
// write the trace record and show the refusal box.
bool CPageActuatorXQ::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenanceXQ(wCode, 0);
}
