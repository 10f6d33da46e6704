// The installed record context and the neutral one that stands in before the program installs its own.
#include "records/RecordContext.h"

namespace {

class CNoPrinterContext final : public IRecordContext {
public:
    uint32_t Capability() const override { return 0; }
    int InkSlots() const override { return 0; }
    int InkColors() const override { return 0; }
    int Language() const override { return 0; }
    std::wstring Model() const override { return {}; }
    bool IsModelXQ() const override { return false; }
    bool IsModelXQ2() const override { return false; }
    bool IsModelXQ3() const override { return false; }
    bool TrafficSignActive() const override { return false; }
    void Trace(const char*, int, int) override {}
};

IRecordContext* g_pContext = nullptr;

}  // namespace

IRecordContext& IRecordContext::Current() {
    static CNoPrinterContext none;
    return g_pContext ? *g_pContext : none;
}

void IRecordContext::Install(IRecordContext* pContext) { g_pContext = pContext; }
