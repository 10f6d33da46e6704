// The number edits and spins: rounding, typed characters and their tips, and the corrections made
// when a field loses the focus.
#include "KitTest.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpin.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "platform/ui/TestDriver.h"

namespace {

TEST(DecimalConversion, RoundsHalfAwayFromZeroInSinglePrecision) {
    struct Case {
        float value;
        int decimals;
        int pos;
    } cases[] = {
        {0.25f, 1, 3}, {-0.25f, 1, -3},  {0.35f, 1, 4},     {1.005f, 2, 101}, {2.675f, 2, 268},
        {0.0f, 1, 0},  {12.34f, 1, 123}, {-1.05f, 2, -105}, {3.0f, 3, 30},  // any count but 2 counts as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDecimalSpin::ValueToPos(c.value, c.decimals), c.pos) << c.value << " with " << c.decimals;
    // The way back from steps to text: 3 steps of a tenth must print as "0.3", with no stray
    // digits from the float division.
    EXPECT_EQ(CDecimalSpin::FormatValue(CDecimalSpin::PosToValue(3, 1), 1), "0.3");
    EXPECT_EQ(CDecimalSpin::FormatValue(CDecimalSpin::PosToValue(-3, 1), 1), "-0.3");
    EXPECT_EQ(CDecimalSpin::FormatValue(CDecimalSpin::PosToValue(268, 2), 2), "2.68");
}

// ParseValue takes the longest number at the start of the text, after any blanks, and gives 0 when
// there is none. An exponent counts only when digits follow it, so "1e1" is 10 but "1e" is 1. The
// bytes of a full-width digit end the number like any letter.
TEST(DecimalConversion, ReadsAsciiNumbersOnly) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"12.5", 12.5f},
        {"  -3.25x", -3.25f},
        {".5", 0.5f},
        {"7.", 7.0f},
        {"", 0.0f},
        {"-", 0.0f},
        {"abc", 0.0f},
        {"1e1", 10.0f},
        {"1e", 1.0f},
        {"\xEF\xBC\x95", 0.0f} /* a full-width 5 */,
        {"2\xEF\xBC\x95", 2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CDecimalSpin::ParseValue(c.text), c.value) << c.text;
    EXPECT_TRUE(CDecimalEdit::IsAcceptedChar('7'));
    // The check takes a character code, not UTF-8 bytes: 0xFF15 is the same full-width 5 that the
    // table above spells as EF BC 95.
    EXPECT_FALSE(CDecimalEdit::IsAcceptedChar(0xFF15)) << "a full-width digit is refused";
    EXPECT_EQ(CMyEdit::TextToInt(" -42abc"), -42);
    // A number too large for an int stops at the largest int instead of wrapping round.
    EXPECT_EQ(CMyEdit::TextToInt("99999999999"), 2147483647);
}

// Every test attaches its edits and spins, held as locals, to children of the dialog that KitTest
// creates, so they are gone before TearDown destroys it. A field is corrected only when it loses
// the focus, hence the pattern of Enter, TypeInto and Leave before the text is read.
class NumberEditTest : public KitTest {
protected:
    // A balloon tip as the edit shows it: the title of every tip, then the text.
    static std::string Tip(const char* text) { return std::string("入力エラー\n") + text; }
    static constexpr const char* kOnePoint = "「.」(ドット)は1つのみ入力可能です。";
    // Tips are compared character for character. The minus sign here is the full-width one,
    // whereas kMinusFirst has the ASCII one.
    static constexpr const char* kDecimalChars =
        "数値、「.」(ドット)、「－」(マイナス記号)のみ入力可能です。";
    static constexpr const char* kMinusFirst = "「-」(マイナス記号)は1文字目以外には入力出来ません。";
    void TypeInto(CWnd& edit, const std::string& keys) { uitest::Type(edit.GetSafeHwnd(), keys); }
    // The focus goes elsewhere, so the edit's focus-loss correction runs.
    void Leave() {
        Dlg()->GetDlgItem(IDC_KIT_EDIT)->SetFocus();
        // Pending events are run here so that the correction is finished before the caller reads
        // the text.
        UiPumpEvents();
    }
    void Enter(CWnd& edit) {
        edit.SetFocus();
        UiPumpEvents();
    }
};

