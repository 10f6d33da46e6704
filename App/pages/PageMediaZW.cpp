// The ZW slot: the plain combos as a table, feed and cleaning modes by item value, the pending
// current-media choice and the reflective-sheet mode with its preset.
#include "pages/PageMediaZW.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgAdjValZW.h"
#include "pages/ServiceUnits.h"
#include "records/InfoCurrentZW.h"
#include "records/StructIniCnvZW.h"
#include "res/service_ids.h"

namespace {
// Maps slots to controls as a CPageMedia page does, and adds a pending change of the current media
// and the reflective-sheet mode. The pending choice lives in m_nPendingCurrentMedia and reaches
// the slots' marks only when BeforeMediaSet runs; AfterMediaSet then settles it. Switching the
// sheet mode on saves the affected controls in m_backup, loads the preset and locks them, and
// switching it off loads the backup. Both work on the controls, and the slot follows through the
// input methods. Which controls are enabled is worked out again after each change, with the more
// specific rules last.
const MediaSlotLayout kLayout = {8, 6, 8, 12, 16, {18, 20, 22}, 186, 188, 55, 131, 106.0, "CPageMediaZW"};
constexpr int kPrintMediaAmount = 108;

// Feed-mode and cleaning-mode items with the value each stands for, and the function level from
// which an item is offered.
struct ValueItem {
    UINT nString;
    int nValue;
    unsigned nFromLevel;
};
constexpr ValueItem kFeedModeLevel0[] = {{IDS_MEDIA_FEED_NORMAL, 0, 0},
                                         {IDS_MEDIA_FEED_PEEL_WEAK, 1, 0},
                                         {IDS_MEDIA_FEED_PEEL_STRONG, 2, 0},
                                         {IDS_MEDIA_FEED_WRINKLE, 3, 0}};
// Value 4 stands before value 3, so from the fourth item on position and value differ; the combo
// must be read and selected by item data.
constexpr ValueItem kFeedModeLater[] = {{IDS_MEDIA_FEED_NORMAL, 0, 0},
                                        {IDS_MEDIA_FEED_PEEL_WEAK, 1, 0},
                                        {IDS_MEDIA_FEED_PEEL_STRONG, 2, 0},
                                        {IDS_MEDIA_FEED_PEEL_STRONGEST, 4, 0},
                                        {IDS_MEDIA_FEED_WRINKLE, 3, 0}};
// The third item needs level 2. Off is therefore the third item on lower levels and the fourth
// from level 2, but its value is 1 in both cases.
constexpr ValueItem kCleaningModes[] = {{IDS_MEDIA_CLEAN_BEFORE_AFTER, 0, 0},
                                        {IDS_MEDIA_CLEAN_BEFORE_DURING, 2, 0},
                                        {IDS_MEDIA_CLEAN_ECONOMY, 3, 2},
                                        {IDS_MEDIA_CLEAN_OFF, 1, 0}};

// The reflective-sheet preset: combo (by position, or by item value), slot offset, value.
struct PresetCombo {
    UINT nId;
    int nOffset;
    int nValue;
    // True for the two combos whose item data is the stored value. Load and store choose between
    // exactly these two, so a third such entry would need changes there.
    bool bByValue;
};
// This one table builds the preset image and drives both loading and storing, so an entry added
// here takes part in all three.
constexpr PresetCombo kPresetCombos[] = {
    {IDC_MEDIA_HEATER_PRIORITY, CPageMediaZW::kHeaterPriority, 0, false},
    {IDC_MEDIA_IONIZER, CPageMediaZW::kIonizer, 2, false},
    {IDC_MEDIA_WIND_MODE, CPageMediaZW::kWindMode, 1, false},
    {IDC_MEDIA_FEED_MODE, CPageMediaZW::kFeedMode, 0, true},
    {IDC_MEDIA_CLEANING, CPageMediaZW::kCleaningMode, 0, true},
    {IDC_MEDIA_CARRIAGE_SPEED, CPageMediaZW::kCarriageSpeed, 0, false},
    {IDC_MEDIA_DETECT_WIDTH, CPageMediaZW::kDetectMediaWidth, 0, false},
    {IDC_MEDIA_DETECT, CPageMediaZW::kDetectMedia, 1, false},
};
constexpr int kPresetScanInterval = 0, kPresetScanWait = 10;
// These values are nine times the Celsius temperature: 55 × 9 = 495.
constexpr int kPresetHeaters[3] = {495, 360, 405};  // 55, 40 and 45 °C

// The controls the reflective-sheet mode locks besides the heaters and the two scan fields.
constexpr UINT kLockedCombos[] = {IDC_MEDIA_HEATER_PRIORITY, IDC_MEDIA_IONIZER,  IDC_MEDIA_WIND_MODE,
                                  IDC_MEDIA_FEED_MODE,       IDC_MEDIA_CLEANING, IDC_MEDIA_CARRIAGE_SPEED,
                                  IDC_MEDIA_DETECT_WIDTH,    IDC_MEDIA_DETECT};
// Two of these combos also belong to the preset and the lock, which go on setting them while they
// are hidden.
constexpr UINT kFunctionLevel4Ids[] = {
    IDC_MEDIA_DETECT_WIDTH, IDC_MEDIA_DETECT,           IDC_MEDIA_AMOUNT_MNG,  IDC_MEDIA_DETECT_WIDTH_LABEL,
    IDC_MEDIA_DETECT_LABEL, IDC_MEDIA_AMOUNT_MNG_LABEL, IDC_MEDIA_PRINT_AMOUNT};

unsigned Level() { return theApp.Kind().FeatureLevel(); }

int16_t Get16(const uint8_t* p) {
    int16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}
void Put16(uint8_t* p, int v) {
    const int16_t s = static_cast<int16_t>(v);
    std::memcpy(p, &s, 2);
}

// A slot image that holds the preset in the fields the preset sets.
const std::array<uint8_t, CInfoMediaZW::kSlotSize>& PresetSlot() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. Bytes outside the preset fields are zero and mean nothing.
    static const auto slot = [] {
        std::array<uint8_t, CInfoMediaZW::kSlotSize> s{};
        for (const PresetCombo& c : kPresetCombos)
            s[static_cast<size_t>(c.nOffset)] = static_cast<uint8_t>(c.nValue);
        Put16(s.data() + kLayout.nScanInterval, kPresetScanInterval);
        Put16(s.data() + kLayout.nScanWait, kPresetScanWait);
        for (int h = 0; h < 3; ++h) Put16(s.data() + kLayout.aHeaters[h], kPresetHeaters[h]);
        return s;
    }();
    return slot;
}

