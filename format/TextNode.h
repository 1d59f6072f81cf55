// The tokens of a simulator text file: a doubly linked list of nodes that the
// reader walks and the text view paints, coloured by the attributes set on
// each node while the file is read.
#pragma once

#include "corvane1_export.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One byte, so that a node fits in 32 bytes: a file has hundreds of
// thousands of them.
enum TNodeType : uint8_t { ntBlank = 0, ntCRLF = 1, ntText = 2, ntSymbol = 3 };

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

// Nodes and their texts belong to the parser that made them (TBaseParser).
struct TTextNode {
    TTextNode* Next = nullptr;
    TTextNode* Prior = nullptr;
    // Blank and text nodes: their characters, UTF-8, zero-terminated; the
    // empty text for the other types.
    const char* Text = "";
    // Blank and text: byte length of Text; line break: number of the line that
    // starts after it; symbol: the character code.
    int32_t Number = 0;
    TNodeType NodeType = ntBlank;
    TNodeAttributes Attributes = 0;

    std::string_view TextView() const
    {
        return NodeType == ntBlank || NodeType == ntText ? std::string_view(Text, static_cast<size_t>(Number))
                                                         : std::string_view();
    }
    bool Has(TNodeAttribute attribute) const { return (Attributes & attribute) != 0; }
    void Include(TNodeAttribute attribute) { Attributes |= attribute; }
    void Exclude(TNodeAttribute attribute) { Attributes &= static_cast<TNodeAttributes>(~attribute); }
};

// All of these accept none and then answer false (or none). The small ones
// are inline: the tokenizer and the reader ask them of every token.
inline bool IsBlankNode(const TTextNode* node) { return node && node->NodeType == ntBlank; }
inline bool IsNewLineNode(const TTextNode* node) { return node && node->NodeType == ntCRLF; }
// Blank or line break.
inline bool IsSpaceNode(const TTextNode* node) { return node && (node->NodeType == ntBlank || node->NodeType == ntCRLF); }
inline bool IsTextNode(const TTextNode* node) { return node && node->NodeType == ntText; }
// A text node whose text equals the given one, without regard to case.
CORVANE1_EXPORT bool IsTextNodeOf(const TTextNode* node, std::string_view text);
inline bool IsSymbolNode(const TTextNode* node) { return node && node->NodeType == ntSymbol; }
inline bool IsSymbolNodeOf(const TTextNode* node, char symbol)
{
    return IsSymbolNode(node) && node->Number == static_cast<unsigned char>(symbol);
}
CORVANE1_EXPORT bool IsSymbolNodeOfList(const TTextNode* node, std::string_view symbols);
inline bool IsCommentNode(const TTextNode* node) { return node && node->Has(naComment); }
// The next text node after the given one.
CORVANE1_EXPORT TTextNode* TextNodeNext(const TTextNode* node);
// What a token shows of itself: its text, a symbol's character, CR LF for a line break.
CORVANE1_EXPORT std::string NodeText(const TTextNode* node);
// The last token of the word written without quotes that begins at first:
// the tokenizer divides some words (2006/x.s, 3D/load.s at the "/"), which
// still read as one text up to a blank, a parenthesis, a comment or a quoted
// text. A quoted first token is a word of its own.
CORVANE1_EXPORT TTextNode* LastOfWord(TTextNode* first);
// The characters of the tokens from first to last, as written.
CORVANE1_EXPORT std::string TokensText(const TTextNode* first, const TTextNode* last);
