// The XQ rows; the LED row is there only on the -2x printers with the newer head layout.
#include "pages/PageActuatorXQ.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "res/service_ids.h"

std::vector<uint16_t> CPageActuatorXQ::Pairs(uint16_t wFirst, int nUnits) {
    std::vector<uint16_t> v;
    for (int k = 0; k < 2 * nUnits; ++k) v.push_back(static_cast<uint16_t>(wFirst + k));
    return v;
}

std::vector<UINT> CPageActuatorXQ::Ids(UINT nFirst, int n) {
    std::vector<UINT> v;
    for (int k = 0; k < n; ++k) v.push_back(nFirst + static_cast<UINT>(k));
    return v;
}

std::vector<CPageActuator::Row> CPageActuatorXQ::MakeRows() {
    const UINT off = IDS_OFF, on = IDS_ON;
    std::vector<uint16_t> supply;
    for (int k = 0; k < 32; ++k) supply.push_back(static_cast<uint16_t>(170 + k));
    return {
        {14646,
         "CPageActuatorXQ::OnBnClickedBtnMediaHeater",
         {},
         {14656, {off, 14730, 14731}},
         {210, 211, 212}},
        {14647, "CPageActuatorXQ::OnBnClickedBtnHeadHeater", {}, {14657, {off, 14732}}, {220, 221}},
        {14604,
         "CPageActuatorXQ::OnBnClickedBtnCapMotor",
         {},
         {14612, {IDS_STOP, IDS_OPEN, IDS_CLOSE}},
         {110, 111, 112}},
        {14650,
         "CPageActuatorXQ::OnBnClickedBtnWipeMotor",
         {},
         {14662, {IDS_STOP, 14733, 14734}},
         {113, 114, 115}},
        {14652, "CPageActuatorXQ::OnBnClickedBtnGapSensor", {}, {14665, {IDS_UP, IDS_DOWN}}, {230, 231}},
        {14653, "CPageActuatorXQ::OnBnClickedBtnExhaustFan", {}, {14666, {off, on}}, {150, 151}},
        {14611, "CPageActuatorXQ::OnBnClickedBtnHeadCoolFan", {}, {14618, {off, on}}, {140, 141}},
        {14648,
         "CPageActuatorXQ::OnBnClickedBtnPumpMotor",
         {14658, Ids(14739, 2)},
         {14659, {off, on}},
         Pairs(116, 2)},
        {14649,
         "CPageActuatorXQ::OnBnClickedBtnAirValve",
         {14660, Ids(14741, 4)},
         {14661, {IDS_CLOSE, IDS_OPEN}},
         {121, 120, 123, 122, 125, 124, 127, 126}},
        {14651,
         "CPageActuatorXQ::OnBnClickedBtnSupplyMotor",
         {14663, Ids(14745, 8)},
         {14664, Ids(14735, 4)},
         supply},
        {14654,
         "CPageActuatorXQ::OnBnClickedBtnSuctionFan",
         {14667, Ids(14753, 5)},
         {14668, {off, on}},
         Pairs(130, 5)},
        {14655,
         "CPageActuatorXQ::OnBnClickedBtnMediaDryFan",
         {14669, Ids(14758, 5)},
         {14670, {off, on}},
         Pairs(160, 5)},
        {14774,
         "CPageActuatorXQ::OnBnClickedBtnAutoPrintAdj",
         {14780, Ids(14765, 3)},
         {14781, {IDS_ACT_CMP_OFF, IDS_ACT_CMP_ON}},
         Pairs(240, 3)},
    };
}

bool CPageActuatorXQ::HasLedRow() { return theApp.Kind().IsXQ3(); }

BOOL CPageActuatorXQ::OnInitDialog() {
    CPageActuator::OnInitDialog();
    if (!HasLedRow())
        for (int id : {14780, 14781, 14774})
            if (CWnd* p = GetDlgItem(id)) p->ShowWindow(SW_HIDE);
    return TRUE;
}

bool CPageActuatorXQ::IsRowAvailable(const Row& row) { return row.nButton != 14774 || HasLedRow(); }

bool CPageActuatorXQ::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenanceXQ(wCode, 0);
}
