// Orvant: the application object does the work; main connects it to its windows and hands it the
// command line and the printer discovery of the gateway.
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "mail/SendNotifyMail.h"
#include "platform/sys/ProgramEnd.h"
#include "view/AppShell.h"

namespace {

int GetConnectPrinterList(SharedPrinterEntry* pEntries, int /*nMax: the gateway fills at most 16*/) {
    CUsbIf usb;
    return usb.GetConnectPrinterList(pEntries);
}

bool ProbePrinter(SharedPrinterEntry& entry) {
    CUsbIf usb(entry.deviceIndex);
    char model[sizeof entry.model + 1] = {};
    for (size_t i = 0; i < sizeof entry.model && entry.model[i]; ++i) model[i] = entry.model[i];
    return usb.ProbePrinter(model, entry, entry.deviceIndex);
}

}  // namespace

int main(int argc, char** argv) {
    ConnectAppShell();
    COrvnApp::s_pfnGetConnectPrinterList = &GetConnectPrinterList;
    COrvnApp::s_pfnProbePrinter = &ProbePrinter;
    theApp.SetArguments(std::vector<std::string>(argv + 1, argv + argc));
    const int code = theApp.Run(argc, argv);
    // A mail still on the way stops now; its worker gets a moment to let go of what it holds.
    SignalProgramEnd();
    WaitForMailWorkers(3000);
    return code;
}
