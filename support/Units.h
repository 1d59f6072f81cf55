// The process-wide registry of units of measure: families, units with a factor
// or a pair of conversion functions, conversion between units of one family and
// the short texts that vehicle files use for units (kN, psi, m^3).
#pragma once

#include "support/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TConvFamily = std::uint16_t;
using TConvType = std::uint16_t;
// Converts a value between a unit and the base unit of its family.
using TConversionProc = double (*)(double);

inline constexpr TConvFamily CIllegalConvFamily = 0;
inline constexpr TConvType CIllegalConvType = 0;

// The conversion error of the unit registry (incompatible or unknown units and
// refused unit changes of parameter values).
class COREKIT_EXPORT EConversionError : public Exception {
public:
    explicit EConversionError(const std::string& message);
    ~EConversionError() override;
};

[[noreturn]] COREKIT_EXPORT void RaiseConversionError(const std::string& text);

// --- Registry -------------------------------------------------------------
// Ids are handed out in registration order and never reused; 0 is illegal.
// Registering a description twice (a family, or a unit within its family)
// raises EConversionError.
// The registry is read without a lock by every thread that reads files, so it
// is changed only at start-up, on one thread. Once sealed (before the first
// worker thread starts) every registration and removal raises
// EConversionError; a seal cannot be undone.

COREKIT_EXPORT void SealConversionRegistry();
COREKIT_EXPORT bool IsConversionRegistrySealed();

COREKIT_EXPORT TConvFamily RegisterConversionFamily(const std::string& description);
// Removes the family and every unit of it.
COREKIT_EXPORT void UnregisterConversionFamily(TConvFamily family);

COREKIT_EXPORT TConvType RegisterConversionType(TConvFamily family, const std::string& description,
                                                double factor);
COREKIT_EXPORT TConvType RegisterConversionType(TConvFamily family, const std::string& description,
                                                TConversionProc toCommon, TConversionProc fromCommon);
COREKIT_EXPORT void UnregisterConversionType(TConvType unit);

COREKIT_EXPORT bool IsConversionTypeRegistered(TConvType unit);
COREKIT_EXPORT bool IsConversionFamilyRegistered(TConvFamily family);

// value (in `from`) expressed in `to`; EConversionError unless both are
// registered units of one family.
COREKIT_EXPORT double Convert(double value, TConvType from, TConvType to);
// A value in `unit` expressed in the base unit of its family, and back;
// EConversionError for an unknown unit.
COREKIT_EXPORT double ConvertToCommon(double value, TConvType unit);
COREKIT_EXPORT double ConvertFromCommon(double value, TConvType unit);
// The family of a unit, 0 for an unknown unit.
COREKIT_EXPORT TConvFamily ConvFamily(TConvType unit);
// True when both are registered units of the same family.
COREKIT_EXPORT bool CompatibleConversionTypes(TConvType from, TConvType to);

// Long descriptions as the unit lists show them; "[$%.8X]" for unknown ids.
COREKIT_EXPORT std::string ConvTypeToDescription(TConvType unit);
COREKIT_EXPORT std::string ConvFamilyToDescription(TConvFamily family);

// Registered units of a family and all registered families, in id order.
COREKIT_EXPORT std::vector<TConvType> GetConvTypes(TConvFamily family);
COREKIT_EXPORT std::vector<TConvFamily> GetConvFamilies();

// --- Short texts ----------------------------------------------------------

// Register a unit together with the short text written into vehicle files.
COREKIT_EXPORT TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                                  const std::string& shortText, double factor);
COREKIT_EXPORT TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                                  const std::string& shortText,
                                                  TConversionProc toCommon, TConversionProc fromCommon);
COREKIT_EXPORT void UnregisterConversionTypeEx(TConvType unit);

// "<???>" for 0 and ids without a short text; the fixed text (possibly empty)
// for the standard units 1..131; the registered text for the others.
COREKIT_EXPORT std::string ConvShortDescription(TConvType unit);
// 0 for the empty text; else the first standard unit, then the first other unit,
// whose short text equals `text` without regard to ASCII case; 0 if none.
COREKIT_EXPORT TConvType ShortDescriptionToConvType(std::string_view text);

// Number of standard units (ids 1..CStandardConvTypeCount).
inline constexpr TConvType CStandardConvTypeCount = 131;

// --- Families -------------------------------------------------------------
inline constexpr TConvFamily cbDistance = 1;
inline constexpr TConvFamily cbArea = 2;
inline constexpr TConvFamily cbVolume = 3;
inline constexpr TConvFamily cbMass = 4;
inline constexpr TConvFamily cbTemperature = 5;
inline constexpr TConvFamily cbTime = 6;
inline constexpr TConvFamily cbPressure = 7;
inline constexpr TConvFamily cbForce = 8;
inline constexpr TConvFamily cbVelocity = 9;
inline constexpr TConvFamily cbAngularVelocity = 10;
inline constexpr TConvFamily cbAngle = 11;
inline constexpr TConvFamily cbPower = 12;
inline constexpr TConvFamily cbCurrent = 13;
inline constexpr TConvFamily cbPotential = 14;
inline constexpr TConvFamily cbFriction = 15;
inline constexpr TConvFamily cbTorque = 16;
inline constexpr TConvFamily cbSurfaceTension = 17;
inline constexpr TConvFamily cbAcceleration = 18;
inline constexpr TConvFamily cbPressureFlow = 19;
inline constexpr TConvFamily cbConsumption = 20;
inline constexpr TConvFamily cbFillRate = 21;

