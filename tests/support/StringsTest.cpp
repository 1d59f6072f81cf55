/*
 * Checks the text helpers, most of them with tables of inputs and expected results: escaping,
 * comparison without case, paths with backslashes, quotes, numbers as text and temporary file
 * names. The functions are tested independently of each other, except that the escaping test sends
 * a text through MakeCStyleString and back. In the C++ literals each backslash is doubled, so
 * "\\\\" stands for two in the tested text.
 */
#include "support/Units.h"
#include "support/Strings.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

TEST(Strings, EscapingRoundTrip)
{
    const std::string text = "a\"b\\c\r\n";
    const std::string escaped = MakeCStyleString(text, '"');
    EXPECT_EQ(escaped, "\"a\\\"b\\\\c\\n\"");
    // MakePascalStyleString expects the text without its enclosing quotes, so they are removed
    // first, once by position and once by StripQuotes. The two characters \n come back as CR LF,
    // which makes the round trip exact.
    EXPECT_EQ(MakePascalStyleString(escaped.substr(1, escaped.size() - 2)), text);
    EXPECT_EQ(MakePascalStyleString(StripQuotes(escaped, '"')), text);

    // Without a quote nothing encloses the text; double quotes are escaped anyway.
    EXPECT_EQ(MakeCStyleString("x\"y", '\0'), "x\\\"y");
    // A single quote encloses the text but isn't escaped inside it, unlike the double quote.
    EXPECT_EQ(MakeCStyleString("'", '\''), "'''");
    // A lone CR or LF is copied; only CR LF becomes \n.
    EXPECT_EQ(MakeCStyleString("a\rb\nc\n\r", '\0'), "a\rb\nc\n\r");
}

