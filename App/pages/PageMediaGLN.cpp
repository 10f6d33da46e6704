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
// Moves media settings between the bytes of a slot in m_working and the page's controls, while
// CPageMedia runs the page through the overrides and kLayout. Combos with a fixed item list are
// table rows; smart pass and cleaning have their own code because the printer decides their lists.
// Attaching, output and input each ask the printer kind again, so all three must get the same
// answer. Rest length and the bidirectional corrections go straight into the slot, without passing
// through page controls.
const MediaSlotLayout kLayout = {6, 6, 6, 116, 8, {24, 26, 28}, 108, 110, 55, 131, 103.0, "CPageMediaGLN"};
constexpr int kSmartPass = 104, kCleaning = 105;

// Decides both the smart pass item count and the first item's value: two items from 2 upwards with
// the variant, otherwise three from 1 upwards.
bool HighSmartPass() { return theApp.Kind().HasModelVariant(); }
bool TwoCleaningModes() { return theApp.Kind().FeatureLevel() == 0 || HighSmartPass(); }

}  // namespace

// The records are handed over in the body because they are members of this class and are
// constructed only after the base.
CPageMediaGLN::CPageMediaGLN() : CPageMedia(kLayout) { UseSetRecords(m_copy, m_scratch); }

// Each row gives control, slot byte, first string, item count and the item selected at first. Keep
// the 1s in the last column in step with bytes 13 and 30 in SetDefaultMediaData.
std::vector<CPageMedia::ComboField> CPageMediaGLN::PlainCombos() const {
    return {
        {IDC_MEDIA_PRINT_MODE, 13, IDS_FAST, 4, 1},
        {IDC_MEDIA_DENSITY, 15, IDS_NORMAL_2, 2, 0},
        {IDC_MEDIA_PRINT_DIR, 14, IDS_BIDIRECTIONAL, 2, 0},
        {IDC_PAGE_MEDIA_COMBOBOX, 16, IDS_NONE, 5, 0},
        {IDC_MEDIA_EDGE_GUARD, 17, IDS_USED, 2, 0},
        {IDC_MEDIA_SKEW_CHECK, 22, IDS_MEDIA_SKEW_CHECK, 2, 0},
        {IDC_MEDIA_FEED_MODE, 18, IDS_SEQUENCE_1, 2, 0},
        {IDC_MEDIA_WIND_MODE, 19, IDS_MEDIA_WIND_MODE, 2, 0},
        {IDC_PAGE_MEDIA_COMBOBOX_2, 20, IDS_NORMAL_3, 2, 0},
        {IDC_MEDIA_SUCTION_FAN, 21, IDS_NORMAL_4, 2, 0},
        {IDC_MEDIA_COLOR_STRIPE, 30, IDS_MEDIA_COLOR_STRIPE, 2, 1},
        {IDC_PAGE_MEDIA_COMBOBOX_3, 31, IDS_STANDARD, 2, 0},
        {IDC_MEDIA_FEED_PRIORITY, 7, IDS_MEDIA_FEED_PRIORITY, 2, 0},
        {IDC_PAGE_MEDIA_COMBOBOX_4, 12, IDS_DATA_PRIORITY, 2, 0},
        {IDC_MEDIA_HEATER_PRIORITY, 23, IDS_MEDIA_HEATER_PRIORITY, 2, 0},
    };
}

void CPageMediaGLN::AttachFamilyControls() {
    if (HighSmartPass())
        m_comboSmartPass.Attach(this, IDC_MEDIA_SMART_PASS, IDS_MEDIUM, 2, 0);
    else
        m_comboSmartPass.Attach(this, IDC_MEDIA_SMART_PASS, IDS_LOW, 3, 0);
    // Here the byte is the item position in either list, so no offset is needed as with smart
    // pass.
    if (TwoCleaningModes())
        m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING, IDS_ON_2, 2, 1);
    else
        m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING, IDS_SAVE, 3, 1);
}

void CPageMediaGLN::OutputFamilyFields(int nSlot) {
    const uint8_t* p = Slot(m_working, nSlot);
    // Byte 3 selects item 1 with the variant and item 2 without it.
    m_comboSmartPass.SetCurSel(p[kSmartPass] - (HighSmartPass() ? 2 : 1));
    m_comboCleaning.SetCurSel(p[kCleaning]);
}

void CPageMediaGLN::InputFamilyFields(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    // A negative selection means no item is shown; the byte then keeps its value.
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
        // Five bytes are copied without a terminator, so what Clear left in bytes 5 to 7 follows
        // the name.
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
    // The slot is written only after a successful request, so a failure keeps the old length.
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
    // A set is 24 bytes, left values first and right values 12 bytes later, which leaves room for
    // six of each. Set 3 starts at 32 + 48 = 80 and ends at 103, just before the smart pass byte.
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
    // GetValues delivers the record's form, so nothing is converted on the way back; a cancelled
    // dialog never gets here.
    dlg->GetValues(l, r);
    std::memcpy(set, l, sizeof l);
    std::memcpy(set + 12, r, sizeof r);
}
