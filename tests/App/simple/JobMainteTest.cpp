// The job-start and job-end maintenance dialogs: what the status cache makes due, and which
// commands the owner's state allows.
#include <cstring>

#include "SimpleTestEnv.h"
#include "controls/ColorStatic.h"
#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"

namespace {

// Zeroes the application's printer info cache before each test, so that a due or blocking byte is
// one the test itself set, and puts the saved copy back afterwards because theApp outlives the
// test.
class JobMainteTest : public SimpleUiTest {
protected:
    void SetUp() override {
        SimpleUiTest::SetUp();
        m_cache = theApp.m_PrinterInfoCache;
        std::memset(&theApp.m_PrinterInfoCache, 0, sizeof theApp.m_PrinterInfoCache);
    }
    void TearDown() override {
        theApp.m_PrinterInfoCache = m_cache;
        SimpleUiTest::TearDown();
    }
    // A control that is absent or of another class yields 0xDEADBEEF. RGB() leaves the top byte
    // zero, so no expected colour can match it and the check fails without a null dereference.
    static COLORREF LabelBack(CWnd& dlg, int nID) {
        auto* label = dynamic_cast<CColorStatic*>(dlg.GetDlgItem(nID));
        return label ? label->GetBackColor() : 0xDEADBEEF;
    }
    PrinterInfoCache m_cache{};
};

TEST_F(JobMainteTest, StartDialogMarksDueEntriesAndFollowsItsOwner) {
    theApp.m_PrinterInfoCache.bytes[6] = 1;   // dust filter
    theApp.m_PrinterInfoCache.bytes[18] = 1;  // the printer is not ready for the start maintenance
    CDlgJobStartMainte dlg;
    dlg.m_bControlsEnabled = 0;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(LabelBack(dlg, 38277), RGB(153, 153, 153));  // due
    EXPECT_EQ(LabelBack(dlg, 38276), RGB(204, 204, 204));  // spit case, not due
    EXPECT_EQ(LabelBack(dlg, 38287), RGB(153, 153, 153));  // waste bottle, always due
    EXPECT_FALSE(Enabled(dlg, 38254));
    EXPECT_FALSE(Enabled(dlg, 38255));
    EXPECT_FALSE(Enabled(dlg, 38256));
    // Both blocks are lifted together, the cache byte and the owner's flag, and the open dialog
    // picks them up in UpdateDueState.
    theApp.m_PrinterInfoCache.bytes[18] = 0;
    dlg.m_bControlsEnabled = 1;
    dlg.UpdateDueState();
    EXPECT_TRUE(Enabled(dlg, 38254));
    EXPECT_TRUE(Enabled(dlg, 38255));
    EXPECT_TRUE(Enabled(dlg, 38256));
    // With the other conditions still met, this flag alone turns 38254 off.
    dlg.m_bStartMainteEnabled = 0;
    dlg.UpdateDueState();
    EXPECT_FALSE(Enabled(dlg, 38254));
    dlg.DestroyWindow();
}

TEST_F(JobMainteTest, EndDialogOffersTheCleaningOnlyWhileDueAndAllowed) {
    struct Case {
        uint8_t due;
        int enabled;
        bool offered;
    };
    // The cache byte and the flag are set before Create, which has to apply them without an
    // UpdateDueState call. Due but not allowed, and allowed but not due, must both leave 38257
    // disabled.
    for (const Case& c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}}) {
        theApp.m_PrinterInfoCache.bytes[4] = c.due;
        CDlgJobEndMainte dlg;
        dlg.m_bControlsEnabled = c.enabled;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(Enabled(dlg, 38257), c.offered) << int(c.due) << c.enabled;
        dlg.DestroyWindow();
    }
}

}  // namespace
