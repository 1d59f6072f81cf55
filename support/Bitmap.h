// Plain pixel buffers: 32-bit texels (blue, green, red, 0), 24-bit texels
// (blue, green, red) or 1-bit monochrome rows, most significant bit leftmost.
#pragma once

#include "corekit_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum TScanLineAlign { slaWord, slaDWord };

// Bytes per scan line: width x bitsPerPixel rounded up to 16 (slaWord) or 32
// (slaDWord) bits.
COREKIT_EXPORT int ScanLineWidth(int width, int bitsPerPixel, TScanLineAlign align);

class COREKIT_EXPORT TBitmap {
public:
    // A zeroed bitmap; stride 0 means rows aligned to 32 bits. Rows are stored
    // top row first unless bottomUp. Throws std::bad_alloc when memory is short.
    TBitmap(int width, int height, int bitsPerPixel, int stride = 0, bool bottomUp = false);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int BitsPerPixel() const { return FBitsPerPixel; }
    int Stride() const { return FStride; }
    bool BottomUp() const { return FBottomUp; }

    uint8_t* Bits() { return FBits.data(); }
    const uint8_t* Bits() const { return FBits.data(); }
    size_t ByteSize() const { return FBits.size(); }

    // Row y of the picture, 0 = top, whatever the storage order.
    uint8_t* ScanLine(int y);
    const uint8_t* ScanLine(int y) const;

    // 32- or 24-bit bitmaps: the texel as 0x00RRGGBB.
    uint32_t Texel(int x, int y) const;
    // 1-bit bitmaps: the bit of texel (x, y).
    bool Bit(int x, int y) const;

private:
    int FWidth;
    int FHeight;
    int FBitsPerPixel;
    int FStride;
    bool FBottomUp;
    std::vector<uint8_t> FBits;
};
