// The head maintenance pages against simulated printers: the set record at the printer's end, the
// read / modify / Set rules, the head replacement check print and the ZW nozzle-map tidy.
#include "PagesTestEnv.h"
#include "controls/BmpButton.h"
#include "controls/DecimalSpin.h"
#include "dialogs/DlgColorSelect.h"
#include "pages/PageHeadMainteGLN.h"
#include "pages/PageHeadMainteXQ.h"
#include "pages/PageHeadMainteZW.h"

using namespace pagetest;

namespace {

// The constant exists to run the registration during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment and deletes it, so nothing here may free
// it.
const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

class HeadPages : public PageTest {
protected:
    // The payload of the one head set request the printer received.
    std::vector<uint8_t> SentSetRecord() {
        // A logged request starts with 8 header bytes, which are cut off below, so the callers'
        // indices are offsets within the record. The count is checked with EXPECT because ASSERT
        // cannot be used in a function that returns a value. The empty vector then makes the
        // callers' size check stop them before they index.
        const auto sent = Requests(0x8601);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        return std::vector<uint8_t>(sent[0].begin() + 8, sent[0].end());
    }
};

TEST_F(HeadPages, XQSetSendsOffsetsAndNozzleMapOfTheEntries) {
    UsePrinter("XQ200021");
    // Set before Show, so that the page is already created and filled in the maintenance view.
    theApp.m_nViewMode = 2;
    auto* page = Show<CPageHeadMainteXQ>(14471);
    ASSERT_FALSE(page->IsModified());
    dynamic_cast<CDecimalSpin*>(page->GetDlgItem(14409))->SetValue(1.5f, 1, true);
    dynamic_cast<CDecimalSpin*>(page->GetDlgItem(14410))->SetValue(-0.3f, 1, true);
    m_page->SetDlgItemText(14476, "5");
    m_page->SetDlgItemText(14477, "*");
    EXPECT_TRUE(page->IsModified());
    Click(14462);
    const auto r = SentSetRecord();
    ASSERT_GE(r.size(), 26u);
    EXPECT_EQ(r[0], 15);    // offset A 1.5 V in tenths
    // The byte is signed tenths of a volt: -0.3 V is -3, and 256 - 3 = 253 = 0xFD.
    EXPECT_EQ(r[1], 0xFD);  // offset B -0.3 V
    EXPECT_EQ(Be16(r, 2), 5);
    EXPECT_EQ(Be16(r, 4), 0);  // "*" is no entry
    EXPECT_FALSE(page->IsModified());
    Shot("page_head_xq_mainte");
}

TEST_F(HeadPages, ARefusedSetStaysModifiedAndAFailedReadSendsNothing) {
    UsePrinter("XQ200021");
    auto* page = Show<CPageHeadMainteXQ>(13203);
    m_page->SetDlgItemText(14486, "12");
    CScriptedMessageBoxes boxes;
    Sim({"refuse", "100"});
    Click(14462);
    // The refusal is lifted before the assertions, because a failing ASSERT leaves the test at
    // once and would skip this line.
    Sim({"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "ヘッド情報の設定に失敗しました。");
    EXPECT_TRUE(page->IsModified());
    // The page read nothing the next time it was shown: no Set reaches the printer.
    page->ShowWindow(SW_HIDE);
    // Made silent while the page is hidden, so that the read triggered by showing it again is the
    // one that fails.
    Sim({"silent", "2"});
    page->ShowWindow(SW_SHOW);
    UiPumpEvents();
    // Drops what was logged so far, including the refused Set, so that the check below sees just
    // the second click.
    SimEnvironment::s_server->clearLog(m_serial);
    Click(14462);
    EXPECT_TRUE(Requests(0x8601).empty());
    EXPECT_EQ(Text(14486), "12");  // the entries keep what they showed
}

TEST_F(HeadPages, PlainXQModelsSendThePrintersNozzleWordsBack) {
    UsePrinter("XQ000021");
    // Written before Show, because the page takes the nozzle words from its read. The entry is
    // hidden on this model, so the 7 found in the sent record can only have come from the printer.
    Sim({"field", "head", "64", "0007"});
    auto* page = Show<CPageHeadMainteXQ>(13203);
    EXPECT_FALSE(Visible(14476));
    EXPECT_FALSE(page->IsModified());
    Click(14462);
    const auto r = SentSetRecord();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(Be16(r, 2), 7);
}

TEST_F(HeadPages, XQHeadReplacementCheckPrint) {
    UsePrinter("XQ200021");
    Show<CPageHeadMainteXQ>(13203);
    // Prepared before the click, since the click itself opens the dialog. The empty list unticks
    // no colour.
    AnswerNextDialog({});
    Click(14560);
    const auto sent = Requests(0x9105);
    ASSERT_EQ(sent.size(), 1u);
    // Offsets here count from the start of the whole request, unlike those into SentSetRecord: 8
    // is the first payload byte.
    EXPECT_EQ(Be16(sent[0], 8), 50);
    EXPECT_EQ(Be32(sent[0], 10), 0x00050321u);
    EXPECT_EQ(sent[0][15], 1);  // bidirectional
    EXPECT_EQ(sent[0][16], 0);
    EXPECT_EQ(sent[0][17], 1);  // smart-pass level
    EXPECT_EQ(Be32(sent[0], 18), 400u);
    EXPECT_EQ(Be16(sent[0], 22), 1);
    // Cancel sends nothing.
    SimEnvironment::s_server->clearLog(m_serial);
    InNextDialog([](CWnd& dlg) { uitest::Click(dlg.GetDlgItemHwnd(IDCANCEL)); });
    Click(14560);
    EXPECT_TRUE(Requests(0x9105).empty());
}

// In the first case the locked 7 at index 2 displaces the 7 at index 0, and the later 3 displaces
// the earlier one. In the second the locked 4 at index 0 survives the later 4. The expected maps
// have no gaps: the locked number first, the unlocked ones ascending (2 before 9), the empty
// entries last.
TEST(HeadRules, TidyKeepsTheLaterOfTwoEqualNumbersUnlessTheEarlierIsLocked) {
    using E = CPageHeadMainteZW::Entry;
    struct Case {
        std::array<E, 10> in, out;
    };
    const E z{0, false};
    for (const Case& c : {
             Case{{E{7, false}, E{3, false}, E{7, true}, z, E{3, false}, z, z, z, z, z},
                  {E{7, true}, E{3, false}, z, z, z, z, z, z, z, z}},
             Case{{E{4, true}, E{9, false}, E{4, false}, E{2, false}, z, z, z, z, z, z},
                  {E{4, true}, E{2, false}, E{9, false}, z, z, z, z, z, z, z}},
         }) {
        // Tidying works in place and the case is const, so it runs on a copy.
        auto e = c.in;
        CPageHeadMainteZW::TidyNozzleMap(e);
        EXPECT_EQ(e, c.out);
    }
}

TEST_F(HeadPages, ZWSetTidiesAndSendsTheLockWords) {
    UsePrinter("ZW000021");
    Show<CPageHeadMainteZW>(13204);
    // Lc (position 0): entries 01 = 7, 02 = 3, 03 = 7 locked, 05 = 3, the others empty.
    for (int k = 0; k < 10; ++k) {
        m_page->SetDlgItemText(14526 + k, "*");
        m_page->CheckDlgButton(13207 + k, BST_UNCHECKED);
    }
    m_page->SetDlgItemText(14526, "7");
    m_page->SetDlgItemText(14527, "3");
    m_page->SetDlgItemText(14528, "7");
    m_page->SetDlgItemText(14530, "3");
    // The lock boxes run parallel to the entries from 13207, so 13209 belongs to entry 03.
    m_page->CheckDlgButton(13209, BST_CHECKED);
    Click(14462);
    EXPECT_EQ(Text(14526), "7");
    EXPECT_EQ(Text(14527), "3");
    EXPECT_EQ(Text(14528), "*");
    // The lock travels with its number: ticked at entry 03, it is shown at entry 01 once the 7 has
    // moved there.
    EXPECT_EQ(m_page->IsDlgButtonChecked(13207), BST_CHECKED);
    const auto r = SentSetRecord();
    ASSERT_GE(r.size(), 26u);
    EXPECT_EQ(Be16(r, 2), 7);
    EXPECT_EQ(Be16(r, 4), 3);
    EXPECT_EQ(Be16(r, 6), 0);
    EXPECT_EQ(Be16(r, 22), 0x0001);  // entry 01 locked
    Shot("page_head_zw");
}

TEST_F(HeadPages, ZWLockedEntriesCannotBeEditedAndEmptyEntriesCannotBeLocked) {
    UsePrinter("ZW000021");
    Show<CPageHeadMainteZW>(13204);
    // The level is in the low 24 bits; the top byte is masked off so that its flags cannot pass
    // for a high level.
    if ((theApp.m_dwCapability & 0xFFFFFFu) < 4) GTEST_SKIP() << "the printer has no nozzle locks";
    m_page->SetDlgItemText(14526, "9");
    m_page->CheckDlgButton(13207, BST_CHECKED);
    // The check state is set directly, so the click notification is sent by hand, with the control
    // id in the low word and the code in the high word.
    m_page->SendMessage(WM_COMMAND, 13207 | (BN_CLICKED << 16), 0);
    EXPECT_FALSE(Enabled(14526));
    m_page->CheckDlgButton(13207, BST_UNCHECKED);
    m_page->SendMessage(WM_COMMAND, 13207 | (BN_CLICKED << 16), 0);
    EXPECT_TRUE(Enabled(14526));
    // No notification follows by hand here: emptying the entry must by itself disable its lock
    // box.
    m_page->SetDlgItemText(14527, "*");
    EXPECT_FALSE(Enabled(13208));
}

TEST_F(HeadPages, GLNSetInTheMaintenanceViewSendsTheProductRecordToo) {
    UsePrinter("GLN00021");
    theApp.m_nViewMode = 2;
    auto* page = Show<CPageHeadMainteGLN>(14400);
    // Every command button wears its face: ink fill the cleaning face, the check print the print face.
    for (auto [id, face] :
         {std::pair{14466, 17002}, {14436, 17009}, {14461, 17009}, {14435, 17002}, {14438, 17002}}) {
        auto* button = dynamic_cast<CBmpButton*>(m_page->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetBitmapId(), face) << id;
    }
    m_page->SetDlgItemText(14454, "AB12");
    EXPECT_TRUE(page->IsModified());
    Click(14462);
    const auto sent = Requests(0x8601);
    // Two requests are expected, so SentSetRecord, which insists on one, does not fit. The product
    // record is the second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Be16(sent[1], 4), 0x0200);
    EXPECT_EQ(std::string(sent[1].begin() + 8, sent[1].begin() + 12), "AB12");
    EXPECT_FALSE(page->IsModified());
    Shot("page_head_gln_mainte");
}

TEST_F(HeadPages, GLNRankVoltagesOutsideTheSpinRangeAreShownAndSentAsRead) {
    UsePrinter("GLN00021");
    theApp.m_nViewMode = 2;
    // Head 0 holds no rank voltages (0), head 1 holds 25.0 V and 31.5 V.
    Sim({"field", "head", std::to_string(4 + 20), "00000000"});
    // Head blocks start at offset 4 and are 84 bytes apart, with the rank voltages 20 bytes in.
    // The words are tenths of a volt: 0x00FA = 250 is 25.0 V and 0x013B = 315 is 31.5 V.
    Sim({"field", "head", std::to_string(4 + 84 + 20), "00FA013B"});
    auto* page = Show<CPageHeadMainteGLN>(14400);
    EXPECT_EQ(m_page->GetDlgItemText(14403), "0.0");
    EXPECT_EQ(m_page->GetDlgItemText(14404), "0.0");
    EXPECT_EQ(m_page->GetDlgItemText(14411), "25.0");
    EXPECT_EQ(m_page->GetDlgItemText(14412), "31.5");
    EXPECT_FALSE(page->IsModified()) << "opening the page changes nothing";
    // Edits an unrelated field, so the Set goes out with the rank voltages untouched.
    m_page->SetDlgItemText(14454, "AB12");
    Click(14462);
    const auto sent = Requests(0x8601);
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<uint8_t> product(sent[1].begin() + 8, sent[1].end());
    EXPECT_EQ(Be16(product, 10), 0) << "a rank voltage never entered is not replaced by the spin's minimum";
    EXPECT_EQ(Be16(product, 12), 0);
    // The product record holds 26 bytes per head, so head 1 has its voltages at 36 and 38 where
    // head 0 has them at 10 and 12.
    EXPECT_EQ(Be16(product, 26 + 10), 250);
    EXPECT_EQ(Be16(product, 26 + 12), 315);
    // Moved by the operator, the spin's own value goes out.
    auto* spin = static_cast<CDecimalSpin*>(m_page->GetDlgItem(14407));
    spin->SetValue(24.0f, 1, true);
    EXPECT_TRUE(page->IsModified());
    // Clears the voltages stored for head 1, so they do not linger in the simulated printer's
    // record.
    Sim({"field", "head", std::to_string(4 + 84 + 20), "00000000"});
}

}  // namespace
