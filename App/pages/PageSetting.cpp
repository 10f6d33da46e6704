// The settings page.
#include "pages/PageSetting.h"

#include <cerrno>

#include "controls/BmpButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyEdit.h"
#include "controls/RowGap.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "dialogs/DlgHeaterTimerSetting.h"
#include "dialogs/DlgLicense.h"
#include "dialogs/DlgSoundSetting.h"
#include "mail/DlgMailSetting.h"
#include "platform/res/Resources.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "res/named_ids.h"

namespace {
// Connects the settings page's controls to the stored settings. The constructor maps each
// control's notification to a handler, OnInitDialog attaches the controls and fills the lists, and
// LoadSettings copies stored values into the check boxes and the date list, again at each showing.
// Changes go straight back through theApp, while the nickname and the data folder wait for their
// buttons. The large panel is reached only through the s_view hooks, which are tested before each
// call because they may be unset.
constexpr UINT kLanguageList = IDC_LANGUAGE_LIST_2, kDateList = IDC_DATE_LIST, kNickname = IDC_NICKNAME,
               kDataRoot = IDC_DATA_ROOT;
constexpr UINT kForeground = IDC_FOREGROUND, kShowOnStart = IDC_SHOW_ON_START,
               kHeaterTimer = IDC_HEATER_TIMER;
}  // namespace

// One table drives the command mapping, the attaching and the loading, so a new check box needs
// just a row here and its control in the template. The string is the key handed to GetSettingInt
// and SetSettingInt as it stands; changing it would read and write another setting.
const std::vector<CPageSetting::Check> CPageSetting::kChecks = {
    {IDC_HEATER_TIMER, L"EnableHeaterTimer"},
    {IDC_FOREGROUND, L"VPanelForegroundOnError"},
    {IDC_SHOW_ON_START, L"DispVPanelOnError"},
    {IDC_PAGES_PRINT_END, L"PrintEndOn"},
    {IDC_PAGE_SETTING_AUTOCHECKBOX, L"CleaningEndOn"},
    {IDC_PAGES_ERROR, L"ErrorOn"},
    {IDC_PAGES_WARNING, L"WarningOn"},
    {IDC_PAGES_PRINT_END_2, L"PrintEndMailOn"},
    {IDC_PAGE_SETTING_AUTOCHECKBOX_3, L"ProgressMailOn"},
    {IDC_PAGE_SETTING_AUTOCHECKBOX_2, L"CleaningEndMailOn"},
    {IDC_PAGES_ERROR_2, L"ErrorMailOn"},
    {IDC_PAGES_WARNING_2, L"WaringMailOn"},
};

// The stored value is not the list position: the second entry stores 7 and the third 1. Existing
// values must keep their meaning, because the Language setting holds them. The value 100 belongs
// to following the printer and needs no language pack.
const CPageSetting::Language CPageSetting::kLanguages[9] = {{IDS_ENGLISH_2, 0},
                                                            {IDS_ENGLISH_RUSSIAN_PDF_MANUALS, 7},
                                                            {IDS_JAPANESE_2, 1},
                                                            {IDS_FRENCH_2, 2},
                                                            {IDS_ITALIAN_2, 3},
                                                            {IDS_GERMAN_2, 4},
                                                            {IDS_SPANISH_2, 5},
                                                            {IDS_PORTUGUESE_2, 6},
                                                            {IDS_FOLLOW_THE_PRINTERS_SETTING, 100}};

