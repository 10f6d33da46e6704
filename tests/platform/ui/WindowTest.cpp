/*
 * Checks the windows built from dialog templates: their geometry, order and styles, the binding of
 * C++ objects to controls, the names and texts they expose and the pixels they draw. The usual
 * path is that Create builds the children from IDD_CONTROLS, SubclassDlgItem ties an object to one
 * of them by id, and the result is read back through the dialog or from a picture made by
 * uitest::Render. Binding needs an existing dialog window and ends when that window is destroyed.
 */
#include "UiTest.h"
#include "data/ui_ids.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TestDriver.h"

namespace {

class WindowTest : public UiTest {};

TEST_F(WindowTest, TemplateChildrenKeepIdsClassesOrderAndDialogUnitGeometry) {
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    EXPECT_EQ(dlg.GetWindowText(), "コントロールの一覧");
    CRect client;
    dlg.GetClientRect(&client);
    // Horizontal units are quarters of the base width, vertical ones eighths of the base height:
    // 260 * 6 / 4 = 390, and 170 * 13 / 8 = 276.25, rounded to 276.
    EXPECT_EQ(client, CRect(0, 0, 390, 276));  // 260 x 170 dialog units at 6 x 13 base units

    struct Expect {
        int id;
        const char* cls;
    };
    const Expect expected[] = {{IDC_EDIT, "Edit"},           {IDC_CHECK3, "Button"},
                               {IDC_COMBO, "ComboBox"},      {IDC_SPIN, "msctls_updown32"},
                               {IDC_TAB, "SysTabControl32"}, {IDC_PROGRESS, "msctls_progress32"},
                               {IDC_LIST, "ListBox"},        {IDC_OWNER, "Static"}};
    for (const Expect& e : expected) {
        CWnd* c = dlg.GetDlgItem(e.id);
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->GetClassName(), e.cls);
        EXPECT_EQ(c->GetDlgCtrlID(), e.id);
        EXPECT_EQ(c->GetParent(), &dlg);
    }
    // siblings in template order: the number edit comes right before its spin
    EXPECT_EQ(dlg.GetDlgItem(IDC_NUMBER)->GetWindow(GW_HWNDNEXT), dlg.GetDlgItem(IDC_SPIN));
    EXPECT_EQ(dlg.GetDlgItem(IDC_SPIN)->GetWindow(GW_HWNDPREV), dlg.GetDlgItem(IDC_NUMBER));

    // the edit at (48, 19) 70 x 14 dialog units
    CRect r;
    dlg.GetDlgItem(IDC_EDIT)->GetWindowRect(&r);
    // Window rectangles are in screen coordinates, so they are converted before the comparison
    // with template positions. Left is 48 * 6 / 4 = 72 and top 19 * 13 / 8 = 30.875, rounded to
    // 31; the size, 105 x 22.75, leads to 177 and 54.
    dlg.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(72, 31, 177, 54));

    // the spin took the edit before it as buddy and sits at its right edge
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.SubclassDlgItem(IDC_SPIN, &dlg));
    EXPECT_EQ(spin.GetBuddy(), dlg.GetDlgItem(IDC_NUMBER));
    CRect er, sr;
    dlg.GetDlgItem(IDC_NUMBER)->GetWindowRect(&er);
    spin.GetWindowRect(&sr);
    EXPECT_EQ(sr.left, er.right);

    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);

    // visibility follows WS_VISIBLE of each child once the dialog is shown
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_EDIT)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_HIDDEN)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_HIDDEN)->GetStyle() & WS_VISIBLE);
    dlg.GetDlgItem(IDC_HIDDEN)->ModifyStyle(0, WS_VISIBLE);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_HIDDEN)->IsWindowVisible());
    dlg.GetDlgItem(IDC_EDIT)->EnableWindow(FALSE);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_EDIT)->GetStyle() & WS_DISABLED);
}

