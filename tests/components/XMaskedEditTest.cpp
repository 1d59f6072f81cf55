/*
 * Tests a line edit that filters what is typed or pasted by its edit style, converts between text
 * and number, keeps values in a range and can carry a button at its right edge. Most tests set the
 * style first, because changing it can empty the text, then type, paste or set a value and read
 * back text or value. Conversion errors do not reach the caller as exceptions but go to an
 * installed handler, which the capture class replaces for the length of a scope. The tests create
 * widgets without making an application object themselves, so one must exist before they run.
 */
#include "components/XMaskedEdit.h"

#include "common/WidgetTestSupport.h"
#include "support/ExceptionDisplay.h"

#include <QClipboard>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

using widgettest::Type;

// Collects the messages of reported exceptions while it lives and puts the previous handler back
// at the end. The installed handler holds a pointer to this object, so the object must stay where
// it was built; nested captures have to end in reverse order, which scoping gives.
class ScopedExceptionCapture {
public:
    ScopedExceptionCapture()
    {
        FPrevious = SetExceptionHandler([this](const std::exception& e) { Messages.push_back(e.what()); });
    }
    ~ScopedExceptionCapture() { SetExceptionHandler(FPrevious); }
    std::vector<std::string> Messages;

private:
    TExceptionHandler FPrevious;
};

TEST(XMaskedEdit, FloatEditRefusesASecondSeparatorAndLetters)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesFloat);
    // Characters are judged one at a time: the second point and the x are dropped while the 2
    // after the point still goes in, giving 1.52.
    Type(&edit, "1.5.2x");
    EXPECT_EQ(edit.text(), "1.52");
    // A typed comma stands for the decimal separator.
    edit.clear();
    Type(&edit, "-3,25e2");
    EXPECT_EQ(edit.text(), "-3.25e2");
    EXPECT_DOUBLE_EQ(edit.Value(), -325);
}

TEST(XMaskedEdit, TypingReplacesTheSelectionBeforeChecking)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesInt);
    edit.SetMaxLength(3);
    Type(&edit, "1234");
    EXPECT_EQ(edit.text(), "123");
    // With three of three characters present but all selected, the 9 fits only if the selection is
    // taken out before the length is checked.
    edit.selectAll();
    Type(&edit, "9");
    EXPECT_EQ(edit.text(), "9");
}

TEST(XMaskedEdit, PastedTextFollowsTheSameRules)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesInt);
    // Pasted text is taken or refused as a whole: the trailing letter costs the valid 12 as well,
    // whereas typing would have kept the digits.
    QApplication::clipboard()->setText("12a");
    edit.paste();
    EXPECT_EQ(edit.text(), "");
    QApplication::clipboard()->setText("-42");
    edit.paste();
    EXPECT_EQ(edit.text(), "-42");
}

TEST(XMaskedEdit, SignsCanBeSwitchedOff)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesInt);
    edit.SetAcceptSigns(false);
    Type(&edit, "-7");
    EXPECT_EQ(edit.text(), "7");
}

TEST(XMaskedEdit, ChangingTheStyleEmptiesTheText)
{
    TXMaskedEdit edit;
    edit.setText("free text");
    edit.SetEditStyle(gesFloat);
    EXPECT_EQ(edit.text(), "");
    edit.setText("1.5");
    // Going to gesSimple keeps the text; going to gesFloat above emptied it.
    edit.SetEditStyle(gesSimple);
    EXPECT_EQ(edit.text(), "1.5");
    // While loading, the text stays.
    edit.SetEditStyle(gesFloat);
    edit.setText("2.5");
    edit.BeginLoad();
    edit.SetEditStyle(gesInt);
    edit.EndLoad();
    EXPECT_EQ(edit.text(), "2.5");
}

TEST(XMaskedEdit, ReadingTheValue)
{
    TXMaskedEdit edit;
    // The text would convert, yet in the initial style the value reads 0.
    edit.setText("12.5");
    EXPECT_EQ(edit.Value(), 0) << "free text has no value";
    edit.SetEditStyle(gesFloat);
    // An empty text or a lone sign is a normal stage of typing and reads 0.
    for (const char* lone : {"", "-", "+"}) {
        edit.setText(lone);
        EXPECT_EQ(edit.Value(), 0) << lone;
    }
    edit.setText("12.5E-3");
    EXPECT_DOUBLE_EQ(edit.Value(), 0.0125);
    edit.SetEditStyle(gesHex);
    edit.setText("ff");
    EXPECT_EQ(edit.Value(), 255);
}

