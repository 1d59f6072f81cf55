/*
 * Checks the friction curve and brake force calculations against numbers worked out by hand,
 * without any window. A friction curve is computed from five values, c1, e1, v2, c2 and e2, and a
 * speed unit; the unit's scale sets how many points it has. Point i stands for the speed i + 0.1
 * in that unit, converted to m/s before the force is computed. The brake tests go between force,
 * distance, deceleration and time, and between distances and track bar positions.
 */
#include "editor/calc/BrakeForce.h"
#include "editor/calc/FrictionCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrictionCurve, NegativeV2CountsAsZeroAndUsesTheSecondFormula)
{
    const TFrictionCurve curve = ComputeFrictionCurve({200, 0, -1, 0.1, 2}, suMeterPerSec);
    ASSERT_EQ(curve.Values.size(), 60u);
    // First, inner and last point. Point 7 is at 7.1 m/s: 0.1 * 7.1 * 7.1 + 200 = 205.041.
    for (int i : {0, 7, 59})
        EXPECT_NEAR(curve.Values[i], 0.1 * (i + 0.1) * (i + 0.1) + 200, 1e-9) << i;
}

TEST(FrictionCurve, PointsOfTheThreeFormulas)
{
    struct Case {
        int point;
        double force;
    };
    // c1 = 1, e1 = 1, v2 = 10 m/s, c2 = 2, e2 = 1.
    const Case cases[] = {{5, 5.1}, {10, 10 + 1 + 2 * (0.1 + 10)}, {20, 10 + 1 + 2 * (10.1 + 10)}};
    // Point 5 is at 5.1 m/s, below v2, and gives 1 * 5.1. Points 10 and 20 are at 10.1 and 20.1
    // m/s, above v2, and give 31.2 and 51.2.
    const TFrictionCurve curve = ComputeFrictionCurve({1, 1, 10, 2, 1}, suMeterPerSec);
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Values[c.point], c.force, 1e-9) << c.point;
    EXPECT_NEAR(curve.Values[20], 51.2, 1e-9);
    EXPECT_FALSE(curve.KiloNewtons);
}

TEST(FrictionCurve, SpeedUnitsConvertToMetresPerSecond)
{
    // Miles per hour: v2 and every point's speed are taken in m/s.
    const TFrictionCurve mph = ComputeFrictionCurve({1, 1, 100, 0, 1}, suMilesPerHour);
    ASSERT_EQ(mph.Values.size(), 140u);
    // With c1 = e1 = 1 and v2 out of reach, the force equals the speed in m/s, so the value shows
    // the conversion itself: 50.1 mph is about 22.4 m/s.
    EXPECT_NEAR(mph.Values[50], 50.1 * 0.44704, 1e-9);
    const TFrictionCurve kmh = ComputeFrictionCurve({1, 1, 100, 0, 1}, suKmh);
    ASSERT_EQ(kmh.Values.size(), 220u);
    EXPECT_NEAR(kmh.Values[36], 36.1 / 3.6, 1e-9);
    const TFrictionCurve rad = ComputeFrictionCurve({1, 1, 100, 0, 1}, auRadPerSec);
    ASSERT_EQ(rad.Values.size(), 6u);
    // Radians per second are taken as they are.
    EXPECT_NEAR(rad.Values[3], 3.1, 1e-9);
}

TEST(FrictionCurve, SpeedScaleTable)
{
    struct Case {
        TConvType unit;
        int min, tick, points;
    };
    // Track bar values are negative, and each minimum is ten ticks long, for example 10 * 90 =
    // 900.
    const Case cases[] = {{suMeterPerSec, -900, 90, 60},
                          {suMilesPerHour, -2000, 200, 140},
                          {suKmh, -3200, 320, 220},
                          {auRadPerSec, -60, 6, 6}};
    for (const Case& c : cases) {
        const TFrictionSpeedScale scale = FrictionSpeedScale(c.unit);
        EXPECT_EQ(scale.TrackMin, c.min) << c.unit;
        EXPECT_EQ(scale.Tick, c.tick) << c.unit;
        EXPECT_EQ(scale.Points, c.points) << c.unit;
    }
}

