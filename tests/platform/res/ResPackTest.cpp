/*
 * Looks at the pack format mainly from the reader's side: packs are built in memory, turned into
 * bytes, damaged in one place and given back to ResPack::FromBytes, which has to return null. The
 * other tests cover how duplicate ids are refused and what Resources does with a language pack
 * that cannot be loaded. Resources keeps that pack as static state, so the test that loads one
 * also unloads it.
 */
#include <gtest/gtest.h>

#include "TestDir.h"
#include "platform/res/ResPack.h"
#include "platform/res/Resources.h"

namespace {

using res::ResPack;

// Holds one string, one dialog with one item and one image, so that cutting it at each length
// passes through every kind of record. The count offset used below relies on the two-letter
// language.
std::vector<std::uint8_t> SmallPack() {
    ResPack p;
    p.SetLanguage("en");
    p.AddString(1, "one");
    res::DialogTemplate d;
    d.id = 9;
    d.caption = "c";
    d.items.push_back({"Button", "OK", 1, 1, 2, 3, 4, 0x50010000u, 0});
    p.AddDialog(d);
    p.AddImage(3, {"PNG", {1, 2, 3}});
    return p.ToBytes();
}

TEST(ResPack, RefusesEveryTruncationAndDamagedHeaders) {
    const auto bytes = SmallPack();
    std::string err;
    ASSERT_NE(ResPack::FromBytes(bytes.data(), bytes.size(), &err), nullptr) << err;
    // Tries each proper prefix, from no bytes to one short of the full size. The whole pack was
    // accepted just above, so a refusal here can only come from the missing end.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        err.clear();
        EXPECT_EQ(ResPack::FromBytes(bytes.data(), n, &err), nullptr) << n;
        EXPECT_FALSE(err.empty()) << n;
    }
    auto extra = bytes;
    extra.push_back(0);
    EXPECT_EQ(ResPack::FromBytes(extra.data(), extra.size(), &err), nullptr);
    EXPECT_NE(err.find("trailing"), std::string::npos);

    auto magic = bytes;
    magic[0] = 'X';
    EXPECT_EQ(ResPack::FromBytes(magic.data(), magic.size(), &err), nullptr);
    EXPECT_EQ(err, "not a resource pack");

    auto version = bytes;
    // The magic fills bytes 0 to 7, so byte 8 is the first of the version.
    version[8] = 2;
    EXPECT_EQ(ResPack::FromBytes(version.data(), version.size(), &err), nullptr);
    EXPECT_NE(err.find("version"), std::string::npos);

    // a string count far beyond the data must not make the reader allocate or read past the end
    auto count = bytes;
    // 18 in all: the language is stored as a four-byte length and then its two letters. Adding 3
    // reaches the last byte of the four-byte count.
    const std::size_t countAt = 8 + 4 + 4 + 2;  // magic, version, language "en"
    count[countAt + 3] = 0x7F;
    EXPECT_EQ(ResPack::FromBytes(count.data(), count.size(), &err), nullptr);
}

TEST(ResPack, RefusesTemplatesOfImpossibleSize) {
    ResPack p;
    res::DialogTemplate d;
    d.id = 4;
    d.cx = 100000;  // no compiler writes this; a damaged or forged pack might
    // Neither AddDialog nor ToBytes checks the size; the value goes into the bytes as it is and is
    // caught on reading.
    p.AddDialog(d);
    const auto bytes = p.ToBytes();
    std::string err;
    EXPECT_EQ(ResPack::FromBytes(bytes.data(), bytes.size(), &err), nullptr);
    EXPECT_NE(err.find("impossible size"), std::string::npos) << err;
}

TEST(ResPack, DuplicateIdsAreRefused) {
    ResPack p;
    EXPECT_TRUE(p.AddString(1, "a"));
    EXPECT_FALSE(p.AddString(1, "b"));
    EXPECT_TRUE(p.AddImage(1, {"PNG", {1}}));
    EXPECT_TRUE(p.AddImage(1, {"BITMAP", {1}}));  // a bitmap and a PNG may share a number
    EXPECT_FALSE(p.AddImage(1, {"PNG", {2}}));
    // The refused second add left the first text in place.
    EXPECT_EQ(*p.FindString(1), "a");
}

TEST(ResPack, LoadingABadLanguagePackKeepsTheCurrentOne) {
    TestDir dir;
    std::string err;
    ASSERT_TRUE(res::Resources::LoadLanguagePack(std::string(ORVANT_RES_TEST_DLL) + "/Orvant_ENG.DLL", &err))
        << err;
    const std::string missing = dir.Path("Orvant_FRN.DLL");
    EXPECT_FALSE(res::Resources::LoadLanguagePack(missing, &err));
    EXPECT_NE(err.find(missing), std::string::npos) << err;
    // The right magic followed by a single byte, so the file ends inside the version field.
    const std::string broken = dir.Write("Orvant_GRM.DLL", "ORVNPACK\x01");
    EXPECT_FALSE(res::Resources::LoadLanguagePack(broken, &err));
    EXPECT_NE(err.find("Orvant_GRM.DLL"), std::string::npos) << err;
    EXPECT_TRUE(res::Resources::HasLanguagePack());
    // "Sample" is the English text; the built-in one would show that a failed load had dropped the
    // pack.
    EXPECT_EQ(res::Resources::LoadString(200), "Sample");
    res::Resources::UnloadLanguagePack();
}

}  // namespace
