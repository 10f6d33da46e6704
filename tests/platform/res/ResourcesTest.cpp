/*
 * Pins down where Resources takes things from. Strings and dialogs come from the loaded language
 * pack and fall back to the built-in one, format strings must also have the conversions the caller
 * expects, and pictures and button bitmaps each have their own source. The language pack is static
 * state shared by all tests, so each test that needs it loads it and the fixture unloads it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "platform/res/Resources.h"

namespace {

using res::Resources;

const std::string kEnglish = std::string(ORVANT_RES_TEST_DLL) + "/Orvant_ENG.DLL";

class ResourcesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early, so the next one starts with the built-in pack
    // alone.
    void TearDown() override { Resources::UnloadLanguagePack(); }
};

TEST_F(ResourcesTest, TheLanguagePackComesFirstAndTheBuiltInOneFillsIn) {
    EXPECT_EQ(Resources::LoadString(200), "サンプル");
    ASSERT_NE(Resources::FindDialog(100), nullptr);
    EXPECT_EQ(Resources::FindDialog(100)->caption, "サンプル");

    std::string err;
    ASSERT_TRUE(Resources::LoadLanguagePack(kEnglish, &err)) << err;
    EXPECT_EQ(Resources::LoadString(200), "Sample");
    EXPECT_EQ(Resources::FindDialog(100)->caption, "Sample");
    EXPECT_EQ(Resources::LoadString(202), "日本語のみ");  // not translated: the program's own text
    // The two lookups differ for an unknown id: FindString says that it is missing, LoadString
    // gives an empty text.
    EXPECT_EQ(Resources::FindString(999), std::nullopt);
    EXPECT_EQ(Resources::LoadString(999), "");

    Resources::UnloadLanguagePack();
    EXPECT_EQ(Resources::LoadString(200), "サンプル");
}

TEST_F(ResourcesTest, AFormatWithOtherConversionsIsNeverHandedOut) {
    ASSERT_TRUE(Resources::LoadLanguagePack(kEnglish));
    // the English text has "%s%s" where the program passes a string and an unsigned number
    const auto f = Resources::LoadFormatString(201, "%s%u");
    ASSERT_TRUE(f.has_value());
    // The English text fails the check and the built-in one passes, so the caller gets Japanese
    // rather than a format that misreads its arguments. With "%d" neither fits and there is no
    // result.
    EXPECT_EQ(*f, "印刷に失敗しました。\r\n\r\nジョブ番号：%s%u");
    EXPECT_EQ(Resources::LoadFormatString(201, "%d"), std::nullopt);
    EXPECT_EQ(Resources::LoadFormatString(200, ""), "Sample");
}

TEST(FormatConversions, KeepsWhatDecidesTheArguments) {
    struct Case {
        const char* format;
        const char* conversions;
    };
    // Flags, fixed widths and precision vanish because they take no argument. A * stays, since it
    // consumes an int of its own, and so does l, since it changes the argument's size: "%-*d"
    // becomes "%*%d". "%%" takes nothing and leaves nothing.
    const Case cases[] = {
        {"no conversions", ""}, {"100%% sure", ""},     {"%d items", "%d"},    {"%5.2f%%", "%f"},
        {"%-*d", "%*%d"},       {"%lu of %s", "%lu%s"}, {"%02d:%02d", "%d%d"}, {"cut at end %", "%?"},
        {"%n", "%n"},           {"%I64d", "%I"},
    };
    for (const Case& c : cases) EXPECT_EQ(res::FormatConversions(c.format), c.conversions) << c.format;
    EXPECT_TRUE(res::FormatMatches("Job: %s%u", "%s%u"));
    EXPECT_FALSE(res::FormatMatches("Job: %s%s", "%s%u"));
    EXPECT_FALSE(res::FormatMatches("Job: %s%u%n", "%s%u"));
}

TEST_F(ResourcesTest, PicturesComeFromTheProgramButtonBitmapsFromTheLanguage) {
    auto png = Resources::LoadPicture(301, "PNG");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->At(0, 0), 0xFFFF0000u);
    // Pixels are 0xAARRGGBB, so shifting by 24 leaves the alpha byte, here about half opaque.
    EXPECT_EQ(png->At(3, 1) >> 24, 128u);  // alpha kept

    ASSERT_TRUE(Resources::LoadLanguagePack(kEnglish));
    auto picture = Resources::LoadPicture(300, "BITMAP");
    ASSERT_TRUE(picture.has_value());
    // Both packs have a bitmap 300, and this pixel tells them apart: green in the program's, blue
    // in the English one.
    EXPECT_EQ(picture->At(1, 1), 0xFF00FF00u) << "pictures stay the program's own";
    auto button = Resources::LoadBitmap(300);
    ASSERT_TRUE(button.has_value());
    EXPECT_EQ(button->At(1, 1), 0xFF0000FFu) << "button faces follow the language";
    EXPECT_EQ(button->At(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(Resources::LoadPicture(301, "BITMAP"), std::nullopt);
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_EQ(Resources::Decode(junk, sizeof junk), std::nullopt);
}

}  // namespace
