/*
 * Turns a 32-bit codec result into English text and copies texts into caller-supplied C buffers.
 * SimpackErrorMessage chains the two steps, while CopyCodecMessage holds the cutting and
 * terminating rules.
 */
#include "support/SimpackError.h"

#include "compression/Simpack.h"

#include <algorithm>
#include <cstring>

std::string SimpackErrorText(uint32_t result)
{
    // Indexed by the low 16 bits of the result, so the positions must not shift; null marks codes
    // without a text.
    static const char* const texts[] = {
        nullptr,
        "invalid param",
        "out of memory",
        "invalid file",
        "unknown compression method",
        "invalid window size",
        "header check",
        "incomplete header tree",
        "incomplete distance tree",
        "more codes than bits",
        "invalid code",
        "corrupt compressed data",
        "bad lengths",
        "incomplete code set",
        "bad block type",
        "checksum mismatch",
        "buffer overflow",
        nullptr,
        nullptr,
        nullptr,
        "unknown file type",
        "unknown file type 0",
        "unknown file type 1",
    };
    const uint32_t facility = (result >> 16) & 0x0FFF;
    // Checked before success, so even a success code from another facility gives "unexpected
    // error".
    if (facility != SIMPACK_FACILITY)
        return "unexpected error";
    // The top two bits are the severity, and 0 there means success.
    if ((result >> 30) == 0)
        return "no error";
    const uint32_t code = result & 0xFFFF;
    if (code < std::size(texts) && texts[code])
        return texts[code];
    return "unexpected error";
}

int CopyCodecMessage(char* buffer, int bufferSize, const std::string& text)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    // Leaves room for the final zero: size 8 cuts "bad lengths" to "bad len" and returns 7.
    const int count = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(bufferSize - 1)));
    std::memcpy(buffer, text.data(), static_cast<size_t>(count));
    buffer[count] = '\0';
    return count;
}

int SimpackErrorMessage(char* buffer, int bufferSize, uint32_t result)
{
    return CopyCodecMessage(buffer, bufferSize, SimpackErrorText(result));
}
