// The notification texts of the three families, composed from a record and two status snapshots as
// a status panel leaves them, and the rule that only a setting of exactly 1 sends.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "../core/OrvnAppTestEnv.h"
#include "mail/RemoteMessageGLN.h"
#include "mail/RemoteMessageXQ.h"
#include "mail/RemoteMessageZK.h"
#include "platform/sys/CodePage.h"

namespace {
// Registration happens during static initialisation, so the environment is in place before the
// first test runs. GoogleTest takes ownership of the object; do not delete it.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new orvn_test::Sandbox);

// Copies raw bytes because fields may be unaligned, such as the room temperature at offset 11.
// Nothing checks the range, so offset plus size must stay inside m_Record.
void Put32(RemoteMessage& m, int off, int32_t v) { std::memcpy(m.m_Record.data() + off, &v, 4); }
void Put16(RemoteMessage& m, int off, uint16_t v) { std::memcpy(m.m_Record.data() + off, &v, 2); }
// Clears the whole record first, so a flag or code from an earlier case cannot leak into the next
// one.
void Status(CUsbIf& s, uint16_t ds, uint16_t cor1 = 0, uint16_t cor2 = 0, uint16_t warning = 0) {
    s.m_Status = UsbStatusRecord{};
    s.m_Status.DEVICE_STATUS = ds;
    s.m_Status.COR1 = cor1;
    s.m_Status.COR2 = cor2;
    s.m_Status.WARNING = warning;
}

class RemoteMessageTest : public ::testing::Test {
protected:
    // theApp outlives each test, so the values the texts depend on are reset here. The model and
    // m_nInkColors are not: a test that depends on them must set them itself.
    void SetUp() override {
        orvn_test::ProvisionKey();
        theApp.m_bDemo = 0;
        theApp.m_strCurSerial = L"S1";
        theApp.m_dwCapability = 0;
        theApp.m_nColorVariant = 0;
        theApp.m_nLaguage = 1;
    }
    // Levels, media, heaters and room temperature at the family's offsets.
    static void Fill(RemoteMessage& m, int inkOff, const std::vector<int8_t>& inks, const char* media,
                     int setOff, int curOff) {
        // The levels are signed: -1 is stored as 0xFF, which the GLN test expects to read as "Low"
        // rather than a percentage.
        for (size_t i = 0; i < inks.size(); ++i) m.m_Record[inkOff + i] = static_cast<uint8_t>(inks[i]);
        // Copied without a terminator, since a full name ends right where the set temperatures
        // begin: "ROLL01" fills 24 to 29 before offset 30, "PAPER-AB" fills 24 to 31 before offset
        // 32.
        std::memcpy(m.m_Record.data() + 24, media, std::strlen(media));
        Put32(m, 16, 1626);
        Put32(m, 20, 45000);
        // The expected texts imply 90 units per degree here, 2250 / 90 = 25 °C, but 9 per degree
        // for the heaters, 360 / 9 = 40 and 351 / 9 = 39. A heater value of 0 reads "OFF".
        Put32(m, 11, 2250);
        Put16(m, setOff, 360), Put16(m, setOff + 2, 360), Put16(m, setOff + 4, 0);
        Put16(m, curOff, 360), Put16(m, curOff + 2, 351), Put16(m, curOff + 4, 0);
        m.m_CurStatus.m_nSizeUnit = 1;
        m.m_CurStatus.m_nTempUnit = 1;
        m.ResetSeparators();
    }
    static std::string U(const std::wstring& w) { return ToUtf8(w); }
};
}  // namespace

TEST_F(RemoteMessageTest, GlnPrintEndBodyInTheOrderOfItsSections) {
    theApp.m_strCurDevice = L"VRQKT-1500";
    RemoteMessageGLN m;
    Fill(m, 44, {100, 80, -1, 50, 20, 10}, "ROLL01", 30, 36);
    EXPECT_EQ(U(m.GetPrintEndBody()),
              "G-33x S1\n印刷が終了しました。\n[Status]\nアイドルです。\n[Ink]\nY:100%\nM:80%\nC:Low\nK:50%\n"
              "Lm:20%\nLc:10%\n[Media]\nROLL01 1626mm x 45m\n[Heater]\n現在温度: 40 °C / 39 °C / OFF\n"
              "設定温度: 40 °C / 40 °C / OFF\n室温: 25 °C\n");
    // Variant 2 only renames the last two inks, Lm and Lc becoming Np and Ny; the levels come from
    // the same bytes.
    theApp.m_nColorVariant = 2;
    EXPECT_EQ(U(m.GetInkSection()), "[Ink]\nY:100%\nM:80%\nC:Low\nK:50%\nNp:20%\nNy:10%");
}

