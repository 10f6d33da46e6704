// The application's answers to what the records and the controls ask of it, read from the
// application object at the moment they ask.
#include "core/AppContexts.h"

#include "core/ControlContext.h"
#include "core/OrvnApp.h"
#include "platform/ui/Bitmap.h"
#include "records/RecordContext.h"

namespace {

// Keeps no copy of any answer, so one instance serves the whole run and needs no refresh when the
// printer kind or the ink counts change.
class CAppRecordContext final : public IRecordContext {
public:
    bool IsModelXQ() const override { return theApp.Kind().IsXQ(); }
    bool IsModelXQ2() const override { return theApp.Kind().IsXQ2(); }
    bool IsModelXQ3() const override { return theApp.Kind().IsXQ3(); }
    bool HasModelVariant() const override { return theApp.Kind().HasModelVariant(); }
    bool HasXQ3Bit() const override { return theApp.Kind().HasXQ3Bit(); }
    bool HasExternalDryer() const override { return theApp.Kind().HasExternalDryer(); }
    unsigned FeatureLevel() const override { return theApp.Kind().FeatureLevel(); }
    int InkSlots() const override { return theApp.m_nInkSlots; }
    int InkColors() const override { return theApp.m_nInkColors; }
    int Language() const override { return theApp.m_nLaguage; }
    bool TrafficSignActive() const override {
        // Both flags are needed: a mode that is unlocked but switched off counts as inactive.
        return theApp.TrafficSignModeUnlocked && theApp.TrafficSignModeOn;
    }
    void Trace(const char* pszWhere, int nLine, int nValue) override {
        // The control context adds to the same log, so entries from records and controls stand
        // together in the order they were made.
        theApp.m_TraceLog.Add(pszWhere, nLine, nValue);
    }
};

class CAppControlContext final : public IControlContext {
public:
    uint32_t BackColor() const override { return theApp.m_clrBackColor; }
    uint32_t TransparentColor() const override { return theApp.m_clrTransparentColor; }
    // The caller owns the returned picture.
    std::unique_ptr<CBitmap> LoadImage(unsigned nId, const std::wstring& strType, double dScaleX,
                                       double dScaleY) override {
        return theApp.LoadImageResource(nId, strType, dScaleX, dScaleY);
    }
    void Trace(const char* pszWhere, int nLine, int nValue) override {
        theApp.m_TraceLog.Add(pszWhere, nLine, nValue);
    }
};

}  // namespace

IControlContext& IControlContext::Current() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static CAppControlContext context;
    return context;
}

void InstallAppRecordContext() {
    // Install is given an address, so the object must outlive this function; a second call passes
    // the same one. The control context needs no such step, as Current creates it on demand.
    static CAppRecordContext context;
    IRecordContext::Install(&context);
}
