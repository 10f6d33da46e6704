// The real main view against simulated printers of every family: a page read once with nothing
// touched holds no unsent edit, so starting, changing tabs, entering service mode and closing ask
// nothing, with the printers' own records and with every text they hold at its longest. The same
// walk in both languages takes a picture of every page and checks that its texts fit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SimWorld.h"
#include "TextFit.h"
#include "core/OrvnApp.h"
#include "pages/Page.h"
#include "platform/res/Resources.h"
#include "platform/sys/Module.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "res/named_ids.h"
#include "view/MainFrame.h"
#include "view/OrvnDoc.h"
#include "view/OrvnView.h"
#include "view/Panel.h"
#include "view/PanelInfo.h"

namespace {

using Printer = testsupport::SimPrinter;
constexpr Printer kPrinters[] = {
    {"GLN00031", "GLN", "VRQKT-1600"},    {"XQ000031", "XQ", "VRQKT-4100"},
    {"XQ200031", "XQ2", "VRQKT-4100-2x"}, {"XQ300031", "XQ3", "VRQKT-4100-2x", 0x20000002u},
    {"ZW000031", "ZW", "VRQKT-2200"},
};

const ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new testsupport::SimWorld("quiet", kPrinters));

std::string Hex(const std::string& text) {
    std::string out;
    char b[3];
    for (unsigned char c : text) {
        std::snprintf(b, sizeof b, "%02X", c);
        out += b;
    }
    return out;
}

class QuietPages : public testsupport::SimTest {
protected:
    void SetUp() override {
        ResetWorld(0);
        theApp.m_bOperationLock = 0;
        theApp.m_bServiceMode = 0;
        theApp.m_bAskBeforeClose = 1;
        theApp.SetSettingInt(L"DontOpenPrinterUsage", 1);
        // the daily log save at start is not what these tests look at: it writes nothing here
        if (!m_pfnSaveLogs) m_pfnSaveLogs = CPanelInfo::s_pfnSaveAllLogs;
        CPanelInfo::s_pfnSaveAllLogs = [](vkeys::Family, bool, const std::wstring&) { return 0; };
    }
    void TearDown() override {
        Close();
        if (m_pfnSaveLogs) CPanelInfo::s_pfnSaveAllLogs = m_pfnSaveLogs;
    }

    void Open() {
        m_frame = std::make_unique<CMainFrame>();
        m_view = new COrvnView;
        ASSERT_TRUE(m_frame->LoadFrame("Orvant", CRect(0, 0, 1000, 720), &m_doc, m_view));
        m_frame->ShowWindow(SW_SHOWNORMAL);
        UiPumpEvents();
    }
    void Close() {
        if (!m_frame) return;
        m_frame->DestroyWindow();
        delete m_view;
        m_view = nullptr;
        m_frame.reset();
        UiPumpEvents();
    }
    // Every text field a page shows from these printers at its longest: media names of 8 and 6
    // characters (the whole field), head serials of 10.
    void LongestTexts(bool gln) {
        for (int slot = 0; slot < 20; ++slot) {
            char name[16];
            if (gln) {
                std::snprintf(name, sizeof name, "MDA%03d", slot + 1);
                Sim({"field", "media", std::to_string(4 + 160 * slot), Hex(name)});
            } else {
                std::snprintf(name, sizeof name, "MEDIA%03d", slot + 1);
                Sim({"field", "media", std::to_string(4 + 256 * slot), Hex(name)});
            }
        }
        if (gln)
            for (int h = 0; h < 6; ++h) {
                char serial[16];
                std::snprintf(serial, sizeof serial, "SN%08d", h + 1);
                Sim({"field", "head", std::to_string(4 + 84 * h + 2), Hex(serial)});
            }
    }
    // The colour and cartridge type of the two ink exchanges the printer keeps (its pokes stay).
    void InkCodes(std::vector<std::string> first, std::vector<std::string> second) {
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 2; ++k)
                Sim({"field", "inkhistory", std::to_string(256 + 640 * e + 8 + 4 * k),
                     (e ? second : first)[k]});
    }
    // Every tab of the panel in turn, each read once and left alone: the pages that count as modified.
    std::vector<std::string> VisitTabs(CPanel* panel, const std::string& where) {
        std::vector<std::string> modified;
        for (int i = 0; i < panel->GetPageCount(); ++i) {
            panel->GetTabCtrl().SetCurSel(i);
            panel->OnTabSelChange();
            UiPumpEvents();
            EXPECT_EQ(panel->GetCurrentPageIndex(), i) << where << " tab " << i << " could not be opened";
            CPage* page = panel->GetPage(i);
            if (page && page->IsModified())
                modified.push_back(where + " tab " + std::to_string(i) + " (" + typeid(*page).name() + ", " +
                                   std::to_string(page->GetRequestedTemplate()) + ")");
        }
        // back to the first tab: leaving the last one must not ask either
        panel->GetTabCtrl().SetCurSel(0);
        panel->OnTabSelChange();
        UiPumpEvents();
        return modified;
    }

    std::unique_ptr<CMainFrame> m_frame;
    COrvnDoc m_doc;
    COrvnView* m_view = nullptr;
    decltype(CPanelInfo::s_pfnSaveAllLogs) m_pfnSaveLogs = nullptr;
};

