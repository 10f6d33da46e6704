#include "view/PanelSimple2XQ.h"

#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/ColorMask.h"
#include "dialogs/DlgColorAllXQ.h"
#include "dialogs/DlgColorSelectXQ.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "view/PanelSimpleXQ.h"

namespace {

constexpr COLORREF kNormalBack = 0xFFFFFF;
constexpr COLORREF kRecommendedBack = 0x00FFFF;
constexpr UINT kLabelIds[9] = {11489, 11491, 11490, 11492, 10493, 10494, 10510, 11486, 11487};

}  // namespace

CPanelSimple2XQ::CPanelSimple2XQ(UINT nIDTemplate) : CPanelSimple(nIDTemplate) {
    m_bXQ = theApp.IsModelXQ();
    m_bXQ2 = theApp.IsModelXQ2();
    m_bXQ3 = theApp.IsModelXQ3();
    m_strBlank = res::Resources::LoadString(16140);
    m_strAuto = res::Resources::LoadString(16145);
    MapCommand(11465, BN_CLICKED, [this] { OnBnClickedBtnJobStart(); });
    MapCommand(11466, BN_CLICKED, [this] { OnBnClickedBtnJobEnd(); });
    MapCommand(11415, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(11418, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(11410, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    MapCommand(11453, BN_CLICKED, [this] { OnBnClickedBtnUsrGud2(); });
    MapCommand(11835, BN_CLICKED, [this] { OnPreheatCheck(); });
    MapCommand(11464, BN_CLICKED, [] {
        // The older models and the -2x models without the XQ3 unit use the movie-tile window instead.
        const PrinterKind kind = theApp.Kind();
        if (kind.IsXQ() || kind.IsXQ2()) return;
        CDlgPrinterManualXQ3 dlg;
        dlg.DoModal();
    });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    MapCommand(11429, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    MapCommand(10508, BN_CLICKED, [this] { OnBnClickedBtnPrtSndSimple(); });
    MapCommand(10500, BN_CLICKED, [this] { OnBnClickedBtnPrtSndSingle(); });
    MapCommand(10520, BN_CLICKED, [this] { OnBnClickedBtnAutoFeedAdj(); });
    MapCommand(10498, BN_CLICKED, [this] { OnBnClickedBtnRndAdj(); });
    MapCommand(10521, BN_CLICKED, [this] { OnBnClickedBtnAutoBiDirAdj(); });
    MapCommand(10497, BN_CLICKED, [this] { OnBnClickedBtnAdjVal(); });
    MapCommand(10505, CBN_SELCHANGE, [this] { OnSelChangePattern(); });
}

BOOL CPanelSimple2XQ::CreateContents() {
    m_btnJobStart.Attach(this, 11465, 17006, 0, 4);
    m_btnJobEnd.Attach(this, 11466, 17006, 0, 4);
    if (m_staticJobStart.Attach(this, 11467, RGB(0, 0, 0), simple::kNoticeStart))
        m_staticJobStart.ShowWindow(SW_HIDE);
    if (m_staticJobEnd.Attach(this, 11468, RGB(0, 0, 0), simple::kNoticeStart))
        m_staticJobEnd.ShowWindow(SW_HIDE);
    m_pictureJobStart.Attach(this, 13750, m_bXQ3 ? 11560 : 11550);
    m_pictureJobEnd.Attach(this, 13751, 11551);
    m_pictureFace.Attach(this, 11472, 11554);
    for (int i = 0; i < 9; ++i)
        m_staticLabels[i].Attach(this, kLabelIds[i], RGB(0, 0, 0), RGB(255, 255, 255));
    if (m_bXQ3 && m_staticCleaning.Attach(this, 13752, 1000, RGB(0, 0, 0), kNormalBack, RGB(0, 0, 0),
                                          simple::kNoticeDue))
        m_staticCleaning.ShowWindow(SW_HIDE);
    m_btnClean.Attach(this, 11415, 17027, 0, 4);
    m_btnNozzle.Attach(this, 11418, 17002, 0, 4);
    simple::AttachPngPicture(*this, m_pictureIcon, 11433, 17012);
    m_btnBasic.Attach(this, 11410, 17020, 0, 4);
    m_btnAdvanced.Attach(this, 11453, 17021, 0, 4);
    if (m_btnQuick.Attach(this, 11476, 17017, 0, 4)) m_btnQuick.ShowWindow(SW_HIDE);
    simple::AttachPngPicture(*this, m_pictureHeater, 11437, 17026);

    const bool celsius = theApp.m_nTempUnit != 0;
    for (int h = 0; h < 3; ++h) {
        const int lo = celsius ? 15 : 59;
        const int hi = h == simple::kHeaterAfter ? (celsius ? 70 : 158) : (celsius ? 55 : 131);
        m_chkHeater[h].Attach(this, simple::kHeaterCheck[h]);
        m_editHeater[h].Attach(this, simple::kHeaterEdit[h], celsius ? 2 : 3, 0);
        m_spinHeater[h].Attach(this, simple::kHeaterSpin[h], lo, hi, lo, FALSE);
        m_editHeater[h].EnableWindow(FALSE);
        m_staticUnit[h].Attach(this, simple::kUnitStatic[h]);
    }
    m_preheat.Attach(*this);

    if (m_bXQ3) {
        m_btnUsageBmp.Attach(this, 11464, 17038, 0, 1);
        simple::AttachPngPicture(*this, m_pictureUsage, 10525, 11561);
    } else {
        m_btnUsage.Attach(this, 11464);
    }
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        if (!m_bXQ3) {
            m_btnJobStart.EnableWindow(FALSE);
            m_btnJobEnd.EnableWindow(FALSE);
        }
        m_btnBasic.EnableWindow(FALSE);
        m_btnAdvanced.EnableWindow(FALSE);
        if (CWnd* p = GetDlgItem(11464)) p->EnableWindow(FALSE);
    }

    // The adjustment group of the model.
    if (m_bXQ) {
        m_comboPrintMode.Attach(this, 10501, 16160, 5, 0);
        m_comboQuality.Attach(this, 10509, 16170, 5, 0);
        m_comboQuality.ShowWindow(SW_SHOW);
        if (CWnd* p = GetDlgItem(10506)) p->ShowWindow(SW_SHOW);
        m_btnFeedSimple.Attach(this, 10508, 17002, 0, 4);
        m_btnFeedSimple.ShowWindow(SW_SHOW);
    } else if (m_bXQ2) {
        m_comboPrintMode.Attach(this, 10501, 16125, 5, 2);
        if (theApp.Kind().HasModelVariant())
            m_comboSmartPass.Attach(this, 10502, 16132, 2, 0);
        else
            m_comboSmartPass.Attach(this, 10502, 16131, 3, 1);
        m_comboSmartPass.ShowWindow(SW_SHOW);
        if (CWnd* p = GetDlgItem(10507)) p->ShowWindow(SW_SHOW);
        m_btnFeedSingle.Attach(this, 10500, 17002, 0, 4);
        m_btnFeedSingle.ShowWindow(SW_SHOW);
    }
    if (m_bXQ || m_bXQ2) {
        m_spinFeed.Attach(this, 10504, 2, 97.0, 106.0, 100.0);
        m_editFeed.Attach(this, 10503, 2, 100.0f);
        m_comboPattern.Attach(this, 10505, 16140, m_bXQ2 ? 6 : 5, 0);
        m_btnPatternPrint.Attach(this, 10498, 17002, 0, 4);
        m_btnValueEntry.Attach(this, 10497);
        if (m_bXQ2) {
            m_btnPatternPrint.EnableWindow(FALSE);
            m_btnValueEntry.EnableWindow(FALSE);
        }
    }
    if (m_bXQ3) {
        m_comboAutoFeed.Attach(this, 10522);
        for (int id : {16380, 16381, 16126, 16127, 16128, 16129})
            m_comboAutoFeed.AddString(res::Resources::LoadString(id));
        m_comboAutoFeed.SetCurSel(3);
        m_btnAutoFeed.Attach(this, 10520, 17002, 0, 4);
        m_comboAutoBiDir.Attach(this, 10523, 16371, 5, 0);
        m_btnAutoBiDir.Attach(this, 10521, 17002, 0, 4);
    }
    m_btnLog.Attach(this, 11411, 17003, 0, 4);
    m_btnSet.Attach(this, 11429, 17033, 17034, 4);
    return TRUE;
}

void CPanelSimple2XQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelSimple::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, true);
    ShowPageState();
    m_bHeaterRead =
        ReadHeaterBaseline(m_heaterBase, m_heaterScratch, [this] { BuildHeaterRecord(m_heaterBase); });
    if (m_bXQ || m_bXQ2) LoadAdjustment();
}

void CPanelSimple2XQ::OnChangeStateToUpdate(int bReady) {
    if (bReady != 1 || !CanRefreshPage() || !m_bXQ3) return;
    uint32_t flags = 0;
    std::memcpy(&flags, theApp.m_PrinterInfoCache.bytes + 88, 4);
    if (flags & 0x10000000u) {
        m_staticCleaning.SetWindowText(res::Resources::LoadString(13656));
        m_staticCleaning.SetBlinkColors(RGB(0, 0, 0), simple::kNoticeDue, RGB(0, 0, 0), kNormalBack);
        m_staticCleaning.SetBlinkState(1);
        m_staticCleaning.ShowWindow(SW_SHOW);
    } else if (flags & 0x08000000u) {
        m_staticCleaning.SetWindowText(res::Resources::LoadString(13684));
        m_staticCleaning.SetBlinkColors(RGB(0, 0, 0), kRecommendedBack, RGB(0, 0, 0), kNormalBack);
        m_staticCleaning.SetBlinkState(2);
        m_staticCleaning.ShowWindow(SW_SHOW);
    } else {
        m_staticCleaning.SetBlinkState(0);
        m_staticCleaning.ShowWindow(SW_HIDE);
    }
}

bool CPanelSimple2XQ::RefreshTabAttention() {
    if (m_bXQ3) OnChangeStateToUpdate(1);
    return true;
}

void CPanelSimple2XQ::EnablePage(int bEnable) {
    CWnd* feed = m_bXQ    ? static_cast<CWnd*>(&m_btnFeedSimple)
                 : m_bXQ2 ? static_cast<CWnd*>(&m_btnFeedSingle)
                          : static_cast<CWnd*>(&m_btnAutoFeed);
    for (CWnd* p : {feed, static_cast<CWnd*>(&m_btnClean), static_cast<CWnd*>(&m_btnNozzle),
                    static_cast<CWnd*>(&m_btnLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
    if (m_bXQ3) {
        m_btnAutoBiDir.EnableWindow(bEnable);
        m_dlgJobStart.m_bControlsEnabled = bEnable;
        m_dlgJobEnd.m_bControlsEnabled = bEnable;
        m_bAllHeads = theApp.m_PrinterInfoCache.bytes[93];
        m_dlgJobStart.m_bSelectHeads = m_bAllHeads == 0 ? 1 : 0;
    } else if (orvn::ToUtf8(PatternText()) != m_strBlank) {
        m_btnPatternPrint.EnableWindow(bEnable);
        m_btnValueEntry.EnableWindow(bEnable);
    }
    m_nEnabled = bEnable;
}

int CPanelSimple2XQ::OutputHeaterData() {
    m_current.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetCurrentInfo(m_current);
    if (r != 0 && ReportReadError(r, "CPanelSimple2XQ::OutputHeaterData", 11449) == -1) return -1;
    m_heaterRows.Fill(m_current, simple::kStatusSetPointXQ, theApp.m_nTempUnit != 0, false);
    m_preheat.ShowFromStatus(m_current);
    return r;
}

void CPanelSimple2XQ::BuildHeaterRecord(CInfoHeaterXQ& image) {
    m_heaterRows.ReadWithMode(image, *this, m_preheat.IsOn());
}

bool CPanelSimple2XQ::IsModified() {
    BuildHeaterRecord(m_heaterScratch);
    if (simple::HeaterRows::Differs(m_heaterScratch, m_heaterBase, true)) return true;
    return m_bXQ3 ? false : IsAdjustModified();
}

void CPanelSimple2XQ::UpdateSetButton() { UpdateSetFace(m_btnSet, m_nSetFace); }

void CPanelSimple2XQ::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(11465)) p->SetFocus();
}

void CPanelSimple2XQ::OnOnlineStateChanged(int bOnline) {
    if (m_bXQ3) {
        m_dlgJobStart.m_bOnline = bOnline;
        return;
    }
    if (theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        m_btnJobStart.EnableWindow(bOnline);
        m_btnJobEnd.EnableWindow(bOnline);
    }
}

void CPanelSimple2XQ::OnStatusChangeA() {
    const int s = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[84]);
    const int month = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[83]);
    const int face = (s >= 90 || s == -1) ? 11554 : s >= 80 ? 11555 : s >= 60 ? 11556 : 11557;
    m_pictureFace.SetBitmap(face);
    SetDlgItemText(11490, std::to_string(s == -1 ? 100 : s));
    SetDlgItemText(11492, std::to_string(month == -1 ? 100 : month));
}

