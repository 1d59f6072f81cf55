/*
 * Turns an arithmetic expression with units into one value and its unit. Tokens come either from
 * the constructor's text, cut up by the blank, symbol and text-node overrides, or from direct
 * appends; both end in the same node list. Evaluate walks that list and feeds a calculator,
 * recursing at each parenthesis with a shared cursor. Failures travel as exceptions up to the
 * evaluating entry point, which turns them into 0 with CIllegalConvType.
 */
#include "format/FormulaParser.h"

#include "support/Translate.h"
#include "format/Calculator.h"
#include "format/EngParser.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>

namespace {

// Deep enough for any real formula, shallow enough for the stack.
constexpr int MaxNesting = 64;

bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }

double NumberOf(std::string_view text)
{
    // from_chars accepts no leading plus sign, so it has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Most numbers of a file are whole; up to 15 digits they are exact as a
    // double, so they need no general conversion (a minus zero stays one).
    if (const bool negative = !text.empty() && text.front() == '-'; text.size() - negative - 1 < 15) {
        // An empty text or a lone minus makes the unsigned length above wrap round, so it skips
        // this path and from_chars refuses it. "-12" starts at index 1 and gives 12, then -12;
        // "1.5" stops at the point and falls through to the general conversion.
        uint64_t whole = 0;
        size_t i = negative;
        while (i < text.size() && IsDigit(static_cast<unsigned char>(text[i])))
            whole = whole * 10 + static_cast<unsigned>(text[i++] - '0');
        if (i == text.size())
            return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12abc" is caught by the
    // end check; a value out of range such as 1e999 is caught by the error code.
    if (error != std::errc() || end != text.data() + text.size())
        throw Exception(Filled(QCoreApplication::translate("Errors", "Invalid number <%1>"), std::string(text)));
    return value;
}

}  // namespace

TFormulaParser::TFormulaParser(std::string text, TConvFamily family) : FText(std::move(text)), FFamily(family)
{
    // The member is passed because the parameter has already been moved from.
    SetBuffer(FText.data(), FText.size());
}

bool TFormulaParser::IsBlank(const char* position) const
{
    // Counting the quote as a blank lets a quoted formula be read without stripping its quotes
    // first.
    switch (CharAt(position)) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '"':
        return true;
    default:
        return false;
    }
}

bool TFormulaParser::IsSymbol(const char* position) const
{
    switch (CharAt(position)) {
    case '(':
    case ')':
    case '*':
    case '^':
        return true;
    case '+':
    case '-': {
        const unsigned before = CharBefore(position);
        // In "1.5E-7" the minus follows E, precedes a digit and has the 5 two places back, so it
        // stays in the number. The distance test keeps that look back inside the buffer.
        const bool exponentSign = (before == 'E' || before == 'e') && IsDigit(CharAfter(position))
            && position - BufStart() >= 2 && (IsDigit(CharAt(position - 2)) || CharAt(position - 2) == '.');
        return !exponentSign;
    }
    case '/':
        // Between two letters the slash belongs to a unit, so "km/h" stays whole; "5/2" and
        // "m/(s)" are divided.
        return CharBefore(position) < 'A' || CharAfter(position) < 'A';
    default:
        return false;
    }
}

const char* TFormulaParser::DoMakeTextNodeAnsi(TTextNode* node, const char* position)
{
    const char* end = TStringParser::DoMakeTextNodeAnsi(node, position);
    size_t numberLength = 0;
    size_t unitLength = 0;
    std::string_view unit;
    // A token that does not split is left unmarked here, and EvaluateLevel then looks it up as a
    // unit. The returned end is that of the whole token, number and unit together.
    if (SplitNumberMeasurePair(node->TextView(), numberLength, unit, unitLength)) {
        SplitOffMeasure(node, numberLength, unit);
        node->Include(naNumber);
    }
    return end;
}

