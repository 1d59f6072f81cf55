/*
 * Checks a single parameter value: its typed access, units, names, change reports, comparison,
 * copying and written text. Typed setters store a number and mark the value as assigned, while
 * ChangeValue takes a pointer to the new content with a component index and a unit, tells whether
 * something changed and fires the change event. Saving then turns type, unit and save rule into
 * text. The first two tests cover the number format, on which the saved doubles depend.
 */
#include "model/SimValue.h"

#include "model/ModelTestSupport.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using modeltest::Saved;

namespace {

// The position in the table is the enumeration value: ReleaseStart is 4, and 6 is one past the
// last name.
const char* const NotchNames[] = {"Dummy", "DirectControlExponent", "FullQuickReleaseStart",
                                  "GraduatedQuickReleaseStart", "ReleaseStart", "ReleaseLappedStart"};
// In a set each name stands for one bit by position, so A, B and C are 1, 2 and 4.
const char* const AbcNames[] = {"A", "B", "C"};
const char* const BrakeSystemNames[] = {"Vacuum_single_pipe", "Vacuum_twin_pipe", "Air_single_pipe",
                                        "Air_twin_pipe", "EP", "ECP", "Air_piped", "Vacuum_piped"};
const char* const BrakeSystemAlias[] = {"Single_pipe_vacuum", "ep_brake"};
// Runs parallel to the alias texts. For an enumeration the number is a member index, so ep_brake
// leads to member 4, EP.
const int BrakeSystemAliasObjs[] = {0, 4};
const char* const EquipmentNames[] = {"handbrake", "retainer_3_position", "retainer_4_position", "vacuum_brake",
                                      "single_valve", "triple_valve", "graduated_release_triple_valve", "ep_brake"};
const char* const EquipmentAlias[] = {"ep_brakes"};
// For a set the alias number is a mask and not an index: 128 is bit 7, the position of ep_brake in
// the names.
const int EquipmentAliasObjs[] = {128};

// Gives the message of an Exception or of a class derived from it; other exception types pass
// through and fail the test. The fixed text at the end lets a missing exception show up in a
// comparison.
std::string Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(nothing raised)";
}

}  // namespace

TEST(SimDoubleFormat, TableOfNumbers)
{
    struct Case {
        double value;
        const char* text;
    };
    // Numbers from 0.0001 up to just below a million are written as plain decimals, the rest with
    // an exponent that has no plus sign and no leading zeros. The form is chosen after rounding to
    // 15 digits: 999999.99999999988 becomes 1000000 and so goes out as 1E6. Negative zero loses
    // its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-3, "-3"},
        {0.1, "0.1"},
        {0.5, "0.5"},
        {100000, "100000"},
        {123.456, "123.456"},
        {999999.5, "999999.5"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {-0.0123, "-0.0123"},
        {120, "120"},
        {-120.5, "-120.5"},
        {100000.25, "100000.25"},
        {99999.9, "99999.9"},
        {999999, "999999"},
        {-999999, "-999999"},
        {1.5e-7, "1.5E-7"},
        {1000000, "1E6"},
        {1500000, "1.5E6"},
        {-2500000, "-2.5E6"},
        {1234567, "1.234567E6"},
        // Large numbers keep every digit they have, not only seven.
        {12345678, "1.2345678E7"},
        {9999999.6, "9.9999996E6"},
        {1e300, "1E300"},
        // Binary noise of arithmetic goes; the 15 digits a double holds stay.
        {2.5 * 110.68, "276.7"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {999999.99999999988, "1E6"},
        {123456789.123456789, "1.23456789123457E8"},
        {1.7976931348623157e308, "1.7976931348623157E308"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSimDouble(c.value), c.text) << "value " << c.value;
}

TEST(SimDoubleFormat, TextIsTheShortestThatReadsBackToFifteenDigits)
{
    // Rounds to 15 significant digits by way of text, which is the accuracy the format promises:
    // 0.1 + 0.2 comes back as 0.3 exactly.
    const auto round15 = [](double value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", value);
        return std::strtod(buf, nullptr);
    };
    // The fixed seed makes a failing number come up again on the next run with the same library.
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        // The exponents run from -12 to 12, so the numbers fall on both sides of the two limits
        // where the written form changes.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = FormatSimDouble(value);
        // A comma would mean that a locale had got into the number, and the text could not be read
        // back.
        ASSERT_EQ(text.find(','), std::string::npos) << text;
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), round15(value)) << text;
        // Plain decimals are the standard library's shortest fixed form.
        const double rounded = round15(value);
        // The range is tested on the rounded number, because the format picks its form after
        // rounding too.
        if (std::fabs(rounded) >= 1e-4 && std::fabs(rounded) < 1e6) {
            char fixed[64];
            // std::to_chars writes no terminating zero, so the string has to be built from the end
            // pointer.
            const auto end = std::to_chars(fixed, fixed + sizeof fixed, rounded, std::chars_format::fixed);
            ASSERT_EQ(text, std::string(fixed, end.ptr)) << "value " << value;
        }
    }
}