void CPanelSimple2XQ::ShowNotice(CColorStatic& notice, bool bDue) {
    if (!bDue) {
        notice.ShowWindow(SW_HIDE);
        return;
    }
    notice.SetWindowText(res::Resources::LoadString(11441));
    notice.SetColors(RGB(0, 0, 0), simple::kNoticeDue);
    notice.ShowWindow(SW_SHOW);
}

void CPanelSimple2XQ::OnStatusChangeB() {
    ShowNotice(m_staticJobStart, theApp.m_PrinterInfoCache.bytes[0] != 0);
}
void CPanelSimple2XQ::OnStatusChangeC() {
    ShowNotice(m_staticJobEnd, theApp.m_PrinterInfoCache.bytes[4] != 0);
}

void CPanelSimple2XQ::OnBnClickedBtnJobStart() {
    // The movie guidance of the older models is not part of this program yet; XQ3 has its dialog.
    if (m_bXQ3) m_dlgJobStart.DoModal();
}

void CPanelSimple2XQ::OnBnClickedBtnJobEnd() {
    if (m_bXQ3) m_dlgJobEnd.DoModal();
}

void CPanelSimple2XQ::OnBnClickedBtnPrtHedCln() {
    int mask = 0;
    if (m_bXQ3 && m_bAllHeads) {
        CDlgColorAllXQ dlg;
        if (!AskHeads(dlg, 16152, 16153, mask)) return;
    } else {
        CDlgColorSelectXQ dlg;
        if (!AskHeads(dlg, 16152, 16153, mask)) return;
    }
    mask = ConvertColorMaskXQ(mask);
    if (!ConfirmCleaning()) return;
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecMaintenanceXQ(20, static_cast<uint16_t>(mask)),
                           "CPanelSimple2XQ::OnBnClickedBtnPrtHedCln"))
        ShowMainteError(20);
}