TEST(Strings, SameTextIgnoresOnlyAsciiLetterCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"BrakeSystemType", "brakesystemtype", true},
        {"KN", "kn", true},
        {"", "", true},
        {"Light", "Lights", false},
        {"Light", "", false},
        // '@' and '`' sit next to the letters: a fold by subtraction alone would match them.
        {"@", "`", false},
        {"[", "{", false},
        {"Štěrk", "štěrk", false},
        {"Štěrk", "Štěrk", true},
    };
    // Compared in both directions, so a length check that looks at one side alone would show.
    // Bytes outside ASCII must match exactly, which is why Š and š differ.
    for (const Case& c : cases) {
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameText(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(StartsWithText("Software\\Quorlin", "SOFTWARE\\"));
    EXPECT_FALSE(StartsWithText("Soft", "Software"));
}

TEST(Strings, PascalStyleKeepsUnknownEscapes)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // An escaped backslash uses up both its characters: in a\\n the n that follows is plain text,
    // not a line end. Unknown escapes and a backslash at the very end stay as they are.
    const Case cases[] = {
        {"end\\", "end\\"},
        {"\\t\\x", "\\t\\x"},
        {"a\\\\n", "a\\n"},
        {"\\\\\\\"", "\\\""},
        {"\\n\\n", "\r\n\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakePascalStyleString(c.text), c.expected) << c.text;
}

TEST(Strings, PascalStylePath)
{
    EXPECT_EQ(MakePascalStylePath("..\\\\Sound\\\\x.wav"), "..\\Sound\\x.wav");
    EXPECT_EQ(MakePascalStylePath("a/b//c"), "a\\b\\c");
    EXPECT_EQ(MakePascalStylePath("a\\b"), "a\\b");
    // Three backslashes become two: the first two merge into one and the third is copied.
    EXPECT_EQ(MakePascalStylePath("a\\\\\\b"), "a\\\\b");
}

TEST(Strings, CreateRelativePath)
{
    // The result leads from base to path and ends in a backslash, whether or not the inputs do. An
    // empty result means that there is no relative path or no need for one, so a caller can't tell
    // these cases apart.
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        // two levels up, then down into the sibling
        {"C:\\TS\\Trains\\Trainset\\Loco2\\Sound\\", "C:\\TS\\Trains\\Trainset\\Loco\\Sound\\", "..\\..\\Loco2\\Sound\\"},
        // below the base; letters compare without case, the path keeps its own
        {"c:\\ts\\Loco\\Sound", "C:\\TS\\LOCO", "Sound\\"},
        // an ancestor: one step per level
        {"C:\\TS", "C:\\TS\\Loco\\Sound\\", "..\\..\\"},
        // names sharing a beginning: climb out of Loco as well
        {"C:\\TS\\Loco2", "C:\\TS\\Loco", "..\\Loco2\\"},
        {"C:\\TS\\Loco", "C:\\TS\\Loco2\\", "..\\Loco\\"},
        // equal folders and different drives: none
        {"C:\\TS\\Loco\\", "c:\\ts\\loco", ""},
        {"D:\\TS\\Loco", "C:\\TS\\Loco", ""},
        {"", "C:\\TS", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreateRelativePath(c.path, c.base), c.expected) << c.path << " from " << c.base;
}

TEST(Strings, IsRelativePath)
{
    struct Case {
        const char* path;
        bool relative;
        const char* rest;
    };
    // rest is what remains after the leading dots and backslashes, or the whole text if the path
    // isn't relative. The dots need no backslash after them: ..x leaves x, and ...\x loses two
    // dots and keeps .\x.
    const Case cases[] = {
        {"..\\..\\x", true, "x"},
        {".\\x", true, "x"},
        {"..x", true, "x"},
        {"...\\x", true, ".\\x"},
        {"x\\y", false, "x\\y"},
        {"", false, ""},
        {"..\\", true, ""},
    };
    for (const Case& c : cases) {
        // A view into the tested path, not a copy; it is valid as long as that text is.
        std::string_view rest;
        EXPECT_EQ(IsRelativePath(c.path, &rest), c.relative) << c.path;
        EXPECT_EQ(rest, c.rest) << c.path;
    }
    EXPECT_TRUE(IsRelativePath("..\\x"));
}

TEST(Strings, PackPath)
{
    struct Case {
        const char* path;
        bool result;
        const char* packed;
    };
    // Each step up cancels the nearest folder still left before it: in A\B\C\..\..\D the first
    // removes C and the second B, which gives A\D. A path that begins with .. has nothing to
    // cancel and fails.
    const Case cases[] = {
        {"C:\\A\\B\\..\\C\\file", true, "C:\\A\\C\\file"},
        {"C:\\..\\x", true, "x"},
        {"..\\x\\y", false, ""},
        {"ab", false, ""},
        {"A\\B\\C\\..\\..\\D", true, "A\\D"},
        {"AB\\..\\C", true, "C"},
        {"C:\\A\\file", true, "C:\\A\\file"},
        // a ".." that ends a name is not a step up
        {"C:\\A..\\B\\x", true, "C:\\A..\\B\\x"},
        // climbing above the start leaves an unresolvable group
        {"AB\\..\\..\\x", false, ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a failed call empties the result instead of leaving the
        // old text.
        std::string packed = "stale";
        EXPECT_EQ(PackPath(c.path, packed), c.result) << c.path;
        EXPECT_EQ(packed, c.packed) << c.path;
    }
}

TEST(Strings, QuotesAndCharacters)
{
    EXPECT_EQ(StripQuotes("\"abc\"", '"'), "abc");
    // The opening quote decides: without it the text stays whole, closing quote included; with it
    // a missing closing quote doesn't matter.
    EXPECT_EQ(StripQuotes("\"abc", '"'), "abc");
    EXPECT_EQ(StripQuotes("abc\"", '"'), "abc\"");
    EXPECT_EQ(StripQuotes("\"", '"'), "");
    EXPECT_EQ(StripQuotes(static_cast<const char*>(nullptr), '"'), "");

    // Local arrays rather than literals, so a call that ends the text in place has memory it may
    // write to.
    char buffer[] = "'x y'";
    EXPECT_STREQ(ExtractQuotedStr(buffer, '\''), "x y");
    char lone[] = "'";
    EXPECT_STREQ(ExtractQuotedStr(lone, '\''), "");
    char plain[] = "x'";
    EXPECT_STREQ(ExtractQuotedStr(plain, '\''), "x'");

    std::string text = "a\\b\\c";
    EXPECT_EQ(ReplaceChar(text, '\\', '/'), 2);
    EXPECT_EQ(text, "a/b/c");
    std::string empty;
    EXPECT_EQ(ReplaceChar(empty, 'a', 'b'), 0);
    EXPECT_EQ(LastChar("ab"), 'b');
    EXPECT_EQ(LastChar(""), '\0');
}

TEST(Strings, NumberTexts)
{
    // The flag tells whether there is a value; false gives an empty text whatever the number is.
    EXPECT_EQ(SafeFloatToStr(1.5, false), "");
    EXPECT_EQ(SafeFloatToStr(1.5, true), "1.5");
    EXPECT_EQ(FloatToStrG(0.1), "0.1");
    EXPECT_EQ(FloatToStrG(-250), "-250");
    // Fifteen significant digits. 123456789012345 just fits and is written out, while 1e15 needs a
    // sixteenth and changes to the exponent form; at the small end the change comes between 0.0001
    // and 0.00001.
    EXPECT_EQ(FloatToStrG(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(FloatToStrG(0.0001), "0.0001");
    EXPECT_EQ(FloatToStrG(0.00001), "1E-5");
    EXPECT_EQ(FloatToStrG(1.5e-7), "1.5E-7");
    EXPECT_EQ(FloatToStrG(123456789012345.0), "123456789012345");
    EXPECT_EQ(FloatToStrG(1e15), "1E15");
    EXPECT_EQ(FloatToStrG(-0.0), "0");
    EXPECT_EQ(FloatToStrG(std::numeric_limits<double>::quiet_NaN()), "NAN");

    // Filled with zeros to six digits, with more where the number needs them.
    EXPECT_EQ(SafeHexToStr(0xFF, true), "0000FF");
    EXPECT_EQ(SafeHexToStr(0xFF80FF00u, true), "FF80FF00");
    EXPECT_EQ(SafeHexToStr(1, false), "");

    EXPECT_EQ(SafeStrToFloat(""), 0);
    EXPECT_EQ(SafeStrToFloat(" 2.5 "), 2.5);
    EXPECT_EQ(SafeStrToFloat("-1e3"), -1000);
    EXPECT_EQ(SafeStrToFloat("+.5"), 0.5);
    // Refused although C's strtod would read several of them: inf, nan and 0x10. Spaces around a
    // number are accepted, but a space alone is an error, unlike the empty text, which is 0. 1e999
    // is beyond the range of a double.
    for (const char* bad : {"1,5", "abc", "inf", "nan", " ", "1.5x", "--1", "0x10", "1e999"})
        EXPECT_THROW(SafeStrToFloat(bad), EConversionError) << bad;

    EXPECT_EQ(SafeStrToHex(""), 0);
    EXPECT_EQ(SafeStrToHex("ff"), 255);
    // All 32 bits may be used, so the largest input comes back as -1. Leading zeros don't count
    // towards the limit: 000000010 has nine digits and is 16, while 100000000 needs a 33rd bit and
    // throws.
    EXPECT_EQ(SafeStrToHex("FFFFFFFF"), -1);
    EXPECT_EQ(SafeStrToHex("000000010"), 16);
    for (const char* bad : {"g", "-1", "100000000", " 1", "0x1"})
        EXPECT_THROW(SafeStrToHex(bad), EConversionError) << bad;
}

TEST(Strings, TemporaryNames)
{
    testsupport::TempDir dir;
    // Number 0 asks for an unused name and creates the file, which is why the second call must
    // return another one. Three characters of the prefix are used, so crvxyz gives crv.
    const std::string created = GetTempFileNameString(dir.Path().string(), "crvxyz", 0);
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(std::filesystem::path(created).parent_path(), dir.Path());
    EXPECT_EQ(std::filesystem::path(created).filename().string().substr(0, 3), "crv");
    EXPECT_TRUE(std::filesystem::exists(created));
    EXPECT_NE(GetTempFileNameString(dir.Path().string(), "crv", 0), created);

    // Any other number is put into the name as four hexadecimal digits, and no file is created.
    // The slash at the end of the folder isn't doubled.
    const std::string named = GetTempFileNameString(dir.Path().string() + "/", "crv", 0x1AB);
    EXPECT_EQ(named, (dir.Path() / "crv01AB.tmp").string());
    EXPECT_FALSE(std::filesystem::exists(named));
    EXPECT_EQ(GetTempFileNameString(dir.File("missing"), "crv", 0), "");

    EXPECT_EQ(LastChar(GetTempPathString()), '/');
}
