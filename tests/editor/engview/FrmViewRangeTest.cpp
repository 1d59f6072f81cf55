// The angle window: the values a click on its drawing gives in range and
// direction mode, the start value, and the passenger-view edits' buttons.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "editor/engview/FrmViewRange.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"

#include <QLabel>
#include <QMouseEvent>

using namespace engviewtest;

namespace {

// Sends press and release as a pair. The release names the left button as its cause but reports no
// button held, as Qt does for a real click.
void Click(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

TEST_F(EngViewTest, AngleWindowClicksGiveDirectionAndRangeValues)
{
    TFrmViewRange form;
    EXPECT_EQ(form.windowTitle(), " Nastavení zobrazení");
    EXPECT_EQ(form.ValueLabel()->text(), "0°");
    EXPECT_EQ(form.View()->size(), QSize(129, 129));
    EXPECT_EQ(form.View()->SilverPen().color(), QColor(192, 192, 192));

    form.SetMode(false);
    EXPECT_EQ(form.windowTitle(), " Zobrazovač");
    form.SetOrientation(true);
    // The drawing is 129 pixels wide and high, so its centre is (64, 64). A click straight above
    // it gives 90 degrees, and the line ends 56 pixels from the centre, at (64, 8).
    Click(form.View(), QPoint(64, 0));
    EXPECT_DOUBLE_EQ(form.Value(), 90);
    EXPECT_EQ(form.ValueLabel()->text(), "90°");
    EXPECT_EQ(form.LineEnd(), QPoint(64, 8));
    Click(form.View(), QPoint(128, 64));
    EXPECT_DOUBLE_EQ(form.Value(), 0);

    form.SetMode(true);
    EXPECT_EQ(form.windowTitle(), " Dosah");
    // In range mode the side of the click decides the direction of the arc, not the sign of the
    // value: below the centre the sweep is -180, above it 180, and both give 90.
    Click(form.View(), QPoint(64, 128));
    EXPECT_DOUBLE_EQ(form.Value(), 90);
    EXPECT_EQ(form.ValueLabel()->text(), "±90°");
    EXPECT_DOUBLE_EQ(form.ArcStart(), 90);
    EXPECT_DOUBLE_EQ(form.ArcSweep(), -180);
    Click(form.View(), QPoint(64, 0));
    EXPECT_DOUBLE_EQ(form.Value(), 90);
    EXPECT_DOUBLE_EQ(form.ArcSweep(), 180);
}

TEST_F(EngViewTest, AngleWindowStartsAtTheEditsValue)
{
    TFrmViewRange form;
    form.SetMode(false);
    form.SetOrientation(false);
    form.SetStartValue(30);
    EXPECT_DOUBLE_EQ(form.Value(), 30);
    // 30 degrees on a radius of 56: x is 64 + 48.5, kept as 112, and y is 64 - 28 = 36.
    EXPECT_EQ(form.LineEnd(), QPoint(112, 36));
    form.SetMode(true);
    // A range has no direction, so the sign of the start value is dropped.
    form.SetStartValue(-45);
    EXPECT_DOUBLE_EQ(form.Value(), 45);
    EXPECT_EQ(form.ValueLabel()->text(), "±45°");
}

TEST_F(EngViewTest, PassengerViewAngleButtonsOpenTheAngleWindowInTheirMode)
{
    TFrmEngView* view = Open("freight.wag.txt", "freight.wag");
    ASSERT_NE(view, nullptr);
    bool range = false;
    double start = 0;
    int answer = QDialog::Accepted;
    // Stands in for running the dialog: notes what the window was opened with, clicks at 90
    // degrees and returns the wanted answer. The variables are captured by reference, so changing
    // answer later affects the next call.
    TFrmViewRange::SetExecuteHook([&](TFrmViewRange& form) {
        range = form.RangeMode();
        start = form.Value();
        Click(form.View(), QPoint(64, 0));
        return answer;
    });
    auto* limit = view->ControlAs<TMeasuredEdit>("EdRotationLimitY");
    view->ViewRangeDirButtonClick(limit);
    EXPECT_TRUE(range);
    EXPECT_DOUBLE_EQ(start, 90);
    EXPECT_EQ(limit->text(), "90");

    auto* dir = view->ControlAs<TMeasuredEdit>("EdStartDirY");
    view->ViewRangeDirButtonClick(dir);
    EXPECT_FALSE(range);
    EXPECT_DOUBLE_EQ(start, -45);
    EXPECT_EQ(dir->text(), "90");
    const TSimValue* value = view->Wagon()->QueryValue(MakePackedID(218, 1));
    // The value may be held as an object with several numbers or as a plain one, so the check
    // reads whichever form is present.
    EXPECT_DOUBLE_EQ(value->GetValueType() == vttObject ? value->GetObjVal()->GetValue(1) : value->GetDoubleVal(), 90);
    EXPECT_NE(FDoc->Modified(), 0);

    // An edit showing radians gives and takes radians.
    dir->MeasureControl()->SetMeasure(auRadians);
    view->ViewRangeDirButtonClick(dir);
    // The window works in degrees whatever the edit shows: it starts at 90, and the result returns
    // as half of pi.
    EXPECT_NEAR(start, 90, 1e-9);
    EXPECT_NEAR(dir->Value(), M_PI / 2, 1e-6);

    answer = QDialog::Rejected;
    auto* dirX = view->ControlAs<TMeasuredEdit>("EdStartDirX");
    view->ViewRangeDirButtonClick(dirX);
    // The click inside the window gave 90, but a rejected window must leave the edit alone.
    EXPECT_EQ(dirX->text(), "0");
    // The hook refers to local variables and outlives the test unless it is removed.
    TFrmViewRange::SetExecuteHook({});
}
