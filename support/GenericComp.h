// Three-way comparisons: -1 when a < b, 0 when equal, 1 when a > b. An
// unordered pair of floating-point values (a NaN) gives -1.
#pragma once

#include "corekit_export.h"

#include <cstdint>

COREKIT_EXPORT int Compare(uint8_t a, uint8_t b);
COREKIT_EXPORT int Compare(uint32_t a, uint32_t b);
COREKIT_EXPORT int Compare(int32_t a, int32_t b);
COREKIT_EXPORT int Compare(float a, float b);
COREKIT_EXPORT int Compare(double a, double b);
COREKIT_EXPORT int Compare(const void* a, const void* b);