TEST(SimValue, TypedAccessorsNameBothTypesOnMismatch)
{
    TSimValue integer(vttInt, 0, 0, smNever);
    TSimValue number(vttDouble, 0, 0, smNever);
    TSimValue text(vttString, 0, 0, smNever);
    TSimValue set(vttSet, TNames(AbcNames));
    struct Case {
        std::function<void()> action;
        const char* message;
    };
    // The message names the requested type first and the type held second, for getters and setters
    // alike. Even an integer is not handed out as a double.
    const Case cases[] = {
        {[&] { integer.GetDoubleVal(); }, "Can't convert from <double> to <integer>"},
        {[&] { number.SetStringVal("x"); }, "Can't convert from <string> to <double>"},
        {[&] { text.GetBoolVal(); }, "Can't convert from <bool> to <string>"},
        {[&] { set.GetEnumVal(); }, "Can't convert from <enum> to <set>"},
        {[&] { number.GetCardinalVal(); }, "Can't convert from <cardinal> to <double>"},
        {[&] { integer.GetTextVal(); }, "Can't convert from <text> to <integer>"},
        {[&] { integer.GetObjVal(); }, "Can't convert from <object> to <integer>"},
        {[&] { set.SetIntVal(1); }, "Can't convert from <integer> to <set>"},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "nothing raised for " << c.message;
        } catch (const EValueError& e) {
            // Catching EValueError and not its base also checks the exception type; a different
            // one would escape and fail the test.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(SimValue, BoolReadsIntegersAndOnlyZeroOrOneDoubles)
{
    TSimValue integer(vttInt, 0, 0, smNever);
    // A negative number counts as true as well; for integers just zero is false.
    integer.SetIntVal(-5);
    EXPECT_TRUE(integer.GetBoolVal());
    TSimValue number(vttDouble, 0, 0, smNever);
    number.SetDoubleVal(1);
    EXPECT_TRUE(number.GetBoolVal());
    number.SetDoubleVal(0);
    EXPECT_FALSE(number.GetBoolVal());
    // A double between 0 and 1 has no clear truth value, so it raises instead of being rounded.
    number.SetDoubleVal(0.5);
    EXPECT_THROW(number.GetBoolVal(), EValueError);
}

TEST(SimValue, SettersAssignWithoutFiringTheChangeEvent)
{
    TSimValue value(vttDouble, 0, 0, smNever);
    int fired = 0;
    value.SetOnChange([&](TSimValue*) { ++fired; });
    EXPECT_FALSE(value.Assigned());
    // The typed setter marks the value as assigned but stays silent. ChangeValue is the call that
    // reports to the handler.
    value.SetDoubleVal(2.5);
    EXPECT_TRUE(value.Assigned());
    EXPECT_EQ(value.GetDoubleVal(), 2.5);
    EXPECT_EQ(fired, 0);
}

TEST(SimValue, SaveDecidesTheUnitByTheRule)
{
    struct Case {
        const char* what;
        TSimValType type;
        TConvFamily family;
        TConvType defaultUnit;
        TSaveMeasure rule;
        TConvType unit;  // the unit the value carries, 0 = keep the default
        double number;
        std::string expected;
    };
    // A unit is written when the rule asks for it and its text reads back as the same unit.
    // Otherwise the number is converted to the default unit: 1000 imperial gallons become 4.54609
    // cubic metres, and 2 hectometres become 200m. Volume units need an expression and therefore
    // quotes, as in 15*(m^3). If the default unit itself has no readable text, the number goes out
    // bare.
    const Case cases[] = {
        {"2 t as integer, converted to kg", vttInt, cbMass, muKilograms, smConvert, muMetricTons, 2, "2000"},
        {"integer with its unit", vttInt, cbMass, muKilograms, smAlways, 0, 2000, "2000kg"},
        {"volume with its unit is a quoted product", vttDouble, cbVolume, vuCubicFeet, smAlways, vuCubicMeters, 15,
         "\"15*(m^3)\""},
        {"half a cubic metre", vttDouble, cbVolume, vuCubicMeters, smAlways, 0, 0.5, "\"0.5*(m^3)\""},
        {"distance with its unit", vttDouble, cbDistance, duMeters, smAlways, 0, 0.5, "0.5m"},
        {"default unit 0 writes no unit", vttDouble, 0, 0, smAlways, 0, 12, "12"},
        {"if not default, at the default", vttDouble, cbForce, fuNewton, smIfNotDefault, 0, 3, "3"},
        {"if not default, in another unit", vttDouble, cbForce, fuNewton, smIfNotDefault, fuKiloNewton, 3, "3kN"},
        {"never writes a unit", vttDouble, cbForce, fuNewton, smNever, 0, 3, "3"},
        // A bare number reads back in the default unit.
        {"never writes a unit, so another unit is converted", vttDouble, cbForce, fuNewton, smNever, fuKiloNewton, 3,
         "3000"},
        {"1 bar converted to psi", vttDouble, cbPressure, puPsi, smConvert, puBar, 1,
         FormatSimDouble(100000 / 6894.76)},
        {"converted at the default unit", vttDouble, cbPressure, puPsi, smConvert, 0, 70, "70"},
        {"large number with unit", vttDouble, cbPower, puWatts, smAlways, 0, 1500000, "1.5E6W"},
        // A written unit must read back as the same unit.
        {"US gallons keep their unit", vttDouble, cbVolume, vuCubicFeet, smAlways, vuFluidGallons, 5, "\"5*(gal)\""},
        {"imperial gallons would read back as US gallons", vttDouble, cbVolume, vuCubicMeters, smAlways, vuUKGallons,
         1000, "\"4.54609*(m^3)\""},
        {"a unit without short text goes out in the default", vttDouble, cbDistance, duMeters, smIfNotDefault,
         duHectometers, 2, "200m"},
        {"an integer too", vttInt, cbDistance, duMeters, smAlways, duDecameters, 3, "30m"},
        {"no readable default unit: bare number in the default", vttDouble, cbDistance, duHectometers, smAlways, 0, 2,
         "2"},
    };
    for (const Case& c : cases) {
        TSimValue value(c.type, c.family, c.defaultUnit, c.rule);
        // The unit is set before the number, so the number below is meant in that unit: 2 with
        // metric tons is two tons.
        if (c.unit)
            value.SetMeasure(c.unit);
        // The setter must fit the type of the value, since the typed accessors raise on a
        // mismatch.
        if (c.type == vttInt)
            value.SetIntVal(static_cast<int>(c.number));
        else
            value.SetDoubleVal(c.number);
        EXPECT_EQ(Saved(value), c.expected) << c.what;
    }
}

TEST(SimValue, ConvertingOnSaveLeavesTheStoredValueAlone)
{
    TSimValue value(vttDouble, cbPressure, puPsi, smConvert);
    value.SetMeasure(puBar);
    value.SetDoubleVal(5);
    // The text is not needed here. Saving converts 5 bar to psi for the output, and the stored
    // number and unit must come through unchanged.
    Saved(value);
    EXPECT_EQ(value.GetDoubleVal(), 5);
    EXPECT_EQ(value.Measure(), puBar);
}

TEST(SimValue, TokensOfTheOtherTypes)
{
    TSimValue cardinal(vttCardinal, 0, 0, smAlways);
    // A cardinal is written as eight lower-case hexadecimal digits with leading zeros, and without
    // a unit even under smAlways.
    cardinal.SetCardinalVal(0xff00ccu);
    EXPECT_EQ(Saved(cardinal), "00ff00cc");

    TSimValue text(vttString, 0, 0, smNever);
    // Quotes and backslashes get a backslash, and the pair of carriage return and line feed
    // becomes a backslash and n. A carriage return on its own is passed on as it is.
    text.SetStringVal("a\"b\\c\r\nd\re");
    EXPECT_EQ(Saved(text), "\"a\\\"b\\\\c\\nd\re\"");

    TSimValue flag(vttBool, 0, 0, smAlways);
    // A boolean writes nothing, even when it is assigned and holds true.
    flag.SetBoolVal(true);
    EXPECT_EQ(Saved(flag), "");

    TSimValue none;
    EXPECT_EQ(Saved(none), "");

    TSimValue set(vttSet, TNames(AbcNames));
    // The names come out in the order of the table, not in the order in which they were given.
    set.SetSetString("C,A");
    EXPECT_EQ(Saved(set), "\"A,C\"");

    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smAlways);
    double x = 1.5, z = 2;
    // The third argument picks the component and the fourth the unit, where 0 keeps the current
    // one. The component in between is not set and is written as 0m.
    vertex.ChangeValue(&x, true, 0, 0);
    vertex.ChangeValue(&z, true, 2, 0);
    EXPECT_EQ(Saved(vertex), "1.5m 0m 2m");
    TSimValue bare(&TVertexObj::NewInstance, cbDistance, duMeters, smNever);
    bare.ChangeValue(&x, true, 1, 0);
    EXPECT_EQ(Saved(bare), "0 1.5 0");
}

TEST(SimValue, CompoundValueConvertedOnSaveKeepsItsNumbers)
{
    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smConvert);
    double x = 150;
    vertex.ChangeValue(&x, true, 0, duCentimeters);
    // Saved twice on purpose: if the conversion changed the stored 150, the second text would be
    // 0.015 and not 1.5.
    EXPECT_EQ(Saved(vertex), "1.5 0 0");
    EXPECT_EQ(Saved(vertex), "1.5 0 0");
    EXPECT_EQ(vertex.GetObjVal()->GetValue(0), 150);
}

