/*
 * Computes row strides and addresses pixels in one zeroed buffer. The constructor fixes size,
 * depth, stride and row order, and ScanLine turns a picture row into a buffer address from them.
 * Texel and Bit go through ScanLine, so they need no knowledge of the storage order.
 */
#include "support/Bitmap.h"

#include <stdexcept>

int ScanLineWidth(int width, int bitsPerPixel, TScanLineAlign align)
{
    // 64-bit arithmetic keeps width times depth from overflowing int. Three 24-bit texels are 72
    // bits: 80 bits or 10 bytes for slaWord, 96 bits or 12 bytes for slaDWord.
    const int64_t bits = int64_t(width) * bitsPerPixel;
    const int64_t unit = align == slaWord ? 16 : 32;
    return static_cast<int>((bits + unit - 1) / unit * unit / 8);
}

TBitmap::TBitmap(int width, int height, int bitsPerPixel, int stride, bool bottomUp)
    : FWidth(width), FHeight(height), FBitsPerPixel(bitsPerPixel),
      FStride(stride ? stride : ScanLineWidth(width, bitsPerPixel, slaDWord)), FBottomUp(bottomUp)
{
    // The word-aligned width is the smallest stride accepted, so rows padded to just 16 bits pass.
    if (width < 0 || height < 0 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)
        || FStride < ScanLineWidth(width, bitsPerPixel, slaWord))
        throw std::invalid_argument("TBitmap: invalid geometry");
    FBits.assign(size_t(FStride) * size_t(height), 0);
}

uint8_t* TBitmap::ScanLine(int y)
{
    return FBits.data() + size_t(FBottomUp ? FHeight - 1 - y : y) * size_t(FStride);
}

const uint8_t* TBitmap::ScanLine(int y) const
{
    return FBits.data() + size_t(FBottomUp ? FHeight - 1 - y : y) * size_t(FStride);
}

uint32_t TBitmap::Texel(int x, int y) const
{
    const uint8_t* p = ScanLine(y) + size_t(x) * size_t(FBitsPerPixel / 8);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

bool TBitmap::Bit(int x, int y) const
{
    // The leftmost texel is the top bit: x = 10 reads byte 1, shifted right by 5.
    return (ScanLine(y)[x / 8] >> (7 - x % 8)) & 1;
}
