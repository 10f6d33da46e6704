// The XQ slot: plain combos by model group as a table; image quality, smart pass, cleaning mode,
// roll-end detection and feed mode by their own rules.
#include "pages/PageMediaXQ.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgAdjValXQ.h"
#include "records/InfoCurrentXQ.h"
#include "records/StructIniCnvXQ.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Carries settings between 256-byte slots and the controls for three model groups, with CPageMedia
// calling the overrides. Group() decides which combos exist and how a selection maps to a byte, so
// attaching, output and input must see the same model. Most values are copied by item position,
// but some need a swap, an offset or the item's own data. Output can also change the slot: a feed
// mode the printer does not offer is reset in m_working. The feed mode list and the current media
// index depend on m_printer, which ReadPrinterInfo fills.
const MediaSlotLayout kLayout = {8, 8, 8, 12, 16, {18, 20, 22}, 186, 188, 70, 158, 106.0, "CPageMediaXQ"};
// Byte 252 has two meanings: image quality for group XQ and smart pass for XQ2. Bytes 184 and 190
// each start a signed 16-bit value.
constexpr int kBackFeed = 184, kHeadHeight = 190, kRollEnd = 224, kFeedMode = 247, kSmartPass = 252,
              kCleaning = 253, kDensity = 9;
// XQ3 cleaning items and the value each stands for.
constexpr UINT kCleaningXQ3[5][2] = {{IDS_BEFORE_AND_AFTER_PRINTING, 0},
                                     {IDS_BEFORE_AND_DURING_PRINTING_1, 1},
                                     {IDS_BEFORE_AND_DURING_PRINTING_2, 2},
                                     {IDS_SAVE_2, 4},
                                     {IDS_OFF_5, 3}};

// Copying the bytes avoids a misaligned or wrongly typed access, and the signed type keeps
// negative corrections negative.
int16_t Get16(const uint8_t* p) {
    int16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}
// The cast keeps 16 bits only, so callers must pass values in range, as the back feed spin does
// with -2000 to 2000.
void Put16(uint8_t* p, int v) {
    const int16_t s = static_cast<int16_t>(v);
    std::memcpy(p, &s, 2);
}
}  // namespace

CPageMediaXQ::CPageMediaXQ() : CPageMedia(kLayout) { UseSetRecords(m_copy, m_scratch); }

// A model other than XQ and XQ2 is treated as XQ3, so a newly added model lands there unless it is
// named here.
PrinterModel CPageMediaXQ::Group() {
    const PrinterModel m = theApp.Kind().Model();
    return m == PrinterModel::XQ || m == PrinterModel::XQ2 ? m : PrinterModel::XQ3;
}

// Swaps the first two items and passes the rest through, so item 2 stays 2. A negative item would
// pass through too, which is why the caller tests for a selection first.
int CPageMediaXQ::CleaningModeFromText(int nItem) { return nItem == 0 ? 1 : nItem == 1 ? 0 : nItem; }

// Values outside 0 to 4 fall back to item 0. A stored 7 is therefore shown as off, and the next
// input writes it back as 1.
int CPageMediaXQ::CleaningModeToText(int nValue) {
    if (nValue == 0) return 1;
    return nValue >= 2 && nValue <= 4 ? nValue : 0;
}

std::vector<CPageMedia::ComboField> CPageMediaXQ::PlainCombos() const {
    std::vector<ComboField> v = {
        {IDC_MEDIA_EDGE_GUARD, 246, IDS_USED, 2, 0},
        {IDC_MEDIA_SKEW_CHECK, 251, IDS_MEDIA_SKEW_CHECK, 2, 0},
        {IDC_MEDIA_BACKFEED_MODE, 248, IDS_RETURN, 2, 0},
        {IDC_MEDIA_SUCTION_FAN, 249, IDS_MEDIA_SUCTION_FAN, 4, 0},
        {IDC_MEDIA_COLOR_STRIPE, 250, IDS_MEDIA_COLOR_STRIPE, 2, 1},
        {IDC_MEDIA_FEED_PRIORITY, 241, IDS_MEDIA_FEED_PRIORITY, 2, 0},
        {IDC_MEDIA_HEATER_PRIORITY, 242, IDS_MEDIA_HEATER_PRIORITY, 2, 0},
    };
    const PrinterModel g = Group();
    // XQ3 has carriage speed and byte 225 in place of print direction and byte 240.
    if (g != PrinterModel::XQ3) {
        v.push_back({IDC_MEDIA_PRINT_DIR, 244, IDS_BIDIRECTIONAL, 2, 0});
        v.push_back({IDC_PAGE_MEDIA_COMBOBOX_4, 240, IDS_DATA_PRIORITY, 2, 0});
    } else {
        v.push_back({IDC_MEDIA_CARRIAGE_SPEED, 254, IDS_MEDIA_CARRIAGE_SPEED, 2, 0});
        v.push_back({IDC_PAGE_MEDIA_COMBOBOX_5, 225, IDS_STOP_PRINTING, 4, 0});
    }
    if (g == PrinterModel::XQ2) v.push_back({IDC_MEDIA_DENSITY, kDensity, IDS_NORMAL_2, 2, 0});
    return v;
}

