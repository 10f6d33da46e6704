// Every string, picture and template id the program names (the id headers, the guidance table and its
// questions, the panels' page table) is there: strings in both built packs and never empty, pictures
// and templates in the built-in pack (a template the English pack lacks may carry no Japanese word).
// The packs are read as files, each on its own: a lookup would fall back from one pack to the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "dialogs/GuidanceTable.h"
#include "platform/res/ResPack.h"
#include "view/PanelPageTable.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { String, Picture, Dialog };

struct Named {
    Kind kind;
    std::string where;  // the header name or table entry that names it
};

// The strings the guidance table names but leaves out on purpose: its hidden phase's title and
// description, and the after-work row's description (those titles show empty).
const std::set<int> kAbsentOnPurpose = {35200, 35201, 32101};

std::multimap<int, Named> NamedIds() {
    std::multimap<int, Named> ids;
    for (const auto& e : fs::directory_iterator(ORVANT_RES_DIR)) {
        const std::string file = e.path().filename().string();
        if (file.size() < 6 || file.substr(file.size() - 6) != "_ids.h") continue;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            // "#define IDx_NAME 12345", x one of S, B, P, D
            std::istringstream words(line);
            std::string hash, name, number, rest;
            if (!(words >> hash >> name >> number) || (words >> rest) || hash != "#define") continue;
            if (name.size() < 5 || name.compare(0, 2, "ID") != 0 || name[3] != '_') continue;
            if (std::string("SBPD").find(name[2]) == std::string::npos) continue;
            if (number.find_first_not_of("0123456789") != std::string::npos) continue;
            const Kind k = name[2] == 'S' ? Kind::String : name[2] == 'D' ? Kind::Dialog : Kind::Picture;
            ids.emplace(std::stoi(number), Named{k, file + ": " + name});
        }
    }
    for (int r = 0; r < kGuidanceRows; ++r) {
        const GuidanceRow& row = GuidanceTableRow(r);
        const std::string at = "guidance row " + std::to_string(r);
        for (int id : {row.nTitle, row.nDescription})
            if (id) ids.emplace(id, Named{Kind::String, at});
        for (int s = 1; s <= row.nLastStep; ++s) {
            const GuidanceStep& step = GuidanceTableStep(r, s);
            const std::string st = at + " step " + std::to_string(s);
            for (int id : {step.nText, step.nMovie})
                if (id) ids.emplace(id, Named{Kind::String, st});
            for (int id : {step.nLeftPicture, step.nRightPicture})
                if (id) ids.emplace(id, Named{Kind::Picture, st});
            if (const GuidanceQuestion* q = FindGuidanceQuestion(r, s))
                for (int id : {q->nCaption1, q->nCaption2})
                    ids.emplace(id, Named{Kind::String, st + " question"});
        }
    }
    for (int set = 100; set <= 111; ++set) EXPECT_NE(FindGuidancePhaseSet(set), nullptr) << set;
    using G = CPanelPageTable::Group;
    for (G g : {G::GLN, G::XQ, G::XQ2, G::XQ3, G::ZW})
        for (uint32_t cap : {0u, 1u, 2u, 3u, 4u, 5u, 8u})
            for (bool mainte : {false, true})
                for (const PanelPageSpec& p : CPanelPageTable::Pages(g, cap, mainte)) {
                    const std::string at = "panel page table, template " + std::to_string(p.nTemplate);
                    ids.emplace(static_cast<int>(p.nTemplate), Named{Kind::Dialog, at});
                    if (p.nCaption) ids.emplace(static_cast<int>(p.nCaption), Named{Kind::String, at});
                    if (p.nIcon) ids.emplace(static_cast<int>(p.nIcon), Named{Kind::Picture, at});
                }
    return ids;
}

// Kana, kanji or full-width forms: a Japanese word (arrows and other symbols serve both languages).
bool Japanese(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char c = s[i];
        if ((c & 0xF0) != 0xE0) continue;
        const unsigned cp = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
        if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
    }
    return false;
}

std::unique_ptr<res::ResPack> Pack(const std::string& path) {
    std::string error;
    auto pack = res::ResPack::FromFile(path, &error);
    EXPECT_TRUE(pack) << path << ": " << error;
    return pack;
}

