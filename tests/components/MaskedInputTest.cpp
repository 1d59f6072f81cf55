/*
 * Checks text against a mask as it is typed, so the unfinished "1E" passes while "1E5E" fails. The
 * style and the sign flag select the mask; text, mask, style and length limit then decide the
 * answer. The Qt validator applies such rules to an input string and may change that string first.
 */
#include "components/MaskedInput.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char* text;
    TMaskEditStyle style;
    bool signs;
    // 0 means no limit; with 3, "123" passes and "1234" does not.
    int maxLength;
    bool valid;
};

// "1e5" passes although the mask puts the exponent after a point: the point stands inside
// brackets, where a literal may be skipped. ".5" fails because the digits before the point are not
// optional.
const MaskCase MaskCases[] = {
    // Floating numbers with signs: every prefix of a number passes.
    {"", gesFloat, true, 0, true},
    {"-", gesFloat, true, 0, true},
    {"+1", gesFloat, true, 0, true},
    {"1.", gesFloat, true, 0, true},
    {"12.5E-3", gesFloat, true, 0, true},
    {"1e5", gesFloat, true, 0, true},
    {"1E", gesFloat, true, 0, true},
    {"-0.25", gesFloat, true, 0, true},
    {".5", gesFloat, true, 0, false},
    {"1.5.", gesFloat, true, 0, false},
    {"1..", gesFloat, true, 0, false},
    {"1a", gesFloat, true, 0, false},
    {"x", gesFloat, true, 0, false},
    {"--1", gesFloat, true, 0, false},
    {"1,5", gesFloat, true, 0, false},
    {"1E5E", gesFloat, true, 0, false},
    // Without signs a lone sign is refused.
    {"-", gesFloat, false, 0, false},
    {"1.5", gesFloat, false, 0, true},
    // Integers.
    {"-12", gesInt, true, 0, true},
    {"1.", gesInt, true, 0, false},
    {"-", gesInt, false, 0, false},
    {"+", gesInt, false, 0, false},
    {"123", gesInt, false, 3, true},
    {"1234", gesInt, false, 3, false},
    // Hexadecimal digits of either case, nothing else.
    {"ff", gesHex, true, 0, true},
    {"1A2b", gesHex, true, 0, true},
    {"fg", gesHex, true, 0, false},
    {"-f", gesHex, true, 0, false},
    // Free text is never checked.
    {"anything at all", gesSimple, true, 0, true},
};

TEST(MaskedInput, FollowsTheMaskOfTheStyle)
{
    for (const MaskCase& c : MaskCases) {
        const std::string mask = MaskForStyle(c.style, c.signs);
        EXPECT_EQ(ValidateMaskedInput(c.text, mask, c.style, c.maxLength), c.valid)
            << "text \"" << c.text << "\" mask \"" << mask << "\" max " << c.maxLength;
    }
}

TEST(MaskedInput, MasksOfTheStyles)
{
    EXPECT_EQ(MaskForStyle(gesFloat, true), "[{+-}]0*[.[0*][E[{+-}]0*]]");
    // Without signs the leading one goes, but the exponent keeps its own.
    EXPECT_EQ(MaskForStyle(gesFloat, false), "0*[.[0*][E[{+-}]0*]]");
    EXPECT_EQ(MaskForStyle(gesInt, true), "[{+-}]0*");
    EXPECT_EQ(MaskForStyle(gesInt, false), "0*");
    EXPECT_EQ(MaskForStyle(gesHex, false), "X*");
    EXPECT_EQ(MaskForStyle(gesSimple, true), "");
}

TEST(MaskedInput, MaskUsedUpWhileTextRemainsFails)
{
    // The letters here stand for themselves. Text may end before the mask does, but must not go on
    // after it.
    EXPECT_TRUE(ValidateMaskedInput("ab", "ab", gesInt, 0));
    EXPECT_FALSE(ValidateMaskedInput("abc", "ab", gesInt, 0));
    // A literal outside an optional stretch is required, inside it may be skipped.
    EXPECT_FALSE(ValidateMaskedInput("1", "#0", gesInt, 0));
    EXPECT_TRUE(ValidateMaskedInput("1", "[#]0", gesInt, 0));
}

TEST(MaskedInput, ValidatorTurnsACommaIntoTheSeparatorForFloats)
{
    TMaskedInputValidator validator;
    validator.SetRules(gesFloat, MaskForStyle(gesFloat, true), 0);
    QString input = "1,5";
    int pos = 3;
    EXPECT_EQ(validator.validate(input, pos), QValidator::Acceptable);
    // The comma is replaced in the caller's string, since the mask itself refuses "1,5". With the
    // integer rules below it is refused.
    EXPECT_EQ(input, "1.5");

    validator.SetRules(gesInt, MaskForStyle(gesInt, true), 0);
    input = "1,5";
    EXPECT_EQ(validator.validate(input, pos), QValidator::Invalid);
    input = "1\u00e9";
    EXPECT_EQ(validator.validate(input, pos), QValidator::Invalid);
}

} // namespace
