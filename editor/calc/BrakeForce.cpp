/*
 * Maps track-bar positions to stopping distances and back over three straight segments, and does
 * the braking and force arithmetic without shared state.
 */
#include "editor/calc/BrakeForce.h"

#include <cmath>

int StoppingDistance(int position)
{
    // The segments cover 10 to 100 m, 150 to 500 m and, up to position 27, 600 to 1500 m. Position
    // 12 gives 50 * 12 - 350 = 250 m.
    if (position <= 9)
        return 10 * position + 10;
    if (position <= 17)
        return 50 * position - 350;
    return 100 * position - 1200;
}

int StoppingPosition(double distance)
{
    if (distance < 150)
        return static_cast<int>(std::lround((distance - 10) / 10));
    if (distance < 600)
        return static_cast<int>(std::lround((distance + 350) / 50));
    return static_cast<int>(std::lround((distance + 1200) / 100));
}

TBrakeResult BrakeForFromDistance(double massKg, double speed, double distance)
{
    TBrakeResult result;
    result.Force = massKg * 0.5 * speed * speed / distance / 1000;
    result.Decel = speed * speed / (2 * distance);
    // At speed 0 the deceleration is 0 too, and the division would be 0 / 0.
    result.Time = result.Decel == 0 ? 0 : speed / result.Decel;
    return result;
}

double StoppingDistanceOfForce(double massKg, double speed, double forceKN)
{
    return std::round(0.5 * massKg * speed * speed / (forceKN * 1000));
}

TForceResult MassTimesAcceleration(double mass, TConvType massUnit, double accel)
{
    const double kg = massUnit == muKilograms || massUnit == 0 ? mass : Convert(mass, massUnit, muKilograms);
    // Rounding precedes the choice of unit, so 999.96 N becomes 1000 N and is returned as 1 kN.
    const double force = std::round(kg * accel * 10) / 10;
    if (force >= 1000)
        return {force / 1000, fuKiloNewton};
    return {force, fuNewton};
}
