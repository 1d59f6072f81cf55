#include "format/EngParser.h"
#include "format/TokenizerTestSupport.h"

#include <gtest/gtest.h>

using testsupport::TempDir;

struct SplitCase {
    const char* text;
    bool number;
    const char* numberText;
    const char* unit;
};

TEST(SplitNumberMeasurePair, SeparatesNumberAndUnit)
{
    const SplitCase cases[] = {
        {"12.5kN", true, "12.5", "kN"},
        {"1.5E-3m", true, "1.5E-3", "m"},
        {"1e3N", true, "1e3", "N"},
        {"-3.7", true, "-3.7", ""},
        {"+.5in", true, "+.5", "in"},
        {"5.", true, "5.", ""},
        {"2000kg", true, "2000", "kg"},
        {"1919.4N/m/s", true, "1919.4", "N/m/s"},
        {"5xyz", true, "5", "xyz"},
        {"1.2.3", true, "1.2", ".3"},
        {"5E", false, "5E", ""},
        {"E5", false, "", "E5"},
        {"abc", false, "", "abc"},
        {"", false, "", ""},
        // A sign or a point alone is no number, and an exponent needs a
        // mantissa digit before it.
        {"-", false, "-", ""},
        {".kN", false, ".", "kN"},
        {"+E5", false, "+", "E5"},
    };
    for (const SplitCase& c : cases) {
        size_t numberLength = 99;
        size_t unitLength = 99;
        std::string_view unit;
        EXPECT_EQ(SplitNumberMeasurePair(c.text, numberLength, unit, unitLength), c.number) << c.text;
        EXPECT_EQ(std::string_view(c.text).substr(0, numberLength), c.numberText) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
        EXPECT_EQ(unitLength, unit.size()) << c.text;
    }
}

TEST(Atohex, AcceptsOnlyPlainHexDigits)
{
    const struct {
        const char* text;
        bool ok;
        unsigned value;
        size_t position;
    } cases[] = {
        {"FF00FF00", true, 0xFF00FF00u, 8}, {"80ffffca", true, 0x80FFFFCAu, 8}, {"0", true, 0, 1},
        {"", true, 0, 0},                  {"0xFF", false, 0, 1},              {"12g", false, 0x12, 2},
        {"100000000", false, 0x10000000u, 8},
    };
    for (const auto& c : cases) {
        unsigned value = 1;
        size_t position = 99;
        EXPECT_EQ(atohex(c.text, value, position), c.ok) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(UnitOfText, AliasesComeBeforeTheRegistry)
{
    EXPECT_EQ(UnitOfText("kmh"), suKmh);
    EXPECT_EQ(UnitOfText("KMH"), suKmh);
    EXPECT_EQ(UnitOfText("lbs"), muPounds);
    EXPECT_EQ(UnitOfText("gals"), vuFluidGallons);
    EXPECT_EQ(UnitOfText("n/KG"), auMeterPerSquareSeconds);
    EXPECT_EQ(UnitOfText("kN"), fuKiloNewton);
    EXPECT_EQ(UnitOfText("N/m/s"), fuFriction);
    EXPECT_EQ(UnitOfText("gal"), vuFluidGallons);
    EXPECT_EQ(UnitOfText("xyz"), 0);
    EXPECT_EQ(UnitOfText(""), 0);
}
