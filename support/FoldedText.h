// Comparing names without regard to ASCII case, eight letters at a time: the
// reader compares every token it reads with parameter names.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace foldedtext {

// The eight bytes with each ASCII capital letter made small, the others kept.
inline uint64_t SmallLetters(uint64_t bytes)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t low = bytes & (0x7F * ones);
    // Adding to the low seven bits sets each byte's top bit from 'A' on, and
    // from past 'Z' on; no byte carries into the next.
    const uint64_t fromA = low + (0x80 - 'A') * ones;
    const uint64_t pastZ = low + (0x7F - 'Z') * ones;
    const uint64_t capitals = fromA & ~pastZ & ~bytes & (0x80 * ones);
    return bytes | capitals >> 2;
}

// Whether a and b are the same text, the letters A-Z and a-z matching
// without regard to case and every other byte exactly.
inline bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y && SmallLetters(x) != SmallLetters(y))
            return false;
    }
    if (i == a.size())
        return true;
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a.data() + i, a.size() - i);
    std::memcpy(&y, b.data() + i, b.size() - i);
    return x == y || SmallLetters(x) == SmallLetters(y);
}

}  // namespace foldedtext
