// Evaluates the numeric expression of one value: a quoted formula such as
// "0.5*(m^3)" or the tokens of an unquoted expression such as 2.5*176.1t,
// with units, through the unit-aware calculator.
#pragma once

#include "format/StringParser.h"
#include "support/Units.h"

#include <string>
#include <string_view>

class CORVANE1_EXPORT TFormulaParser : public TStringParser {
public:
    // family: the family of the value being read.
    TFormulaParser(std::string text, TConvFamily family);

    // Splits every text token into a number and, when present, a unit token.
    const char* DoMakeTextNodeAnsi(TTextNode* node, const char* position) override;
    // TAB, LF, CR, SPACE and the double quote.
    bool IsBlank(const char* position) const override;
    // "(", ")", "+", "-", "*", "^"; "/" next to a character below "A". The
    // sign of an exponent (1.5E-7) belongs to its number.
    bool IsSymbol(const char* position) const override;

    // Tokens appended directly, for expressions taken from a document.
    void AddNumber(std::string_view text);
    void AddUnit(std::string_view text);
    void AddSymbol(char symbol);

    // The value and its unit; any error in the expression gives 0 without unit.
    double Evaluate(TConvType& unit) const;
    // The same for an expression of one number and at most one unit, the
    // usual value of a file, without building the expression's tokens.
    static double EvaluateNumber(std::string_view number, std::string_view unitText, TConvFamily family,
                                 TConvType& unit);
    // The same with the unit looked up already (none: CIllegalConvType).
    static double EvaluateNumberIn(std::string_view number, TConvType measure, TConvFamily family, TConvType& unit);

    TConvFamily Family() const { return FFamily; }

private:
    TTextNode* AddText(std::string_view text, TNodeAttribute attribute);
    double EvaluateLevel(const TTextNode*& node, int depth, TConvType& unit) const;

    std::string FText;
    TConvFamily FFamily;
};
