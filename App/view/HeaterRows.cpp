/*
 * Moves heater set-points between printer records and the rows' controls. Fill turns status values
 * into checks, enabled states and spin positions; Read turns checked rows back into valid bits and
 * printer temperatures, and ReadWithMode adds the mode bytes around it. The controls are held by
 * reference, so they must outlive this object.
 */
#include "view/HeaterRows.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"
#include "view/PanelSimple.h"
#include "view/PanelSimpleXQ.h"

namespace simple {

HeaterRows::HeaterRows(CMyCheck (&chk)[3], CIntegerEditAllowInvalidVal (&edit)[3],
                       CIntegerSpinAllowInvalidVal (&spin)[3], CMyStatic (&unit)[3])
    : m_chk(chk), m_edit(edit), m_spin(spin), m_unit(unit) {}

void HeaterRows::ShowUnits(bool bCelsius, bool bLimitEdit) {
    for (int h = 0; h < 3; ++h) {
        m_unit[h].SetWindowText(res::Resources::LoadString(bCelsius ? IDS_C : IDS_F));
        if (bLimitEdit) m_edit[h].SetLimitText(bCelsius ? 2 : 3);
    }
}

void HeaterRows::Fill(const CInfoData& current, const int (&setPoints)[3], bool bCelsius, bool bZeroWhenOff) {
    for (int h = 0; h < 3; ++h) {
        // Zero in the status record stands for an off heater, so this one value drives the check,
        // the enabling and the position.
        const int v = current.GetUInt16(setPoints[h]);
        const bool on = v != 0;
        m_chk[h].SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        m_edit[h].EnableWindow(on);
        m_spin[h].EnableWindow(on);
        m_spin[h].SetPos(on || !bZeroWhenOff ? ToDisplayTemperature(v, bCelsius) : 0);
    }
}

void HeaterRows::Read(CInfoData& image, CPanelSimple& panel, const CUsbIf& usb, bool bSkipZero) {
    uint16_t bits = 0;
    for (int h = 0; h < 3; ++h) {
        // An unchecked row is passed over, so its set-point in the image keeps whatever it held.
        if (m_chk[h].GetCheck() != BST_CHECKED) continue;
        const int v = m_edit[h].GetInt();
        if (v == 0 && bSkipZero) continue;
        if (v != 0) bits |= kHeaterBit[h];
        image.SetUInt32(kHeaterOffset[h],
                        v != 0 ? static_cast<uint32_t>(panel.ToPrinterTemperature(usb, v)) : 0);
    }
    // Written even when no row counts, which replaces stale bits in a reused image.
    image.SetUInt16(0, bits);
}

void HeaterRows::ReadWithMode(CInfoData& image, CPanelSimple& panel, bool bPreheatAlways) {
    // Cleared first because Read leaves the set-points of skipped rows untouched.
    image.Clear();
    Read(image, panel, CUsbIf(theApp.m_nCurDevice), true);
    image.SetUInt8(18, 0x04);
    image.SetUInt8(21, bPreheatAlways ? 1 : 0);
}

void HeaterRows::OnCheck(int nHeater) {
    const int state = m_chk[nHeater].GetCheck();
    // Any third check state leaves the edit and spin as they are.
    if (state != BST_CHECKED && state != BST_UNCHECKED) return;
    m_edit[nHeater].EnableWindow(state == BST_CHECKED);
    m_spin[nHeater].EnableWindow(state == BST_CHECKED);
}

bool HeaterRows::Differs(const CInfoData& a, const CInfoData& b, bool bWithMode) {
    if (a.GetUInt16(0) != b.GetUInt16(0) || (bWithMode && a.GetUInt8(21) != b.GetUInt8(21))) return true;
    for (int off : kHeaterOffset) {
        if (a.GetUInt32(off) != b.GetUInt32(off)) return true;
    }
    return false;
}

}  // namespace simple
