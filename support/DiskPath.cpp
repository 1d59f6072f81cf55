#include "support/DiskPath.h"

#include "support/Strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    const fs::path whole(written);
    const std::vector<fs::path> parts(whole.begin(), whole.end());

    // Most paths exist as written, or all but their last component does. A
    // path that can be looked at means every folder on its way exists as
    // written as well, so only what follows the longest such leading part
    // is searched without regard to case: looking up every leading part of
    // a long path in turn costs a walk of the whole path for each.
    size_t asWritten = 0;
    std::error_code error;
    for (size_t count = parts.size(); count > 0 && count + 2 > parts.size(); --count) {
        fs::path leading;
        for (size_t i = 0; i < count; ++i)
            leading /= parts[i];
        if (fs::exists(fs::symlink_status(leading, error))) {
            asWritten = count;
            break;
        }
    }

    fs::path result;
    bool matching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const fs::path& part = parts[i];
        const std::string name = part.string();
        if (i < asWritten || !matching || part.has_root_directory() || name.empty() || name == "." || name == "..") {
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

std::string DiskFileIdentity(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return std::string(1, '\0') + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
    std::error_code error;
    return fs::absolute(path, error).lexically_normal().string();
}

bool IsReadOnlyFile(const std::string& fileName)
{
    struct stat st;
    if (::stat(fileName.c_str(), &st) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(fileName.c_str(), W_OK) != 0;
}
