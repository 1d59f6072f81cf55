/*
 * Drives the two calculator windows the way a caller and a user would: Open hands over units and
 * values, then edits, unit labels and the track bar are changed and the results read back. In the
 * brake window speed, distance and force depend on each other, so a change to one control must
 * reach the others. Its distance group and accept button also show whether there is enough input
 * for a result. The other window multiplies mass by acceleration and picks the unit of the result
 * itself.
 */
#include "editor/calc/FrmBrakeForceCalculator.h"
#include "editor/calc/FrmCalc1.h"

#include "common/WidgetTestSupport.h"
#include "components/MeasuredEdit.h"
#include "editor/calc/BrakeForce.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

TEST(FrmBrakeForceCalculator, GivenForceGivesDistancePositionDecelerationAndTime)
{
    TFrmBrakeForceCalculator window;
    EXPECT_EQ(window.windowTitle(), "Výpočet brzdné síly");
    // Until Open supplies a speed, no distance can be chosen.
    EXPECT_FALSE(window.DistanceGroup()->isEnabled());
    // The arguments are the units of mass, speed and force, then force, speed and mass. 40 t at 20
    // m/s against 80 kN give 0.5 * 40000 * 400 / 80000 = 100 m.
    window.Open(muMetricTons, suMeterPerSec, fuKiloNewton, 80, 20, 40);
    EXPECT_EQ(window.Distance(), 100);
    EXPECT_EQ(window.TrackBar()->value(), 9);
    // The window shows braking as a negative acceleration, while BrakeForFromDistance returns the
    // same 2 as a positive deceleration.
    EXPECT_DOUBLE_EQ(window.AccelEdit()->Value(), -2);
    EXPECT_DOUBLE_EQ(window.TimeEdit()->Value(), 10);
    EXPECT_DOUBLE_EQ(window.ForceEdit()->Value(), 80);
    EXPECT_TRUE(window.DistanceGroup()->isEnabled());
    EXPECT_TRUE(window.TrackBar()->isEnabled());
    // The given force has not been changed, so there is no new value to accept.
    EXPECT_FALSE(window.AcceptButton()->isEnabled());
}

TEST(FrmBrakeForceCalculator, TrackBarPositionsAndForceUnit)
{
    TFrmBrakeForceCalculator window;
    window.Open(muKilograms, suMeterPerSec, fuKiloNewton, 0, 20, 40000);
    // No force given: computed from the 100 m at creation.
    EXPECT_DOUBLE_EQ(window.ForceEdit()->Value(), 80);
    struct Case {
        int position;
        double distance;
    };
    // One position from each part of the distance scale, with steps of 100, 100 and 10 m. The last
    // one leaves the bar at 0.
    for (const Case& c : {Case{18, 600}, Case{27, 1500}, Case{0, 10}}) {
        window.TrackBar()->setValue(c.position);
        EXPECT_EQ(window.Distance(), c.distance) << c.position;
        EXPECT_EQ(window.DistanceEdit()->Value(), c.distance) << c.position;
        // The energy is 8000 kJ, so 600 m need 13.333 kN. The tolerance leaves room for a value
        // rounded to two decimals.
        EXPECT_NEAR(window.ForceEdit()->Value(), 40000 * 0.5 * 400 / c.distance / 1000, 0.005) << c.position;
    }
    EXPECT_TRUE(window.AcceptButton()->isEnabled());
    window.ForceLabel()->SetMeasure(fuNewton);
    // The bar stands at 0 after the loop, so this is a real change; QSlider sends no valueChanged
    // for a value it already has. 100 m need 80 kN, now read as 80000 N.
    window.TrackBar()->setValue(9);
    EXPECT_EQ(window.ForceUnit(), fuNewton);
    EXPECT_NEAR(window.Force(), 80000, 1e-6);
}

