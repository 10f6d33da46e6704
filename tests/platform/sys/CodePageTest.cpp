/*
 * Checks the conversions between wide text and the bytes of a code page. The strict functions
 * return false and leave the output empty on invalid input, while the UTF-8 shorthands put U+FFFD
 * in its place and go on. Expected bytes are written as escapes, so the results do not depend on
 * the source encoding.
 */
#include <gtest/gtest.h>

#include "platform/sys/CodePage.h"

TEST(SysCodePage, RoundTripsOfEachCodePage) {
    struct Case {
        uint32_t cp;
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {CP_932, L"日本語ｶﾅ", "\x93\xfa\x96\x7b\x8c\xea\xb6\xc5"},
        {CP_932, L"ABC", "ABC"},
        {CP_1252, L"café €", "caf\xe9 \x80"},
        {CP_UTF8, L"café 日本 \U0001F600", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80"},
        {CP_ACP, L"é", "\xc3\xa9"},
        {CP_UTF16LE, L"Aé\U0001F600", std::string("A\0\xe9\0\x3d\xd8\x00\xde", 8)},
    };
    // Each case runs both ways against fixed bytes, so two errors that cancel out cannot pass. In
    // UTF-16LE U+1F600 becomes the pair D83D DE00, stored as 3D D8 00 DE; with two bytes each for
    // A and é that makes the 8 given as length, needed because the literal contains zero bytes.
    for (const auto& c : cases) {
        std::string bytes;
        ASSERT_TRUE(WideCharToMultiByte(c.cp, c.text, bytes)) << c.cp;
        EXPECT_EQ(bytes, c.bytes) << c.cp;
        std::wstring back;
        ASSERT_TRUE(MultiByteToWideChar(c.cp, c.bytes, back)) << c.cp;
        EXPECT_EQ(back, c.text) << c.cp;
    }
}

TEST(SysCodePage, InvalidInputFailsStrictConversions) {
    struct Case {
        uint32_t cp;
        std::string bytes;
    } cases[] = {
        {CP_UTF8, "\xc3"},
        {CP_UTF8, "\xc0\xaf"},
        {CP_UTF8, "\xed\xa0\x80"},
        {CP_UTF16LE, "A"},
        {CP_UTF16LE, std::string("\x00\xd8", 2)},
        {CP_932, "\x93"},
        {12345, "abc"},
    };
    // The inputs are, in order, a cut UTF-8 sequence, an overlong "/", an encoded surrogate, an
    // odd byte count, a lone high surrogate, a lead byte without its trail byte and an unknown
    // code page.
    for (const auto& c : cases) {
        // Filled beforehand to show that a failed conversion clears the output.
        std::wstring out = L"stale";
        EXPECT_FALSE(MultiByteToWideChar(c.cp, c.bytes, out)) << c.cp << " " << c.bytes.size();
        EXPECT_TRUE(out.empty());
    }
}

TEST(SysCodePage, CharactersACodePageLacksBecomeQuestionMarks) {
    std::string out;
    bool usedDefault = false;
    ASSERT_TRUE(WideCharToMultiByte(CP_1252, L"a日b", out, &usedDefault));
    EXPECT_EQ(out, "a?b");
    EXPECT_TRUE(usedDefault);
    ASSERT_TRUE(WideCharToMultiByte(CP_932, L"x", out, &usedDefault));
    // The flag was still true from the call before, so this shows that it is written on success
    // too.
    EXPECT_FALSE(usedDefault);

    std::string converted;
    EXPECT_TRUE(ConvertCodePage(CP_932, CP_UTF8, "\x93\xfa", converted));
    EXPECT_EQ(converted, "\xe6\x97\xa5");
    // Here a character the target lacks is a failure, not a question mark.
    EXPECT_FALSE(ConvertCodePage(CP_UTF8, CP_1252, "\xe6\x97\xa5", converted));
    EXPECT_TRUE(converted.empty());
}

TEST(SysCodePage, LenientShorthandsReplaceWhatIsInvalid) {
    // The literal is split because b is a hex digit and would be read as part of the \xff escape.
    EXPECT_EQ(FromUtf8("a\xff"
                       "b"),
              L"a\uFFFDb");
    EXPECT_EQ(ToUtf8(std::wstring(L"a") + static_cast<wchar_t>(0xD800)), "a\xef\xbf\xbd");
    EXPECT_EQ(ToUtf8(L"日本"), "\xe6\x97\xa5\xe6\x9c\xac");
}
