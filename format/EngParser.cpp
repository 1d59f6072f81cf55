/*
 * Turns a vehicle file into marked nodes and reads typed values from them. The symbol tests decide
 * where a word is divided; after tokenizing, Parse marks comment nodes in a separate pass and
 * rewinds, so the queries belong after it. A caller hands a query a node, and the numeric and text
 * queries move the shared lookup position past what they consumed, so that the next read goes on
 * from there. Unquoted numeric text passes through SplitNumberMeasurePair and UnitOfText before
 * TFormulaParser evaluates it; a quoted formula goes to TFormulaParser whole.
 */
#include "format/EngParser.h"

#include "format/FormulaParser.h"
#include "format/SimFormat.h"
#include "support/FoldedText.h"
#include "support/StringList.h"
#include "support/Strings.h"
#include "support/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A leading underscore is enough, whatever follows it. The word alone makes no comment:
// MarkComments also requires an opening parenthesis after it.
bool IsCommentWord(std::string_view text)
{
    return SameText(text, "comment") || SameText(text, "skip") || (!text.empty() && text[0] == '_');
}

struct TUnitAlias {
    std::string_view text;
    TConvType unit;
};

constexpr TUnitAlias UnitAliases[] = {
    {"kmh", suKmh},
    {"lbs", muPounds},
    {"gals", vuFluidGallons},
    {"N/kg", auMeterPerSquareSeconds},
};

// An evaluated expression as the value of the given type.
void StoreResult(TSimValType type, double result, TConvType resultUnit, bool foreign, double& value, TConvType& unit)
{
    // The fraction is dropped before the range is applied: 3.9 gives 3, -3.9 gives -3, and 5e9
    // ends at 2147483647. The result is still stored as a double.
    if (type == vttInt)
        value = std::clamp(std::trunc(result), double(std::numeric_limits<int32_t>::min()),
                           double(std::numeric_limits<int32_t>::max()));
    else
        value = result;
    // An unknown unit overrides whatever unit the evaluation returned, so the caller can tell it
    // from a number without a unit.
    unit = foreign ? ForeignUnit : resultUnit;
}

}  // namespace

TEngParser::TEngParser(const std::string& fileName, char16_t, char16_t, char16_t)
    : TMSTSParser(fileName, SimFormat::VehicleKindSecond, SimFormat::PlainStorageMark, SimFormat::VehicleKindFirst)
{
    SetSkipBlanks(true);
}

std::unique_ptr<TMSTSParser> TEngParser::Create(const std::string& fileName, char16_t c22, char16_t c7, char16_t c21)
{
    return std::make_unique<TEngParser>(fileName, c22, c7, c21);
}

bool TEngParser::IsSymbol(const char* position) const
{
    switch (CharAt(position)) {
    case '(':
    case ')':
    case '#':
    case '+':
    case '*':
        return true;
    case '/':
        // Digits, dots, blanks and parentheses all lie below "A", so 10/2 divides here while N/m
        // does not. The slash in ../Common passes this test too, which is why IsSymbolInWord looks
        // at the start of the word as well.
        return CharBefore(position) < 'A' || CharAfter(position) < 'A';
    default:
        return false;
    }
}

bool TEngParser::IsSymbolInWord(const char* wordStart, const char* position) const
{
    if (!TEngParser::IsSymbol(position))
        return false;
    if (CharAt(position) != '/')
        return true;
    // Whether the word begins with a number is told by its first characters.
    char start[24];
    size_t length = 0;
    // A short ASCII prefix is enough, since only the beginning of the word matters. For 100kg/2 it
    // holds "100kg", which starts with a number, so the slash divides; for GP60/cab.s the scan
    // stops at "G" without a digit and the slash stays in the name.
    for (const char* p = wordStart; p < position && length < sizeof start; p += CharSize()) {
        const unsigned c = CharAt(p);
        if (c >= 0x80)
            break;
        start[length++] = static_cast<char>(c);
    }
    size_t numberLength = 0;
    size_t unitLength = 0;
    std::string_view unitText;
    return SplitNumberMeasurePair(std::string_view(start, length), numberLength, unitText, unitLength);
}