TEST(XMaskedEdit, ATextThatDoesNotConvertIsReportedAndReadsZero)
{
    // Declared before the edit so that it is destroyed after it and the handler covers the edit's
    // whole life.
    ScopedExceptionCapture capture;
    TXMaskedEdit edit;
    edit.SetEditStyle(gesFloat);
    // 1E passes the typing filter because an exponent may follow, but it is no number yet. The
    // text stays, the value reads 0, and the single read gives a single message that quotes the
    // text.
    Type(&edit, "1E");
    EXPECT_EQ(edit.text(), "1E");
    EXPECT_EQ(edit.Value(), 0);
    ASSERT_EQ(capture.Messages.size(), 1u);
    EXPECT_NE(capture.Messages[0].find("1E"), std::string::npos);
}

// One row of the formatting table: the settings, the value set under them and the exact text
// expected.
struct FormatCase {
    TMaskEditStyle style;
    TTextFormat format;
    int precision;
    double value;
    const char* text;
};

TEST(XMaskedEdit, FormatsValuesByStyleAndPrecision)
{
    const FormatCase cases[] = {
        {gesFloat, tfStandard, -6, 1.0 / 3.0, "0.333333"},
        {gesFloat, tfStandard, -2, 1234567.891, "1234567.89"},
        {gesFloat, tfExtended, -2, 1234567.891, "1.23E6"},
        {gesFloat, tfExtended, -2, 1200000, "1.2E6"},
        {gesFloat, tfExtended, 0, 1234567, "1E6"},
        {gesFloat, tfExtended, -2, 999999.999, "1000000"},
        {gesFloat, tfStandard, 2, 1234.5, "1200"},
        {gesFloat, tfStandard, 0, 2.5, "2.5"},
        {gesFloat, tfStandard, -6, 0, "0"},
        {gesFloat, tfStandard, -6, 1.5e-7, "0"},
        {gesFloat, tfStandard, -6, -0.1, "-0.1"},
        {gesInt, tfStandard, -6, 2.6, "3"},
        {gesInt, tfStandard, -6, -2.6, "-3"},
        {gesHex, tfStandard, -6, 255.4, "FF"},
        {gesHex, tfStandard, -6, 0, "0"},
    };
    for (const FormatCase& c : cases) {
        // A new edit for each row keeps settings from carrying over, and the value comes last so
        // that it is formatted under all of them.
        TXMaskedEdit edit;
        edit.SetEditStyle(c.style);
        edit.SetTextFormat(c.format);
        edit.SetPrecision(c.precision);
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text().toStdString(), c.text) << "value " << c.value << " precision " << c.precision;
    }
}

TEST(XMaskedEdit, PrecisionAndTextFormatRewriteTheValue)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesFloat);
    edit.SetValue(1234567.891);
    EXPECT_EQ(edit.text(), "1234567.891");
    edit.SetPrecision(-1);
    EXPECT_EQ(edit.text(), "1234567.9");
    // The precision of -1 still applies, now to the mantissa: 1234567.9 becomes 1.2E6.
    edit.SetTextFormat(tfExtended);
    EXPECT_EQ(edit.text(), "1.2E6");
    // An empty edit stays empty.
    edit.clear();
    edit.SetPrecision(-3);
    EXPECT_EQ(edit.text(), "");
}

TEST(XMaskedEdit, ClampsAtTheRange)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesFloat);
    edit.SetRangeChecking(true);
    edit.SetMinValue(0);
    edit.SetMaxValue(10);
    edit.SetValue(12);
    EXPECT_EQ(edit.text(), "10");
    edit.SetValue(-1);
    EXPECT_EQ(edit.text(), "0");
    edit.SetValue(10);
    EXPECT_EQ(edit.text(), "10") << "the bounds belong to the range";

    double seen = 0;
    // The handler gets the value by reference and a flag. Setting the flag lets 12 stand although
    // the maximum is 10.
    edit.OnOutOfRange = [&](TXCustomMaskedEdit*, double& value, double minVal, double maxVal, bool& allowed) {
        seen = value;
        EXPECT_EQ(minVal, 0);
        EXPECT_EQ(maxVal, 10);
        allowed = true;
    };
    edit.SetValue(12);
    EXPECT_EQ(seen, 12);
    EXPECT_EQ(edit.text(), "12");

    // This handler leaves the flag alone and replaces the value instead; 5 lies within 0 to 10, so
    // it is used in place of the clamped 0.
    edit.OnOutOfRange = [](TXCustomMaskedEdit*, double& value, double, double, bool&) { value = 5; };
    edit.SetValue(-3);
    EXPECT_EQ(edit.text(), "5") << "a changed value that is in range is kept";
}