// --- Standard units (base: metre, square metre, cubic metre, kilogram,
// degree Celsius, second) -------------------------------------------------
inline constexpr TConvType duMicromicrons = 1;
inline constexpr TConvType duAngstroms = 2;
inline constexpr TConvType duMillimicrons = 3;
inline constexpr TConvType duMicrons = 4;
inline constexpr TConvType duMillimeters = 5;
inline constexpr TConvType duCentimeters = 6;
inline constexpr TConvType duDecimeters = 7;
inline constexpr TConvType duMeters = 8;
inline constexpr TConvType duDecameters = 9;
inline constexpr TConvType duHectometers = 10;
inline constexpr TConvType duKilometers = 11;
inline constexpr TConvType duMegameters = 12;
inline constexpr TConvType duGigameters = 13;
inline constexpr TConvType duInches = 14;
inline constexpr TConvType duFeet = 15;
inline constexpr TConvType duYards = 16;
inline constexpr TConvType duMiles = 17;
inline constexpr TConvType duNauticalMiles = 18;
inline constexpr TConvType duAstronomicalUnits = 19;
inline constexpr TConvType duLightYears = 20;
inline constexpr TConvType duParsecs = 21;
inline constexpr TConvType duCubits = 22;
inline constexpr TConvType duFathoms = 23;
inline constexpr TConvType duFurlongs = 24;
inline constexpr TConvType duHands = 25;
inline constexpr TConvType duPaces = 26;
inline constexpr TConvType duRods = 27;
inline constexpr TConvType duChains = 28;
inline constexpr TConvType duLinks = 29;
inline constexpr TConvType duPicas = 30;
inline constexpr TConvType duPoints = 31;

inline constexpr TConvType auSquareMillimeters = 32;
inline constexpr TConvType auSquareCentimeters = 33;
inline constexpr TConvType auSquareDecimeters = 34;
inline constexpr TConvType auSquareMeters = 35;
inline constexpr TConvType auSquareDecameters = 36;
inline constexpr TConvType auSquareHectometers = 37;
inline constexpr TConvType auSquareKilometers = 38;
inline constexpr TConvType auSquareInches = 39;
inline constexpr TConvType auSquareFeet = 40;
inline constexpr TConvType auSquareYards = 41;
inline constexpr TConvType auSquareMiles = 42;
inline constexpr TConvType auAcres = 43;
inline constexpr TConvType auCentares = 44;
inline constexpr TConvType auAres = 45;
inline constexpr TConvType auHectares = 46;
inline constexpr TConvType auSquareRods = 47;

inline constexpr TConvType vuCubicMillimeters = 48;
inline constexpr TConvType vuCubicCentimeters = 49;
inline constexpr TConvType vuCubicDecimeters = 50;
inline constexpr TConvType vuCubicMeters = 51;
inline constexpr TConvType vuCubicDecameters = 52;
inline constexpr TConvType vuCubicHectometers = 53;
inline constexpr TConvType vuCubicKilometers = 54;
inline constexpr TConvType vuCubicInches = 55;
inline constexpr TConvType vuCubicFeet = 56;
inline constexpr TConvType vuCubicYards = 57;
inline constexpr TConvType vuCubicMiles = 58;
inline constexpr TConvType vuMilliLiters = 59;
inline constexpr TConvType vuCentiLiters = 60;
inline constexpr TConvType vuDeciLiters = 61;
inline constexpr TConvType vuLiters = 62;
inline constexpr TConvType vuDecaLiters = 63;
inline constexpr TConvType vuHectoLiters = 64;
inline constexpr TConvType vuKiloLiters = 65;
inline constexpr TConvType vuAcreFeet = 66;
inline constexpr TConvType vuAcreInches = 67;
inline constexpr TConvType vuCords = 68;
inline constexpr TConvType vuCordFeet = 69;
inline constexpr TConvType vuDecisteres = 70;
inline constexpr TConvType vuSteres = 71;
inline constexpr TConvType vuDecasteres = 72;
inline constexpr TConvType vuFluidGallons = 73;
inline constexpr TConvType vuFluidQuarts = 74;
inline constexpr TConvType vuFluidPints = 75;
inline constexpr TConvType vuFluidCups = 76;
inline constexpr TConvType vuFluidGills = 77;
inline constexpr TConvType vuFluidOunces = 78;
inline constexpr TConvType vuFluidTablespoons = 79;
inline constexpr TConvType vuFluidTeaspoons = 80;
inline constexpr TConvType vuDryGallons = 81;
inline constexpr TConvType vuDryQuarts = 82;
inline constexpr TConvType vuDryPints = 83;
inline constexpr TConvType vuDryPecks = 84;
inline constexpr TConvType vuDryBuckets = 85;
inline constexpr TConvType vuDryBushels = 86;
inline constexpr TConvType vuUKGallons = 87;
inline constexpr TConvType vuUKPottle = 88;
inline constexpr TConvType vuUKQuarts = 89;
inline constexpr TConvType vuUKPints = 90;
inline constexpr TConvType vuUKGills = 91;
inline constexpr TConvType vuUKOunces = 92;
inline constexpr TConvType vuUKPecks = 93;
inline constexpr TConvType vuUKBuckets = 94;
inline constexpr TConvType vuUKBushels = 95;

