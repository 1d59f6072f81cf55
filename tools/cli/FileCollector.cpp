#include "tools/cli/FileCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <system_error>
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

void CollectBelow(const fs::path& folder, std::vector<TListedFile>& found)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError))
            CollectBelow(it->path(), found);
        else if (it->is_regular_file(typeError) && IsVehicleFileName(it->path().filename().string()))
            found.push_back({it->path().string(), std::nullopt});
    }
    if (error)
        found.push_back({folder.string(), "cannot read the folder: " + error.message()});
}

// What a path is, looked at once: whether it can be, the folder bit, and the
// file's device and inode number.
struct TLook {
    bool Seen = false;
    bool Folder = false;
    std::pair<dev_t, ino_t> Id{};
};

TLook LookAt(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {true, S_ISDIR(st.st_mode), {st.st_dev, st.st_ino}};
}

// Keeps the first of the entries that name the same file: those whose
// canonical paths are equal. The canonical path costs a look-up of every
// folder on the way, so it is only made for entries that may be the same as
// another: two spellings of one file share its device and inode number, and
// entries that cannot be looked at are compared by it as well. Each entry is
// judged against those before it only, so that it can be read at once.
class TFirstOfEach {
public:
    bool Keep(const std::string& path, const TLook& look)
    {
        if (look.Seen) {
            auto [first, isFirst] = FFirstOf.try_emplace(look.Id, path);
            if (isFirst)
                return true;
            // The first entry of this file joins the compared ones only now.
            if (!first->second.empty())
                FSeen.insert(Canonical(std::exchange(first->second, std::string())));
        }
        return FSeen.insert(Canonical(path)).second;
    }

private:
    static std::string Canonical(const std::string& path)
    {
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(path, error);
        return error ? path : canonical.string();
    }

    // The path of the first entry of each file, until another entry shares it.
    std::map<std::pair<dev_t, ino_t>, std::string> FFirstOf;
    std::set<std::string> FSeen;
};

}  // namespace

void ListVehicleFiles(const std::vector<std::string>& paths, const std::function<void(TListedFile&& entry)>& listed)
{
    TFirstOfEach unique;
    for (const std::string& path : paths) {
        const TLook look = LookAt(path);
        if (!look.Folder) {
            // Files are read whatever their name; one that is missing is reported when it is read.
            if (unique.Keep(path, look))
                listed({path, std::nullopt});
            continue;
        }
        std::vector<TListedFile> below;
        CollectBelow(path, below);
        std::sort(below.begin(), below.end(), [](const TListedFile& a, const TListedFile& b) { return a.Path < b.Path; });
        for (TListedFile& entry : below)
            if (unique.Keep(entry.Path, LookAt(entry.Path)))
                listed(std::move(entry));
    }
}

std::vector<std::string> CollectVehicleFiles(const std::vector<std::string>& paths,
                                             std::map<std::string, std::string>* unreadable)
{
    std::vector<std::string> files;
    ListVehicleFiles(paths, [&](TListedFile&& entry) {
        if (entry.Unreadable && unreadable)
            (*unreadable)[entry.Path] = *entry.Unreadable;
        files.push_back(std::move(entry.Path));
    });
    return files;
}

}  // namespace cli
