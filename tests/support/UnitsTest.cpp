/*
 * Checks the process-wide registry of measurement units: the ids, families and texts of the
 * standard units, the simulator's own units from id 132 on, conversion and lookup by short text,
 * and adding and removing units at run time. Tables hold the expected values, and the tests walk
 * them while calling the registry's free functions. Because tests in one process share the
 * registry, the one that adds units removes its whole family at the end. The test that seals the
 * registry works in a child process, so the others can still change it.
 */
#include "support/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The short texts of the standard units as vehicle files and stored forms use
// them; every id not in this table has an empty short text.
const std::map<TConvType, std::string> StandardShortTexts = {
    {1, "µMicron"}, {2, "ang"},     {3, "mMicron"}, {4, "micron"},  {5, "mm"},      {6, "cm"},
    {7, "dm"},      {8, "m"},       {11, "km"},     {14, "in"},     {15, "ft"},     {16, "yrd"},
    {17, "mil"},    {18, "nm"},     {21, "par"},    {27, "rod"},    {31, "pt"},     {32, "mm^2"},
    {33, "cm^2"},   {34, "dm^2"},   {35, "m^2"},    {38, "km^2"},   {39, "sq.in"},  {40, "sq.ft"},
    {41, "sq.yrd"}, {42, "sq.mil"}, {43, "ac"},     {45, "ar"},     {46, "ha"},     {47, "sq.rod"},
    {48, "mm^3"},   {49, "cm^3"},   {50, "dm^3"},   {51, "m^3"},    {54, "km^3"},   {55, "cu.in"},
    {56, "cu.ft"},  {57, "cu.yrd"}, {58, "cu.mil"}, {59, "ml"},     {60, "cl"},     {61, "dl"},
    {62, "l"},      {64, "hl"},     {73, "gal"},    {81, "gal"},    {87, "gal"},    {96, "ng"},
    {97, "µg"},     {98, "mg"},     {99, "cg"},     {100, "dg"},    {101, "g"},     {104, "kg"},
    {105, "t"},     {108, "ton"},   {111, "lb"},    {112, "°C"},    {113, "K"},     {114, "°F"},
    {116, "°R"},    {117, "ms"},    {118, "s"},     {119, "min"},   {120, "Std"},   {121, "T"},
    {124, "M"},     {125, "J"},
};

// Walks the ids from 1 to CStandardConvTypeCount without a gap, so a unit that lost its
// registration is noticed even if it has no short text to compare.
TEST(UnitsStandard, EveryStandardIdHasItsShortText)
{
    for (TConvType id = 1; id <= CStandardConvTypeCount; ++id) {
        const auto it = StandardShortTexts.find(id);
        EXPECT_EQ(ConvShortDescription(id), it == StandardShortTexts.end() ? "" : it->second) << "id " << id;
        EXPECT_TRUE(IsConversionTypeRegistered(id)) << "id " << id;
    }
}

// Ties each standard family to one unbroken run of ids. The six runs meet end to end from 1 to
// 131, so a unit moved to another family upsets two of them.
TEST(UnitsStandard, FamiliesCoverTheirIdRanges)
{
    struct Range {
        TConvFamily family;
        TConvType first, last;
        const char* description;
    };
    const Range ranges[] = {
        {cbDistance, 1, 31, "Entfernung"}, {cbArea, 32, 47, "Fläche"},           {cbVolume, 48, 95, "Volumen"},
        {cbMass, 96, 111, "Masse"},        {cbTemperature, 112, 116, "Temperatur"}, {cbTime, 117, 131, "Zeit"},
    };
    for (const Range& r : ranges) {
        // The whole list is compared, so GetConvTypes must return the ids in ascending order with
        // none missing and none extra. For cbTemperature that is 112, 113, 114, 115, 116.
        std::vector<TConvType> expected;
        for (int id = r.first; id <= r.last; ++id)
            expected.push_back(static_cast<TConvType>(id));
        EXPECT_EQ(GetConvTypes(r.family), expected) << r.description;
        EXPECT_EQ(ConvFamilyToDescription(r.family), r.description);
    }
    // The range check above works on bare numbers and would pass if two names within a family were
    // swapped, so a few constants are pinned to their ids here.
    EXPECT_EQ(duMeters, 8);
    EXPECT_EQ(vuCubicMeters, 51);
    EXPECT_EQ(muKilograms, 104);
    EXPECT_EQ(tuCelsius, 112);
    EXPECT_EQ(tuSeconds, 118);
    EXPECT_EQ(tuModifiedJulianDate, 131);
}

