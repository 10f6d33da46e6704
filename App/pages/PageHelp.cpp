// The help pages.
#include "pages/PageHelp.h"

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"
#include "platform/ui/MessageBox.h"
#include "res/named_ids.h"

namespace {

// Turns help tiles into buttons that open printer manuals. Each family constructor hands
// UseButtons a table of button ids with functions that return a manual's string id. Those
// functions run at the click, so the current device, capability and language decide then, not when
// the page was built. Each OnInitDialog passes a Setup to InitHelp, which attaches captions,
// button faces and pictures and disables the buttons when the device's add-in is not installed.
// The quick reference is mapped apart from the tables and reports its failures under its own trace
// name.
bool Cap40() { return theApp.Kind().HasModelVariant(); }

// Built on first use and kept until the program ends, because OnCtlColor hands out its address and
// the caller uses it after the return.
const CBrush& WhiteBrush() {
    static const CBrush brush(RGB(255, 255, 255));
    return brush;
}

}  // namespace

// Each mapping holds its own copy of the pdf function, so replacing m_vButtons later cannot leave
// a handler dangling. A ZW page comes through here twice, first from the XQ constructor and then
// from its own, so the later mapping of an id has to win.
void CPageHelp::UseButtons(std::vector<Button> vButtons) {
    m_vButtons = std::move(vButtons);
    for (const Button& b : m_vButtons)
        MapCommand(static_cast<int>(b.nId), BN_CLICKED, [this, pdf = b.pdf] {
            // An id of 0 means there is no manual for the current printer, and the click does
            // nothing.
            if (const int id = pdf()) ShowPdf(id);
        });
}

// Only a result of 1 counts as opened; every other value leads to the trace record and the error
// box.
void CPageHelp::ShowPdf(int nStringId) {
    if (theApp.ShowPdf(nStringId) == 1) return;
    theApp.m_TraceLog.Add("CPageHelp::ShowPdf", -1, 0);
    PageErrorBox(IDS_THE_PDF_FILE_COULD_NOT_2);
}

BOOL CPageHelp::InitHelp(const Setup& s) {
    CPage::OnInitDialog();
    // Black on white, to match the white brush that OnCtlColor returns for the page itself.
    for (UINT id : s.vCaptions) AttachControl<CColorStatic>(id, RGB(0, 0, 0), RGB(255, 255, 255));
    for (auto [id, face] : s.vButtonFaces) AttachControl<CBmpButton>(id, face, 0, 4);
    // Tested once, when the dialog is built. It goes through the same list that attached the
    // faces, so a button missing from vButtonFaces would stay enabled without the add-in. The null
    // check skips ids that the dialog template does not contain.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        for (auto [id, face] : s.vButtonFaces)
            if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(FALSE);
    LoadCaption(s.nCaption);
    for (auto [id, bitmap] : s.vPictures) AttachControl<CBmpStatic>(id, bitmap);
    return TRUE;
}

const CBrush* CPageHelp::OnCtlColor(CDC* /*pDC*/, CWnd* pWnd, UINT /*nCtlColor*/) {
    // Only the page's own background gets the white brush; for a child control nullptr means that
    // no brush is supplied here.
    return pWnd == this ? &WhiteBrush() : nullptr;
}

// ---- GLN ----

CPageHelpGLN::CPageHelpGLN() {
    // Other languages than Japanese take the alternative manuals on printers with capability bit 0x40000000.
    auto pick = [](int nDefault, int nOther) {
        // The inner lambda copies the two ids but reads the capability and the language at each
        // click. With the capability set, language 2 gives nOther and language 1 gives nDefault;
        // without it the result is nDefault in every language.
        return [=] { return Cap40() && theApp.m_nLaguage != 1 ? nOther : nDefault; };
    };
    // Button and manual numbers do not run in step: PUSHBUTTON_4 opens TS3 and PUSHBUTTON_3 opens
    // TS4. Keep the pairs as they are when editing the rows.
    UseButtons({{IDC_PAGE_HELP_PUSHBUTTON, pick(IDS_KT_1600_TS1_E_01, IDS_KT_1600_TS1_E_E)},
                {IDC_PAGE_HELP_PUSHBUTTON_2, pick(IDS_KT_1600_TS2_E_01, IDS_KT_1600_TS2_E_E)},
                {IDC_PAGE_HELP_PUSHBUTTON_4, pick(IDS_KT_1600_TS3_E_01, IDS_KT_1600_TS3_E_E)},
                {IDC_PAGE_HELP_PUSHBUTTON_3, pick(IDS_KT_1600_TS4_E_01, IDS_KT_1600_TS4_E_E)},
                {IDC_PAGE_HELP_PUSHBUTTON_5, pick(IDS_KT_1600_TS5_E_01, IDS_KT_1600_TS5_E_E)},
                {IDC_PAGES_USERS_GUIDE_2, pick(IDS_KT_1600_1500_UG_J, IDS_KT_1600_1500_06_UG)}});
}

