// The maintenance pages of every family against simulated printers: the requests at the printer's
// end, the boxes of refused requests and what the due displays show.
#include "PagesTestEnv.h"
#include "controls/ColorStatic.h"
#include "dialogs/DlgColorSelect.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "pages/PageMainteGLN.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"

using namespace pagetest;

namespace {

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

class MaintePages : public PageTest {};

TEST_F(MaintePages, GLNCleaningAsksThenSendsAndReportsARefusal) {
    UsePrinter("GLN00021");
    Show<CPageMainteGLN>(13600);
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    Click(13610);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "廃インクボトルを確認して下さい。");
    auto sent = Requests(0x9205);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 4), 20);
    // Refused: the box of the request with its code, titled with the page caption.
    boxes.Clear();
    Sim({"refuse", "100"});
    boxes.Answer(IDOK);
    Click(13610);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "メンテナンスに失敗しました。\r\n\r\nジョブ番号：20");
    EXPECT_EQ(boxes.Shown()[1].caption, "メンテナンス　　　");
    EXPECT_EQ(Traces("CPageMainteGLN::OnBnClickedBtnPrtHedCln"), 1);
    // A second refusal while a box of the program is open shows nothing more; one more trace.
    boxes.Clear();
    g_bMessageBoxShowing = 1;
    Click(13607);
    g_bMessageBoxShowing = 0;
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Traces("CPageMainteGLN::OnBnClickedBtnClnCapUnt"), 1);
    Sim({"refuse", "0"});
    Shot("page_mainte_gln");
}

TEST_F(MaintePages, GLNCleaningCancelledOrUnaskableSendsNothing) {
    UsePrinter("GLN00021");
    Show<CPageMainteGLN>(12000);
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    Click(13610);
    g_bMessageBoxShowing = 1;
    Click(13623);
    g_bMessageBoxShowing = 0;
    EXPECT_TRUE(Requests(0x9205).empty());
    // The detail template has no cap open: enabling passes over it.
    m_page->EnableControls(FALSE);
    EXPECT_FALSE(Enabled(13610));
    m_page->EnableControls(TRUE);
    EXPECT_TRUE(Enabled(13610));
}

TEST_F(MaintePages, GLNDueDisplaysByTheSecondsLeft) {
    UsePrinter("GLN00021");
    auto* page = Show<CPageMainteGLN>(13600);
    struct Case {
        const char* seconds;  // big-endian bytes of the record's uint32
        const char* text;
        COLORREF back;
        bool bladeShown;
    };
    // The wiper blade shows only as a due mark, at zero seconds.
    for (const Case& c : {Case{"00000000", "実施して下さい", RGB(255, 99, 71), true},
                          Case{"0001517f", "実施して下さい", RGB(255, 99, 71), false},
                          Case{"00015180", "1日後", RGB(144, 238, 144), false}}) {
        for (int offset : {596, 588, 584, 580}) Sim({"field", "adjust", std::to_string(offset), c.seconds});
        page->RefreshPage();
        for (int id : {13606, 13636, 13639}) {
            EXPECT_EQ(Text(id), c.text) << c.seconds << " " << id;
            auto* s = dynamic_cast<CColorStatic*>(page->GetDlgItem(id));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->GetBackColor(), c.back) << id;
        }
        EXPECT_EQ(Visible(13633), c.bladeShown) << c.seconds;
    }
    // A failed read: every display says so, one box each.
    CScriptedMessageBoxes boxes;
    Sim({"silent", "2"});
    page->RefreshPage();
    EXPECT_EQ(Text(13606), "取得できません");
    EXPECT_TRUE(Visible(13633));
    EXPECT_EQ(boxes.Shown().size(), 4u);
    // Hidden, the same failure raises no box.
    boxes.Clear();
    page->ShowWindow(SW_HIDE);
    Sim({"silent", "2"});
    page->RefreshPage();
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MaintePages, XQCleaningMasksInRequestOrder) {
    UsePrinter("XQ200021");
    Show<CPageMainteXQ>(13720);
    struct Case {
        std::vector<int> untick;  // colour boxes unticked after ALL
        uint16_t parameter;
    };
    // The dialog opens with every head chosen; K|Y and Lm|Gy are left.
    for (const Case& c : {Case{{11153, 11154, 11156, 11157, 11158, 11159}, 0x11},
                          Case{{11152, 11153, 11154, 11155, 11156, 11159}, 0x0A}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        AnswerNextDialog(c.untick);
        Click(13610);
        const auto sent = Requests(0x9205);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        EXPECT_EQ(Be16(sent[0], 6), c.parameter);
    }
    Shot("page_mainte_xq2");
}

TEST_F(MaintePages, XQCarriageMoveAndSheetMountCodes) {
    UsePrinter("XQ200021");
    Show<CPageMainteXQ>(13720);
    uitest::SelectItem(m_page->GetDlgItemHwnd(13708), 3);
    Click(13707);
    Click(13739);
    const auto sent = Requests(0x9205);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Be16(sent[0], 4), 103);
    EXPECT_EQ(Be16(sent[1], 4), 1013);
    EXPECT_EQ(CPageMainteXQ::CarriageCode("none of them"), 0);
    // Nothing chosen: the box asks for one entry and nothing is sent.
    SimEnvironment::s_server->clearLog(m_serial);
    static_cast<CComboBox*>(m_page->GetDlgItem(13708))->SetCurSel(-1);
    CScriptedMessageBoxes boxes;
    Click(13707);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "リストから1つ選択してください。");
    EXPECT_EQ(boxes.Shown()[0].caption, "メンテナンス　　　");
    EXPECT_TRUE(Requests(0x9205).empty());
}

