// Shared set-up of the simple-panel tests: the framework offscreen and the printer fields of the
// application that the dialogs read, restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TextFit.h"
#include "core/OrvnApp.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"

class SimpleUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiEnsureApplication();
        m_nInkColors = theApp.m_nInkColors;
        m_nColorVariant = theApp.m_nColorVariant;
        m_dwCapability = theApp.m_dwCapability;
        m_nSizeUnit = theApp.m_nSizeUnit;
    }
    void TearDown() override {
        theApp.m_nInkColors = m_nInkColors;
        theApp.m_nColorVariant = m_nColorVariant;
        theApp.m_dwCapability = m_dwCapability;
        theApp.m_nSizeUnit = m_nSizeUnit;
        UiPumpEvents();
    }

    static void Click(CWnd& dlg, int nID) { uitest::Click(dlg.GetDlgItemHwnd(nID)); }
    static bool Checked(CWnd& dlg, int nID) { return dlg.IsDlgButtonChecked(nID) == BST_CHECKED; }
    static bool Enabled(CWnd& dlg, int nID) {
        CWnd* p = dlg.GetDlgItem(nID);
        return p != nullptr && p->IsWindowEnabled();
    }
    static bool Visible(CWnd& dlg, int nID) {
        CWnd* p = dlg.GetDlgItem(nID);
        return p != nullptr && p->IsWindowVisible();
    }

    // A picture of the dialog for the eye, under <build>/screenshots when the test has the folder.
    static void Shot(CWnd& dlg, const std::string& name) {
#ifdef ORVANT_SCREENSHOT_DIR
        std::filesystem::create_directories(ORVANT_SCREENSHOT_DIR);
        dlg.ShowWindow(SW_SHOW);
        UiPumpEvents();
        testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), name);
        uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
        (void)dlg;
        (void)name;
#endif
    }

private:
    int m_nInkColors = 0;
    int m_nColorVariant = 0;
    uint32_t m_dwCapability = 0;
    int m_nSizeUnit = 1;
};
