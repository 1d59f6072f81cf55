#include "format/EngParser.h"

#include "format/SimFormat.h"

namespace {

bool IsCommentWord(std::string_view text)
{
    return SameTextAscii(text, "comment") || SameTextAscii(text, "skip") || (!text.empty() && text[0] == '_');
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
        return CharBefore(position) < 'A' || CharAfter(position) < 'A';
    default:
        return false;
    }
}

void TEngParser::Parse()
{
    TMSTSParser::Parse();
    MarkComments();
    Reset();
}

void TEngParser::MarkComments()
{
    const bool skipComments = SkipComments();
    SetSkipComments(false);
    Reset();
    while (TTextNode* node = GetNextNode()) {
        if (IsTextNode(node) && IsOpenPar(GetLookup()) && IsCommentWord(node->Text)) {
            // The word and its whole parenthesised group, nested groups included.
            node->Include(naComment);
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

bool IsOpenPar(const TTextNode* node) { return IsSymbolNodeOf(node, '('); }

bool IsClosePar(const TTextNode* node) { return IsSymbolNodeOf(node, ')'); }

bool IsMeasureNode(const TTextNode* node) { return IsTextNode(node) && node->Has(naMeasure); }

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
        if (value > 0x0FFFFFFFu)
            return false;
        value = value << 4 | digit;
    }
    return true;
}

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

TConvType UnitOfText(std::string_view text)
{
    for (const TUnitAlias& alias : UnitAliases)
        if (SameTextAscii(alias.text, text))
            return alias.unit;
    return ShortDescriptionToConvType(text);
}