TEST_F(NumberEditTest, DecimalEditFiltersAndExplains) {
    CDecimalEdit edit;
    CDecimalSpin spin;
    ASSERT_TRUE(edit.Attach(Dlg(), IDC_KIT_DEC_EDIT, 1, 12.5f));
    ASSERT_TRUE(spin.Attach(Dlg(), IDC_KIT_DEC_SPIN, 1, 0.0, 10.0, 5.0));
    // 12.5 lies above the spin's maximum of 10, but attaching leaves the text alone; only leaving
    // the field corrects it.
    EXPECT_EQ(edit.GetWindowText(), "12.5");
    struct Case {
        const char* key;
        const char* tip;
    } cases[] = {{".", kOnePoint}, {"-", kMinusFirst}, {"a", kDecimalChars}, {"\xEF\xBC\x95", kDecimalChars}};
    for (const Case& c : cases) {
        // The old tip is taken down first, so the tip read below can only come from this round's
        // key.
        edit.HideBalloonTip();
        Enter(edit);
        // The caret stands behind the last character of "12.5". There a second point and a minus
        // sign are both refused, each with its own tip.
        edit.SetSel(4, 4);
        TypeInto(edit, c.key);
        EXPECT_EQ(edit.GetWindowText(), "12.5") << c.key << " is dropped";
        EXPECT_EQ(edit.GetBalloonTipText(), Tip(c.tip)) << c.key;
    }
    // A digit goes in and the spin follows what is typed.
    edit.SetSel(0, -1);
    TypeInto(edit, "3.4");
    EXPECT_EQ(edit.GetWindowText(), "3.4");
    // With one decimal the spin counts tenths, so 3.4 is position 34.
    EXPECT_EQ(spin.GetRawPos(), 34);
    // Leaving the field puts it on the spin's grid and range.
    edit.SetSel(0, -1);
    // 12.34 is beyond the maximum of 10, so the field ends as "10.0", written with the one decimal
    // it was attached with.
    TypeInto(edit, "12.34");
    Leave();
    EXPECT_EQ(edit.GetWindowText(), "10.0");
    EXPECT_FLOAT_EQ(spin.GetValue(1), 10.0f);
    edit.SetText("");
    Leave();
    EXPECT_EQ(edit.GetWindowText(), "") << "an empty field stays empty";
}

TEST_F(NumberEditTest, IntegerEditLimitsOnFocusLoss) {
    CIntegerEdit edit;
    CIntegerSpin spin;
    ASSERT_TRUE(edit.Attach(Dlg(), IDC_KIT_INT_EDIT, 5));
    ASSERT_TRUE(spin.Attach(Dlg(), IDC_KIT_INT_SPIN, 1, 99, 10, TRUE));
    // The edit was never given limits itself: attaching the spin hands it the range 1 to 99.
    EXPECT_EQ(edit.GetMin(), 1);
    EXPECT_EQ(edit.GetMax(), 99);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", "1"}, {"150", "99"}, {"42", "42"}, {"-7", "1"}};
    // "0" and "-7" rise to the minimum 1, "150" falls to the maximum 99, and "42" stays. The minus
    // of "-7" gets in because the whole text is selected, which puts it at the first position.
    for (const Case& c : cases) {
        Enter(edit);
        edit.SetSel(0, -1);
        TypeInto(edit, c.typed);
        Leave();
        EXPECT_EQ(edit.GetWindowText(), c.shown) << c.typed;
    }
    Enter(edit);
    edit.SetSel(0, -1);
    TypeInto(edit, "42");
    EXPECT_EQ(spin.GetPos(), 42) << "the spin follows what is typed";
    // With the tip hidden first, an empty tip text afterwards proves that the letter raised none.
    edit.HideBalloonTip();
    TypeInto(edit, "a");
    EXPECT_EQ(edit.GetWindowText(), "42");
    EXPECT_EQ(edit.GetBalloonTipText(), "") << "an integer edit drops letters without a tip";
    TypeInto(edit, "-");
    EXPECT_EQ(edit.GetBalloonTipText(), Tip(kMinusFirst));

    // 0 and 0 switch the limits off and replace those taken from the spin, so 5000 survives
    // although the spin still ends at 99.
    edit.SetLimits(0, 0);
    Enter(edit);
    edit.SetSel(0, -1);
    TypeInto(edit, "5000");
    Leave();
    EXPECT_EQ(edit.GetWindowText(), "5000") << "no limits keep any number";
}