CPageSetting::CPageSetting() {
    // The lambda copies the row, as the loop reference ends long before a click arrives.
    for (const Check& c : kChecks)
        MapCommand(static_cast<int>(c.nId), BN_CLICKED,
                   [this, c] { StoreCheckSetting(c.nId, c.pszSetting); });
    MapCommand(static_cast<int>(kLanguageList), CBN_SELCHANGE, [this] { OnLanguageChange(); });
    MapCommand(static_cast<int>(kDateList), CBN_SELCHANGE, [this] { OnDateFormatChange(); });
    MapCommand(IDC_BTN_NCK_NAME_SET, BN_CLICKED, [this] { OnBnClickedBtnNckNameSet(); });
    MapCommand(IDC_BTN_CHANGE_DATA_PATH, BN_CLICKED, [this] { OnBnClickedBtnChangeDataPath(); });
    MapCommand(IDC_PAGES_OPEN_THE_MEDIA_FOLDER, BN_CLICKED,
               [] { theApp.OpenFolder(theApp.m_strMediaFolder); });
    MapCommand(IDC_PAGES_OPEN_THE_LOG_FOLDER, BN_CLICKED, [] { theApp.OpenFolder(theApp.m_strLogFolder); });
    MapCommand(IDC_PAGES_USERS_GUIDE, BN_CLICKED, [this] {
        // A result of 1 counts as opened; anything else is traced and told to the user.
        if (theApp.ShowPdf(IDS_ORVANT_UG_EN_07_PDF) == 1) return;
        theApp.m_TraceLog.Add("CPageSetting::OnBnClickedBtnCpmGud", -1, 0);
        PageErrorBox(IDS_THE_PDF_FILE_COULD_NOT_2);
    });
    MapCommand(IDC_BTN_SOUND_SETTING, BN_CLICKED, [this] { OnBnClickedBtnSoundSetting(); });
    MapCommand(IDC_PAGES_SETTINGS, BN_CLICKED, [this] {
        CDlgHeaterTimerSetting dlg(this);
        dlg.DoModal();
    });
    MapCommand(IDC_PAGES_LICENCE, BN_CLICKED, [this] {
        CDlgLicense dlg(this);
        dlg.DoModal();
    });
    MapCommand(IDC_PAGES_MAIL_SETTINGS, BN_CLICKED, [] {
        CDlgMailSetting dlg;
        dlg.DoModal();
    });
    MapCommand(IDC_PAGES_OPEN_THE_LARGE_PANEL, BN_CLICKED, [this] {
        // The foreground flag is passed on after the panel is opened, because a panel just created
        // has not been told the check box's state yet.
        if (s_view.showLargePanel) s_view.showLargePanel();
        CopyForegroundFlag();
    });
}

BOOL CPageSetting::OnInitDialog() {
    CPage::OnInitDialog();
    // Attaching comes first: the Control lookups below are tested for null and would skip filling
    // a list that was not attached.
    for (const Check& c : kChecks) AttachControl<CMyCheck>(c.nId);
    AttachControl<CMyCombo>(kLanguageList);
    AttachControl<CMyCombo>(kDateList);
    AttachControl<CMyEdit>(kDataRoot);
    AttachControl<CMyEdit>(kNickname, 15);
    AttachControl<CBmpButton>(IDC_PAGES_USERS_GUIDE, IDB_BTN_COMPANION_GUIDE, 0, 4);
    for (UINT id :
         {IDC_BTN_SOUND_SETTING, IDC_PAGES_SETTINGS, IDC_PAGES_MAIL_SETTINGS, IDC_PAGES_OPEN_THE_LARGE_PANEL})
        AttachControl<CBmpButton>(id, IDB_BTN_CLICK, 0, 1);
    AttachControl<CBmpButton>(IDC_PAGES_LICENCE, IDB_BTN_LICENSE, 0, 4);
    if (auto* list = Control<CMyCombo>(kLanguageList)) {
        const int stored = theApp.GetSettingInt(L"Language");
        for (const Language& l : kLanguages) {
            // a language whose pack is not installed would end every later start
            if (l.nValue != 100 && !theApp.HasLanguagePack(l.nValue)) continue;
            const int n = list->AddString(res::Resources::LoadString(static_cast<int>(l.nStringId)));
            // Skipped languages shift the positions, so each entry carries its stored value as
            // item data, and both selecting and storing go by that value.
            list->SetItemData(n, static_cast<DWORD_PTR>(l.nValue));
        }
        // The first entry is preselected before the search, since the stored language may have no
        // entry when its pack was skipped.
        list->SetCurSel(0);
        list->SelectByData(stored);
    }
    if (auto* list = Control<CMyCombo>(kDateList)) {
        // The loop counts through resource ids, so these strings must keep consecutive ids. Their
        // order matters too: DateFormat stores the position in this list.
        for (UINT id = IDS_YYYY_MM_DD; id <= IDS_FOLLOW_THE_PRINTERS_SETTING_2; ++id)
            list->AddString(res::Resources::LoadString(static_cast<int>(id)));
        list->SetCurSel(0);
    }
    ShowDataRoot();
    ShowNickname();
    // Must come before the next two steps, which read the foreground and show-on-start check boxes
    // rather than the stored settings.
    LoadSettings();
    CopyForegroundFlag();
    if (IsDlgButtonChecked(static_cast<int>(kShowOnStart)) == BST_CHECKED && s_view.showLargePanel) {
        s_view.showLargePanel();
        CopyForegroundFlag();
    }
    LoadCaption(IDS_SETTINGS);
    // An exact comparison with the current device's name, made once while the dialog is set up. It
    // decides the visibility of the cleaning-end, date and progress rows.
    const bool zw = theApp.m_strCurDevice == L"VRQKT-2200";
    // the date format is ZW's alone: without it its frame goes too
    for (UINT id : {IDC_PAGE_SETTING_AUTOCHECKBOX, IDC_PAGES_CLEANING_END, IDC_PAGE_SETTING_AUTOCHECKBOX_2,
                    IDC_PAGES_CLEANING_END_2, IDC_DATE_LIST, IDC_PAGES_DATE_FORMAT, IDC_PAGES_DATE_DISPLAY})
        ShowDlgItem(id, zw);
    // the frames below the date display's take its place
    if (!zw) CloseRowGap(this, {IDC_PAGES_DATE_DISPLAY});
    if (!zw)
        for (UINT id : {IDC_PAGE_SETTING_AUTOCHECKBOX_3, IDC_PAGES_PROGRESS}) ShowDlgItem(id, false);
    return TRUE;
}

