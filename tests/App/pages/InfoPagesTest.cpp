// The printer information, help and settings pages: value formats as tables, what the pages show
// from simulated printers, the manuals the help buttons open, the settings written at once, and a
// screenshot sheet of every page of the maintenance area per family.
#include <fstream>

#include "PagesTestEnv.h"
#include "pages/PageHeadMainteGLN.h"
#include "pages/PageHeadMainteXQ.h"
#include "pages/PageHeadMainteZW.h"
#include "pages/PageHelp.h"
#include "pages/PageMainteGLN.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"
#include "pages/PagePrinterInfoGLN.h"
#include "pages/PagePrinterInfoXQ.h"
#include "pages/PagePrinterInfoZW.h"
#include "pages/PageSetting.h"
#include "pages/PageText.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Shell.h"
#include "view/PanelPageTable.h"

using namespace pagetest;

namespace {

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

TEST(InfoRules, ValueFormats) {
    UiEnsureApplication();
    struct Distance {
        uint32_t mm;
        bool metric;
        std::string text;
    };
    for (const Distance& d :
         {Distance{0, true, "0 m"}, Distance{499, true, "0 m"}, Distance{500, true, "1 m"},
          Distance{1499, true, "1 m"}, Distance{0, false, "0 ft"}, Distance{304, false, "1 ft"},
          Distance{125000, false, "410 ft"}})
        EXPECT_EQ(pagetext::PrintDistance(d.mm, d.metric), d.text) << d.mm;
    EXPECT_EQ(pagetext::PrintDistanceMetresZW(0xFFFFFFFFu), 4294967);
    EXPECT_EQ(pagetext::DotsText(254000000, 254, false), "1 [Mdot]");
    EXPECT_EQ(pagetext::DotsText(253999999, 254, false), "0 [Mdot]");
    EXPECT_EQ(pagetext::DotsText(508000000, 508, true), "1 [Mdot]");
    EXPECT_EQ(pagetext::DotCount(1, 2, 3), (uint64_t{1} << 32) + (2u << 16) + 3u);
    EXPECT_EQ(pagetext::InkLitres(123456), "123.4 [L]");
    EXPECT_EQ(pagetext::HeadType(0), "A");
    EXPECT_EQ(pagetext::HeadType(25), "Z");
    EXPECT_EQ(pagetext::HeadType(26), "?");
    std::string type = "kept";
    EXPECT_TRUE(CPagePrinterInfo::InkTypeText(4, type));
    EXPECT_EQ(type, "CL");
    EXPECT_TRUE(CPagePrinterInfo::InkTypeText(5, type));
    EXPECT_EQ(type, "SL");
    EXPECT_FALSE(CPagePrinterInfo::InkTypeText(6, type));
    EXPECT_EQ(type, "SL");
    // One empty line between the message and the folder.
    EXPECT_EQ(CPagePrinterInfo::SavedText(L"/data/LOG"),
              "ログファイルの保存に成功しました。\r\n\r\n/data/LOG");
}

class InfoPages : public PageTest {};

TEST_F(InfoPages, GLNShowsThePrinterRecord) {
    UsePrinter("GLN00021");
    // A USB speed the record does not know is corrected by its check: one box, the corrected value.
    Sim({"field", "printer", "402", "02"});
    CScriptedMessageBoxes boxes;
    Show<CPagePrinterInfoGLN>(12790);
    EXPECT_EQ(Text(14004), "GLN00021");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "取得したパラメータ内に、範囲外の値が存在しました。");
    EXPECT_EQ(boxes.Shown()[0].caption, "プリンター情報　　　");
    // A failed read leaves the texts as they were and skips the distances too.
    boxes.Clear();
    m_page->SetDlgItemText(14005, "kept");
    Sim({"silent", "2"});
    m_page->RefreshPage();
    EXPECT_EQ(Text(14005), "kept");
    EXPECT_EQ(Text(14004), "GLN00021");
    Shot("page_info_gln");
}

TEST_F(InfoPages, XQHeadTypesAndHiddenRowsByLevel) {
    UsePrinter("XQ000021");
    theApp.m_nViewMode = 2;
    const uint32_t capability = theApp.m_dwCapability;
    theApp.m_dwCapability = (capability & 0xFF000000u) | 3u;
    Sim({"field", "head", std::to_string(4 + 80), "0019"});
    Sim({"field", "head", std::to_string(4 + 84 * 6 + 80), "001a"});
    Show<CPagePrinterInfoXQ>(12870);
    EXPECT_EQ(Text(12898), "Z");  // Y, entry 0
    EXPECT_EQ(Text(12900), "?");  // M, entry 6
    Shot("page_info_xq_mainte");
    theApp.m_dwCapability = capability;
}

