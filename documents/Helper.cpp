#include "documents/Helper.h"

#include "support/Exception.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

void ClearDir(const std::string& fileName)
{
    const auto failed = [&] { return Exception(Format("ClearDir<%s> failed", fileName.c_str())); };

    // A bare file name has no folder part: never take that for the current folder.
    const fs::path folder = fs::path(fileName).parent_path();
    if (folder.empty())
        throw failed();
    std::error_code ec;
    fs::path target = fs::absolute(folder, ec).lexically_normal();
    if (ec)
        throw failed();
    if (!target.has_filename())
        target = target.parent_path();
    // The root folder holds far more than a vehicle.
    if (target == target.root_path() || !fs::is_directory(target, ec))
        throw failed();

    const fs::path current = fs::current_path(ec);
    if (!ec && fs::equivalent(target, current, ec)) {
        fs::current_path(target.parent_path(), ec);
        if (ec)
            throw failed();
    }
    fs::remove_all(target, ec);
    if (ec)
        throw failed();
}