BOOL CPageHelpGLN::OnInitDialog() {
    return InitHelp(
        {IDS_HELP,
         {IDC_PAGES_A_WARNING_MESSAGE_IS, IDC_PAGES_MEDIA_IS_FED_ASKEW, IDC_PAGES_DIRT_OR_STRIPES_ON,
          IDC_PAGES_THE_PANEL_CANNOT_BE, IDC_PAGES_THE_HEATER_DOES_NOT},
         {{IDC_PAGE_HELP_PUSHBUTTON, IDB_BTN_GUIDE},
          {IDC_PAGE_HELP_PUSHBUTTON_2, IDB_BTN_GUIDE},
          {IDC_PAGE_HELP_PUSHBUTTON_3, IDB_BTN_GUIDE},
          {IDC_PAGE_HELP_PUSHBUTTON_4, IDB_BTN_GUIDE},
          {IDC_PAGE_HELP_PUSHBUTTON_5, IDB_BTN_GUIDE},
          {IDC_PAGES_USERS_GUIDE_2, IDB_BTN_USER_GUIDE}},
         {{IDC_PAGE_HELP_STATIC, IDB_HELP_GLN_WARNING},
          {IDC_PAGE_HELP_STATIC_2, IDB_HELP_GLN_PANEL},
          {IDC_PAGE_HELP_STATIC_3, IDB_HELP_GLN_SKEW},
          {IDC_PAGE_HELP_STATIC_4, IDB_HELP_GLN_HEATER},
          {IDC_PAGE_HELP_STATIC_5, IDB_HELP_GLN_STRIPES}}});
}

// ---- XQ ----

bool CPageHelpXQ::IsXQ3() { return theApp.Kind().IsXQ3(); }

// The exact names are tested first, then the 2x names, and anything else falls through to the last
// line. For example, VRQKT-4300 with bAdvanced false gives IDS_KT_4100_4300_0X_BOG, whatever the
// capability says.
int CPageHelpXQ::GuideId(bool bAdvanced) {
    const auto& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4300" || m == L"VRQKT-4100")
        return bAdvanced ? IDS_KT_4100_4300_0X_AOG : IDS_KT_4100_4300_0X_BOG;
    if (PrinterKind::Is2xName(m)) {
        // XQ3 is asked before the capability, so a 2x printer for which both hold gets the 22_23
        // guides.
        if (theApp.Kind().IsXQ3()) return bAdvanced ? IDS_KT_4100_22_23_AOG : IDS_KT_4100_22_23_BOG;
        if (Cap40()) return bAdvanced ? IDS_KT_4100_4300_26_AOG : IDS_KT_4100_4300_26_BOG;
        return bAdvanced ? IDS_KT_4100_4300_2X_AOG : IDS_KT_4100_4300_2X_BOG;
    }
    // Names outside both groups share the guides of the XQ3 printers.
    return bAdvanced ? IDS_KT_4100_22_23_AOG : IDS_KT_4100_22_23_BOG;
}

// Goes by the exact device name alone, without the XQ3 and capability tests of GuideId. Any other
// name yields 0, which OnBnClickedBtnQuickRef takes as nothing to open.
int CPageHelpXQ::QuickRefId() {
    const auto& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4300-2x") return IDS_KT_4300_2X_QR_E;
    if (m == L"VRQKT-4100-2x") return IDS_KT_4100_2X_QR_E;
    if (m == L"VRQKT-4300") return IDS_KT_4300_QR_E_01;
    if (m == L"VRQKT-4100") return IDS_KT_4100_QR_E_01;
    return 0;
}

