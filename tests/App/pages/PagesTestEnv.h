// Shared set-up of the page tests: simulated printers of every family served in the test process
// (the real Tintlink and ktxusb talk to them, tests/support/SimWorld), a host window for the page
// under test, and helpers to read what a page shows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SimWorld.h"
#include "TextFit.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelect.h"
#include "pages/Page.h"
#include "pages/PageFactory.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"

namespace pagetest {

namespace fs = std::filesystem;

using Printer = testsupport::SimPrinter;
inline constexpr Printer kPrinters[] = {
    {"GLN00021", "GLN", "VRQKT-1600"},    {"XQ000021", "XQ", "VRQKT-4100"},
    {"XQ200021", "XQ2", "VRQKT-4100-2x"}, {"ZW000021", "ZW", "VRQKT-2200"},
    {"XQ300021", "XQ3", "VRQKT-4100-2x"},
};

class SimEnvironment : public testsupport::SimWorld {
public:
    SimEnvironment() : SimWorld("pages", kPrinters) {}
};

using testsupport::Be16;
using testsupport::Be32;

class PageTest : public testsupport::SimTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        ResetWorld(1);
        theApp.m_TraceLog.Clear();
        ASSERT_TRUE(m_host.Create(15922, nullptr));
        m_host.MoveWindow(0, 0, 1000, 760);
        m_host.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        m_host.DestroyWindow();
        CDlgColorSelect::s_onShown = nullptr;
        UiPumpEvents();
    }

    // The page made and shown from its template, as a panel shows it; the printer's log starts
    // empty after the page's own first reads.
    template <class Page>
    Page* Show(UINT nTemplate) {
        auto p = std::make_unique<Page>();
        Page* raw = p.get();
        m_page = std::move(p);
        EXPECT_TRUE(raw->Create(nTemplate, &m_host));
        EXPECT_EQ(raw->GetRequestedTemplate(), nTemplate);
        raw->ShowWindow(SW_SHOW);
        UiPumpEvents();
        SimEnvironment::s_server->clearLog(m_serial);
        return raw;
    }
    size_t RequestCount() const {
        size_t n = 0;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1) ++n;
        return n;
    }
    void Click(int nID) { uitest::Click(m_page->GetDlgItemHwnd(nID)); }
    std::string Text(int nID) const { return m_page->GetDlgItemText(nID); }
    bool Visible(int nID) const {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowVisible();
    }
    bool Enabled(int nID) const {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowEnabled();
    }
    // Trace records of a name (the log keeps its first 39 characters).
    int Traces(const char* name) const {
        const std::string key = "," + std::string(name).substr(0, 39) + ",";
        int n = 0;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        for (int i = 0; ring && i < theApp.m_TraceLog.GetCapacity(); ++i)
            if (CTraceLog::FormatRecord(ring[i]).find(key) != std::string::npos) ++n;
        return n;
    }
    void Shot(const std::string& name) { testsupport::SaveShot(*m_page, name); }

    CDialog m_host;
    std::unique_ptr<CPage> m_page;
};

}  // namespace pagetest