TEST(SimValue, CompoundValueInAUnitWithoutShortTextGoesOutInItsDefaultUnit)
{
    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smAlways);
    double x = 1.5;
    // Hectometres have no text that could be written, so the saved form falls back to metres: 1.5
    // becomes 150m. The zeros carry the unit too, and the stored number and unit stay as they
    // were.
    vertex.ChangeValue(&x, true, 0, duHectometers);
    EXPECT_EQ(Saved(vertex), "150m 0m 0m");
    EXPECT_EQ(vertex.Measure(), duHectometers);
    EXPECT_EQ(vertex.GetObjVal()->GetValue(0), 1.5);
}

TEST(SimValue, TextIsWrittenAsJoinedQuotedLines)
{
    struct Case {
        std::vector<std::string> lines;
        std::string expected;
    };
    // A line break is written inside the quotes of the line it ends. An empty line in the middle
    // joins the string before it, so A, an empty line and B take two strings. An empty first line
    // gets a string of its own, an empty last line becomes an empty pair of quotes, and so does a
    // text without lines.
    const Case cases[] = {
        {{"A", "", "B"}, "\t\"A\\n\\n\" +\r\n\t\"B\"\r\n"},
        {{"One"}, "\t\"One\"\r\n"},
        {{"A", "B", "C"}, "\t\"A\\n\" +\r\n\t\"B\\n\" +\r\n\t\"C\"\r\n"},
        {{"", "B"}, "\t\"\\n\" +\r\n\t\"B\"\r\n"},
        {{"A", ""}, "\t\"A\\n\" +\r\n\t\"\"\r\n"},
        {{"Say \"hi\""}, "\t\"Say \\\"hi\\\"\"\r\n"},
        {{}, "\t\"\"\r\n"},
    };
    for (const Case& c : cases) {
        TStrings lines;
        for (const auto& line : c.lines)
            lines.Add(line);
        TSimValue text(vttText, 0, 0, smNever);
        text.SetTextVal(&lines);
        EXPECT_EQ(Saved(text, 1), c.expected) << lines.Text();
    }
}