// The index advances only for items that are offered, so a skipped one leaves no gap. At level 1
// economy is left out and off gets index 2.
void FillValueItems(CMyCombo& combo, const ValueItem* pItems, size_t nCount) {
    int index = 0;
    for (size_t i = 0; i < nCount; ++i)
        if (Level() >= pItems[i].nFromLevel)
            combo.SetItemWithParam(pItems[i].nString, pItems[i].nValue, index++, 0);
}

// Shows the item of the value; a value the combo does not offer shows no item (and is kept).
void SelectValue(CMyCombo& combo, int nValue) {
    // Without this step the previous slot's item would stay selected and be written into this slot
    // on the next input.
    if (!combo.SelectByData(nValue)) combo.SetCurSel(-1);
}
}  // namespace

CPageMediaZW::CPageMediaZW() : CPageMedia(kLayout) {
    UseSetRecords(m_copy, m_scratch);
    // Until a registration is switched, the backup holds the preset itself, so switching off a
    // registration read with the mode on gives the preset values.
    m_backup.Clear();
    for (int i = 0; i < 20; ++i)
        std::memcpy(m_backup.GetSlot(i), PresetSlot().data(), CInfoMediaZW::kSlotSize);
}

// Needs either the external dryer or both traffic sign flags. It is evaluated afresh on each call;
// RefreshReflectiveSheetOption brings the visible controls into line after a change.
bool CPageMediaZW::IsReflectiveSheetAvailable() {
    return theApp.Kind().HasExternalDryer() ||
           (theApp.TrafficSignModeUnlocked != 0 && theApp.TrafficSignModeOn != 0);
}

// A check box without a window counts as not checked, and so does one in the third state. Code
// that must tell the third state apart reads GetCheck itself.
bool CPageMediaZW::IsChecked(const CMyCheck& check) const {
    return check.GetSafeHwnd() && check.GetCheck() == BST_CHECKED;
}

