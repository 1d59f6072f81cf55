/*
 * Checks how numbers with units are read, from single strings up to whole files. The lowest layer
 * splits text such as "12.5kN" and looks up its unit. Above it, the query methods of the parser
 * work on the current token, cut it into number and unit nodes and leave the look-ahead on what
 * follows the value. The formula evaluator covers expressions, and its short path for a single
 * number is held against its full path. ValueFile brings a parser to the value token, and the
 * order parse, reset, step forward has to be kept before a value is queried.
 */
#include "format/EngParser.h"
#include "format/FormulaParser.h"
#include "format/TokenizerTestSupport.h"
#include "support/StringList.h"
#include "support/Units.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

using testsupport::TempDir;

// The two text parts put together give the input again, also where no number is found: "5E" fails
// with all of it counted as the number part, ".kN" fails as "." and "kN".
struct SplitCase {
    const char* text;
    bool number;
    const char* numberText;
    const char* unit;
};

TEST(SplitNumberMeasurePair, SeparatesNumberAndUnit)
{
    // The split takes the longest number from the front and does not judge the rest: "1.2.3" is
    // the number 1.2 with the unit ".3", and "5xyz" counts as a number although xyz is no known
    // unit.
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
        // 99 is longer than any text in the table, so a length the call forgets to set cannot
        // agree with the size of the unit.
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
    // The position is where reading stopped. "12g" stops at 2, and nine digits stop at 8, because
    // eight hex digits already fill 32 bits. Empty text is accepted as 0.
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
        // Starting at 1 shows that the call writes the 0 expected for "0" and for empty text.
        unsigned value = 1;
        size_t position = 99;
        EXPECT_EQ(atohex(c.text, value, position), c.ok) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
        // The values listed for refused texts are not compared; only the result and the position
        // count there.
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
    // A newton per kilogram is the same as a metre per second squared, so this text yields an
    // acceleration unit, here in mixed case.
    EXPECT_EQ(UnitOfText("n/KG"), auMeterPerSquareSeconds);
    EXPECT_EQ(UnitOfText("kN"), fuKiloNewton);
    EXPECT_EQ(UnitOfText("N/m/s"), fuFriction);
    EXPECT_EQ(UnitOfText("gal"), vuFluidGallons);
    // Zero is the answer for a text that names no unit, the empty one included.
    EXPECT_EQ(UnitOfText("xyz"), 0);
    EXPECT_EQ(UnitOfText(""), 0);
}

// A sealed registry lets each thread keep the units of short texts it has
// looked up; the answers stay those of the registry, in any case of letters,
// asked once or many times. The seal lasts, so this runs in a child.
namespace {

// Records the answers before sealing and compares those given afterwards with them. The result is
// 0 if all agree, otherwise the number of differing answers, plus 100 if the recorded answers were
// wrong from the start.
int UnitsWrongOnceSealed()
{
    // The spellings that differ only in case test that a kept answer is not handed to the wrong
    // text. The check below uses positions 0 ("kmh") and 18 ("xyz"), so new texts belong at the
    // end.
    const std::vector<std::string> texts = {"kmh", "KMH", "Kmh", "lbs", "N/kg", "n/KG", "kN", "KN", "kn",
                                            "m", "M", "mm", "in", "IN", "N/m/s", "psi/s", "gal", "gals",
                                            "xyz", "", "kg", "KG", "t", "lb", "inHg", "N/m/s/s/s", "12345678"};
    std::vector<TConvType> open;
    for (const std::string& text : texts)
        open.push_back(UnitOfText(text));
    SealConversionRegistry();
    // Without this check, a lookup that fails in the same way before and after sealing would pass.
    // 27 texts in three rounds give at most 81 differences, so 100 or more can only come from
    // here.
    int wrong = open[0] == suKmh && open[18] == 0 ? 0 : 100;
    // The first round asks for texts not yet looked up since the seal, the later rounds ask for
    // them again, when kept answers can be used.
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < texts.size(); ++i)
            wrong += UnitOfText(texts[i]) != open[i];
    return wrong;
}

}  // namespace

