/*
 * The number overloads share a template built on == and >, while the pointer overload orders
 * addresses on its own.
 */
#include "support/GenericComp.h"

#include <functional>

namespace {

template <typename T>
int Ordered(T a, T b)
{
    if (a == b)
        return 0;
    return a > b ? 1 : -1;  // a NaN makes a > b false: -1
}

}  // namespace

int Compare(uint8_t a, uint8_t b) { return Ordered(a, b); }
int Compare(uint32_t a, uint32_t b) { return Ordered(a, b); }
int Compare(int32_t a, int32_t b) { return Ordered(a, b); }
int Compare(float a, float b) { return Ordered(a, b); }
int Compare(double a, double b) { return Ordered(a, b); }

int Compare(const void* a, const void* b)
{
    if (a == b)
        return 0;
    // Built-in > is unspecified for pointers into unrelated objects; std::greater gives a total
    // order.
    return std::greater<const void*>()(a, b) ? 1 : -1;
}
