/*
 * Reads and replaces single bytes of a packed colour. The channel functions and both colour
 * adjustments go through GetByte and SetByte, which number the bytes from 0 for red to 3 for
 * alpha. Values are passed and returned, with no shared state.
 */
#include "support/ColorLib.h"

#include <algorithm>

namespace {

int GetByte(TColorValue color, int index)
{
    return static_cast<int>((color >> (8 * index)) & 0xFFu);
}

TColorValue SetByte(TColorValue color, int index, int value)
{
    const unsigned shift = 8u * static_cast<unsigned>(index);
    // The value is cut to its low byte, so 256 stores 0 and cannot spill into the next channel.
    return (color & ~(0xFFu << shift)) | ((static_cast<uint32_t>(value) & 0xFFu) << shift);
}

}  // namespace

int GetRed(TColorValue color) { return GetByte(color, 0); }
int GetGreen(TColorValue color) { return GetByte(color, 1); }
int GetBlue(TColorValue color) { return GetByte(color, 2); }
int GetAlpha(TColorValue color) { return GetByte(color, 3); }
TColorValue SetRed(TColorValue color, int value) { return SetByte(color, 0, value); }
TColorValue SetGreen(TColorValue color, int value) { return SetByte(color, 1, value); }
TColorValue SetBlue(TColorValue color, int value) { return SetByte(color, 2, value); }
TColorValue SetAlpha(TColorValue color, int value) { return SetByte(color, 3, value); }
int GetRed16(TColorValue color) { return GetRed(color) * 256; }
int GetGreen16(TColorValue color) { return GetGreen(color) * 256; }
int GetBlue16(TColorValue color) { return GetBlue(color) * 256; }

TColorValue ReverseRGB(TColorValue color)
{
    // 0x11223344 becomes 0x11443322.
    return (color & 0xFF00FF00u) | ((color & 0xFFu) << 16) | ((color >> 16) & 0xFFu);
}

TColorValue FadeColor(TColorValue color, int delta)
{
    TColorValue result = color;
    for (int index = 0; index < 3; ++index)
        result = SetByte(result, index, std::clamp(GetByte(color, index) + delta, 0, 255));
    return result;
}

TColorValue DarkenColor(TColorValue color, TColorValue amount)
{
    TColorValue result = 0;
    for (int index = 0; index < 3; ++index)
        result = SetByte(result, index, (GetByte(color, index) - GetByte(amount, index)) & 0xFF);
    return result;
}

uint32_t MakeRop4(uint32_t fore, uint32_t back)
{
    // The low byte of back's high word lands in the top byte: fore 0x00CC0020 with back 0x00F00021
    // gives 0xF0CC0020.
    return fore | ((back << 8) & 0xFF000000u);
}
