#include "support/DiskPath.h"

#include "support/Strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The entry of `folder` named `name`, as written or else without regard to case;
// empty when there is none.
fs::path FindEntry(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    fs::path exact = folder / name;
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error))
        if (SameText(it->path().filename().string(), name))
            return folder / it->path().filename();
    return {};
}

}  // namespace

std::string ResolveDiskPath(std::string_view path)
{
    std::string written(path);
    std::replace(written.begin(), written.end(), '\\', '/');

    fs::path result;
    bool matching = true;
    for (const fs::path& part : fs::path(written)) {
        const std::string name = part.string();
        if (!matching || part.has_root_directory() || name.empty() || name == "." || name == "..") {
            result /= part;
            continue;
        }
        const fs::path found = FindEntry(result, name);
        matching = !found.empty();
        result = matching ? found : result / part;
    }
    return result.string();
}

bool DiskFileExists(std::string_view path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(ResolveDiskPath(path), error);
}

std::string WindowsPath(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

bool IsReadOnlyFile(const std::string& fileName)
{
    struct stat st;
    if (::stat(fileName.c_str(), &st) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(fileName.c_str(), W_OK) != 0;
}