TEST(UnitOfTextDeathTest, KeptAnswersOfASealedRegistryAreTheRegistrys)
{
    // In this style the child starts the test program afresh instead of going on from a fork, so
    // it begins with a registry that no earlier test has used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int wrong = UnitsWrongOnceSealed();
            std::cerr << "wrong " << wrong << std::endl;
            std::exit(wrong == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "wrong 0");
}

namespace {

// A parser over "X ( <value> )" positioned as the reader leaves it before
// reading the value: the value token is current.
struct ValueFile {
    explicit ValueFile(const std::string& value)
    {
        // The body ends in a closing parenthesis, which is why most tests expect "S:)" as
        // look-ahead once the whole value has been read.
        parser = tokentest::ParseBody(dir, "X ( " + value + " )\r\n");
        parser->SetSkipComments(true);
        parser->Reset();
        parser->GetNextNode();
        parser->GetNextNode();
        // The three calls return X, the opening parenthesis and the value; the blanks between them
        // are passed over. For a value such as "( 1 )" the node is therefore the inner
        // parenthesis.
        node = parser->GetNextNode();
    }
    std::string Text() const { return tokentest::Rebuild(*parser); }

    // Declared before the parser, so it is destroyed after it: the folder outlives the parser that
    // read from it.
    TempDir dir;
    std::unique_ptr<TEngParser> parser;
    // Points into the parser's own list, so it must not be used after the parser is gone.
    TTextNode* node = nullptr;
};

}  // namespace

// A filled errorNode does not mean failure. For "2000kg" the call succeeds and still reports the
// "kg" node, so callers have to go by the result. The family tells which kind of quantity is
// wanted, with 0 for none.
struct NumberCase {
    const char* text;
    TSimValType type;
    TConvFamily family;
    bool ok;
    double value;
    TConvType unit;
    const char* errorNode;  // text of the error token, "" for none
    const char* lookup;     // token description of the look-ahead afterwards
};

