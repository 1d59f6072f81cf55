/*
 * Evaluates an expression strictly from left to right, without operator precedence. Numbers and
 * units are loaded into a register; each call of Calculate applies the operation that was pending
 * to the accumulator and then makes the new one pending. The first value is thus added to an
 * accumulator of zero, and Output finishes the last operation and leaves the same starting state
 * for the next expression. Units travel beside both values, and the family given at construction
 * decides what multiplying and raising to a power may yield.
 */
#include "format/Calculator.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace {

[[noreturn]] void Unsupported()
{
    RaiseConversionError(QCoreApplication::translate("Errors", "Unsupported measure arithmetic").toStdString());
}

// The cubic unit of a length, for lengths raised to a power in a volume.
TConvType CubicUnitOf(TConvType length)
{
    switch (length) {
    case duMillimeters: return vuCubicMillimeters;
    case duCentimeters: return vuCubicCentimeters;
    case duMeters: return vuCubicMeters;
    case duInches: return vuCubicInches;
    case duFeet: return vuCubicFeet;
    default: return CIllegalConvType;
    }
}

} // namespace

TCalculator::TCalculator(TConvFamily family) : FFamily(family) {}

void TCalculator::SetRegister(double value)
{
    FRegister = value;
    // A new number drops the previous unit, so SetMeasure has to come after SetRegister.
    FRegMeasure = CIllegalConvType;
    FLoaded = true;
}

void TCalculator::SetMeasure(TConvType unit)
{
    if (!FLoaded)
        FRegister = 1;
    FRegMeasure = unit;
    FLoaded = true;
}

void TCalculator::Calculate(TCalcOperation op)
{
    if (FLoaded) {
        try {
            Perform();
        } catch (const EConversionError&) {
            // The operations check their units before they store anything, so the accumulator's
            // own unit is still the one from before the failure.
            FAccumulator = 0;
            FRegMeasure = CIllegalConvType;
        }
    }
    FOperation = op;
    FLoaded = false;
}

double TCalculator::Output(TConvType& unit)
{
    Calculate(opAdd);
    // The result stays in the register but does not count as loaded, so a following Calculate does
    // not apply it again.
    FRegister = FAccumulator;
    FRegMeasure = FAccMeasure;
    unit = FAccMeasure;
    const double result = FAccumulator;
    FAccumulator = 0;
    FAccMeasure = CIllegalConvType;
    return result;
}

void TCalculator::Perform()
{
    switch (FOperation) {
    case opAdd: AddSub(false); break;
    case opSub: AddSub(true); break;
    case opMul: Multiply(); break;
    case opDiv: Divide(); break;
    case opExp: Power(); break;
    }
}

void TCalculator::AddSub(bool subtract)
{
    const TConvType a = FAccMeasure;
    const TConvType b = FRegMeasure;
    const TConvFamily familyA = ConvFamily(a);
    const TConvFamily familyB = ConvFamily(b);
    if (familyA != CIllegalConvFamily && familyB != CIllegalConvFamily && familyA != familyB)
        Unsupported();
    if (a != CIllegalConvType && b != CIllegalConvType && a != b) {
        // The result is given in the left unit: 1 m + 50 cm is 1.5 m.
        const double left = ConvertToCommon(FAccumulator, a);
        const double right = ConvertToCommon(FRegister, b);
        FAccumulator = ConvertFromCommon(subtract ? left - right : left + right, a);
        return;
    }
    // A bare number is taken to be in the other side's unit: both 2 m + 3 and 3 + 2 m give 5 m.
    FAccumulator = subtract ? FAccumulator - FRegister : FAccumulator + FRegister;
    if (a == CIllegalConvType)
        FAccMeasure = b;
}

void TCalculator::Multiply()
{
    TConvType a = FAccMeasure;
    TConvType b = FRegMeasure;
    double product = FAccumulator * FRegister;
    if (FFamily == cbForce) {
        // A bare number in a force is the acceleration of a mass.
        if (a == CIllegalConvType)
            a = auMeterPerSquareSeconds;
        else if (b == CIllegalConvType)
            b = auMeterPerSquareSeconds;
        // Two bare numbers skip this block and leave an acceleration behind, which a later mass
        // can use: 2 * 3 * 1000 kg gives 6, then 6 kN.
        if (a != CIllegalConvType && b != CIllegalConvType) {
            if (ConvFamily(a) == cbMass)
                std::swap(a, b);
            if (ConvFamily(b) != cbMass || a != auMeterPerSquareSeconds)
                Unsupported();
            // With the acceleration in metres per second squared, the product with the mass in
            // kilograms is in newtons. 6000 N is stored as 6 kN, 999 N stays in newtons.
            const double newtons = Convert(product, b, muKilograms);
            if (newtons >= 1000) {
                FAccumulator = newtons / 1000;
                FAccMeasure = fuKiloNewton;
            } else {
                FAccumulator = newtons;
                FAccMeasure = fuNewton;
            }
            return;
        }
    }
    FAccumulator = product;
    if (a == CIllegalConvType && b != CIllegalConvType)
        FAccMeasure = b;
    else
        FAccMeasure = a;
}

void TCalculator::Divide()
{
    const TConvType a = FAccMeasure;
    const TConvType b = FRegMeasure;
    // A division by zero would put an infinite number into the vehicle file.
    if (FRegister == 0)
        RaiseConversionError(QCoreApplication::translate("Errors", "Division by zero").toStdString());
    if (a == duMeters && b == CSecondsSquared)
        FAccMeasure = auMeterPerSquareSeconds;
    else if (b != CIllegalConvType)
        Unsupported();
    FAccumulator /= FRegister;
}

void TCalculator::Power()
{
    const TConvType a = FAccMeasure;
    if (FRegMeasure != CIllegalConvType)
        Unsupported();
    // The power is defined for positive bases only.
    if (!(FAccumulator > 0))
        RaiseConversionError(QCoreApplication::translate("Errors", "Unsupported measure arithmetic").toStdString());
    // In a volume, 2 m raised to 3 becomes 8 cubic metres; in other families a length cannot be
    // raised.
    TConvType unit = a;
    if (a == tuSeconds) {
        unit = CSecondsSquared;
    } else if (a != CIllegalConvType) {
        unit = FFamily == cbVolume ? CubicUnitOf(a) : CIllegalConvType;
        if (unit == CIllegalConvType)
            Unsupported();
    }
    FAccumulator = std::pow(FAccumulator, FRegister);
    FAccMeasure = unit;
}
