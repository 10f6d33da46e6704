// What the controls read of the running program: the colours of the settings, the pictures of the
// resources and the trace log. The controls ask this reader, never the application object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CBitmap;

class IControlContext {
public:
    virtual ~IControlContext() = default;
    virtual uint32_t BackColor() const = 0;
    virtual uint32_t TransparentColor() const = 0;
    // A picture of the resources at the given scale; null when it is not there.
    virtual std::unique_ptr<CBitmap> LoadImage(unsigned nId, const std::wstring& strType, double dScaleX,
                                               double dScaleY) = 0;
    virtual void Trace(const char* pszWhere, int nLine, int nValue) = 0;

    // The program's context.
    static IControlContext& Current();
};
