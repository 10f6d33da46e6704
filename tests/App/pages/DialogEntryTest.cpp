// The page buttons that open the head service and head information windows: which window each
// opens, the owner's enable state it keeps, and the head record the page hands over after a read.
#include <functional>
#include <memory>

#include "PagesTestEnv.h"
#include "dialogs/DlgHeadInfoXQ.h"
#include "dialogs/DlgHeadInfoZW.h"
#include "dialogs/DlgService.h"
#include "pages/PageMainteZW.h"
#include "pages/PagePrinterInfoXQ.h"
#include "pages/PagePrinterInfoZW.h"
#include "res/zwmainte_ids.h"

namespace {

using namespace pagetest;

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

class DialogEntry : public PageTest {
protected:
    void TearDown() override {
        CDlgService::s_onShown = nullptr;
        CDlgHeadInfo::s_onShown = nullptr;
        PageTest::TearDown();
    }
};

TEST_F(DialogEntry, HeadMaintenanceOpensTheWindowOfTheViewWithTheOwnersState) {
    UsePrinter("ZW000021");
    const int mode = theApp.m_nViewMode;
    struct Case {
        int viewMode;
        bool service;  // the service-level window
        BOOL enabled;
    };
    for (const Case& c : {Case{1, false, TRUE}, Case{2, true, FALSE}}) {
        theApp.m_nViewMode = c.viewMode;
        auto* page = Show<CPageMainteZW>(c.viewMode == 2 ? 13760 : 12005);
        page->EnableControls(c.enabled);
        int opened = 0;
        bool commandEnabled = !c.enabled;
        CDlgService::s_onShown = [&](CDlgService& dlg) {
            opened = dynamic_cast<CDlgServiceMainte*>(&dlg) ? 2 : 1;
            if (CWnd* b = dlg.GetDlgItem(IDC_SVC_CLEANING)) commandEnabled = b->IsWindowEnabled();
            dlg.EndDialog(IDCANCEL);
        };
        if (CWnd* b = page->GetDlgItem(13754)) b->EnableWindow(TRUE);
        Click(13754);
        EXPECT_EQ(opened, c.service ? 2 : 1) << c.viewMode;
        EXPECT_EQ(commandEnabled, c.enabled != FALSE) << c.viewMode;
        EXPECT_TRUE(Requests(0x9205).empty());
    }
    theApp.m_nViewMode = mode;
}

TEST_F(DialogEntry, OtherMaintenanceAndHistoryOpenTheirWindows) {
    UsePrinter("ZW000021");
    const int mode = theApp.m_nViewMode;
    theApp.m_nViewMode = 2;
    Show<CPageMainteZW>(13760);
    struct Case {
        int button;
        int control;  // a control only the opened window has
    };
    for (const Case& c : {Case{13759, IDC_MAINTE_CAP_OPEN}, Case{13713, IDC_HISTORY_JOB_START}}) {
        // Looks for the modal window until it is up, a bounded number of event-loop turns; the state
        // is shared so a search still queued when no window opened touches nothing gone.
        struct Search {
            int control;
            bool found = false;
            int tries = 0;
        };
        auto search = std::make_shared<Search>(Search{c.control});
        auto step = std::make_shared<std::function<void()>>();
        *step = [search, weak = std::weak_ptr<std::function<void()>>(step)] {
            auto* dlg = dynamic_cast<CDialog*>(CWnd::GetForegroundWindow());
            if (dlg && dlg->GetDlgItem(search->control)) {
                search->found = true;
                dlg->EndDialog(IDCANCEL);
            } else if (++search->tries < 2000) {
                if (auto next = weak.lock()) UiPost([next] { (*next)(); });
            }
        };
        UiPost([step] { (*step)(); });
        if (CWnd* b = m_page->GetDlgItem(c.button)) b->EnableWindow(TRUE);
        Click(c.button);
        EXPECT_TRUE(search->found) << c.button;
    }
    theApp.m_nViewMode = mode;
}

TEST_F(DialogEntry, SeeMoreShowsTheHeadRecordThePageRead) {
    const int mode = theApp.m_nViewMode;
    theApp.m_nViewMode = 2;
    struct Case {
        const char* serial;
        UINT nTemplate;
        int typeLabel;  // the type label of the head at record entry 6
    };
    for (const Case& c : {Case{"XQ000021", 14145, 12900}, Case{"ZW000021", 12887, 12901}}) {
        UsePrinter(c.serial);
        Sim({"field", "head", std::to_string(4 + 84 * 6 + 80), "0003"});
        if (std::string(c.serial) == "XQ000021")
            Show<CPagePrinterInfoXQ>(c.nTemplate);
        else
            Show<CPagePrinterInfoZW>(c.nTemplate);
        std::string type;
        CDlgHeadInfo::s_onShown = [&](CDlgHeadInfo& dlg) {
            type = dlg.GetDlgItemText(c.typeLabel);
            dlg.EndDialog(IDCANCEL);
        };
        if (CWnd* b = m_page->GetDlgItem(12871)) b->EnableWindow(TRUE);
        Click(12871);
        EXPECT_EQ(type, "D") << c.serial;
    }
    theApp.m_nViewMode = mode;
}

}  // namespace
