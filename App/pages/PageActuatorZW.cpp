// The ZW rows. Supply motors follow the ink count, the supply actions the capability; the state
// index follows the text, so a shorter list still sends the code of its action.
#include "pages/PageActuatorZW.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Builds the ZW rows from the printer's capabilities and ink count, and keeps the dryer row and
// the bar-type ionizer in step with the traffic-sign mode. Lists may offer fewer texts than a row
// knows, while the code tables keep their full width, so a code does not depend on what is
// offered. The visibility step runs once after the base has built the lists and again whenever a
// panel reports a mode change; it compares the wanted state with the list, so repeating it adds no
// second entry.
constexpr UINT kIonizerKinds = IDC_IONIZER_KINDS, kDryerGroup = IDC_DRYER_GROUP, kDryerList = IDC_DRYER_LIST,
               kDryerButton = IDC_DRYER_BUTTON;
}

std::vector<CPageActuator::Row> CPageActuatorZW::MakeRows() {
    const UINT off = IDS_ACT_CMP_OFF, on = IDS_ACT_CMP_ON;
    // One off/on row on consecutive codes: a first code of 160 sends 160 for off and 161 for on.
    auto one = [&](UINT nButton, const char* pszHandler, UINT nList, uint16_t wFirst) {
        return Row{nButton, pszHandler, {}, {nList, {off, on}}, Pairs(wFirst, 1)};
    };
    std::vector<uint16_t> supply;
    // Sized for seven motors with four actions, codes 170 to 197. With six motors listed, the last
    // four codes are simply not reached.
    for (int k = 0; k < 28; ++k) supply.push_back(static_cast<uint16_t>(170 + k));
    const std::vector<UINT> actions = Ids(IDS_STOP_AT_PUMP_CLOSE, 4);
    // Both forms are compared with all four actions, so the table stays four codes wide per motor.
    // If the chosen text is the fourth action, the second motor gives 1 x 4 + 3 = 7, code 177,
    // even when the list shows three entries.
    const std::vector<UINT> offered =
        theApp.Kind().HasModelVariant()
            ? std::vector<UINT>{IDS_STOP_AT_PUMP_CLOSE, IDS_CARTRIDGE_TO_SUB_TANK, IDS_SUB_TANK_TO_CARTRIDGE}
            : actions;
    // Holds just the kinds shown at the start; the row compares with all three. The bar type is
    // therefore index 2 whether or not the additional ionizer is listed, and its on code is entry
    // 2 x 2 + 1 = 5, code 263.
    std::vector<UINT> ionizers{IDS_IONIZER};
    if (theApp.Kind().HasXQ3Bit()) ionizers.push_back(IDS_ADDITIONAL_IONIZER);
    // Several tables are not ascending and must keep the order of their texts: power off sends 249
    // and on 248, and the medium wipe speed, third in its list, sends 117 while the low speed
    // sends 116.
    return {
        {IDC_SERVICE_RUN_11,
         "CPageActuatorZW::OnBnClickedBtnMediaHeater",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_11, {off, IDS_55_55_55, IDS_45_40_45}},
         {210, 211, 212}},
        {IDC_SERVICE_RUN_12,
         "CPageActuatorZW::OnBnClickedBtnHeadHeater",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_12, {off, IDS_30_C}},
         {220, 221}},
        one(IDC_SERVICE_RUN_25, "CPageActuatorZW::OnBnClickedBtnRearFan", IDC_PAGE_ACTUATOR_COMBOBOX_31, 160),
        one(IDC_SERVICE_RUN_21, "CPageActuatorZW::OnBnClickedBtnCarriageCoolFan",
            IDC_PAGE_ACTUATOR_COMBOBOX_27, 140),
        one(IDC_SERVICE_RUN_22, "CPageActuatorZW::OnBnClickedBtnMistExhaustFan",
            IDC_PAGE_ACTUATOR_COMBOBOX_28, 150),
        {IDC_SERVICE_RUN_19,
         "CPageActuatorZW::OnBnClickedBtnSuctionFan",
         {IDC_PAGE_ACTUATOR_COMBOBOX_22, Ids(IDS_SUCTION_FAN_1, 4)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_23, {off, on}},
         Pairs(130, 4)},
        {IDC_SERVICE_RUN_27,
         "CPageActuatorZW::OnBnClickedBtnPower",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_33, {off, on}},
         {249, 248}},
        {IDC_SERVICE_RUN_23,
         "CPageActuatorZW::OnBnClickedBtnAutoPrintAdj",
         {IDC_PAGE_ACTUATOR_COMBOBOX_29, Ids(IDS_RED, 3)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_30, {off, on}},
         Pairs(242, 3)},
        {IDC_SERVICE_RUN_3,
         "CPageActuatorZW::OnBnClickedBtnPumpWipeMotor",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_3,
          {IDS_ZW_STOP, IDS_WIPE_MOTOR_HIGH_SPEED, IDS_WIPE_MOTOR_MEDIUM_SPEED, IDS_WIPE_MOTOR_LOW_SPEED,
           IDS_SUCTION_PUMP_ON}},
         {113, 115, 117, 116, 114}},
        {IDC_SERVICE_RUN_2,
         "CPageActuatorZW::OnBnClickedBtnCapMotor",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_2, {IDS_ZW_STOP, IDS_CAP_OPEN, IDS_CAP_CLOSE}},
         {110, 111, 112}},
        one(IDC_SERVICE_RUN_9, "CPageActuatorZW::OnBnClickedBtnRewindMotor", IDC_PAGE_ACTUATOR_COMBOBOX_9,
            230),
        {IDC_SERVICE_RUN_16,
         "CPageActuatorZW::OnBnClickedBtnSupplyMotor",
         {IDC_PAGE_ACTUATOR_COMBOBOX_18, Ids(IDS_SUPPLY_MOTOR_1, theApp.m_nInkColors == 6 ? 6 : 7)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_19, offered, actions},
         supply},
        one(IDC_SERVICE_RUN_26, "CPageActuatorZW::OnBnClickedBtnRewindEleClutch",
            IDC_PAGE_ACTUATOR_COMBOBOX_32, 232),
        {IDC_SERVICE_RUN_14,
         "CPageActuatorZW::OnBnClickedBtnAirValve",
         {IDC_PAGE_ACTUATOR_COMBOBOX_15, Ids(IDS_SOLENOID_1, 3)},
         {IDC_PAGE_ACTUATOR_COMBOBOX_16, {IDS_ZW_CLOSE, IDS_ZW_OPEN}},
         {121, 120, 123, 122, 125, 124}},
        {IDC_SERVICE_RUN_24,
         "CPageActuatorZW::OnBnClickedBtnIonizer",
         {kIonizerKinds, ionizers, {IDS_IONIZER, IDS_ADDITIONAL_IONIZER, IDS_BAR_TYPE_IONIZER}},
         {IDC_PAGE_ACTUATOR_COMBOBOX_26, {off, on}},
         {240, 241, 250, 251, 262, 263}},
        one(kDryerButton, "CPageActuatorZW::OnBnClickedBtnDryerSystem", kDryerList, 260),
    };
}

