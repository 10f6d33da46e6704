// The ZW rows. Supply motors follow the ink count, the supply actions the capability; the state
// index follows the text, so a shorter list still sends the code of its action.
#include "pages/PageActuatorZW.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
constexpr UINT kIonizerKinds = 14782, kDryerGroup = 14671, kDryerList = 14672, kDryerButton = 14673;
}

std::vector<CPageActuator::Row> CPageActuatorZW::MakeRows() {
    const UINT off = IDS_ACT_CMP_OFF, on = IDS_ACT_CMP_ON;
    auto one = [&](UINT nButton, const char* pszHandler, UINT nList, uint16_t wFirst) {
        return Row{nButton, pszHandler, {}, {nList, {off, on}}, Pairs(wFirst, 1)};
    };
    std::vector<uint16_t> supply;
    for (int k = 0; k < 28; ++k) supply.push_back(static_cast<uint16_t>(170 + k));
    const std::vector<UINT> actions = Ids(14793, 4);
    const std::vector<UINT> offered =
        theApp.Kind().HasModelVariant() ? std::vector<UINT>{14793, 14795, 14796} : actions;
    std::vector<UINT> ionizers{14799};
    if (theApp.Kind().HasXQ3Bit()) ionizers.push_back(14800);
    return {
        {14646,
         "CPageActuatorZW::OnBnClickedBtnMediaHeater",
         {},
         {14656, {off, 14763, 14764}},
         {210, 211, 212}},
        {14647, "CPageActuatorZW::OnBnClickedBtnHeadHeater", {}, {14657, {off, 14732}}, {220, 221}},
        one(14776, "CPageActuatorZW::OnBnClickedBtnRearFan", 14783, 160),
        one(14772, "CPageActuatorZW::OnBnClickedBtnCarriageCoolFan", 14777, 140),
        one(14773, "CPageActuatorZW::OnBnClickedBtnMistExhaustFan", 14778, 150),
        {14654,
         "CPageActuatorZW::OnBnClickedBtnSuctionFan",
         {14667, Ids(14753, 4)},
         {14668, {off, on}},
         Pairs(130, 4)},
        {14797, "CPageActuatorZW::OnBnClickedBtnPower", {}, {14798, {off, on}}, {249, 248}},
        {14774,
         "CPageActuatorZW::OnBnClickedBtnAutoPrintAdj",
         {14780, Ids(14765, 3)},
         {14781, {off, on}},
         Pairs(242, 3)},
        {14605,
         "CPageActuatorZW::OnBnClickedBtnPumpWipeMotor",
         {},
         {14613, {IDS_ZW_STOP, 14788, 14787, 14789, 14790}},
         {113, 115, 117, 116, 114}},
        {14604,
         "CPageActuatorZW::OnBnClickedBtnCapMotor",
         {},
         {14612, {IDS_ZW_STOP, 14791, 14792}},
         {110, 111, 112}},
        one(14621, "CPageActuatorZW::OnBnClickedBtnRewindMotor", 14619, 230),
        {14651,
         "CPageActuatorZW::OnBnClickedBtnSupplyMotor",
         {14663, Ids(14745, theApp.m_nInkColors == 6 ? 6 : 7)},
         {14664, offered, actions},
         supply},
        one(14785, "CPageActuatorZW::OnBnClickedBtnRewindEleClutch", 14786, 232),
        {14649,
         "CPageActuatorZW::OnBnClickedBtnAirValve",
         {14660, Ids(14741, 3)},
         {14661, {IDS_ZW_CLOSE, IDS_ZW_OPEN}},
         {121, 120, 123, 122, 125, 124}},
        {14775,
         "CPageActuatorZW::OnBnClickedBtnIonizer",
         {kIonizerKinds, ionizers, {14799, 14800, 14801}},
         {14769, {off, on}},
         {240, 241, 250, 251, 262, 263}},
        one(kDryerButton, "CPageActuatorZW::OnBnClickedBtnDryerSystem", kDryerList, 260),
    };
}

BOOL CPageActuatorZW::OnInitDialog() {
    CPageActuator::OnInitDialog();
    SetTrafficSignModeEnabled();
    return TRUE;
}

bool CPageActuatorZW::IsDryerAvailable() {
    if (theApp.Kind().HasExternalDryer()) return true;
    return theApp.TrafficSignModeUnlocked != 0 && theApp.TrafficSignModeOn != 0;
}

void CPageActuatorZW::SetTrafficSignModeEnabled() {
    const std::string bar = res::Resources::LoadString(IDS_BAR_TYPE_IONIZER);
    if (bar.empty()) {
        theApp.m_TraceLog.Add("CPageActuatorZW::SetTrafficSignModeEnabled", -1, 14801);
        return;
    }
    CMyCombo* kinds = ListOf(kIonizerKinds);
    const int found = kinds ? kinds->FindString(-1, bar) : CB_ERR;
    const bool available = IsDryerAvailable();
    for (UINT id : {kDryerGroup, kDryerList, kDryerButton})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->ShowWindow(available ? SW_SHOW : SW_HIDE);
    if (!kinds) return;
    if (!available && found != CB_ERR) {
        kinds->DeleteString(static_cast<UINT>(found));
    } else if (available && found == CB_ERR) {
        kinds->SetItem(14801, -1, 0);
    }
}

bool CPageActuatorZW::CanPress(const Row& row) { return row.nButton != kDryerButton || IsDryerAvailable(); }

bool CPageActuatorZW::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenanceZW(wCode, 0);
}
