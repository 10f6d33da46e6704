// The service-mode password prompt on its own: what comes back from OK and Cancel, and a masked edit.
#include "SimpleTestEnv.h"
#include "core/PathText.h"
#include "dialogs/DlgPassword.h"
#include "platform/ui/Edit.h"
#include "res/named_ids.h"

namespace {

using PasswordPrompt = SimpleUiTest;

TEST_F(PasswordPrompt, OkReturnsWhatWasTypedAndCancelKeepsTheOldText) {
    struct Case {
        const char* before;  // m_strPassword when the prompt opens
        const char* typed;
        int button;
        const wchar_t* after;
    };
    const Case cases[] = {
        {"", "Svc-123", IDOK, L"Svc-123"},
        {"", "", IDOK, L""},  // an empty text is an answer; the caller compares
        {"old", "", IDOK, L""},
        {"old", "new", IDCANCEL, L"old"},
        {"", "パスワード", IDOK, L"パスワード"},
    };
    for (const Case& c : cases) {
        CDlgPassword dlg;
        dlg.m_strPassword = orvn::FromUtf8(c.before);
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(SW_SHOW);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_PASSWORD_EDIT), c.before) << "the text goes into the edit first";
        dlg.SetDlgItemText(IDC_PASSWORD_EDIT, "");
        uitest::Type(dlg.GetDlgItemHwnd(IDC_PASSWORD_EDIT), c.typed);
        Click(dlg, c.button);
        EXPECT_EQ(dlg.m_strPassword, c.after) << c.typed << " " << c.button;
        if (c.button == IDOK && std::string(c.typed) == "Svc-123") {
            CWnd* edit = dlg.GetDlgItem(IDC_PASSWORD_EDIT);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->GetStyle() & ES_PASSWORD);
            EXPECT_TRUE(edit->GetStyle() & ES_AUTOHSCROLL);
        }
        dlg.DestroyWindow();
    }
    CDlgPassword shown;
    ASSERT_TRUE(shown.Create());
    uitest::Type(shown.GetDlgItemHwnd(IDC_PASSWORD_EDIT), "secret");
    Shot(shown, "password_prompt");
    shown.DestroyWindow();
}

}  // namespace