void CPageSetting::LoadSettings() {
    for (const Check& c : kChecks)
        CheckDlgButton(static_cast<int>(c.nId),
                       theApp.GetSettingInt(c.pszSetting) != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (auto* list = Control<CMyCombo>(kDateList)) {
        const int stored = theApp.GetSettingInt(L"DateFormat");
        // A stored value outside 0 to 3 clears the selection: 2 selects the third entry, 7 selects
        // none. OnDateFormatChange ignores an empty selection, so the stored value stays until the
        // user picks an entry.
        list->SetCurSel(stored >= 0 && stored <= 3 ? stored : -1);
    }
}

// Showing the page reads the values again, so changes made elsewhere appear. A nickname typed but
// not yet set is replaced by the stored one. The language list is not part of this; it is selected
// in OnInitDialog.
void CPageSetting::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowNickname();
    ShowDataRoot();
    LoadSettings();
}

void CPageSetting::OnDestroy() {
    // The panel is closed while the page still exists, ahead of the base class's own teardown.
    if (s_view.closeLargePanel) s_view.closeLargePanel();
    CPage::OnDestroy();
}

// Runs for each check box of kChecks. An indeterminate box stores nothing, so the old setting
// survives.
void CPageSetting::StoreCheckSetting(UINT nId, const wchar_t* pszSetting) {
    const UINT state = IsDlgButtonChecked(static_cast<int>(nId));
    if (state == BST_INDETERMINATE) return;
    theApp.SetSettingInt(pszSetting, state == BST_CHECKED ? 1 : 0);
    // The event is set after the setting is stored, so whoever it wakes finds the new value.
    // Switching the timer off sets no event.
    if (nId == kHeaterTimer && state == BST_CHECKED) theApp.HeaterTimerEvent.SetEvent();
    if (nId == kForeground || nId == kShowOnStart) CopyForegroundFlag();
}

void CPageSetting::CopyForegroundFlag() {
    if (s_view.setForegroundOnError)
        s_view.setForegroundOnError(IsDlgButtonChecked(static_cast<int>(kForeground)) == BST_CHECKED);
}

