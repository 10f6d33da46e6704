// The GLN rows: the list items and the texts they are compared with are separate entries.
#include "pages/PageActuatorGLN.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "res/service_ids.h"

std::vector<CPageActuator::Row> CPageActuatorGLN::MakeRows() {
    const UINT off = IDS_ACT_CMP_OFF, on = IDS_ACT_CMP_ON;
    auto onOff = [&](UINT nButton, const char* pszHandler, UINT nList, UINT nFirstItem, uint16_t wFirstCode) {
        return Row{nButton,
                   pszHandler,
                   {},
                   {nList, {nFirstItem, nFirstItem + 1}, {off, on}},
                   {wFirstCode, static_cast<uint16_t>(wFirstCode + 1)}};
    };
    const UINT i = IDS_ACT_GLN_ITEM_FIRST;  // the 23 items in row order
    return {
        {14603,
         "CPageActuatorGLN::OnBnClickedBtnMdiFwdMot",
         {},
         {14610, {i, i + 1, i + 2}, {off, off + 2, off + 3}},
         {110, 111, 112}},
        {14604,
         "CPageActuatorGLN::OnBnClickedBtnCapMot",
         {},
         {14612, {i + 3, i + 4, i + 5}, {off + 4, off + 5, off + 6}},
         {115, 116, 117}},
        {14605,
         "CPageActuatorGLN::OnBnClickedBtnPmpWipMot",
         {},
         {14613, {i + 6, i + 7, i + 8}, {off, off + 7, off + 8}},
         {120, 121, 122}},
        onOff(14606, "CPageActuatorGLN::OnBnClickedBtnFanMot1", 14614, i + 9, 130),
        onOff(14607, "CPageActuatorGLN::OnBnClickedBtnFanMot2", 14615, i + 11, 132),
        onOff(14608, "CPageActuatorGLN::OnBnClickedBtnFanMot3", 14616, i + 13, 134),
        onOff(14609, "CPageActuatorGLN::OnBnClickedBtnFanMot4", 14617, i + 15, 136),
        onOff(14611, "CPageActuatorGLN::OnBnClickedBtnHedColFan", 14618, i + 17, 140),
        onOff(14621, "CPageActuatorGLN::OnBnClickedBtnRewMot", 14619, i + 19, 145),
        onOff(14623, "CPageActuatorGLN::OnBnClickedBtnMotColFan", 14620, i + 21, 150),
    };
}

bool CPageActuatorGLN::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenance(wCode);
}
