#include "format/StringParser.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace {

constexpr unsigned TAB = 9;
constexpr unsigned LF = 10;
constexpr unsigned CR = 13;
constexpr unsigned SPACE = 32;
constexpr unsigned QUOTE = '"';
constexpr unsigned BACKSLASH = '\\';

// U+FFFD stands for everything that is no character: NUL, an unpaired
// surrogate, a stray byte, an invalid UTF-8 sequence.
constexpr char Replacement[] = "\xEF\xBF\xBD";

// UTF-16LE units read from bytes of any alignment.
class Utf16LeIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char16_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const char16_t*;
    using reference = char16_t;

    explicit Utf16LeIterator(const unsigned char* p) : FP(p) {}
    char16_t operator*() const { return static_cast<char16_t>(FP[0] | (FP[1] << 8)); }
    Utf16LeIterator& operator++()
    {
        FP += 2;
        return *this;
    }
    Utf16LeIterator operator++(int)
    {
        Utf16LeIterator old = *this;
        FP += 2;
        return old;
    }
    bool operator==(const Utf16LeIterator& other) const { return FP == other.FP; }

private:
    const unsigned char* FP;
};

bool IsLeadSurrogate(unsigned u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsTrailSurrogate(unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; }

unsigned Unit(const unsigned char* p) { return static_cast<unsigned>(p[0] | (p[1] << 8)); }

void AppendUtf16(const unsigned char* p, const unsigned char* end, std::string& out)
{
    out.reserve(out.size() + static_cast<size_t>(end - p) / 2);
    auto sink = std::back_inserter(out);
    while (p < end) {
        const unsigned u = Unit(p);
        if (u - 1 < 0x7F) {
            out.push_back(static_cast<char>(u));
            p += 2;
        } else if (IsLeadSurrogate(u) && end - p >= 4 && IsTrailSurrogate(Unit(p + 2))) {
            utf8::utf16to8(Utf16LeIterator(p), Utf16LeIterator(p + 4), sink);
            p += 4;
        } else if (u == 0 || IsLeadSurrogate(u) || IsTrailSurrogate(u)) {
            out += Replacement;
            p += 2;
        } else {
            utf8::utf16to8(Utf16LeIterator(p), Utf16LeIterator(p + 2), sink);
            p += 2;
        }
    }
}

std::string Utf8Of(const char* start, const char* end)
{
    std::string text(start, end);
    bool plain = true;
    for (const char c : text)
        if (static_cast<unsigned char>(c) - 1u >= 0x7Fu) {
            plain = false;
            break;
        }
    if (plain)
        return text;
    if (!utf8::is_valid(text.begin(), text.end())) {
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text.swap(valid);
    }
    if (text.find('\0') != std::string::npos) {
        std::string clean;
        for (const char c : text)
            if (c == '\0')
                clean += Replacement;
            else
                clean += c;
        text.swap(clean);
    }
    return text;
}

}  // namespace

unsigned TStringParser::CharBefore(const char* position) const
{
    return position - FBufStart >= static_cast<std::ptrdiff_t>(CharSize()) ? CharAt(position - CharSize()) : 0;
}

unsigned TStringParser::CharAfter(const char* position) const
{
    return FCharEnd - position > static_cast<std::ptrdiff_t>(CharSize()) ? CharAt(position + CharSize()) : 0;
}

std::string TStringParser::TextOf(const char* start, const char* end) const
{
    if (!FUnicode)
        return Utf8Of(start, end);
    std::string text;
    AppendUtf16(reinterpret_cast<const unsigned char*>(start), reinterpret_cast<const unsigned char*>(end), text);
    return text;
}

bool TStringParser::IsBlank(const char* position) const
{
    const unsigned c = CharAt(position);
    return c == TAB || c == SPACE;
}

bool TStringParser::EndsWord(const char* position) const
{
    const unsigned c = CharAt(position);
    return c == 0 || c == TAB || c == CR || c == SPACE || c == QUOTE || IsBlank(position) || IsSymbol(position);
}

const char* TStringParser::ScanToken(TTextNode* node, const char* position) const
{
    const size_t size = CharSize();
    const unsigned first = CharAt(position);
    position += size;
    if (first == QUOTE) {
        node->Include(naString);
        while (!AtEnd(position)) {
            const unsigned c = CharAt(position);
            if (c == CR)
                break;
            position += size;
            if (c == QUOTE)
                break;
            if (c == BACKSLASH && !AtEnd(position))
                position += size;
        }
        return position;
    }
    // A CR without its LF and a NUL end every word, so each stands alone
    // (otherwise the token would be empty and the tokenizer stuck).
    if (first == CR || first == 0)
        return position;
    while (!AtEnd(position) && !EndsWord(position))
        position += size;
    return position;
}

const char* TStringParser::DoMakeTextNodeAnsi(TTextNode* node, const char* position)
{
    const char* end = ScanToken(node, position);
    SetNodeText(node, TextOf(position, end));
    return end;
}

const char* TStringParser::DoMakeTextNodeUnicode(TTextNode* node, const char* position)
{
    const char* end = ScanToken(node, position);
    SetNodeText(node, TextOf(position, end));
    return end;
}

void TStringParser::Parse()
{
    if (FUnicode)
        ParseUnicode();
    else
        ParseAnsi();
}

void TStringParser::ParseAnsi()
{
    FUnicode = false;
    FMakeTextNode = &TBaseParser::DoMakeTextNodeAnsi;
    Tokenize();
}

void TStringParser::ParseUnicode()
{
    FUnicode = true;
    FMakeTextNode = &TBaseParser::DoMakeTextNodeUnicode;
    Tokenize();
}

void TStringParser::Tokenize()
{
    Clear();
    const size_t size = CharSize();
    const char* position = FBufStart;
    FCharEnd = FBufStart ? FBufStart + static_cast<size_t>(FBufEnd - FBufStart) / size * size : nullptr;
    int line = 2;
    while (position && !AtEnd(position)) {
        TTextNode* node = NewNode();
        AppendNode(node);
        if (IsBlank(position)) {
            const char* start = position;
            do
                position += size;
            while (!AtEnd(position) && IsBlank(position));
            node->NodeType = ntBlank;
            SetNodeText(node, TextOf(start, position));
        } else if (CharAt(position) == CR && CharAfter(position) == LF) {
            node->NodeType = ntCRLF;
            node->Number = line++;
            position += 2 * size;
        } else if (IsSymbol(position)) {
            node->NodeType = ntSymbol;
            node->Number = static_cast<int32_t>(CharAt(position));
            position += size;
        } else {
            node->NodeType = ntText;
            const char* next = (this->*FMakeTextNode)(node, position);
            position = next > position ? next : position + size;
        }
    }
    // The odd last byte of a UTF-16 text is no character; it is kept as a
    // token of its own so that the damage shows.
    if (FCharEnd && FCharEnd < FBufEnd) {
        TTextNode* node = NewNode();
        AppendNode(node);
        node->NodeType = ntText;
        SetNodeText(node, Replacement);
    }
    FLineCount = line - 1;
}