CPageHelpXQ::CPageHelpXQ() {
    // IsXQ3 is static and is asked at the click, so the returned function needs only its two ids
    // and no page pointer.
    auto pick = [](int nDefault, int nXQ3) { return [=] { return IsXQ3() ? nXQ3 : nDefault; }; };
    UseButtons({{IDC_PAGE_HELP_PUSHBUTTON_7, pick(IDS_KT_4100_TS_WARN_E, IDS_KT_4100_22_TS_WARN)},
                {IDC_PAGE_HELP_PUSHBUTTON_8, pick(IDS_KT_4100_TS_ERR_E, IDS_KT_4100_22_TS_ERR)},
                {IDC_PAGE_HELP_PUSHBUTTON_10, pick(IDS_KT_4100_TS_JAM_E, IDS_KT_4100_22_TS_JAM)},
                {IDC_PAGE_HELP_PUSHBUTTON_9, pick(IDS_KT_4100_TS_SKEW_E, IDS_KT_4100_22_TS_SKEW)},
                {IDC_PAGE_HELP_PUSHBUTTON_6, pick(IDS_KT_4100_TS_HEATER_E, IDS_KT_4100_22_TS_HEATER)},
                {IDC_PAGE_HELP_PUSHBUTTON_11, pick(IDS_KT_4100_TS_INK_E, IDS_KT_4100_22_TS_INK)},
                {IDC_PAGE_HELP_PUSHBUTTON_5, pick(IDS_KT_4100_TS_PRINT_E, IDS_KT_4100_22_TS_PRINT)},
                {IDC_BTN_USR_GUD, [] { return GuideId(false); }},
                {IDC_BTN_ADVANCED, [] { return GuideId(true); }}});
    MapCommand(IDC_BTN_QUICK_REF, BN_CLICKED,
               [this] { OnBnClickedBtnQuickRef(QuickRefId(), "CPageHelpXQ::OnBnClickedBtnQuickRef"); });
}

// Shared with the ZW page, which passes its own id and trace name. Unlike ShowPdf it writes the
// result of the failed call into the trace record and shows a different message.
void CPageHelpXQ::OnBnClickedBtnQuickRef(int nId, const char* pszTrace) {
    if (nId == 0) return;
    const int r = theApp.ShowPdf(nId);
    if (r == 1) return;
    theApp.m_TraceLog.Add(pszTrace, -1, r);
    PageErrorBox(IDS_THE_PDF_FILE_COULD_NOT);
}

BOOL CPageHelpXQ::OnInitDialog() {
    // The face is fixed when the dialog is built, while the manuals behind the buttons are still
    // chosen at each click.
    const int face = IsXQ3() ? IDB_BTN_GUIDANCE : IDB_BTN_GUIDE;
    return InitHelp(
        {IDS_HELP,
         {IDC_PAGES_CLEARING_A_MEDIA_JAM, IDC_PAGES_AN_ERROR_MESSAGE_IS, IDC_PAGES_INK_RUNS_OUT_WHILE,
          IDC_PAGES_A_SKEW_IS_DETECTED, IDC_PAGES_A_WARNING_MESSAGE_IS_2, IDC_PAGES_SETTING_THE_HEATERS,
          IDC_PAGES_DIRT_OR_STRIPES_ON_2, IDC_PAGES_ADVANCED_OPERATION_GUIDE,
          IDC_PAGES_BASIC_OPERATION_GUIDE},
         {{IDC_PAGE_HELP_PUSHBUTTON_6, face},
          {IDC_PAGE_HELP_PUSHBUTTON_7, face},
          {IDC_PAGE_HELP_PUSHBUTTON_8, face},
          {IDC_PAGE_HELP_PUSHBUTTON_9, face},
          {IDC_PAGE_HELP_PUSHBUTTON_10, face},
          {IDC_PAGE_HELP_PUSHBUTTON_11, face},
          {IDC_PAGE_HELP_PUSHBUTTON_5, face},
          {IDC_BTN_QUICK_REF, IDB_BTN_USER_GUIDE},
          {IDC_BTN_USR_GUD, IDB_BTN_MANUAL_BASIC},
          {IDC_BTN_ADVANCED, IDB_BTN_MANUAL_ADVANCED}},
         {{IDC_PAGE_HELP_STATIC_6, IDB_HELP_XQ_WARNING},
          {IDC_PAGE_HELP_STATIC_7, IDB_HELP_XQ_ERROR},
          {IDC_PAGE_HELP_STATIC_8, IDB_HELP_XQ_JAM},
          {IDC_PAGE_HELP_STATIC_9, IDB_HELP_XQ_SKEW},
          {IDC_PAGE_HELP_STATIC_10, IDB_HELP_XQ_HEATER},
          {IDC_PAGE_HELP_STATIC_11, IDB_HELP_XQ_INK},
          {IDC_PAGE_HELP_STATIC_12, IDB_HELP_XQ_STRIPES}}});
}

