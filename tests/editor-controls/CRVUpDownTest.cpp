/*
 * Checks a spinner that is tied to an edit, its buddy, and keeps a position together with a flag
 * for whether the value is in use. The two are separate: an unused spinner still has a position,
 * but its buddy is empty. Control runs both ways, since arrow clicks and SetValue write the
 * buddy's text, and a change of that text sets position and use. An edit can belong to one spinner
 * only and must have the same parent.
 */
#include "editor-controls/CRVUpDown.h"

#include "common/WidgetTestSupport.h"
#include "components/MeasuredEdit.h"
#include "support/Exception.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A page with a spinner and its buddy edit.
struct SpinnerPage {
    // Both controls are children of the page, which deletes them, so the plain pointers need no
    // cleanup. The object names matter because the error about a taken buddy quotes them.
    SpinnerPage()
    {
        edit = new TMeasuredEdit(&page);
        edit->setObjectName("EdNumWheels");
        edit->setGeometry(10, 20, 60, 22);
        spinner = new TCRVUpDown(&page);
        spinner->setObjectName("UpdNumWheels");
        spinner->SetBuddy(edit);
    }
    QWidget page;
    TMeasuredEdit* edit;
    TCRVUpDown* spinner;
};

TEST(CRVUpDown, SitsAtTheRightOfItsBuddyWhichStartsEmpty)
{
    SpinnerPage p;
    EXPECT_EQ(p.spinner->Buddy(), p.edit);
    // The buddy spans x from 10 over a width of 60, so the spinner starts at 70 and takes over its
    // top and height.
    EXPECT_EQ(p.spinner->geometry(), QRect(70, 20, 16, 22));
    EXPECT_FALSE(p.spinner->Used());
    EXPECT_EQ(p.edit->text(), "");
}

TEST(CRVUpDown, FirstClickOnAnUnusedSpinnerShowsTheMinimum)
{
    SpinnerPage p;
    // The first click only brings the value into use and shows the minimum 0; the next one is the
    // first to step.
    p.spinner->ArrowClick(true);
    EXPECT_EQ(p.edit->text(), "0");
    EXPECT_TRUE(p.spinner->Used());
    p.spinner->ArrowClick(true);
    EXPECT_EQ(p.edit->text(), "1");
    EXPECT_EQ(p.spinner->Position(), 1);
}

TEST(CRVUpDown, DownBelowTheMinimumMakesItUnused)
{
    SpinnerPage p;
    p.spinner->SetMin(1);
    p.spinner->SetMax(12);
    p.spinner->SetValue(1, true);
    EXPECT_EQ(p.edit->text(), "1");
    // At the minimum 1 there is no lower value, so the click takes the value out of use. The
    // position stays 1, ready for the next use.
    p.spinner->ArrowClick(false);
    EXPECT_FALSE(p.spinner->Used());
    EXPECT_EQ(p.spinner->Position(), 1);
    EXPECT_EQ(p.edit->text(), "");
    // At the maximum the position stays.
    p.spinner->SetValue(12, true);
    p.spinner->ArrowClick(true);
    EXPECT_EQ(p.edit->text(), "12");
    EXPECT_TRUE(p.spinner->Used());
}

TEST(CRVUpDown, TheBuddyTextDrivesPositionAndUse)
{
    SpinnerPage p;
    p.spinner->SetValue(4, true);
    widgettest::Key(p.edit, Qt::Key_End);
    // Deleting the only digit empties the edit, which means unused and puts the position back from
    // 4 to the minimum.
    widgettest::Key(p.edit, Qt::Key_Backspace);
    EXPECT_EQ(p.edit->text(), "");
    EXPECT_FALSE(p.spinner->Used());
    EXPECT_EQ(p.spinner->Position(), p.spinner->Min());

    widgettest::Type(p.edit, "7");
    EXPECT_TRUE(p.spinner->Used());
    EXPECT_EQ(p.spinner->Position(), 7);

    // A text that is not an integer changes nothing.
    p.edit->setText("7.5");
    EXPECT_TRUE(p.spinner->Used());
    EXPECT_EQ(p.spinner->Position(), 7);
}

TEST(CRVUpDown, SetValueRewritesTheBuddyWhenTheStateReturns)
{
    SpinnerPage p;
    // An unused value is remembered as position 5 but not shown, so the second call has the same
    // position and must still write the text.
    p.spinner->SetValue(5, false);
    EXPECT_EQ(p.edit->text(), "");
    EXPECT_EQ(p.spinner->Position(), 5);
    p.spinner->SetValue(5, true);
    EXPECT_EQ(p.edit->text(), "5");
    // Same position, same state, but a buddy showing something else.
    p.edit->setText("x");
    p.spinner->SetValue(5, true);
    EXPECT_EQ(p.edit->text(), "5");
}

TEST(CRVUpDown, ABuddyOfAnotherSpinnerIsRefusedAndNothingChanges)
{
    SpinnerPage p;
    auto* otherEdit = new QLineEdit(&p.page);
    otherEdit->setObjectName("EdOther");
    auto* second = new TCRVUpDown(&p.page);
    second->setObjectName("UpdOther");
    second->SetBuddy(otherEdit);
    // Taking a buddy moves the spinner beside it, so an unchanged geometry shows that the refusal
    // came before anything was altered.
    const QRect before = second->geometry();
    try {
        second->SetBuddy(p.edit);
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The message has to name both the edit and the spinner that already holds it.
        EXPECT_NE(e.Message().find("EdNumWheels"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("UpdNumWheels"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(second->Buddy(), otherEdit);
    EXPECT_EQ(second->geometry(), before);
    EXPECT_EQ(p.spinner->Buddy(), p.edit);
    // The refused spinner still drives its own buddy only.
    second->ArrowClick(true);
    EXPECT_EQ(otherEdit->text(), "0");
    EXPECT_EQ(p.edit->text(), "");
}

TEST(CRVUpDown, AnEditOfAnotherParentUnlinks)
{
    SpinnerPage p;
    QWidget elsewhere;
    // Declared after its parent, so it is destroyed first and the parent does not try to delete
    // it.
    QLineEdit foreign(&elsewhere);
    p.spinner->SetBuddy(&foreign);
    EXPECT_EQ(p.spinner->Buddy(), nullptr);
    // The old buddy is no longer hooked.
    p.edit->setText("9");
    EXPECT_FALSE(p.spinner->Used());
}

TEST(CRVUpDown, DestroyingTheBuddyLeavesAWorkingSpinner)
{
    SpinnerPage p;
    // A deleted child removes itself from its parent, so the page does not delete it a second
    // time. The spinner must drop its pointer as well and count on alone: 0 at the first click, 1
    // at the second.
    delete p.edit;
    EXPECT_EQ(p.spinner->Buddy(), nullptr);
    p.spinner->ArrowClick(true);
    p.spinner->ArrowClick(true);
    EXPECT_EQ(p.spinner->Position(), 1);
    p.spinner->SetValue(3, true);
    EXPECT_EQ(p.spinner->Position(), 3);
}

TEST(CRVUpDown, PositionIsKeptInRange)
{
    SpinnerPage p;
    // With -1 inside the range, no position is left that could serve as a mark for unused.
    p.spinner->SetMin(-1);
    p.spinner->SetMax(1000);
    p.spinner->SetValue(2000, true);
    EXPECT_EQ(p.spinner->Position(), 1000);
    EXPECT_EQ(p.edit->text(), "1000");
    p.spinner->SetValue(-1, true);
    EXPECT_EQ(p.edit->text(), "-1");
    EXPECT_TRUE(p.spinner->Used()) << "the minimum -1 is a value in use";
}

} // namespace