TEST_F(InfoPages, ZWTrafficSignChangeWhileBusyWaitsForTheReadyPrinter) {
    UsePrinter("ZW000021");
    auto* page = Show<CPagePrinterInfoZW>(12887);
    page->GetDlgItem(14198)->ShowWindow(SW_SHOW);
    const int before = theApp.TrafficSignModeOn;
    theApp.m_bPrinterBusy = 1;
    Click(14198);
    EXPECT_NE(theApp.TrafficSignModeOn, before);
    EXPECT_TRUE(page->IsTrafficSignChangePending());
    theApp.m_bPrinterBusy = 0;
    page->EnableControls(TRUE);
    EXPECT_FALSE(page->IsTrafficSignChangePending());
    theApp.TrafficSignModeOn = before;
    Shot("page_info_zw_mainte");
}

TEST_F(InfoPages, HelpButtonsOpenTheManualOfTheModel) {
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& path, bool) {
        opened.push_back(std::filesystem::path(path).filename().string());
        return TRUE;
    });
    UsePrinter("GLN00021");
    const int language = theApp.m_nLaguage;
    const uint32_t capability = theApp.m_dwCapability;
    theApp.m_dwCapability |= 0x40000000u;
    for (int lang : {1, 0}) {
        theApp.m_nLaguage = lang;
        CPageHelpGLN page;
        const auto& b = page.GetButtons();
        opened.push_back(std::to_string(b[0].pdf()));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"16033", "16058"}));
    theApp.m_dwCapability = capability;
    theApp.m_nLaguage = language;
    opened.clear();
    CScriptedMessageBoxes boxes;
    const std::wstring pdfFolder = theApp.m_strPdfFolder;
    const auto pdf = SimEnvironment::s_dir / "PDF";
    std::filesystem::create_directories(pdf);
    std::ofstream(pdf / "KT-4100-22_TS_WARN_J_01.pdf") << "%PDF-1.4\n";
    theApp.m_strPdfFolder = orvn::FromUtf8(pdf.string() + "/");
    UsePrinter("XQ300021");
    auto* page = Show<CPageHelpXQ>(12648);
    page->ShowPdf(page->GetButtons()[0].pdf());
    EXPECT_EQ(opened, (std::vector<std::string>{"KT-4100-22_TS_WARN_J_01.pdf"}));
    // Without the family's support component every button is disabled.
    EXPECT_EQ(Enabled(12636), theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability));
    EXPECT_TRUE(boxes.Shown().empty());
    // A manual that is not there: the page's box.
    page->ShowPdf(page->GetButtons()[1].pdf());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "困ったときは　　　");
    theApp.m_strPdfFolder = pdfFolder;
    EXPECT_EQ(CPageHelpXQ::QuickRefId(), 16051);
    theApp.m_strCurDevice = L"VRQKT-9999";
    EXPECT_EQ(CPageHelpXQ::QuickRefId(), 0);
    SetShellOpenHook(nullptr);
}

TEST_F(InfoPages, SettingsAreWrittenAtOnceAndTheDataRootMoves) {
    UsePrinter("ZW000021");
    theApp.SetSettingInt(L"PrintEndOn", 0);
    theApp.SetSettingInt(L"Language", 8);  // no item: the first stays selected, nothing stored
    Show<CPageSetting>(14900);
    auto* list = dynamic_cast<CComboBox*>(m_page->GetDlgItem(14908));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_EQ(theApp.GetSettingInt(L"Language"), 8);
    // A check box takes a click on its box (its short text leaves the middle empty).
    auto tick = [&](int id) { uitest::Click(m_page->GetDlgItemHwnd(id), CPoint(6, 6)); };
    tick(14909);
    EXPECT_EQ(theApp.GetSettingInt(L"PrintEndOn"), 1);
    tick(14909);
    EXPECT_EQ(theApp.GetSettingInt(L"PrintEndOn"), 0);
    EXPECT_TRUE(Visible(14927));  // the date format is the ZW printer's
    // The data root: "<chosen>/Orvant", stored and made with its folders.
    const auto chosen = SimEnvironment::s_dir / "chosen";
    std::filesystem::create_directories(chosen);
    SetBrowseForFolderHook([&](const std::string&) { return chosen.string(); });
    const std::wstring oldRoot = theApp.m_strDataPath;
    Click(14926);
    SetBrowseForFolderHook(nullptr);
    EXPECT_EQ(theApp.GetSettingString(L"DataPath").rfind(orvn::FromUtf8((chosen / "Orvant").string()), 0),
              0u);
    EXPECT_TRUE(std::filesystem::is_directory(chosen / "Orvant"));
    EXPECT_EQ(Text(14903), orvn::ToUtf8(theApp.m_strDataPath));
    EXPECT_EQ(CPageSetting::DataRootFor(L"/"), L"/Orvant");
    Shot("page_setting");
    theApp.ResetDataPath(oldRoot);
}