TEST_F(NumberEditTest, MinusSignTakenAtTheFirstPosition) {
    // As in the pages' templates, the spin writes its position into the edit.
    CIntegerEdit edit;
    CIntegerSpin spin;
    ASSERT_TRUE(edit.Attach(Dlg(), IDC_KIT_INT_EDIT, 5));
    ASSERT_TRUE(spin.Attach(Dlg(), IDC_KIT_INT_SPIN, -32, 31, 3, TRUE));
    // With this style an up-down control writes its position into its buddy, so a lone "-" could
    // be overwritten before its digits arrive. The cases check that it is not.
    spin.ModifyStyle(0, UDS_SETBUDDYINT);
    struct Case {
        const char* before;
        int selStart, selEnd;
        const char* typed;
        const char* shown;
        int pos;
        bool tip;
    } cases[] = {
        {"3", 0, -1, "-2", "-2", -2, false},   // over the selected value
        {"12", 0, 1, "-", "-2", -2, false},    // a selection that starts at 0
        {"", 0, 0, "-15", "-15", -15, false},  // an empty field
        {"3", 1, 1, "-", "3", 3, true},        // after the first position: refused
        {"12", 1, 2, "-", "12", 12, true},
    };
    // What counts is where the selection starts. In "12" with the 1 selected, "-" replaces the 1
    // and gives "-2"; with the 2 selected it would land second, so the text stays "12" and the tip
    // appears.
    for (const Case& c : cases) {
        Enter(edit);
        // The spin is set before the text because it writes its position into the edit: for the
        // empty case it would put "0" there after the field was cleared.
        spin.SetPos32(CMyEdit::TextToInt(c.before));
        edit.SetText(c.before);
        edit.HideBalloonTip();
        edit.SetSel(c.selStart, c.selEnd);
        TypeInto(edit, c.typed);
        EXPECT_EQ(edit.GetWindowText(), c.shown) << c.before << " + " << c.typed;
        EXPECT_EQ(spin.GetPos(), c.pos) << c.before << " + " << c.typed;
        EXPECT_EQ(edit.GetBalloonTipText(), c.tip ? Tip(kMinusFirst) : "") << c.before << " + " << c.typed;
    }
    spin.ModifyStyle(UDS_SETBUDDYINT, 0);
}