TEST(ResourceIds, EveryNamedIdIsInBothPacksAndNoStringIsEmpty) {
    const auto builtin = Pack(ORVANT_BUILTIN_PACK);
    const auto english = Pack(ORVANT_ENGLISH_PACK);
    ASSERT_TRUE(builtin && english);
    const auto ids = NamedIds();
    ASSERT_GT(ids.size(), 1500u);
    std::set<std::pair<int, int>> reported;
    for (const auto& [id, named] : ids) {
        if (!reported.insert({id, static_cast<int>(named.kind)}).second) continue;
        for (const res::ResPack* pack : {builtin.get(), english.get()}) {
            const std::string lang = pack == builtin.get() ? "Japanese" : "English";
            switch (named.kind) {
                case Kind::String: {
                    if (kAbsentOnPurpose.count(id)) {
                        EXPECT_EQ(pack->FindString(id), nullptr) << id;
                        break;
                    }
                    const std::string* s = pack->FindString(id);
                    EXPECT_TRUE(s && !s->empty()) << lang << " string " << id << " (" << named.where << ")"
                                                  << (s ? " is empty" : " is missing");
                    break;
                }
                case Kind::Picture:
                    // Pictures come from the built-in pack only.
                    if (pack == builtin.get()) {
                        EXPECT_TRUE(pack->FindImage(id, "BITMAP") || pack->FindImage(id, "PNG"))
                            << "picture " << id << " (" << named.where << ") is missing";
                    }
                    break;
                case Kind::Dialog:
                    if (pack == builtin.get()) {
                        EXPECT_NE(pack->FindDialog(id), nullptr)
                            << "template " << id << " (" << named.where << ") is missing";
                    } else if (pack->FindDialog(id) == nullptr) {
                        // The built-in template stands in: it may carry no Japanese words.
                        if (const res::DialogTemplate* t = builtin->FindDialog(id)) {
                            EXPECT_FALSE(Japanese(t->caption)) << "template " << id << " has no English copy";
                            for (const res::DialogItem& item : t->items)
                                EXPECT_FALSE(Japanese(item.text))
                                    << "template " << id << " has no English copy";
                        }
                    }
                    break;
            }
        }
    }
}

}  // namespace

namespace {

// The guidance's step pictures and bitmap pages serve both languages: they carry no words at all.
TEST(ResourceIds, GuidancePicturesCarryNoWords) {
    const auto builtin = Pack(ORVANT_BUILTIN_PACK);
    ASSERT_TRUE(builtin);
    std::set<int> pictures;
    for (int r = 0; r < kGuidanceRows; ++r)
        for (int s = 1; s <= GuidanceTableRow(r).nLastStep; ++s)
            for (int id : {GuidanceTableStep(r, s).nLeftPicture, GuidanceTableStep(r, s).nRightPicture})
                if (id) pictures.insert(id);
    for (int id = 21011; id <= 23025; ++id)
        if (builtin->FindImage(id, "BITMAP")) pictures.insert(id);
    ASSERT_GT(pictures.size(), 130u);
    for (int id : pictures) {
        const res::ResPack::Image* image = builtin->FindImage(id, "BITMAP");
        ASSERT_NE(image, nullptr) << id;
        const std::string svg(image->data.begin(), image->data.end());
        EXPECT_EQ(svg.find("<text"), std::string::npos) << "picture " << id << " carries words";
    }
}

}  // namespace

namespace {

// The status panels are laid out once: the English pack's copies have the built-in ones' controls, in
// the same order and place, and differ in their words only.
TEST(ResourceIds, TheStatusPanelsOfBothPacksDifferInTheirWordsOnly) {
    const auto builtin = Pack(ORVANT_BUILTIN_PACK);
    const auto english = Pack(ORVANT_ENGLISH_PACK);
    ASSERT_TRUE(builtin && english);
    for (int id : {11200, 11300, 11282}) {
        const res::DialogTemplate* ja = builtin->FindDialog(id);
        const res::DialogTemplate* en = english->FindDialog(id);
        ASSERT_TRUE(ja && en) << "template " << id;
        EXPECT_EQ(std::make_tuple(ja->x, ja->y, ja->cx, ja->cy, ja->style, ja->exStyle),
                  std::make_tuple(en->x, en->y, en->cx, en->cy, en->style, en->exStyle))
            << "template " << id;
        ASSERT_EQ(ja->items.size(), en->items.size()) << "template " << id;
        for (size_t i = 0; i < ja->items.size(); ++i) {
            const res::DialogItem &a = ja->items[i], &b = en->items[i];
            EXPECT_EQ(std::make_tuple(a.className, a.id, a.x, a.y, a.cx, a.cy, a.style, a.exStyle),
                      std::make_tuple(b.className, b.id, b.x, b.y, b.cx, b.cy, b.style, b.exStyle))
                << "template " << id << ", control " << i << " (" << a.id << " \"" << a.text << "\" / \""
                << b.text << "\")";
            if (!Japanese(a.text)) {
                EXPECT_EQ(a.text, b.text) << "template " << id << ", control " << i;
            }
        }
    }
}

}  // namespace
