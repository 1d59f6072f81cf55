// Texts for the result codes of the compressed-file codec (simpack).
#pragma once

#include "corekit_export.h"

#include <cstdint>
#include <string>

// The text for a simpack result.
COREKIT_EXPORT std::string SimpackErrorText(uint32_t result);

// Copies that text into `buffer`, cut to bufferSize - 1 characters and
// zero-terminated; returns the number of characters copied.
COREKIT_EXPORT int SimpackErrorMessage(char* buffer, int bufferSize, uint32_t result);

// Copies `text` the same way (shared with the ACE codec's messages).
int CopyCodecMessage(char* buffer, int bufferSize, const std::string& text);
