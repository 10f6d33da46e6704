// The GLN slot: the plain combos as a table, smart pass and cleaning mode by the capability word.
#include "pages/PageMediaGLN.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgAdjValGLN.h"
#include "records/InfoCurrentGLN.h"
#include "records/StructIniCnvGLN.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
const MediaSlotLayout kLayout = {6, 6, 6, 116, 8, {24, 26, 28}, 108, 110, 55, 131, 103.0, "CPageMediaGLN"};
constexpr int kSmartPass = 104, kCleaning = 105;

bool HighSmartPass() { return theApp.Kind().HasModelVariant(); }
bool TwoCleaningModes() { return theApp.Kind().FeatureLevel() == 0 || HighSmartPass(); }

}  // namespace

CPageMediaGLN::CPageMediaGLN() : CPageMedia(kLayout) { UseSetRecords(m_copy, m_scratch); }

std::vector<CPageMedia::ComboField> CPageMediaGLN::PlainCombos() const {
    return {
        {11605, 13, 16126, 4, 1}, {11607, 15, 11710, 2, 0}, {11608, 14, 11712, 2, 0},
        {11609, 16, 11714, 5, 0}, {11610, 17, 11719, 2, 0}, {11611, 22, 11721, 2, 0},
        {11612, 18, 11724, 2, 0}, {11613, 19, 11730, 2, 0}, {11614, 20, 11732, 2, 0},
        {11615, 21, 11734, 2, 0}, {11622, 30, 11736, 2, 1}, {11623, 31, 11738, 2, 0},
        {11626, 7, 11745, 2, 0},  {11627, 12, 11747, 2, 0}, {11628, 23, 11749, 2, 0},
    };
}

void CPageMediaGLN::AttachFamilyControls() {
    if (HighSmartPass())
        m_comboSmartPass.Attach(this, IDC_MEDIA_SMART_PASS, IDS_MEDIUM, 2, 0);
    else
        m_comboSmartPass.Attach(this, IDC_MEDIA_SMART_PASS, IDS_LOW, 3, 0);
    if (TwoCleaningModes())
        m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING, IDS_ON_2, 2, 1);
    else
        m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING, IDS_SAVE, 3, 1);
}

void CPageMediaGLN::OutputFamilyFields(int nSlot) {
    const uint8_t* p = Slot(m_working, nSlot);
    m_comboSmartPass.SetCurSel(p[kSmartPass] - (HighSmartPass() ? 2 : 1));
    m_comboCleaning.SetCurSel(p[kCleaning]);
}

void CPageMediaGLN::InputFamilyFields(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    if (m_comboSmartPass.GetCurSel() >= 0)
        p[kSmartPass] = static_cast<uint8_t>(m_comboSmartPass.GetCurSel() + (HighSmartPass() ? 2 : 1));
    if (m_comboCleaning.GetCurSel() >= 0) p[kCleaning] = static_cast<uint8_t>(m_comboCleaning.GetCurSel());
}

void CPageMediaGLN::EnableFamilyControls(bool bEnable) {
    m_comboSmartPass.EnableWindow(bEnable);
    m_comboCleaning.EnableWindow(bEnable);
}

void CPageMediaGLN::SetDefaultMediaData() {
    m_working.Clear();
    for (int i = 0; i < 20; ++i) {
        uint8_t* p = Slot(m_working, i);
        std::memcpy(p, "PAPER", 5);
        const uint16_t feed = 10000, wait = 10, heat = 135;
        std::memcpy(p + 8, &feed, 2);
        p[13] = 1;
        p[30] = 1;
        p[kCleaning] = 1;
        std::memcpy(p + 110, &wait, 2);
        for (int h = 0; h < 3; ++h) std::memcpy(p + HeaterOffsets()[h], &heat, 2);
    }
}

std::unique_ptr<CStructIniCnv> CPageMediaGLN::MakeConverter() { return std::make_unique<CStructIniCnvGLN>(); }

int CPageMediaGLN::ReadPrinterInfo() {
    CUsbIf usb = CurrentUsb();
    return usb.GetPrinterInfo(m_printer);
}

bool CPageMediaGLN::UpdateRestLength(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    CInfoCurrentGLN current;
    CUsbIf usb = CurrentUsb();
    if (!p || usb.GetCurrentInfo(current) < 0) return false;
    const uint32_t rest = current.GetUInt32(20);
    std::memcpy(p + RestLengthOffset(), &rest, 4);
    return true;
}

void CPageMediaGLN::RunBiDirDialog(int nSet, int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    if (!p || nSet < 1 || nSet > 3) return;
    CDlgAdjVal1GLN d1;
    CDlgAdjVal2GLN d2;
    CDlgAdjVal3GLN d3;
    CDlgAdjValGLN* dlg = nSet == 1   ? static_cast<CDlgAdjValGLN*>(&d1)
                         : nSet == 2 ? static_cast<CDlgAdjValGLN*>(&d2)
                                     : static_cast<CDlgAdjValGLN*>(&d3);
    uint8_t* set = p + 32 + 24 * (nSet - 1);
    for (int i = 0; i < CDlgAdjValGLN::kRows; ++i) {
        int16_t l = 0, r = 0;
        std::memcpy(&l, set + 2 * i, 2);
        std::memcpy(&r, set + 12 + 2 * i, 2);
        dlg->m_nValueL[i] = CDlgAdjustValue::ToDisplayValue(l);
        dlg->m_nValueR[i] = CDlgAdjustValue::ToDisplayValue(r);
    }
    if (dlg->DoModal() != IDOK) return;
    int16_t l[CDlgAdjValGLN::kRows] = {}, r[CDlgAdjValGLN::kRows] = {};
    dlg->GetValues(l, r);
    std::memcpy(set, l, sizeof l);
    std::memcpy(set + 12, r, sizeof r);
}
