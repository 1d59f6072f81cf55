// A one-line input dialog with caption and prompt; tests put a hook in its place.
#pragma once

#include "corvaneeditor_export.h"

#include <functional>
#include <string>

// Shows the dialog with `value` as the initial text; true and the text when
// the user confirms, false when cancelled.
CORVANEEDITOR_EXPORT bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

using TInputQueryHook = std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)>;
// Replaces the dialog (an empty hook restores it).
CORVANEEDITOR_EXPORT void SetInputQueryHook(TInputQueryHook hook);
