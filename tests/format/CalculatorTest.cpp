#include "format/Calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

struct Result {
    double value;
    TConvType unit;
};

// Feeds blank-separated tokens to calculators the way the formula evaluator
// does: numbers load the register, unit texts set its unit, operators perform
// the pending operation, and a parenthesis is computed one level down and
// loaded as a whole.
Result Evaluate(std::vector<std::string>::const_iterator& it, std::vector<std::string>::const_iterator end,
                TConvFamily family)
{
    TCalculator calc(family);
    while (it != end) {
        const std::string token = *it++;
        if (token == ")")
            break;
        if (token == "(") {
            const Result inner = Evaluate(it, end, family);
            calc.SetRegister(inner.value);
            calc.SetMeasure(inner.unit);
        } else if (token == "+") {
            calc.Calculate(opAdd);
        } else if (token == "-") {
            calc.Calculate(opSub);
        } else if (token == "*") {
            calc.Calculate(opMul);
        } else if (token == "/") {
            calc.Calculate(opDiv);
        } else if (token == "^") {
            calc.Calculate(opExp);
        } else if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            calc.SetRegister(std::stod(token));
        } else {
            calc.SetMeasure(ShortDescriptionToConvType(token));
        }
    }
    TConvType unit = 0;
    const double value = calc.Output(unit);
    return {value, unit};
}

Result Evaluate(const std::string& expression, TConvFamily family)
{
    std::istringstream in(expression);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    auto it = tokens.cbegin();
    return Evaluate(it, tokens.cend(), family);
}

struct Case {
    TConvFamily family;
    const char* expression;
    double value;
    TConvType unit;
};

TEST(Calculator, UnitArithmetic)
{
    const Case cases[] = {
        // Mass times acceleration in a force.
        {cbForce, "50 t * 9.81", 490.5, fuKiloNewton},
        {cbForce, "9.81 * 50 t", 490.5, fuKiloNewton},
        {cbForce, "50 kg * 9.81", 490.5, fuNewton},
        {cbForce, "102 kg * 9.81", 1.00062, fuKiloNewton},
        {cbForce, "3 kg * 2 m/s^2", 6, fuNewton},
        {cbForce, "2 lb * 1", 0.90718474, fuNewton},
        {cbForce, "2 * 3", 6, auMeterPerSquareSeconds},
        {cbMass, "2 * 3", 6, 0},
        {cbDistance, "2 m * 3", 6, duMeters},
        {cbDistance, "2 * 3 m", 6, duMeters},
        // A force times a bare number is no mass times an acceleration.
        {cbForce, "2 kN * 3", 0, fuKiloNewton},
        {cbForce, "2 m * 3", 0, duMeters},
        // Sums in mixed units of one family are expressed in the first unit.
        {cbDistance, "1 ft + 12 in", 2, duFeet},
        {cbDistance, "1 m - 50 cm", 0.5, duMeters},
        {cbDistance, "1 m + 2", 3, duMeters},
        {cbDistance, "2 + 1 m", 3, duMeters},
        {cbPressure, "1 bar + 14.5 psi", 1 + 14.5 * 6894.76 / 100000, puBar},
        {cbTemperature, "10 °C + 283.15 K", 20, tuCelsius},
        {cbDistance, "- 5", -5, 0},
        {cbDistance, "km", 1, duKilometers},
        // Different families cannot be added; the calculation goes on after.
        {cbPressure, "1 bar + 1 kN", 0, puBar},
        {cbPressure, "1 bar + 1 kN + 2 bar", 2, puBar},
        // Lengths per second squared are accelerations.
        {cbAcceleration, "9.81 m / ( s ^ 2 )", 9.81, auMeterPerSquareSeconds},
        {cbAcceleration, "9.81 m / s", 0, duMeters},
        {cbDistance, "6 m / 3", 2, duMeters},
        {cbDistance, "6 / 3", 2, 0},
        {cbDistance, "1 m / 0", 0, duMeters},
        // Powers: cubic lengths in a volume, seconds squared anywhere.
        {cbVolume, "0.5 * ( m ^ 3 )", 0.5, vuCubicMeters},
        {cbVolume, "2 ft ^ 3", 8, vuCubicFeet},
        {cbVolume, "( mm ^ 3 ) * 4", 4, vuCubicMillimeters},
        {cbVolume, "km ^ 3", 0, duKilometers},
        {cbDistance, "m ^ 3", 0, duMeters},
        {cbTime, "s ^ 2", 1, CSecondsSquared},
        {cbDistance, "2 ^ 10", 1024, 0},
        {cbDistance, "0 ^ 2", 0, 0},
        {cbDistance, "- 8 ^ 2", 0, 0},
        {cbDistance, "2 ^ 3 m", 0, 0},
    };
    for (const Case& c : cases) {
        const Result r = Evaluate(c.expression, c.family);
        EXPECT_NEAR(r.value, c.value, 1e-9 * std::max(1.0, std::abs(c.value)))
            << c.expression << " in " << ConvFamilyToDescription(c.family);
        EXPECT_EQ(r.unit, c.unit) << c.expression << " in " << ConvFamilyToDescription(c.family);
    }
}

TEST(Calculator, UnitAloneIsOneOfThatUnit)
{
    TCalculator calc(cbForce);
    calc.SetMeasure(fuKiloNewton);
    TConvType unit = 0;
    EXPECT_EQ(calc.Output(unit), 1);
    EXPECT_EQ(unit, fuKiloNewton);
}

TEST(Calculator, SecondOutputIsZeroWithoutUnit)
{
    TCalculator calc(cbDistance);
    calc.SetRegister(4);
    calc.SetMeasure(duFeet);
    TConvType unit = 0;
    EXPECT_EQ(calc.Output(unit), 4);
    EXPECT_EQ(unit, duFeet);
    EXPECT_EQ(calc.Output(unit), 0);
    EXPECT_EQ(unit, 0);
}

TEST(Calculator, FreshCalculatorGivesZeroWithoutUnit)
{
    TCalculator calc(cbVolume);
    TConvType unit = 1;
    EXPECT_EQ(calc.Output(unit), 0);
    EXPECT_EQ(unit, 0);
}

} // namespace
