// Helpers for comparing written engine sections line by line.
#pragma once

#include "model/ModelTestSupport.h"

#include <initializer_list>
#include <string>

namespace enginetest {

// The lines, each ended by CR LF as the writer ends them.
inline std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace enginetest
