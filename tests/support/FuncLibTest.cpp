/*
 * Tests the general helpers: finding the simulator's folder in the registry, integer, array and
 * geometry functions, colour arithmetic and three-way comparison. The folder tests run on the
 * registry fixture and build on each other's values within a test, so the order of their steps
 * matters. The remaining tests need no fixture.
 */
#include "support/ColorLib.h"
#include "support/Exception.h"
#include "support/FuncLib.h"
#include "support/GenericComp.h"

#include "RegistryFixture.h"

#include <cmath>
#include <limits>

namespace {

const char* const SimulatorKey = "Software\\Microsoft\\Microsoft Games\\Train Simulator\\1.0";
const char* const UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Train Simulator 1.0";

}  // namespace

using FindMSTSPathTest = RegistryTest;

TEST_F(FindMSTSPathTest, UninstallStringForms)
{
    struct Case {
        const char* uninstall;
        const char* folder;
    };
    // The folder is what precedes the program name, with a closing backslash; a bare program name
    // has none and gives an empty text.
    const Case cases[] = {
        {"\"C:\\Games\\Train Simulator\\uninst.exe\" /u", "C:\\Games\\Train Simulator\\"},
        {"C:\\TS\\setup.exe /u", "C:\\TS\\"},
        {"  C:\\TS\\setup.exe  ", "C:\\TS\\"},
        {"\"C:\\TS\\setup.exe", "\"C:\\TS\\"},  // no closing quote: kept with the opening one
        {"C:setup.exe /x", "C:\\"},  // the drive colon ends the folder part
        {"setup.exe", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // No Path value is set in this test, so the search gets as far as the uninstall string,
        // which each round overwrites.
        SetMachineValue(UninstallKey, "UninstallString", c.uninstall);
        EXPECT_EQ(FindMSTSPath(), c.folder) << c.uninstall;
    }
}

TEST_F(FindMSTSPathTest, PathValueComesFirst)
{
    EXPECT_EQ(FindMSTSPath(), "");
    SetMachineValue(UninstallKey, "UninstallString", "C:\\TS\\setup.exe /u");
    SetMachineValue(SimulatorKey, "Path", "D:\\MSTS");
    // A missing closing backslash is added; the next check shows that an existing one is not
    // doubled.
    EXPECT_EQ(FindMSTSPath(), "D:\\MSTS\\");
    SetMachineValue(SimulatorKey, "Path", "D:\\MSTS\\");
    EXPECT_EQ(FindMSTSPath(), "D:\\MSTS\\");
    // An unreadable value counts as missing.
    TRegistry registry(rrLocalMachine);
    ASSERT_TRUE(registry.OpenKey(SimulatorKey, false));
    // Binary data under Path cannot be read as a string, so the search falls back to the uninstall
    // string set earlier.
    registry.WriteBinaryData("Path", "xy");
    EXPECT_EQ(FindMSTSPath(), "C:\\TS\\");
    // The user's root is not consulted.
    TRegistry user;
    ASSERT_TRUE(user.OpenKey(SimulatorKey, true));
    user.WriteString("Path", "E:\\Other");
    EXPECT_EQ(FindMSTSPath(), "C:\\TS\\");
}

TEST(FuncLib, IntegerHelpers)
{
    // The halves are signed 16-bit numbers: 0xFFFF is -1 and 0xFFFE is -2.
    EXPECT_EQ(LOINT(0x0002FFFF), -1);
    EXPECT_EQ(HIINT(0x0002FFFF), 2);
    EXPECT_EQ(LOINT(static_cast<int32_t>(0xFFFE1234u)), 0x1234);
    EXPECT_EQ(HIINT(static_cast<int32_t>(0xFFFE1234u)), -2);

    int remainder = 0;
    // Division cuts towards zero and the remainder takes the sign of the dividend: -3 * 2 - 1 =
    // -7.
    EXPECT_EQ(ModDiv(-7, 2, &remainder), -3);
    EXPECT_EQ(remainder, -1);
    EXPECT_EQ(ModDiv(7, 2), 3);
    EXPECT_THROW(ModDiv(1, 0), Exception);

    unsigned count = 1;
    // Returns the value before the decrement and stops at 0, where an unsigned count would
    // otherwise wrap.
    EXPECT_EQ(SafeDec(count), 1u);
    EXPECT_EQ(SafeDec(count), 0u);
    EXPECT_EQ(count, 0u);

    EXPECT_TRUE(Between(5, 5, 6));
    // Between needs its bounds in order, while BetweenEx takes them either way round.
    EXPECT_FALSE(Between(5, 6, 5));
    EXPECT_TRUE(BetweenEx(5, 6, 5));
    EXPECT_TRUE(BetweenEx(0.5, 1.0, 0.0));
    EXPECT_FALSE(BetweenEx(1.5, 1.0, 0.0));

    int a = 1, b = 2;
    SwapVal(a, b);
    EXPECT_EQ(a, 2);
    int x = 0, y = 0;
    void* target = &x;
    // The result tells whether the pointer changed.
    EXPECT_FALSE(ReplacePointer(target, &x));
    EXPECT_TRUE(ReplacePointer(target, &y));
    EXPECT_EQ(target, &y);
}

TEST(FuncLib, ArraysAndMemory)
{
    int32_t src[] = {1, 2, 3};
    int32_t dst[] = {0, 0, 9, 9};
    // The numbers are highest indexes, not counts: dst offers elements 0 to 1, so two of the three
    // source elements are copied and dst[2] keeps its 9.
    CopyArray(dst, 1, src, 2);
    EXPECT_EQ(dst[1], 2);
    EXPECT_EQ(dst[2], 9);
    // A null target is accepted and nothing is copied.
    CopyArray(nullptr, 1, src, 2);
    EXPECT_TRUE(EqualArray(src, 1, dst, 1));
    EXPECT_FALSE(EqualArray(src, 2, dst, 2));
    // Different highest indexes make arrays unequal, even where the common elements match.
    EXPECT_FALSE(EqualArray(src, 1, dst, 2));

    const double v1[] = {1.0, 0.0, 2.0};
    const double v2[] = {1.0, -0.0, 2.0};
    EXPECT_TRUE(EqualVertex(v1, v1));
    EXPECT_FALSE(EqualVertex(v1, v2));  // bit for bit: 0 and -0 differ

    uint32_t words[3] = {0, 0, 7};
    // Here the last argument is a count, so the third word keeps its 7.
    FillDWord(words, 0xABCD, 2);
    EXPECT_EQ(words[1], 0xABCDu);
    EXPECT_EQ(words[2], 7u);
    MemZero(words, sizeof words);
    EXPECT_EQ(words[2], 0u);

    TStackAlloc small(5);
    // The size is rounded up from 5 to 8, and the added bytes are zero as well. 5000 is already a
    // multiple of 8 and stays.
    EXPECT_EQ(small.Size(), 8u);
    EXPECT_EQ(small.Data()[7], 0);
    TStackAlloc large(5000);
    EXPECT_EQ(large.Size(), 5000u);
    large.Data()[4999] = 'x';
}

TEST(FuncLib, Geometry)
{
    TRect r{10, 20, 5, 8};
    // Left and right, and top and bottom, are swapped where they are reversed: 10, 20, 5, 8
    // becomes 5, 8, 10, 20.
    EnsureValidRect(r);
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 8);
    EXPECT_EQ(RectWidth(r), 5);
    EXPECT_EQ(RectHeight(r), 12);
    TPoint points[5];
    RectToPoints(r, points);
    // The corners lie inside the rectangle, so right 10 gives 9 and bottom 20 gives 19. The fifth
    // point repeats the first to close the outline.
    EXPECT_TRUE(EqualPoint(points[1], TPoint{9, 8}));
    EXPECT_TRUE(EqualPoint(points[2], TPoint{9, 19}));
    EXPECT_TRUE(EqualPoint(points[4], points[0]));

    TPoint p = PointFromSmallInt(-1, 2);
    OffsetPoint(p, 1, 0);
    EXPECT_TRUE(EqualPoint(p, TPoint{0, 2}));
    EXPECT_TRUE(NullSize(ASIZE(0, 0)));
    EXPECT_FALSE(NullSize(ASIZE(0, 1)));
    // Zero counts as positive on both axes.
    EXPECT_EQ(Quadrant({0, 0}), 1);
    EXPECT_EQ(Quadrant({-1, 0}), 2);
    EXPECT_EQ(Quadrant({-1, -1}), 3);
    EXPECT_EQ(Quadrant({0, -1}), 4);
}

