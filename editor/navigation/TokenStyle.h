// How the text view draws a token: font and colour chosen from the
// attributes the reader set on its node, the first applicable one winning.
#pragma once

#include "corvaneeditor_export.h"
#include "format/TextNode.h"

#include <cstdint>

enum TTokenFont : uint8_t { tfNormal, tfBold, tfItalic };

struct TTokenStyle {
    TTokenFont Font = tfNormal;
    // Drawn in the system's window-text colour instead of Colour.
    bool WindowText = false;
    uint32_t Colour = 0;  // 0xRRGGBB
    bool operator==(const TTokenStyle&) const = default;
};

inline constexpr uint32_t tcRed = 0xFF0000, tcGrey = 0x808080, tcMagenta = 0xFF00FF, tcGreen = 0x008000,
                          tcTeal = 0x008080, tcPurple = 0x800080, tcBlue = 0x0000FF;

// In order of precedence: erroneous, unused, comment, keyword, enumeration or
// set, number, measure; otherwise symbols in window text and other tokens blue.
CORVANEEDITOR_EXPORT TTokenStyle TokenStyle(TNodeType type, TNodeAttributes attributes);
inline TTokenStyle TokenStyle(const TTextNode& node) { return TokenStyle(node.NodeType, node.Attributes); }