TEST(SimValue, EnumNamesWithPrefix)
{
    TSimValue notch(vttEnum, TNames(NotchNames));
    notch.SetNamePrefix("TrainBrakesController");
    const int four = 4, zero = 0, past = 6;
    // The index is changed without the prefix; the prefix appears when the name is read or
    // written. Member 0, Dummy, stays bare.
    notch.ChangeValue(&four, true, 0, 0);
    EXPECT_EQ(notch.GetEnumString(), "TrainBrakesControllerReleaseStart");
    EXPECT_EQ(Saved(notch), "TrainBrakesControllerReleaseStart");
    notch.ChangeValue(&zero, true, 0, 0);
    EXPECT_EQ(notch.GetEnumString(), "Dummy");
    // An index past the names is accepted as a number, but it has no name, so the string is empty.
    notch.ChangeValue(&past, true, 0, 0);
    EXPECT_EQ(notch.GetEnumString(), "");

    notch.SetEnumString("trainbrakescontrollerreleasestart");
    EXPECT_EQ(notch.GetEnumVal(), 4);
    EXPECT_TRUE(notch.Assigned());
    // The full name with its prefix is required. The message is the refused text itself, and the
    // failed reading leaves the value unassigned although it was assigned before.
    EXPECT_EQ(Message([&] { notch.SetEnumString("ReleaseStart"); }), "ReleaseStart");
    EXPECT_FALSE(notch.Assigned());
    notch.SetEnumString("Dummy");
    EXPECT_EQ(notch.GetEnumVal(), 0);
}