TEST(ColorLib, Channels)
{
    // Red is the lowest byte, then green, blue and alpha.
    const TColorValue c = 0x80112233;
    EXPECT_EQ(GetRed(c), 0x33);
    EXPECT_EQ(GetGreen(c), 0x22);
    EXPECT_EQ(GetBlue(c), 0x11);
    EXPECT_EQ(GetAlpha(c), 0x80);
    EXPECT_EQ(GetRed16(c), 0x3300);
    EXPECT_EQ(SetAlpha(0x00112233, 0xFF), 0xFF112233u);
    // A channel value is cut to eight bits, so 0x1FF gives FF and does not spill into blue.
    EXPECT_EQ(SetGreen(c, 0x1FF), 0x8011FF33u);
    EXPECT_EQ(ReverseRGB(0x80112233), 0x80332211u);
    // Channels stop at FF and 0, and alpha is kept: F0 + 20 gives FF here, and 10 - 18 gives 0
    // below.
    EXPECT_EQ(FadeColor(0x80F01020, 0x20), 0x80FF3040u);
    EXPECT_EQ(FadeColor(0x80F01020, -0x18), 0x80D80008u);
    // DarkenColor subtracts per channel without such a stop: blue 10 - 20 wraps to F0. Alpha
    // becomes 0.
    EXPECT_EQ(DarkenColor(0x80102030, 0x00201010), 0x00F01020u);
    // The second code's operation byte AA moves to the top byte; the rest comes from the first
    // code.
    EXPECT_EQ(MakeRop4(0x00CC0020, 0x00AA0029), 0xAACC0020u);
}

TEST(GenericComp, ThreeWay)
{
    // Subtracting these two would overflow and turn the sign round, so the result must come from
    // comparisons.
    EXPECT_EQ(Compare(int32_t(2147483647), int32_t(-2)), 1);
    EXPECT_EQ(Compare(uint32_t(2147483647), uint32_t(0xFFFFFFFE)), -1);
    EXPECT_EQ(Compare(uint8_t(3), uint8_t(3)), 0);
    EXPECT_EQ(Compare(1.5, 1.0), 1);
    EXPECT_EQ(Compare(1.0f, 2.0f), -1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With a NaN the result is -1 in either order, so such values have no consistent place in a
    // sort.
    EXPECT_EQ(Compare(nan, 1.0), -1);
    EXPECT_EQ(Compare(1.0, nan), -1);
    int items[2];
    EXPECT_EQ(Compare(static_cast<const void*>(&items[1]), static_cast<const void*>(&items[0])), 1);
}