// Marking needs the finished node list and moves the read position through it, hence the second
// step and the final Reset.
void TEngParser::Parse()
{
    TMSTSParser::Parse();
    MarkComments();
    Reset();
}

void TEngParser::MarkComments()
{
    const bool skipComments = SkipComments();
    // The pass must see the nodes whatever their marks, so skipping is off while it runs and the
    // previous setting is put back at the end.
    SetSkipComments(false);
    Reset();
    while (TTextNode* node = GetNextNode()) {
        if (IsTextNode(node) && IsOpenPar(GetLookup()) && IsCommentWord(node->TextView())) {
            // The word and its whole parenthesised group, nested groups included.
            node->Include(naComment);
            // The walk follows Next directly, so blanks before the parenthesis are marked too. In
            // "comment ( a ( b ) c ) Mass" the depth runs 1, 2, 1, 0 and scanning resumes after
            // the last ")", at Mass. An unclosed group is marked to the end of the file.
            int depth = 0;
            TTextNode* next = node->Next;
            for (; next; next = next->Next) {
                next->Include(naComment);
                if (IsOpenPar(next))
                    ++depth;
                else if (IsClosePar(next) && --depth == 0) {
                    next = next->Next;
                    break;
                }
            }
            SetLookup(next);
        } else if (IsSymbolNodeOf(node, '#')) {
            // Up to the end of the first group opened after it; a ")" met
            // first closes the enclosing block and is not part of the comment.
            node->Include(naComment);
            int depth = 0;
            TTextNode* next = node->Next;
            // In "# note ( x ) Mass" the marks end with the ")" after x. If no group opens, they
            // run on to the enclosing ")" or the end of the file; a line break does not stop them.
            for (; next; next = next->Next) {
                if (IsClosePar(next) && depth == 0)
                    break;
                next->Include(naComment);
                if (IsOpenPar(next))
                    ++depth;
                else if (IsClosePar(next) && --depth == 0) {
                    next = next->Next;
                    break;
                }
            }
            SetLookup(next);
        }
    }
    SetSkipComments(skipComments);
}

// Leaves the lookup position alone. After a failure the value may hold the digits read before the
// offending character.
bool TEngParser::QueryHexValue(TTextNode* node, unsigned& value)
{
    value = 0;
    if (!IsTextNode(node))
        return false;
    size_t position = 0;
    if (!atohex(node->TextView(), value, position))
        return false;
    node->Include(naNumber);
    return true;
}