TEST(QueryNumericValue, ReadsNumbersUnitsAndExpressions)
{
    // Integers are cut toward zero (-3.7 gives -3) and held at the int limit (3000000000 gives
    // 2147483647). A sum takes the unit of its first term: 1ft+12in is 2 feet. In the force family
    // t leads to kilonewtons, so 2.5*176.1t is 440.25 kN. A blank ends an unquoted value, so "12.5
    // kN" has no unit and leaves kN as the look-ahead.
    const NumberCase cases[] = {
        {"2000kg", vttDouble, cbMass, true, 2000, muKilograms, "kg", "S:)"},
        {"100kmh", vttDouble, cbVelocity, true, 100, suKmh, "kmh", "S:)"},
        {"5xyz", vttDouble, cbMass, true, 5, ForeignUnit, "xyz", "S:)"},
        {"abc", vttDouble, cbMass, false, 0, 0, "abc", "S:)"},
        {"3.7", vttInt, 0, true, 3, 0, "", "S:)"},
        {"-3.7", vttInt, 0, true, -3, 0, "", "S:)"},
        {"3000000000", vttInt, 0, true, 2147483647, 0, "", "S:)"},
        {"1e3N", vttDouble, cbForce, true, 1000, fuNewton, "N", "S:)"},
        {"12.5kN", vttDouble, cbForce, true, 12.5, fuKiloNewton, "kN", "S:)"},
        {"12.5 kN", vttDouble, cbForce, true, 12.5, 0, "", "T:kN"},
        {"1919.4N/m/s", vttDouble, cbFriction, true, 1919.4, fuFriction, "N/m/s", "S:)"},
        {"9.81N/kg", vttDouble, cbAcceleration, true, 9.81, auMeterPerSquareSeconds, "N/kg", "S:)"},
        {"10/2", vttDouble, 0, true, 5, 0, "", "S:)"},
        {"1ft+12in", vttDouble, cbDistance, true, 2, duFeet, "in", "S:)"},
        {"2.5*176.1t", vttDouble, cbForce, true, 440.25, fuKiloNewton, "t", "S:)"},
        {"5*abc 7", vttDouble, 0, false, 0, 0, "abc", "T:7"},
        {"5#c", vttDouble, 0, true, 5, 0, "", "S:)"},
        {"\"0.5*(m^3)\"", vttDouble, cbVolume, true, 0.5, vuCubicMeters, "", "S:)"},
        {"\"1.5E-5*(m^3)\"", vttDouble, cbVolume, true, 1.5e-5, vuCubicMeters, "", "S:)"},
        {"\"2 * ( 3 + 4 )\"", vttInt, 0, true, 14, 0, "", "S:)"},
        // Division by zero is an error of the expression: 0 without unit.
        {"10/0", vttDouble, 0, true, 0, 0, "", "S:)"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        ValueFile file(c.text);
        // Neither null nor a real node, so a row expecting no error node passes only if the call
        // itself sets the pointer to null.
        TTextNode* errorNode = reinterpret_cast<TTextNode*>(1);
        TConvType unit = 1;
        double value = -1;
        EXPECT_EQ(file.parser->QueryNumericValue(file.node, c.type, errorNode, unit, value, c.family), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_EQ(unit, c.unit);
        }
        EXPECT_EQ(errorNode ? std::string(errorNode->Text) : std::string(), c.errorNode);
        // Has to stop the test on failure, because Describe reads through the pointer on the next
        // line.
        ASSERT_NE(file.parser->GetLookup(), nullptr);
        EXPECT_EQ(tokentest::Describe(file.parser->GetLookup()), c.lookup);
        EXPECT_EQ(file.Text(), "X ( " + std::string(c.text) + " )\r\n") << "splitting keeps the text";
    }
}

// The original node is kept and shortened to the number, and a new node for the unit is linked in
// behind it. Pointers to the value node therefore stay usable after the split.
TEST(QueryNumericValue, SplitsNumberAndUnitIntoTwoNodes)
{
    ValueFile file("2000kg");
    TTextNode* errorNode = nullptr;
    TConvType unit = 0;
    double value = 0;
    ASSERT_TRUE(file.parser->QueryNumericValue(file.node, vttDouble, errorNode, unit, value, cbMass));
    EXPECT_EQ(file.node->TextView(), "2000");
    // For text nodes Number holds the length of the text, so it has to shrink along with it: 4 for
    // "2000", then 2 for "kg".
    EXPECT_EQ(file.node->Number, 4);
    EXPECT_TRUE(file.node->Has(naNumber));
    TTextNode* measure = file.node->Next;
    ASSERT_TRUE(IsMeasureNode(measure));
    EXPECT_EQ(measure->TextView(), "kg");
    EXPECT_EQ(measure->Number, 2);
    EXPECT_EQ(measure->Prior, file.node);
    EXPECT_EQ(errorNode, measure);
    // Taken after the first reading, when the unit node already exists, so that any growth can
    // only come from the second.
    const int count = file.parser->Count();

    // Reading the split nodes again gives the same value and adds nothing.
    file.parser->Reset();
    file.parser->GetNextNode();
    file.parser->GetNextNode();
    ASSERT_EQ(file.parser->GetNextNode(), file.node);
    ASSERT_TRUE(file.parser->QueryNumericValue(file.node, vttDouble, errorNode, unit, value, cbMass));
    EXPECT_EQ(value, 2000);
    EXPECT_EQ(unit, muKilograms);
    EXPECT_EQ(file.parser->Count(), count);
}

TEST(QueryNumericValue, QuotedNumberLosesNothingAndNonTextIsRefused)
{
    ValueFile quoted("\"42\"");
    TTextNode* errorNode = nullptr;
    TConvType unit = 0;
    double value = 0;
    EXPECT_TRUE(quoted.parser->QueryNumericValue(quoted.node, vttDouble, errorNode, unit, value, 0));
    EXPECT_EQ(value, 42);

    ValueFile paren("( 1 )");
    // The current node is a symbol here, not a text, and the query refuses it without reading on
    // to the 1 behind it.
    EXPECT_FALSE(paren.parser->QueryNumericValue(paren.node, vttDouble, errorNode, unit, value, 0));
    EXPECT_EQ(errorNode, nullptr);
    EXPECT_FALSE(paren.parser->QueryNumericValue(nullptr, vttDouble, errorNode, unit, value, 0));
}

TEST(QueryNumericValue, HostileNestingDoesNotExhaustTheStack)
{
    // A parser that recursed once for each parenthesis would need 100000 nested calls here. As
    // with division by zero, the call succeeds and the broken expression counts as 0 without a
    // unit.
    ValueFile file("\"" + std::string(100000, '(') + "1\"");
    TTextNode* errorNode = nullptr;
    TConvType unit = 1;
    double value = 1;
    EXPECT_TRUE(file.parser->QueryNumericValue(file.node, vttDouble, errorNode, unit, value, 0));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unit, 0);
}