std::vector<CPageMedia::ComboField> CPageMediaZW::PlainCombos() const {
    // The preset asks for ionizer item 2, which exists only in the three-item list;
    // LoadPresetControls deals with the shorter one.
    const bool extraIonizer = theApp.Kind().HasExtraIonizer();
    return {
        {IDC_MEDIA_EDGE_GUARD, 246, IDS_MEDIA_EDGE_GUARD_ZW, 2, 0},
        {IDC_MEDIA_SKEW_CHECK, 251, IDS_MEDIA_SKEW_CHECK, Level() > 0 ? 3 : 2, 0},
        {IDC_MEDIA_BACKFEED_MODE, 248, IDS_MEDIA_BACKFEED_MODE_ZW, 2, 0},
        {IDC_MEDIA_SUCTION_FAN, 249, IDS_MEDIA_SUCTION_FAN, 4, 0},
        {IDC_MEDIA_COLOR_STRIPE, 250, IDS_MEDIA_COLOR_STRIPE, 2, 0},
        {IDC_MEDIA_FEED_PRIORITY, 241, IDS_MEDIA_FEED_PRIORITY, 2, 0},
        {IDC_MEDIA_HEATER_PRIORITY, kHeaterPriority, IDS_MEDIA_HEATER_PRIORITY, 2, 0},
        {IDC_MEDIA_WIND_MODE, kWindMode, IDS_MEDIA_WIND_MODE, 2, 0},
        {IDC_MEDIA_IONIZER, kIonizer, IDS_MEDIA_IONIZER_ZW, extraIonizer ? 3 : 2, 0},
        {IDC_MEDIA_CARRIAGE_SPEED, kCarriageSpeed, IDS_MEDIA_CARRIAGE_SPEED, 2, 0},
        {IDC_MEDIA_DETECT_WIDTH, kDetectMediaWidth, IDS_MEDIA_DETECT_WIDTH, 2, 0},
        {IDC_MEDIA_DETECT, kDetectMedia, IDS_MEDIA_DETECT, 2, 0},
        {IDC_MEDIA_AMOUNT_MNG, kMediaAmountMng, IDS_MEDIA_AMOUNT_MNG, 2, 0},
    };
}

BOOL CPageMediaZW::OnInitDialog() {
    CPageMedia::OnInitDialog();
    MapCommand(IDC_MEDIA_CHANGE_CURRENT, BN_CLICKED, [this] { OnBnClickedChkChangeCurrent(); });
    MapCommand(IDC_MEDIA_REFLECTIVE, BN_CLICKED, [this] { OnBnClickedChkReflectiveSheet(); });
    MapCommand(IDC_MEDIA_PRINT_AMOUNT, BN_CLICKED, [this] { OnBnClickedBtnPrintMediaAmount(); });
    // No choice is pending at -1; 0 would not do because it is a valid slot.
    m_nPendingCurrentMedia = -1;
    m_nCurrentMediaReflective = 0;
    // Comes last because it runs the registration handler, which reads the two fields set above.
    RefreshReflectiveSheetOption();
    return TRUE;
}

void CPageMediaZW::AttachFamilyControls() {
    m_comboFeedMode.Attach(this, IDC_MEDIA_FEED_MODE);
    if (Level() == 0)
        FillValueItems(m_comboFeedMode, kFeedModeLevel0, std::size(kFeedModeLevel0));
    else
        FillValueItems(m_comboFeedMode, kFeedModeLater, std::size(kFeedModeLater));
    m_comboCleaning.Attach(this, IDC_MEDIA_CLEANING);
    FillValueItems(m_comboCleaning, kCleaningModes, std::size(kCleaningModes));
    m_chkChangeCurrent.Attach(this, IDC_MEDIA_CHANGE_CURRENT);
    m_chkReflective.Attach(this, IDC_MEDIA_REFLECTIVE);
    m_btnPrintAmount.Attach(this, IDC_MEDIA_PRINT_AMOUNT);
    // Joining the command list lets EnableControls switch this button together with the others.
    m_vCommandIds.push_back(IDC_MEDIA_PRINT_AMOUNT);
    // The controls are only hidden, not left unattached, so the stored values still pass through
    // them.
    if (Level() < 4)
        for (UINT id : kFunctionLevel4Ids) ShowDlgItem(id, false);
}

void CPageMediaZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    // Every show reads the printer afresh; a current-media choice not yet sent is dropped.
    if (bShow) m_nPendingCurrentMedia = -1;
    // The base handler runs after the reset, so whatever it displays no longer shows the old
    // choice.
    CPageMedia::OnShowWindow(bShow, nStatus);
}

void CPageMediaZW::SetDefaultMediaData() { ResetMediaData(); }

std::unique_ptr<CStructIniCnv> CPageMediaZW::MakeConverter() { return std::make_unique<CStructIniCnvZW>(); }

int CPageMediaZW::ReadPrinterInfo() {
    // Values from an earlier read are dropped first, so they cannot pass for those of the printer
    // being asked now.
    m_printer.Clear();
    CUsbIf usb = CurrentUsb();
    return usb.GetPrinterInfo(m_printer);
}

bool CPageMediaZW::UpdateRestLength(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    CInfoCurrentZW current;
    CUsbIf usb = CurrentUsb();
    // The length is stored only when the slot exists and the request succeeded; otherwise the slot
    // is left alone.
    if (!p || usb.GetCurrentInfo(current) < 0) return false;
    const uint32_t rest = current.GetUInt32(20);
    std::memcpy(p + RestLengthOffset(), &rest, 4);
    return true;
}

std::string CPageMediaZW::RestLengthText(int nMillimetres) const {
    return service::RestLengthTenthsText(nMillimetres, theApp.m_nSizeUnit != 0);
}

// The pending choice is not in m_working until BeforeMediaSet, so comparing records cannot reveal
// it and it has to be counted separately.
bool CPageMediaZW::IsModified() { return CPageMedia::IsModified() || m_nPendingCurrentMedia != -1; }

void CPageMediaZW::EnableControls(BOOL bEnable) { EnableDlgItems(m_vCommandIds, bEnable); }

void CPageMediaZW::InputFamilyFields(int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    // A stored mode the combo does not offer is shown as no item and gives no valid data here, so
    // the byte survives a round trip through the page.
    if (const int v = m_comboFeedMode.GetSelectedData(); v >= 0) p[kFeedMode] = static_cast<uint8_t>(v);
    if (const int v = m_comboCleaning.GetSelectedData(); v >= 0) p[kCleaningMode] = static_cast<uint8_t>(v);
    if (IsReflectiveSheetAvailable()) {
        const int state = m_chkReflective.GetCheck();
        // The third state decides nothing, so the byte is then kept.
        if (state == BST_CHECKED || state == BST_UNCHECKED)
            p[kReflectiveSheet] = state == BST_CHECKED ? 1 : 0;
    }
    const int change = m_chkChangeCurrent.GetCheck();
    // Unchecking clears the choice only if it belongs to this slot. With slot 4 pending and slot 7
    // shown unchecked, the choice stays at 4; without the comparison, merely visiting another slot
    // would drop it.
    if (change == BST_CHECKED)
        m_nPendingCurrentMedia = nSlot;
    else if (change == BST_UNCHECKED && m_nPendingCurrentMedia == nSlot)
        m_nPendingCurrentMedia = -1;
}

void CPageMediaZW::OutputMediaData(int nSlot) {
    // The base fills the controls first; the three steps below read the check boxes to decide what
    // is enabled, so they must follow.
    CPageMedia::OutputMediaData(nSlot);
    if (!Slot(m_working, nSlot)) return;
    ApplyReflectiveSheetLock();
    UpdateCurrentMediaControls();
    UpdateCopyButton();
}

void CPageMediaZW::OutputFamilyFields(int nSlot) {
    const uint8_t* p = Slot(m_working, nSlot);
    SelectValue(m_comboFeedMode, p[kFeedMode]);
    SelectValue(m_comboCleaning, p[kCleaningMode]);
    // Set also while the check box is hidden, so it is right when the mode becomes available.
    m_chkReflective.SetCheck(p[kReflectiveSheet] == 1 ? BST_CHECKED : BST_UNCHECKED);
    // The box describes the shown slot only, so it appears unchecked on other slots while a choice
    // is pending.
    m_chkChangeCurrent.SetCheck(m_nPendingCurrentMedia == nSlot ? BST_CHECKED : BST_UNCHECKED);
    m_bShownIsCurrent = p[kCurrentMediaStatus] == 1;
    // Finds the slot marked as current and remembers its sheet mode, against which a new choice is
    // compared. If no slot is marked, the remembered mode stays as it was.
    for (int i = 0; i < 20; ++i)
        if (const uint8_t* s = Slot(m_working, i); s[kCurrentMediaStatus] == 1) {
            m_nCurrentMediaReflective = s[kReflectiveSheet];
            break;
        }
}

