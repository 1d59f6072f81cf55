// Resource strings: texts of the user-interface language that are looked up
// when used, so that a translation can stand in for the built-in text.
#pragma once

#include "corekit_export.h"

#include <string>

struct TResStringRec {
    const char* Text;
};

using PResStringRec = const TResStringRec*;

// The text of a resource string; empty for none.
COREKIT_EXPORT std::string LoadResString(PResStringRec resource);
