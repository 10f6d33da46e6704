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

bool Cap40() { return theApp.Kind().HasModelVariant(); }

const CBrush& WhiteBrush() {
    static const CBrush brush(RGB(255, 255, 255));
    return brush;
}

}  // namespace

void CPageHelp::UseButtons(std::vector<Button> vButtons) {
    m_vButtons = std::move(vButtons);
    for (const Button& b : m_vButtons)
        MapCommand(static_cast<int>(b.nId), BN_CLICKED, [this, pdf = b.pdf] {
            if (const int id = pdf()) ShowPdf(id);
        });
}

void CPageHelp::ShowPdf(int nStringId) {
    if (theApp.ShowPdf(nStringId) == 1) return;
    theApp.m_TraceLog.Add("CPageHelp::ShowPdf", -1, 0);
    PageErrorBox(IDS_THE_PDF_FILE_COULD_NOT_2);
}

BOOL CPageHelp::InitHelp(const Setup& s) {
    CPage::OnInitDialog();
    for (UINT id : s.vCaptions) AttachControl<CColorStatic>(id, RGB(0, 0, 0), RGB(255, 255, 255));
    for (auto [id, face] : s.vButtonFaces) AttachControl<CBmpButton>(id, face, 0, 4);
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        for (auto [id, face] : s.vButtonFaces)
            if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(FALSE);
    LoadCaption(s.nCaption);
    for (auto [id, bitmap] : s.vPictures) AttachControl<CBmpStatic>(id, bitmap);
    return TRUE;
}

const CBrush* CPageHelp::OnCtlColor(CDC* /*pDC*/, CWnd* pWnd, UINT /*nCtlColor*/) {
    return pWnd == this ? &WhiteBrush() : nullptr;
}

// ---- GLN ----

CPageHelpGLN::CPageHelpGLN() {
    // Other languages than Japanese take the alternative manuals on printers with capability bit 0x40000000.
    auto pick = [](int nDefault, int nOther) {
        return [=] { return Cap40() && theApp.m_nLaguage != 1 ? nOther : nDefault; };
    };
    UseButtons({{12603, pick(IDS_KT_1600_TS1_E_01, IDS_KT_1600_TS1_E_E)},
                {12604, pick(IDS_KT_1600_TS2_E_01, IDS_KT_1600_TS2_E_E)},
                {12606, pick(IDS_KT_1600_TS3_E_01, IDS_KT_1600_TS3_E_E)},
                {12605, pick(IDS_KT_1600_TS4_E_01, IDS_KT_1600_TS4_E_E)},
                {12607, pick(IDS_KT_1600_TS5_E_01, IDS_KT_1600_TS5_E_E)},
                {12608, pick(IDS_KT_1600_1500_UG_J, IDS_KT_1600_1500_06_UG)}});
}

BOOL CPageHelpGLN::OnInitDialog() {
    return InitHelp(
        {12601,
         {12609, 12610, 12611, 12612, 12613},
         {{12603, 17006}, {12604, 17006}, {12605, 17006}, {12606, 17006}, {12607, 17006}, {12608, 17017}},
         {{12650, 12751}, {12651, 12753}, {12652, 12752}, {12653, 12754}, {12654, 12755}}});
}

// ---- XQ ----

bool CPageHelpXQ::IsXQ3() { return theApp.Kind().IsXQ3(); }

int CPageHelpXQ::GuideId(bool bAdvanced) {
    const auto& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4300" || m == L"VRQKT-4100") return bAdvanced ? 16055 : 16054;
    if (PrinterKind::Is2xName(m)) {
        if (theApp.Kind().IsXQ3()) return bAdvanced ? 16087 : 16086;
        if (Cap40()) return bAdvanced ? 16057 : 16056;
        return bAdvanced ? 16040 : 16039;
    }
    return bAdvanced ? 16087 : 16086;
}

int CPageHelpXQ::QuickRefId() {
    const auto& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4300-2x") return 16050;
    if (m == L"VRQKT-4100-2x") return 16051;
    if (m == L"VRQKT-4300") return 16052;
    if (m == L"VRQKT-4100") return 16053;
    return 0;
}