TEST_F(RemoteMessageTest, XqWarningBodyHasNoErrorOrWarningSections) {
    theApp.m_strCurDevice = L"VRQKT-4100";
    theApp.m_nInkColors = 6;
    RemoteMessageXQ m;
    // The ascending levels make the order visible: XQ lists the inks from the last stored byte to
    // the first, so 8 comes out on top.
    Fill(m, 46, {1, 2, 3, 4, 5, 6, 7, 8}, "PAPER-AB", 32, 38);
    Status(m.m_PrevStatus, 0x01);
    Status(m.m_CurStatus, 0x81, 0, 0, 0x0002);
    EXPECT_EQ(U(m.GetWarningSubject()), "警告が発生しました。");
    EXPECT_EQ(U(m.GetWarningBody()),
              "R-88x S1\n警告が発生しました。\n[Status]\nアイドルです。\n[Ink]\nY8:8%\nM7:7%\nC6:6%\nK5:5%\n"
              "K4:4%\nC3:3%\nM2:2%\nY1:1%\n[Media]\nPAPER-AB 1626mm x 45m\n[Heater]\n"
              "現在温度: 40 °C / 39 °C / OFF\n設定温度: 40 °C / 40 °C / OFF\n室温: 25 °C\n");
    // Eight levels are listed for either colour count; only the labels change.
    theApp.m_nInkColors = 8;
    EXPECT_EQ(U(m.GetInkSection()), "[Ink]\nLG:8%\nM:7%\nLc:6%\nK:5%\nGy:4%\nC:3%\nLm:2%\nY:1%");
}

TEST_F(RemoteMessageTest, ZwErrorMailNamesTheErrorAndTheWarnings) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_nInkColors = 4;
    RemoteMessageZK m;
    Fill(m, 46, {90, 80, 70, 60}, "GLOSSY01", 32, 38);
    m.m_Record[7] = 1;
    m.m_Record[10] = 2;
    // The bottle level is rounded down to a step of 25, so 74 is shown as 50%.
    m.m_Record[99] = 74;
    Status(m.m_PrevStatus, 0x01, 0, 0, 0x0003);
    // Compared with the previous 0x0003, bit 0x0002 continues and goes under [Warning], while
    // 0x0004 is new and appears only in the new-warning subject and section. Bit 0x0001 has ended
    // and is not mentioned.
    Status(m.m_CurStatus, 0x21, 33, 0, 0x0006);
    EXPECT_EQ(U(m.GetErrorSubject()), "[Error] インクが無くなりました。");
    EXPECT_EQ(U(m.GetWarningSubject()), "[New Warning] 日常メンテナンスを実施してください。");
    EXPECT_EQ(
        U(m.GetErrorBody()),
        "T-44x "
        "S1\nエラーが発生しました。\n[Status]\nエラーが発生中です。\n[Error]\nインクが無くなりました。\n"
        "[Warning]\nインクがそろそろ無くなります。 "
        "\n新しいインクを準備してください。\n[Ink]\nLc:90%\nLm:80%\n"
        "C:70%\nY:60%\n廃インクボトル:50%\n[Media]\n03:GLOSSY01 1626mm x 45m\n[Heater]\n加温中。\n"
        "現在温度: 40 °C / 39 °C / OFF\n設定温度: 40 °C / 40 °C / OFF\n室温: 25 °C\n");
    EXPECT_EQ(U(m.GetNewWarningSection()), "[New Warning]\n日常メンテナンスを実施してください。");
}

