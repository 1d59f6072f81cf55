/*
 * Samples a two-part friction law over speed and derives the scale for drawing it.
 * ComputeFrictionCurve brings v2 and the sample speeds to the same unit, evaluates FrictionForce
 * point by point, then chooses newtons or kilonewtons. The axis maximum comes last because it must
 * be taken from the scaled values.
 */
#include "editor/calc/FrictionCurve.h"

#include <cmath>
#include <stdexcept>

TFrictionSpeedScale FrictionSpeedScale(TConvType speedUnit)
{
    if (ConvFamily(speedUnit) == cbAngularVelocity)
        return {-60, 6, 6};
    switch (speedUnit) {
    case suMeterPerSec:
        return {-900, 90, 60};
    case suMilesPerHour:
        return {-2000, 200, 140};
    default:
        return {-3200, 320, 220};
    }
}

namespace {

// x^e as exp(e · ln x); a power that leaves the range of Double is a failure.
double Power(double x, double e)
{
    // For x = 0 the logarithm is minus infinity, so a positive exponent yields 0 and a negative
    // one yields infinity, which throws.
    const double result = std::exp(e * std::log(x));
    if (std::isinf(result))
        throw std::overflow_error("Floating point overflow");
    return result;
}

// Kilometres and miles per hour count in metres per second; other units as they are.
double ToCurveSpeed(double v, TConvType unit)
{
    if (unit == suKmh || unit == suMilesPerHour)
        return Convert(v, unit, suMeterPerSec);
    return v;
}

}  // namespace

double FrictionForce(const TFrictionRow& row, double v)
{
    if (v <= row.V2)
        return row.C1 * Power(v, row.E1);
    if (row.V2 == 0)
        return row.C2 * Power(v, row.E2) + row.C1;
    return Power(row.V2, row.E1) + row.C1 + row.C2 * (Power(v - row.V2, row.E2) + row.V2);
}

double FrictionAxisMax(double largest)
{
    if (largest == 0)
        return 1;
    const double l = std::log10(largest);
    const double t = std::trunc(l);
    // f places the value within its decade: 300 has l = 2.48, t = 2 and f = 0.48, which is below
    // log10(5) = 0.70, so the axis ends at 500.
    const double f = l - t;
    if (f < std::log10(2.5))
        return 2.5 * std::pow(10.0, t);
    if (f < std::log10(5.0))
        return 5 * std::pow(10.0, t);
    if (f < std::log10(7.5))
        return 7.5 * std::pow(10.0, t);
    return std::pow(10.0, std::trunc(l + 1));
}

TFrictionCurve ComputeFrictionCurve(TFrictionRow row, TConvType speedUnit)
{
    TFrictionCurve curve;
    const int n = FrictionSpeedScale(speedUnit).Points;
    int above1000 = 0;
    try {
        row.V2 = row.V2 >= 0 ? ToCurveSpeed(row.V2, speedUnit) : 0;
        for (int i = 0; i < n; ++i) {
            // The offset of 0.1 keeps the first sample away from speed 0, where Power would take
            // the logarithm of zero.
            const double force = FrictionForce(row, ToCurveSpeed(i + 0.1, speedUnit));
            curve.Values.push_back(force);
            if (force > curve.Largest)
                curve.Largest = force;
            if (force > 1000)
                ++above1000;
        }
    } catch (const std::exception& error) {
        curve.Error = error.what();
    }
    // Two thirds of the planned points decide the unit: with 140 points, 93 must lie above 1000 N.
    if (above1000 >= (2 * n) / 3) {
        curve.KiloNewtons = true;
        for (double& value : curve.Values)
            value /= 1000;
        curve.Largest /= 1000;
    }
    curve.AxisMax = FrictionAxisMax(curve.Largest);
    return curve;
}