BOOL CPageActuatorZW::OnInitDialog() {
    // Calls the actuator base directly, passing over the XQ step that would hide the LED row; on
    // this page that row is shown on all printers.
    CPageActuator::OnInitDialog();
    // Has to follow the base call, because ListOf finds only lists that the base has already
    // filled.
    SetTrafficSignModeEnabled();
    return TRUE;
}

// An external dryer is enough by itself; otherwise the traffic-sign mode must be both unlocked and
// on.
bool CPageActuatorZW::IsDryerAvailable() {
    if (theApp.Kind().HasExternalDryer()) return true;
    return theApp.TrafficSignModeUnlocked != 0 && theApp.TrafficSignModeOn != 0;
}

void CPageActuatorZW::SetTrafficSignModeEnabled() {
    const std::string bar = res::Resources::LoadString(IDS_BAR_TYPE_IONIZER);
    // Without the text the entry can be neither found nor matched, so the page is left as it
    // stands and the string id goes into the trace.
    if (bar.empty()) {
        theApp.m_TraceLog.Add("CPageActuatorZW::SetTrafficSignModeEnabled", -1, IDS_BAR_TYPE_IONIZER);
        return;
    }
    CMyCombo* kinds = ListOf(kIonizerKinds);
    const int found = kinds ? kinds->FindString(-1, bar) : CB_ERR;
    const bool available = IsDryerAvailable();
    // Done before the check for the ionizer list, so the dryer controls follow the mode even when
    // that list was not created.
    for (UINT id : {kDryerGroup, kDryerList, kDryerButton})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->ShowWindow(available ? SW_SHOW : SW_HIDE);
    if (!kinds) return;
    // Removing or adding an entry leaves the codes of the others unchanged, since a press looks
    // the text up among the row's compared texts.
    if (!available && found != CB_ERR) {
        kinds->DeleteString(static_cast<UINT>(found));
    } else if (available && found == CB_ERR) {
        kinds->SetItem(IDS_BAR_TYPE_IONIZER, -1, 0);
    }
}

// PressRow can also be called without the button, so an unavailable dryer is turned away here,
// before its lists are read and without a box.
bool CPageActuatorZW::CanPress(const Row& row) { return row.nButton != kDryerButton || IsDryerAvailable(); }

bool CPageActuatorZW::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenanceZW(wCode, 0);
}