TEST(XMaskedEdit, NewBoundsClampDefaultAndValue)
{
    TXMaskedEdit edit;
    edit.SetEditStyle(gesFloat);
    edit.SetRangeChecking(true);
    edit.SetMaxValue(100);
    edit.SetDefaultValue(50);
    edit.SetValue(80);
    // Lowering the maximum pulls down both the default of 50 and the value of 80.
    edit.SetMaxValue(20);
    EXPECT_EQ(edit.DefaultValue(), 20);
    EXPECT_EQ(edit.text(), "20");
    // No minimum has been set in this test, and -5 comes out as 0.
    edit.SetDefaultValue(-5);
    EXPECT_EQ(edit.DefaultValue(), 0);
    // An empty text reads 0 and is filled when the range moves above it.
    edit.clear();
    edit.SetMinValue(3);
    EXPECT_EQ(edit.text(), "3");
}

TEST(XMaskedEdit, AnswersItsPackedId)
{
    TXMaskedEdit edit;
    // The second number goes into the bits above the low 16: 345 + 1 * 65536 = 65881.
    edit.setProperty("ID", PackID(345, 1));
    EXPECT_EQ(edit.ID(), 65881);
    EXPECT_EQ(SendMessage(&edit, WMGetSimID), 65881);
    int high = 0;
    EXPECT_EQ(UnpackID(edit.ID(), &high), 345);
    EXPECT_EQ(high, 1);
    // The low half keeps its sign, so a negative number survives packing.
    EXPECT_EQ(UnpackID(PackID(-2, 0)), -2);
}

TEST(XMaskedEdit, ButtonReservesItsWidthAndReportsClicks)
{
    TXMaskedEdit edit;
    edit.resize(120, 24);
    EXPECT_TRUE(edit.ButtonRect().isNull());
    edit.SetHasButton(true);
    EXPECT_EQ(edit.ButtonStyle(), xbsText);
    EXPECT_TRUE(edit.HasButton());
    edit.SetButtonWidth(18);
    // The right text margin equals the button width, which keeps text from running under the
    // button.
    EXPECT_EQ(edit.textMargins().right(), 18);
    const QRect button = edit.ButtonRect();
    EXPECT_EQ(button.width(), 18);
    EXPECT_GT(button.left(), edit.width() / 2) << "at the right edge";
    EXPECT_LT(button.right(), edit.width());

    int clicks = 0;
    edit.OnButtonClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &edit);
        ++clicks;
    };
    // A click needs a press and a release that both fall inside the button, so both events use its
    // centre.
    const QPointF inside = button.center();
    QMouseEvent press(QEvent::MouseButtonPress, inside, edit.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, edit.mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&edit, &release);
    EXPECT_EQ(clicks, 1);

    // Releasing away from the button is no click; a disabled button takes no press.
    QApplication::sendEvent(&edit, &press);
    // Lies in the left part of the 120 pixel wide edit, well away from the 18 pixel button.
    const QPointF outside(5, 5);
    QMouseEvent away(QEvent::MouseButtonRelease, outside, edit.mapToGlobal(outside), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&edit, &away);
    edit.SetButtonEnabled(false);
    QApplication::sendEvent(&edit, &press);
    QApplication::sendEvent(&edit, &release);
    EXPECT_EQ(clicks, 1);

    edit.SetHasButton(false);
    EXPECT_EQ(edit.ButtonStyle(), xbsNone);
    EXPECT_EQ(edit.textMargins().right(), 0);
    // A style other than xbsText can be set while HasButton still answers false.
    edit.SetButtonStyle(xbsPicture);
    EXPECT_FALSE(edit.HasButton());
}

} // namespace
