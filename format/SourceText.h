// The file's own bytes behind the token list: where a token stood in them,
// so that text nobody changed can be copied exactly as it was.
#pragma once

#include "corvane1_export.h"
#include "format/TextNode.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// Bytes the node took in the UTF-16LE file (a unit for each character of
// its text that needs one, two for the others).
CORVANE1_EXPORT size_t NodeSourceSize(const TTextNode* node);

// Start offsets of the wanted nodes, found by one walk from the first node;
// bodyOffset is where the first node starts. Nodes not in the list are left out.
CORVANE1_EXPORT std::unordered_map<const TTextNode*, size_t>
LocateNodes(const TTextNode* first, size_t bodyOffset, const std::unordered_set<const TTextNode*>& wanted);

// UTF-8 text as UTF-16LE bytes.
CORVANE1_EXPORT std::string Utf16LeBytes(std::string_view text);