TEST_F(NumberEditTest, InvalidValueShowsAStar) {
    CIntegerEditAllowInvalidVal edit;
    CIntegerSpinAllowInvalidVal spin;
    ASSERT_TRUE(edit.Attach(Dlg(), IDC_KIT_INV_EDIT, 3, -1));
    // The valid range is 1 to 10, but the control itself runs from 0: the extra step below the
    // minimum stands for "unset". It shows as "*" and reads as -1, the invalid value given to the
    // edit.
    ASSERT_TRUE(spin.Attach(Dlg(), IDC_KIT_INV_SPIN, 1, 10, 0, TRUE));
    int lo = 0;
    int hi = 0;
    spin.GetRange32(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
    EXPECT_EQ(edit.GetWindowText(), "*");
    EXPECT_EQ(spin.GetPos(), -1) << "the lower end reads as the invalid value";
    EXPECT_EQ(edit.GetInt(), -1);

    struct Case {
        const char* typed;
        const char* shown;
        int pos;
    } cases[] = {{"0", "1", 1}, {"15", "10", 10}, {"", "*", -1}, {"-1", "*", -1}, {"7", "7", 7}};
    // "0" is a number below the range and rises to 1, while an empty field and "-1", the invalid
    // value itself, both become the star. The check for a cleared star matters in the rounds that
    // start from one: the first, and those after "" and "-1".
    for (const Case& c : cases) {
        Enter(edit);
        EXPECT_NE(edit.GetWindowText(), "*") << "focus clears a lone star";
        edit.SetSel(0, -1);
        if (*c.typed)
            TypeInto(edit, c.typed);
        else
            edit.SetText("");
        Leave();
        EXPECT_EQ(edit.GetWindowText(), c.shown) << c.typed;
        EXPECT_EQ(spin.GetPos(), c.pos) << c.typed;
    }
    // "*" replaces the text only when all of it is selected.
    Enter(edit);
    edit.SetText("7");
    // An empty selection at the start is not the whole text, so the star is dropped and "7" stays.
    edit.SetSel(0, 0);
    TypeInto(edit, "*");
    EXPECT_EQ(edit.GetWindowText(), "7");
    edit.SetSel(0, -1);
    TypeInto(edit, "*");
    EXPECT_EQ(edit.GetWindowText(), "*");
    EXPECT_EQ(spin.GetPos(), -1);
    spin.SetPos(4);
    EXPECT_EQ(edit.GetWindowText(), "4");
}

TEST_F(NumberEditTest, SpinArrowsWriteTheEdit) {
    CDecimalEdit dec;
    CDecimalSpin decSpin;
    ASSERT_TRUE(dec.Attach(Dlg(), IDC_KIT_DEC_EDIT, 2, 0.99f));
    ASSERT_TRUE(decSpin.Attach(Dlg(), IDC_KIT_DEC_SPIN, 2, 0.0, 1.0, 0.99));
    // The arrow key goes to the edit, yet it is the spin that steps: 99 to 100 hundredths, then no
    // further.
    uitest::Key(dec.GetSafeHwnd(), "Up");
    EXPECT_EQ(dec.GetWindowText(), "1.00");
    uitest::Key(dec.GetSafeHwnd(), "Up");
    EXPECT_EQ(dec.GetWindowText(), "1.00") << "held at the maximum";
    EXPECT_EQ(decSpin.GetRawPos(), 100);

    CIntegerEditAllowInvalidVal inv;
    CIntegerSpinAllowInvalidVal invSpin;
    ASSERT_TRUE(inv.Attach(Dlg(), IDC_KIT_INV_EDIT, 3, -1));
    ASSERT_TRUE(invSpin.Attach(Dlg(), IDC_KIT_INV_SPIN, 1, 10, 1, TRUE));
    EXPECT_EQ(inv.GetWindowText(), "1");
    // Down from the minimum 1 reaches the extra position 0, shown as the star. A second Down stays
    // there, and a single Up returns to 1.
    uitest::Key(inv.GetSafeHwnd(), "Down");
    EXPECT_EQ(inv.GetWindowText(), "*") << "one step below the minimum is unset";
    EXPECT_EQ(invSpin.GetPos(), -1);
    uitest::Key(inv.GetSafeHwnd(), "Down");
    EXPECT_EQ(inv.GetWindowText(), "*");
    uitest::Key(inv.GetSafeHwnd(), "Up");
    EXPECT_EQ(inv.GetWindowText(), "1");
    EXPECT_EQ(invSpin.GetPos(), 1);
}

}  // namespace
