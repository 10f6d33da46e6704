// The page base on its own: a small page over a four-byte record shows the shared read / modify /
// Set flow, the refusal boxes, the quiet refresh of a hidden page and the attention call back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "pages/Page.h"
#include "pages/PageHost.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "records/InfoData.h"

namespace {

// The record behind the small page, four bytes long, of which the page fills bytes 0 and 1. Bytes
// 2 and 3 are never written by the page, so they go out as zero.
class CInfoTiny : public CInfoImage<CInfoData, 4> {};

// One value the operator edits (byte 0) and one the page only carries (byte 1, from the read).
class CTinyPage : public CPage {
public:
    // The answer ReadPageData gives next. With -1 it leaves the record cleared; with other values
    // it stores both printer bytes first.
    int m_nReadResult = 0;
    uint8_t m_nPrinterValue = 7;
    uint8_t m_nPrinterOther = 9;
    int m_nEdit = 0;
    bool m_bAccept = true;
    // A full copy of each record handed to SendSetRecord, refused ones included, so its size
    // counts attempts and not successes.
    std::vector<std::vector<uint8_t>> m_vSent;

    CTinyPage() {
        // Gives the base the two records its set flow works on, while m_read stays with this page.
        // Members are already built when the constructor body runs, so the references are valid
        // here.
        UseSetRecords(m_ref, m_work);
        m_strCaption = "Tiny";
    }
    int Load() { return LoadPageData("CTinyPage::Load", 14469); }
    bool Set() { return SetPageData("CTinyPage::Set", 14470); }
    using CPage::ReportRequest;
    using CPage::SetAttention;

protected:
    // The record is cleared before the result is looked at, so a failed read leaves zeros in
    // m_read and not the values of the read before.
    int ReadPageData() override {
        m_read.Clear();
        if (m_nReadResult == -1) return -1;
        m_read.SetUInt8(0, m_nPrinterValue);
        m_read.SetUInt8(1, m_nPrinterOther);
        return m_nReadResult;
    }
    void ShowPageData() override { m_nEdit = m_read.GetUInt8(0); }
    // Must cover the same bytes as BuildSetRecord. A byte filled in just one of them would make an
    // untouched page compare as modified.
    void FillReference(CInfoData& r) override {
        r.SetUInt8(0, m_read.GetUInt8(0));
        r.SetUInt8(1, m_read.GetUInt8(1));
    }
    // Byte 1 is taken from the read, so a set returns the printer's own 9 unchanged. The record is
    // filled before the range test, so an edit of 201 is in it although the result is false; the
    // caller has to go by the result.
    bool BuildSetRecord(CInfoData& r) override {
        r.SetUInt8(0, static_cast<uint8_t>(m_nEdit));
        r.SetUInt8(1, m_read.GetUInt8(1));
        return m_nEdit <= 200;
    }
    // Stores the record before answering, which lets a test see what was offered even when
    // m_bAccept is false.
    bool SendSetRecord(CInfoData& r) override {
        m_vSent.emplace_back(r.GetData(), r.GetData() + r.GetSize());
        return m_bAccept;
    }

private:
    CInfoTiny m_read, m_ref, m_work;
};

// Takes the place of the panel that owns a page and counts how often the page calls back.
class CCountingPanel : public IPageHost {
public:
    void UpdateTabAttention() override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

// Gives each test a fresh page inside a visible host window. The application object and the trace
// log are prepared first, because the windows and the traced page calls depend on them.
class PageBase : public ::testing::Test {
protected:
    void SetUp() override {
        UiEnsureApplication();
        theApp.m_TraceLog.Init(100);
        theApp.m_bDemo = 0;
        ASSERT_TRUE(m_host.Create(15922, nullptr));
        m_host.ShowWindow(SW_SHOW);
        // The page is a child of the host, so it shows as visible only while the host is shown
        // too. The boxes in these tests depend on that visibility.
        ASSERT_TRUE(m_page.Create(11013, &m_host));
        m_page.ShowWindow(SW_SHOW);
        UiPumpEvents();
    }
    // The child window goes before its parent, then the event loop runs once more to work off what
    // the destruction left queued.
    void TearDown() override {
        m_page.DestroyWindow();
        m_host.DestroyWindow();
        UiPumpEvents();
    }
    // Counts records by formatting each slot of the ring as text. The commas around the name make
    // it match a whole field, so "CTinyPage::Set" does not also count a longer name that begins
    // the same way.
    int Traces(const char* name) {
        int n = 0;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        for (int i = 0; ring && i < theApp.m_TraceLog.GetCapacity(); ++i)
            if (CTraceLog::FormatRecord(ring[i]).find(std::string(",") + name + ",") != std::string::npos)
                ++n;
        return n;
    }

