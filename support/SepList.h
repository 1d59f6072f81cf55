// Separator lists: n characters, a 0, then the class of each character
// (1 = white space). The file views use them to find token boundaries.
#pragma once

#include "corekit_export.h"

#include <cstdint>
#include <string_view>

// Tab, LF, CR and space as white space (1); ",", "(", ")", "/" and "#" as class 2.
COREKIT_EXPORT extern const uint32_t SplDefault[19];

// The class paired with `ch` in `list`, 0 when `ch` is not one of its characters.
COREKIT_EXPORT int IsWhiteSpace(uint32_t ch, const uint32_t* list);

// Fills `values[0..high]` from a compact byte string: each byte one entry,
// 255 the 0 between characters and classes, 254 n b for n entries of b. The
// string ends at its end, at a 0 byte, or at a 254 group with n or b 0.
// Returns the number of entries written.
COREKIT_EXPORT int BuildSeparatorList(uint32_t* values, int high, std::string_view text);
