// Saving model objects through the real Unicode writer and reading back what
// they wrote, as UTF-8 text without the file header.
#pragma once

#include <functional>
#include <string>

class TCfgFile;
class TSimObjBase;

namespace testsupport {

// The text that `write` puts into a fresh file, after the header line and its
// empty line.
std::string WrittenText(const std::function<void(TCfgFile*)>& write);

// The text of `node->Save(file, indent, blankLineAfter)`.
std::string WrittenText(TSimObjBase* node, int indent = 0, bool blankLineAfter = false);

}  // namespace testsupport
