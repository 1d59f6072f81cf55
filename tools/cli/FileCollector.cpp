#include "tools/cli/FileCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace cli {

bool IsVehicleFileName(const std::string& fileName)
{
    std::string ext = fs::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".eng" || ext == ".wag";
}

std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths)
{
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!fs::is_directory(path, error)) {
            // Files are read whatever their name; one that is missing is reported when it is read.
            files.push_back(path);
            continue;
        }
        std::vector<std::string> found;
        const auto options = fs::directory_options::skip_permission_denied;
        for (auto it = fs::recursive_directory_iterator(path, options, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError) && IsVehicleFileName(it->path().filename().string()))
                found.push_back(it->path().string());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

}  // namespace cli