// Appended text bypasses the number and unit split, so the attribute alone decides how
// EvaluateLevel reads it. A malformed number shows up only on evaluation.
TTextNode* TFormulaParser::AddText(std::string_view text, TNodeAttribute attribute)
{
    TTextNode* node = NewNode();
    node->NodeType = ntText;
    node->Include(attribute);
    SetNodeText(node, text);
    AppendNode(node);
    return node;
}

void TFormulaParser::AddNumber(std::string_view text) { AddText(text, naNumber); }

void TFormulaParser::AddUnit(std::string_view text) { AddText(text, naMeasure); }

void TFormulaParser::AddSymbol(char symbol)
{
    TTextNode* node = NewNode();
    node->NodeType = ntSymbol;
    node->Number = static_cast<unsigned char>(symbol);
    AppendNode(node);
}

double TFormulaParser::Evaluate(TConvType& unit) const
{
    try {
        const TTextNode* node = First();
        const double value = EvaluateLevel(node, 0, unit);
        if (std::isfinite(value))
            return value;
    } catch (const Exception&) {
    }
    // Reached after an exception and also for an infinite or NaN result, when unit may already
    // have been set.
    unit = CIllegalConvType;
    return 0;
}

double TFormulaParser::EvaluateNumber(std::string_view number, std::string_view unitText, TConvFamily family,
                                      TConvType& unit)
{
    return EvaluateNumberIn(number, unitText.empty() ? CIllegalConvType : UnitOfText(unitText), family, unit);
}

double TFormulaParser::EvaluateNumberIn(std::string_view number, TConvType measure, TConvFamily, TConvType& unit)
{
    // What a calculator makes of one number and its unit: their sum with its
    // empty accumulator, so the number itself (a negative zero turned into a
    // zero) in the unit, whatever the family; no operation is left to fail.
    try {
        const double value = 0.0 + NumberOf(number);
        // from_chars also reads "inf" and "nan", which must not pass as values.
        if (std::isfinite(value)) {
            unit = measure;
            return value;
        }
    } catch (const Exception&) {
    }
    unit = CIllegalConvType;
    return 0;
}

// The cursor is a reference, so a nested call moves the caller's position too and leaves it on the
// closing parenthesis, which the caller's loop then steps over. For "0.5*(m^3)" the outer level
// sets 0.5 and opMul, the inner one handles m, opExp and 3, and its output becomes the outer
// operand.
double TFormulaParser::EvaluateLevel(const TTextNode*& node, int depth, TConvType& unit) const
{
    // The outermost level has depth 0, so 64 nested parentheses pass and the 65th throws.
    if (depth > MaxNesting)
        throw Exception(QCoreApplication::translate("Errors", "Formula nested too deeply").toStdString());
    TCalculator calculator(FFamily);
    for (; node; node = node->Next) {
        if (node->NodeType == ntText) {
            if (node->Has(naNumber))
                calculator.SetRegister(NumberOf(node->TextView()));
            else
                calculator.SetMeasure(UnitOfText(node->TextView()));
            continue;
        }
        if (node->NodeType != ntSymbol)
            continue;
        switch (node->Number) {
        case '+':
            calculator.Calculate(opAdd);
            break;
        case '-':
            calculator.Calculate(opSub);
            break;
        case '*':
            calculator.Calculate(opMul);
            break;
        case '/':
            calculator.Calculate(opDiv);
            break;
        case '^':
            calculator.Calculate(opExp);
            break;
        case '(': {
            node = node->Next;
            TConvType innerUnit = CIllegalConvType;
            const double inner = EvaluateLevel(node, depth + 1, innerUnit);
            calculator.SetRegister(inner);
            // A group without a unit must act like a bare number, so no measure is set for it.
            if (innerUnit != CIllegalConvType)
                calculator.SetMeasure(innerUnit);
            // An unclosed group runs to the end of the list; returning here keeps the loop from
            // stepping on from a null node.
            if (!node)
                return calculator.Output(unit);
            break;
        }
        case ')':
            return calculator.Output(unit);
        default:
            break;
        }
    }
    return calculator.Output(unit);
}