// The language list offers the languages whose pack is installed and "follow the printer"; a stored
// language that is no longer offered leaves the first item selected and is not overwritten.
TEST_F(InfoPages, SettingsOfferOnlyTheLanguagesWhosePackIsInstalled) {
    UsePrinter("GLN00021");
    const std::wstring dllFolder = theApp.m_strDllFolder;
    const auto dir = SimEnvironment::s_dir / "packs_eng";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Orvant_ENG.DLL") << "pack";
    theApp.m_strDllFolder = (dir / "").wstring();
    struct Case {
        int stored;
        int selected;
    };
    for (const Case& c : {Case{1, 1}, Case{100, 2}, Case{2, 0}}) {
        theApp.SetSettingInt(L"Language", c.stored);
        Show<CPageSetting>(14900);
        auto* list = dynamic_cast<CComboBox*>(m_page->GetDlgItem(14908));
        ASSERT_NE(list, nullptr);
        std::vector<std::pair<std::string, int>> offered;
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string text;
            list->GetLBText(i, text);
            offered.emplace_back(text, static_cast<int>(list->GetItemData(i)));
        }
        EXPECT_EQ(offered, (std::vector<std::pair<std::string, int>>{
                               {"English", 0}, {"日本語", 1}, {"プリンターの設定に従う", 100}}));
        EXPECT_EQ(list->GetCurSel(), c.selected) << c.stored;
        EXPECT_EQ(theApp.GetSettingInt(L"Language"), c.stored);
    }
    theApp.m_strDllFolder = dllFolder;
    theApp.SetSettingInt(L"Language", 1);
}

// The page's child whose text is the given one, its place in the page.
CRect PlaceOf(CWnd& page, const std::string& text) {
    for (CWnd* c : page.GetChildren())
        if (c->GetWindowText() == text) {
            CRect r;
            c->GetWindowRect(&r);
            page.ScreenToClient(&r);
            return r;
        }
    ADD_FAILURE() << "no \"" << text << "\" on the page";
    return CRect();
}

// Where the date display is hidden (every family but ZW), the frames below it take its place: the
// frames of the left column stand as close together as the language and nickname frames do.
TEST_F(InfoPages, SettingsLeaveNoGapWhereTheDateDisplayIsHidden) {
    for (const char* serial : {"GLN00021", "XQ300021", "ZW000021"}) {
        UsePrinter(serial);
        Show<CPageSetting>(14900);
        const CRect language = PlaceOf(*m_page, "言語"), nickname = PlaceOf(*m_page, "ニックネーム"),
                    heater = PlaceOf(*m_page, "ヒータータイマー"),
                    folder = PlaceOf(*m_page, "保存フォルダー");
        const int spacing = nickname.top - language.bottom;
        if (std::string(serial) == "ZW000021") {
            const CRect date = PlaceOf(*m_page, "日付表示");
            EXPECT_EQ(date.top - nickname.bottom, spacing);
            EXPECT_EQ(heater.top - date.bottom, spacing);
        } else {
            EXPECT_FALSE(Visible(14944)) << serial;
            EXPECT_EQ(heater.top - nickname.bottom, spacing) << serial;
        }
        EXPECT_EQ(folder.top - heater.bottom, spacing) << serial;
        Shot(std::string("page_setting_") + serial);
    }
}

// The rows hidden below capability level 2 (print distance 2; the jam counter in the maintenance
// view) leave no empty row: the next row follows at the rows' pitch, and the frame ends as close
// below its last row as before.
TEST_F(InfoPages, XQHiddenRowsLeaveNoEmptyRow) {
    UsePrinter("XQ000021");
    const uint32_t capability = theApp.m_dwCapability;
    theApp.m_dwCapability = (capability & 0xFF000000u) | 1u;
    for (int mode : {1, 2}) {
        theApp.m_nViewMode = mode;
        Show<CPagePrinterInfoXQ>(mode == 1 ? 12794 : 12870);
        const CRect serialRow = PlaceOf(*m_page, "シリアル番号"), distance = PlaceOf(*m_page, "印刷距離1"),
                    usb = PlaceOf(*m_page, "USBスピード");
        EXPECT_FALSE(Visible(14181));
        // rows 10 dialog units apart, a pixel more or less as the units round
        EXPECT_NEAR(usb.top - distance.top, distance.top - serialRow.top, 1) << mode;
        if (mode == 2) {
            EXPECT_FALSE(Visible(14183));
            const CRect dots = PlaceOf(*m_page, "ドットカウンタ"),
                        offsetB = PlaceOf(*m_page, "オフセット電圧B"),
                        headType = PlaceOf(*m_page, "ヘッドタイプ");
            EXPECT_NEAR(headType.top - dots.top, dots.top - offsetB.top, 1);
        }
        testsupport::ExpectTextsFit(m_page->GetSafeHwnd(), "XQ level 1");
        Shot(mode == 1 ? "page_info_xq_level1_detail" : "page_info_xq_level1_mainte");
    }
    theApp.m_dwCapability = capability;
}