// First collects the tokens of the expression, then evaluates them. Once the node is known to be
// text, the lookup position moves past the expression even on failure, so the caller can go on
// reading.
bool TEngParser::QueryNumericValue(TTextNode* node, TSimValType type, TTextNode*& errorNode, TConvType& unit,
                                   double& value, TConvFamily family)
{
    errorNode = nullptr;
    unit = CIllegalConvType;
    value = 0;
    if (!IsTextNode(node))
        return false;

    bool ok = true;
    TTextNode* badNode = nullptr;
    TTextNode* unitNode = nullptr;
    bool foreign = false;
    TTextNode* after = node->Next;
    try {
        const bool quoted = node->Has(naString);
        std::optional<TFormulaParser> formula;
        if (quoted) {
            formula.emplace(std::string(node->TextView()), family);
            formula->Parse();
        } else {
            // The tokens of the expression; most values are one number with
            // at most one unit, which needs no expression to be built.
            // The texts stay in the parser's text blocks, which never move.
            struct TPiece {
                TNodeAttributes kind;  // naNumber, naMeasure, or 0 for a symbol
                char symbol;
                std::string_view text;
                TConvType unit = CIllegalConvType;  // of a measure, looked up once
            };
            // Kept in place up to a few, as nearly every value has; a longer
            // expression goes on in a list.
            constexpr size_t InPlace = 4;
            TPiece inPlace[InPlace];
            std::vector<TPiece> further;
            size_t count = 0;
            const auto add = [&](TPiece piece) {
                if (count < InPlace)
                    inPlace[count] = piece;
                else
                    further.push_back(piece);
                ++count;
            };
            const auto piece = [&](size_t i) -> const TPiece& { return i < InPlace ? inPlace[i] : further[i - InPlace]; };
            TTextNode* next = node;
            // The operators + * / stay inside the expression, while "#", a parenthesis or a blank
            // ends it. A unit split off in one round is met as a measure node in the next; a
            // repeated query finds it already split.
            for (; next && !IsSpaceNode(next) && !IsSymbolNodeOfList(next, "#()"); next = next->Next) {
                if (IsMeasureNode(next)) {
                    const TConvType measure = UnitOfText(next->TextView());
                    add({naMeasure, 0, next->TextView(), measure});
                    unitNode = next;
                    if (measure == CIllegalConvType)
                        foreign = true;
                } else if (IsTextNode(next)) {
                    size_t numberLength = 0;
                    size_t unitLength = 0;
                    std::string_view unitText;
                    if (!SplitNumberMeasurePair(next->TextView(), numberLength, unitText, unitLength)) {
                        // The rest of the expression is still consumed.
                        if (!badNode)
                            badNode = next;
                        ok = false;
                        continue;
                    }
                    SplitOffMeasure(next, numberLength, unitText);
                    next->Include(naNumber);
                    next->Exclude(naString);
                    add({naNumber, 0, next->TextView()});
                } else {
                    add({0, static_cast<char>(next->Number), {}});
                }
            }
            after = next;
            // 12.5kN gives two pieces and is evaluated directly. 2.5*176.1t gives four (number,
            // symbol, number, unit), which just fill the in-place array and need a formula.
            const bool simple = count != 0 && count <= 2 && piece(0).kind == naNumber &&
                                (count == 1 || piece(1).kind == naMeasure);
            if (ok && simple) {
                TConvType resultUnit = CIllegalConvType;
                const double result = TFormulaParser::EvaluateNumberIn(
                    piece(0).text, count == 2 ? piece(1).unit : CIllegalConvType, family, resultUnit);
                StoreResult(type, result, resultUnit, foreign, value, unit);
            } else if (ok) {
                formula.emplace(std::string(), family);
                for (size_t i = 0; i < count; ++i) {
                    const TPiece& each = piece(i);
                    if (each.kind == naNumber)
                        formula->AddNumber(each.text);
                    else if (each.kind == naMeasure)
                        formula->AddUnit(each.text);
                    else
                        formula->AddSymbol(each.symbol);
                }
            }
        }
        // The direct path leaves the formula unset, so this serves quoted formulas and longer
        // expressions.
        if (ok && formula) {
            TConvType resultUnit = CIllegalConvType;
            const double result = formula->Evaluate(resultUnit);
            StoreResult(type, result, resultUnit, foreign, value, unit);
        }
    } catch (const std::exception&) {
        // The value is stored only after a successful evaluation, so here it is still 0 and the
        // unit CIllegalConvType.
        ok = false;
    }
    // Set on success as well when a unit was read, which lets the caller point at the unit if it
    // does not suit. A token that is no number takes precedence.
    errorNode = badNode ? badNode : unitNode;
    SetLookup(after);
    return ok;
}

void TEngParser::QueryText(TTextNode* node, TStrings* lines)
{
    lines->Clear();
    if (!IsTextNode(node))
        return;
    std::string current;
    bool completed = false;
    // A piece ending in \n completes its line; line breaks inside a piece
    // (an empty line written as a second \n) end lines of their own.
    auto addPiece = [&](const std::string& piece) {
        current += piece;
        // Must be determined before the loop below removes the line ends from the text.
        completed = current.size() >= 2 && current.compare(current.size() - 2, 2, "\r\n") == 0;
        for (size_t lineEnd; (lineEnd = current.find("\r\n")) != std::string::npos;) {
            lines->Add(current.substr(0, lineEnd));
            current.erase(0, lineEnd + 2);
        }
    };
    auto pieceOf = [](const TTextNode* piece) {
        if (IsSymbolNode(piece))
            return std::string(1, static_cast<char>(piece->Number));
        return MakePascalStyleString(StripQuotes(piece->TextView(), '"'));
    };
    addPiece(pieceOf(node));
    TTextNode* next = node->Next;
    // A ")" inside a comment does not end the text while comments are skipped. The closing ")"
    // itself is not consumed; the lookup position is left on it.
    for (; next && !(IsClosePar(next) && !(SkipComments() && IsCommentNode(next))); next = next->Next) {
        if (IsSpaceNode(next) || IsSymbolNodeOf(next, '+') || (SkipComments() && IsCommentNode(next)))
            continue;
        addPiece(pieceOf(next));
    }
    // "ab\n" followed by "cd" gives the lines ab and cd, while "ab\n" alone gives just ab. An
    // empty text still gives one empty line.
    if (!completed)
        lines->Add(current);
    SetLookup(next);
}