TEST_F(RemoteMessageTest, ZwTextsForCodesSubjectsAndTheBottle) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    // With no inks the section keeps an empty line where their levels would stand, which the
    // bottle checks at the end expect.
    theApp.m_nInkColors = 0;
    RemoteMessageZK m;
    m.ResetSeparators();
    // The status bit selects the source of the text: 0x20 looks up COR1, 0x40 looks up COR2, and
    // 0x10 needs no code. With none of them set, as in 0x81, COR1 is ignored and the text is
    // empty.
    struct Case {
        uint16_t ds, cor1, cor2;
        const char* text;
    } errors[] = {
        {0x21, 50, 0, "不明なエラーです。"},
        {0x41, 0, 16,
         "ロールメディアの終わりを検出しました。\nプリンターの操作パネルに従って、印刷ジョブを続行、"
         "または、中止することができます。"},
        {0x11, 0, 0, "回復不能なエラーが発生しました。 \n取扱説明書に従って対処してください。"},
        {0x81, 3, 0, ""},
    };
    for (const Case& c : errors) {
        Status(m.m_CurStatus, c.ds, c.cor1, c.cor2);
        EXPECT_EQ(U(m.GetErrorText()), c.text) << c.ds;
    }
    // A subject must be one line, so the line break in this text becomes a space; with the space
    // already before it, two appear.
    Status(m.m_CurStatus, 0x11);
    EXPECT_EQ(U(m.GetErrorSubject()),
              "[Error] 回復不能なエラーが発生しました。  取扱説明書に従って対処してください。");
    EXPECT_EQ(U(RemoteMessageZK::GetWarningTexts(0x0010)[0]), "不明な警告です。");
    // The job: name and progress in the subjects, the order of the two values by language.
    std::memcpy(m.m_Record.data() + 320, "poster.tif", 11);
    // The progress is a single byte holding the percentage, 64 bytes after the start of the job
    // name.
    m.m_Record[384] = 42;
    Status(m.m_CurStatus, 0x03);
    EXPECT_EQ(U(m.GetPrintEndSubject()), "poster.tif が 42 % で印刷終了しました。");
    EXPECT_EQ(U(m.GetProgressSubject()), "poster.tif を印刷中です（42%）。");
    EXPECT_EQ(U(m.GetJobSection()), "[Job]\nposter.tif\n42%");
    // Adding 0x40 to the printing status 0x03 turns the progress subject into the paused one.
    Status(m.m_CurStatus, 0x43);
    EXPECT_EQ(U(m.GetProgressSubject()), "poster.tif の印刷をポーズしています（42%）。");
    // Both sides of the step boundary are covered: 74 gives 50 and 75 gives 75. The first element
    // spells out std::pair so that the list's type can be deduced from it.
    for (auto [level, shown] : {std::pair{74, "50"}, {100, "100"}, {24, "0"}, {75, "75"}}) {
        m.m_Record[99] = static_cast<uint8_t>(level);
        EXPECT_EQ(U(m.GetInkSection()), std::string("[Ink]\n\n廃インクボトル:") + shown + "%");
    }
}

TEST_F(RemoteMessageTest, StatusSubjectAndPrinterLineRules) {
    theApp.m_strCurDevice = L"VRQKT-4100-2x";
    RemoteMessageXQ m;
    m.ResetSeparators();
    // The two texts judge errors differently: 0x40 alone is an error in the status section, yet
    // the print still counts as ended normally. In demo mode even 0x30 reads as idle.
    struct Case {
        uint16_t ds;
        int demo;
        const char* status;
        const char* printEnd;
    } cases[] = {
        {0x82, 0, "印刷中です。", "印刷が終了しました。"},
        {0x22, 0, "エラーが発生中です。", "エラーが発生したため、印刷を途中で終了しました。"},
        {0x10, 0, "エラーが発生中です。", "エラーが発生したため、印刷を途中で終了しました。"},
        {0x40, 0, "エラーが発生中です。", "印刷が終了しました。"},
        {0x04, 0, "オフラインです。", "印刷が終了しました。"},
        {0x30, 1, "アイドルです。", "印刷が終了しました。"},
    };
    for (const Case& c : cases) {
        theApp.m_bDemo = c.demo;
        Status(m.m_CurStatus, c.ds);
        EXPECT_EQ(U(m.GetStatusSection()), std::string("[Status]\n") + c.status) << c.ds;
        EXPECT_EQ(U(m.GetPrintEndSubject()), c.printEnd) << c.ds;
    }
    theApp.m_bDemo = 0;
    // For this model 0x40000000 alone gives R2Y, and together with 0x20000000 it gives R3.
    for (auto [cap, line] :
         {std::pair{0x60000000u, "R3-88x S1"}, {0x40000000u, "R2Y-88x S1"}, {0u, "R2-88x S1"}}) {
        theApp.m_dwCapability = cap;
        EXPECT_EQ(U(m.GetPrinterLine()), line);
    }
    // An unknown model leaves the name empty, but the separating space and the serial stay.
    theApp.m_strCurDevice = L"VRQKT-9999";
    EXPECT_EQ(U(m.GetPrinterLine()), " S1");
    // The progress body has no status section.
    EXPECT_EQ(U(m.GetProgressBody()).find("[Status]"), std::string::npos);
}

TEST_F(RemoteMessageTest, ImperialMediaAndNegativeRoomTemperature) {
    theApp.m_strCurDevice = L"VRQKT-1500";
    RemoteMessageGLN m;
    Fill(m, 44, {}, "ROLL", 30, 36);
    m.m_CurStatus.m_nSizeUnit = 0;
    // 1626 mm / 25.4 is 64.02 inches, and 45000 mm / 304.8 is 147.6 feet, cut to 147 rather than
    // rounded.
    EXPECT_EQ(U(m.GetMediaSection()), "[Media]\nROLL 64'' x 147 ft");
    // A length of -1 drops the whole length part, including the "x".
    Put32(m, 20, -1);
    EXPECT_EQ(U(m.GetMediaSection()), "[Media]\nROLL 64''");
    Put32(m, 11, -1350);
    EXPECT_NE(U(m.GetHeaterSection()).find("室温: -15 °C"), std::string::npos);
}

