// The GLN maintenance page.
#include "pages/PageMainteGLN.h"

#include <cstdio>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

using G = CPageMainte::Guard;
const std::vector<CPageMainte::Command> kCommands = {
    {13607, "CPageMainteGLN::OnBnClickedBtnClnCapUnt", G::None, 0, 0},
    {13610, "CPageMainteGLN::OnBnClickedBtnPrtHedCln", G::Confirm, 20, 0},
    {13613, "CPageMainteGLN::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 7, 2},
    {13615, "CPageMainteGLN::OnBnClickedBtnSvcCln", G::None, 1, 0},
    {13617, "CPageMainteGLN::OnBnClickedBtnHedWsh", G::None, 2, 0},
    {13619, "CPageMainteGLN::OnBnClickedBtnFilInk", G::None, 40, 0},
    {13701, "CPageMainteGLN::OnBnClickedBtnCapCL", G::None, 6, 0},
    {13629, "CPageMainteGLN::OnBnClickedBtnRmvInk", G::None, 42, 0},
    {13625, "CPageMainteGLN::OnBnClickedBtnFilCap", G::None, 3, 0},
    {13621, "CPageMainteGLN::OnBnClickedBtnAjsHedHgt", G::None, 4, 0},
    {13627, "CPageMainteGLN::OnBnClickedBtnChkHed", G::None, 5, 0},
    {13623, "CPageMainteGLN::OnBnClickedBtnPrtHedClnHrd", G::Confirm, 21, 0},
    {13631, "CPageMainteGLN::OnBnClickedBtnRflInk", G::None, 41, 0},
    {13645, "CPageMainteGLN::OnBnClickedBtnOpnCap", G::None, 100, 0},
    {13646, "CPageMainteGLN::OnBnClickedBtnClsCap", G::None, 101, 0},
    {13650, "CPageMainteGLN::OnBnClickedBtnChkNoz", G::SpecialPrint, 0, 1},
    {13634, "CPageMainteGLN::OnBnClickedBtnChgWipBld", G::None, 60, 0},
    {13637, "CPageMainteGLN::OnBnClickedBtnChgWipLqd", G::None, 61, 0},
    {13640, "CPageMainteGLN::OnBnClickedBtnChgWipSpo", G::None, 62, 0},
};

const std::vector<CPageMainte::Guidance> kGuidance = {
    {13603, 21011, 21011}, {13604, 21021, 21023}, {13605, 21031, 21032}, {13608, 21041, 21047},
    {13614, 21051, 21053}, {13622, 21061, 21064}, {13628, 21071, 21076}, {13635, 21081, 21085},
    {13638, 21091, 21095}, {13641, 21101, 21106}, {13611, 0, 0},         {13616, 0, 0},
    {13618, 0, 0},         {13620, 0, 0},         {13624, 0, 0},         {13626, 0, 0},
    {13630, 0, 0},         {13632, 0, 0},         {13647, 0, 0},         {13648, 0, 0},
    {13651, 0, 0},
};

constexpr COLORREF kDue = RGB(255, 99, 71);
constexpr COLORREF kLater = RGB(144, 238, 144);

}  // namespace

const CPageMainteGLN::DueDisplay CPageMainteGLN::kDueDisplays[4] = {
    {13606, 596, 13677, "CPageMainteGLN::DisplayLimitCapCleaning", false},
    {13636, 588, 13678, "CPageMainteGLN::DisplayLimitWipeCleaningLiquid", false},
    {13639, 584, 13679, "CPageMainteGLN::DisplayLimitWipeSponge", false},
    {13633, 580, 13680, "CPageMainteGLN::DisplayLimitWipeBlade", true},
};

CPageMainteGLN::CPageMainteGLN() { UseTables(kCommands, kGuidance); }

BOOL CPageMainteGLN::OnInitDialog() {
    CPage::OnInitDialog();
    AttachControl<CBmpTransStatic>(13642, 17001);
    AttachControl<CBmpTransStatic>(13643, 17018);
    AttachControl<CBmpTransStatic>(13644, 17019);
    for (const Command& c : kCommands) {
        const int face = c.nId == 13613 || c.nId == 13650 ? 17002 : 17009;
        AttachControl<CBmpButton>(c.nId, face, 0, c.nId == 13701 ? 4 : 0);
    }
    for (const Guidance& g : kGuidance) AttachControl<CBmpButton>(g.nId, 17006, 0, 4);
    for (const DueDisplay& d : kDueDisplays)
        AttachControl<CColorStatic>(d.nStatic, RGB(0, 0, 0), CColorStatic::kParentBack);
    ShowDlgItem(IDC_DUE_WIPER_BLADE, false);
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

void CPageMainteGLN::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    RefreshPage();
}

bool CPageMainteGLN::SendMainte(uint16_t wCode, uint16_t /*wParameter*/) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenance(wCode);
}

bool CPageMainteGLN::SendSpecialPrint(uint16_t wCode, uint8_t nParameter) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_specialPrint);
}

void CPageMainteGLN::RefreshPage() {
    m_adjust.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjust);
    for (const DueDisplay& d : kDueDisplays) DisplayLimit(d, r);
}

void CPageMainteGLN::DisplayLimit(const DueDisplay& d, int r) {
    auto* pStatic = Control<CColorStatic>(d.nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add(d.pszTrace, -1, 0);
        if (pStatic) {
            pStatic->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
            pStatic->ShowWindow(SW_SHOW);
        }
        if (IsWindowVisible()) PageErrorBox(r == -1 ? d.nFailedId : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return;
    }
    if (!pStatic) return;
    const uint32_t seconds = m_adjust.GetUInt32(d.nOffset);
    if (d.bHideWhenNotDue && seconds != 0) {
        pStatic->ShowWindow(SW_HIDE);
        return;
    }
    const int days = DaysOf(seconds);
    if (days >= 1) {
        pStatic->SetText(pagetext::FormatInt(IDS_IN_D_DAYS_2, days));
        pStatic->SetColors(RGB(0, 0, 0), kLater);
    } else {
        pStatic->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        pStatic->SetColors(RGB(0, 0, 0), kDue);
    }
    pStatic->ShowWindow(SW_SHOW);
    pStatic->Invalidate();
}