TEST(FrictionCurve, KiloNewtonsAndAxisMaximum)
{
    // 3200 N everywhere: every point above 1000.
    const TFrictionCurve curve = ComputeFrictionCurve({3200, 0, 1000, 0, 1}, suMeterPerSec);
    // The exponent 0 makes the force constant, and v2 = 1000 lies beyond the last speed, 59.1.
    // Values, largest value and axis maximum are then all in kN.
    EXPECT_TRUE(curve.KiloNewtons);
    EXPECT_DOUBLE_EQ(curve.Largest, 3.2);
    EXPECT_DOUBLE_EQ(curve.Values[0], 3.2);
    EXPECT_DOUBLE_EQ(curve.AxisMax, 5);

    struct Case {
        double largest, max;
    };
    // The maxima are 2.5, 5, 7.5 or 10 times a power of ten, with 1 for an empty range: 120 gives
    // 2.5 * 100. 0.4 gives 2.5 and not 0.5, which fits an exponent cut towards zero, as log10(0.4)
    // is about -0.4.
    const Case cases[] = {{0, 1},     {0.4, 2.5},  {2, 2.5}, {3.2, 5},  {6, 7.5},
                          {8, 10},    {120, 250},  {700, 750}, {0.09, 0.25}};  // below 1 the fraction is negative
    for (const Case& c : cases)
        EXPECT_NEAR(FrictionAxisMax(c.largest), c.max, 1e-12) << c.largest;
}

TEST(FrictionCurve, FewerThanTwoThirdsAboveAThousandStaysInNewtons)
{
    // F = 20 v over 60 points: above 1000 from v = 50.1 on (10 points).
    const TFrictionCurve curve = ComputeFrictionCurve({20, 1, 1000, 0, 1}, suMeterPerSec);
    EXPECT_FALSE(curve.KiloNewtons);
    EXPECT_NEAR(curve.Largest, 20 * 59.1, 1e-9);
    // The largest force is 1182 N, so the axis ends at 2.5 * 1000.
    EXPECT_DOUBLE_EQ(curve.AxisMax, 2500);
}

TEST(FrictionCurve, OverflowStopsTheCurveWithAMessage)
{
    // Speed to the power 400 leaves the range of a double between 5.1 and 6.1 m/s, so the curve
    // ends early and keeps the points before that. At 0.1 m/s the power underflows to 0, which
    // must not stop it.
    const TFrictionCurve curve = ComputeFrictionCurve({1, 400, 1000, 0, 1}, suMeterPerSec);
    EXPECT_FALSE(curve.Error.empty());
    EXPECT_LT(curve.Values.size(), 60u);
    EXPECT_GT(curve.Values.size(), 0u);
}

TEST(BrakeForce, DistanceScaleBothWays)
{
    struct Case {
        int position, distance;
    };
    // The scale has three parts: steps of 10 m up to 100 m at position 9, of 50 m up to 500 m at
    // 17, and of 100 m up to 1500 m at 27. The cases sit on both sides of each change of step.
    const Case cases[] = {{0, 10}, {9, 100}, {10, 150}, {17, 500}, {18, 600}, {27, 1500}};
    for (const Case& c : cases) {
        EXPECT_EQ(StoppingDistance(c.position), c.distance) << c.position;
        EXPECT_EQ(StoppingPosition(c.distance), c.position) << c.distance;
    }
}

TEST(BrakeForce, GivenForceGivesDistanceDecelerationAndTime)
{
    // Mass in kg, speed in m/s, force in kN: 0.5 * 40000 * 20 * 20 / 80000 = 100 m. From there the
    // deceleration is 400 / (2 * 100) = 2 and the time 20 / 2 = 10 s.
    const double s = StoppingDistanceOfForce(40000, 20, 80);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(StoppingPosition(s), 9);
    const TBrakeResult r = BrakeForFromDistance(40000, 20, s);
    EXPECT_DOUBLE_EQ(r.Force, 80);
    EXPECT_DOUBLE_EQ(r.Decel, 2);
    EXPECT_DOUBLE_EQ(r.Time, 10);
    // At speed 0 the deceleration is 0 too, and the time must come out as 0, not as 0 / 0.
    const TBrakeResult stopped = BrakeForFromDistance(40000, 0, 100);
    EXPECT_EQ(stopped.Time, 0);
}

TEST(BrakeForce, MassTimesAcceleration)
{
    struct Case {
        double mass;
        TConvType unit;
        double accel;
        double value;
        TConvType resultUnit;
    };
    // From 1000 N on the result changes to kN, while 999.9 stays in N. The 0.1234 case shows that
    // the value is rounded.
    const Case cases[] = {
        {40, muMetricTons, 2.5, 100, fuKiloNewton},
        {300, muKilograms, 1.35, 405, fuNewton},
        {0.1234, muKilograms, 1, 0.1, fuNewton},
        {999.9, muKilograms, 1, 999.9, fuNewton},
        {1000, muKilograms, 1, 1, fuKiloNewton},
    };
    for (const Case& c : cases) {
        const TForceResult r = MassTimesAcceleration(c.mass, c.unit, c.accel);
        EXPECT_NEAR(r.Value, c.value, 1e-9) << c.mass;
        EXPECT_EQ(r.Unit, c.resultUnit) << c.mass;
    }
}

}  // namespace