// The ZW maintenance view's offset voltages: the Gy column shows the value alone, no mark beside it.
TEST_F(InfoPages, ZWGyOffsetVoltagesStandAlone) {
    UsePrinter("ZW000021");
    theApp.m_nViewMode = 2;
    Show<CPagePrinterInfoZW>(12887);
    for (int id : {12816, 12818}) {  // Gy offset A, B
        CRect value;
        m_page->GetDlgItem(id)->GetWindowRect(&value);
        m_page->ScreenToClient(&value);
        std::vector<std::string> row;  // every text shown in the Gy cell's row, right of the M column
        for (CWnd* c : m_page->GetChildren()) {
            CRect r;
            c->GetWindowRect(&r);
            m_page->ScreenToClient(&r);
            const int middle = (value.top + value.bottom) / 2;
            if (c->IsWindowVisible() && r.top <= middle && r.bottom > middle && r.left >= value.left &&
                !c->GetWindowText().empty())
                row.push_back(c->GetWindowText());
        }
        EXPECT_EQ(row, (std::vector<std::string>{Text(id)})) << id;
    }
    theApp.m_nViewMode = 1;
}

// Every page of the maintenance area, per family, drawn into one sheet.
TEST_F(InfoPages, ScreenshotSheetOfEveryPage) {
    struct Family {
        const char* serial;
        const char* name;
    };
    std::vector<std::pair<std::string, CBitmap>> shots;
    for (const Family& f : {Family{"GLN00021", "GLN"}, Family{"XQ000021", "XQ"}, Family{"XQ200021", "XQ2"},
                            Family{"XQ300021", "XQ3"}, Family{"ZW000021", "ZW"}}) {
        UsePrinter(f.serial);
        const auto group = CPanelPageTable::GroupOf(theApp.m_strCurDevice, theApp.m_dwCapability);
        for (bool mainte : {false, true}) {
            theApp.m_nViewMode = mainte ? 2 : 1;
            for (const PanelPageSpec& entry : CPanelPageTable::Pages(group, theApp.m_dwCapability, mainte)) {
                if (entry.kind != PageKind::Mainte && entry.kind != PageKind::HeadMainte &&
                    entry.kind != PageKind::Help && entry.kind != PageKind::PrinterInfo &&
                    entry.kind != PageKind::Setting)
                    continue;
                CScriptedMessageBoxes boxes;
                auto page = CPageFactory::Make(entry.kind, CPanelPageTable::FamilyOf(group), mainte);
                ASSERT_TRUE(page->Create(entry.nTemplate, &m_host)) << entry.nTemplate;
                EXPECT_EQ(page->GetRequestedTemplate(), entry.nTemplate);
                // Every tab of these kinds has its own page: none falls back to the empty one.
                EXPECT_NE(typeid(*page), typeid(CPage)) << entry.nTemplate;
                page->ShowWindow(SW_SHOW);
                UiPumpEvents();
                testsupport::ExpectTextsFit(page->GetSafeHwnd(),
                                            std::string(f.name) + " " + std::to_string(entry.nTemplate));
                shots.emplace_back(std::string(f.name) + " " + std::to_string(entry.nTemplate),
                                   uitest::Render(page->GetSafeHwnd()));
                page->DestroyWindow();
            }
        }
    }
#ifdef ORVANT_SCREENSHOT_DIR
    int w = 0, h = 0;
    for (auto& [name, shot] : shots) {
        w = std::max(w, shot.Width());
        h = std::max(h, shot.Height());
    }
    const int cols = 4;
    const int rows = static_cast<int>((shots.size() + cols - 1) / cols);
    CBitmap sheet;
    sheet.Create(cols * (w + 10) + 10, rows * (h + 30) + 10, RGB(255, 255, 255));
    {
        CDC dc(sheet);
        dc.SelectFont(CFont::DialogFont());
        dc.SetBkMode(TRANSPARENT);
        for (size_t i = 0; i < shots.size(); ++i) {
            const int x = 10 + static_cast<int>(i % cols) * (w + 10);
            const int y = 10 + static_cast<int>(i / cols) * (h + 30);
            dc.TextOut(x, y, shots[i].first);
            dc.CopyBitmap(shots[i].second, x, y + 18);
        }
    }
    std::filesystem::create_directories(ORVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(sheet.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/pages_sheet.png"));
#endif
}

}  // namespace