TEST_F(QuietPages, NoPageOfAnyFamilyOrLevelCountsAsModifiedAfterItsFirstRead) {
    struct Level {
        const char* serial;
        uint32_t capability;
    };
    const Level levels[] = {
        {"GLN00031", 0},          {"GLN00031", 2},          {"XQ000031", 0},
        {"XQ000031", 2},          {"XQ200031", 0},          {"XQ200031", 2},
        {"XQ200031", 3},          {"XQ200031", 0x40000002}, {"XQ300031", 0x20000000},
        {"XQ300031", 0x20000002}, {"XQ300031", 0x20000003}, {"ZW000031", 0},
        {"ZW000031", 2},          {"ZW000031", 0x40000002},
    };
    std::vector<std::string> modified;
    std::vector<std::string> asked;
    for (bool longest : {false, true}) {
        for (const Level& l : levels) {
            SetUp();
            UsePrinter(l.serial);
            const bool gln = std::string(l.serial).starts_with("GLN");
            Sim({"field-clear"});
            char cap[16];
            std::snprintf(cap, sizeof cap, "%08X", l.capability);
            Sim({"capability", cap});
            theApp.m_dwCapability = l.capability;
            if (longest) LongestTexts(gln);
            // a printer of the variant keeps its own ink codes (colour, cartridge type)
            const bool variantInks = std::string(l.serial).starts_with("ZW") && (l.capability & 0x40000000u);
            if (variantInks) InkCodes({"00008000", "00009000"}, {"00008000", "00009000"});
            const std::string what =
                std::string(l.serial) + " capability " + cap + (longest ? " longest" : "");
            CScriptedMessageBoxes boxes;
            theApp.m_nViewMode = 1;  // the program starts in the detail view it was left in
            Open();
            ASSERT_TRUE(m_view->SwitchPanel(1)) << what;
            UiPumpEvents();
            for (const std::string& m : VisitTabs(m_view->m_pPanelDetail, what + " detail"))
                modified.push_back(m);
            m_view->EnableServiceMode();
            ASSERT_TRUE(m_view->m_pPanelDetail->SwitchView(2)) << what;
            UiPumpEvents();
            for (const std::string& m : VisitTabs(m_view->m_pPanelMainte, what + " maintenance"))
                modified.push_back(m);
            m_frame->SendMessage(WM_CLOSE);
            UiPumpEvents();
            EXPECT_EQ(m_frame->GetSafeHwnd(), nullptr) << what << ": the window stayed open";
            for (const MessageBoxRequest& b : boxes.Shown())
                asked.push_back(what + ": [" + b.caption + "] " + b.text);
            Close();
            if (variantInks) InkCodes({"00000003", "00000001"}, {"00000005", "00000001"});
        }
    }
    std::string list;
    for (const std::string& m : modified) list += m + "\n";
    EXPECT_TRUE(modified.empty()) << list;
    std::string boxesShown;
    for (const std::string& a : asked) boxesShown += a + "\n";
    EXPECT_TRUE(asked.empty()) << boxesShown;
}