// The box for changing the current media is left out because UpdateCurrentMediaControls decides
// about it by more than the registration.
void CPageMediaZW::EnableFamilyControls(bool bEnable) {
    m_comboFeedMode.EnableWindow(bEnable);
    m_comboCleaning.EnableWindow(bEnable);
    m_chkReflective.EnableWindow(bEnable);
}

void CPageMediaZW::OnBnClickedChkRegistration() {
    // The base handler goes by the registration alone. The lock and the current-media rules narrow
    // its result and would be undone if they ran before it.
    CPageMedia::OnBnClickedChkRegistration();
    ApplyReflectiveSheetLock();
    UpdateCurrentMediaControls();
}

void CPageMediaZW::OnBnClickedChkChangeCurrent() {
    // A click only updates the controls; the choice itself is recorded when InputFamilyFields
    // reads the box.
    UpdateCurrentMediaControls();
    UpdateCopyButton();
}

void CPageMediaZW::UpdateCurrentMediaControls() {
    const bool registered = IsChecked(m_chkRegistration);
    const bool change = IsChecked(m_chkChangeCurrent);
    const bool available = IsReflectiveSheetAvailable();
    const int reflective = IsChecked(m_chkReflective) ? 1 : 0;
    const int shown = m_comboSlot.GetCurSel();
    // A slot can be chosen only if it is registered, is not already current, has the current
    // media's sheet mode where that mode is available, and no other slot is pending. With slot 4
    // pending, the box is therefore disabled on slot 7.
    m_chkChangeCurrent.EnableWindow(registered && !m_bShownIsCurrent &&
                                    (!available || reflective == m_nCurrentMediaReflective) &&
                                    (m_nPendingCurrentMedia == -1 || m_nPendingCurrentMedia == shown));
    // The current or chosen slot must stay registered, so its registration box is locked.
    m_chkRegistration.EnableWindow(!change && !m_bShownIsCurrent);
    // Changing the sheet mode of the current or chosen slot would break the match required above;
    // the change box has to be unchecked first.
    if (available) m_chkReflective.EnableWindow(registered && !m_bShownIsCurrent && !change);
}

void CPageMediaZW::UpdateCopyButton() {
    const int source = m_comboCopySource.GetCurSel(), shown = m_comboSlot.GetCurSel();
    // The index test comes first so that a combo without a selection never reaches the slot
    // lookup. Copying a slot onto itself is excluded too.
    bool enable = source >= 0 && IsSlotRegistered(source) && source != shown;
    // A registration that becomes (or is) the current media keeps the current media's sheet mode.
    if (enable && IsReflectiveSheetAvailable() && (IsChecked(m_chkChangeCurrent) || m_bShownIsCurrent))
        enable = (IsChecked(m_chkReflective) ? 1 : 0) == Slot(m_working, source)[kReflectiveSheet];
    m_btnCopy.EnableWindow(enable);
}

void CPageMediaZW::CopySlot(int nTarget, int nSource) {
    uint8_t* to = Slot(m_working, nTarget);
    // The mark belongs to the slot's position, not to its settings. Copied along, it could leave
    // two slots marked as current, or none.
    const uint8_t current = to[kCurrentMediaStatus];
    std::memcpy(to, Slot(m_working, nSource), CInfoMediaZW::kSlotSize);
    to[kCurrentMediaStatus] = current;
    // The backup goes along with the settings, so switching off a copied sheet mode brings back
    // the values saved for the source.
    std::memcpy(m_backup.GetSlot(nTarget), m_backup.GetSlot(nSource), CInfoMediaZW::kSlotSize);
}

void CPageMediaZW::SetCurrentMedia(CInfoMediaZW& record, int nIndex) {
    if (nIndex < 0 || nIndex > 19) {
        theApp.m_TraceLog.Add("CPageMediaZW::SetCurrentMedia", -1, 0);
        PageErrorBox(IDS_MEDIA_BAD_INDEX);
        return;
    }
    // All marks are cleared before one is set, so exactly one slot is current afterwards; a bad
    // index returns above and changes none.
    for (int i = 0; i < 20; ++i) record.GetSlot(i)[kCurrentMediaStatus] = 0;
    record.GetSlot(nIndex)[kCurrentMediaStatus] = 1;
}