TEST_F(WindowTest, BindingByIdDetachesWithTheWindowAndBindsAgain) {
    CEdit edit;
    CDialog dlg(IDD_CONTROLS);
    // The second round proves that destroying the dialog leaves both objects reusable.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(dlg.Create(IDD_CONTROLS)) << round;
        ASSERT_TRUE(edit.SubclassDlgItem(IDC_EDIT, &dlg)) << round;
        EXPECT_EQ(dlg.GetDlgItem(IDC_EDIT), &edit);
        edit.SetWindowText("abc");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_EDIT), "abc");
        CEdit other;
        EXPECT_FALSE(other.SubclassDlgItem(IDC_EDIT, &dlg)) << "one object per window";
        dlg.DestroyWindow();
        EXPECT_EQ(edit.GetSafeHwnd(), nullptr);
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    }
    // binding with a class check: any case, but the whole name
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    // "EDIT" differs from the class only in case and binds. "msctls_updown" is just the front part
    // of msctls_updown32 and is refused. The failed attempts leave b without a handle.
    CWnd a, b, c;
    EXPECT_TRUE(a.SubclassDlgItemOfClass(IDC_EDIT, &dlg, "EDIT"));
    EXPECT_FALSE(b.SubclassDlgItemOfClass(IDC_NOTIFY, &dlg, "Edit"));
    EXPECT_FALSE(b.SubclassDlgItemOfClass(IDC_NOTIFY, &dlg, "Statics"));
    EXPECT_FALSE(c.SubclassDlgItemOfClass(IDC_SPIN, &dlg, "msctls_updown"));
    EXPECT_EQ(b.GetSafeHwnd(), nullptr);
    dlg.DestroyWindow();
    // an id the template lacks binds nothing; calls on the unbound object do nothing
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    CEdit missing;
    EXPECT_FALSE(missing.SubclassDlgItem(4242, &dlg));
    missing.SetWindowText("x");
    EXPECT_EQ(missing.GetWindowText(), "");
    EXPECT_EQ(missing.EnableWindow(FALSE), FALSE);
    EXPECT_EQ(missing.SetTimer(1, 10), 0u);
    EXPECT_FALSE(missing.PostMessage(WM_USER));
    dlg.DestroyWindow();
}

TEST_F(WindowTest, ControlsExposeTheirTextOrElseTheirId) {
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    EXPECT_EQ(uitest::AccessibleName(dlg.GetDlgItemHwnd(IDOK)), "OK");
    // With no caption, the name falls back to the control's id in decimal.
    EXPECT_EQ(uitest::AccessibleName(dlg.GetDlgItemHwnd(IDC_NOTEXT)), "614");
    dlg.SetDlgItemText(IDC_NOTEXT, "&Go");
    // The ampersand only marks the access key and is left out of the name.
    EXPECT_EQ(uitest::AccessibleName(dlg.GetDlgItemHwnd(IDC_NOTEXT)), "Go");
    EXPECT_EQ(uitest::FindByAccessibleName(dlg.GetSafeHwnd(), "クリック"), dlg.GetDlgItemHwnd(IDC_NOTIFY));
    dlg.DestroyWindow();
}

class RedOwnerDraw : public CStatic {
protected:
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        CBitmap off;
        off.Create(dis->rcItem.Width(), dis->rcItem.Height());
        {
            // The inner scope ends the device context on the bitmap before the bitmap is copied.
            // The blue corner goes on after the red fill, or it would be painted over.
            CDC mem(off);
            mem.FillSolidRect(dis->rcItem, RGB(255, 0, 0));
            mem.FillSolidRect(CRect(0, 0, 2, 2), RGB(0, 0, 255));
        }
        dis->pDC->CopyBitmap(off, 0, 0);  // off-screen, copied in one operation
    }
};

