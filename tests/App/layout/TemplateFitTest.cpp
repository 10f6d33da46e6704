// Every dialog template of the Japanese and the English pack, created offscreen as the program creates it
// (the real fonts, the fixed dialog units): a static text, check box, radio, button or group box whose
// text does not fit its rectangle is listed with its template, control id, text and sizes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/res/ResPack.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"

namespace {

struct Language {
    const char* name;
    const char* packFile;  // the templates of this language
    bool satellite;        // loaded as the language pack (English) or built in (Japanese)
};

// Test names show the language, not the bytes of the parameter.
void PrintTo(const Language& lang, std::ostream* os) { *os << lang.name; }

class TemplateFit : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        UiEnsureApplication();
        // the layouts are made for this font's line of 13 pixels; another font fails every row
        ASSERT_EQ(CFont::DialogFont().GetFaceName(), "IPAPGothic")
            << "scripts/setup installs fonts-ipafont-gothic";
    }
    void TearDown() override { res::Resources::UnloadLanguagePack(); }
};

// The misfits of one template, created the way the screenshot tool shows it.
std::string MisfitsOf(int id, const res::DialogTemplate& t) {
    CWnd host;
    CDialog dlg(static_cast<UINT>(id));
    bool ok = false;
    if (t.style & WS_CHILD) {
        const CRect r(0, 0, DluToPixelX(t.cx + t.x), DluToPixelY(t.cy + t.y));
        ok = host.Create("OrvantFrame", "", WS_OVERLAPPED, r, nullptr, 0) &&
             dlg.Create(static_cast<UINT>(id), &host);
    } else {
        ok = dlg.Create(static_cast<UINT>(id));
    }
    if (!ok) return "cannot be created\n";
    UiPumpEvents();
    const std::string out = uitest::DescribeMisfits(uitest::TextMisfits(dlg.GetSafeHwnd(), false));
    dlg.DestroyWindow();
    host.DestroyWindow();
    return out;
}

TEST_P(TemplateFit, EveryLabelFitsItsControl) {
    const Language& lang = GetParam();
    std::string err;
    const auto pack = res::ResPack::FromFile(lang.packFile, &err);
    ASSERT_TRUE(pack) << err;
    if (lang.satellite) {
        ASSERT_TRUE(res::Resources::LoadLanguagePack(lang.packFile, &err)) << err;
    }
    ASSERT_FALSE(pack->Dialogs().empty());
    std::ostringstream report;
    for (const auto& [id, t] : pack->Dialogs()) {
        const std::string misfits = MisfitsOf(id, t);
        if (misfits.empty()) continue;
        std::istringstream lines(misfits);
        for (std::string line; std::getline(lines, line);)
            report << "template " << id << " (" << lang.name << "): " << line << "\n";
    }
    EXPECT_TRUE(report.str().empty()) << "labels that do not fit their controls:\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Packs, TemplateFit,
                         ::testing::Values(Language{"Japanese", ORVANT_BUILTIN_PACK_FILE, false},
                                           Language{"English", ORVANT_ENGLISH_PACK_FILE, true}),
                         [](const ::testing::TestParamInfo<Language>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
