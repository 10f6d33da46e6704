// The tabbed printer usage window: chapters, visible items by capability and the PDF an item opens.
#include <string>
#include <vector>

#include "SimpleTestEnv.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "platform/res/Resources.h"
#include "platform/sys/Module.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestDriver.h"

namespace {

class PrinterManualTest : public SimpleUiTest {
protected:
    // Shown in the template, whatever the (hidden) window around it.
    static bool Shown(CWnd& dlg, int nID) {
        CWnd* p = dlg.GetDlgItem(nID);
        return p != nullptr && (p->GetStyle() & WS_VISIBLE) != 0;
    }
    static std::string Text(int nID) { return res::Resources::LoadString(nID); }
};

TEST_F(PrinterManualTest, ZwChaptersFollowTheCapabilityAndItemsOpenTheirPdf) {
    theApp.m_dwCapability = 0x40000003u;  // ink bottles, no automatic nozzle map, no traffic-sign unit
    CDlgPrinterManualZW dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_nChapterCount, 6);
    EXPECT_EQ(dlg.GetCurrentChapter(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabButton[i])) << i;
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kTabButton[5]));  // traffic-sign chapter hidden

    // Chapter 0 without the nozzle map: six of seven items, the third slot is the wiper blade.
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kTitle), Text(38560));
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[s])) << s;
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[6]));
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kSlotCaption[2]), Text(38601));
    ASSERT_NE(dlg.FindVisibleItem(2), nullptr);
    EXPECT_EQ(dlg.FindVisibleItem(2)->nPdfId, 38567);

    // Chapter 4 with ink bottles: bottle replacement instead of the pack, no ioniser.
    Click(dlg, CDlgPrinterManualTab::kTabButton[4]);
    EXPECT_EQ(dlg.GetCurrentChapter(), 4);
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabSelected[4]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kTabSelected[0]));
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kSlotCaption[2]), Text(38616));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[4]));
    EXPECT_EQ(dlg.FindVisibleItem(4), nullptr);

    // An item whose PDF is missing reports it through a box titled by the window's caption.
    std::vector<MessageBoxRequest> boxes;
    MessageBoxHook old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return IDOK;
    });
    theApp.m_strPdfFolder = L"/nonexistent-orvant-pdf/";
    dlg.OpenItem(2);
    SetMessageBoxHook(old);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, Text(15626));
    EXPECT_EQ(boxes[0].text, Text(12614));
    dlg.DestroyWindow();

    theApp.m_dwCapability = 0x30000004u;  // packs, nozzle map, ioniser, traffic-sign unit
    CDlgPrinterManualZW full;
    ASSERT_TRUE(full.Create());
    EXPECT_TRUE(Shown(full, CDlgPrinterManualTab::kTabButton[5]));
    EXPECT_EQ(full.FindVisibleItem(2)->nPdfId, 38627);
    full.SelectChapter(4);
    EXPECT_EQ(full.FindVisibleItem(2)->nPdfId, 38581);
    EXPECT_EQ(full.FindVisibleItem(4)->nPdfId, 38630);
    full.DestroyWindow();
}

TEST_F(PrinterManualTest, Xq3WindowUsesSixSlotsAndTheUnitTableOrder) {
    theApp.m_dwCapability = 0;
    CDlgPrinterManualXQ3 dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetDlgItem(CDlgPrinterManualTab::kSlotButton[6]), nullptr);
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[4]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[5]));
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabButton[5]));
    Click(dlg, CDlgPrinterManualTab::kTabButton[2]);
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kTitle), Text(38561));
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[1]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[2]));
    ASSERT_NE(dlg.FindVisibleItem(1), nullptr);
    EXPECT_EQ(dlg.FindVisibleItem(1)->nPdfId, 38682);
    dlg.DestroyWindow();
}

// Every chapter of both windows in both languages: the titles, chapter buttons and item captions the
// window sets fit where they are shown.
TEST_F(PrinterManualTest, EveryChapterTextFitsInBothLanguages) {
    const std::string english = (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string();
    theApp.m_dwCapability = 0x30000004u;  // every ZW chapter
    for (bool inEnglish : {false, true}) {
        if (inEnglish) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(english));
        }
        CDlgPrinterManualZW zw;
        CDlgPrinterManualXQ3 xq3;
        for (CDlgPrinterManualTab* dlg :
             {static_cast<CDlgPrinterManualTab*>(&zw), static_cast<CDlgPrinterManualTab*>(&xq3)}) {
            ASSERT_TRUE(dlg->Create());
            dlg->ShowWindow(SW_SHOW);
            for (int c = 0; c < dlg->m_nChapterCount; ++c) {
                dlg->SelectChapter(c);
                UiPumpEvents();
                const auto misfits = uitest::TextMisfits(dlg->GetSafeHwnd(), true);
                EXPECT_TRUE(misfits.empty())
                    << (inEnglish ? "English" : "Japanese") << " chapter " << c << ":\n"
                    << uitest::DescribeMisfits(misfits);
            }
            dlg->SelectChapter(0);
            Shot(*dlg, std::string(dlg == &zw ? "printer_usage_zw" : "printer_usage_xq3") +
                           (inEnglish ? "_en" : ""));
            dlg->DestroyWindow();
        }
    }
    res::Resources::UnloadLanguagePack();
}

}  // namespace
