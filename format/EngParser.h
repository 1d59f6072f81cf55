// The tokenizer of wagon and engine files: their symbols, their header, the
// comments marked after tokenizing, and the readers of numbers with units and
// expressions, hexadecimal numbers and multi-line texts.
#pragma once

#include "format/MSTSParser.h"
#include "support/Units.h"

#include <memory>
#include <string>
#include <string_view>

class CORVANE1_EXPORT TEngParser : public TMSTSParser {
public:
    // The header characters given are ignored: vehicle files always have
    // "@" at position 7, "D" at 21 and "0" at 22. Skips blanks from the start.
    explicit TEngParser(const std::string& fileName, char16_t c22 = '0', char16_t c7 = '@', char16_t c21 = 'D');
    static std::unique_ptr<TMSTSParser> Create(const std::string& fileName, char16_t c22, char16_t c7,
                                               char16_t c21);

    // "(", ")", "#", "+", "*"; "/" only next to a character below "A", so
    // that N/m/s stays one word.
    bool IsSymbol(const char* position) const override;
    // Inside a word a "/" divides only when the word begins with a number
    // (10/2, 100kg/2); in any other word (../Common/brakes.inc, GP60/cab.s)
    // it is part of the name, as simulators read a word up to a blank or a
    // parenthesis.
    bool IsSymbolInWord(const char* wordStart, const char* position) const override;
    // Tokenizes the file, closes it, marks the comments and resets.
    void Parse() override;

    // Only text nodes; marks the node naNumber on success.
    bool QueryHexValue(TTextNode* node, unsigned& value) override;
    // A number with optional unit, an expression of tokens without blanks
    // between them (2.5*176.1t), or a quoted formula. A number and its unit
    // text become two nodes (naNumber, naMeasure); an unknown unit text gives
    // the unit ForeignUnit. For vttInt the value is the result truncated
    // toward zero (and kept within the 32-bit range).
    bool QueryNumericValue(TTextNode* node, TSimValType type, TTextNode*& errorNode, TConvType& unit,
                           double& value, TConvFamily family) override;
    // Quoted pieces joined by "+" up to the ")" of the parameter; each "\n"
    // ends a line.
    void QueryText(TTextNode* node, TStrings* lines) override;

private:
    void MarkComments();
};

// The unit id returned for a unit text that no unit has.
inline constexpr TConvType ForeignUnit = 7777;

inline bool IsOpenPar(const TTextNode* node) { return IsSymbolNodeOf(node, '('); }
inline bool IsClosePar(const TTextNode* node) { return IsSymbolNodeOf(node, ')'); }
// A text node that holds the unit of the number before it.
inline bool IsMeasureNode(const TTextNode* node) { return IsTextNode(node) && node->Has(naMeasure); }

// Hexadecimal digits from the start of the text; position = where they
// ended. False when another character (or more than 32 bits) follows.
CORVANE1_EXPORT bool atohex(std::string_view text, unsigned& value, size_t& position);

// Splits "12.5kN" into the number "12.5" and the unit text "kN"; false when
// the text does not begin with a number.
CORVANE1_EXPORT bool SplitNumberMeasurePair(std::string_view text, size_t& numberLength, std::string_view& unitText,
                                            size_t& unitLength);

// The unit of a unit text: the aliases of vehicle files first ("kmh",
// "lbs", "gals", "N/kg"), then the registry's short texts; 0 when none.
CORVANE1_EXPORT TConvType UnitOfText(std::string_view text);
