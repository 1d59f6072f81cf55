// Colour channel helpers for 32-bit colours: red in bits 0-7, green 8-15,
// blue 16-23, alpha 24-31.
#pragma once

#include "corekit_export.h"

#include <cstdint>

using TColorValue = uint32_t;

COREKIT_EXPORT int GetRed(TColorValue color);
COREKIT_EXPORT int GetGreen(TColorValue color);
COREKIT_EXPORT int GetBlue(TColorValue color);
COREKIT_EXPORT int GetAlpha(TColorValue color);
COREKIT_EXPORT TColorValue SetRed(TColorValue color, int value);
COREKIT_EXPORT TColorValue SetGreen(TColorValue color, int value);
COREKIT_EXPORT TColorValue SetBlue(TColorValue color, int value);
COREKIT_EXPORT TColorValue SetAlpha(TColorValue color, int value);
// The channel times 256, as 16-bit channel values are given.
COREKIT_EXPORT int GetRed16(TColorValue color);
COREKIT_EXPORT int GetGreen16(TColorValue color);
COREKIT_EXPORT int GetBlue16(TColorValue color);
// Bytes 0 and 2 exchanged (RGB and BGR order), bytes 1 and 3 kept.
COREKIT_EXPORT TColorValue ReverseRGB(TColorValue color);
// `delta` added to red, green and blue, each clamped to 0..255; alpha kept.
COREKIT_EXPORT TColorValue FadeColor(TColorValue color, int delta);
// Each channel of `amount` subtracted from the matching channel modulo 256,
// without borrow between channels; the alpha byte of the result is 0.
COREKIT_EXPORT TColorValue DarkenColor(TColorValue color, TColorValue amount);
// The four-operand raster code: fore OR ((back << 8) AND 0xFF000000).
COREKIT_EXPORT uint32_t MakeRop4(uint32_t fore, uint32_t back);
