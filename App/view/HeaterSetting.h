// Forces the current printer's heater operation on (heaters always on) or off (on only while
// printing) for the heater timer. Each family keeps its own heater and status records; nothing is
// sent when the printer already has the wanted operation.
#pragma once

#include <memory>
#include <string>

class CInfoCurrent;
class CInfoHeater;

class HeaterSetting {
public:
    virtual ~HeaterSetting() = default;
    virtual bool SetForceHeaterOn();
    virtual bool SetForceHeaterOff();

    // The family object for a model name: ZW, GLN, or XQ for every other model.
    static std::unique_ptr<HeaterSetting> ForModel(const std::wstring& strModel);

protected:
    virtual CInfoCurrent& Current() = 0;
    virtual CInfoHeater& Heater() = 0;
    // Offset of the heater operation byte in the current-status record.
    virtual int OperationOffset() const = 0;
    virtual const char* TraceName(bool bOn) const = 0;

private:
    bool Force(int nOperation);
};