TEST(QueryHexValue, ReadsPlainHexDigitsOnly)
{
    ValueFile good("FF00FF00");
    unsigned value = 0;
    EXPECT_TRUE(good.parser->QueryHexValue(good.node, value));
    EXPECT_EQ(value, 0xFF00FF00u);
    // The number mark is set only when the whole text is read as hex; the refused "0xFF" below
    // stays unmarked.
    EXPECT_TRUE(good.node->Has(naNumber));

    ValueFile prefixed("0xFF");
    EXPECT_FALSE(prefixed.parser->QueryHexValue(prefixed.node, value));
    EXPECT_FALSE(prefixed.node->Has(naNumber));

    ValueFile paren("( 1 )");
    EXPECT_FALSE(paren.parser->QueryHexValue(paren.node, value));
}

TEST(QueryText, JoinsQuotedPiecesIntoLines)
{
    // Pieces are joined with or without a plus sign, and only an escaped \n starts a new line:
    // "a\nb" + "c" gives "a" and "bc". One at the very end adds no empty line. Escaped quotes and
    // backslashes are resolved, while \t stays as two characters.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {R"("Line 1\n" + "Line 2")", {"Line 1", "Line 2"}},
        {R"("A" "B")", {"AB"}},
        {"\"A\\n\\n\" +\r\n\t\"B\"", {"A", "", "B"}},
        {R"("A\n")", {"A"}},
        {R"("q\"x\\y\t")", {"q\"x\\y\\t"}},
        {R"("a\nb" + "c")", {"a", "bc"}},
        {"word", {"word"}},
        {R"("")", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ValueFile file(c.text);
        TStrings lines;
        // Has to be gone afterwards, since the query replaces the contents of the list instead of
        // adding to them.
        lines.Add("old");
        file.parser->QueryText(file.node, &lines);
        EXPECT_EQ(testsupport::Texts(lines), c.lines);
        EXPECT_EQ(tokentest::Describe(file.parser->GetLookup()), "S:)");
    }
}

TEST(FormulaParser, SplitsTokensAndEvaluates)
{
    TFormulaParser formula("\"1.5E-7*(cu.ft) - 2kg\"", cbVolume);
    formula.Parse();
    // Each quote mark becomes a blank of length 1, which keeps the positions in line with the
    // source text. "2kg" is already split while parsing.
    EXPECT_EQ(tokentest::Tokens(formula),
              (std::vector<std::string>{"B:1", "T:1.5E-7", "S:*", "S:(", "T:cu.ft", "S:)", "B:1", "S:-", "B:1", "T:2",
                                        "T:kg", "B:1"}));
    // The first node is the blank for the opening quote, so the number is the second.
    const TTextNode* number = formula.First()->Next;
    EXPECT_TRUE(number->Has(naNumber));
    EXPECT_TRUE(number->Next->Next->Next->Has(naMeasure) == false) << "a unit alone stays a plain word";
    EXPECT_TRUE(formula.Last()->Prior->Has(naMeasure));

    // A unit in parentheses counts as a factor of one that carries the unit. 50t*9.81 gives 490.5
    // kN in the force family. A missing closing parenthesis is tolerated, and empty text gives 0.
    const struct {
        const char* text;
        TConvFamily family;
        double value;
        TConvType unit;
    } cases[] = {
        {"0.5*(m^3)", cbVolume, 0.5, vuCubicMeters},
        {"50t*9.81", cbForce, 490.5, fuKiloNewton},
        {"1ft+12in", cbDistance, 2, duFeet},
        {"-2+5", 0, 3, 0},
        {"(1+2", 0, 3, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        TFormulaParser parser(c.text, c.family);
        parser.Parse();
        TConvType unit = 1;
        EXPECT_DOUBLE_EQ(parser.Evaluate(unit), c.value) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
}

TEST(QueryNumericValue, ReadsEveryCorpusTokenWithoutChangingTheText)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        TEngParser parser(path.string());
        parser.Parse();
        // Taken before any value is read, because reading splits nodes while the loop below is
        // walking over them.
        const std::string before = tokentest::Rebuild(parser);
        parser.SetSkipComments(true);
        parser.Reset();
        int numbers = 0;
        while (TTextNode* node = parser.GetNextNode()) {
            TTextNode* errorNode = nullptr;
            TConvType unit = 0;
            double value = 0;
            if (IsTextNode(node) && parser.QueryNumericValue(node, vttDouble, errorNode, unit, value, 0))
                ++numbers;
        }
        EXPECT_GT(numbers, 0);
        EXPECT_EQ(tokentest::Rebuild(parser), before);
    }
}

