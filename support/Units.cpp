#include "support/Units.h"

#include "support/Strings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>

EConversionError::EConversionError(const std::string& message) : Exception(message) {}

EConversionError::~EConversionError() = default;

void RaiseConversionError(const std::string& text)
{
    throw EConversionError(text);
}

namespace {

// --- Conversion functions of the affine and date scales -------------------

double KelvinToCelsius(double v) { return v - 273.15; }
double CelsiusToKelvin(double v) { return v + 273.15; }
double FahrenheitToCelsius(double v) { return (v - 32.0) * 5.0 / 9.0; }
double CelsiusToFahrenheit(double v) { return v * 9.0 / 5.0 + 32.0; }
double RankineToCelsius(double v) { return (v - 491.67) * 5.0 / 9.0; }
double CelsiusToRankine(double v) { return (v + 273.15) * 9.0 / 5.0; }
double ReaumurToCelsius(double v) { return v * 5.0 / 4.0; }
double CelsiusToReaumur(double v) { return v * 4.0 / 5.0; }

// Dates count days; day 0 of a date/time is 1899-12-30, which is Julian date
// 2415018.5 and modified Julian date 15018.
constexpr double SecsPerDay = 86400.0;
constexpr double JulianDateOfDayZero = 2415018.5;
constexpr double ModifiedJulianDateOfDayZero = 15018.0;
double JulianDateToSeconds(double v) { return (v - JulianDateOfDayZero) * SecsPerDay; }
double SecondsToJulianDate(double v) { return v / SecsPerDay + JulianDateOfDayZero; }
double ModifiedJulianDateToSeconds(double v) { return (v - ModifiedJulianDateOfDayZero) * SecsPerDay; }
double SecondsToModifiedJulianDate(double v) { return v / SecsPerDay + ModifiedJulianDateOfDayZero; }

// --- International definitions ----------------------------------------------

constexpr double Inch = 0.0254;
constexpr double Foot = 0.3048;
constexpr double Yard = 0.9144;
constexpr double Mile = 1609.344;
constexpr double Rod = 5.0292;
constexpr double Acre = 4046.8564224;
constexpr double CubicInch = Inch * Inch * Inch;
constexpr double CubicFoot = Foot * Foot * Foot;
constexpr double FluidGallon = 231.0 * CubicInch;
constexpr double DryGallon = 268.8025 * CubicInch;
constexpr double UKGallon = 4.54609e-3;
constexpr double Pound = 0.45359237;
constexpr double JulianYear = 365.25 * SecsPerDay;

// --- Registration tables ------------------------------------------------------

struct FamilyRow {
    TConvFamily id;
    const char* description;
};

struct UnitRow {
    TConvType id;
    TConvFamily family;
    const char* description;
    const char* shortText;
    double factor;
    TConversionProc toCommon = nullptr;
    TConversionProc fromCommon = nullptr;
};

constexpr FamilyRow StandardFamilies[] = {
    {cbDistance, "Entfernung"}, {cbArea, "Fläche"},          {cbVolume, "Volumen"},
    {cbMass, "Masse"},          {cbTemperature, "Temperatur"}, {cbTime, "Zeit"},
};

// The standard units in their fixed order: their ids and short texts are part
// of stored forms and files and must never move.
const UnitRow StandardUnits[] = {
    {duMicromicrons, cbDistance, "Mikromikron", "µMicron", 1e-12},
    {duAngstroms, cbDistance, "Angström", "ang", 1e-10},
    {duMillimicrons, cbDistance, "Millimikron", "mMicron", 1e-9},
    {duMicrons, cbDistance, "Mikron", "micron", 1e-6},
    {duMillimeters, cbDistance, "Millimeter", "mm", 1e-3},
    {duCentimeters, cbDistance, "Zentimeter", "cm", 1e-2},
    {duDecimeters, cbDistance, "Dezimeter", "dm", 1e-1},
    {duMeters, cbDistance, "Meter", "m", 1},
    {duDecameters, cbDistance, "Dekameter", "", 1e1},
    {duHectometers, cbDistance, "Hektometer", "", 1e2},
    {duKilometers, cbDistance, "Kilometer", "km", 1e3},
    {duMegameters, cbDistance, "Megameter", "", 1e6},
    {duGigameters, cbDistance, "Gigameter", "", 1e9},
    {duInches, cbDistance, "Zoll", "in", Inch},
    {duFeet, cbDistance, "Fuß", "ft", Foot},
    {duYards, cbDistance, "Yard", "yrd", Yard},
    {duMiles, cbDistance, "Meilen", "mil", Mile},
    {duNauticalMiles, cbDistance, "Seemeilen", "nm", 1852},
    {duAstronomicalUnits, cbDistance, "Astronomische Einheiten", "", 149597870700.0},
    {duLightYears, cbDistance, "Lichtjahre", "", 9460730472580800.0},
    {duParsecs, cbDistance, "Parsec", "par", 3.0856775814913673e16},
    {duCubits, cbDistance, "Ellen", "", 18 * Inch},
    {duFathoms, cbDistance, "Faden", "", 6 * Foot},
    {duFurlongs, cbDistance, "Furlong", "", 660 * Foot},
    {duHands, cbDistance, "Handbreit", "", 4 * Inch},
    {duPaces, cbDistance, "Schritt", "", 30 * Inch},
    {duRods, cbDistance, "Ruten", "rod", Rod},
    {duChains, cbDistance, "Ketten", "", 4 * Rod},
    {duLinks, cbDistance, "Glieder", "", 4 * Rod / 100},
    {duPicas, cbDistance, "Pica", "", Inch / 6},
    {duPoints, cbDistance, "Punkte", "pt", Inch / 72},

    {auSquareMillimeters, cbArea, "Quadratmillimeter", "mm^2", 1e-6},
    {auSquareCentimeters, cbArea, "Quadratzentimeter", "cm^2", 1e-4},
    {auSquareDecimeters, cbArea, "Quadratdezimeter", "dm^2", 1e-2},
    {auSquareMeters, cbArea, "Quadratmeter", "m^2", 1},
    {auSquareDecameters, cbArea, "Quadratdekameter", "", 1e2},
    {auSquareHectometers, cbArea, "Quadrathektometer", "", 1e4},
    {auSquareKilometers, cbArea, "Quadratkilometer", "km^2", 1e6},
    {auSquareInches, cbArea, "Quadratzoll", "sq.in", Inch * Inch},
    {auSquareFeet, cbArea, "Quadratfuß", "sq.ft", Foot * Foot},
    {auSquareYards, cbArea, "Quadratyard", "sq.yrd", Yard * Yard},
    {auSquareMiles, cbArea, "Quadratmeilen", "sq.mil", Mile * Mile},
    {auAcres, cbArea, "Acre", "ac", Acre},
    {auCentares, cbArea, "Zentiar", "", 1},
    {auAres, cbArea, "Ar", "ar", 1e2},
    {auHectares, cbArea, "Hektar", "ha", 1e4},
    {auSquareRods, cbArea, "Quadratruten", "sq.rod", Rod * Rod},

    {vuCubicMillimeters, cbVolume, "Kubikmillimeter", "mm^3", 1e-9},
    {vuCubicCentimeters, cbVolume, "Kubikzentimeter", "cm^3", 1e-6},
    {vuCubicDecimeters, cbVolume, "Kubikdezimeter", "dm^3", 1e-3},
    {vuCubicMeters, cbVolume, "Kubikmeter", "m^3", 1},
    {vuCubicDecameters, cbVolume, "Kubikdekameter", "", 1e3},
    {vuCubicHectometers, cbVolume, "Kubikhektometer", "", 1e6},
    {vuCubicKilometers, cbVolume, "Kubikkilometer", "km^3", 1e9},
    {vuCubicInches, cbVolume, "Kubikzoll", "cu.in", CubicInch},
    {vuCubicFeet, cbVolume, "Kubikfuß", "cu.ft", CubicFoot},
    {vuCubicYards, cbVolume, "Kubikyard", "cu.yrd", Yard * Yard * Yard},
    {vuCubicMiles, cbVolume, "Kubikmeilen", "cu.mil", Mile * Mile * Mile},
    {vuMilliLiters, cbVolume, "Milliliter", "ml", 1e-6},
    {vuCentiLiters, cbVolume, "Zentiliter", "cl", 1e-5},
    {vuDeciLiters, cbVolume, "Deziliter", "dl", 1e-4},
    {vuLiters, cbVolume, "Liter", "l", 1e-3},
    {vuDecaLiters, cbVolume, "Dekaliter", "", 1e-2},
    {vuHectoLiters, cbVolume, "Hektoliter", "hl", 1e-1},
    {vuKiloLiters, cbVolume, "Kiloliter", "", 1},
    {vuAcreFeet, cbVolume, "Acre-Fuß", "", Acre * Foot},
    {vuAcreInches, cbVolume, "Acre-Zoll", "", Acre * Inch},
    {vuCords, cbVolume, "Cord", "", 128 * CubicFoot},
    {vuCordFeet, cbVolume, "Cord-Fuß", "", 16 * CubicFoot},
    {vuDecisteres, cbVolume, "Dezister", "", 1e-1},
    {vuSteres, cbVolume, "Ster", "", 1},
    {vuDecasteres, cbVolume, "Dekaster", "", 1e1},
    {vuFluidGallons, cbVolume, "Gallonen (US flüssig)", "gal", FluidGallon},
    {vuFluidQuarts, cbVolume, "Quart (US flüssig)", "", FluidGallon / 4},
    {vuFluidPints, cbVolume, "Pint (US flüssig)", "", FluidGallon / 8},
    {vuFluidCups, cbVolume, "Tassen (US)", "", FluidGallon / 16},
    {vuFluidGills, cbVolume, "Gill (US)", "", FluidGallon / 32},
    {vuFluidOunces, cbVolume, "Unzen (US flüssig)", "", FluidGallon / 128},
    {vuFluidTablespoons, cbVolume, "Esslöffel (US)", "", FluidGallon / 256},
    {vuFluidTeaspoons, cbVolume, "Teelöffel (US)", "", FluidGallon / 768},
    {vuDryGallons, cbVolume, "Gallonen (US trocken)", "gal", DryGallon},
    {vuDryQuarts, cbVolume, "Quart (US trocken)", "", DryGallon / 4},
    {vuDryPints, cbVolume, "Pint (US trocken)", "", DryGallon / 8},
    {vuDryPecks, cbVolume, "Peck (US)", "", DryGallon * 2},
    {vuDryBuckets, cbVolume, "Eimer (US)", "", DryGallon * 4},
    {vuDryBushels, cbVolume, "Bushel (US)", "", DryGallon * 8},
    {vuUKGallons, cbVolume, "Gallonen (britisch)", "gal", UKGallon},
    {vuUKPottle, cbVolume, "Pottle (britisch)", "", UKGallon / 2},
    {vuUKQuarts, cbVolume, "Quart (britisch)", "", UKGallon / 4},
    {vuUKPints, cbVolume, "Pint (britisch)", "", UKGallon / 8},
    {vuUKGills, cbVolume, "Gill (britisch)", "", UKGallon / 32},
    {vuUKOunces, cbVolume, "Unzen (britisch)", "", UKGallon / 160},
    {vuUKPecks, cbVolume, "Peck (britisch)", "", UKGallon * 2},
    {vuUKBuckets, cbVolume, "Eimer (britisch)", "", UKGallon * 4},
    {vuUKBushels, cbVolume, "Bushel (britisch)", "", UKGallon * 8},

    {muNanograms, cbMass, "Nanogramm", "ng", 1e-12},
    {muMicrograms, cbMass, "Mikrogramm", "µg", 1e-9},
    {muMilligrams, cbMass, "Milligramm", "mg", 1e-6},
    {muCentigrams, cbMass, "Zentigramm", "cg", 1e-5},
    {muDecigrams, cbMass, "Dezigramm", "dg", 1e-4},
    {muGrams, cbMass, "Gramm", "g", 1e-3},
    {muDecagrams, cbMass, "Dekagramm", "", 1e-2},
    {muHectograms, cbMass, "Hektogramm", "", 1e-1},
    {muKilograms, cbMass, "Kilogramm", "kg", 1},
    {muMetricTons, cbMass, "Tonnen", "t", 1e3},
    {muDrams, cbMass, "Drachmen", "", Pound / 256},
    {muGrains, cbMass, "Grain", "", Pound / 7000},
    {muTons, cbMass, "Tonnen (US)", "ton", 2000 * Pound},
    {muLongTons, cbMass, "Tonnen (britisch)", "", 2240 * Pound},
    {muOunces, cbMass, "Unzen", "", Pound / 16},
    {muPounds, cbMass, "Pfund", "lb", Pound},

    {tuCelsius, cbTemperature, "Celsius", "°C", 1},
    {tuKelvin, cbTemperature, "Kelvin", "K", 0, KelvinToCelsius, CelsiusToKelvin},
    {tuFahrenheit, cbTemperature, "Fahrenheit", "°F", 0, FahrenheitToCelsius, CelsiusToFahrenheit},
    {tuRankine, cbTemperature, "Rankine", "", 0, RankineToCelsius, CelsiusToRankine},
    {tuReaumur, cbTemperature, "Réaumur", "°R", 0, ReaumurToCelsius, CelsiusToReaumur},

    {tuMilliSeconds, cbTime, "Millisekunden", "ms", 1e-3},
    {tuSeconds, cbTime, "Sekunden", "s", 1},
    {tuMinutes, cbTime, "Minuten", "min", 60},
    {tuHours, cbTime, "Stunden", "Std", 3600},
    {tuDays, cbTime, "Tage", "T", SecsPerDay},
    {tuWeeks, cbTime, "Wochen", "", 7 * SecsPerDay},
    {tuFortnights, cbTime, "Doppelwochen", "", 14 * SecsPerDay},
    {tuMonths, cbTime, "Monate", "M", JulianYear / 12},
    {tuYears, cbTime, "Jahre", "J", JulianYear},
    {tuDecades, cbTime, "Jahrzehnte", "", 10 * JulianYear},
    {tuCenturies, cbTime, "Jahrhunderte", "", 100 * JulianYear},
    {tuMillennia, cbTime, "Jahrtausende", "", 1000 * JulianYear},
    {tuDateTime, cbTime, "Datum/Zeit", "", SecsPerDay},
    {tuJulianDate, cbTime, "Julianisches Datum", "", 0, JulianDateToSeconds, SecondsToJulianDate},
    {tuModifiedJulianDate, cbTime, "Modifiziertes julianisches Datum", "", 0,
     ModifiedJulianDateToSeconds, SecondsToModifiedJulianDate},
};
static_assert(std::size(StandardUnits) == CStandardConvTypeCount);

constexpr FamilyRow ExtendedFamilies[] = {
    {cbPressure, "Druck"},
    {cbForce, "Kraft"},
    {cbVelocity, "Geschwindigkeit"},
    {cbAngularVelocity, "Winkelgeschwindigkeit"},
    {cbAngle, "Winkel"},
    {cbPower, "Leistung"},
    {cbCurrent, "Strom"},
    {cbPotential, "Spannung"},
    {cbFriction, "Reibungskonstante"},
    {cbTorque, "Drehmoment"},
    {cbSurfaceTension, "Oberflächenspannung"},
    {cbAcceleration, "Beschleunigung"},
    {cbPressureFlow, "Druckänderungsrate"},
    {cbConsumption, "Verbrauch"},
    {cbFillRate, "Füllrate"},
};

// The simulator's units, in registration order (families may recur).
const UnitRow ExtendedUnits[] = {
    {puPascal, cbPressure, "Pascal", "Pa", 1},
    {puMmHg, cbPressure, "Millimeter Quecksilbersäule", "mmHg", 133.322},
    {puKiloPascal, cbPressure, "Kilopascal", "kPa", 1000},
    {puPsi, cbPressure, "Pfund/Quadratzoll", "psi", 6894.76},
    {puKgCm2, cbPressure, "Kilogramm/Quadratzentimeter", "kg/cm^2", 98066.5},
    {puBar, cbPressure, "Bar", "bar", 100000},
    {fuNewton, cbForce, "Newton", "N", 1},
    {fuPoundsForce, cbForce, "Pfund (Kraft)", "lbf", 4.44822},
    {fuKiloNewton, cbForce, "Kilonewton", "kN", 1000},
    {suMeterPerSec, cbVelocity, "Meter/Sekunde", "m/s", 1},
    {suKmh, cbVelocity, "Kilometer/Stunde", "km/h", 1 / 3.6},
    {suMilesPerHour, cbVelocity, "Meilen/Stunde", "mph", 0.44704},
    {auRadPerSec, cbAngularVelocity, "rad/Sekunde", "rad/s", 1},
    {auDegrees, cbAngle, "Grad", "deg", 1},
    {puWatts, cbPower, "Watt", "W", 1},
    {puHorsePower, cbPower, "PS", "hp", 735.499},
    {puKiloWatts, cbPower, "Kilowatt", "kW", 1000},
    {cuMilliAmperes, cbCurrent, "Milliampere", "mA", 0.001},
    {cuAmperes, cbCurrent, "Ampere", "A", 1},
    {cuKiloAmperes, cbCurrent, "Kiloampere", "kA", 1000},
    {puVolts, cbPotential, "Volt", "V", 1},
    {puKiloVolts, cbPotential, "Kilovolt", "kV", 1000},
    {fuFriction, cbFriction, "Newton/Meter/Sekunde", "N/m/s", 1},
    {tuNewtonMeters, cbTorque, "NewtonMeter", "Nm", 1},
    {suNewtonPerMeters, cbSurfaceTension, "Newton/Meter", "N/m", 1},
    {auMeterPerSquareSeconds, cbAcceleration, "Meter/Quadratsekunde", "m/s^2", 1},
    {puPascalPerSec, cbPressureFlow, "Pascal/Sekunde", "Pa/s", 1},
    {puMmHgPerSec, cbPressureFlow, "mmHg/Sekunde", "mmHg/s", 133.322},
    {puKiloPascalPerSec, cbPressureFlow, "Kilopascal/Sekunde", "kPa/s", 1000},
    {puPsiPerSec, cbPressureFlow, "psi/Sekunde", "psi/s", 6894.76},
    {puKgCm2PerSec, cbPressureFlow, "kg/cm^2/Sekunde", "kg/cm^2/s", 98066.5},
    {puBarPerSec, cbPressureFlow, "Bar/Sekunde", "bar/s", 100000},
    {fuFriction2, cbFriction, "Newton/rad/Sekunde", "N/rad/s", 1},
    {auRadians, cbAngle, "Radians", "rad", 57.29577951308232},
    {cuPoundsPerHorsePowerAndHour, cbConsumption, "Pfund/PS/Stunde", "lb/hp/h", 1},
    {cuPoundsPerHour, cbConsumption, "Pfund/Stunde", "lb/h", 1},
    {puInHg, cbPressure, "Zoll Quecksilbersäule", "in. Hg", 3386.3788},
    {puInHgPerSec, cbPressureFlow, "inHg/Sekunde", "in. Hg/s", 3386.3788},
    {fuCubicFeetPerSec, cbFillRate, "Kubikfuß/Sekunde", "cu.ft/s", 0.028316846592},
    {fuLitersPerSec, cbFillRate, "Liter/Sekunde", "l/s", 0.001},
    {fuCubicMetersPerSec, cbFillRate, "Kubikmeter/Sekunde", "m^3/s", 1},
    {cuLitersPerHour, cbConsumption, "Liter/Stunde", "l/h", 0.001},
    {cuGallonsPerHour, cbConsumption, "Gallonen/Stunde", "gal/h", 0.003785411784},
};

std::string UnknownDescription(unsigned id)
{
    return Format("[$%.8X]", id);
}

struct UnitInfo {
    TConvFamily family = CIllegalConvFamily;
    std::string description;
    std::optional<std::string> shortText;
    double factor = 1;
    TConversionProc toCommon = nullptr;
    TConversionProc fromCommon = nullptr;

