/*
 * Checks the window for adjusting a friction row, in which five coefficients, numbered from 0,
 * each have a track bar and an edit and together shape one chart line. Load sets them without
 * counting as a change; a later change by bar, edit or speed unit updates the other controls,
 * redraws the series and enables accepting. Bars hold the negated value in whole steps: tenths for
 * coefficients 0 and 2, hundredths for 1 and 3.
 */
#include "editor/calc/FrmAdjustFriction.h"

#include "components/MeasuredEdit.h"

#include <QLineSeries>
#include <QPushButton>
#include <QSlider>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

TEST(FrmAdjustFriction, LoadingShowsTheRowAndItsCurveWithoutEnablingAccept)
{
    TFrmAdjustFriction window;
    EXPECT_EQ(window.windowTitle(), "Nastavení třecí síly");
    window.Load({1, 1, 10, 2, 1}, suMeterPerSec);
    // Load moves bars and edits too, but those moves must not count as the user's.
    EXPECT_FALSE(window.AcceptButton()->isEnabled());
    EXPECT_EQ(window.Track(0)->value(), -10);
    EXPECT_EQ(window.Track(2)->value(), -100);
    // -900 stands for 90 m/s, beyond the last charted point.
    EXPECT_EQ(window.Track(2)->minimum(), -900);
    ASSERT_EQ(window.Series()->count(), 60);
    EXPECT_NEAR(window.Series()->at(20).y(), 51.2, 1e-9);
    EXPECT_NEAR(window.Series()->at(5).y(), 5.1, 1e-9);
    // The point is drawn at its index 20, although its force is computed for 20.1 m/s.
    EXPECT_EQ(window.Series()->at(20).x(), 20);
    EXPECT_EQ(window.BottomAxis()->titleText(), "Rychlost v m/s");
    EXPECT_EQ(window.LeftAxis()->titleText(), "Síla v N");
    EXPECT_EQ(window.SpeedUnit(), suMeterPerSec);
}

TEST(FrmAdjustFriction, TrackBarsEditsAndLabelsFollowEachOther)
{
    TFrmAdjustFriction window;
    window.Load({200, 0, -1, 0, 1}, suMilesPerHour);
    ASSERT_EQ(window.Series()->count(), 140);
    // With c1 = 200, e1 = 0 and c2 = 0 the curve is flat, so the later change of c2 is easy to
    // tell from it.
    EXPECT_NEAR(window.Series()->at(3).y(), 200, 1e-9);
    window.ClickPosition(1, -200);  // the label "2" of the first exponent
    EXPECT_EQ(window.Track(1)->value(), -200);
    EXPECT_DOUBLE_EQ(window.Value(1), 2);
    EXPECT_TRUE(window.AcceptButton()->isEnabled());
    window.Edit(3)->SetValue(3.5);
    // 3.5 in hundredths, negated.
    EXPECT_EQ(window.Track(3)->value(), -350);
    // The edit's button is enabled only while the value differs from the one loaded.
    EXPECT_TRUE(window.Edit(3)->ButtonEnabled());
    // The series follows: c1 · v^2 below v2 = 0 is not reached; c2 · v + 200 above it.
    EXPECT_NEAR(window.Series()->at(3).y(), 3.5 * 3.1 * 0.44704 + 200, 1e-9);
    // The edit's button brings back the opening value.
    window.Edit(3)->OnButtonClick(window.Edit(3));
    EXPECT_DOUBLE_EQ(window.Value(3), 0);
    EXPECT_FALSE(window.Edit(3)->ButtonEnabled());
}

TEST(FrmAdjustFriction, ChoosingAnotherSpeedUnitConvertsV2AndRescales)
{
    TFrmAdjustFriction window;
    window.Load({1, 1, 10, 2, 1}, suMeterPerSec);
    // The v2 of 10 m/s becomes 36 km/h, so the bar goes to -360 on a scale that now reaches 320
    // km/h. The series is recomputed with the new unit's 220 points.
    window.SpeedLabel()->SetMeasure(suKmh);
    EXPECT_NEAR(window.Value(2), 36, 1e-9);
    EXPECT_EQ(window.Track(2)->value(), -360);
    EXPECT_EQ(window.Track(2)->minimum(), -3200);
    EXPECT_EQ(window.Series()->count(), 220);
    EXPECT_EQ(window.BottomAxis()->titleText(), "Rychlost v km/h");
    // A new unit changes the stored row, so it can be accepted even though v2 is the same speed.
    EXPECT_TRUE(window.AcceptButton()->isEnabled());
    EXPECT_EQ(window.SpeedUnit(), suKmh);
}

TEST(FrmAdjustFriction, AngularSpeedRowUsesItsOwnScale)
{
    TFrmAdjustFriction window;
    window.Load({5.1, 1, -1, 0, 1}, auRadPerSec);
    EXPECT_EQ(window.SpeedUnit(), auRadPerSec);
    // Six points cover 0.1 to 5.1 rad/s, and the bar's -60 stands for 6 rad/s.
    EXPECT_EQ(window.Series()->count(), 6);
    EXPECT_EQ(window.Track(2)->minimum(), -60);
}

TEST(FrmAdjustFriction, LargeForcesAreShownInKiloNewtons)
{
    TFrmAdjustFriction window;
    // A constant 3200 N, since the exponent is 0 and v2 is out of reach. Title, axis and plotted
    // values must change to kN together.
    window.Load({3200, 0, 1000, 0, 1}, suMeterPerSec);
    EXPECT_EQ(window.LeftAxis()->titleText(), "Síla v kN");
    EXPECT_DOUBLE_EQ(window.LeftAxis()->max(), 5);
    EXPECT_DOUBLE_EQ(window.Series()->at(0).y(), 3.2);
}

}  // namespace
