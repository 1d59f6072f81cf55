/*
 * Classifies characters by zero-terminated separator lists and unpacks such lists from a compact
 * byte text.
 */
#include "support/SepList.h"

// Nine separators, the terminating 0, then their nine classes in the same order: blanks are 1,
// punctuation 2.
const uint32_t SplDefault[19] = {
    '\t', '\n', '\r', ' ', ',', '(', ')', '/', '#',
    0,
    1, 1, 1, 1, 2, 2, 2, 2, 2,
};

int IsWhiteSpace(uint32_t ch, const uint32_t* list)
{
    if (!list || ch == 0)
        return 0;
    int count = 0;
    while (list[count] != 0)
        ++count;
    for (int k = 0; k < count; ++k)
        if (list[k] == ch)
            return static_cast<int>(list[count + 1 + k]);
    return 0;
}

// `high` is the last usable index, so at most high + 1 values are written. Bytes 9, 255, 254, 2, 1
// unpack to 9, 0, 1, 1.
int BuildSeparatorList(uint32_t* values, int high, std::string_view text)
{
    int written = 0;
    auto put = [&](uint32_t value) {
        if (written > high)
            return false;
        values[written++] = value;
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0)
            break;
        if (byte == 254) {
            if (i + 2 >= text.size())
                break;
            const auto n = static_cast<unsigned char>(text[i + 1]);
            const auto b = static_cast<unsigned char>(text[i + 2]);
            if (n == 0 || b == 0)
                break;
            for (unsigned k = 0; k < n; ++k)
                if (!put(b))
                    return written;
            i += 2;
            continue;
        }
        if (!put(byte == 255 ? 0 : byte))
            break;
    }
    return written;
}
