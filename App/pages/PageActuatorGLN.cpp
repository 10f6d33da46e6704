// The GLN rows: the list items and the texts they are compared with are separate entries.
#include "pages/PageActuatorGLN.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

// Supplies the row table of the GLN page and sends its codes. The base fills each list from the
// item strings, then looks up the chosen text among the comparison strings; the position found
// there picks the code. Item and comparison texts must therefore read the same in the string
// table, or the press ends in the unknown value box. No row has a unit list, so the state index
// alone selects the code.
std::vector<CPageActuator::Row> CPageActuatorGLN::MakeRows() {
    const UINT off = IDS_ACT_CMP_OFF, on = IDS_ACT_CMP_ON;
    // Builds a two-state row from consecutive items and codes: first item i + 9 with first code
    // 130 lists i + 9 and i + 10 and sends 130 or 131.
    auto onOff = [&](UINT nButton, const char* pszHandler, UINT nList, UINT nFirstItem, uint16_t wFirstCode) {
        return Row{nButton,
                   pszHandler,
                   {},
                   {nList, {nFirstItem, nFirstItem + 1}, {off, on}},
                   {wFirstCode, static_cast<uint16_t>(wFirstCode + 1)}};
    };
    // Rows take their items by offset from here, three each for the first three rows and two each
    // for the other seven, so inserting a string shifts the items after it.
    const UINT i = IDS_ACT_GLN_ITEM_FIRST;  // the 23 items in row order
    return {
        {IDC_SERVICE_RUN,
         "CPageActuatorGLN::OnBnClickedBtnMdiFwdMot",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX, {i, i + 1, i + 2}, {off, off + 2, off + 3}},
         {110, 111, 112}},
        {IDC_SERVICE_RUN_2,
         "CPageActuatorGLN::OnBnClickedBtnCapMot",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_2, {i + 3, i + 4, i + 5}, {off + 4, off + 5, off + 6}},
         {115, 116, 117}},
        {IDC_SERVICE_RUN_3,
         "CPageActuatorGLN::OnBnClickedBtnPmpWipMot",
         {},
         {IDC_PAGE_ACTUATOR_COMBOBOX_3, {i + 6, i + 7, i + 8}, {off, off + 7, off + 8}},
         {120, 121, 122}},
        onOff(IDC_SERVICE_RUN_4, "CPageActuatorGLN::OnBnClickedBtnFanMot1", IDC_PAGE_ACTUATOR_COMBOBOX_4,
              i + 9, 130),
        onOff(IDC_SERVICE_RUN_5, "CPageActuatorGLN::OnBnClickedBtnFanMot2", IDC_PAGE_ACTUATOR_COMBOBOX_5,
              i + 11, 132),
        onOff(IDC_SERVICE_RUN_6, "CPageActuatorGLN::OnBnClickedBtnFanMot3", IDC_PAGE_ACTUATOR_COMBOBOX_6,
              i + 13, 134),
        onOff(IDC_SERVICE_RUN_7, "CPageActuatorGLN::OnBnClickedBtnFanMot4", IDC_PAGE_ACTUATOR_COMBOBOX_7,
              i + 15, 136),
        onOff(IDC_SERVICE_RUN_8, "CPageActuatorGLN::OnBnClickedBtnHedColFan", IDC_PAGE_ACTUATOR_COMBOBOX_8,
              i + 17, 140),
        onOff(IDC_SERVICE_RUN_9, "CPageActuatorGLN::OnBnClickedBtnRewMot", IDC_PAGE_ACTUATOR_COMBOBOX_9,
              i + 19, 145),
        onOff(IDC_SERVICE_RUN_10, "CPageActuatorGLN::OnBnClickedBtnMotColFan", IDC_PAGE_ACTUATOR_COMBOBOX_10,
              i + 21, 150),
    };
}

bool CPageActuatorGLN::Send(uint16_t wCode) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenance(wCode);
}
