#include "tools/cli/FileCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace cli {

bool IsVehicleFileName(const std::string& fileName)
{
    std::string ext = fs::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".eng" || ext == ".wag";
}

namespace {

void CollectBelow(const fs::path& folder, std::vector<std::string>& found, std::map<std::string, std::string>& unreadable)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError))
            CollectBelow(it->path(), found, unreadable);
        else if (it->is_regular_file(typeError) && IsVehicleFileName(it->path().filename().string()))
            found.push_back(it->path().string());
    }
    if (error) {
        found.push_back(folder.string());
        unreadable[folder.string()] = "cannot read the folder: " + error.message();
    }
}

}  // namespace

std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths,
                                             std::map<std::string, std::string>* unreadable)
{
    std::map<std::string, std::string> ignored;
    std::map<std::string, std::string>& reasons = unreadable ? *unreadable : ignored;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!fs::is_directory(path, error)) {
            // Files are read whatever their name; one that is missing is reported when it is read.
            files.push_back(path);
            continue;
        }
        std::vector<std::string> found;
        CollectBelow(path, found, reasons);
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    // Each file once, where it first appears.
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (const std::string& file : files) {
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(file, error);
        if (seen.insert(error ? file : canonical.string()).second)
            unique.push_back(file);
    }
    return unique;
}

}  // namespace cli
