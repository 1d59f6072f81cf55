// Saves vehicle sections through the real Unicode writer and gives back the
// body of the file as UTF-8 text.
#pragma once

#include "WrittenText.h"
#include "model/SimObj.h"

#include <string>

namespace vehicletest {

inline std::string SavedToFile(const TSimObjBase& node, int indent = 0, bool blankLineAfter = false)
{
    return testsupport::WrittenText(&node, indent, blankLineAfter);
}

}  // namespace vehicletest