void CPanelSimple2XQ::OnBnClickedBtnExcNozPrt() {
    SendSpecialPrint(7, 4, "CPanelSimple2XQ::OnBnClickedBtnExcNozPrt");
}

void CPanelSimple2XQ::OnBnClickedBtnUsrGud() {
    const PrinterKind kind = theApp.Kind();
    const int id = m_bXQ ? 16054 : kind.HasXQ3Bit() ? 16086 : kind.HasModelVariant() ? 16056 : 16039;
    ShowManual(id, "CPanelSimple2XQ::OnBnClickedBtnUsrGud");
}

void CPanelSimple2XQ::OnBnClickedBtnUsrGud2() {
    const PrinterKind kind = theApp.Kind();
    const int id = m_bXQ ? 16055 : kind.HasXQ3Bit() ? 16087 : kind.HasModelVariant() ? 16057 : 16040;
    ShowManual(id, "CPanelSimple2XQ::OnBnClickedBtnUsrGud2");
}

void CPanelSimple2XQ::OnHeaterCheck(int nHeater) { m_heaterRows.OnCheck(nHeater); }

void CPanelSimple2XQ::OnPreheatCheck() { m_preheat.OnCheck(); }

void CPanelSimple2XQ::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (!CanSetValues(m_bHeaterRead && (m_bXQ3 || m_bAdjustRead), "CPanelSimple2XQ::OnBnClickedBtnSet"))
        return;
    BuildHeaterRecord(m_heaterBase);
    if (!SendHeaterRecord(m_heaterBase, m_heaterScratch, m_heaterBase.GetUInt16(0) | 0x0E,
                          "CPanelSimple2XQ::OnBnClickedBtnSet"))
        return;
    if (!m_bXQ3) SaveAdjustment();
}

bool CPanelSimple2XQ::SendSpecialPrint(uint16_t wKind, uint8_t nParameter, const char* pszTrace) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wKind);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    if (HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), pszTrace)) return true;
    ShowSpecialPrintError(wKind);
    return false;
}

int CPanelSimple2XQ::SaveLogs(CLogStringPlotter*) { return SaveAllLogs(vkeys::Family::XQ); }
