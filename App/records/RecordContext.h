// What the printer data records need to know of the running program: the printer it serves and where
// corrections are traced. The program installs its own context at start; without one the records see
// no printer and trace nothing.
#pragma once

#include <cstdint>
#include <string>

class IRecordContext {
public:
    virtual ~IRecordContext() = default;
    virtual uint32_t Capability() const = 0;
    virtual int InkSlots() const = 0;
    virtual int InkColors() const = 0;
    virtual int Language() const = 0;
    virtual std::wstring Model() const = 0;
    virtual bool IsModelXQ() const = 0;
    virtual bool IsModelXQ2() const = 0;
    virtual bool IsModelXQ3() const = 0;
    virtual bool TrafficSignActive() const = 0;  // unlocked and switched on
    virtual void Trace(const char* pszWhere, int nLine, int nValue) = 0;

    // The installed context (a neutral one until the program installs its own).
    static IRecordContext& Current();
    static void Install(IRecordContext* pContext);
};
