// The windows with a chart live in a library of their own, opened on first
// use: only they need Qt Charts and the OpenGL modules it brings along, which
// every start of the program would otherwise load and bind.
#pragma once

#include "corvaneeditor_export.h"
#include "support/Units.h"

#include <array>

class QWidget;

namespace chartmodule {

// The five numbers of one friction row: c1, e1, v2, c2, e2.
using TFrictionValues = std::array<double, 5>;

// Shows the friction window over `owner` with `values` (v2 in `speedUnit`).
// Accepted, it returns true with the window's numbers and speed unit.
using TAdjustFrictionProc = bool (*)(QWidget* owner, TFrictionValues& values, TConvType& speedUnit);

// The library, beside the editor's own libraries, and its exports.
inline constexpr const char* LibraryName = "libcorvanecharts.so";
inline constexpr const char* AdjustFrictionExport = "CorvaneAdjustFriction";

// The friction window, through the library (loaded at the first call). Throws
// std::runtime_error, naming the library, when it cannot be loaded.
CORVANEEDITOR_EXPORT bool AdjustFriction(QWidget* owner, TFrictionValues& values, TConvType& speedUnit);

}  // namespace chartmodule