// One number with at most one unit is evaluated without building the
// expression: it must give what the expression gives, errors included.
TEST(FormulaParser, OneNumberWithAUnitGivesWhatTheExpressionGives)
{
    const struct {
        const char* number;
        const char* unit;
        TConvFamily family;
    } cases[] = {
        {"2000", "kg", cbMass},    {"+5", "", 0},          {"12.5", "kN", cbForce}, {"5", "kg", cbDistance},
        {"5", "xyz", cbMass},      {"1e400", "", 0},       {"1e3", "N", cbForce},   {"9.81", "N/kg", cbAcceleration},
        {"100", "kmh", cbVelocity}, {"-3.7", "in", cbDistance}, {"5", "", cbMass},
        {"-0", "", 0},             {"-0", "t", cbMass},    {"1.5.2", "m", cbDistance}, {"-1e400", "kN", cbForce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + c.unit);
        // Starts empty and is filled by hand, so both ways get exactly the same number and unit
        // and no tokenizing comes between them.
        TFormulaParser formula(std::string(), c.family);
        formula.AddNumber(c.number);
        if (*c.unit)
            formula.AddUnit(c.unit);
        TConvType expressionUnit = 1;
        const double expression = formula.Evaluate(expressionUnit);
        TConvType unit = 1;
        const double number = TFormulaParser::EvaluateNumber(c.number, c.unit, c.family, unit);
        EXPECT_EQ(number, expression);
        // Zero and minus zero compare equal, so the sign needs a check of its own; the "-0" rows
        // depend on it.
        EXPECT_EQ(std::signbit(number), std::signbit(expression));
        EXPECT_EQ(unit, expressionUnit);
    }
}

// Whole numbers take a short way; they must read exactly as the general
// conversion reads them, the longest ones included (a value adds its number
// to zero, which makes a minus zero a zero either way).
TEST(FormulaParser, WholeNumbersReadAsTheGeneralConversionReadsThem)
{
    // The lengths run from one digit to beyond 64 bits. The last text is 2^64 + 1, which a
    // wrapping 64-bit counter would read as 1.
    for (const std::string text : {"0", "-0", "7", "007", "-42", "999999999999999", "-999999999999999",
                                   "1234567890123456", "99999999999999999999", "18446744073709551617"}) {
        SCOPED_TRACE(text);
        double parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        const double expected = 0.0 + parsed;
        TConvType unit = 1;
        const double number = TFormulaParser::EvaluateNumber(text, "", 0, unit);
        EXPECT_EQ(number, expected);
        EXPECT_EQ(std::signbit(number), std::signbit(expected));
        EXPECT_EQ(unit, CIllegalConvType);
    }
    // A sign that is misplaced, doubled or without digits spoils the whole text: "1-" gives 0, not
    // 1.
    for (const char* bad : {"-", "+", "+-", "1-", "--1", "+-5x"}) {
        TConvType unit = 1;
        EXPECT_EQ(TFormulaParser::EvaluateNumber(bad, "", 0, unit), 0) << bad;
        EXPECT_EQ(unit, CIllegalConvType) << bad;
    }
}