// Names kept as a view of a table behave as names copied into the value,
// through every reading and writing of the value, its list and a copy of it.
TEST(SimValue, TableNamesActAsCopiedNames)
{
    for (const TSimValType type : {vttEnum, vttSet}) {
        SCOPED_TRACE(type == vttEnum ? "enumeration" : "set");
        // The same names reach the two values in different ways: one gets a list at construction,
        // the other starts with an empty list and is then pointed at the table.
        TSimValue copied(type, TNames(NotchNames)), viewed(type, TNames());
        viewed.SetTableNames(NotchNames);
        for (TSimValue* value : {&copied, &viewed})
            value->SetNamePrefix("TrainBrakesController");
        // Compares the two values in text, assigned mark, equality and content. The branch is
        // needed because the enumeration getters raise on a set and the set getters on an
        // enumeration.
        const auto same = [&](const char* what) {
            SCOPED_TRACE(what);
            EXPECT_EQ(Saved(viewed), Saved(copied));
            EXPECT_EQ(viewed.Assigned(), copied.Assigned());
            EXPECT_TRUE(viewed.Compare(&copied));
            if (type == vttEnum) {
                EXPECT_EQ(viewed.GetEnumString(), copied.GetEnumString());
                EXPECT_EQ(viewed.GetEnumVal(), copied.GetEnumVal());
            } else {
                EXPECT_EQ(viewed.GetSetString(), copied.GetSetString());
                EXPECT_EQ(viewed.GetSetVal(), copied.GetSetVal());
            }
        };
        const std::vector<std::string> texts = type == vttEnum
            ? std::vector<std::string>{"Dummy", "trainbrakescontrollerreleasestart", "ReleaseStart", "Nothing"}
            : std::vector<std::string>{"TrainBrakesControllerReleaseStart,trainbrakescontrollerdummy", "Dummy,Nothing"};
        // The texts include names without the prefix and unknown ones. The state is compared after
        // a failure as well, since a refused text also changes the value.
        for (const std::string& text : texts) {
            std::string errors[2];
            // Run 0 is the value with copied names and run 1 the one with the table. A text that
            // raises nothing gives the marker text, so the comparison also covers success.
            for (int i = 0; i < 2; ++i)
                errors[i] = Message([&] {
                    TSimValue& value = i == 0 ? copied : viewed;
                    if (type == vttEnum)
                        value.SetEnumString(text);
                    else
                        value.SetSetString(text);
                });
            EXPECT_EQ(errors[1], errors[0]) << text;
            same(text.c_str());
        }
        // For the six names these are the first and last index, one past the end and one before
        // the start.
        for (const int32_t index : {0, 5, 6, -1}) {
            for (TSimValue* value : {&copied, &viewed})
                value->ChangeValue(&index, true, 0, 0);
            same(std::to_string(index).c_str());
        }
        TSimValue copy;
        copy.Assign(&viewed);
        EXPECT_EQ(Saved(copy), Saved(viewed));
        // Names is called on the viewed value for the first time here, after the other
        // comparisons. The last check makes sure that asking for the list has not changed its
        // behaviour.
        EXPECT_EQ(viewed.Names().Count(), copied.Names().Count());
        for (int i = 0; i < copied.Names().Count(); ++i)
            EXPECT_EQ(viewed.Names().Strings(i), copied.Names().Strings(i));
        same("after the list was asked for");
    }
}

TEST(SimValue, EnumAliasesReadAsTheirMemberAndFireEveryTime)
{
    TSimValue system(vttEnum, TNames(BrakeSystemNames));
    system.SetAliasNames(TAliasNames{BrakeSystemAlias, BrakeSystemAliasObjs});
    int fired = 0;
    system.SetOnChange([&](TSimValue*) { ++fired; });
    // The alias is translated while reading, so the value holds member 0 and is written under that
    // member's own name.
    system.SetEnumString("Single_pipe_vacuum");
    EXPECT_EQ(system.GetEnumVal(), 0);
    EXPECT_EQ(Saved(system), "Vacuum_single_pipe");
    system.SetEnumString("EP_BRAKE");
    EXPECT_EQ(system.GetEnumVal(), 4);
    // EP is the member that the value already holds, and still the event fires: three readings,
    // three calls.
    system.SetEnumString("EP");
    EXPECT_EQ(fired, 3);
}

