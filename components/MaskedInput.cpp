#include "components/MaskedInput.h"

#include <cctype>

namespace {

// One matching element of a mask.
struct MaskElement {
    enum Kind { Digit, HexDigit, LetterE, Decimal, Set, Repeat, Literal } kind = Literal;
    std::string_view set;     // Set: the characters between the braces
    char literal = 0;         // Literal
    bool repeatDigits = true; // Repeat: digits after "0", otherwise hexadecimal digits
};

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool Belongs(const MaskElement& element, char c)
{
    switch (element.kind) {
    case MaskElement::Digit: return IsDigit(c);
    case MaskElement::HexDigit: return IsHex(c);
    case MaskElement::LetterE: return c == 'E' || c == 'e';
    case MaskElement::Decimal: return c == DecimalSeparator;
    case MaskElement::Set: return element.set.find(c) != std::string_view::npos;
    case MaskElement::Repeat: return element.repeatDigits ? IsDigit(c) : IsHex(c);
    case MaskElement::Literal: return c == element.literal;
    }
    return false;
}

// Walks the mask: brackets only move the nesting counter, everything else is
// handed out as the next element.
class MaskReader {
public:
    explicit MaskReader(std::string_view mask) : FMask(mask) {}

    int Nesting() const { return FNesting; }

    bool Next(MaskElement& element)
    {
        while (FPos < FMask.size()) {
            const char c = FMask[FPos];
            if (c == '[') {
                ++FNesting;
                ++FPos;
                continue;
            }
            if (c == ']') {
                --FNesting;
                ++FPos;
                continue;
            }
            element = MaskElement{};
            switch (c) {
            case '0': element.kind = MaskElement::Digit; break;
            case 'X': element.kind = MaskElement::HexDigit; break;
            case 'E': element.kind = MaskElement::LetterE; break;
            case '.': element.kind = MaskElement::Decimal; break;
            case '*':
                element.kind = MaskElement::Repeat;
                element.repeatDigits = FPos > 0 && FMask[FPos - 1] == '0';
                break;
            case '{': {
                const size_t close = FMask.find('}', FPos + 1);
                const size_t end = close == std::string_view::npos ? FMask.size() : close;
                element.kind = MaskElement::Set;
                element.set = FMask.substr(FPos + 1, end - FPos - 1);
                FPos = end == FMask.size() ? end : end + 1;
                return true;
            }
            default:
                element.kind = MaskElement::Literal;
                element.literal = c;
                break;
            }
            ++FPos;
            return true;
        }
        return false;
    }

private:
    std::string_view FMask;
    size_t FPos = 0;
    int FNesting = 0;
};

} // namespace

std::string MaskForStyle(TMaskEditStyle style, bool acceptSigns)
{
    switch (style) {
    case gesFloat: return acceptSigns ? "[{+-}]0*[.[0*][E[{+-}]0*]]" : "0*[.[0*][E[{+-}]0*]]";
    case gesInt: return acceptSigns ? "[{+-}]0*" : "0*";
    case gesHex: return "X*";
    case gesSimple: break;
    }
    return {};
}

// Mask elements: "0" a digit, "X" a hexadecimal digit, "E" the letter E in
// either case, "." the decimal separator, "{...}" any one of the listed
// characters, "*" more characters of the class before it, "[" and "]" an
// optional stretch; anything else stands for itself. One pass without
// backtracking: an element that does not fit is skipped when it is optional or
// a repetition, so that every prefix of a valid number passes while typing.
bool ValidateMaskedInput(std::string_view text, std::string_view mask, TMaskEditStyle style, int maxLength)
{
    if (style != gesFloat && style != gesInt && style != gesHex)
        return true;
    MaskReader reader(mask);
    MaskElement element;
    bool haveElement = false;
    for (const char c : text) {
        for (;;) {
            if (!haveElement) {
                if (!reader.Next(element))
                    return false;
                haveElement = true;
            }
            if (Belongs(element, c)) {
                haveElement = element.kind == MaskElement::Repeat;
                break;
            }
            if (reader.Nesting() > 0 || element.kind == MaskElement::Repeat)
                haveElement = false;
            else
                return false;
        }
    }
    return maxLength == 0 || static_cast<int>(text.size()) <= maxLength;
}

TMaskedInputValidator::TMaskedInputValidator(QObject* parent) : QValidator(parent) {}

void TMaskedInputValidator::SetRules(TMaskEditStyle style, const std::string& mask, int maxLength)
{
    FStyle = style;
    FMask = mask;
    FMaxLength = maxLength;
    emit changed();
}

QValidator::State TMaskedInputValidator::validate(QString& input, int& /*pos*/) const
{
    if (FStyle == gesSimple)
        return Acceptable;
    if (FStyle == gesFloat)
        input.replace(QLatin1Char(','), QLatin1Char(DecimalSeparator));
    // Only ASCII can be part of a number; anything else fails at once.
    for (const QChar c : input)
        if (c.unicode() > 0x7F)
            return Invalid;
    const QByteArray bytes = input.toLatin1();
    return ValidateMaskedInput(std::string_view(bytes.constData(), bytes.size()), FMask, FStyle, FMaxLength)
               ? Acceptable
               : Invalid;
}
