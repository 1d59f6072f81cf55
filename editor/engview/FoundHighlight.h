// Marks the control that a search led to, so that the eye finds it on a full
// page: its text is selected and its background lit for a moment.
#pragma once

#include "corvaneeditor_export.h"

class QWidget;

// How long the found control stays lit.
inline constexpr int FoundHighlightMs = 2000;

CORVANEEDITOR_EXPORT void HighlightFoundControl(QWidget& control);
// True while the control is lit.
CORVANEEDITOR_EXPORT bool IsHighlightedAsFound(const QWidget& control);
