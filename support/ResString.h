// Resource strings: texts of the user-interface language that are looked up
// when used, so that a translation can stand in for the built-in text.
#pragma once

#include "corekit_export.h"

#include <QtGlobal>

#include <string>

// Mark the text with QT_TRANSLATE_NOOP("ResString", ...) so that it reaches
// the translation files.
struct TResStringRec {
    const char* Text;
};

using PResStringRec = const TResStringRec*;

// The text of a resource string; empty for none.
COREKIT_EXPORT std::string LoadResString(PResStringRec resource);