// Stores the choice only when it differs from the stored one. Texts already loaded are not
// reloaded here.
void CPageSetting::OnLanguageChange() {
    auto* list = Control<CMyCombo>(kLanguageList);
    if (!list || list->GetCurSel() < 0) return;
    const int value = static_cast<int>(list->GetItemData(list->GetCurSel()));
    if (value != theApp.GetSettingInt(L"Language")) theApp.SetSettingInt(L"Language", value);
}

// Unlike the language, the position itself is stored: the third entry writes 2.
void CPageSetting::OnDateFormatChange() {
    auto* list = Control<CMyCombo>(kDateList);
    if (!list || list->GetCurSel() < 0) return;
    const int sel = list->GetCurSel();
    if (sel != theApp.GetSettingInt(L"DateFormat")) theApp.SetSettingInt(L"DateFormat", sel);
}

void CPageSetting::OnBnClickedBtnSoundSetting() {
    CDlgSoundSetting dlg(this);
    if (dlg.DoModal() != IDOK) return;
    // The two arrays run in parallel: names[i] receives the file of dialog row rows[i]. A further
    // dialog row needs an entry in both, because C++ would fill the gap with a null name and row 0
    // without an error. OK writes each file, changed or not; any other way out writes none.
    const wchar_t* const names[CDlgSoundSetting::kRows] = {L"PrintEndFile", L"CleaningEndFile",
                                                           L"WarningFile", L"ErrorFile"};
    const int rows[CDlgSoundSetting::kRows] = {CDlgSoundSetting::kPrintEnd, CDlgSoundSetting::kCleaningEnd,
                                               CDlgSoundSetting::kWarning, CDlgSoundSetting::kError};
    for (int i = 0; i < CDlgSoundSetting::kRows; ++i)
        theApp.SetSettingString(names[i], orvn::FromUtf8(dlg.m_strFile[rows[i]]));
}

void CPageSetting::ShowNickname() {
    // Room for 15 characters and the terminator, matching the 15 the edit control is attached
    // with.
    wchar_t name[16] = {};
    theApp.GetNickname(name);
    SetDlgItemText(static_cast<int>(kNickname), orvn::ToUtf8(name));
}

void CPageSetting::ShowDataRoot() {
    SetDlgItemText(static_cast<int>(kDataRoot), orvn::ToUtf8(theApp.m_strDataPath));
}

void CPageSetting::OnBnClickedBtnNckNameSet() {
    const std::string text = GetDlgItemText(static_cast<int>(kNickname));
    if (theApp.SetNickname(orvn::FromUtf8(text))) {
        // The list is refreshed only after the name was accepted. On failure the typed text stays
        // in the edit, so it can be corrected.
        theApp.RefreshPrinterList();
        return;
    }
    theApp.m_TraceLog.Add("CPageSetting::OnBnClickedBtnNckNameSet", -1, 0);
    PageErrorBox(IDS_REGISTERING_THE_NICKNAME_FAILED);
}

// "/data" and "/data/" both give "/data/Orvant". An empty choice would give "/Orvant", but the
// button handler returns before that can happen.
std::wstring CPageSetting::DataRootFor(const std::wstring& strChosen) {
    std::wstring root = strChosen;
    if (root.empty() || root.back() != L'/') root += L'/';
    return root + L"Orvant";
}

void CPageSetting::OnBnClickedBtnChangeDataPath() {
    const std::wstring chosen = theApp.BrowseForFolder(this);
    if (chosen.empty()) {
        theApp.m_TraceLog.Add("CPageSetting::OnBnClickedBtnChangeDataPath", -1, 0);
        return;
    }
    const std::wstring root = DataRootFor(chosen);
    // The folder is created before the program switches to it, so a failure leaves the old data
    // path in use. errno goes to the trace first, because showing the box could overwrite it.
    if (!theApp.CreateDataPath(root)) {
        theApp.m_TraceLog.Add("CPageSetting::OnBnClickedBtnChangeDataPath", -1, errno);
        ShowMessageBoxById(IDS_MAIL_FAILED, MB_OK);
        return;
    }
    theApp.ResetDataPath(root);
    ShowDataRoot();
}
