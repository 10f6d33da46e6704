// The installed record context and the neutral one that stands in before the program installs its own.
#include "records/RecordContext.h"

namespace {

// Answers false or 0 to every query and drops traces, so record code can use Current() without a
// null test.
class CNoPrinterContext final : public IRecordContext {
public:
    bool IsModelXQ() const override { return false; }
    bool IsModelXQ2() const override { return false; }
    bool IsModelXQ3() const override { return false; }
    bool HasModelVariant() const override { return false; }
    bool HasXQ3Bit() const override { return false; }
    bool HasExternalDryer() const override { return false; }
    unsigned FeatureLevel() const override { return 0; }
    int InkSlots() const override { return 0; }
    int InkColors() const override { return 0; }
    int Language() const override { return 0; }
    bool TrafficSignActive() const override { return false; }
    void Trace(const char*, int, int) override {}
};

// A plain pointer that is not owned here: the installed object must outlive its use by the
// records.
IRecordContext* g_pContext = nullptr;

}  // namespace

IRecordContext& IRecordContext::Current() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static CNoPrinterContext none;
    return g_pContext ? *g_pContext : none;
}

// Passing null brings the neutral context back.
void IRecordContext::Install(IRecordContext* pContext) { g_pContext = pContext; }
