/*
 * Reads the printer's status, compares its heater operation byte with the wanted one and sends a
 * heater record only when they differ. The family classes supply the records, the byte's offset
 * and the trace names.
 */
#include "view/HeaterSetting.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "view/HeaterSettingGLN.h"
#include "view/HeaterSettingXQ.h"
#include "view/HeaterSettingZW.h"

bool HeaterSetting::SetForceHeaterOn() { return Force(1); }

bool HeaterSetting::SetForceHeaterOff() { return Force(0); }

bool HeaterSetting::Force(int nOperation) {
    CUsbIf value(theApp.m_nCurDevice);
    if (value.GetCurrentInfo(Current()) < 0) return false;
    // Already in the wanted state counts as success, so repeated timer runs send nothing.
    if (Current().GetUInt8(OperationOffset()) == nOperation) return true;
    // Only the heater operation is marked present, so the printer keeps every other setting.
    CInfoHeater& heater = Heater();
    heater.Clear();
    heater.SetUInt8(18, 0x04);
    heater.SetUInt8(21, static_cast<uint8_t>(nOperation));
    if (!value.SetHeaterInfo(heater)) {
        theApp.m_TraceLog.Add(TraceName(nOperation == 1), -1, 0);
        return false;
    }
    return true;
}

std::unique_ptr<HeaterSetting> HeaterSetting::ForModel(const std::wstring& strModel) {
    // XQ is the fallback, so the result is never null.
    if (PrinterKind::IsZWName(strModel)) return std::make_unique<HeaterSettingZW>();
    if (PrinterKind::IsGLNName(strModel)) return std::make_unique<HeaterSettingGLN>();
    return std::make_unique<HeaterSettingXQ>();
}