    double ToCommon(double v) const { return toCommon ? toCommon(v) : v * factor; }
    double FromCommon(double v) const { return fromCommon ? fromCommon(v) : v / factor; }
};

// Slot 0 of both lists is the illegal id; removed entries stay as empty slots
// so that ids are never handed out twice.
class Registry {
public:
    Registry()
    {
        RegisterTables(StandardFamilies, StandardUnits);
        RegisterTables(ExtendedFamilies, ExtendedUnits);
    }

    mutable std::shared_mutex mutex;

    TConvFamily AddFamily(const std::string& description)
    {
        for (const auto& family : families)
            if (family && *family == description)
                RaiseConversionError(Format("Conversion family (%s) already registered", description.c_str()));
        if (families.size() > std::numeric_limits<TConvFamily>::max())
            RaiseConversionError("Too many conversion families");
        families.emplace_back(description);
        return static_cast<TConvFamily>(families.size() - 1);
    }

    void RemoveFamily(TConvFamily family)
    {
        if (!HasFamily(family))
            return;
        for (auto& unit : units)
            if (unit && unit->family == family)
                unit.reset();
        families[family].reset();
    }

    TConvType AddUnit(TConvFamily family, const std::string& description, UnitInfo info)
    {
        if (!HasFamily(family))
            RaiseConversionError(Format("Unknown conversion family %s", UnknownDescription(family).c_str()));
        for (const auto& unit : units)
            if (unit && unit->family == family && unit->description == description)
                RaiseConversionError(Format("Conversion type (%s) already registered in %s",
                                            description.c_str(), families[family]->c_str()));
        if (units.size() > std::numeric_limits<TConvType>::max())
            RaiseConversionError("Too many conversion types");
        info.family = family;
        info.description = description;
        units.emplace_back(std::move(info));
        return static_cast<TConvType>(units.size() - 1);
    }

