#include "format/StringParser.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>
#include <string>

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

bool IsLetterOrDigit(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLeadSurrogate(unsigned u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsTrailSurrogate(unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; }

unsigned Unit(const unsigned char* p) { return static_cast<unsigned>(p[0] | (p[1] << 8)); }

// Writes the UTF-8 of UTF-16LE units (at most 3 bytes per unit) and returns
// its length; ASCII, by far the most common, is copied directly.
size_t WriteUtf16(const unsigned char* p, const unsigned char* end, char* target)
{
    char* out = target;
    while (p < end) {
        const unsigned u = Unit(p);
        if (u - 1 < 0x7F) {
            *out++ = static_cast<char>(u);
            p += 2;
        } else if (IsLeadSurrogate(u) && end - p >= 4 && IsTrailSurrogate(Unit(p + 2))) {
            out = utf8::utf16to8(Utf16LeIterator(p), Utf16LeIterator(p + 4), out);
            p += 4;
        } else if (u == 0 || IsLeadSurrogate(u) || IsTrailSurrogate(u)) {
            out = std::copy_n(Replacement, 3, out);
            p += 2;
        } else {
            out = utf8::utf16to8(Utf16LeIterator(p), Utf16LeIterator(p + 2), out);
            p += 2;
        }
    }
    return static_cast<size_t>(out - target);
}

// 8-bit text is taken as UTF-8; what is not valid UTF-8, and NUL, becomes
// U+FFFD (at most 3 bytes per byte). Returns the length written; plain tells
// whether the text was all ASCII.
size_t WriteUtf8(const char* start, const char* end, char* target, bool& plain)
{
    plain = true;
    for (const char* p = start; p < end; ++p)
        if (static_cast<unsigned char>(*p) - 1u >= 0x7Fu) {
            plain = false;
            break;
        }
    if (plain)
        return static_cast<size_t>(std::copy(start, end, target) - target);
    std::string valid;
    utf8::replace_invalid(start, end, std::back_inserter(valid));
    char* out = target;
    for (const char c : valid)
        if (c == '\0')
            out = std::copy_n(Replacement, 3, out);
        else
            *out++ = c;
    return static_cast<size_t>(out - target);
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

void TStringParser::AssignText(TTextNode* node, const char* start, const char* end)
{
    const size_t characters = static_cast<size_t>(end - start) / CharSize();
    char* text = TextSpace(3 * characters);
    bool plain = true;
    const size_t length = FUnicode ? WriteUtf16(reinterpret_cast<const unsigned char*>(start),
                                                reinterpret_cast<const unsigned char*>(end), text)
                                   : WriteUtf8(start, end, text, plain);
    // Each ASCII unit of UTF-16 gives one byte, every other unit more.
    if (FUnicode ? length != characters : !plain)
        FAsciiOnly = false;
    CommitText(node, text, length);
}

void TStringParser::AssignBlank(TTextNode* node, const char* start, const char* end)
{
    // Blanks are ASCII (tabs and spaces, a formula's quotes and line ends
    // too): each character is its own byte, the low one of a UTF-16 unit.
    const size_t size = CharSize();
    const size_t characters = static_cast<size_t>(end - start) / size;
    char* text = TextSpace(characters);
    for (size_t i = 0; i < characters; ++i)
        text[i] = start[i * size];
    CommitText(node, text, characters);
}

bool TStringParser::IsBlank(const char* position) const
{
    const unsigned c = CharAt(position);
    return c == TAB || c == SPACE;
}

bool TStringParser::IsSymbolInWord(const char*, const char* position) const { return IsSymbol(position); }

bool TStringParser::EndsWord(const char* wordStart, const char* position) const
{
    const unsigned c = CharAt(position);
    // Most characters of a word are letters and digits, which never end it.
    if (IsLetterOrDigit(c))
        return false;
    return c == 0 || c == TAB || c == CR || c == SPACE || c == QUOTE || IsBlank(position)
        || IsSymbolInWord(wordStart, position);
}

const char* TStringParser::ScanToken(TTextNode* node, const char* position) const
{
    const size_t size = CharSize();
    const char* const wordStart = position;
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
    // Letters and digits, most of a word, never end it: they are stepped over
    // a unit at a time without asking about each.
    if (FUnicode) {
        while (position < FCharEnd && IsLetterOrDigit(static_cast<unsigned char>(position[0]))
               && position[1] == 0)
            position += 2;
    } else {
        while (position < FCharEnd && IsLetterOrDigit(static_cast<unsigned char>(*position)))
            ++position;
    }
    while (!AtEnd(position) && !EndsWord(wordStart, position))
        position += size;
    return position;
}

const char* TStringParser::DoMakeTextNodeAnsi(TTextNode* node, const char* position)
{
    const char* end = ScanToken(node, position);
    AssignText(node, position, end);
    return end;
}

const char* TStringParser::DoMakeTextNodeUnicode(TTextNode* node, const char* position)
{
    const char* end = ScanToken(node, position);
    AssignText(node, position, end);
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
    Tokenize();
}

void TStringParser::ParseUnicode()
{
    FUnicode = true;
    Tokenize();
}

void TStringParser::Tokenize()
{
    Clear();
    FAsciiOnly = true;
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
            AssignBlank(node, start, position);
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
            const char* next = FUnicode ? DoMakeTextNodeUnicode(node, position) : DoMakeTextNodeAnsi(node, position);
            position = next > position ? next : position + size;
        }
    }
    // The odd last byte of a UTF-16 text is no character; it is kept as a
    // token of its own so that the damage shows.
    if (FCharEnd && FCharEnd < FBufEnd) {
        TTextNode* node = NewNode();
        AppendNode(node);
        node->NodeType = ntText;
        SetNodeText(node, std::string_view(Replacement, 3));
        FAsciiOnly = false;
    }
    FLineCount = line - 1;
}
