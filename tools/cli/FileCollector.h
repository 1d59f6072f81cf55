// The files that "check" reads: each path that is not a folder as given, and
// for a folder every ".eng" and ".wag" file below it (extension compared
// without case), sorted. A file reached twice (a folder and a file inside it)
// is read once.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cli {

bool IsVehicleFileName(const std::string& fileName);
// A folder (or sub-folder) that cannot be read is an entry of its own; its
// reason goes to `unreadable` under the same path. Long lists of paths are
// looked at on up to `threads` threads.
std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths,
                                             std::map<std::string, std::string>* unreadable = nullptr,
                                             unsigned threads = 1);

}  // namespace cli