// Takes the families from the registry instead of a list, so those registered beyond the six
// standard ones are checked too. The same name may occur in two different families.
TEST(UnitsStandard, LongDescriptionsAreUniqueWithinEachFamily)
{
    for (TConvFamily family : GetConvFamilies()) {
        std::vector<std::string> names;
        for (TConvType unit : GetConvTypes(family))
            names.push_back(ConvTypeToDescription(unit));
        // Sorting puts equal names side by side, which adjacent_find needs because it compares
        // neighbours only. Reaching end() means no name occurs twice.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << ConvFamilyToDescription(family);
    }
}

// One conversion: the value in the first unit must give the expected number in the second. Both
// units must belong to one family, or Convert throws.
struct ConversionCase {
    double value;
    TConvType from, to;
    double expected;
};

TEST(UnitsStandard, ConversionsFollowTheInternationalDefinitions)
{
    // Several temperature and date rows need an offset besides a factor, which a plain ratio would
    // miss: -40 is the same in Fahrenheit and Celsius. The last three rows agree with each other:
    // modified Julian date 15018 plus 2400000.5 is Julian date 2415018.5, and both are 0 as
    // tuDateTime.
    const ConversionCase cases[] = {
        {1, duFeet, duInches, 12},
        {1, duMiles, duKilometers, 1.609344},
        {1, duInches, duMillimeters, 25.4},
        {1, auAcres, auSquareFeet, 43560},
        {1, vuFluidGallons, vuCubicInches, 231},
        {1, vuUKGallons, vuLiters, 4.54609},
        {1, vuCubicFeet, vuLiters, 28.316846592},
        {2, muMetricTons, muKilograms, 2000},
        {1, muPounds, muGrams, 453.59237},
        {1, muTons, muPounds, 2000},
        {1, muLongTons, muPounds, 2240},
        {100, tuCelsius, tuFahrenheit, 212},
        {0, tuCelsius, tuKelvin, 273.15},
        {-40, tuFahrenheit, tuCelsius, -40},
        {0, tuKelvin, tuRankine, 0},
        {80, tuReaumur, tuCelsius, 100},
        {1, tuHours, tuSeconds, 3600},
        {1, tuDays, tuMinutes, 1440},
        {1, tuYears, tuDays, 365.25},
        {0, tuModifiedJulianDate, tuJulianDate, 2400000.5},
        {15018, tuModifiedJulianDate, tuDateTime, 0},
        {2415018.5, tuJulianDate, tuDateTime, 0},
    };
    // The tolerance is relative for results above 1 and absolute below: 43560 may be off by about
    // 0.00004, while an expected 0 still allows 1e-9 instead of demanding an exact match.
    for (const ConversionCase& c : cases)
        EXPECT_NEAR(Convert(c.value, c.from, c.to), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected)))
            << c.value << " " << ConvTypeToDescription(c.from) << " -> " << ConvTypeToDescription(c.to);
}

// What the registry must say about one of the simulator's units.
struct ExtendedRow {
    // The constant must fit the row's position, as the test counts along: the first row is 132,
    // and puInHg, 36 rows further on, is 168.
    TConvType id;
    TConvFamily family;
    const char* description;
    const char* shortText;
    // The unit's size in the family's unit of factor 1: one kPa is 1000 Pa, one radian about 57.3
    // degrees.
    double factor;
};