CPageHelpXQ::CPageHelpXQ() {
    auto pick = [](int nDefault, int nXQ3) { return [=] { return IsXQ3() ? nXQ3 : nDefault; }; };
    UseButtons({{12636, pick(IDS_KT_4100_TS_WARN_E, IDS_KT_4100_22_TS_WARN)},
                {12637, pick(IDS_KT_4100_TS_ERR_E, IDS_KT_4100_22_TS_ERR)},
                {12639, pick(IDS_KT_4100_TS_JAM_E, IDS_KT_4100_22_TS_JAM)},
                {12638, pick(IDS_KT_4100_TS_SKEW_E, IDS_KT_4100_22_TS_SKEW)},
                {12635, pick(IDS_KT_4100_TS_HEATER_E, IDS_KT_4100_22_TS_HEATER)},
                {12640, pick(IDS_KT_4100_TS_INK_E, IDS_KT_4100_22_TS_INK)},
                {12607, pick(IDS_KT_4100_TS_PRINT_E, IDS_KT_4100_22_TS_PRINT)},
                {11410, [] { return GuideId(false); }},
                {11453, [] { return GuideId(true); }}});
    MapCommand(IDC_BTN_QUICK_REF, BN_CLICKED,
               [this] { OnBnClickedBtnQuickRef(QuickRefId(), "CPageHelpXQ::OnBnClickedBtnQuickRef"); });
}

void CPageHelpXQ::OnBnClickedBtnQuickRef(int nId, const char* pszTrace) {
    if (nId == 0) return;
    const int r = theApp.ShowPdf(nId);
    if (r == 1) return;
    theApp.m_TraceLog.Add(pszTrace, -1, r);
    PageErrorBox(IDS_THE_PDF_FILE_COULD_NOT);
}

BOOL CPageHelpXQ::OnInitDialog() {
    const int face = IsXQ3() ? 38500 : 17006;
    return InitHelp({12601,
                     {12628, 12629, 12630, 12631, 12632, 12633, 12634, 12642, 12643},
                     {{12635, face},
                      {12636, face},
                      {12637, face},
                      {12638, face},
                      {12639, face},
                      {12640, face},
                      {12607, face},
                      {12641, 17017},
                      {11410, 17020},
                      {11453, 17021}},
                     {{12655, 12625},
                      {12656, 12622},
                      {12657, 12621},
                      {12658, 12624},
                      {12659, 12626},
                      {12660, 12623},
                      {12661, 12627}}});
}

// ---- ZW ----

CPageHelpZW::CPageHelpZW() {
    auto fixed = [](int nId) { return [=] { return nId; }; };
    UseButtons({{12635, fixed(IDS_KT_2200_TS_HEATER_E)},
                {12636, fixed(IDS_KT_2200_TS_WARN_E)},
                {12637, fixed(IDS_KT_2200_TS_ERR_E)},
                {12638, fixed(IDS_KT_2200_TS_SKEW_E)},
                {12639, fixed(IDS_KT_2200_TS_JAM_E)},
                {12640, [] { return Cap40() ? 16079 : 16069; }},
                {12607, fixed(IDS_KT_2200_TS_PRINT_E)},
                {11410, fixed(IDS_KT_2200_UG_JP_10)}});
    MapCommand(IDC_BTN_QUICK_REF, BN_CLICKED,
               [this] { OnBnClickedBtnQuickRef(16077, "CPageHelpZW::OnBnClickedBtnQuickRef"); });
}

BOOL CPageHelpZW::OnInitDialog() {
    const BOOL r = InitHelp({12645,
                             {12628, 12629, 12630, 12631, 12632, 12633, 12634},
                             {{12635, 38500},
                              {12636, 38500},
                              {12637, 38500},
                              {12638, 38500},
                              {12639, 38500},
                              {12640, 38500},
                              {12607, 38500},
                              {12641, 17017},
                              {11410, 17017}},
                             {{12655, 12662},
                              {12656, 12622},
                              {12658, 12663},
                              {12659, 12664},
                              {12660, Cap40() ? 12647 : 12623},
                              {12661, 12627}}});
    AttachControl<CBmpStatic>(12665, 12665);
    if (Cap40())
        SetDlgItemText(IDC_PAGES_INK_RUNS_OUT_WHILE,
                       res::Resources::LoadString(IDS_REFILLING_INK_INTO_THE_RESERVOIR));
    return r;
}
