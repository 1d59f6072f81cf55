// Step-by-step evaluation of the numeric expressions of vehicle files while
// keeping track of units (mixed units of one family, mass times acceleration,
// length per second squared, length cubed).
#pragma once

#include "corvane1_export.h"
#include "support/Units.h"

enum TCalcOperation { opAdd = 0, opSub = 1, opMul = 2, opDiv = 3, opExp = 4 };

// Unit marker for seconds squared (seconds raised to a power); it only lives
// inside a calculation and is never stored in a value.
inline constexpr TConvType CSecondsSquared = 9999;

class CORVANE1_EXPORT TCalculator {
public:
    // family: the family of the value being computed.
    explicit TCalculator(TConvFamily family);

    void SetRegister(double value);
    // A unit without a number stands for one of that unit.
    void SetMeasure(TConvType unit);
    // Performs the pending operation (when something was loaded) and makes
    // `op` the pending one. Arithmetic the units do not allow sets the
    // accumulator to 0 and the register's unit to none; nothing is thrown.
    void Calculate(TCalcOperation op);
    // Finishes the calculation: the result and its unit; the accumulator is
    // cleared and the result stays in the register.
    double Output(TConvType& unit);

private:
    void Perform();
    void AddSub(bool subtract);
    void Multiply();
    void Divide();
    void Power();

    bool FLoaded = false;
    TCalcOperation FOperation = opAdd;
    double FRegister = 0;
    TConvType FRegMeasure = CIllegalConvType;
    TConvFamily FFamily;
    double FAccumulator = 0;
    TConvType FAccMeasure = CIllegalConvType;
};