    void RemoveUnit(TConvType unit)
    {
        if (unit < units.size())
            units[unit].reset();
    }

    bool HasFamily(TConvFamily family) const
    {
        return family != CIllegalConvFamily && family < families.size() && families[family];
    }

    const UnitInfo* Find(TConvType unit) const
    {
        if (unit == CIllegalConvType || unit >= units.size() || !units[unit])
            return nullptr;
        return &*units[unit];
    }

    std::vector<std::optional<std::string>> families{std::nullopt};
    std::vector<std::optional<UnitInfo>> units{std::nullopt};

private:
    template <size_t NF, size_t NU>
    void RegisterTables(const FamilyRow (&familyRows)[NF], const UnitRow (&unitRows)[NU])
    {
        for (const FamilyRow& row : familyRows)
            if (AddFamily(row.description) != row.id)
                throw std::logic_error("unit registry: family id out of order");
        for (const UnitRow& row : unitRows) {
            UnitInfo info;
            info.shortText = row.shortText;
            info.factor = row.factor;
            info.toCommon = row.toCommon;
            info.fromCommon = row.fromCommon;
            if (AddUnit(row.family, row.description, std::move(info)) != row.id)
                throw std::logic_error("unit registry: unit id out of order");
        }
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Register everything when the library is loaded, not on the first call.
[[maybe_unused]] const bool RegisteredAtLoad = (TheRegistry(), true);

TConvType AddUnitLocked(TConvFamily family, const std::string& description, UnitInfo info)
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    return registry.AddUnit(family, description, std::move(info));
}

UnitInfo FactorInfo(double factor)
{
    if (!std::isfinite(factor) || factor == 0.0)
        RaiseConversionError("Conversion factor must not be zero");
    UnitInfo info;
    info.factor = factor;
    return info;
}

UnitInfo ProcInfo(TConversionProc toCommon, TConversionProc fromCommon)
{
    if (!toCommon || !fromCommon)
        RaiseConversionError("Conversion functions missing");
    UnitInfo info;
    info.toCommon = toCommon;
    info.fromCommon = fromCommon;
    return info;
}

} // namespace

TConvFamily RegisterConversionFamily(const std::string& description)
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    return registry.AddFamily(description);
}

