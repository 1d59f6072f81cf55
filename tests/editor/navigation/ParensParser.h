// A token list of plain text in which only the brackets are symbols, for the
// tests of the text view and its line index.
#pragma once

#include "format/StringParser.h"

#include <string>

namespace navtest {

class TParens : public TStringParser {
public:
    TParens() = default;
    // Tokenizes a copy of `text` at once.
    explicit TParens(const std::string& text) : FText(text)
    {
        SetBuffer(FText.data(), FText.size());
        Parse();
    }
    bool IsSymbol(const char* position) const override { return *position == '(' || *position == ')'; }

private:
    std::string FText;
};

}  // namespace navtest
