/*
 * Converts values between units by way of one common unit for each family, such as metre, kilogram
 * or second. A registry, built from fixed tables on its first use, holds families and units in two
 * lists whose index is the id. Further ones can be added or removed until SealConversionRegistry
 * is called, which builds the look-up by short text and then publishes the sealed flag; from there
 * on readers share the registry without a lock. Conversion first finds both units, then goes
 * through the common value. The standard short texts have their own table and map, independent of
 * the registry's state.
 */
#include "support/Units.h"

#include "support/Translate.h"
#include "support/Strings.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <unordered_map>

EConversionError::EConversionError(const std::string& message) : Exception(message) {}

EConversionError::~EConversionError() = default;

// Never returns. Code behind a call relies on this: KnownUnit dereferences its pointer, and the
// registry's checks carry on without an else branch.
void RaiseConversionError(const std::string& text)
{
    throw EConversionError(text);
}

namespace {

// --- Conversion functions of the affine and date scales -------------------

double KelvinToCelsius(double v) { return v - 273.15; }
// Celsius is the common unit of temperature. Every scale here has one function to Celsius and one
// back, and the two must be exact inverses in their formula, or a value would drift when converted
// there and back.
double CelsiusToKelvin(double v) { return v + 273.15; }
// The offset is taken off before scaling: 212 gives 180 * 5 / 9 = 100. The way back scales first
// and then adds 32.
double FahrenheitToCelsius(double v) { return (v - 32.0) * 5.0 / 9.0; }
double CelsiusToFahrenheit(double v) { return v * 9.0 / 5.0 + 32.0; }
// 491.67 is 273.15 * 9 / 5, the freezing point of water on this scale, so it maps to 0 degrees
// Celsius and CelsiusToRankine(0) returns to it.
double RankineToCelsius(double v) { return (v - 491.67) * 5.0 / 9.0; }
double CelsiusToRankine(double v) { return (v + 273.15) * 9.0 / 5.0; }
// Water boils at 80 on this scale: 80 * 5 / 4 = 100. Both scales share their zero, so no offset is
// needed.
double ReaumurToCelsius(double v) { return v * 5.0 / 4.0; }
double CelsiusToReaumur(double v) { return v * 4.0 / 5.0; }

// Dates count days; day 0 of a date/time is 1899-12-30, which is Julian date
// 2415018.5 and modified Julian date 15018.
constexpr double SecsPerDay = 86400.0;
// The half arises because Julian dates change at noon, while day zero of a date/time begins at
// midnight.
constexpr double JulianDateOfDayZero = 2415018.5;
constexpr double ModifiedJulianDateOfDayZero = 15018.0;
// The common value of a date is seconds since day zero, which is also what the plain factor of
// tuDateTime yields. Julian date 2415019.5 is one day later and gives 86400.
double JulianDateToSeconds(double v) { return (v - JulianDateOfDayZero) * SecsPerDay; }
double SecondsToJulianDate(double v) { return v / SecsPerDay + JulianDateOfDayZero; }
double ModifiedJulianDateToSeconds(double v) { return (v - ModifiedJulianDateOfDayZero) * SecsPerDay; }
double SecondsToModifiedJulianDate(double v) { return v / SecsPerDay + ModifiedJulianDateOfDayZero; }

// --- International definitions ----------------------------------------------

constexpr double Inch = 0.0254;
constexpr double Foot = 0.3048;
constexpr double Yard = 0.9144;
constexpr double Mile = 1609.344;
// 16.5 feet: 16.5 * 0.3048 = 5.0292. The chain (4 rods) and the link (a hundredth of a chain)
// follow from it in the table.
constexpr double Rod = 5.0292;
// 43560 square feet of 0.3048 m each way, which equals 160 square rods.
constexpr double Acre = 4046.8564224;
constexpr double CubicInch = Inch * Inch * Inch;
constexpr double CubicFoot = Foot * Foot * Foot;
// In cubic metres, as all volumes: 231 cubic inches are 0.003785411784, or 3.785411784 litres. The
// dry and the British gallon differ from it, so each has its own constant and its own series of
// smaller measures.
constexpr double FluidGallon = 231.0 * CubicInch;
constexpr double DryGallon = 268.8025 * CubicInch;
constexpr double UKGallon = 4.54609e-3;
constexpr double Pound = 0.45359237;
// 365.25 days are 31557600 seconds. Months, decades and longer spans are fractions or multiples of
// this mean year, not calendar spans.
constexpr double JulianYear = 365.25 * SecsPerDay;

// --- Registration tables ------------------------------------------------------

struct FamilyRow {
    // The id that registration must produce for this row. It is compared with the one actually
    // given, so a row in the wrong place stops the construction of the registry.
    TConvFamily id;
    const char* description;
};

// One unit as the tables state it. A row gives either a factor or a pair of functions; rows with
// functions carry the factor 0, which is not used because the functions take precedence.
struct UnitRow {
    TConvType id;
    TConvFamily family;
    const char* description;
    // May be empty for a unit without an abbreviation. Such a unit is still convertible by its id,
    // but cannot be found by text, as ShortDescriptionToConvType refuses an empty text.
    const char* shortText;
    // How many common units one of this unit makes, 0.0254 for an inch. Multiplying leads to the
    // common unit and dividing leads away from it: 12 inches are 0.3048 m, and divided by 0.3048
    // that is 1 foot.
    double factor;
    TConversionProc toCommon = nullptr;
    TConversionProc fromCommon = nullptr;
};

// The macro merely marks the texts for the translation files and leaves them unchanged; Translated
// looks them up later in the same context "Units". Rows must stand in the order of their ids,
// because the registry numbers families by position.
constexpr FamilyRow StandardFamilies[] = {
    {cbDistance, QT_TRANSLATE_NOOP("Units", "Entfernung")}, {cbArea, QT_TRANSLATE_NOOP("Units", "Fläche")},          {cbVolume, QT_TRANSLATE_NOOP("Units", "Volumen")},
    {cbMass, QT_TRANSLATE_NOOP("Units", "Masse")},          {cbTemperature, QT_TRANSLATE_NOOP("Units", "Temperatur")}, {cbTime, QT_TRANSLATE_NOOP("Units", "Zeit")},
};

// The standard units in their fixed order: their ids and short texts are part
// of stored forms and files and must never move.
const UnitRow StandardUnits[] = {
    {duMicromicrons, cbDistance, QT_TRANSLATE_NOOP("Units", "Mikromikron"), "µMicron", 1e-12},
    {duAngstroms, cbDistance, QT_TRANSLATE_NOOP("Units", "Angström"), "ang", 1e-10},
    {duMillimicrons, cbDistance, QT_TRANSLATE_NOOP("Units", "Millimikron"), "mMicron", 1e-9},
    {duMicrons, cbDistance, QT_TRANSLATE_NOOP("Units", "Mikron"), "micron", 1e-6},
    {duMillimeters, cbDistance, QT_TRANSLATE_NOOP("Units", "Millimeter"), "mm", 1e-3},
    {duCentimeters, cbDistance, QT_TRANSLATE_NOOP("Units", "Zentimeter"), "cm", 1e-2},
    {duDecimeters, cbDistance, QT_TRANSLATE_NOOP("Units", "Dezimeter"), "dm", 1e-1},
    {duMeters, cbDistance, QT_TRANSLATE_NOOP("Units", "Meter"), "m", 1},
    {duDecameters, cbDistance, QT_TRANSLATE_NOOP("Units", "Dekameter"), "", 1e1},
    {duHectometers, cbDistance, QT_TRANSLATE_NOOP("Units", "Hektometer"), "", 1e2},
    {duKilometers, cbDistance, QT_TRANSLATE_NOOP("Units", "Kilometer"), "km", 1e3},
    {duMegameters, cbDistance, QT_TRANSLATE_NOOP("Units", "Megameter"), "", 1e6},
    {duGigameters, cbDistance, QT_TRANSLATE_NOOP("Units", "Gigameter"), "", 1e9},
    {duInches, cbDistance, QT_TRANSLATE_NOOP("Units", "Zoll"), "in", Inch},
    {duFeet, cbDistance, QT_TRANSLATE_NOOP("Units", "Fuß"), "ft", Foot},
    {duYards, cbDistance, QT_TRANSLATE_NOOP("Units", "Yard"), "yrd", Yard},
    {duMiles, cbDistance, QT_TRANSLATE_NOOP("Units", "Meilen"), "mil", Mile},
    {duNauticalMiles, cbDistance, QT_TRANSLATE_NOOP("Units", "Seemeilen"), "nm", 1852},
    {duAstronomicalUnits, cbDistance, QT_TRANSLATE_NOOP("Units", "Astronomische Einheiten"), "", 149597870700.0},
    {duLightYears, cbDistance, QT_TRANSLATE_NOOP("Units", "Lichtjahre"), "", 9460730472580800.0},
    {duParsecs, cbDistance, QT_TRANSLATE_NOOP("Units", "Parsec"), "par", 3.0856775814913673e16},
    {duCubits, cbDistance, QT_TRANSLATE_NOOP("Units", "Ellen"), "", 18 * Inch},
    {duFathoms, cbDistance, QT_TRANSLATE_NOOP("Units", "Faden"), "", 6 * Foot},
    {duFurlongs, cbDistance, QT_TRANSLATE_NOOP("Units", "Furlong"), "", 660 * Foot},
    {duHands, cbDistance, QT_TRANSLATE_NOOP("Units", "Handbreit"), "", 4 * Inch},
    {duPaces, cbDistance, QT_TRANSLATE_NOOP("Units", "Schritt"), "", 30 * Inch},
    {duRods, cbDistance, QT_TRANSLATE_NOOP("Units", "Ruten"), "rod", Rod},
    {duChains, cbDistance, QT_TRANSLATE_NOOP("Units", "Ketten"), "", 4 * Rod},
    {duLinks, cbDistance, QT_TRANSLATE_NOOP("Units", "Glieder"), "", 4 * Rod / 100},
    {duPicas, cbDistance, QT_TRANSLATE_NOOP("Units", "Pica"), "", Inch / 6},
    {duPoints, cbDistance, QT_TRANSLATE_NOOP("Units", "Punkte"), "pt", Inch / 72},

    {auSquareMillimeters, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratmillimeter"), "mm^2", 1e-6},
    {auSquareCentimeters, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratzentimeter"), "cm^2", 1e-4},
    {auSquareDecimeters, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratdezimeter"), "dm^2", 1e-2},
    {auSquareMeters, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratmeter"), "m^2", 1},
    {auSquareDecameters, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratdekameter"), "", 1e2},
    {auSquareHectometers, cbArea, QT_TRANSLATE_NOOP("Units", "Quadrathektometer"), "", 1e4},
    {auSquareKilometers, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratkilometer"), "km^2", 1e6},
    {auSquareInches, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratzoll"), "sq.in", Inch * Inch},
    {auSquareFeet, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratfuß"), "sq.ft", Foot * Foot},
    {auSquareYards, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratyard"), "sq.yrd", Yard * Yard},
    {auSquareMiles, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratmeilen"), "sq.mil", Mile * Mile},
    {auAcres, cbArea, QT_TRANSLATE_NOOP("Units", "Acre"), "ac", Acre},
    {auCentares, cbArea, QT_TRANSLATE_NOOP("Units", "Zentiar"), "", 1},
    {auAres, cbArea, QT_TRANSLATE_NOOP("Units", "Ar"), "ar", 1e2},
    {auHectares, cbArea, QT_TRANSLATE_NOOP("Units", "Hektar"), "ha", 1e4},
    {auSquareRods, cbArea, QT_TRANSLATE_NOOP("Units", "Quadratruten"), "sq.rod", Rod * Rod},

    {vuCubicMillimeters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikmillimeter"), "mm^3", 1e-9},
    {vuCubicCentimeters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikzentimeter"), "cm^3", 1e-6},
    {vuCubicDecimeters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikdezimeter"), "dm^3", 1e-3},
    {vuCubicMeters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikmeter"), "m^3", 1},
    {vuCubicDecameters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikdekameter"), "", 1e3},
    {vuCubicHectometers, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikhektometer"), "", 1e6},
    {vuCubicKilometers, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikkilometer"), "km^3", 1e9},
    {vuCubicInches, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikzoll"), "cu.in", CubicInch},
    {vuCubicFeet, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikfuß"), "cu.ft", CubicFoot},
    {vuCubicYards, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikyard"), "cu.yrd", Yard * Yard * Yard},
    {vuCubicMiles, cbVolume, QT_TRANSLATE_NOOP("Units", "Kubikmeilen"), "cu.mil", Mile * Mile * Mile},
    {vuMilliLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Milliliter"), "ml", 1e-6},
    {vuCentiLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Zentiliter"), "cl", 1e-5},
    {vuDeciLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Deziliter"), "dl", 1e-4},
    {vuLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Liter"), "l", 1e-3},
    {vuDecaLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Dekaliter"), "", 1e-2},
    {vuHectoLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Hektoliter"), "hl", 1e-1},
    {vuKiloLiters, cbVolume, QT_TRANSLATE_NOOP("Units", "Kiloliter"), "", 1},
    {vuAcreFeet, cbVolume, QT_TRANSLATE_NOOP("Units", "Acre-Fuß"), "", Acre * Foot},
    {vuAcreInches, cbVolume, QT_TRANSLATE_NOOP("Units", "Acre-Zoll"), "", Acre * Inch},
    {vuCords, cbVolume, QT_TRANSLATE_NOOP("Units", "Cord"), "", 128 * CubicFoot},
    {vuCordFeet, cbVolume, QT_TRANSLATE_NOOP("Units", "Cord-Fuß"), "", 16 * CubicFoot},
    {vuDecisteres, cbVolume, QT_TRANSLATE_NOOP("Units", "Dezister"), "", 1e-1},
    {vuSteres, cbVolume, QT_TRANSLATE_NOOP("Units", "Ster"), "", 1},
    {vuDecasteres, cbVolume, QT_TRANSLATE_NOOP("Units", "Dekaster"), "", 1e1},
    {vuFluidGallons, cbVolume, QT_TRANSLATE_NOOP("Units", "Gallonen (US flüssig)"), "gal", FluidGallon},
    {vuFluidQuarts, cbVolume, QT_TRANSLATE_NOOP("Units", "Quart (US flüssig)"), "", FluidGallon / 4},
    {vuFluidPints, cbVolume, QT_TRANSLATE_NOOP("Units", "Pint (US flüssig)"), "", FluidGallon / 8},
    {vuFluidCups, cbVolume, QT_TRANSLATE_NOOP("Units", "Tassen (US)"), "", FluidGallon / 16},
    {vuFluidGills, cbVolume, QT_TRANSLATE_NOOP("Units", "Gill (US)"), "", FluidGallon / 32},
    {vuFluidOunces, cbVolume, QT_TRANSLATE_NOOP("Units", "Unzen (US flüssig)"), "", FluidGallon / 128},
    {vuFluidTablespoons, cbVolume, QT_TRANSLATE_NOOP("Units", "Esslöffel (US)"), "", FluidGallon / 256},
    {vuFluidTeaspoons, cbVolume, QT_TRANSLATE_NOOP("Units", "Teelöffel (US)"), "", FluidGallon / 768},
    {vuDryGallons, cbVolume, QT_TRANSLATE_NOOP("Units", "Gallonen (US trocken)"), "gal", DryGallon},
    {vuDryQuarts, cbVolume, QT_TRANSLATE_NOOP("Units", "Quart (US trocken)"), "", DryGallon / 4},
    {vuDryPints, cbVolume, QT_TRANSLATE_NOOP("Units", "Pint (US trocken)"), "", DryGallon / 8},
    {vuDryPecks, cbVolume, QT_TRANSLATE_NOOP("Units", "Peck (US)"), "", DryGallon * 2},
    {vuDryBuckets, cbVolume, QT_TRANSLATE_NOOP("Units", "Eimer (US)"), "", DryGallon * 4},
    {vuDryBushels, cbVolume, QT_TRANSLATE_NOOP("Units", "Bushel (US)"), "", DryGallon * 8},
    {vuUKGallons, cbVolume, QT_TRANSLATE_NOOP("Units", "Gallonen (britisch)"), "gal", UKGallon},
    {vuUKPottle, cbVolume, QT_TRANSLATE_NOOP("Units", "Pottle (britisch)"), "", UKGallon / 2},
    {vuUKQuarts, cbVolume, QT_TRANSLATE_NOOP("Units", "Quart (britisch)"), "", UKGallon / 4},
    {vuUKPints, cbVolume, QT_TRANSLATE_NOOP("Units", "Pint (britisch)"), "", UKGallon / 8},
    {vuUKGills, cbVolume, QT_TRANSLATE_NOOP("Units", "Gill (britisch)"), "", UKGallon / 32},
    {vuUKOunces, cbVolume, QT_TRANSLATE_NOOP("Units", "Unzen (britisch)"), "", UKGallon / 160},
    {vuUKPecks, cbVolume, QT_TRANSLATE_NOOP("Units", "Peck (britisch)"), "", UKGallon * 2},
    {vuUKBuckets, cbVolume, QT_TRANSLATE_NOOP("Units", "Eimer (britisch)"), "", UKGallon * 4},
    {vuUKBushels, cbVolume, QT_TRANSLATE_NOOP("Units", "Bushel (britisch)"), "", UKGallon * 8},

    {muNanograms, cbMass, QT_TRANSLATE_NOOP("Units", "Nanogramm"), "ng", 1e-12},
    {muMicrograms, cbMass, QT_TRANSLATE_NOOP("Units", "Mikrogramm"), "µg", 1e-9},
    {muMilligrams, cbMass, QT_TRANSLATE_NOOP("Units", "Milligramm"), "mg", 1e-6},
    {muCentigrams, cbMass, QT_TRANSLATE_NOOP("Units", "Zentigramm"), "cg", 1e-5},
    {muDecigrams, cbMass, QT_TRANSLATE_NOOP("Units", "Dezigramm"), "dg", 1e-4},
    {muGrams, cbMass, QT_TRANSLATE_NOOP("Units", "Gramm"), "g", 1e-3},
    {muDecagrams, cbMass, QT_TRANSLATE_NOOP("Units", "Dekagramm"), "", 1e-2},
    {muHectograms, cbMass, QT_TRANSLATE_NOOP("Units", "Hektogramm"), "", 1e-1},
    {muKilograms, cbMass, QT_TRANSLATE_NOOP("Units", "Kilogramm"), "kg", 1},
    {muMetricTons, cbMass, QT_TRANSLATE_NOOP("Units", "Tonnen"), "t", 1e3},
    {muDrams, cbMass, QT_TRANSLATE_NOOP("Units", "Drachmen"), "", Pound / 256},
    {muGrains, cbMass, QT_TRANSLATE_NOOP("Units", "Grain"), "", Pound / 7000},
    {muTons, cbMass, QT_TRANSLATE_NOOP("Units", "Tonnen (US)"), "ton", 2000 * Pound},
    {muLongTons, cbMass, QT_TRANSLATE_NOOP("Units", "Tonnen (britisch)"), "", 2240 * Pound},
    {muOunces, cbMass, QT_TRANSLATE_NOOP("Units", "Unzen"), "", Pound / 16},
    {muPounds, cbMass, QT_TRANSLATE_NOOP("Units", "Pfund"), "lb", Pound},

    {tuCelsius, cbTemperature, QT_TRANSLATE_NOOP("Units", "Celsius"), "°C", 1},
    {tuKelvin, cbTemperature, QT_TRANSLATE_NOOP("Units", "Kelvin"), "K", 0, KelvinToCelsius, CelsiusToKelvin},
    {tuFahrenheit, cbTemperature, QT_TRANSLATE_NOOP("Units", "Fahrenheit"), "°F", 0, FahrenheitToCelsius, CelsiusToFahrenheit},
    {tuRankine, cbTemperature, QT_TRANSLATE_NOOP("Units", "Rankine"), "", 0, RankineToCelsius, CelsiusToRankine},
    {tuReaumur, cbTemperature, QT_TRANSLATE_NOOP("Units", "Réaumur"), "°R", 0, ReaumurToCelsius, CelsiusToReaumur},

    {tuMilliSeconds, cbTime, QT_TRANSLATE_NOOP("Units", "Millisekunden"), "ms", 1e-3},
    {tuSeconds, cbTime, QT_TRANSLATE_NOOP("Units", "Sekunden"), "s", 1},
    {tuMinutes, cbTime, QT_TRANSLATE_NOOP("Units", "Minuten"), "min", 60},
    {tuHours, cbTime, QT_TRANSLATE_NOOP("Units", "Stunden"), "Std", 3600},
    {tuDays, cbTime, QT_TRANSLATE_NOOP("Units", "Tage"), "T", SecsPerDay},
    {tuWeeks, cbTime, QT_TRANSLATE_NOOP("Units", "Wochen"), "", 7 * SecsPerDay},
    {tuFortnights, cbTime, QT_TRANSLATE_NOOP("Units", "Doppelwochen"), "", 14 * SecsPerDay},
    {tuMonths, cbTime, QT_TRANSLATE_NOOP("Units", "Monate"), "M", JulianYear / 12},
    {tuYears, cbTime, QT_TRANSLATE_NOOP("Units", "Jahre"), "J", JulianYear},
    {tuDecades, cbTime, QT_TRANSLATE_NOOP("Units", "Jahrzehnte"), "", 10 * JulianYear},
    {tuCenturies, cbTime, QT_TRANSLATE_NOOP("Units", "Jahrhunderte"), "", 100 * JulianYear},
    {tuMillennia, cbTime, QT_TRANSLATE_NOOP("Units", "Jahrtausende"), "", 1000 * JulianYear},
    {tuDateTime, cbTime, QT_TRANSLATE_NOOP("Units", "Datum/Zeit"), "", SecsPerDay},
    {tuJulianDate, cbTime, QT_TRANSLATE_NOOP("Units", "Julianisches Datum"), "", 0, JulianDateToSeconds, SecondsToJulianDate},
    {tuModifiedJulianDate, cbTime, QT_TRANSLATE_NOOP("Units", "Modifiziertes julianisches Datum"), "", 0,
     ModifiedJulianDateToSeconds, SecondsToModifiedJulianDate},
};
// ConvShortDescription indexes the table with unit - 1 for every id up to this count, and the text
// look-ups start their search of the other units right behind it. A row added or dropped without
// adjusting the constant therefore has to stop the build.
static_assert(std::size(StandardUnits) == CStandardConvTypeCount);

// Registered after the standard families, so these ids continue where those end. The common unit
// is the one with factor 1 and need not be an SI unit: angles use the degree, so a radian has the
// factor 57.29577951308232.
constexpr FamilyRow ExtendedFamilies[] = {
    {cbPressure, QT_TRANSLATE_NOOP("Units", "Druck")},
    {cbForce, QT_TRANSLATE_NOOP("Units", "Kraft")},
    {cbVelocity, QT_TRANSLATE_NOOP("Units", "Geschwindigkeit")},
    {cbAngularVelocity, QT_TRANSLATE_NOOP("Units", "Winkelgeschwindigkeit")},
    {cbAngle, QT_TRANSLATE_NOOP("Units", "Winkel")},
    {cbPower, QT_TRANSLATE_NOOP("Units", "Leistung")},
    {cbCurrent, QT_TRANSLATE_NOOP("Units", "Strom")},
    {cbPotential, QT_TRANSLATE_NOOP("Units", "Spannung")},
    {cbFriction, QT_TRANSLATE_NOOP("Units", "Reibungskonstante")},
    {cbTorque, QT_TRANSLATE_NOOP("Units", "Drehmoment")},
    {cbSurfaceTension, QT_TRANSLATE_NOOP("Units", "Oberflächenspannung")},
    {cbAcceleration, QT_TRANSLATE_NOOP("Units", "Beschleunigung")},
    {cbPressureFlow, QT_TRANSLATE_NOOP("Units", "Druckänderungsrate")},
    {cbConsumption, QT_TRANSLATE_NOOP("Units", "Verbrauch")},
    {cbFillRate, QT_TRANSLATE_NOOP("Units", "Füllrate")},
};

// The simulator's units, in registration order (families may recur).
const UnitRow ExtendedUnits[] = {
    {puPascal, cbPressure, QT_TRANSLATE_NOOP("Units", "Pascal"), "Pa", 1},
    {puMmHg, cbPressure, QT_TRANSLATE_NOOP("Units", "Millimeter Quecksilbersäule"), "mmHg", 133.322},
    {puKiloPascal, cbPressure, QT_TRANSLATE_NOOP("Units", "Kilopascal"), "kPa", 1000},
    {puPsi, cbPressure, QT_TRANSLATE_NOOP("Units", "Pfund/Quadratzoll"), "psi", 6894.76},
    {puKgCm2, cbPressure, QT_TRANSLATE_NOOP("Units", "Kilogramm/Quadratzentimeter"), "kg/cm^2", 98066.5},
    {puBar, cbPressure, QT_TRANSLATE_NOOP("Units", "Bar"), "bar", 100000},
    {fuNewton, cbForce, QT_TRANSLATE_NOOP("Units", "Newton"), "N", 1},
    {fuPoundsForce, cbForce, QT_TRANSLATE_NOOP("Units", "Pfund (Kraft)"), "lbf", 4.44822},
    {fuKiloNewton, cbForce, QT_TRANSLATE_NOOP("Units", "Kilonewton"), "kN", 1000},
    {suMeterPerSec, cbVelocity, QT_TRANSLATE_NOOP("Units", "Meter/Sekunde"), "m/s", 1},
    {suKmh, cbVelocity, QT_TRANSLATE_NOOP("Units", "Kilometer/Stunde"), "km/h", 1 / 3.6},
    {suMilesPerHour, cbVelocity, QT_TRANSLATE_NOOP("Units", "Meilen/Stunde"), "mph", 0.44704},
    {auRadPerSec, cbAngularVelocity, QT_TRANSLATE_NOOP("Units", "rad/Sekunde"), "rad/s", 1},
    {auDegrees, cbAngle, QT_TRANSLATE_NOOP("Units", "Grad"), "deg", 1},
    {puWatts, cbPower, QT_TRANSLATE_NOOP("Units", "Watt"), "W", 1},
    {puHorsePower, cbPower, QT_TRANSLATE_NOOP("Units", "PS"), "hp", 735.499},
    {puKiloWatts, cbPower, QT_TRANSLATE_NOOP("Units", "Kilowatt"), "kW", 1000},
    {cuMilliAmperes, cbCurrent, QT_TRANSLATE_NOOP("Units", "Milliampere"), "mA", 0.001},
    {cuAmperes, cbCurrent, QT_TRANSLATE_NOOP("Units", "Ampere"), "A", 1},
    {cuKiloAmperes, cbCurrent, QT_TRANSLATE_NOOP("Units", "Kiloampere"), "kA", 1000},
    {puVolts, cbPotential, QT_TRANSLATE_NOOP("Units", "Volt"), "V", 1},
    {puKiloVolts, cbPotential, QT_TRANSLATE_NOOP("Units", "Kilovolt"), "kV", 1000},
    {fuFriction, cbFriction, QT_TRANSLATE_NOOP("Units", "Newton/Meter/Sekunde"), "N/m/s", 1},
    {tuNewtonMeters, cbTorque, QT_TRANSLATE_NOOP("Units", "NewtonMeter"), "Nm", 1},
    {suNewtonPerMeters, cbSurfaceTension, QT_TRANSLATE_NOOP("Units", "Newton/Meter"), "N/m", 1},
    {auMeterPerSquareSeconds, cbAcceleration, QT_TRANSLATE_NOOP("Units", "Meter/Quadratsekunde"), "m/s^2", 1},
    {puPascalPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "Pascal/Sekunde"), "Pa/s", 1},
    {puMmHgPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "mmHg/Sekunde"), "mmHg/s", 133.322},
    {puKiloPascalPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "Kilopascal/Sekunde"), "kPa/s", 1000},
    {puPsiPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "psi/Sekunde"), "psi/s", 6894.76},
    {puKgCm2PerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "kg/cm^2/Sekunde"), "kg/cm^2/s", 98066.5},
    {puBarPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "Bar/Sekunde"), "bar/s", 100000},
    {fuFriction2, cbFriction, QT_TRANSLATE_NOOP("Units", "Newton/rad/Sekunde"), "N/rad/s", 1},
    {auRadians, cbAngle, QT_TRANSLATE_NOOP("Units", "Radians"), "rad", 57.29577951308232},
    {cuPoundsPerHorsePowerAndHour, cbConsumption, QT_TRANSLATE_NOOP("Units", "Pfund/PS/Stunde"), "lb/hp/h", 1},
    {cuPoundsPerHour, cbConsumption, QT_TRANSLATE_NOOP("Units", "Pfund/Stunde"), "lb/h", 1},
    {puInHg, cbPressure, QT_TRANSLATE_NOOP("Units", "Zoll Quecksilbersäule"), "in. Hg", 3386.3788},
    {puInHgPerSec, cbPressureFlow, QT_TRANSLATE_NOOP("Units", "inHg/Sekunde"), "in. Hg/s", 3386.3788},
    {fuCubicFeetPerSec, cbFillRate, QT_TRANSLATE_NOOP("Units", "Kubikfuß/Sekunde"), "cu.ft/s", 0.028316846592},
    {fuLitersPerSec, cbFillRate, QT_TRANSLATE_NOOP("Units", "Liter/Sekunde"), "l/s", 0.001},
    {fuCubicMetersPerSec, cbFillRate, QT_TRANSLATE_NOOP("Units", "Kubikmeter/Sekunde"), "m^3/s", 1},
    {cuLitersPerHour, cbConsumption, QT_TRANSLATE_NOOP("Units", "Liter/Stunde"), "l/h", 0.001},
    {cuGallonsPerHour, cbConsumption, QT_TRANSLATE_NOOP("Units", "Gallonen/Stunde"), "gal/h", 0.003785411784},
};

// Descriptions are shown in the user-interface language; registration keeps
// the built-in text.
std::string Translated(const std::string& description)
{
    // The context must be the one used by QT_TRANSLATE_NOOP in the tables. A description without a
    // translation, such as one registered by a caller in its own words, comes back as it is.
    return QCoreApplication::translate("Units", description.c_str()).toStdString();
}

std::string UnknownDescription(unsigned id)
{
    // Gives the id as at least eight hexadecimal digits: 300 becomes "[$0000012C]".
    return Format("[$%.8X]", id);
}

// What the registry keeps for a unit. The defaults describe a unit equal to its common unit;
// AppendUnit overwrites family and description with its own arguments, so those need not be filled
// in beforehand.
struct UnitInfo {
    TConvFamily family = CIllegalConvFamily;
    std::string description;
    // No value means the unit was registered without a short text, which ConvShortDescription
    // shows as a substitute. That differs from an empty text, which the tables use and which is
    // returned as empty.
    std::optional<std::string> shortText;
    double factor = 1;
    TConversionProc toCommon = nullptr;
    TConversionProc fromCommon = nullptr;

    // The function wins over the factor. This is why table rows with functions can hold the factor
    // 0.
    double ToCommon(double v) const { return toCommon ? toCommon(v) : v * factor; }
    // Divides by the factor, so a unit without functions must never have the factor 0. FactorInfo
    // guards this for units added by callers.
    double FromCommon(double v) const { return fromCommon ? fromCommon(v) : v / factor; }
};

// A unit text with its letters in upper case, the key of the look-ups by text.
std::string FoldedUnitText(std::string_view text);

// Slot 0 of both lists is the illegal id; removed entries stay as empty slots
// so that ids are never handed out twice.
// Every number read from a file looks its unit up here, on as many threads as
// read files, so reading takes no lock: the registry is changed only at
// start-up, on one thread, and refuses every change once it is sealed, which
// happens before the first worker thread starts.
class Registry {
public:
    // The standard tables must come first, since ids are positions in the lists and the standard
    // ids run from 1 to CStandardConvTypeCount. The extra 1 in the reservation is for the empty
    // slot 0.
    Registry()
    {
        units.reserve(1 + std::size(StandardUnits) + std::size(ExtendedUnits));
        RegisterTables(StandardFamilies, StandardUnits);
        RegisterTables(ExtendedFamilies, ExtendedUnits);
    }

    // Written with release order after othersByText is complete and read with acquire order. A
    // thread that sees true thus also sees the finished map and every unit registered before.
    std::atomic<bool> sealed{false};
    // The units beyond the standard ones by folded short text, the first of
    // two with the same text keeping it; made when the registry is sealed,
    // since it can change no more then.
    std::unordered_map<std::string, TConvType> othersByText;

    // Called by the public functions that change the registry, not by AddFamily, AddUnit or the
    // removers themselves. A new function that changes the lists has to call it as well.
    void RefuseIfSealed() const
    {
        if (sealed.load(std::memory_order_acquire))
            RaiseConversionError("The unit registry cannot be changed once files are being read");
    }

    TConvFamily AddFamily(const std::string& description)
    {
        // Descriptions are compared exactly, with case. Slots of removed families are empty and
        // skipped, so a removed description can be registered again, but under a new id.
        for (const auto& family : families)
            if (family && *family == description)
                RaiseConversionError(Format("Conversion family (%s) already registered", description.c_str()));
        // The size before the insertion is the id the new entry will get, so a size equal to the
        // largest id is still allowed and anything above would be cut off by the cast.
        if (families.size() > std::numeric_limits<TConvFamily>::max())
            RaiseConversionError("Too many conversion families");
        families.emplace_back(description);
        return static_cast<TConvFamily>(families.size() - 1);
    }

    void RemoveFamily(TConvFamily family)
    {
        if (!HasFamily(family))
            return;
        // The units go along with their family. Otherwise Find would still return units whose
        // family HasFamily denies. An unknown family has been turned away above without an error.
        for (auto& unit : units)
            if (unit && unit->family == family)
                unit.reset();
        families[family].reset();
    }

    TConvType AddUnit(TConvFamily family, const std::string& description, UnitInfo info)
    {
        if (!HasFamily(family))
            RaiseConversionError(Format("Unknown conversion family %s", UnknownDescription(family).c_str()));
        // The search covers one family, so the same description may occur in two different
        // families. It walks the whole list, which is acceptable for single registrations at
        // start-up.
        for (const auto& unit : units)
            if (unit && unit->family == family && unit->description == description)
                RaiseConversionError(Format("Conversion type (%s) already registered in %s",
                                            description.c_str(), families[family]->c_str()));
        return AppendUnit(family, description, std::move(info));
    }

    // Adds a unit without looking for an unknown family or a duplicate; AddUnit does that first
    // for callers, while the tables come here directly. The new id is the index of the appended
    // slot.
    TConvType AppendUnit(TConvFamily family, std::string description, UnitInfo info)
    {
        if (units.size() > std::numeric_limits<TConvType>::max())
            RaiseConversionError("Too many conversion types");
        info.family = family;
        info.description = std::move(description);
        units.emplace_back(std::move(info));
        return static_cast<TConvType>(units.size() - 1);
    }

    void RemoveUnit(TConvType unit)
    {
        // Empties the slot and leaves the list's length alone, so the ids of later units stay
        // valid. An id outside the list is ignored, and slot 0 is empty anyway.
        if (unit < units.size())
            units[unit].reset();
    }

    bool HasFamily(TConvFamily family) const
    {
        // The range test must precede the access to the slot, since ids come straight from
        // callers. An empty slot means the family was removed.
        return family != CIllegalConvFamily && family < families.size() && families[family];
    }

    // Returns null for the illegal id, an id out of range and a removed unit. The pointer leads
    // into the list, so a later registration may move the entry and a removal destroys it; after
    // sealing it stays valid.
    const UnitInfo* Find(TConvType unit) const
    {
        if (unit == CIllegalConvType || unit >= units.size() || !units[unit])
            return nullptr;
        return &*units[unit];
    }

    // Starts with one empty entry, slot 0, so the first family registered gets id 1. Members are
    // initialised before the constructor's body, so the slot exists when the tables are read.
    std::vector<std::optional<std::string>> families{std::nullopt};
    std::vector<std::optional<UnitInfo>> units{std::nullopt};

private:
    // The arrays are taken by reference so that their lengths are part of the type and the loops
    // cover every row. Families are registered before the units that refer to them.
    template <size_t NF, size_t NU>
    void RegisterTables(const FamilyRow (&familyRows)[NF], const UnitRow (&unitRows)[NU])
    {
        for (const FamilyRow& row : familyRows)
            if (AddFamily(row.description) != row.id)
                throw std::logic_error("unit registry: family id out of order");
        for (const UnitRow& row : unitRows) {
            UnitInfo info;
            // Always sets the text, even to an empty one, so that table units differ from those
            // registered by callers without a short text.
            info.shortText = row.shortText;
            info.factor = row.factor;
            info.toCommon = row.toCommon;
            info.fromCommon = row.fromCommon;
            // The tables hold no unit twice (a test sees to it): every start
            // would pay for searching them again.
            if (AppendUnit(row.family, row.description, std::move(info)) != row.id)
                throw std::logic_error("unit registry: unit id out of order");
        }
    }
};

// Built on the first call, so that commands that read no values (packing,
// help) never pay for it; a run seals it, and so builds it, on its own thread
// before any worker starts.
Registry& TheRegistry()
{
    // The language lets one thread construct a local static while others wait. If the constructor
    // throws because of a misplaced row, the next call tries again.
    static Registry registry;
    return registry;
}


// The common end of all four ways to register a unit. Its info argument is built by FactorInfo or
// ProcInfo, so a bad factor or a missing function is reported before the seal and the family are
// looked at.
TConvType AddUnitChecked(TConvFamily family, const std::string& description, UnitInfo info)
{
    Registry& registry = TheRegistry();
    registry.RefuseIfSealed();
    return registry.AddUnit(family, description, std::move(info));
}

UnitInfo FactorInfo(double factor)
{
    // Zero would make FromCommon divide by zero, and NaN or infinity would spoil every result.
    // Negative factors are accepted.
    if (!std::isfinite(factor) || factor == 0.0)
        RaiseConversionError("Conversion factor must not be zero");
    UnitInfo info;
    info.factor = factor;
    return info;
}

UnitInfo ProcInfo(TConversionProc toCommon, TConversionProc fromCommon)
{
    // Both directions are required. With one missing, UnitInfo would fall back to its default
    // factor of 1 in that direction and return a wrong value without any error.
    if (!toCommon || !fromCommon)
        RaiseConversionError("Conversion functions missing");
    UnitInfo info;
    info.toCommon = toCommon;
    info.fromCommon = fromCommon;
    return info;
}

} // namespace

// Must run on one thread, after the last registration and before other threads read units. Calling
// it again later does nothing.
void SealConversionRegistry()
{
    Registry& registry = TheRegistry();
    // A second seal must not touch what readers may be reading.
    if (registry.sealed.load(std::memory_order_acquire))
        return;
    // Starts behind the standard ids, which StandardUnitsByText covers. Going upwards and using
    // emplace, which keeps an existing key, lets the lowest id win when two units share a text.
    for (size_t id = CStandardConvTypeCount + 1; id < registry.units.size(); ++id) {
        const auto& unit = registry.units[id];
        if (unit && unit->shortText)
            registry.othersByText.emplace(FoldedUnitText(*unit->shortText), static_cast<TConvType>(id));
    }
    // Has to stay the last step: once readers see the flag, ShortDescriptionToConvType uses the
    // map without a lock.
    registry.sealed.store(true, std::memory_order_release);
}

bool IsConversionRegistrySealed()
{
    // Asking this also builds the registry if nothing has used it yet.
    return TheRegistry().sealed.load(std::memory_order_acquire);
}

TConvFamily RegisterConversionFamily(const std::string& description)
{
    Registry& registry = TheRegistry();
    registry.RefuseIfSealed();
    return registry.AddFamily(description);
}

void UnregisterConversionFamily(TConvFamily family)
{
    Registry& registry = TheRegistry();
    registry.RefuseIfSealed();
    // Takes all units of the family with it. Their ids become unknown and are not given out again.
    registry.RemoveFamily(family);
}

// For units that differ from the common one by a factor alone. Without a short text the unit
// cannot be found by ShortDescriptionToConvType.
TConvType RegisterConversionType(TConvFamily family, const std::string& description, double factor)
{
    return AddUnitChecked(family, description, FactorInfo(factor));
}

// For scales with an offset, which a factor cannot express, as with temperatures and dates. The
// two functions must undo each other.
TConvType RegisterConversionType(TConvFamily family, const std::string& description,
                                 TConversionProc toCommon, TConversionProc fromCommon)
{
    return AddUnitChecked(family, description, ProcInfo(toCommon, fromCommon));
}

TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                   const std::string& shortText, double factor)
{
    UnitInfo info = FactorInfo(factor);
    // The text is stored as given and not checked against other units. If it matches a standard
    // unit's text, or that of a unit with a lower id, a look-up by text finds the other one.
    info.shortText = shortText;
    return AddUnitChecked(family, description, std::move(info));
}

TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                   const std::string& shortText, TConversionProc toCommon,
                                   TConversionProc fromCommon)
{
    UnitInfo info = ProcInfo(toCommon, fromCommon);
    info.shortText = shortText;
    return AddUnitChecked(family, description, std::move(info));
}

void UnregisterConversionType(TConvType unit)
{
    Registry& registry = TheRegistry();
    registry.RefuseIfSealed();
    registry.RemoveUnit(unit);
}

void UnregisterConversionTypeEx(TConvType unit)
{
    UnregisterConversionType(unit);
}

bool IsConversionTypeRegistered(TConvType unit)
{
    const Registry& registry = TheRegistry();
    return registry.Find(unit) != nullptr;
}

bool IsConversionFamilyRegistered(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    return registry.HasFamily(family);
}

// Takes a value to the common unit and from there to the target: 212 degrees Fahrenheit become 100
// Celsius and then 373.15 Kelvin. Raises EConversionError if either unit is unknown or the
// families differ.
double Convert(double value, TConvType from, TConvType to)
{
    const Registry& registry = TheRegistry();
    const UnitInfo* fromInfo = registry.Find(from);
    const UnitInfo* toInfo = registry.Find(to);
    // Either pointer may be null here, so the message names an unknown unit by its bracketed id.
    // Known units appear with their built-in description, while the sentence around them is
    // translated.
    if (!fromInfo || !toInfo || fromInfo->family != toInfo->family) {
        const std::string a = fromInfo ? fromInfo->description : UnknownDescription(from);
        const std::string b = toInfo ? toInfo->description : UnknownDescription(to);
        RaiseConversionError(Filled(QCoreApplication::translate("Units", "Incompatible conversion types [%1, %2]"), a, b));
    }
    // Returns the value untouched, without the rounding of a multiplication and a division. The
    // test stands after the check of the units, so an unknown id raises even when both sides are
    // equal.
    if (from == to)
        return value;
    return toInfo->FromCommon(fromInfo->ToCommon(value));
}

namespace {

// The variant of Find for callers that need the unit: it raises instead of returning null. The
// reference points into the registry and is subject to the same limits as the pointer from Find.
const UnitInfo& KnownUnit(const Registry& registry, TConvType unit)
{
    const UnitInfo* info = registry.Find(unit);
    if (!info)
        RaiseConversionError(Format("Unknown conversion type %s", UnknownDescription(unit).c_str()));
    return *info;
}

} // namespace

double ConvertToCommon(double value, TConvType unit)
{
    const Registry& registry = TheRegistry();
    // The result is in the family's common unit: 72 km/h multiplied by 1 / 3.6 is 20 m/s.
    return KnownUnit(registry, unit).ToCommon(value);
}

double ConvertFromCommon(double value, TConvType unit)
{
    const Registry& registry = TheRegistry();
    return KnownUnit(registry, unit).FromCommon(value);
}

// Reports an unknown unit through the illegal family id instead of an exception, so it can be used
// to test ids.
TConvFamily ConvFamily(TConvType unit)
{
    const Registry& registry = TheRegistry();
    const UnitInfo* info = registry.Find(unit);
    return info ? info->family : CIllegalConvFamily;
}

bool CompatibleConversionTypes(TConvType from, TConvType to)
{
    const TConvFamily family = ConvFamily(from);
    // Two unknown units both yield the illegal family and would compare equal, so that case is
    // excluded first.
    return family != CIllegalConvFamily && family == ConvFamily(to);
}

std::string ConvTypeToDescription(TConvType unit)
{
    const Registry& registry = TheRegistry();
    const UnitInfo* info = registry.Find(unit);
    // The translation is looked up on each call, so the text follows the language in force at that
    // moment. Code that needs a stable key should use the id.
    return info ? Translated(info->description) : UnknownDescription(unit);
}

std::string ConvFamilyToDescription(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    return registry.HasFamily(family) ? Translated(*registry.families[family]) : UnknownDescription(family);
}

std::vector<TConvType> GetConvTypes(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    std::vector<TConvType> result;
    // Index 0 is the illegal id, and empty slots belong to removed units. Ids come in ascending
    // order, which is the order of registration; an unknown family gives an empty list.
    for (size_t id = 1; id < registry.units.size(); ++id)
        if (registry.units[id] && registry.units[id]->family == family)
            result.push_back(static_cast<TConvType>(id));
    return result;
}

std::vector<TConvFamily> GetConvFamilies()
{
    const Registry& registry = TheRegistry();
    std::vector<TConvFamily> result;
    for (size_t id = 1; id < registry.families.size(); ++id)
        if (registry.families[id])
            result.push_back(static_cast<TConvFamily>(id));
    return result;
}

// Standard units are answered from the table without touching the registry, so their text is
// available even for a unit that has been unregistered. Subtracting 1 turns the id into a row, as
// ids start at 1.
std::string ConvShortDescription(TConvType unit)
{
    // The standard texts are fixed, whatever happens to the registry.
    if (unit >= 1 && unit <= CStandardConvTypeCount)
        return StandardUnits[unit - 1].shortText;
    const Registry& registry = TheRegistry();
    const UnitInfo* info = registry.Find(unit);
    // The question marks are escaped because two of them followed by ">" form a trigraph, which
    // older language modes replace by a brace.
    return info && info->shortText ? *info->shortText : "<\?\?\?>";
}

namespace {

// Letters a-z compare without case, every other byte exactly.
std::string FoldedUnitText(std::string_view text)
{
    // Must fold exactly as SameText does. The look-up before sealing compares with SameText and
    // the one after it uses keys made here, so any difference would change which units are found.
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

// The standard units by their folded short text, built once: every number
// of a file looks its unit up here. The first of two units with the same
// text keeps it.
const std::unordered_map<std::string, TConvType>& StandardUnitsByText()
{
    static const std::unordered_map<std::string, TConvType> map = [] {
        std::unordered_map<std::string, TConvType> result;
        // Several rows share a text, and emplace keeps the first: "gal" leads to vuFluidGallons,
        // not to the dry or the British gallon. Moving rows would therefore change what a text
        // means.
        for (const UnitRow& row : StandardUnits)
            result.emplace(FoldedUnitText(row.shortText), row.id);
        return result;
    }();
    return map;
}

}  // namespace

// Searches the standard units first and then the others, so an added unit can never take over a
// standard text. An unknown text gives the illegal id and no exception; case does not matter for
// the letters a to z.
TConvType ShortDescriptionToConvType(std::string_view text)
{
    // Needed because many standard rows have an empty short text, so the map holds an entry for
    // it, and an empty text would otherwise be taken for the first of those units.
    if (text.empty())
        return CIllegalConvType;
    const auto& standard = StandardUnitsByText();
    if (const auto it = standard.find(FoldedUnitText(text)); it != standard.end())
        return it->second;
    const Registry& registry = TheRegistry();
    // The map may be read only behind this acquire load. While the registry is still open the map
    // is empty, and the list has to be searched instead.
    if (registry.sealed.load(std::memory_order_acquire)) {
        const auto it = registry.othersByText.find(FoldedUnitText(text));
        return it != registry.othersByText.end() ? it->second : CIllegalConvType;
    }
    // The slow way during start-up. It goes through the ids in ascending order and stops at the
    // first match, so it picks the same unit as the map made at sealing.
    for (size_t id = CStandardConvTypeCount + 1; id < registry.units.size(); ++id) {
        const auto& unit = registry.units[id];
        if (unit && unit->shortText && SameText(*unit->shortText, text))
            return static_cast<TConvType>(id);
    }
    return CIllegalConvType;
}