void CPageMediaZW::BeforeMediaSet() {
    // The marks change only at this point, so a choice that is withdrawn earlier leaves no trace
    // in the record.
    if (m_nPendingCurrentMedia != -1) SetCurrentMedia(m_working, m_nPendingCurrentMedia);
}

void CPageMediaZW::AfterMediaSet(bool bAccepted) {
    // When the set is refused, the choice stays pending while the marks go back, so the page still
    // counts as modified and the next attempt marks the slot again.
    if (bAccepted)
        m_nPendingCurrentMedia = -1;
    else
        SetCurrentMedia(m_working, GetCurrentMediaIndex());  // the marks again show the slot the printer uses
}

void CPageMediaZW::RefreshReflectiveSheetOption() {
    const bool available = IsReflectiveSheetAvailable();
    ShowDlgItem(IDC_MEDIA_REFLECTIVE, available);
    ShowDlgItem(IDC_MEDIA_REFLECTIVE_LABEL, available);
    // The lock goes with the mode: enable the slot's controls again by its registration.
    if (GetSafeHwnd()) {
        OnBnClickedChkRegistration();
        UpdateCopyButton();
    }
}

void CPageMediaZW::OnBnClickedChkReflectiveSheet() {
    // The second test covers a slot combo without a valid selection, for which there is no backup
    // to save or load.
    if (!IsReflectiveSheetAvailable() || !m_backup.GetSlot(m_comboSlot.GetCurSel())) return;
    if (IsChecked(m_chkReflective)) {
        // The backup has to be taken before the preset is loaded, or it would hold the preset and
        // the user's values would be lost.
        SaveReflectiveSheetBackup();
        ApplyReflectiveSheetPreset();
    } else {
        RestoreReflectiveSheetBackup();
    }
    // The lock sets the enabled state by the new mode, and the two calls after it apply the
    // current-media and copy rules for that mode.
    ApplyReflectiveSheetLock();
    UpdateCurrentMediaControls();
    UpdateCopyButton();
}

void CPageMediaZW::ApplyReflectiveSheetPreset() { LoadPresetControls(PresetSlot().data()); }

void CPageMediaZW::SaveReflectiveSheetBackup() {
    // Saves what the controls show, not the slot's bytes, so edits not yet in the record come back
    // too when the mode is switched off.
    if (uint8_t* backup = m_backup.GetSlot(m_comboSlot.GetCurSel())) StorePresetControls(backup);
}

void CPageMediaZW::RestoreReflectiveSheetBackup() {
    if (const uint8_t* backup = m_backup.GetSlot(m_comboSlot.GetCurSel())) LoadPresetControls(backup);
}

// Fills only the controls the preset covers, from either the preset image or a backup; the slot
// itself is not touched.
void CPageMediaZW::LoadPresetControls(const uint8_t* pSlot) {
    for (const PresetCombo& c : kPresetCombos) {
        if (c.bByValue) {
            SelectValue(c.nId == IDC_MEDIA_FEED_MODE ? m_comboFeedMode : m_comboCleaning, pSlot[c.nOffset]);
        } else if (CMyCombo* combo = PlainCombo(c.nId)) {
            // A value beyond the combo's items (the third ionizer item on a printer without the
            // additional ionizer) selects its last item, so the combo never shows nothing.
            combo->SetCurSel(std::min<int>(pSlot[c.nOffset], combo->GetCount() - 1));
        }
    }
    // These offsets must equal the scan interval and scan wait in kLayout, with which the preset
    // image is built.
    const int interval = Get16(pSlot + 186), wait = Get16(pSlot + 188);
    m_spinScanInterval.SetPos(interval);
    m_editScanInterval.SetWindowText(std::to_string(interval));
    m_spinScanWait.SetPos(wait);
    m_editScanWait.SetWindowText(std::to_string(wait));
    const bool celsius = theApp.m_nTempUnit != 0;
    // Slots and backups hold printer units, so the value is converted to the unit chosen for
    // display.
    for (int h = 0; h < 3; ++h)
        m_spinHeater[h].SetPos(
            service::ToDisplayTemperature(static_cast<uint16_t>(Get16(pSlot + HeaterOffsets()[h])), celsius));
}

