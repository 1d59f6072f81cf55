// The files that "check" reads: each path that is not a folder as given, and
// for a folder every ".eng" and ".wag" file below it (extension compared
// without case), sorted.
#pragma once

#include <string>
#include <vector>

namespace cli {

bool IsVehicleFileName(const std::string& fileName);
std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths);

}  // namespace cli