void UnregisterConversionFamily(TConvFamily family)
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    registry.RemoveFamily(family);
}

TConvType RegisterConversionType(TConvFamily family, const std::string& description, double factor)
{
    return AddUnitLocked(family, description, FactorInfo(factor));
}

TConvType RegisterConversionType(TConvFamily family, const std::string& description,
                                 TConversionProc toCommon, TConversionProc fromCommon)
{
    return AddUnitLocked(family, description, ProcInfo(toCommon, fromCommon));
}

TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                   const std::string& shortText, double factor)
{
    UnitInfo info = FactorInfo(factor);
    info.shortText = shortText;
    return AddUnitLocked(family, description, std::move(info));
}

TConvType RegisterConversionTypeEx(TConvFamily family, const std::string& description,
                                   const std::string& shortText, TConversionProc toCommon,
                                   TConversionProc fromCommon)
{
    UnitInfo info = ProcInfo(toCommon, fromCommon);
    info.shortText = shortText;
    return AddUnitLocked(family, description, std::move(info));
}

void UnregisterConversionType(TConvType unit)
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    registry.RemoveUnit(unit);
}

void UnregisterConversionTypeEx(TConvType unit)
{
    UnregisterConversionType(unit);
}

bool IsConversionTypeRegistered(TConvType unit)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.Find(unit) != nullptr;
}

