// Copying one measured edit into another, as the pages' copy buttons do: the
// target takes the source's unit first and then its value, so that the
// target's own change handler stores what it shows.
#pragma once

#include "corvaneeditor_export.h"

class TMeasuredEdit;

// An empty source empties the target.
CORVANEEDITOR_EXPORT void CopyMeasuredEdit(const TMeasuredEdit& source, TMeasuredEdit& target);