    CDialog m_host;
    CTinyPage m_page;
};

TEST(PageRules, RefusalTextsCarryTheCodeAsSixteenBits) {
    UiEnsureApplication();
    struct Case {
        CPage::Request kind;
        unsigned code;
        const char* text;
    };
    // The third case passes 65536 + 7, which is 0x10007; the low sixteen bits are 7, and that is
    // the number the text must show.
    for (const Case& c :
         {Case{CPage::Request::Mainte, 20, "メンテナンスに失敗しました。\r\n\r\nジョブ番号：20"},
          Case{CPage::Request::Print, 0, "印刷に失敗しました。\r\n\r\nジョブ番号：0"},
          Case{CPage::Request::SpecialPrint, 65536 + 7, "特殊印刷に失敗しました。\r\n\r\nジョブ番号：7"},
          Case{CPage::Request::InformationPrint, 3, "情報印刷に失敗しました。\r\n\r\nジョブ番号：3"}})
        EXPECT_EQ(CPage::RefusalText(c.kind, c.code), c.text);
}

TEST_F(PageBase, APageThatOverridesNothingAsksForNothing) {
    // This page is never created, so the calls below also have to cope with having no window.
    CPage plain;
    EXPECT_FALSE(plain.IsModified());
    EXPECT_FALSE(plain.NeedsAttention());
    EXPECT_TRUE(plain.RefreshState());
    plain.NotifyPanel();  // no owner yet: nothing happens
    plain.UpdateSetButton();
}

TEST_F(PageBase, EditsAgainstTheReference) {
    ASSERT_EQ(m_page.Load(), 0);
    EXPECT_FALSE(m_page.IsModified());
    m_page.m_nEdit = 8;
    EXPECT_TRUE(m_page.IsModified());
    ASSERT_TRUE(m_page.Set());
    // Byte 0 is the edit and byte 1 the carried 9. The accepted record then becomes the reference,
    // so the page no longer counts as modified.
    EXPECT_EQ(m_page.m_vSent.back(), (std::vector<uint8_t>{8, 9, 0, 0}));
    EXPECT_FALSE(m_page.IsModified());
}

TEST_F(PageBase, ARefusedSetKeepsThePageModified) {
    CScriptedMessageBoxes boxes;
    ASSERT_EQ(m_page.Load(), 0);
    m_page.m_nEdit = 8;
    m_page.m_bAccept = false;
    EXPECT_FALSE(m_page.Set());
    EXPECT_TRUE(m_page.IsModified());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Tiny");
    // An out-of-range edit is not sent at all.
    m_page.m_nEdit = 201;
    // The refused attempt above is already in the list, so the check compares with this count and
    // not with zero.
    const size_t sent = m_page.m_vSent.size();
    EXPECT_FALSE(m_page.Set());
    EXPECT_EQ(m_page.m_vSent.size(), sent);
}

TEST_F(PageBase, ASetAfterAFailedReadSendsNothing) {
    CScriptedMessageBoxes boxes;
    ASSERT_EQ(m_page.Load(), 0);
    m_page.m_nReadResult = -1;
    EXPECT_EQ(m_page.Load(), -1);
    EXPECT_FALSE(m_page.HasPrinterData());
    // The read cleared m_read, yet the field still holds the 7 of the first load: ShowPageData
    // must not run after a failed read.
    EXPECT_EQ(m_page.m_nEdit, 7);  // the fields keep what they showed
    EXPECT_FALSE(m_page.Set());
    EXPECT_TRUE(m_page.m_vSent.empty());
    EXPECT_EQ(Traces("CTinyPage::Set"), 1);
    // Read-failure box, then set-failure box.
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // Once the printer answers again the page sends.
    m_page.m_nReadResult = 0;
    EXPECT_EQ(m_page.Load(), 0);
    m_page.m_nEdit = 3;
    EXPECT_TRUE(m_page.Set());
}

TEST_F(PageBase, ACorrectedReadIsShownAndBecomesTheReference) {
    CScriptedMessageBoxes boxes;
    m_page.m_nReadResult = 2;
    // A positive result means the read succeeded but values were corrected. The page has to accept
    // the data and tell the operator in one box.
    EXPECT_EQ(m_page.Load(), 2);
    EXPECT_TRUE(m_page.HasPrinterData());
    EXPECT_FALSE(m_page.IsModified());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "取得したパラメータ内に、範囲外の値が存在しました。");
}

TEST_F(PageBase, AHiddenPageReadsWithoutBoxes) {
    CScriptedMessageBoxes boxes;
    m_page.ShowWindow(SW_HIDE);
    m_page.m_nReadResult = -1;
    // Empties the log so that the count below covers this load alone. The failure must still leave
    // a trace when no box is shown.
    theApp.m_TraceLog.Clear();
    EXPECT_EQ(m_page.Load(), -1);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Traces("CTinyPage::Load"), 1);
}

TEST_F(PageBase, ARefusedRequestWhileABoxIsOpenOnlyTraces) {
    CScriptedMessageBoxes boxes;
    theApp.m_TraceLog.Clear();
    EXPECT_FALSE(m_page.ReportRequest(false, "CTinyPage::OnBnClickedBtnX", CPage::Request::Mainte, 20));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Tiny");
    EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    // Set by hand to act as an open box. It is put back right after the call, since the flag is
    // global and would silence boxes in later tests.
    g_bMessageBoxShowing = 1;
    EXPECT_FALSE(m_page.ReportRequest(false, "CTinyPage::OnBnClickedBtnX", CPage::Request::Mainte, 20));
    g_bMessageBoxShowing = 0;
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Traces("CTinyPage::OnBnClickedBtnX"), 2);
}

TEST_F(PageBase, AttentionTellsThePanelOnlyWhenItChanges) {
    CCountingPanel panel;
    m_page.SetOwnerPanel(&panel);
    m_page.SetAttention(true);
    m_page.SetAttention(true);
    EXPECT_TRUE(m_page.NeedsAttention());
    m_page.SetAttention(false);
    // Off to on and on to off make two calls; the repeated true in between makes none.
    EXPECT_EQ(panel.m_nUpdates, 2);
    // The panel is a local and ends with this test, while the page lives on into TearDown, so the
    // pointer is taken back here.
    m_page.SetOwnerPanel(nullptr);
}

}  // namespace