TEST_F(RemoteMessageTest, OnlyASettingOfExactlyOneSends) {
    theApp.m_strCurDevice = L"VRQKT-1500";
    std::vector<RemoteMessage::Kind> sent;
    // The recorder replaces delivery and captures a local by reference, so it has to be removed
    // again before the test returns.
    RemoteMessage::SetSender([&](RemoteMessage::Kind k, const RemoteMessage&) { sent.push_back(k); });
    theApp.SetSettingInt(L"PrintEndMailOn", 1);
    // 2 shows that a nonzero value is not enough to send.
    theApp.SetSettingInt(L"ErrorMailOn", 2);
    theApp.SetSettingInt(L"WaringMailOn", 0);
    RemoteMessageGLN m;
    EXPECT_TRUE(m.SendPrintEndMail());
    EXPECT_FALSE(m.SendErrorMail());
    EXPECT_FALSE(m.SendWarningMail());
    EXPECT_FALSE(m.SendCleaningEndMail());
    EXPECT_EQ(sent, std::vector<RemoteMessage::Kind>{RemoteMessage::PrintEnd});
    RemoteMessage::SetSender({});
}

TEST_F(RemoteMessageTest, EveryFamilysBodiesHoldTheirSectionsInOrder) {
    // An error of the first correctable class with a continuing and a new warning.
    auto prepare = [](RemoteMessage& m) {
        std::memcpy(m.m_Record.data() + 320, "job", 4);
        Status(m.m_PrevStatus, 0x81, 0, 0, 0x0001);
        // Warning bit 0x0001 was already set before, so it continues, and 0x0002 is new. Bit 0x20
        // makes this an error, which also changes the GLN and XQ print-end sentence.
        Status(m.m_CurStatus, 0xA1, 13, 0, 0x0003);
        m.ResetSeparators();
    };
    // Keeps the sentence after the printer line and then only lines starting with '[', so changed
    // section contents do not fail this test.
    auto titles = [](const std::wstring& body) {
        std::vector<std::string> out;
        std::istringstream in(ToUtf8(body));
        std::string line;
        std::getline(in, line);  // the printer line
        std::getline(in, line);
        out.push_back(line);
        while (std::getline(in, line))
            if (!line.empty() && line[0] == '[') out.push_back(line);
        return out;
    };
    using V = std::vector<std::string>;
    const V plain = {"[Status]", "[Ink]", "[Media]", "[Heater]"};
    // Takes the list by value, so plain stays unchanged for the other rows.
    auto with = [](const char* second, V rest) {
        rest.insert(rest.begin(), second);
        return rest;
    };
    struct Family {
        const wchar_t* model;
        std::unique_ptr<RemoteMessage> message;
        V printEnd, warning, error;
    };
    // Only ZK adds error and warning sections, and its [New Warning] appears in the warning body
    // alone. Its print-end sentence shows 0 % because the progress byte is never set here.
    Family families[] = {
        {L"VRQKT-1500", std::make_unique<RemoteMessageGLN>(),
         with("エラーが発生したため、印刷を途中で終了しました。", plain), with("警告が発生しました。", plain),
         with("エラーが発生しました。", plain)},
        {L"VRQKT-4300", std::make_unique<RemoteMessageXQ>(),
         with("エラーが発生したため、印刷を途中で終了しました。", plain), with("警告が発生しました。", plain),
         with("エラーが発生しました。", plain)},
        {L"VRQKT-2200", std::make_unique<RemoteMessageZK>(),
         with("job が 0 % で印刷終了しました。",
              {"[Status]", "[Error]", "[Warning]", "[Ink]", "[Media]", "[Heater]"}),
         with("警告が発生しました。",
              {"[Status]", "[Error]", "[New Warning]", "[Warning]", "[Ink]", "[Media]", "[Heater]"}),
         with("エラーが発生しました。",
              {"[Status]", "[Error]", "[Warning]", "[Ink]", "[Media]", "[Heater]"})},
    };
    for (Family& f : families) {
        theApp.m_strCurDevice = f.model;
        prepare(*f.message);
        EXPECT_EQ(titles(f.message->GetPrintEndBody()), f.printEnd) << U(f.model);
        EXPECT_EQ(titles(f.message->GetWarningBody()), f.warning) << U(f.model);
        EXPECT_EQ(titles(f.message->GetErrorBody()), f.error) << U(f.model);
    }
}