bool IsConversionFamilyRegistered(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.HasFamily(family);
}

double Convert(double value, TConvType from, TConvType to)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const UnitInfo* fromInfo = registry.Find(from);
    const UnitInfo* toInfo = registry.Find(to);
    if (!fromInfo || !toInfo || fromInfo->family != toInfo->family) {
        const std::string a = fromInfo ? fromInfo->description : UnknownDescription(from);
        const std::string b = toInfo ? toInfo->description : UnknownDescription(to);
        RaiseConversionError(Format("Incompatible conversion types [%s, %s]", a.c_str(), b.c_str()));
    }
    if (from == to)
        return value;
    return toInfo->FromCommon(fromInfo->ToCommon(value));
}

namespace {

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
    std::shared_lock lock(registry.mutex);
    return KnownUnit(registry, unit).ToCommon(value);
}

double ConvertFromCommon(double value, TConvType unit)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return KnownUnit(registry, unit).FromCommon(value);
}

TConvFamily ConvFamily(TConvType unit)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const UnitInfo* info = registry.Find(unit);
    return info ? info->family : CIllegalConvFamily;
}

bool CompatibleConversionTypes(TConvType from, TConvType to)
{
    const TConvFamily family = ConvFamily(from);
    return family != CIllegalConvFamily && family == ConvFamily(to);
}