TEST(SimValue, SetNamesWithGapsUnknownsAndAliases)
{
    struct Case {
        const char* text;
        unsigned mask;
        const char* error;  // nullptr: assigned
    };
    // Blanks around a name and empty entries are skipped. Unknown names do not stop the reading:
    // the known ones still enter the mask, then the unknown ones are raised together, as in Y, A
    // and Z, where A gives 1. After such an error the value is unassigned, whereas an empty text
    // assigns an empty set.
    const Case cases[] = {
        {"A, B,,C", 7, nullptr},
        {"A,X", 1, "X"},
        {" c ", 4, nullptr},
        {"", 0, nullptr},
        {"Y, A,Z ", 1, "Y,Z "},
    };
    for (const Case& c : cases) {
        TSimValue set(vttSet, TNames(AbcNames));
        if (c.error)
            EXPECT_EQ(Message([&] { set.SetSetString(c.text); }), c.error) << c.text;
        else
            EXPECT_NO_THROW(set.SetSetString(c.text)) << c.text;
        EXPECT_EQ(set.GetSetVal(), c.mask) << c.text;
        EXPECT_EQ(set.Assigned(), c.error == nullptr) << c.text;
    }

    TSimValue equipment(vttSet, TNames(EquipmentNames));
    equipment.SetAliasNames(TAliasNames{EquipmentAlias, EquipmentAliasObjs});
    // handbrake is bit 0 and the alias adds 128, which makes 129. Written back, the alias turns
    // into the member name ep_brake.
    equipment.SetSetString("handbrake,ep_brakes");
    EXPECT_EQ(equipment.GetSetVal(), 129u);
    EXPECT_EQ(Saved(equipment), "\"handbrake,ep_brake\"");

    TSimValue prefixed(vttSet, TNames(AbcNames));
    prefixed.SetNamePrefix("p");
    prefixed.SetSetString("pA,pC");
    EXPECT_EQ(prefixed.GetSetString(), "pA,pC");
    // The prefix belongs to each name in the list, so a bare A is unknown here.
    EXPECT_THROW(prefixed.SetSetString("A"), Exception);
}

TEST(SimValue, ChangeValueReportsRealChangesOnly)
{
    TSimValue number(vttDouble, cbForce, fuNewton, smAlways);
    int fired = 0;
    number.SetOnChange([&](TSimValue*) { ++fired; });
    const double five = 5;
    EXPECT_TRUE(number.ChangeValue(&five, true, 0, 0));
    // Neither the same number nor the default unit given explicitly is a change, so these two
    // calls return false and do not fire.
    EXPECT_FALSE(number.ChangeValue(&five, true, 0, 0));
    EXPECT_FALSE(number.ChangeValue(&five, true, 0, fuNewton));
    // The number stays 5 but now means kilonewtons, which is a real change.
    EXPECT_TRUE(number.ChangeValue(&five, true, 0, fuKiloNewton));
    EXPECT_EQ(number.Measure(), fuKiloNewton);
    // False as the second argument withdraws the assignment, and the content pointer may then be
    // null. This is the third and last event.
    EXPECT_TRUE(number.ChangeValue(nullptr, false, 0, 0));
    EXPECT_FALSE(number.Assigned());
    EXPECT_EQ(fired, 3);

    TSimValue text(vttText, 0, 0, smNever);
    TStrings lines;
    lines.Add("x");
    text.SetTextVal(&lines);
    // Withdrawing a text also empties its lines. A second time there is nothing left to withdraw,
    // so the result is false.
    EXPECT_TRUE(text.ChangeValue(nullptr, false, 0, 0));
    EXPECT_EQ(text.GetTextVal()->Count(), 0);
    EXPECT_FALSE(text.ChangeValue(nullptr, false, 0, 0));

    TSimValue string(vttString, 0, 0, smNever);
    const std::string same = "s";
    EXPECT_TRUE(string.ChangeValue(&same, true, 0, 0));
    // For a string the same content is reported as a change again, unlike for a number.
    EXPECT_TRUE(string.ChangeValue(&same, true, 0, 0));

    TSimValue flag(vttBool, 0, 0, smNever);
    const bool on = true;
    EXPECT_TRUE(flag.ChangeValue(&on, true, 0, 0));
    EXPECT_TRUE(flag.GetBoolVal());
}

