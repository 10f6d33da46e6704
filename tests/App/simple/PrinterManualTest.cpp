// The tabbed printer usage window: chapters, visible items by capability and the PDF an item opens.
#include <algorithm>
#include <string>
#include <vector>

#include "SimpleTestEnv.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "platform/res/Resources.h"
#include "platform/sys/Module.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestDriver.h"

namespace {

// Fixture for windows that are mostly created without being shown, which is why visibility is read
// from the control itself.
class PrinterManualTest : public SimpleUiTest {
protected:
    // Shown in the template, whatever the (hidden) window around it.
    static bool Shown(CWnd& dlg, int nID) {
        CWnd* p = dlg.GetDlgItem(nID);
        // Tests the control's own style bit, because a check of real visibility also fails when
        // the parent is hidden. A control that does not exist counts as not shown.
        return p != nullptr && (p->GetStyle() & WS_VISIBLE) != 0;
    }
};

// Runs the same window under two capability values that have no bit in common, so each item that
// depends on a capability is seen in both states.
TEST_F(PrinterManualTest, ZwChaptersFollowTheCapabilityAndItemsOpenTheirPdf) {
    theApp.m_dwCapability = 0x40000003u;  // ink bottles, no automatic nozzle map, no traffic-sign unit
    CDlgPrinterManualZW dlg;
    ASSERT_TRUE(dlg.Create());
    // The count includes the hidden traffic-sign chapter; a capability hides the tab but does not
    // shorten the chapter list.
    EXPECT_EQ(dlg.m_nChapterCount, 6);
    EXPECT_EQ(dlg.GetCurrentChapter(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabButton[i])) << i;
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kTabButton[5]));  // traffic-sign chapter hidden

    // Chapter 0 without the nozzle map: six of seven items, the third slot is the wiper blade.
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kTitle), "日常のお手入れ");
    // Visible items fill the slots without gaps. When an item is left out the later ones move up,
    // so a slot number is a position among the visible items and not a fixed entry of the table.
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[s])) << s;
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[6]));
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kSlotCaption[2]), "ワイパーブレードの確認と交換");
    ASSERT_NE(dlg.FindVisibleItem(2), nullptr);
    // Slot 2 holds 38567 here but 38627 in the second half of the test, where the nozzle map is
    // present and takes the third place.
    EXPECT_EQ(dlg.FindVisibleItem(2)->nPdfId, 38567);

    // Chapter 4 with ink bottles: bottle replacement instead of the pack, no ioniser.
    Click(dlg, CDlgPrinterManualTab::kTabButton[4]);
    EXPECT_EQ(dlg.GetCurrentChapter(), 4);
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabSelected[4]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kTabSelected[0]));
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kSlotCaption[2]), "インクボトルの交換");
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[4]));
    // Four items are visible, in slots 0 to 3, so asking for slot 4 gives null. Callers must check
    // for that before using the item.
    EXPECT_EQ(dlg.FindVisibleItem(4), nullptr);

    // An item whose PDF is missing reports it through a box titled by the window's caption.
    std::vector<MessageBoxRequest> boxes;
    // The hook stands in for the real box: it records the request and answers OK at once, so the
    // test does not stop at a modal window. It captures the local vector by reference and must not
    // outlive it.
    MessageBoxHook old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return IDOK;
    });
    // A folder that does not exist makes opening the PDF fail, whatever documents the machine has.
    theApp.m_strPdfFolder = L"/nonexistent-orvant-pdf/";
    dlg.OpenItem(2);
    // The old hook goes back before the assertions, because a failing ASSERT leaves the test at
    // once and would keep a hook that refers to a destroyed vector.
    SetMessageBoxHook(old);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "プリンターの使い方");
    EXPECT_EQ(boxes[0].text, "PDFファイルの起動に失敗しました。");
    dlg.DestroyWindow();

    theApp.m_dwCapability = 0x30000004u;  // packs, nozzle map, ioniser, traffic-sign unit
    // A second window is built after the capability change, so its chapters and items are worked
    // out from the new value.
    CDlgPrinterManualZW full;
    ASSERT_TRUE(full.Create());
    EXPECT_TRUE(Shown(full, CDlgPrinterManualTab::kTabButton[5]));
    EXPECT_EQ(full.FindVisibleItem(2)->nPdfId, 38627);
    // SelectChapter switches without a click on the tab; the item lookups that follow refer to the
    // chapter it selects.
    full.SelectChapter(4);
    EXPECT_EQ(full.FindVisibleItem(2)->nPdfId, 38581);
    // With the ioniser present the chapter has a fifth item, so slot 4, which gave null in the
    // first window, now has a PDF.
    EXPECT_EQ(full.FindVisibleItem(4)->nPdfId, 38630);
    full.DestroyWindow();
}

