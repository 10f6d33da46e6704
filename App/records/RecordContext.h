// What the printer data records need to know of the running program: the printer it serves and where
// corrections are traced. The program installs its own context at start; without one the records see
// no printer and trace nothing.
#pragma once

#include <cstdint>

class IRecordContext {
public:
    virtual ~IRecordContext() = default;
    // The printer's kind (the program answers them from its PrinterKind).
    virtual bool IsModelXQ() const = 0;   // VRQKT-4100, VRQKT-4300
    virtual bool IsModelXQ2() const = 0;  // -2x without the XQ3 bit
    virtual bool IsModelXQ3() const = 0;  // -2x with it
    virtual bool HasModelVariant() const = 0;
    virtual bool HasXQ3Bit() const = 0;
    virtual bool HasExternalDryer() const = 0;
    virtual unsigned FeatureLevel() const = 0;  // 0: first record revision
    virtual int InkSlots() const = 0;
    virtual int InkColors() const = 0;
    virtual int Language() const = 0;
    virtual bool TrafficSignActive() const = 0;  // unlocked and switched on
    virtual void Trace(const char* pszWhere, int nLine, int nValue) = 0;

    // The installed context (a neutral one until the program installs its own).
    static IRecordContext& Current();
    static void Install(IRecordContext* pContext);
};