TEST(SimValue, CompoundComponentsChangeThroughTheIndex)
{
    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smAlways);
    const double zero = 0, one = 1;
    // Setting an unassigned position to its stored number still makes it written.
    EXPECT_TRUE(vertex.ChangeValue(&zero, true, 1, 0));
    EXPECT_FALSE(vertex.ChangeValue(&zero, true, 1, 0));
    EXPECT_TRUE(vertex.ChangeValue(&one, true, 2, 0));
    EXPECT_EQ(vertex.GetObjVal()->GetValue(2), 1);
    // Index 3 is past the three components. The call reports no change and does not raise.
    EXPECT_FALSE(vertex.ChangeValue(&one, true, 3, 0));
}

TEST(SimValue, ComponentInAnotherUnitTakesTheOtherComponentsAlong)
{
    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smAlways);
    for (int i = 0; i < 3; ++i) {
        const double metres = i + 1;
        vertex.ChangeValue(&metres, true, i, 0);
    }
    // One edit switched to centimetres: the others are still 1 m and 3 m.
    const double centimetres = 250;
    // The 250 is taken as centimetres already, while the stored 1 and 3 metres are multiplied to
    // 100 and 300. Without that step the other two components would shrink to 1 cm and 3 cm.
    EXPECT_TRUE(vertex.ChangeValue(&centimetres, true, 1, duCentimeters));
    EXPECT_EQ(vertex.Measure(), duCentimeters);
    EXPECT_DOUBLE_EQ(vertex.GetObjVal()->GetValue(0), 100);
    EXPECT_DOUBLE_EQ(vertex.GetObjVal()->GetValue(1), 250);
    EXPECT_DOUBLE_EQ(vertex.GetObjVal()->GetValue(2), 300);
}

TEST(SimValue, CompareByType)
{
    TSimValue a(vttString, 0, 0, smNever), b(vttString, 0, 0, smNever);
    a.SetStringVal("Loco");
    b.SetStringVal("LOCO");
    // Strings compare without regard to letter case, and so do the lines of a text further down.
    EXPECT_TRUE(a.Compare(&b));
    TSimValue none1, none2;
    // Values without a type are not equal, not even to each other.
    EXPECT_FALSE(none1.Compare(&none2));
    TSimValue i(vttInt, 0, 0, smNever), d(vttDouble, 0, 0, smNever);
    // The types must agree first; an integer and a double are unequal before their numbers come
    // into play.
    EXPECT_FALSE(i.Compare(&d));
    TSimValue d2(vttDouble, 0, 0, smNever);
    d.SetDoubleVal(1.25);
    d2.SetDoubleVal(1.25);
    EXPECT_TRUE(d.Compare(&d2));
    d2.SetDoubleVal(1.5);
    EXPECT_FALSE(d.Compare(&d2));
    TSimValue t1(vttText, 0, 0, smNever), t2(vttText, 0, 0, smNever);
    TStrings l1, l2;
    l1.Add("Ab");
    l2.Add("aB");
    t1.SetTextVal(&l1);
    t2.SetTextVal(&l2);
    EXPECT_TRUE(t1.Compare(&t2));
    TSimValue v1(&TVertexObj::NewInstance, 0, 0, smNever), v2(&TVertexObj::NewInstance, 0, 0, smNever);
    // Two fresh vertices are equal because their components match; a difference in one component
    // is enough to end that.
    EXPECT_TRUE(v1.Compare(&v2));
    const double x = 0.2;
    v2.ChangeValue(&x, true, 0, 0);
    EXPECT_FALSE(v1.Compare(&v2));
}

TEST(SimValue, AssignTakesOverTypeUnitsNamesAndContent)
{
    TSimValue source(vttEnum, TNames(NotchNames));
    source.SetNamePrefix("EngineBrakesController");
    source.SetEnumString("EngineBrakesControllerReleaseStart");
    TSimValue target(vttDouble, cbMass, muKilograms, smAlways);
    // The target gives up its own type: from a mass in kilograms it becomes an enumeration with
    // family 0 and unit 0.
    target.Assign(&source);
    EXPECT_EQ(target.GetValueType(), vttEnum);
    EXPECT_EQ(target.GetEnumString(), "EngineBrakesControllerReleaseStart");
    EXPECT_TRUE(target.Assigned());
    EXPECT_EQ(target.Family(), 0);
    EXPECT_EQ(target.Measure(), 0);

    TSimValue vertex(&TVertexObj::NewInstance, cbDistance, duMeters, smAlways);
    const double x = 3;
    vertex.ChangeValue(&x, true, 0, duFeet);
    TSimValue copy;
    copy.Assign(&vertex);
    EXPECT_EQ(copy.GetValueType(), vttObject);
    EXPECT_TRUE(copy.Compare(&vertex));
    EXPECT_EQ(copy.Measure(), duFeet);
    const double y = 4;
    // The copy has its own components, so changing it must leave the 3 in the source alone.
    copy.ChangeValue(&y, true, 0, 0);
    EXPECT_EQ(vertex.GetObjVal()->GetValue(0), 3);

    TSimValue lines(vttText, 0, 0, smNever);
    TStrings text;
    text.Add("a");
    lines.SetTextVal(&text);
    TSimValue linesCopy(vttInt, 0, 0, smNever);
    linesCopy.Assign(&lines);
    // The former integer now has lines of its own. Text ends each line with carriage return and
    // line feed, the last one included.
    EXPECT_EQ(linesCopy.GetTextVal()->Text(), "a\r\n");
}

