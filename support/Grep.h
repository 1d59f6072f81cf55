// The wildcard match of the parameter search: "*" (at least one character),
// "?" and sets "[A,B]", "[A-C]"; letters a-z match without regard to case.
#pragma once

#include "corekit_export.h"

// Null arguments match only each other; an empty text or pattern matches nothing.
COREKIT_EXPORT bool CompareRep(const char* text, const char* pattern);
