// The files that "check" reads: each path that is not a folder as given, and
// for a folder every ".eng" and ".wag" file below it (extension compared
// without case), sorted. A file reached twice (a folder and a file inside it)
// is read once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

bool IsVehicleFileName(const std::string& fileName);

// One entry of the list: a file to read, or a folder (or sub-folder) that
// cannot be read, which is an entry of its own with the reason.
struct TListedFile {
    std::string Path;
    std::optional<std::string> Unreadable;
};

// Hands each entry to `listed` in order, as soon as it is known that it
// belongs in the list, so that reading can begin while the rest is listed.
void ListVehicleFiles(const std::vector<std::string>& paths, const std::function<void(TListedFile&& entry)>& listed);

// The whole list at once; the reasons of unreadable folders go to
// `unreadable` under their paths.
std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths,
                                             std::map<std::string, std::string>* unreadable = nullptr);

}  // namespace cli