// The distance can be typed: force, deceleration and time follow, the bar
// moves to the nearest mark and keeps the typed distance; a click on the bar
// moves it by one mark.
TEST(FrmBrakeForceCalculator, ATypedDistanceGivesItsForce)
{
    widgettest::EnsureApplication();
    TFrmBrakeForceCalculator window;
    window.Open(muKilograms, suMeterPerSec, fuKiloNewton, 0, 20, 40000);
    EXPECT_FALSE(window.DistanceEdit()->ReadOnly());
    // The selection makes the typed text replace the old distance instead of being inserted into
    // it.
    window.DistanceEdit()->selectAll();
    widgettest::Type(window.DistanceEdit(), QStringLiteral("250"));
    EXPECT_EQ(window.Distance(), 250);
    // Moving the bar must not write its own distance back over the typed text.
    EXPECT_EQ(window.DistanceEdit()->text(), "250");
    EXPECT_NEAR(window.ForceEdit()->Value(), 40000 * 0.5 * 400 / 250.0 / 1000, 0.005);
    // 250 m is position 12, three steps of 50 m past the 100 m at position 9.
    EXPECT_EQ(window.TrackBar()->value(), StoppingPosition(250));
    EXPECT_TRUE(window.AcceptButton()->isEnabled());
    EXPECT_EQ(window.TrackBar()->pageStep(), 1);
}

TEST(FrmBrakeForceCalculator, WithoutSpeedTheUserTypesOne)
{
    TFrmBrakeForceCalculator window;
    // The speed 0 means that none is known. The field is then open for typing and the distance
    // stays locked.
    window.Open(muKilograms, suKmh, fuKiloNewton, 50, 0, 40000);
    EXPECT_FALSE(window.SpeedEdit()->ReadOnly());
    EXPECT_FALSE(window.DistanceGroup()->isEnabled());
    window.SpeedEdit()->SetValue(72);  // 20 m/s
    EXPECT_TRUE(window.DistanceGroup()->isEnabled());
    EXPECT_TRUE(window.AcceptButton()->isEnabled());
    // The force now follows from the 100 m distance, 8000 kJ / 100 m = 80 kN, and no longer from
    // the 50 kN passed to Open.
    EXPECT_NEAR(window.ForceEdit()->Value(), 80, 1e-9);
    // Another speed unit converts the shown speed, not the result.
    window.SpeedLabel()->SetMeasure(suMeterPerSec);
    EXPECT_NEAR(window.SpeedEdit()->Value(), 20, 1e-9);
    EXPECT_NEAR(window.ForceEdit()->Value(), 80, 1e-9);
    // Taking the speed away again also takes back the permission to accept.
    window.SpeedEdit()->SetValue(0);
    EXPECT_FALSE(window.AcceptButton()->isEnabled());
}

TEST(FrmCalc1, MassTimesAccelerationInNewtonsOrKilonewtons)
{
    struct Case {
        TConvType massUnit;
        double mass, accel, result;
        TConvType unit;
        bool accept;
    };
    // The last case has a product of 0, which the window shows but does not let the user accept.
    const Case cases[] = {
        {muMetricTons, 40, 2.5, 100, fuKiloNewton, true},
        {muKilograms, 300, 1.35, 405, fuNewton, true},
        {muKilograms, 300, 0, 0, fuNewton, false},
    };
    for (const Case& c : cases) {
        TFrmCalc1 window;
        window.Open(" MaxHandbrakeForce", c.massUnit, c.mass, c.accel);
        EXPECT_EQ(window.windowTitle(), " MaxHandbrakeForce");
        EXPECT_NEAR(window.Result(), c.result, 1e-9) << c.mass;
        EXPECT_EQ(window.ResultUnit(), c.unit) << c.mass;
        EXPECT_EQ(window.AcceptButton()->isEnabled(), c.accept) << c.mass;
    }
    TFrmCalc1 window;
    window.Open(" DerailRailForce", muKilograms, 300, 1.35);
    // 300 kg * 10 = 3000 N crosses the 1000 N limit, so an edit in the open window changes the
    // unit as well as the number.
    window.AccelEdit()->SetValue(10);
    EXPECT_NEAR(window.Result(), 3, 1e-9);
    EXPECT_EQ(window.ResultUnit(), fuKiloNewton);
}

}  // namespace