// Every page of both panels, service mode included, of every family at its fullest level, in
// Japanese and in English (inches and degrees F, the longer texts): each one's texts fit, and its
// picture goes to the screenshots as page-<family>-<level>-<language>-<panel><tab>-<template>.
TEST_F(QuietPages, EveryPageOfEveryFamilyFitsInBothLanguages) {
    struct Level {
        const char* serial;
        const char* family;
        uint32_t capability;
    };
    const Level levels[] = {
        {"GLN00031", "gln", 2},          {"XQ000031", "xq", 2},           {"XQ200031", "xq2", 3},
        {"XQ200031", "xq2", 0x40000002}, {"XQ300031", "xq3", 0x20000003}, {"ZW000031", "zw", 2},
        {"ZW000031", "zw", 0x40000002},
    };
    int pages = 0;
    for (bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(
                (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string()));
        }
        for (const Level& l : levels) {
            SetUp();
            UsePrinter(l.serial);
            Sim({"field-clear"});
            char cap[16];
            std::snprintf(cap, sizeof cap, "%08X", l.capability);
            Sim({"capability", cap});
            theApp.m_dwCapability = l.capability;
            LongestTexts(std::string(l.family) == "gln");
            if (english) {
                theApp.m_nSizeUnit = 0;
                theApp.m_nTempUnit = 0;
            }
            CScriptedMessageBoxes boxes;
            theApp.m_nViewMode = 1;
            Open();
            ASSERT_TRUE(m_view->SwitchPanel(1)) << l.serial;
            UiPumpEvents();
            const std::string stem =
                std::string("page-") + l.family + "-" + cap + (english ? "-en-" : "-ja-");
            auto walk = [&](CPanel* panel, const char* which) {
                for (int i = 0; i < panel->GetPageCount(); ++i) {
                    panel->GetTabCtrl().SetCurSel(i);
                    panel->OnTabSelChange();
                    UiPumpEvents();
                    CPage* page = panel->GetPage(i);
                    ASSERT_NE(page, nullptr) << stem << which << i;
                    const std::string name =
                        stem + which + std::to_string(i) + "-" + std::to_string(page->GetRequestedTemplate());
                    testsupport::SaveShot(*page, name);
                    ++pages;
                    // The automatic adjustments swap their rows and texts: that face must fit too.
                    for (int box : {IDC_CHK_AUTO_FEED, IDC_CHK_AUTO_RND}) {
                        CWnd* w = page->GetDlgItem(box);
                        if (!w || !w->IsWindowVisible() || !w->IsWindowEnabled() ||
                            page->IsDlgButtonChecked(box))
                            continue;
                        uitest::Click(w->GetSafeHwnd());
                        UiPumpEvents();
                        testsupport::SaveShot(*page, name + "-auto" + std::to_string(box));
                        uitest::Click(w->GetSafeHwnd());
                        UiPumpEvents();
                    }
                }
            };
            walk(m_view->m_pPanelDetail, "d");
            m_view->EnableServiceMode();
            ASSERT_TRUE(m_view->m_pPanelDetail->SwitchView(2)) << l.serial;
            UiPumpEvents();
            walk(m_view->m_pPanelMainte, "m");
            Close();
        }
    }
    res::Resources::UnloadLanguagePack();
    EXPECT_GT(pages, 100);
}

}  // namespace