void CPageMediaZW::StorePresetControls(uint8_t* pSlot) {
    for (const PresetCombo& c : kPresetCombos) {
        int v = -1;
        if (c.bByValue)
            v = (c.nId == IDC_MEDIA_FEED_MODE ? m_comboFeedMode : m_comboCleaning).GetSelectedData();
        else if (CMyCombo* combo = PlainCombo(c.nId))
            v = combo->GetCurSel();
        // With no item selected, or no such combo, the earlier backup value stays, so a mode the
        // combo cannot show is not overwritten.
        if (v >= 0) pSlot[c.nOffset] = static_cast<uint8_t>(v);
    }
    Put16(pSlot + 186, m_spinScanInterval.GetPos());
    Put16(pSlot + 188, m_spinScanWait.GetPos());
    const bool celsius = theApp.m_nTempUnit != 0;
    // Converts the displayed temperature back to printer units, which keeps a backup valid if the
    // display unit changes before it is loaded.
    for (int h = 0; h < 3; ++h)
        Put16(pSlot + HeaterOffsets()[h], service::ToPrinterTemperature(m_editHeater[h].GetInt(), celsius));
}

void CPageMediaZW::ApplyReflectiveSheetLock() {
    // Where the mode is not available, the enabled state set by the registration stands.
    if (!IsReflectiveSheetAvailable()) return;
    const bool locked = IsChecked(m_chkReflective);
    const int registration = m_chkRegistration.GetCheck();
    // In the third state of the registration box the controls keep the state they have.
    if (registration == BST_CHECKED || registration == BST_UNCHECKED) {
        // An unregistered slot stays disabled whatever its sheet mode.
        const BOOL enable = registration == BST_CHECKED && !locked;
        for (UINT id : kLockedCombos)
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
        for (int h = 0; h < 3; ++h) {
            m_editHeater[h].EnableWindow(enable);
            m_spinHeater[h].EnableWindow(enable);
        }
        for (CWnd* w : {static_cast<CWnd*>(&m_editScanInterval), static_cast<CWnd*>(&m_spinScanInterval),
                        static_cast<CWnd*>(&m_editScanWait), static_cast<CWnd*>(&m_spinScanWait)})
            w->EnableWindow(enable);
    }
    // The application-wide flag follows the shown slot's box, so selecting another slot can change
    // it as well.
    theApp.ReflectiveSheetModeOn = locked ? 1 : 0;
}

void CPageMediaZW::RunBiDirDialog(int nSet, int nSlot) {
    uint8_t* p = Slot(m_working, nSlot);
    if (!p || nSet < 1 || nSet > 4) return;
    // Four sets of 32 bytes start at byte 24, each with 16 bytes for the left side and 16 for the
    // right. Set 2 has its left values at 56 and its right values at 72.
    uint8_t* left = p + 24 + 32 * (nSet - 1);
    uint8_t* right = left + 16;
    int16_t l[CDlgAdjValZW::kRows] = {}, r[CDlgAdjValZW::kRows] = {};
    std::memcpy(l, left, sizeof l);
    std::memcpy(r, right, sizeof r);
    // One dialog class serves all four sets; the caption strings must have consecutive ids because
    // set 3 takes the first id plus 2.
    CDlgAdjValZW dlg(static_cast<int>(IDS_MEDIA_BIDIR_CAPTION_FIRST) + nSet - 1);
    dlg.SetValues(l, r);
    // The values were edited in copies, so cancelling leaves the slot as it was.
    if (dlg.DoModal() != IDOK) return;
    dlg.GetValues(l, r);
    std::memcpy(left, l, sizeof l);
    std::memcpy(right, r, sizeof r);
}

void CPageMediaZW::OnBnClickedBtnPrintMediaAmount() {
    // Only the request code is the printer's; its parameter byte stays as cleared.
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, kPrintMediaAmount);
    CUsbIf usb = CurrentUsb();
    // The request code is passed on again so that the report can name the request that produced
    // the result.
    ReportRequest(usb.ExecSpecialPrint(m_specialPrint), "CPageMediaZW::OnBnClickedBtnPrintMediaAmount",
                  Request::SpecialPrint, kPrintMediaAmount);
}
