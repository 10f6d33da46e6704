// A stand-in for the Orvant program in boot tests: the real application object and boot, with
// the printer discovery replaced by a list from the environment and a small script that answers
// the demonstration dialogs and reports what the window shows. Every instance of a test (also the
// copies the program starts of itself) is this program, configured by the environment:
//   BOOT_PRINTERS  "MODEL:SERIAL,..."  printers the first instance finds (default none), or "sim":
//                  the gateway's own discovery and probe against the simulated printers
//   BOOT_DEMO      "<model list position>,<language item data>,<ink list position>"  answers
//   BOOT_REPORT    file that receives "key=value" lines once the boot has finished
//   BOOT_HOLD      "1": keep running until the file BOOT_REPORT.quit exists
//   BOOT_SELECT    entry index to pick in the printer list right after the boot (hand-over)
//   BOOT_CRASH     "1": crash the UI thread right after the report; "demo": at the demonstration
//                  question, before the data folder is set up
//   BOOT_COPY_DIES "1": a copy started with "/Reboot" ends at once, before signalling its parent
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgDemo.h"
#include "dialogs/DlgDemoColor.h"
#include "dialogs/DlgLanguageSettings.h"
#include "dialogs/DlgNotAccept.h"
#include "platform/sys/CrashHandler.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WinApp.h"
#include "view/AppShell.h"

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

int FakeEnumerate(SharedPrinterEntry* entries, int max) {
    std::stringstream list(Env("BOOT_PRINTERS"));
    std::string item;
    int n = 0;
    while (n < max && std::getline(list, item, ',')) {
        size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        SharedPrinterEntry& e = entries[n];
        std::memset(&e, 0, sizeof e);
        e.deviceIndex = n + 1;
        e.language = 1;
        e.inkColors = 4;
        std::strncpy(e.model, item.substr(0, colon).c_str(), sizeof e.model - 1);
        std::strncpy(e.serial, item.substr(colon + 1).c_str(), sizeof e.serial - 1);
        ++n;
    }
    return n;
}

int GatewayEnumerate(SharedPrinterEntry* entries, int /*max*/) {
    CUsbIf usb;
    return usb.GetConnectPrinterList(entries);
}

bool GatewayProbe(SharedPrinterEntry& entry) {
    CUsbIf usb(entry.deviceIndex);
    std::string model(entry.model, strnlen(entry.model, sizeof entry.model));
    return usb.ProbePrinter(model.c_str(), entry, entry.deviceIndex);
}

std::vector<int> Ints(const std::string& text) {
    std::vector<int> out;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ',')) out.push_back(std::atoi(item.c_str()));
    return out;
}

// Answers whichever demonstration dialog is open; runs on the UI thread.
// The first-start questions the helper answered, in order.
std::string g_strAsked;

void AnswerDialogs() {
    CWnd* focus = CWnd::GetFocus();
    CWnd* top = focus ? focus->GetTopLevelParent() : nullptr;
    std::vector<int> demo = Ints(Env("BOOT_DEMO"));
    if (auto* d = dynamic_cast<CDlgDemo*>(top)) {
        if (Env("BOOT_CRASH") == "demo") CCrashHandler::TriggerForTest();
        std::string offered;  // the languages the dialog offers, by their numbers
        for (int i = 0; i < d->m_cmbLanguage.GetCount(); ++i)
            offered += (i ? "," : "") + std::to_string(d->m_cmbLanguage.GetItemData(i));
        if (!Env("BOOT_REPORT").empty()) std::ofstream(Env("BOOT_REPORT") + ".languages") << offered;
        if (demo.size() > 0) d->m_cmbModel.SetCurSel(demo[0]);
        for (int i = 0; demo.size() > 1 && i < d->m_cmbLanguage.GetCount(); ++i)
            if (static_cast<int>(d->m_cmbLanguage.GetItemData(i)) == demo[1]) d->m_cmbLanguage.SetCurSel(i);
        if (CWnd* ok = d->GetDlgItem(IDOK)) ok->SendCommandToParent(BN_CLICKED);
    } else if (auto* c = dynamic_cast<CDlgDemoColor*>(top)) {
        c->m_cmbList.SetCurSel(demo.size() > 2 ? demo[2] : 0);
        if (CWnd* ok = c->GetDlgItem(IDOK)) ok->SendCommandToParent(BN_CLICKED);
    } else if (auto* n = dynamic_cast<CDlgNotAccept*>(top)) {
        g_strAsked += "notice:" + std::to_string(n->m_nMessageId) + ";";
        if (CWnd* ok = n->GetDlgItem(IDOK)) ok->SendCommandToParent(BN_CLICKED);
    } else if (auto* l = dynamic_cast<CDlgLanguageSettings*>(top)) {
        // Confirms the preselected language.
        g_strAsked += "language;";
        if (CWnd* ok = l->GetDlgItem(IDOK)) ok->SendCommandToParent(BN_CLICKED);
    }
}

