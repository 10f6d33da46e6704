// The printer information pages' shared behaviour.
#include "pages/PagePrinterInfo.h"

#include <cstring>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "logs/LogStringPlotter.h"
#include "logs/SaveAllLogs.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "platform/sys/Time.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoData.h"
#include "res/named_ids.h"

namespace {
// Fills a printer information page from records read off the current device and saves the
// printer's logs. Showing the page or refreshing it runs the derived page's output methods, which
// pass their read results through ReadRecord and write their texts through SetLabel. The log
// button runs the family's save, then reports the outcome and can open the folder and the analysed
// log. The view mode in theApp is shared with the panels: it decides whether ink data is read, and
// the mode list follows it.
constexpr UINT kModeList = IDC_VIEW_MODE_LIST, kLogButton = IDC_LOG_BUTTON, kOpenFolder = IDC_OPEN_FOLDER,
               kShowAnalysis = IDC_SHOW_ANALYSIS;
}

CPagePrinterInfo::CPagePrinterInfo() {
    MapCommand(static_cast<int>(kModeList), CBN_SELCHANGE, [this] { OnSelChangeDisplayMode(); });
    MapCommand(static_cast<int>(kLogButton), BN_CLICKED, [this] { OnBnClickedBtnLog(); });
}

uint32_t CPagePrinterInfo::Level() { return theApp.Kind().FeatureLevel(); }

// The list index doubles as the view mode number, so the order of the two inserts must match what
// SwitchPanel expects for 0 and 1.
BOOL CPagePrinterInfo::OnInitDialog() {
    CPage::OnInitDialog();
    if (auto* list = AttachControl<CMyCombo>(kModeList)) {
        list->InsertString(0, res::Resources::LoadString(IDS_SIMPLE_MODE));
        list->InsertString(1, res::Resources::LoadString(IDS_DETAIL_MODE));
        list->SetCurSel(theApp.m_nViewMode);
    }
    // The derived page's answer becomes the dialog's own. By the Windows convention FALSE means
    // the default keyboard focus is not to be set; the base version and the GLN and XQ pages all
    // return it.
    const BOOL result = SetupControls();
    AttachControl<CBmpButton>(kLogButton, IDB_BTN_LOG_SAVE, 0, 4);
    AttachControl<CBmpTransStatic>(IDC_PAGE_PRINTER_INFO_STATIC, IDP_VIEW_MODE);
    LoadCaption(IDS_PRINTER_INFO);
    return result;
}

// Hiding the page does nothing here. On show, the date order has to be set before RefreshPage,
// because the ink and head outputs format their dates with m_nDateOrder.
void CPagePrinterInfo::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    if (auto* list = Control<CMyCombo>(kModeList)) list->SetCurSel(theApp.m_nViewMode);
    m_nDateOrder = theApp.GetDateFormat();
    RefreshPage();
}

// The three outputs read separate records and return nothing, so a failed device read does not
// stop the head or ink read.
void CPagePrinterInfo::RefreshPage() {
    OutputDeviceData();
    OutputHeadData();
    if (theApp.m_nViewMode == 2) OutputInkData();
}

void CPagePrinterInfo::EnableControls(BOOL bEnable) {
    if (CWnd* p = GetDlgItem(static_cast<int>(kLogButton))) p->EnableWindow(bEnable);
}

// Picking the mode already in force does nothing. When there is no view, or SwitchPanel refuses,
// the list is set back so that it shows the real mode; after a successful switch the list is not
// touched again.
void CPagePrinterInfo::OnSelChangeDisplayMode() {
    auto* list = Control<CMyCombo>(kModeList);
    if (!list) return;
    const int sel = list->GetCurSel();
    if (sel == theApp.m_nViewMode) return;
    const BOOL switched = theApp.m_pView ? theApp.m_pView->SwitchPanel(sel) : FALSE;
    if (!switched) list->SetCurSel(theApp.m_nViewMode);
}

std::string CPagePrinterInfo::SavedText(const std::wstring& strFolder) {
    // One empty line between the message and the folder.
    return res::Resources::LoadString(IDS_THE_LOG_FILES_WERE_SAVED) + "\r\n\r\n" + orvn::ToUtf8(strFolder);
}

namespace {

int SaveFamilyLogs(int nFamily, bool bForce, const std::wstring& strPrefix, CLogStringPlotter* pPlotter) {
    switch (nFamily) {
        case 0:
            return SaveAllLogsGLN(bForce, strPrefix, pPlotter);
        case 1:
            return SaveAllLogsXQ(bForce, strPrefix, pPlotter);
        case 2:
            return SaveAllLogsZW(bForce, strPrefix, pPlotter);
    }
    // An unknown family counts as a failed save, and the plotter is left unfilled.
    return 1;
}

}  // namespace

CPagePrinterInfo::SaveAllLogsFn CPagePrinterInfo::s_pfnSaveAllLogs = &SaveFamilyLogs;