std::string ConvTypeToDescription(TConvType unit)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const UnitInfo* info = registry.Find(unit);
    return info ? info->description : UnknownDescription(unit);
}

std::string ConvFamilyToDescription(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.HasFamily(family) ? *registry.families[family] : UnknownDescription(family);
}

std::vector<TConvType> GetConvTypes(TConvFamily family)
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    std::vector<TConvType> result;
    for (size_t id = 1; id < registry.units.size(); ++id)
        if (registry.units[id] && registry.units[id]->family == family)
            result.push_back(static_cast<TConvType>(id));
    return result;
}

std::vector<TConvFamily> GetConvFamilies()
{
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    std::vector<TConvFamily> result;
    for (size_t id = 1; id < registry.families.size(); ++id)
        if (registry.families[id])
            result.push_back(static_cast<TConvFamily>(id));
    return result;
}

std::string ConvShortDescription(TConvType unit)
{
    // The standard texts are fixed, whatever happens to the registry.
    if (unit >= 1 && unit <= CStandardConvTypeCount)
        return StandardUnits[unit - 1].shortText;
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const UnitInfo* info = registry.Find(unit);
    return info && info->shortText ? *info->shortText : "<\?\?\?>";
}

TConvType ShortDescriptionToConvType(std::string_view text)
{
    if (text.empty())
        return CIllegalConvType;
    for (const UnitRow& row : StandardUnits)
        if (SameText(row.shortText, text))
            return row.id;
    const Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    for (size_t id = CStandardConvTypeCount + 1; id < registry.units.size(); ++id) {
        const auto& unit = registry.units[id];
        if (unit && unit->shortText && SameText(*unit->shortText, text))
            return static_cast<TConvType>(id);
    }
    return CIllegalConvType;
}
