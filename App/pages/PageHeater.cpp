// The heater rows and the Set of every heater page.
#include "pages/PageHeater.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/ServiceUnits.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoData.h"
#include "records/InfoHeater.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

namespace {
// Holds what the heater pages share: three rows driven by parallel arrays, where index 0 is after,
// 1 print and 2 pre-heater. A family attaches the rows, shows the status temperatures through
// ShowHeaters and collects entries through ReadHeaters. Set goes through SetPageData, and
// SendSetRecord adjusts the flags just for the transfer. A temperature of 0 means off throughout.
constexpr UINT kCheck[3] = {IDC_HEATER_CHK_AFTER, IDC_HEATER_CHK_PRINT, IDC_HEATER_CHK_PRE};
constexpr UINT kEdit[3] = {IDC_HEATER_EDIT_AFTER, IDC_HEATER_EDIT_PRINT, IDC_HEATER_EDIT_PRE};
constexpr UINT kSpin[3] = {IDC_HEATER_SPIN_AFTER, IDC_HEATER_SPIN_PRINT, IDC_HEATER_SPIN_PRE};
constexpr UINT kUnit[3] = {IDC_HEATER_UNIT_AFTER, IDC_HEATER_UNIT_PRINT, IDC_HEATER_UNIT_PRE};
}  // namespace

bool CPageHeater::Celsius() { return theApp.m_nTempUnit != 0; }

// The unit comes from the interface object passed in, not from theApp. Both scales meet in one
// printer value: 50 Celsius gives 50 x 9 = 450, and 122 Fahrenheit gives 122 x 5 - 160 = 450.
int CPageHeater::ToPrinterTemperature(const CUsbIf& value, int nShown) {
    return service::ToPrinterTemperature(nShown, value.m_nTempUnit != 0);
}

BOOL CPageHeater::OnInitDialog() {
    CPage::OnInitDialog();
    m_btnSet.Attach(this, IDC_HEATER_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    m_vCommandIds = {IDC_HEATER_SET};
    MapCommand(IDC_HEATER_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(kCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    LoadCaption(IDS_HEATER_CAPTION);
    return TRUE;
}

void CPageHeater::AttachHeaterRows(int nAfterMaxC, int nAfterMaxF) {
    const bool c = Celsius();
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].Attach(this, kCheck[h]);
        m_editHeater[h].Attach(this, kEdit[h], c ? 2 : 3, 0);
        // Both scales describe the same limits: 15 to 55 Celsius is 59 to 131 Fahrenheit, hence
        // two or three digits.
        const int top = h == 0 ? (c ? nAfterMaxC : nAfterMaxF) : (c ? 55 : 131);
        m_spinHeater[h].Attach(this, kSpin[h], c ? 15 : 59, top, c ? 15 : 59, FALSE);
        // Stays disabled until ShowHeaters finds a set temperature or the user ticks the row.
        m_editHeater[h].EnableWindow(FALSE);
        m_staticUnit[h].Attach(this, kUnit[h]);
    }
}

void CPageHeater::ShowUnits() {
    const bool c = Celsius();
    for (int h = 0; h < 3; ++h) {
        m_staticUnit[h].SetWindowText(res::Resources::LoadString(c ? IDS_UNIT_CELSIUS : IDS_UNIT_FAHRENHEIT));
        m_editHeater[h].SetLimitText(c ? 2 : 3);
    }
}

void CPageHeater::ShowHeaters(const CInfoData& current, const int (&nOffset)[3]) {
    for (int h = 0; h < 3; ++h) {
        const int v = current.GetUInt16(nOffset[h]);
        m_chkHeater[h].SetCheck(v != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_editHeater[h].EnableWindow(v != 0);
        m_spinHeater[h].EnableWindow(v != 0);
        // 0 shows the invalid mark.
        m_spinHeater[h].SetPos(v != 0 ? service::ToDisplayTemperature(v, Celsius()) : 0);
    }
}

// Only adds to the record: a skipped row keeps the temperature and flag already there, so the
// caller should pass a cleared record.
void CPageHeater::ReadHeaters(CInfoData& record) {
    const CUsbIf usb = CurrentUsb();
    uint16_t flags = record.GetUInt16(kFlags);
    for (int h = 0; h < 3; ++h) {
        if (m_chkHeater[h].GetCheck() != BST_CHECKED) continue;
        const int n = m_editHeater[h].GetInt();
        // A ticked row without a temperature counts as off and gets no flag.
        if (n == 0) continue;
        record.SetUInt32(kTempOffset[h], static_cast<uint32_t>(ToPrinterTemperature(usb, n)));
        flags |= kHeaterFlag[h];
    }
    record.SetUInt16(kFlags, flags);
}

void CPageHeater::OnHeaterCheck(int nHeater) {
    const int state = m_chkHeater[nHeater].GetCheck();
    // Any third check state leaves the row as it is.
    if (state != BST_CHECKED && state != BST_UNCHECKED) return;
    m_editHeater[nHeater].EnableWindow(state == BST_CHECKED);
    m_spinHeater[nHeater].EnableWindow(state == BST_CHECKED);
}

bool CPageHeater::SendSetRecord(CInfoData& record) {
    // All three temperatures go out as present: an unchecked heater is sent as 0 and switched off.
    const uint16_t flags = record.GetUInt16(kFlags);
    // 0x000E is the three heater flags together: 0x0002, 0x0004 and 0x0008.
    record.SetUInt16(kFlags, static_cast<uint16_t>(flags | 0x000E));
    CUsbIf usb = CurrentUsb();
    // The cast is unchecked, so the record must really be a CInfoHeater.
    const bool ok = usb.SetHeaterInfo(static_cast<CInfoHeater&>(record));
    // Puts back the flags of the ticked rows, so the record again describes what was entered.
    record.SetUInt16(kFlags, flags);
    return ok;
}

void CPageHeater::OnBnClickedBtnSet() {
    CWaitCursor wait;
    SetPageData(SetTraceName(), IDS_HEATER_SET_FAILED);
}

void CPageHeater::AttachPicture(CBmpStatic& picture, UINT nId, UINT nPngId) {
    if (!picture.Attach(this, nId, 0)) return;
    CBitmap png;
    if (png.LoadImageResource(nPngId, "PNG") && !png.IsNull()) picture.CStatic::SetBitmap(&png);
}