// ---- ZW ----

CPageHelpZW::CPageHelpZW() {
    // Wraps a constant id in a function, since the button table takes functions even where the
    // manual does not depend on the printer.
    auto fixed = [](int nId) { return [=] { return nId; }; };
    // The XQ constructor has already run and filled the list with its own table; this call
    // replaces that list. IDC_BTN_ADVANCED has no row here, so only the XQ constructor maps it.
    UseButtons(
        {{IDC_PAGE_HELP_PUSHBUTTON_6, fixed(IDS_KT_2200_TS_HEATER_E)},
         {IDC_PAGE_HELP_PUSHBUTTON_7, fixed(IDS_KT_2200_TS_WARN_E)},
         {IDC_PAGE_HELP_PUSHBUTTON_8, fixed(IDS_KT_2200_TS_ERR_E)},
         {IDC_PAGE_HELP_PUSHBUTTON_9, fixed(IDS_KT_2200_TS_SKEW_E)},
         {IDC_PAGE_HELP_PUSHBUTTON_10, fixed(IDS_KT_2200_TS_JAM_E)},
         {IDC_PAGE_HELP_PUSHBUTTON_11, [] { return Cap40() ? IDS_KT_2200_TS_INK2_E : IDS_KT_2200_TS_INK_E; }},
         {IDC_PAGE_HELP_PUSHBUTTON_5, fixed(IDS_KT_2200_TS_PRINT_E)},
         {IDC_BTN_USR_GUD, fixed(IDS_KT_2200_UG_JP_10)}});
    // Takes the quick reference over from the XQ mapping with one fixed manual, so QuickRefId and
    // its model names play no part here.
    MapCommand(IDC_BTN_QUICK_REF, BN_CLICKED, [this] {
        OnBnClickedBtnQuickRef(IDS_KT_2200_QR_E_01, "CPageHelpZW::OnBnClickedBtnQuickRef");
    });
}

BOOL CPageHelpZW::OnInitDialog() {
    const BOOL r = InitHelp(
        {IDS_TROUBLESHOOTING,
         {IDC_PAGES_CLEARING_A_MEDIA_JAM, IDC_PAGES_AN_ERROR_MESSAGE_IS, IDC_PAGES_INK_RUNS_OUT_WHILE,
          IDC_PAGES_A_SKEW_IS_DETECTED, IDC_PAGES_A_WARNING_MESSAGE_IS_2, IDC_PAGES_SETTING_THE_HEATERS,
          IDC_PAGES_DIRT_OR_STRIPES_ON_2},
         {{IDC_PAGE_HELP_PUSHBUTTON_6, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_7, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_8, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_9, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_10, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_11, IDB_BTN_GUIDANCE},
          {IDC_PAGE_HELP_PUSHBUTTON_5, IDB_BTN_GUIDANCE},
          {IDC_BTN_QUICK_REF, IDB_BTN_USER_GUIDE},
          {IDC_BTN_USR_GUD, IDB_BTN_USER_GUIDE}},
         {{IDC_PAGE_HELP_STATIC_6, IDB_HELP_ZW_WARNING},
          {IDC_PAGE_HELP_STATIC_7, IDB_HELP_XQ_ERROR},
          {IDC_PAGE_HELP_STATIC_9, IDB_HELP_ZW_SKEW},
          {IDC_PAGE_HELP_STATIC_10, IDB_HELP_ZW_HEATER},
          {IDC_PAGE_HELP_STATIC_11, Cap40() ? IDB_HELP_ZW_REFILL : IDB_HELP_XQ_INK},
          {IDC_PAGE_HELP_STATIC_12, IDB_HELP_XQ_STRIPES}}});
    // The jam picture's control carries the same id as its bitmap, hence the constant twice. It
    // stands in for IDC_PAGE_HELP_STATIC_8, which the picture list above leaves out.
    AttachControl<CBmpStatic>(IDB_HELP_ZW_JAM, IDB_HELP_ZW_JAM);
    // With this capability the ink tile is about refilling: its picture in the list above and its
    // manual in the constructor switch on the same test, so the three must change together.
    if (Cap40())
        SetDlgItemText(IDC_PAGES_INK_RUNS_OUT_WHILE,
                       res::Resources::LoadString(IDS_REFILLING_INK_INTO_THE_RESERVOIR));
    return r;
}