bool atohex(std::string_view text, unsigned& value, size_t& position)
{
    value = 0;
    for (position = 0; position < text.size(); ++position) {
        const char c = text[position];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        // Another digit would push set bits out of the top of the 32-bit value. Leading zeros do
        // no harm, so the length of the text is not limited.
        if (value > 0x0FFFFFFFu)
            return false;
        value = value << 4 | digit;
    }
    return true;
}

// The flags say what may come next. In 1.5e3lbs the scan accepts 1.5e3 and stops at "l", giving
// length 5 and the unit text lbs. The outputs are set even when the result is false.
bool SplitNumberMeasurePair(std::string_view text, size_t& numberLength, std::string_view& unitText,
                            size_t& unitLength)
{
    bool signAllowed = true;
    bool pointAllowed = true;
    bool exponentAllowed = false;
    bool inExponent = false;
    bool digitSeen = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '+' || c == '-') && signAllowed) {
            signAllowed = false;
        } else if (c == '.' && pointAllowed) {
            pointAllowed = false;
            signAllowed = false;
        } else if ((c == 'E' || c == 'e') && exponentAllowed) {
            inExponent = true;
            signAllowed = true;
            pointAllowed = false;
            exponentAllowed = false;
            // An exponent needs digits of its own, so "5e" is refused although 5 alone would do.
            digitSeen = false;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
            signAllowed = false;
            exponentAllowed = !inExponent;
        } else {
            break;
        }
    }
    numberLength = i;
    unitText = text.substr(i);
    unitLength = unitText.size();
    return digitSeen;
}

namespace {

TConvType LookUpUnit(std::string_view text)
{
    for (const TUnitAlias& alias : UnitAliases)
        if (alias.text.size() == text.size() && SameText(alias.text, text))
            return alias.unit;
    return ShortDescriptionToConvType(text);
}

// The unit of a short text as last looked up on this thread: files name a
// few units again and again. Kept only while the registry is sealed, when
// no answer can change.
struct TUnitMemo {
    uint64_t letters = 0;  // the text, small letters, padded with zeros
    uint8_t length = 0;    // 0: empty slot
    TConvType unit = CIllegalConvType;
};

}  // namespace

TConvType UnitOfText(std::string_view text)
{
    // An empty text wraps around to a huge size and takes the plain lookup, as do texts over eight
    // bytes, which would not fit the memo's key.
    if (text.size() - 1 >= 8 || !IsConversionRegistrySealed())
        return LookUpUnit(text);
    uint64_t bytes = 0;
    std::memcpy(&bytes, text.data(), text.size());
    // Spellings that differ only in letter case share one entry, so LookUpUnit has to answer alike
    // for them.
    const uint64_t letters = foldedtext::SmallLetters(bytes);
    static thread_local TUnitMemo memos[64];
    // The shift keeps the top six bits, a slot from 0 to 63; the table size and the shift must
    // change together.
    TUnitMemo& memo = memos[(letters * 0x9E3779B97F4A7C15ull + text.size()) >> 58];
    // Length and letters are both compared, so two texts falling on the same slot replace each
    // other instead of sharing an answer. A text without a unit is remembered too.
    if (memo.length != text.size() || memo.letters != letters)
        memo = {letters, static_cast<uint8_t>(text.size()), LookUpUnit(text)};
    return memo.unit;
}
