// The numbers of the brake force calculator and of the force calculator: the
// stopping-distance scale, the brake force for a distance and F = m · a.
#pragma once

#include "corvaneeditor_export.h"
#include "support/Units.h"

// Track-bar positions 0..27 and their stopping distances in metres.
inline constexpr int BrakeTrackMax = 27;
CORVANEEDITOR_EXPORT int StoppingDistance(int position);
CORVANEEDITOR_EXPORT int StoppingPosition(double distance);

struct TBrakeResult {
    double Force = 0;  // kN
    double Decel = 0;  // m/s², positive
    double Time = 0;   // s
};

// Stopping from v (m/s) with mass m (kg) within s (m).
CORVANEEDITOR_EXPORT TBrakeResult BrakeForFromDistance(double massKg, double speed, double distance);
// The rounded stopping distance (m) of a force (kN).
CORVANEEDITOR_EXPORT double StoppingDistanceOfForce(double massKg, double speed, double forceKN);

struct TForceResult {
    double Value = 0;
    TConvType Unit = fuNewton;  // newtons, or kilonewtons from 1000 N on
};

// F = m · a rounded to one decimal of a newton; the mass in its unit, a in m/s².
CORVANEEDITOR_EXPORT TForceResult MassTimesAcceleration(double mass, TConvType massUnit, double accel);
