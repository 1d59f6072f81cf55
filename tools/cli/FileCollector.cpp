#include "tools/cli/FileCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>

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

using TFileId = std::optional<std::pair<dev_t, ino_t>>;

// What the file is on its device; nothing when it cannot be looked at.
TFileId FileId(const struct stat& st) { return std::pair{st.st_dev, st.st_ino}; }

TFileId FileId(const std::string& file)
{
    struct stat st;
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return FileId(st);
}

// Keeps the first of the entries that name the same file: those whose
// canonical paths are equal. The canonical path costs a look-up of every
// folder on the way and is the slow part of collecting a long list of files,
// so it is only made for entries that may be the same as another: two
// spellings of one file share its device and inode number, and entries that
// cannot be looked at are compared by it as well.
std::vector<std::string> FirstOfEach(const std::vector<std::string>& files, const std::vector<TFileId>& ids)
{
    std::map<std::pair<dev_t, ino_t>, int> sharing;
    for (const TFileId& id : ids)
        if (id)
            ++sharing[*id];
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (size_t i = 0; i < files.size(); ++i) {
        if (ids[i] && sharing[*ids[i]] == 1) {
            unique.push_back(files[i]);
            continue;
        }
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(files[i], error);
        if (seen.insert(error ? files[i] : canonical.string()).second)
            unique.push_back(files[i]);
    }
    return unique;
}

}  // namespace

std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths,
                                             std::map<std::string, std::string>* unreadable)
{
    std::map<std::string, std::string> ignored;
    std::map<std::string, std::string>& reasons = unreadable ? *unreadable : ignored;
    std::vector<std::string> files;
    std::vector<TFileId> ids;
    for (const std::string& path : paths) {
        // One look at each path tells a folder and names the file.
        struct stat st;
        const bool looked = ::stat(path.c_str(), &st) == 0;
        if (!looked || !S_ISDIR(st.st_mode)) {
            // Files are read whatever their name; one that is missing is reported when it is read.
            files.push_back(path);
            ids.push_back(looked ? FileId(st) : std::nullopt);
            continue;
        }
        std::vector<std::string> found;
        CollectBelow(path, found, reasons);
        std::sort(found.begin(), found.end());
        for (std::string& file : found) {
            ids.push_back(FileId(file));
            files.push_back(std::move(file));
        }
    }
    return FirstOfEach(files, ids);
}

}  // namespace cli