void CPageMediaXQ::AttachFamilyControls() {
    const PrinterModel g = Group();
    // XQ3 attaches no quality combo at all, so later code must test the group or the window before
    // using it.
    if (g == PrinterModel::XQ) m_comboQuality.Attach(this, IDC_MEDIA_IMAGE_QUALITY, IDS_OFF_3, 5, 0);
    if (g == PrinterModel::XQ2) {
        if (theApp.Kind().HasModelVariant())
            m_comboQuality.Attach(this, IDC_MEDIA_SMART_PASS, IDS_MEDIUM, 2, 0);
        else
            m_comboQuality.Attach(this, IDC_MEDIA_SMART_PASS, IDS_LOW, 3, 0);
    }
    m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING);
    if (g == PrinterModel::XQ3) {
        // The list order differs from the values: the fourth item stands for 4 and the fifth for
        // 3. The value is stored as item data so that position never reaches the slot.
        for (int i = 0; i < 5; ++i)
            m_comboCleaning.SetItemWithParam(kCleaningXQ3[i][0], static_cast<int>(kCleaningXQ3[i][1]), i, 0);
    } else {
        m_comboCleaning.SetItems(IDS_MODE_1, 4, 0);
    }
    m_comboRollEnd.Attach(this, IDC_MEDIA_ROLL_END, IDS_DETECTION_MODE_1, 2, 0);
    // The combo is attached even where it is hidden, so output can still set it; input skips it at
    // this level and the byte keeps its value.
    if (theApp.Kind().FeatureLevel() == 0) {
        ShowDlgItem(IDC_MEDIA_ROLL_END, false);
        ShowDlgItem(IDC_MEDIA_ROLL_END_LABEL, false);
    }
    // Four items are only the starting list; from level 2 on, output rebuilds it once the printer
    // information is known.
    m_comboFeedMode.Attach(this, IDC_MEDIA_FEED_MODE, IDS_SEQUENCE_1, 4, 0);
    m_editHeadHeight.Attach(this, IDC_MEDIA_HEAD_HEIGHT_EDIT, 1, 0.0f);
    m_editBackFeed.Attach(this, IDC_MEDIA_BACK_FEED_EDIT, 5);
    // One decimal is shown; only XQ3 excludes negative heights.
    m_spinHeadHeight.Attach(this, IDC_MEDIA_HEAD_HEIGHT_SPIN, 1, g == PrinterModel::XQ3 ? 0.0 : -0.3, 1.0,
                            0.0);
    m_spinBackFeed.Attach(this, IDC_MEDIA_BACK_FEED_SPIN, -2000, 2000, 0, TRUE);
}

void CPageMediaXQ::OutputFamilyFields(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    const PrinterModel g = Group();
    if (g == PrinterModel::XQ) m_comboQuality.SetCurSel(CleaningModeToText(p[kSmartPass]));
    if (g == PrinterModel::XQ2)
        m_comboQuality.SetCurSel(p[kSmartPass] - (theApp.Kind().HasModelVariant() ? 2 : 1));
    // XQ3 must be selected by item data because its positions and values differ; the other groups
    // store the position itself.
    if (g == PrinterModel::XQ3)
        m_comboCleaning.SelectByData(p[kCleaning]);
    else
        m_comboCleaning.SetCurSel(p[kCleaning]);
    m_comboRollEnd.SetCurSel(p[kRollEnd]);
    if (theApp.Kind().FeatureLevel() >= 2) {
        // Printers of this level offer four or six feed modes; a mode beyond them becomes sequence 1.
        const int count = m_printer.GetUInt8(432) == 1 ? 6 : 4;
        // The correction goes into the slot as well, so byte and selection agree. With four modes,
        // a stored 5 becomes 0.
        if (p[kFeedMode] >= count) p[kFeedMode] = 0;
        m_comboFeedMode.ResetContent();
        m_comboFeedMode.SetItems(IDS_SEQUENCE_1, count, p[kFeedMode]);
    } else {
        m_comboFeedMode.SetCurSel(p[kFeedMode]);
    }
    // Spin and edit box are both set here, while input reads the spin alone.
    m_spinBackFeed.SetPos(Get16(p + kBackFeed));
    m_editBackFeed.SetWindowText(std::to_string(Get16(p + kBackFeed)));
    // The slot holds hundredths: -30 is shown as -0.3.
    m_spinHeadHeight.SetValue(static_cast<float>(Get16(p + kHeadHeight)) * 0.01f, 1, true);
}

