// Shared set-up of the control-kit tests: the Qt application on the offscreen platform and the
// test template, created fresh for every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/kit_ids.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"

inline constexpr int kWaitMs = 5000;

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiEnsureApplication();
        m_pDlg = std::make_unique<CDialog>(IDD_KIT);
        ASSERT_TRUE(m_pDlg->Create(IDD_KIT, nullptr));
        m_pDlg->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (m_pDlg && m_pDlg->GetSafeHwnd()) m_pDlg->DestroyWindow();
        m_pDlg.reset();
        UiPumpEvents();
    }
    CDialog* Dlg() { return m_pDlg.get(); }
    // A child moved to an exact pixel rectangle, so drawings can be checked pixel by pixel.
    void Place(int nId, int x, int y, int cx, int cy) { Dlg()->GetDlgItem(nId)->MoveWindow(x, y, cx, cy); }

    std::unique_ptr<CDialog> m_pDlg;
};
