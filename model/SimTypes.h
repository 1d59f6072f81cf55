// The small types that the parameter model shares with the reader, the
// writer and the editor: packed parameter ids, value types, unit write rules
// and the engine type.
#pragma once

#include "support/FuncLib.h"

#include <cstdint>

// Sim id in the low 16 bits, value index (or x/y/z component) in the high 16 bits.
using TPackedID = int32_t;

// Packs a sim id and a value index.
constexpr TPackedID MakePackedID(int simId, int index)
{
    return static_cast<TPackedID>((static_cast<uint32_t>(index) << 16) | (static_cast<uint32_t>(simId) & 0xFFFFu));
}

enum TSimValType : int32_t {
    vttNone = 0,
    vttBool = 1,
    vttInt = 2,
    vttCardinal = 3,
    vttDouble = 4,
    vttString = 5,
    vttText = 6,
    vttEnum = 7,
    vttSet = 8,
    vttObject = 9,
};

// Whether and how a value's unit reaches the file.
enum TSaveMeasure : int32_t {
    smNever = 0,         // the bare number
    smAlways = 1,        // the number and the symbol of the current unit
    smIfNotDefault = 2,  // the symbol only when the current unit is not the default one
    smConvert = 3,       // converted to the default unit, bare number
};

enum TEngineType : int32_t {
    etSteam = 0,
    etDiesel = 1,
    etElectric = 2,
};