inline constexpr TConvType muNanograms = 96;
inline constexpr TConvType muMicrograms = 97;
inline constexpr TConvType muMilligrams = 98;
inline constexpr TConvType muCentigrams = 99;
inline constexpr TConvType muDecigrams = 100;
inline constexpr TConvType muGrams = 101;
inline constexpr TConvType muDecagrams = 102;
inline constexpr TConvType muHectograms = 103;
inline constexpr TConvType muKilograms = 104;
inline constexpr TConvType muMetricTons = 105;
inline constexpr TConvType muDrams = 106;
inline constexpr TConvType muGrains = 107;
inline constexpr TConvType muTons = 108;
inline constexpr TConvType muLongTons = 109;
inline constexpr TConvType muOunces = 110;
inline constexpr TConvType muPounds = 111;

inline constexpr TConvType tuCelsius = 112;
inline constexpr TConvType tuKelvin = 113;
inline constexpr TConvType tuFahrenheit = 114;
inline constexpr TConvType tuRankine = 115;
inline constexpr TConvType tuReaumur = 116;

inline constexpr TConvType tuMilliSeconds = 117;
inline constexpr TConvType tuSeconds = 118;
inline constexpr TConvType tuMinutes = 119;
inline constexpr TConvType tuHours = 120;
inline constexpr TConvType tuDays = 121;
inline constexpr TConvType tuWeeks = 122;
inline constexpr TConvType tuFortnights = 123;
inline constexpr TConvType tuMonths = 124;
inline constexpr TConvType tuYears = 125;
inline constexpr TConvType tuDecades = 126;
inline constexpr TConvType tuCenturies = 127;
inline constexpr TConvType tuMillennia = 128;
inline constexpr TConvType tuDateTime = 129;
inline constexpr TConvType tuJulianDate = 130;
inline constexpr TConvType tuModifiedJulianDate = 131;

// --- Units of the simulator's own families ---------------------------------
inline constexpr TConvType puPascal = 132;
inline constexpr TConvType puMmHg = 133;
inline constexpr TConvType puKiloPascal = 134;
inline constexpr TConvType puPsi = 135;
inline constexpr TConvType puKgCm2 = 136;
inline constexpr TConvType puBar = 137;
inline constexpr TConvType fuNewton = 138;
inline constexpr TConvType fuPoundsForce = 139;
inline constexpr TConvType fuKiloNewton = 140;
inline constexpr TConvType suMeterPerSec = 141;
inline constexpr TConvType suKmh = 142;
inline constexpr TConvType suMilesPerHour = 143;
inline constexpr TConvType auRadPerSec = 144;
inline constexpr TConvType auDegrees = 145;
inline constexpr TConvType puWatts = 146;
inline constexpr TConvType puHorsePower = 147;
inline constexpr TConvType puKiloWatts = 148;
inline constexpr TConvType cuMilliAmperes = 149;
inline constexpr TConvType cuAmperes = 150;
inline constexpr TConvType cuKiloAmperes = 151;
inline constexpr TConvType puVolts = 152;
inline constexpr TConvType puKiloVolts = 153;
inline constexpr TConvType fuFriction = 154;
inline constexpr TConvType tuNewtonMeters = 155;
inline constexpr TConvType suNewtonPerMeters = 156;
inline constexpr TConvType auMeterPerSquareSeconds = 157;
inline constexpr TConvType puPascalPerSec = 158;
inline constexpr TConvType puMmHgPerSec = 159;
inline constexpr TConvType puKiloPascalPerSec = 160;
inline constexpr TConvType puPsiPerSec = 161;
inline constexpr TConvType puKgCm2PerSec = 162;
inline constexpr TConvType puBarPerSec = 163;
inline constexpr TConvType fuFriction2 = 164;
inline constexpr TConvType auRadians = 165;
inline constexpr TConvType cuPoundsPerHorsePowerAndHour = 166;
inline constexpr TConvType cuPoundsPerHour = 167;
inline constexpr TConvType puInHg = 168;
inline constexpr TConvType puInHgPerSec = 169;
inline constexpr TConvType fuCubicFeetPerSec = 170;
inline constexpr TConvType fuLitersPerSec = 171;
inline constexpr TConvType fuCubicMetersPerSec = 172;
inline constexpr TConvType cuLitersPerHour = 173;
inline constexpr TConvType cuGallonsPerHour = 174;