std::atomic<bool> g_bBooted{false};

// Written aside and renamed, so a test never reads half a report. The parent and its copy both write
// the list: each uses a passing name of its own.
void WriteWhole(const std::string& path, const std::string& text) {
    std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    std::ofstream(tmp) << text;
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
}

void Report(bool rebooted, const char* suffix = "") {
    std::string path = Env("BOOT_REPORT") + (rebooted ? ".copy" : "") + suffix;
    if (path.empty()) return;
    std::ostringstream out;
    out << "demo=" << theApp.m_bDemo << "\n";
    out << "model=" << orvn::ToUtf8(theApp.m_strCurDevice) << "\n";
    out << "serial=" << orvn::ToUtf8(theApp.m_strCurSerial) << "\n";
    out << "capability=" << theApp.m_dwCapability << "\n";
    out << "slots=" << theApp.m_nInkSlots << "\n";
    out << "colors=" << theApp.m_nInkColors << "\n";
    out << "index=" << theApp.m_nCurPrnIdx << "\n";
    out << "title=" << (theApp.m_pMainWnd ? theApp.m_pMainWnd->GetWindowText() : "") << "\n";
    out << "visible=" << (theApp.m_pMainWnd && theApp.m_pMainWnd->IsWindowVisible() ? 1 : 0) << "\n";
    out << "view=" << (theApp.m_pView ? 1 : 0) << "\n";
    WINDOWPLACEMENT wp;
    if (theApp.m_pMainWnd && theApp.m_pMainWnd->GetWindowPlacement(&wp)) {
        const CRect& r = wp.rcNormalPosition;
        out << "show=" << wp.showCmd << "\n";
        out << "rect=" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "\n";
    }
    out << "logfolder=" << orvn::ToUtf8(theApp.m_strLogFolder) << "\n";
    out << "asked=" << g_strAsked << "\n";
    if (path.empty()) return;
    WriteWhole(path, out.str());
}

CComboBox* g_pCombo = nullptr;

void ReportList() {
    std::string path = Env("BOOT_REPORT");
    if (path.empty() || !g_pCombo || g_pCombo->GetSafeHwnd() == nullptr) return;
    std::ostringstream out;
    for (int i = 0; i < g_pCombo->GetCount(); ++i)
        out << g_pCombo->GetLBText(i) << "|" << g_pCombo->GetItemData(i)
            << (i == g_pCombo->GetCurSel() ? "*" : "") << "\n";
    WriteWhole(path + ".list", out.str());
}

}  // namespace

int main(int argc, char** argv) {
    ConnectAppShell();
    if (Env("BOOT_PRINTERS") == "sim") {
        COrvnApp::s_pfnGetConnectPrinterList = &GatewayEnumerate;
        COrvnApp::s_pfnProbePrinter = &GatewayProbe;
    } else {
        COrvnApp::s_pfnGetConnectPrinterList = &FakeEnumerate;
    }
    theApp.SetArguments(std::vector<std::string>(argv + 1, argv + argc));
    bool rebooted = false;
    for (int i = 1; i < argc; ++i) rebooted = rebooted || std::strcmp(argv[i], "/Reboot") == 0;
    if (rebooted && Env("BOOT_COPY_DIES") == "1") return 3;
    const std::string select = rebooted ? std::string() : Env("BOOT_SELECT");
    const bool hold = Env("BOOT_HOLD") == "1" && !rebooted;
    // The script thread: answers dialogs until the boot is done, then reports and ends the run.
    // Every run ends within a minute, whatever happens.
    std::thread script([select, hold, rebooted] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            UiPost([select, hold, rebooted] {
                if (theApp.m_pView && !g_bBooted.exchange(true)) {
                    // A list box as the status panel keeps it, so the list refreshes can be seen.
                    g_pCombo = new CComboBox;
                    g_pCombo->Create("ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100),
                                     theApp.m_pMainWnd, 999);
                    theApp.m_pPrinterCombo = g_pCombo;
                    theApp.RefreshPrinterList();
                    // The list before the report: a test that sees the report reads the list at once.
                    ReportList();
                    Report(rebooted);
                    if (Env("BOOT_CRASH") == "1") CCrashHandler::TriggerForTest();
                    if (!select.empty()) {
                        bool ok = theApp.SelectPrinter(std::atoi(select.c_str()));
                        if (!ok) {
                            theApp.RefreshPrinterList();
                            ReportList();
                            Report(false, ".after");
                        }
                    } else if (!hold)
                        PostQuitMessage(0);
                } else if (g_bBooted) {
                    ReportList();
                    if (std::filesystem::exists(Env("BOOT_REPORT") + ".quit")) PostQuitMessage(0);
                } else {
                    AnswerDialogs();
                }
            });
        }
        UiPost([] { PostQuitMessage(0); });
    });
    script.detach();
    int rc = theApp.Run(argc, argv);
    theApp.m_pPrinterCombo = nullptr;
    delete g_pCombo;
    return rc;
}
