// The messages that bound controls answer (their packed parameter id) and that
// pass between a measured edit and its unit label, with the packed-id helpers.
#pragma once

#include "support/Messages.h"

#include <bit>
#include <cstdint>

// Sim id in the low 16 bits, array index or set-member mask in the high 16 bits.
// The same type as the parameter model's packed id.
using TPackedID = int32_t;

enum : unsigned {
    // The linked unit label changed its family: WParam old family, LParam new family.
    MMFamilyChanged = 0x0400 + 3,
    // The linked unit label wants another unit: WParam old unit, LParam new unit
    // (low 16 bits each); the answer 1 accepts, 0 refuses.
    MMUnitChanged = 0x0400 + 4,
    // Apply the default value; WParam carries the dynamic base as a Double (DoubleParam).
    MMApplyDefValue = 0x0400 + 5,
    // Every bound control answers its packed id.
    WMGetSimID = 1690,
};

constexpr TPackedID PackID(int low, int high)
{
    return static_cast<TPackedID>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(low) & 0xFFFFu));
}

// The sim id (sign-extended low 16 bits); the high 16 bits (arithmetic shift)
// go to `high` when it is given.
constexpr int UnpackID(TPackedID id, int* high = nullptr)
{
    if (high)
        *high = id >> 16;
    return static_cast<int16_t>(static_cast<uint32_t>(id) & 0xFFFFu);
}

// A Double carried in place of a message's parameters (MMApplyDefValue).
static_assert(sizeof(WPARAM) == sizeof(double));
inline WPARAM DoubleParam(double value) { return std::bit_cast<WPARAM>(value); }
inline double ParamDouble(WPARAM param) { return std::bit_cast<double>(param); }