TEST_F(WindowTest, OwnerDrawnStaticsAppearInTheRenderedWindow) {
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    RedOwnerDraw owner;
    ASSERT_TRUE(owner.SubclassDlgItem(IDC_OWNER, &dlg));
    CRect r;
    owner.GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    const CBitmap shot = uitest::Render(dlg.GetSafeHwnd());
    ASSERT_FALSE(shot.IsNull());
    // Three probes fix the position: red inside, the blue mark at the exact corner, and dialog
    // background one pixel to the left.
    EXPECT_EQ(shot.GetPixel(r.left + 10, r.top + 10), RGB(255, 0, 0));
    EXPECT_EQ(shot.GetPixel(r.left, r.top), RGB(0, 0, 255));
    EXPECT_EQ(shot.GetPixel(r.left - 1, r.top + 10), GetSysColor(COLOR_BTNFACE));
    dlg.DestroyWindow();
}

TEST_F(WindowTest, BitmapStaticsShowTheirPicture) {
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    CStatic pic;
    ASSERT_TRUE(pic.SubclassDlgItem(IDC_NOTIFY, &dlg));
    // The whole type field is cleared before SS_BITMAP is set, since the static types are values
    // in one field and not separate bits.
    pic.ModifyStyle(SS_TYPEMASK, SS_BITMAP);
    CBitmap b;
    b.Create(6, 4, RGB(0, 128, 255));
    // SetBitmap hands back the previous picture: none on this first call, the old one when null is
    // set below.
    EXPECT_FALSE(pic.SetBitmap(&b));
    CRect r;
    pic.GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    CBitmap shot = uitest::Render(dlg.GetSafeHwnd());
    // The picture is 6 x 4 and drawn unscaled from the corner, so (5, 3) is its last pixel and
    // column 6 is already outside.
    EXPECT_EQ(shot.GetPixel(r.left + 5, r.top + 3), RGB(0, 128, 255));
    EXPECT_NE(shot.GetPixel(r.left + 6, r.top + 3), RGB(0, 128, 255));
    EXPECT_TRUE(pic.SetBitmap(nullptr));
    EXPECT_EQ(pic.GetBitmap(), nullptr);
    shot = uitest::Render(dlg.GetSafeHwnd());
    EXPECT_NE(shot.GetPixel(r.left + 5, r.top + 3), RGB(0, 128, 255));
    dlg.DestroyWindow();
}

TEST_F(WindowTest, TemplatesFollowTheLanguagePack) {
    ASSERT_TRUE(res::Resources::LoadLanguagePack(std::string(ORVANT_UI_TEST_DLL) + "/Orvant_ENG.DLL"));
    CDialog dlg(IDD_CONTROLS);
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    EXPECT_EQ(dlg.GetWindowText(), "Controls");
    EXPECT_EQ(dlg.GetDlgItemText(IDCANCEL), "Cancel");
    dlg.DestroyWindow();
    res::Resources::UnloadLanguagePack();
    CDialog ja(IDD_CONTROLS);
    ASSERT_TRUE(ja.Create(IDD_CONTROLS));
    EXPECT_EQ(ja.GetDlgItemText(IDCANCEL), "キャンセル");
}

TEST_F(WindowTest, ADialogWithoutTemplateFails) {
    CDialog dlg(9999);
    // -1 sets a failed start apart from a dialog that was closed with a button.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(9999));
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

}  // namespace

TEST_F(WindowTest, TheActiveTopLevelWindowIsTheForegroundOne) {
    CDialog a, b;
    ASSERT_TRUE(a.Create(IDD_CONTROLS));
    ASSERT_TRUE(b.Create(IDD_CONTROLS));
    a.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    // b was shown last, so starting with a asks for a real change, and the return to a shows that
    // a window can come to the front again.
    for (CDialog* front : {&a, &b, &a}) {
        front->SetForegroundWindow();
        UiPumpEvents();
        EXPECT_EQ(CWnd::GetForegroundWindow(), front);
    }
    a.DestroyWindow();
    b.DestroyWindow();
    UiPumpEvents();
    EXPECT_EQ(CWnd::GetForegroundWindow(), nullptr);
}
