// Tokenizes a buffer of 8-bit (UTF-8) or UTF-16LE text into blanks, line
// breaks, symbols and text tokens; which characters are symbols is left to
// descendants.
#pragma once

#include "format/BaseParser.h"

#include <string>

class CORVANE1_EXPORT TStringParser : public TBaseParser {
public:
    const char* DoMakeTextNodeAnsi(TTextNode* node, const char* position) override;
    const char* DoMakeTextNodeUnicode(TTextNode* node, const char* position) override;
    // TAB or SPACE.
    bool IsBlank(const char* position) const override;
    // Replaces the node list with the tokens of the buffer.
    void Parse() override;
    void ParseAnsi();
    void ParseUnicode();

    bool Unicode() const { return FUnicode; }
    void SetUnicode(bool unicode) { FUnicode = unicode; }
    // Whether the tokens' text is all ASCII: no stand-in for unreadable text
    // (U+FFFD) nor any other character beyond ASCII, so that a search for
    // either can be skipped.
    bool AsciiOnly() const { return FAsciiOnly; }

protected:
    size_t CharSize() const { return FUnicode ? 2 : 1; }
    // The character (byte or 16-bit unit) at a position inside the buffer.
    unsigned CharAt(const char* position) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(position);
        return FUnicode ? static_cast<unsigned>(p[0] | (p[1] << 8)) : p[0];
    }
    // The neighbours of a position; 0 beyond the buffer, as if the text were
    // enclosed in terminators.
    unsigned CharBefore(const char* position) const;
    unsigned CharAfter(const char* position) const;
    bool AtEnd(const char* position) const { return position >= FCharEnd; }
    // Whether the character at position, inside the word that begins at
    // wordStart, ends the word as a symbol: IsSymbol unless a descendant
    // lets the word decide.
    virtual bool IsSymbolInWord(const char* wordStart, const char* position) const;
    // Sets the node's text to the characters between two positions, as UTF-8.
    void AssignText(TTextNode* node, const char* start, const char* end);
    // The same for a run of blanks, which are all ASCII.
    void AssignBlank(TTextNode* node, const char* start, const char* end);

    bool FUnicode = false;

private:
    void Tokenize();
    bool EndsWord(const char* wordStart, const char* position) const;
    const char* ScanToken(TTextNode* node, const char* position) const;

    // End of the last whole character (an odd trailing byte of UTF-16 text
    // is not one).
    const char* FCharEnd = nullptr;
    bool FAsciiOnly = true;
};
