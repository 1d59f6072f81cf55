// Integer, rectangle and memory helpers, and the search for the installed
// simulator's folder.
#pragma once

#include "corekit_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TSize {
    int CX = 0;
    int CY = 0;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The simulator's installation folder with a trailing separator, or empty.
// Reads the local-machine root; registry errors give an empty result.
COREKIT_EXPORT std::string FindMSTSPath();

COREKIT_EXPORT bool Between(int32_t value, int32_t low, int32_t high);
COREKIT_EXPORT bool Between(double value, double low, double high);
COREKIT_EXPORT bool BetweenEx(int32_t value, int32_t a, int32_t b);
COREKIT_EXPORT bool BetweenEx(double value, double a, double b);

inline bool CBool(int x) { return x != 0; }
// The sim id and the value index of a packed id.
constexpr int LOINT(int32_t x) { return static_cast<int16_t>(static_cast<uint32_t>(x) & 0xFFFFu); }
constexpr int HIINT(int32_t x) { return x >> 16; }

// a / b truncated toward zero; the remainder goes to `remainder` when given.
// Raises Exception for b = 0.
COREKIT_EXPORT int ModDiv(int a, int b, int* remainder = nullptr);
COREKIT_EXPORT void SwapVal(int32_t& a, int32_t& b);
// Returns x and decrements it when it is not 0.
COREKIT_EXPORT unsigned SafeDec(unsigned& x);
// Stores `value` in `target` when it differs; true when it stored.
COREKIT_EXPORT bool ReplacePointer(void*& target, void* value);

// Copies min(dstHigh, srcHigh) + 1 values; nothing when either array is missing.
COREKIT_EXPORT void CopyArray(int32_t* dst, int dstHigh, const int32_t* src, int srcHigh);
COREKIT_EXPORT bool EqualArray(const int32_t* a, int aHigh, const int32_t* b, int bHigh);
COREKIT_EXPORT bool EqualPoint(const TPoint& p, const TPoint& q);
// The three doubles of two vertices, compared bit for bit.
COREKIT_EXPORT bool EqualVertex(const double* a, const double* b);
COREKIT_EXPORT void FillDWord(void* p, uint32_t value, size_t count);
COREKIT_EXPORT void MemZero(void* p, size_t n);

COREKIT_EXPORT int RectWidth(const TRect& r);
COREKIT_EXPORT int RectHeight(const TRect& r);
COREKIT_EXPORT void EnsureValidRect(TRect& r);
// The closed outline: (L,T), (R-1,T), (R-1,B-1), (L,B-1), (L,T).
COREKIT_EXPORT void RectToPoints(const TRect& r, TPoint points[5]);
COREKIT_EXPORT void OffsetPoint(TPoint& p, int dx, int dy);
COREKIT_EXPORT TPoint PointFromSmallInt(int16_t x, int16_t y);
COREKIT_EXPORT TSize ASIZE(int cx, int cy);
COREKIT_EXPORT bool NullSize(const TSize& s);
// 1 for x >= 0, y >= 0; 2 for x < 0, y >= 0; 3 for x < 0, y < 0; 4 for x >= 0, y < 0.
COREKIT_EXPORT int Quadrant(const TPoint& p);

// Scratch memory for short-lived buffers, released with the scope: small
// sizes live inside the object (on the caller's stack), larger ones on the heap.
// The size is rounded up to a multiple of 4 and the memory is zeroed.
class COREKIT_EXPORT TStackAlloc {
public:
    explicit TStackAlloc(size_t size);
    ~TStackAlloc();
    TStackAlloc(const TStackAlloc&) = delete;
    TStackAlloc& operator=(const TStackAlloc&) = delete;

    char* Data() { return FData; }
    size_t Size() const { return FSize; }

private:
    static constexpr size_t InlineSize = 1024;
    alignas(8) char FInline[InlineSize];
    std::unique_ptr<char[]> FHeap;
    char* FData;
    size_t FSize;
};
