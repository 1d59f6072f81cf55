// The tokens of a simulator text file: a doubly linked list of nodes that the
// reader walks and the text view paints, coloured by the attributes set on
// each node while the file is read.
#pragma once

#include "corvane1_export.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum TNodeType : int32_t { ntBlank = 0, ntCRLF = 1, ntText = 2, ntSymbol = 3 };

// Bits of TNodeAttributes.
enum TNodeAttribute : uint8_t {
    naKeyword = 1,
    naNumber = 2,
    naMeasure = 4,
    naString = 8,
    naEnumOrSet = 16,
    naComment = 32,
    naErroneous = 64,
    naUnused = 128,
};
using TNodeAttributes = uint8_t;

struct TTextNode {
    TTextNode* Next = nullptr;
    TTextNode* Prior = nullptr;
    TNodeAttributes Attributes = 0;
    TNodeType NodeType = ntBlank;
    // Blank and text: byte length of Text; line break: number of the line that
    // starts after it; symbol: the character code.
    int32_t Number = 0;
    // Blank and text nodes only, UTF-8.
    std::string Text;

    bool Has(TNodeAttribute attribute) const { return (Attributes & attribute) != 0; }
    void Include(TNodeAttribute attribute) { Attributes |= attribute; }
    void Exclude(TNodeAttribute attribute) { Attributes &= static_cast<TNodeAttributes>(~attribute); }
};

// Comparison of names in vehicle files: ASCII letters without regard to case.
bool SameTextAscii(std::string_view a, std::string_view b);

// Sets the text of a blank or text node together with its length.
CORVANE1_EXPORT void SetNodeText(TTextNode* node, std::string text);

// All of these accept none and then answer false (or none).
CORVANE1_EXPORT bool IsBlankNode(const TTextNode* node);
CORVANE1_EXPORT bool IsNewLineNode(const TTextNode* node);
// Blank or line break.
CORVANE1_EXPORT bool IsSpaceNode(const TTextNode* node);
CORVANE1_EXPORT bool IsTextNode(const TTextNode* node);
// A text node whose text equals the given one, without regard to case.
CORVANE1_EXPORT bool IsTextNodeOf(const TTextNode* node, std::string_view text);
CORVANE1_EXPORT bool IsSymbolNode(const TTextNode* node);
CORVANE1_EXPORT bool IsSymbolNodeOf(const TTextNode* node, char symbol);
CORVANE1_EXPORT bool IsSymbolNodeOfList(const TTextNode* node, std::string_view symbols);
CORVANE1_EXPORT bool IsCommentNode(const TTextNode* node);
// The next text node after the given one.
CORVANE1_EXPORT TTextNode* TextNodeNext(const TTextNode* node);