void CPageMediaXQ::InputFamilyFields(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    const PrinterModel g = Group();
    if (g == PrinterModel::XQ && m_comboQuality.GetCurSel() >= 0)
        p[kSmartPass] = static_cast<uint8_t>(CleaningModeFromText(m_comboQuality.GetCurSel()));
    if (g == PrinterModel::XQ2 && m_comboQuality.GetCurSel() >= 0)
        p[kSmartPass] =
            static_cast<uint8_t>(m_comboQuality.GetCurSel() + (theApp.Kind().HasModelVariant() ? 2 : 1));
    // Both calls are tested for a negative result below, which leaves the byte as it was when no
    // item is selected.
    const int cleaning =
        g == PrinterModel::XQ3 ? m_comboCleaning.GetSelectedData() : m_comboCleaning.GetCurSel();
    if (cleaning >= 0) p[kCleaning] = static_cast<uint8_t>(cleaning);
    if (theApp.Kind().FeatureLevel() != 0 && m_comboRollEnd.GetCurSel() >= 0)
        p[kRollEnd] = static_cast<uint8_t>(m_comboRollEnd.GetCurSel());
    if (m_comboFeedMode.GetCurSel() >= 0) p[kFeedMode] = static_cast<uint8_t>(m_comboFeedMode.GetCurSel());
    Put16(p + kBackFeed, m_spinBackFeed.GetPos());
    // The raw position counts tenths and the slot hundredths, so 0.8 is position 8 and is stored
    // as 80.
    Put16(p + kHeadHeight, m_spinHeadHeight.GetRawPos() * 10);
}

void CPageMediaXQ::EnableFamilyControls(bool bEnable) {
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The window test below covers the quality combo that XQ3 never attaches.
    for (CWnd* w : {static_cast<CWnd*>(&m_comboQuality), static_cast<CWnd*>(&m_comboCleaning),
                    static_cast<CWnd*>(&m_comboRollEnd), static_cast<CWnd*>(&m_comboFeedMode),
                    static_cast<CWnd*>(&m_editBackFeed), static_cast<CWnd*>(&m_spinBackFeed),
                    static_cast<CWnd*>(&m_editHeadHeight), static_cast<CWnd*>(&m_spinHeadHeight)})
        if (w->GetSafeHwnd()) w->EnableWindow(bEnable);
}

void CPageMediaXQ::SetDefaultMediaData() { ResetMediaData(); }

std::unique_ptr<CStructIniCnv> CPageMediaXQ::MakeConverter() { return std::make_unique<CStructIniCnvXQ>(); }

int CPageMediaXQ::ReadPrinterInfo() {
    // Clearing first discards the values of an earlier read, which would otherwise still decide
    // the current media index and the number of feed modes.
    m_printer.Clear();
    CUsbIf usb = CurrentUsb();
    return usb.GetPrinterInfo(m_printer);
}

bool CPageMediaXQ::UpdateRestLength(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    CInfoCurrentXQ current;
    CUsbIf usb = CurrentUsb();
    // The null test comes first, so an invalid slot sends no request, and a failed request leaves
    // the slot unchanged.
    if (!p || usb.GetCurrentInfo(current) < 0) return false;
    const uint32_t rest = current.GetUInt32(20);
    std::memcpy(p + RestLengthOffset(), &rest, 4);
    return true;
}

void CPageMediaXQ::RunBiDirDialog(int nSet, int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    if (!p || nSet < 1 || nSet > 4) return;
    CDlgAdjVal1XQ d1;
    CDlgAdjVal2XQ d2;
    CDlgAdjVal3XQ d3;
    CDlgAdjVal4XQ d4;
    // The order of this array ties each set number to its dialog; the range test above keeps the
    // index within 0 to 3.
    CDlgAdjValXQ* dialogs[4] = {&d1, &d2, &d3, &d4};
    CDlgAdjValXQ* dlg = dialogs[nSet - 1];
    // Each set takes 32 bytes, 16 for the left side and 16 for the right, room for eight values
    // each. Set 4 has its left side at 120 and its right side at 136.
    uint8_t* left = p + 24 + 32 * (nSet - 1);
    uint8_t* right = p + 40 + 32 * (nSet - 1);
    for (int i = 0; i < CDlgAdjValXQ::kRows; ++i) {
        dlg->m_nValueL[i] = CDlgAdjustValue::ToDisplayValue(Get16(left + 2 * i));
        dlg->m_nValueR[i] = CDlgAdjustValue::ToDisplayValue(Get16(right + 2 * i));
    }
    if (dlg->DoModal() != IDOK) return;
    int16_t l[CDlgAdjValXQ::kRows] = {}, r[CDlgAdjValXQ::kRows] = {};
    dlg->GetValues(l, r);
    std::memcpy(left, l, sizeof l);
    std::memcpy(right, r, sizeof r);
}
