// The demonstration start's first question: model and language, preselected from the last run.
#include "dialogs/DlgDemo.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

// Fills the model and language lists, preselects the last run's choices and on OK stores the
// answer in the dialog's members and in theApp. Each entry carries its value as item data, a
// string id for a model and a language number for a language. The model goes to and from theApp as
// a list position, the language as its number.
struct LanguageEntry {
    int nString;
    int nData;
};
// Appended in this order; the combo does not sort.
const LanguageEntry kLanguages[] = {
    {IDS_ENGLISH, 0},  {IDS_ENGLISH_RUSSIAN_MANUALS, 7},
    {IDS_JAPANESE, 1}, {IDS_FRENCH, 2},
    {IDS_ITALIAN, 3},  {IDS_GERMAN, 4},
    {IDS_SPANISH, 5},  {IDS_PORTUGUESE, 6},
};

}  // namespace

// Reordering or inserting entries makes a remembered position point to a different model.
const int CDlgDemo::kModelIds[10] = {IDS_T_44X_KT_2200,     IDS_R3_88X_KT_4100_2X,  IDS_R2_88X_KT_4100_2X,
                                     IDS_R2_66X_KT_4300_2X, IDS_R2Y_88X_KT_4100_26, IDS_R2Y_66X_KT_4300_26,
                                     IDS_R_88X_KT_4100,     IDS_R_66X_KT_4300,      IDS_G_44X_KT_1600,
                                     IDS_G_33X_KT_1500};

CDlgDemo::CDlgDemo(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CDlgDemo::OnInitDialog() {
    CDialog::OnInitDialog();
    m_cmbLanguage.Attach(this, IDC_LANGUAGE);
    m_cmbModel.Attach(this, IDC_MODEL);
    for (const auto& l : kLanguages) {
        // a language without its pack would silently show another one: it is not offered
        if (!theApp.HasLanguagePack(l.nData)) continue;
        m_cmbLanguage.SetItemWithParam(static_cast<UINT>(l.nString), l.nData, -1, -1);
    }
    FillModelList();
    // The list must be filled before this test, which needs its count. A position out of range
    // leaves the first model, selected by FillModelList.
    if (theApp.m_nLastDemoModel >= 0 && theApp.m_nLastDemoModel < m_cmbModel.GetCount())
        m_cmbModel.SetCurSel(theApp.m_nLastDemoModel);
    // The first entry is selected before the remembered language is looked up, as that one may
    // have been left out above.
    m_cmbLanguage.SetCurSel(0);
    m_cmbLanguage.SelectByData(theApp.m_nLastDemoLang);
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    return TRUE;
}

void CDlgDemo::FillModelList() {
    m_cmbModel.ResetContent();
    for (int id : kModelIds) m_cmbModel.SetItemWithParam(static_cast<UINT>(id), id, -1, 0);
    m_cmbModel.SetCurSel(0);
}

void CDlgDemo::OnOK() {
    m_nLanguage = 0;
    m_nModelId = IDS_G_33X_KT_1500;
    m_strModel = res::Resources::LoadString(IDS_G_33X_KT_1500);
    int model = m_cmbModel.GetCurSel();
    if (model >= 0) {
        m_nModelId = static_cast<int>(m_cmbModel.GetItemData(model));
        m_strModel = res::Resources::LoadString(m_nModelId);
    }
    int lang = m_cmbLanguage.GetCurSel();
    // The number comes from the item data because positions differ from it: the second entry of
    // kLanguages has number 7.
    if (lang >= 0) m_nLanguage = static_cast<int>(m_cmbLanguage.GetItemData(lang));
    theApp.m_nDemoModelChoice = model >= 0 ? model : 0;
    theApp.m_nDemoLangChoice = m_nLanguage;
    CDialog::OnOK();
}
