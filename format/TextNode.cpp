#include "format/TextNode.h"

#include "support/Strings.h"

bool IsBlankNode(const TTextNode* node) { return node && node->NodeType == ntBlank; }

bool IsNewLineNode(const TTextNode* node) { return node && node->NodeType == ntCRLF; }

bool IsSpaceNode(const TTextNode* node)
{
    return node && (node->NodeType == ntBlank || node->NodeType == ntCRLF);
}

bool IsTextNode(const TTextNode* node) { return node && node->NodeType == ntText; }

bool IsTextNodeOf(const TTextNode* node, std::string_view text)
{
    return IsTextNode(node) && SameText(node->TextView(), text);
}

bool IsSymbolNode(const TTextNode* node) { return node && node->NodeType == ntSymbol; }

bool IsSymbolNodeOf(const TTextNode* node, char symbol)
{
    return IsSymbolNode(node) && node->Number == static_cast<unsigned char>(symbol);
}

bool IsSymbolNodeOfList(const TTextNode* node, std::string_view symbols)
{
    if (!IsSymbolNode(node))
        return false;
    for (const char c : symbols)
        if (node->Number == static_cast<unsigned char>(c))
            return true;
    return false;
}

bool IsCommentNode(const TTextNode* node) { return node && node->Has(naComment); }

TTextNode* TextNodeNext(const TTextNode* node)
{
    if (!node)
        return nullptr;
    TTextNode* next = node->Next;
    while (next && next->NodeType != ntText)
        next = next->Next;
    return next;
}

std::string NodeText(const TTextNode* node)
{
    if (!node)
        return {};
    if (node->NodeType == ntSymbol)
        return std::string(1, static_cast<char>(node->Number));
    if (node->NodeType == ntCRLF)
        return "\r\n";
    return node->Text ? std::string(node->Text) : std::string();
}
