/*
 * Recovers where tokens stood in the UTF-16LE source by adding up the size each one had there, and
 * encodes UTF-8 text in that form. The sums hold only while the nodes before a wanted one still
 * have the text they were read with.
 */
#include "format/SourceText.h"

#include <utf8cpp/utf8.h>

#include <iterator>

size_t NodeSourceSize(const TTextNode* node)
{
    if (!node)
        return 0;
    switch (node->NodeType) {
    case ntCRLF:
        return 4;
    case ntSymbol:
        return 2;
    default:
        break;
    }
    // Every UTF-8 sequence stood for one unit, but a four-byte one for two; a
    // replacement character stood for the one unit it replaced.
    size_t units = 0;
    // The text "aé" plus one four-byte character gives 1 + 1 + 2 units, so 8 bytes.
    for (const char c : node->TextView()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return 2 * units;
}

std::unordered_map<const TTextNode*, size_t> LocateNodes(const TTextNode* first, size_t bodyOffset,
                                                         const std::unordered_set<const TTextNode*>& wanted)
{
    std::unordered_map<const TTextNode*, size_t> offsets;
    offsets.reserve(wanted.size());
    size_t offset = bodyOffset;
    for (const TTextNode* node = first; node && offsets.size() < wanted.size(); node = node->Next) {
        if (wanted.count(node))
            offsets.emplace(node, offset);
        // Added after the lookup, so a recorded offset is the node's start: with bodyOffset 66,
        // the node behind a leading line break gets 70.
        offset += NodeSourceSize(node);
    }
    return offsets;
}

std::string Utf16LeBytes(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}
