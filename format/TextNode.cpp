/*
 * Queries the token list without changing it, and turns tokens back into text. LastOfWord finds
 * where a word split into several tokens ends, and TokensText can take that node as its last.
 */
#include "format/TextNode.h"

#include "support/Strings.h"

bool IsTextNodeOf(const TTextNode* node, std::string_view text)
{
    return IsTextNode(node) && SameText(node->TextView(), text);
}

bool IsSymbolNodeOfList(const TTextNode* node, std::string_view symbols)
{
    if (!IsSymbolNode(node))
        return false;
    // The cast makes a character above 127 match its code in Number even where char is signed.
    for (const char c : symbols)
        if (node->Number == static_cast<unsigned char>(c))
            return true;
    return false;
}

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

namespace {

bool IsQuoted(const TTextNode* node) { return IsTextNode(node) && node->TextView().starts_with('"'); }

}  // namespace

TTextNode* LastOfWord(TTextNode* first)
{
    if (!first || IsQuoted(first))
        return first;
    TTextNode* last = first;
    // In 3D/load.s the walk passes the slash and ends on load.s; a blank or line break is neither
    // text nor symbol, so it stops the walk.
    for (TTextNode* next = first->Next; next && (IsTextNode(next) || IsSymbolNode(next)) && !IsQuoted(next)
                                        && !IsSymbolNodeOfList(next, "()") && !IsCommentNode(next);
         next = next->Next)
        last = next;
    return last;
}

std::string TokensText(const TTextNode* first, const TTextNode* last)
{
    std::string text;
    for (const TTextNode* node = first; node; node = node->Next) {
        text += NodeText(node);
        // Tested after the append, so last is included; a null last, or one not reached from
        // first, takes everything to the list's end.
        if (node == last)
            break;
    }
    return text;
}