// The simulator's units in their registration order.
const ExtendedRow ExtendedRows[] = {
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
    {suKmh, cbVelocity, "Kilometer/Stunde", "km/h", 0.2777777777777778},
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

// The order of the rows is part of the test. A unit registered between two others shifts the ids
// after it, and each later row then fails.
TEST(UnitsExtended, IdsRunFrom132InTableOrderWithTextsAndFactors)
{
    TConvType expectedId = 132;
    for (const ExtendedRow& row : ExtendedRows) {
        SCOPED_TRACE(row.shortText);
        EXPECT_EQ(row.id, expectedId++);
        EXPECT_EQ(ConvFamily(row.id), row.family);
        EXPECT_EQ(ConvTypeToDescription(row.id), row.description);
        EXPECT_EQ(ConvShortDescription(row.id), row.shortText);
        // Converting to the family's unit of factor 1 yields the unit's factor.
        const auto base = std::find_if(std::begin(ExtendedRows), std::end(ExtendedRows),
                                       [&](const ExtendedRow& r) { return r.family == row.family && r.factor == 1; });
        // Guards the use of base below and ends the test if the family has no row of factor 1.
        // Where there are two, as in cbFriction and cbConsumption, find_if has taken the first.
        ASSERT_NE(base, std::end(ExtendedRows));
        EXPECT_DOUBLE_EQ(Convert(1, row.id, base->id), row.factor);
    }
    // The 43 rows counted from 132 leave the counter at 175, the first id after the table, which
    // must have no text yet.
    EXPECT_EQ(expectedId, 175);
    // The backslashes keep the question marks and the bracket from forming a trigraph, which older
    // C++ standards turn into a closing brace.
    EXPECT_EQ(ConvShortDescription(175), "<\?\?\?>");
}

TEST(UnitsExtended, FamiliesHaveTheirGermanDescriptions)
{
    const std::pair<TConvFamily, const char*> families[] = {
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
    for (const auto& [family, description] : families)
        EXPECT_EQ(ConvFamilyToDescription(family), description);
    // A family that recurs in the table collects its units in registration order.
    EXPECT_EQ(GetConvTypes(cbPressure), (std::vector<TConvType>{132, 133, 134, 135, 136, 137, 168}));
    // The units of these two families lie apart in the table: auDegrees is 145 and auRadians 165,
    // fuFriction is 154 and fuFriction2 164.
    EXPECT_EQ(GetConvTypes(cbAngle), (std::vector<TConvType>{auDegrees, auRadians}));
    EXPECT_EQ(GetConvTypes(cbFriction), (std::vector<TConvType>{fuFriction, fuFriction2}));
}

TEST(UnitsConvert, KnownConversions)
{
    // Compared exactly, so the result must round like the single division 100000 / 6894.76, about
    // 14.5. Multiplying by a precomputed reciprocal could differ in the last bit.
    EXPECT_EQ(Convert(1, puBar, puPsi), 100000 / 6894.76);
    EXPECT_EQ(Convert(1, auRadians, auDegrees), 57.29577951308232);
    EXPECT_DOUBLE_EQ(Convert(36, suKmh, suMeterPerSec), 10);
    EXPECT_DOUBLE_EQ(Convert(2, fuKiloNewton, fuNewton), 2000);
    EXPECT_DOUBLE_EQ(Convert(1, cuGallonsPerHour, cuLitersPerHour), 3.785411784);
    // The common unit is the one a family's factors refer to, newton for cbForce, so 2 kN become
    // 2000.
    EXPECT_DOUBLE_EQ(ConvertToCommon(2, fuKiloNewton), 2000);
    // For temperatures the common unit is Celsius: 100 taken as Celsius is 212 Fahrenheit.
    EXPECT_DOUBLE_EQ(ConvertFromCommon(100, tuFahrenheit), 212);
    EXPECT_THROW(ConvertToCommon(1, 0), EConversionError);
    // The same unit on both sides gives the value back untouched.
    EXPECT_EQ(Convert(0.1, suKmh, suKmh), 0.1);
}

// Compatibility goes by family, not by factor or by equal ids, and both units must be registered.
TEST(UnitsConvert, DifferentFamiliesAndUnknownUnitsAreRefused)
{
    EXPECT_FALSE(CompatibleConversionTypes(puPsi, fuNewton));
    // Both units have the factor 6894.76, yet one is a pressure and the other a rate of change.
    EXPECT_FALSE(CompatibleConversionTypes(puPsi, puPsiPerSec));
    // An unregistered id is not even compatible with itself, so comparing the two ids is not
    // enough.
    EXPECT_FALSE(CompatibleConversionTypes(0, 0));
    EXPECT_FALSE(CompatibleConversionTypes(duMeters, 0));
    EXPECT_FALSE(CompatibleConversionTypes(7777, 7777));
    EXPECT_TRUE(CompatibleConversionTypes(puPsi, puBar));
    // Mass per hour and volume per hour count as compatible because both are registered in
    // cbConsumption.
    EXPECT_TRUE(CompatibleConversionTypes(cuPoundsPerHour, cuLitersPerHour));

    EXPECT_THROW(Convert(1, puPsi, fuNewton), EConversionError);
    EXPECT_THROW(Convert(1, 0, duMeters), EConversionError);
    // The check for unknown units has to come before the shortcut for equal units, or this call
    // would return 1.
    EXPECT_THROW(Convert(1, 7777, 7777), EConversionError);
    try {
        Convert(1, puBar, fuKiloNewton);
        // Reached only if Convert did not throw; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const Exception& e) {
        // The message names the units by their long descriptions, source first.
        EXPECT_EQ(e.Message(), "Incompatible conversion types [Bar, Kilonewton]");
    }
    EXPECT_EQ(ConvFamily(0), CIllegalConvFamily);
    EXPECT_EQ(ConvFamily(7777), CIllegalConvFamily);
}

// The lookup ignores case, so several units can match one text and a fixed one must win: "M" gives
// duMeters although id 124 has exactly that text, and "gal", shared by three volume units, gives
// vuFluidGallons.
TEST(UnitsShortText, Lookup)
{
    const std::pair<const char*, TConvType> cases[] = {
        {"KN", fuKiloNewton},     {"kn", fuKiloNewton},   {"m^3", vuCubicMeters}, {"gal", vuFluidGallons},
        {"PSI", puPsi},           {"psi/s", puPsiPerSec}, {"M", duMeters},        {"°c", tuCelsius},
        {"in. hg", puInHg},       {"N/kg", 0},            {"", 0},                {"xyz", 0},
        {"m/s^2", auMeterPerSquareSeconds},
    };
    for (const auto& [text, unit] : cases)
        EXPECT_EQ(ShortDescriptionToConvType(text), unit) << text;
    EXPECT_EQ(ConvShortDescription(0), "<\?\?\?>");
    // A registered standard unit without a short text gives an empty one, unlike the unknown ids
    // around it.
    EXPECT_EQ(ConvShortDescription(duDecameters), "");
    EXPECT_EQ(ConvShortDescription(fuKiloNewton), "kN");
    EXPECT_EQ(ConvShortDescription(7777), "<\?\?\?>");
}

// Doubled and Halved undo each other, as the two directions of a unit must: the first leads to the
// common unit, the second back from it.
double Doubled(double v) { return v * 2; }
double Halved(double v) { return v / 2; }

// Follows a family of its own through its whole life: registering, refused duplicates, converting,
// removing one unit and finally the family.
TEST(UnitsRegistry, RegisterAndUnregisterExtendedUnits)
{
    const TConvFamily family = RegisterConversionFamily("Testfamilie");
    EXPECT_GT(family, cbFillRate);
    EXPECT_THROW(RegisterConversionFamily("Testfamilie"), EConversionError);

    const TConvType first = RegisterConversionTypeEx(family, "Eins", "one", 1);
    const TConvType second = RegisterConversionTypeEx(family, "Zwei", "two", Doubled, Halved);
    const TConvType plain = RegisterConversionType(family, "Ohne", 10);
    EXPECT_GT(first, cuGallonsPerHour);
    EXPECT_EQ(second, first + 1);
    // The long description must be unique within the family; a different short text does not help.
    EXPECT_THROW(RegisterConversionTypeEx(family, "Eins", "uno", 1), EConversionError);
    // A factor of zero is refused, since converting into such a unit would divide by it.
    EXPECT_THROW(RegisterConversionType(family, "Null", 0.0), EConversionError);
    EXPECT_THROW(RegisterConversionType(4000, "Nirgends", 1), EConversionError);

    EXPECT_EQ(ConvShortDescription(second), "two");
    // RegisterConversionType takes no short text, so the lookup answers as for an unknown id.
    EXPECT_EQ(ConvShortDescription(plain), "<\?\?\?>");
    EXPECT_EQ(ShortDescriptionToConvType("TWO"), second);
    EXPECT_DOUBLE_EQ(Convert(3, second, first), 6);
    EXPECT_DOUBLE_EQ(Convert(6, first, second), 3);
    // Mixes both kinds of unit: the factor turns 1 into 10 common units, and Halved turns those
    // into 5.
    EXPECT_DOUBLE_EQ(Convert(1, plain, second), 5);

    // A later unit never shadows a standard short text.
    const TConvType meterAgain = RegisterConversionTypeEx(family, "Noch ein Meter", "m", 1);
    EXPECT_EQ(ShortDescriptionToConvType("m"), duMeters);

    // Removing a unit frees its names but not its id, so "Zwei" and "two" can be registered again
    // below.
    UnregisterConversionTypeEx(second);
    EXPECT_FALSE(IsConversionTypeRegistered(second));
    EXPECT_EQ(ConvShortDescription(second), "<\?\?\?>");
    EXPECT_EQ(ShortDescriptionToConvType("two"), 0);
    EXPECT_THROW(Convert(1, second, first), EConversionError);
    // Ids are never handed out twice.
    EXPECT_GT(RegisterConversionTypeEx(family, "Zwei", "two", 2), meterAgain);

    // Takes the remaining units along with the family and leaves the shared registry without test
    // units for the tests that follow.
    UnregisterConversionFamily(family);
    EXPECT_FALSE(IsConversionFamilyRegistered(family));
    // Asking for the units of a removed family gives an empty list, not an exception.
    EXPECT_TRUE(GetConvTypes(family).empty());
    EXPECT_FALSE(IsConversionTypeRegistered(first));
    EXPECT_EQ(ShortDescriptionToConvType("one"), 0);
}

// Catches by the base class to show that general handlers see the error, then checks the actual
// type. The non-ASCII message must arrive unchanged.
TEST(UnitsRegistry, ConversionErrorIsTheGeneralException)
{
    try {
        RaiseConversionError("Nekompatibilní jednotka míry");
    } catch (const Exception& e) {
        EXPECT_NE(dynamic_cast<const EConversionError*>(&e), nullptr);
        EXPECT_EQ(e.Message(), "Nekompatibilní jednotka míry");
        // Leaves before the FAIL below, which is reached only when nothing was thrown.
        return;
    }
    FAIL();
}

} // namespace

// The seal lasts for the rest of the process, so it is tried in a child.
TEST(UnitsRegistryDeathTest, SealedRegistryRefusesEveryChangeAndStillConverts)
{
    // In this style the child starts the test program afresh and runs only this test, so units
    // from earlier tests are not in its registry.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child has its own memory, so its findings come back as exit code and error output. All
    // eight changes must be refused, and the family must still hold two units, "Doppelt" and
    // "Zweimal", as "Weg" was removed before the seal.
    EXPECT_EXIT(
        {
            const TConvFamily family = RegisterConversionFamily("Vor dem Versiegeln");
            const TConvType unit = RegisterConversionTypeEx(family, "Doppelt", "dbl", 2);
            // Found by text after the seal as before: the first of two with the
            // same text, and no unit removed before.
            RegisterConversionTypeEx(family, "Zweimal", "DBL", 2);
            UnregisterConversionType(RegisterConversionTypeEx(family, "Weg", "gone", 5));
            const bool openBefore = !IsConversionRegistrySealed();
            SealConversionRegistry();
            SealConversionRegistry();  // sealing twice is harmless
            int refused = 0;
            const auto tryChange = [&refused](auto change) {
                // Each change runs in its own try, so one refusal does not stop the next. A change
                // that goes through leaves the count below 8.
                try {
                    change();
                } catch (const EConversionError&) {
                    ++refused;
                }
            };
            tryChange([] { RegisterConversionFamily("Danach"); });
            tryChange([family] { RegisterConversionType(family, "Dreifach", 3.0); });
            tryChange([family] { RegisterConversionType(family, "Halb", Halved, Doubled); });
            tryChange([family] { RegisterConversionTypeEx(family, "Vierfach", "x4", 4); });
            tryChange([family] { RegisterConversionTypeEx(family, "Verdoppelt", "x2", Doubled, Halved); });
            tryChange([unit] { UnregisterConversionType(unit); });
            tryChange([unit] { UnregisterConversionTypeEx(unit); });
            tryChange([family] { UnregisterConversionFamily(family); });
            // What was registered before the seal is all still there.
            const bool reads = IsConversionTypeRegistered(unit) && ShortDescriptionToConvType("DBL") == unit
                && ShortDescriptionToConvType("dbl") == unit && ShortDescriptionToConvType("gone") == CIllegalConvType
                && Convert(3, unit, unit) == 3 && ConvertToCommon(3, unit) == 6 && GetConvTypes(family).size() == 2
                && Convert(1, duKilometers, duMeters) == 1000;
            std::cerr << "refused " << refused << (reads ? ", reads" : ", lost") << std::endl;
            std::exit(openBefore && refused == 8 && reads && IsConversionRegistrySealed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused 8, reads");
}
