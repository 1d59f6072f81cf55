// Helpers of the documents layer that need no window: removing a vehicle's folder.
#pragma once

#include "corvane1_export.h"

#include <string>

// Deletes the folder of the given file with everything in it. When the
// process's current directory is that folder, it first moves to the parent.
// Raises Exception "ClearDir<fileName> failed" when the folder cannot be removed.
CORVANE1_EXPORT void ClearDir(const std::string& fileName);
