// The force curve of one row of friction numbers (c1, e1, v2, c2, e2) as the
// friction adjustment window draws it, with the scale of its axes.
#pragma once

#include "corvaneeditor_export.h"
#include "support/Units.h"

#include <string>
#include <vector>

// How the window's track bar and curve follow the speed unit.
struct TFrictionSpeedScale {
    int TrackMin;       // lowest track-bar position of v2
    int Tick;           // tick frequency; also the top label's caption
    int Points;         // points of the curve
};

CORVANEEDITOR_EXPORT TFrictionSpeedScale FrictionSpeedScale(TConvType speedUnit);

struct TFrictionRow {
    double C1 = 0, E1 = 0, V2 = 0, C2 = 0, E2 = 0;
};

struct TFrictionCurve {
    std::vector<double> Values;  // y of point i (x = i), in N or kN
    bool KiloNewtons = false;    // values were divided by 1000
    double Largest = 0;          // largest value, in the same unit
    double AxisMax = 1;          // the left axis maximum
    std::string Error;           // a calculation failure; Values holds the points before it
};

// The force at speed v (m/s, or as given for other units) with v2 already converted.
CORVANEEDITOR_EXPORT double FrictionForce(const TFrictionRow& row, double v);
// The rounded-up axis maximum for the largest value: 2.5, 5, 7.5 or 10 times a power of ten.
CORVANEEDITOR_EXPORT double FrictionAxisMax(double largest);
// The N points of the curve for a row whose v2 is in `speedUnit`.
CORVANEEDITOR_EXPORT TFrictionCurve ComputeFrictionCurve(TFrictionRow row, TConvType speedUnit);