// The other window shares the base class and its control numbers but has its own chapter table and
// fewer slots.
TEST_F(PrinterManualTest, Xq3WindowUsesSixSlotsAndTheUnitTableOrder) {
    theApp.m_dwCapability = 0;
    CDlgPrinterManualXQ3 dlg;
    ASSERT_TRUE(dlg.Create());
    // The seventh slot is absent from this window, not merely hidden. Code in the base class that
    // walks the slots must therefore cope with a null control.
    EXPECT_EQ(dlg.GetDlgItem(CDlgPrinterManualTab::kSlotButton[6]), nullptr);
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[4]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[5]));
    // The sixth tab is shown even with no capability set, unlike the traffic-sign tab of the ZW
    // window.
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kTabButton[5]));
    Click(dlg, CDlgPrinterManualTab::kTabButton[2]);
    // The chapter for the end of the day is the third one here but the second in the ZW window, so
    // chapter numbers cannot be carried from one window to the other.
    EXPECT_EQ(dlg.GetDlgItemText(CDlgPrinterManualTab::kTitle), "一日の作業の後");
    EXPECT_TRUE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[1]));
    EXPECT_FALSE(Shown(dlg, CDlgPrinterManualTab::kSlotButton[2]));
    ASSERT_NE(dlg.FindVisibleItem(1), nullptr);
    EXPECT_EQ(dlg.FindVisibleItem(1)->nPdfId, 38682);
    dlg.DestroyWindow();
}

