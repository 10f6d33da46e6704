// The first-start questions: the language offered first and what each way of closing answers, and
// the notice of an unserved model; and the licence notice.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "SimpleTestEnv.h"
#include "core/OrvnApp.h"
#include "dialogs/DlgLanguageSettings.h"
#include "dialogs/DlgLicense.h"
#include "dialogs/DlgNotAccept.h"
#include "platform/ui/ComboBox.h"

namespace {

using FirstStart = SimpleUiTest;

// A folder of packs as installed, holding the named ones (their contents do not matter to the list).
std::wstring PackFolder(const std::string& name, std::initializer_list<const char*> packs) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("packs_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* p : packs) std::ofstream(dir / p) << "pack";
    return (dir / "").wstring();
}

std::vector<std::pair<std::string, int>> Offered(CDlgLanguageSettings& dlg) {
    auto* list = dynamic_cast<CComboBox*>(dlg.GetDlgItem(CDlgLanguageSettings::kList));
    std::vector<std::pair<std::string, int>> out;
    if (!list) return out;
    for (int i = 0; i < list->GetCount(); ++i) {
        std::string text;
        list->GetLBText(i, text);
        out.emplace_back(text, static_cast<int>(list->GetItemData(i)));
    }
    return out;
}

TEST_F(FirstStart, LanguageAnswers) {
    const std::wstring dllFolder = theApp.m_strDllFolder;
    theApp.m_strDllFolder = PackFolder("eng_rus", {"Orvant_ENG.DLL", "Orvant_RUS.DLL"});
    struct Case {
        int select;  // list position to choose, -1 to keep the preselection
        int button;
        int result;
    };
    // Position 3 is "follow the printer", which the start-up does not store.
    for (const Case& c : {Case{-1, IDOK, 7}, Case{2, IDOK, 1}, Case{3, IDOK, 100}, Case{2, IDCANCEL, 100}}) {
        CDlgLanguageSettings dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(SW_SHOW);
        if (c.select >= 0) uitest::SelectItem(dlg.GetDlgItemHwnd(CDlgLanguageSettings::kList), c.select);
        Click(dlg, c.button);
        EXPECT_EQ(dlg.m_nResult, c.result) << c.select << " " << c.button;
        if (c.select == -1) Shot(dlg, "first_start_language");
        dlg.DestroyWindow();
    }
    theApp.m_strDllFolder = dllFolder;
}

// Only the languages whose pack is installed are offered, named as the dialog (in English) names
// them; without the Russian-manual pack, plain English is preselected.
TEST_F(FirstStart, LanguagesWithoutTheirPackAreNotOffered) {
    const std::wstring dllFolder = theApp.m_strDllFolder;
    using Items = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char* name;
        std::initializer_list<const char*> packs;
        Items offered;
        int preselected;
    };
    const Case cases[] = {
        {"eng",
         {"Orvant_ENG.DLL"},
         Items{{"English", 0}, {"Japanese", 1}, {"Link To Printer Setting", 100}},
         0},
        {"eng_frn_rus",
         {"Orvant_ENG.DLL", "Orvant_FRN.DLL", "Orvant_RUS.DLL"},
         Items{{"English", 0},
               {"English (PDF in Russian)", 7},
               {"Japanese", 1},
               {"Français", 2},
               {"Link To Printer Setting", 100}},
         7},
        {"none", {}, Items{{"Japanese", 1}, {"Link To Printer Setting", 100}}, 1},
    };
    for (const Case& c : cases) {
        theApp.m_strDllFolder = PackFolder(c.name, c.packs);
        CDlgLanguageSettings dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(Offered(dlg), c.offered) << c.name;
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nResult, c.preselected) << c.name;
        dlg.DestroyWindow();
    }
    theApp.m_strDllFolder = dllFolder;
}

TEST_F(FirstStart, NoticeShowsItsMessage) {
    const std::pair<int, const char*> cases[] = {
        {0, "選択した機種は非対応です。\r\n対応するOrvantをインストールしてください。"},
        {16032,
         "起動中のプログラムは選択された機種に対応していないため、機能が制限されます。対応するプログラムをイ"
         "ンストールしてください。"}};
    for (const auto& [id, text] : cases) {
        CDlgNotAccept dlg;
        if (id) dlg.m_nMessageId = id;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetDlgItemText(CDlgNotAccept::kText), text);
        if (id) Shot(dlg, "first_start_notice");
        dlg.DestroyWindow();
    }
}

// The licence window names every library the program ships with, each with its licence, the JSON
// library's MIT notice first as it ships it; OK closes the window.
TEST_F(FirstStart, LicenceNoticeListsEveryLibraryAndClosesWithOK) {
    CDlgLicense dlg;
    ASSERT_TRUE(dlg.Create());
    const std::string text = dlg.GetDlgItemText(CDlgLicense::kText);
    EXPECT_EQ(text.rfind(g_strLicenseText, 0), 0u) << "the JSON library's notice first";
    EXPECT_NE(text.find("Permission is hereby granted"), std::string::npos);
    for (const char* lib : {"Qt 6", "OpenSSL", "libcurl", "libsodium", "SQLite", "libusb", "libHaru", "zlib",
                            "minizip", "GStreamer"})
        EXPECT_NE(text.find(lib), std::string::npos) << lib;
    for (const char* licence :
         {"LGPL-3.0", "Apache License 2.0", "ISC License", "zlib License", "Public domain"})
        EXPECT_NE(text.find(licence), std::string::npos) << licence;
    Shot(dlg, "licence");
    ASSERT_NE(dlg.GetDlgItem(IDOK), nullptr) << "a way to close it";
    uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    UiPumpEvents();
    EXPECT_FALSE(dlg.GetSafeHwnd() && dlg.IsWindowVisible()) << "OK closes the window";
    if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
}

}  // namespace