TEST_F(MaintePages, XQ3NormalCleaningStaysOffWhileThePrinterLocksIt) {
    UsePrinter("XQ300021");
    auto* page = Show<CPageMainteXQ>(13778);
    theApp.m_PrinterInfoCache.bytes[92] = 1;
    page->EnableControls(TRUE);
    EXPECT_FALSE(Enabled(13610));
    EXPECT_TRUE(Enabled(13623));
    theApp.m_PrinterInfoCache.bytes[92] = 0;
    page->EnableControls(TRUE);
    EXPECT_TRUE(Enabled(13610));
    Shot("page_mainte_xq3");
}

TEST(MainteRules, DiagnosisScoreFaces) {
    for (auto [score, face] : {std::pair{-1, 11554}, std::pair{90, 11554}, std::pair{89, 11555},
                               std::pair{60, 11556}, std::pair{59, 11557}})
        EXPECT_EQ(CPageMainteXQ::ScoreFace(score), face) << score;
}

TEST_F(MaintePages, XQScoreFromTheStatusCache) {
    UsePrinter("XQ200021");
    auto* page = Show<CPageMainteXQ>(12004);
    theApp.m_PrinterInfoCache.bytes[84] = 0xFF;
    theApp.m_PrinterInfoCache.bytes[83] = 59;
    page->DisplayDiagnosisScore();
    EXPECT_EQ(Text(11490), "100");
    EXPECT_EQ(Text(11492), "59");
    std::memset(theApp.m_PrinterInfoCache.bytes, 0, sizeof theApp.m_PrinterInfoCache.bytes);
}

TEST_F(MaintePages, ZWGroupMasksAndCounters) {
    UsePrinter("ZW000021");
    auto* page = Show<CPageMainteZW>(13760);
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    // C+Y+K and M left out: Lc|Lm; C|Y from the group of three alone.
    AnswerNextDialog({colorsel::kGroupLight, colorsel::kGroupM});
    Click(13610);
    auto sent = Requests(0x9205);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 6), 0x1C);
    // Wiper liquid 7 days left with the short interval; one second more is due.
    Sim({"field", "printer", "57", "10"});
    page->ShowWindow(SW_HIDE);
    Sim({"field", "adjust", "400", "00093a80"});
    page->ShowWindow(SW_SHOW);
    UiPumpEvents();
    EXPECT_EQ(Text(13636), "0日後");
    EXPECT_FALSE(page->NeedsAttention());
    Sim({"field", "adjust", "400", "00093a81"});
    page->RefreshPage();
    EXPECT_EQ(Text(13636), "実施して下さい");
    EXPECT_TRUE(page->NeedsAttention());
    Shot("page_mainte_zw");
}

}  // namespace