// Names, prefix, aliases and the change handler are kept apart from the
// value's other parts: assigning must still replace the first three and keep
// the handler, whichever of the two values had them.
TEST(SimValue, AssignReplacesNamesPrefixAndAliasesAndKeepsTheHandler)
{
    static const char* const AliasTexts[] = {"Other"};
    // The alias Other stands for member 2 of the notch names.
    static const int AliasMembers[] = {2};
    TSimValue rich(vttEnum, TNames(NotchNames));
    rich.SetNamePrefix("EngineBrakesController");
    rich.SetAliasNames(TAliasNames{AliasTexts, AliasMembers});
    int fired = 0;
    rich.SetOnChange([&](TSimValue*) { ++fired; });
    const TSimValue plain(vttEnum, TNames());
    EXPECT_EQ(plain.Names().Count(), 0);
    EXPECT_EQ(plain.NamePrefix(), "");
    EXPECT_EQ(plain.AliasNames().Count(), 0);
    EXPECT_FALSE(plain.OnChange());

    TSimValue copy(vttEnum, TNames());
    copy.Assign(&rich);
    EXPECT_EQ(copy.Names().Count(), rich.Names().Count());
    EXPECT_EQ(copy.NamePrefix(), "EngineBrakesController");
    // The alias is read as it stands, without the prefix that was copied along with it.
    copy.SetEnumString("Other");
    EXPECT_EQ(copy.GetEnumVal(), 2);
    EXPECT_FALSE(copy.OnChange()) << "the handler is the target's own";

    // Assigning from the plain value must clear what the target had, not merge with it. The alias
    // is then unknown and raises.
    rich.Assign(&plain);
    EXPECT_EQ(rich.Names().Count(), 0);
    EXPECT_EQ(rich.NamePrefix(), "");
    EXPECT_EQ(rich.AliasNames().Count(), 0);
    EXPECT_THROW(rich.SetEnumString("Other"), Exception);
    ASSERT_TRUE(rich.OnChange());
    const int32_t member = 1;
    // Without names the member index is still accepted. The count of one also shows that neither
    // Assign nor the refused text fired the event.
    EXPECT_TRUE(rich.ChangeValue(&member, true, 0, 0));
    EXPECT_EQ(fired, 1);
}

TEST(SimValue, SetMeasureStaysInTheFamily)
{
    TSimValue value(vttDouble, cbPressure, puPsi, smAlways);
    value.SetMeasure(puBar);
    EXPECT_EQ(value.Measure(), puBar);
    try {
        // Newton belongs to another family than pressure, so the call raises and the value stays
        // in bar.
        value.SetMeasure(fuNewton);
        ADD_FAILURE() << "nothing raised";
    } catch (const EConversionError& e) {
        // The message is compared byte for byte, so the encoding of this file has to match that of
        // the message.
        EXPECT_EQ(e.Message(), "Nekompatibilní jednotka míry");
    }
    EXPECT_EQ(value.Measure(), puBar);
    TSimValue plain(vttDouble, 0, 0, smNever);
    // A value without a family accepts 0, which means no unit, and refuses a real unit.
    EXPECT_NO_THROW(plain.SetMeasure(0));
    EXPECT_THROW(plain.SetMeasure(duMeters), EConversionError);
}

TEST(SimValue, EnumOrSetConstructorRefusesOtherTypes)
{
    // The constructor that takes a list of names is meant for enumerations and sets; another type
    // raises during construction.
    EXPECT_THROW(TSimValue(vttDouble, TNames(AbcNames)), EValueError);
}
