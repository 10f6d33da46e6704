// The model names of the seven supported printers and the family and model group they give.
#include "core/PrinterKind.h"

bool PrinterKind::IsGLNName(std::wstring_view s) { return s == L"VRQKT-1500" || s == L"VRQKT-1600"; }
// Names are compared whole and case-sensitively, so VRQKT-4100-2x does not also count as
// VRQKT-4100.
bool PrinterKind::IsXQName(std::wstring_view s) { return s == L"VRQKT-4100" || s == L"VRQKT-4300"; }
bool PrinterKind::Is2xName(std::wstring_view s) { return s == L"VRQKT-4100-2x" || s == L"VRQKT-4300-2x"; }
bool PrinterKind::IsZWName(std::wstring_view s) { return s == L"VRQKT-2200"; }

PrinterFamily PrinterKind::Family() const {
    if (IsFamilyXQ()) return PrinterFamily::XQ;
    if (IsZW()) return PrinterFamily::ZW;
    return PrinterFamily::GLN;
}

PrinterModel PrinterKind::Model() const {
    if (IsZW()) return PrinterModel::ZW;
    // ZW has returned above because the same capability bit means something else there.
    // VRQKT-4300-2x with 0x20000000 set gives XQ3, without it XQ2.
    if (Is2xName(m_strModel)) return HasXQ3Bit() ? PrinterModel::XQ3 : PrinterModel::XQ2;
    if (IsXQ()) return PrinterModel::XQ;
    return PrinterModel::GLN;
}
