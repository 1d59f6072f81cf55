// Saving model objects through the real Unicode writer and reading back what
// they wrote, as UTF-8 text without the file header.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TCfgFile;
class TSimObjBase;

namespace testsupport {

// The text that `write` puts into a fresh file, after the header line and its
// empty line.
std::string WrittenText(const std::function<void(TCfgFile*)>& write);

// The text of `node->Save(file, indent, blankLineAfter)`.
std::string WrittenText(const TSimObjBase* node, int indent = 0, bool blankLineAfter = false);

// The lines, each ended by CR LF, as the writer ends them.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace testsupport