// Every chapter of both windows in both languages: the titles, chapter buttons and item captions the
// window sets fit where they are shown.
TEST_F(PrinterManualTest, EveryChapterTextFitsInBothLanguages) {
    // The language pack is looked up in the DLL folder beside the running program, so it has to be
    // there before the test starts.
    const std::string english = (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string();
    theApp.m_dwCapability = 0x30000004u;  // every ZW chapter
    // Japanese runs first, from the built-in resources, because the pack stays loaded from the
    // second pass until the end of the test.
    for (bool inEnglish : {false, true}) {
        if (inEnglish) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(english));
        }
        // The windows are made inside the loop, after the pack is loaded, so that they are created
        // with the texts of the current language.
        CDlgPrinterManualZW zw;
        CDlgPrinterManualXQ3 xq3;
        for (CDlgPrinterManualTab* dlg :
             {static_cast<CDlgPrinterManualTab*>(&zw), static_cast<CDlgPrinterManualTab*>(&xq3)}) {
            ASSERT_TRUE(dlg->Create());
            dlg->ShowWindow(SW_SHOW);
            for (int c = 0; c < dlg->m_nChapterCount; ++c) {
                dlg->SelectChapter(c);
                // Lets pending messages run, so that the texts are measured after the window has
                // settled on the new chapter.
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
    // Returns to the built-in language, on which the Japanese texts expected by the other tests
    // depend.
    res::Resources::UnloadLanguagePack();
}

// What a rendered control shows: its white, dark and strongly coloured pixels.
struct Look {
    int white = 0, dark = 0, coloured = 0, total = 0;
    COLORREF corner = 0, centre = 0;
    std::vector<COLORREF> pixels;
};

// Renders one control to a bitmap and classes each pixel by its strongest and weakest channel. The
// blue (47, 111, 208) has a spread of 161 and counts as coloured, while the grey (160, 160, 160)
// has none and falls in no class.
Look Measure(CWnd& dlg, int nID) {
    Look look;
    CWnd* p = dlg.GetDlgItem(nID);
    // A missing control gives all zeros and black samples, which fail the checks for white, dark
    // or coloured pixels below without a crash.
    if (!p) return look;
    const CBitmap shot = uitest::Render(p->GetSafeHwnd());
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const COLORREF c = shot.GetPixel(x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            look.white += c == RGB(255, 255, 255);
            look.dark += hi < 90;
            look.coloured += hi - lo > 60;
            // Stored row by row, so two renderings of the same size are equal as vectors only if
            // they agree at each position.
            look.pixels.push_back(c);
        }
    look.total = shot.Width() * shot.Height();
    // Sampled one pixel in from the edge, where the background is expected.
    look.corner = shot.GetPixel(1, 1);
    look.centre = shot.GetPixel(shot.Width() / 2, shot.Height() / 2);
    return look;
}

// Counts exact matches only. Pixels blended at the edges of a shape are left out, which is why the
// callers ask for just a few.
int Count(const Look& look, COLORREF colour) {
    return static_cast<int>(std::count(look.pixels.begin(), look.pixels.end(), colour));
}

// Every chapter of both windows in both languages, as the user sees it: the chapter's title and
// captions black on white, a picture in every shown slot and tab, the signpost face on the item buttons,
// the chosen tab marked, the window white.
TEST_F(PrinterManualTest, EveryChapterShowsItsPicturesTitleAndChosenTab) {
    const std::string english = (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string();
    // The items field is the number of slots filled under the capability set below, not a fixed
    // property of the chapter.
    struct Chapter {
        const char* ja;
        const char* en;
        int items;
    };
    // The order is that of the tabs. Daily care has seven items here against six without the
    // nozzle map, and the operating chapter five against four without the ioniser.
    const Chapter zw[6] = {{"日常のお手入れ", "Daily care", 7},
                           {"一日の作業の後", "After the day's work", 2},
                           {"メディアのセットと取り外し", "Setting and removing media", 4},
                           {"メディアの登録と調整", "Media registration and adjustment", 4},
                           {"プリンターの操作", "Operating the printer", 5},
                           {"交通標識マニュアル", "Traffic-sign manual", 1}};
    const Chapter xq3[6] = {{"日常のお手入れ", "Daily care", 5},
                            {"定期的なお手入れ", "Periodic care", 5},
                            {"一日の作業の後", "After the day's work", 2},
                            {"メディアのセットと取り外し", "Setting and removing media", 4},
                            {"メディアの登録と調整", "Media registration and adjustment", 3},
                            {"プリンターの操作", "Operating the printer", 5}};
    theApp.m_dwCapability = 0x30000004u;  // packs, nozzle map, ioniser, traffic-sign unit
    for (bool inEnglish : {false, true}) {
        if (inEnglish) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(english));
        }
        CDlgPrinterManualZW zwDlg;
        CDlgPrinterManualXQ3 xq3Dlg;
        for (CDlgPrinterManualTab* dlg :
             {static_cast<CDlgPrinterManualTab*>(&zwDlg), static_cast<CDlgPrinterManualTab*>(&xq3Dlg)}) {
            const bool isZw = dlg == &zwDlg;
            const Chapter* chapters = isZw ? zw : xq3;
            ASSERT_TRUE(dlg->Create());
            dlg->ShowWindow(SW_SHOW);
            const std::string lang = inEnglish ? "English" : "Japanese";
            for (int c = 0; c < 6; ++c) {
                // Goes through the tab button, as a user would, so the button's handling is tested
                // together with the chapter change.
                Click(*dlg, CDlgPrinterManualTab::kTabButton[c]);
                UiPumpEvents();
                const std::string where = lang + (isZw ? " ZW" : " XQ3") + " chapter " + std::to_string(c);
                // Stops at the first failure, since every check below compares against the texts
                // and item count of chapter c.
                ASSERT_EQ(dlg->GetCurrentChapter(), c) << where;
                EXPECT_EQ(dlg->GetDlgItemText(CDlgPrinterManualTab::kTitle),
                          inEnglish ? chapters[c].en : chapters[c].ja)
                    << where;
                const Look title = Measure(*dlg, CDlgPrinterManualTab::kTitle);
                EXPECT_EQ(title.corner, RGB(255, 255, 255)) << where;
                EXPECT_GT(title.dark, 20) << where << ": the title is drawn in black";

                // Starts empty for each chapter, so pictures must differ within a chapter but may
                // be repeated in another.
                std::vector<std::vector<COLORREF>> pictures;
                for (int s = 0; s < chapters[c].items; ++s) {
                    const std::string slot = where + " slot " + std::to_string(s);
                    ASSERT_TRUE(Visible(*dlg, CDlgPrinterManualTab::kSlotPicture[s])) << slot;
                    const Look pic = Measure(*dlg, CDlgPrinterManualTab::kSlotPicture[s]);
                    EXPECT_GT(pic.coloured, 60) << slot << ": the item's picture";
                    // More than a tenth of the area must be something other than white, so a few
                    // stray coloured pixels do not pass for a picture.
                    EXPECT_GT(pic.total - pic.white, pic.total / 10) << slot;
                    // Comparing with all earlier slots covers each pair once: slot 2 is held
                    // against slots 0 and 1.
                    for (const auto& other : pictures)
                        EXPECT_NE(other, pic.pixels) << slot << ": a picture of its own";
                    pictures.push_back(pic.pixels);
                    const Look caption = Measure(*dlg, CDlgPrinterManualTab::kSlotCaption[s]);
                    EXPECT_FALSE(dlg->GetDlgItemText(CDlgPrinterManualTab::kSlotCaption[s]).empty()) << slot;
                    EXPECT_EQ(caption.corner, RGB(255, 255, 255)) << slot;
                    EXPECT_GT(caption.dark, 10) << slot << ": the caption is drawn in black";
                    const Look button = Measure(*dlg, CDlgPrinterManualTab::kSlotButton[s]);
                    EXPECT_GT(Count(button, RGB(0x2E, 0x7D, 0x32)), 8)
                        << slot << ": the signpost's green sign";
                    EXPECT_GT(Count(button, RGB(0x2F, 0x6F, 0xD0)), 8)
                        << slot << ": the signpost's blue sign";
                }
                // All six tabs are examined for each chapter, so leaving the mark on the
                // previously chosen tab is caught as well as failing to set the new one.
                for (int k = 0; k < 6; ++k) {
                    const std::string tab = where + " tab " + std::to_string(k);
                    EXPECT_EQ(Visible(*dlg, CDlgPrinterManualTab::kTabSelected[k]), k == c) << tab;
                    EXPECT_EQ(Visible(*dlg, CDlgPrinterManualTab::kTabNormal[k]), k != c) << tab;
                    // The mark and the line are both rendered for every tab, although only one of
                    // them is visible, so their colours are checked independently of the choice.
                    const Look mark = Measure(*dlg, CDlgPrinterManualTab::kTabSelected[k]);
                    const Look line = Measure(*dlg, CDlgPrinterManualTab::kTabNormal[k]);
                    EXPECT_EQ(mark.centre, RGB(47, 111, 208)) << tab << ": the chosen tab's mark is blue";
                    EXPECT_EQ(line.centre, RGB(160, 160, 160)) << tab << ": the other tabs' line is grey";
                    const Look icon = Measure(*dlg, CDlgPrinterManualTab::kTabPicture[k]);
                    EXPECT_GT(icon.coloured, 100) << tab << ": the tab's picture";
                    // The chosen tab stands open in white; the others keep the grey button face.
                    const Look face = Measure(*dlg, CDlgPrinterManualTab::kTabButton[k]);
                    // The two limits lie well apart, over half white against under a quarter, so
                    // no face can satisfy both states.
                    if (k == c)
                        EXPECT_GT(face.white, face.total / 2) << tab;
                    else
                        EXPECT_LT(face.white, face.total / 4) << tab;
                }
            }
            const CBitmap whole = uitest::Render(dlg->GetSafeHwnd());
            EXPECT_EQ(whole.GetPixel(3, whole.Height() / 2), RGB(255, 255, 255))
                << lang << ": the window is white";
            CRect check;
            dlg->GetDlgItem(CDlgPrinterManualTab::kCheck)->GetWindowRect(&check);
            // GetWindowRect gives screen coordinates, but the pixel is read from the window's own
            // rendering, so the rectangle is converted first.
            dlg->ScreenToClient(&check);
            EXPECT_EQ(whole.GetPixel(check.right - 3, check.top + 2), RGB(255, 255, 255))
                << lang << ": the check box";
            // A separate pass takes one picture of each chapter after the measurements are done.
            for (int c = 0; c < 6; ++c) {
                dlg->SelectChapter(c);
                Shot(*dlg, std::string(isZw ? "printer_usage_zw" : "printer_usage_xq3") +
                               (inEnglish ? "_en" : "") + "_chapter" + std::to_string(c));
            }
            dlg->DestroyWindow();
        }
    }
    res::Resources::UnloadLanguagePack();
}

}  // namespace