// Saves with a time stamp as file prefix, then compresses. A save result of 1 skips the
// compression, and a failed compression also gives 1, so callers see just 0 or 1 from here.
int CPagePrinterInfo::SaveWithFamily(int nFamily, CLogStringPlotter* pPlotter) {
    if (!s_pfnSaveAllLogs) return 1;
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    if (s_pfnSaveAllLogs(nFamily, true, prefix, pPlotter) == 1) return 1;
    return theApp.CompressLog() ? 0 : 1;
}

// A result of 2 from SaveLogs ends the click without any message, 1 is traced and boxed, and other
// values count as saved. The plotter is owned here, filled by the save and lent to the report.
void CPagePrinterInfo::OnBnClickedBtnLog() {
    const std::unique_ptr<CLogStringPlotter> plotter = CreatePlotter();
    const int r = SaveLogs(plotter.get());
    if (r == 2) return;
    if (r == 1) {
        theApp.m_TraceLog.Add("CPagePrinterInfo::OnBnClickedBtnLog", -1, 0);
        PageErrorBox(IDS_SAVING_THE_LOG_FILES_FAILED);
        return;
    }
    PageMessageBox(SavedText(theApp.m_strLogFolder), MB_OK | MB_ICONINFORMATION);
    // Reached after a successful save only. The time is cut to its low 32 bits to fit the integer
    // setting.
    theApp.SetSettingInt(L"LastLogTime", static_cast<int>(static_cast<uint32_t>(GetUnixTime())));
    if (IsDlgButtonChecked(static_cast<int>(kOpenFolder)) == BST_CHECKED)
        theApp.OpenFolder(theApp.m_strModelLogFolder);
    // The order of the tests matters: the plotter is checked for null before Load is called on it,
    // and a failed Load skips the report without a message.
    if (IsDlgButtonChecked(static_cast<int>(kShowAnalysis)) == BST_CHECKED && plotter && plotter->Load())
        ShowMainteLog(*plotter);
}

// The read runs in the caller's argument list, so the record is already filled when this body
// starts. Results other than -1 answer true, and the caller goes on to show the record.
bool CPagePrinterInfo::ReadRecord(int r, CInfoData& record, const char* pszTrace, UINT nFailedId) {
    ReportRead(r, pszTrace, nFailedId);
    if (r == -1) {
        record.Clear();
        return false;
    }
    return true;
}

// Codes 0 to 3 share one text, while 4 and 5 have their own.
bool CPagePrinterInfo::InkTypeText(uint32_t nCode, std::string& strText) {
    if (nCode <= 3) {
        strText = res::Resources::LoadString(IDS_INK);
        return true;
    }
    if (nCode == 4 || nCode == 5) {
        strText = res::Resources::LoadString(nCode == 4 ? IDS_CL : IDS_SL);
        return true;
    }
    return false;
}

// An invalid code leaves strText as the caller passed it. The trace entry is made in any case, the
// box only while the page is visible.
void CPagePrinterInfo::JudgeInkType(uint32_t nCode, std::string& strText) {
    if (InkTypeText(nCode, strText)) return;
    theApp.m_TraceLog.Add("CPagePrinterInfo::JudgeInkType", -1, 0);
    if (IsWindowVisible()) PageErrorBox(IDS_THE_INK_TYPE_IS_INVALID);
}

void CPagePrinterInfo::ShowPrintDistance(uint32_t nMillimetres, const CUsbIf& usb, UINT nLabel) {
    SetLabel(nLabel, pagetext::PrintDistance(nMillimetres, usb.m_nSizeUnit != 0));
}

// An ID without a control is skipped, so an output method may name labels that the current
// template lacks.
void CPagePrinterInfo::SetLabel(UINT nId, const std::string& strText) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nId))) p->SetWindowText(strText);
}

// A field that does not fit in the record gives an empty text. With offset 12 and length 8 the
// record must hold at least 20 bytes, and the text is 8 characters at most even when no NUL is
// found. The const_cast is there to call GetSize on a const record.
std::string CPagePrinterInfo::FieldText(const CInfoData& record, int nOffset, int nLength) {
    const CInfoData& r = record;
    if (nOffset < 0 || nOffset + nLength > const_cast<CInfoData&>(r).GetSize()) return {};
    const char* p = reinterpret_cast<const char*>(r.GetData() + nOffset);
    return std::string(p, strnlen(p, static_cast<size_t>(nLength)));
}

// 0 is full speed and 1 is high speed. Any other value blanks the label, so an earlier speed does
// not stay on screen, and is boxed only while the page is visible.
void CPagePrinterInfo::ShowUsbSpeed(uint8_t nSpeed) {
    if (nSpeed <= 1) {
        SetLabel(IDC_INFO_USB_SPEED,
                 res::Resources::LoadString(nSpeed == 0 ? IDS_FULL_SPEED : IDS_HIGH_SPEED));
        return;
    }
    SetLabel(IDC_INFO_USB_SPEED, "");
    if (IsWindowVisible()) PageErrorBox(IDS_THE_USB_SPEED_IS_INVALID);
}
