// The heater timer schedule dialog.
#include "dialogs/DlgHeaterTimerSetting.h"

#include "core/OrvnApp.h"

// A click on a slot's radio only brings the two ALL radios up to date, while an ALL radio rewrites
// the sixteen slots, and does so only if it is checked after the click.
CDlgHeaterTimerSetting::CDlgHeaterTimerSetting(CWnd* pParent) : CDialog(IDD_HEATER_TIMER, pParent) {
    for (int k = 0; k < kSlots; ++k) {
        MapCommand(IDC_HEATER_ALWAYS0 + k, BN_CLICKED, [this] { UpdateAll(); });
        MapCommand(IDC_HEATER_PRINTING0 + k, BN_CLICKED, [this] { UpdateAll(); });
    }
    MapCommand(IDC_HEATER_ALL_ALWAYS, BN_CLICKED, [this] {
        if (IsDlgButtonChecked(IDC_HEATER_ALL_ALWAYS) == BST_CHECKED) SetAll(true);
    });
    MapCommand(IDC_HEATER_ALL_PRINTING, BN_CLICKED, [this] {
        if (IsDlgButtonChecked(IDC_HEATER_ALL_PRINTING) == BST_CHECKED) SetAll(false);
    });
}

BOOL CDlgHeaterTimerSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    CheckDlgButton(IDC_HEATER_ALL_PRINTING, BST_CHECKED);
    // Sets the default first, so a missing or unfit stored value needs no branch of its own.
    SetAll(false);
    int size = 0;
    // A stored value of another length counts as none: every slot stays on only while printing.
    if (auto stored = theApp.GetHeaterTimerSetting(size); stored && size == kSlots) {
        std::array<uint8_t, kSlots> slots{};
        for (int k = 0; k < kSlots; ++k) slots[k] = stored[k];
        ShowSlots(slots);
    }
    return TRUE;
}

std::array<uint8_t, CDlgHeaterTimerSetting::kSlots> CDlgHeaterTimerSetting::GetSlots() const {
    std::array<uint8_t, kSlots> slots{};
    for (int k = 0; k < kSlots; ++k)
        slots[k] = IsDlgButtonChecked(IDC_HEATER_ALWAYS0 + k) == BST_CHECKED ? 1 : 0;
    return slots;
}

void CDlgHeaterTimerSetting::ShowSlots(const std::array<uint8_t, kSlots>& slots) {
    for (int k = 0; k < kSlots; ++k) {
        // Both radios of a slot are written, so exactly one ends up checked. Any stored value
        // other than 1 counts as only while printing.
        CheckDlgButton(IDC_HEATER_ALWAYS0 + k, slots[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_HEATER_PRINTING0 + k, slots[k] == 1 ? BST_UNCHECKED : BST_CHECKED);
    }
    UpdateAll();
}

void CDlgHeaterTimerSetting::SetAll(bool bAlways) {
    std::array<uint8_t, kSlots> slots{};
    slots.fill(bAlways ? 1 : 0);
    ShowSlots(slots);
}

void CDlgHeaterTimerSetting::UpdateAll() {
    int always = 0;
    // GetSlots yields only 0 or 1, so the sum counts the slots that are always on: 16 checks the
    // first ALL radio, 0 the second, and 7 clears both.
    for (uint8_t s : GetSlots()) always += s;
    CheckDlgButton(IDC_HEATER_ALL_ALWAYS, always == kSlots ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_HEATER_ALL_PRINTING, always == 0 ? BST_CHECKED : BST_UNCHECKED);
}

// The schedule is stored only here, so leaving by Cancel keeps the old one.
void CDlgHeaterTimerSetting::OnOK() {
    const std::array<uint8_t, kSlots> slots = GetSlots();
    theApp.SetHeaterTimerSetting(slots.data());
    EndDialog(IDOK);
}
