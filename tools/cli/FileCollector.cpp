#include "tools/cli/FileCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

// What a path is, looked at once: whether it can be, the folder bit, and the
// file's device and inode number.
struct TLook {
    bool Seen = false;
    bool Folder = false;
    std::pair<dev_t, ino_t> Id{};
};

// Looks at every path, on up to `threads` threads: with thousands of long
// paths the look-ups of their folders are most of collecting them.
std::vector<TLook> LookAtAll(const std::vector<std::string>& paths, unsigned threads)
{
    std::vector<TLook> looks(paths.size());
    const auto lookAt = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            struct stat st;
            if (::stat(paths[i].c_str(), &st) == 0)
                looks[i] = {true, S_ISDIR(st.st_mode), {st.st_dev, st.st_ino}};
        }
    };
    // Below a few hundred paths a thread costs more than it saves.
    constexpr size_t PathsPerThread = 256;
    const size_t parts = std::clamp<size_t>(paths.size() / PathsPerThread, 1, std::max(threads, 1u));
    std::vector<std::thread> helpers;
    for (size_t part = 1; part < parts; ++part) {
        const size_t from = paths.size() * part / parts;
        const size_t to = paths.size() * (part + 1) / parts;
        try {
            helpers.emplace_back(lookAt, from, to);
        } catch (const std::system_error&) {
            lookAt(from, to);  // no thread to be had: this one does the part
        }
    }
    lookAt(0, paths.size() / parts);
    for (std::thread& helper : helpers)
        helper.join();
    return looks;
}

// Keeps the first of the entries that name the same file: those whose
// canonical paths are equal. The canonical path costs a look-up of every
// folder on the way, so it is only made for entries that may be the same as
// another: two spellings of one file share its device and inode number, and
// entries that cannot be looked at are compared by it as well.
std::vector<std::string> FirstOfEach(const std::vector<std::string>& files, const std::vector<TLook>& looks)
{
    std::map<std::pair<dev_t, ino_t>, int> sharing;
    for (const TLook& look : looks)
        if (look.Seen)
            ++sharing[look.Id];
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (size_t i = 0; i < files.size(); ++i) {
        if (looks[i].Seen && sharing[looks[i].Id] == 1) {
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
                                             std::map<std::string, std::string>* unreadable, unsigned threads)
{
    std::map<std::string, std::string> ignored;
    std::map<std::string, std::string>& reasons = unreadable ? *unreadable : ignored;
    const std::vector<TLook> given = LookAtAll(paths, threads);
    std::vector<std::string> files;
    std::vector<TLook> looks;
    std::vector<size_t> found;  // where the files found in folders start, to be looked at
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!given[i].Folder) {
            // Files are read whatever their name; one that is missing is reported when it is read.
            files.push_back(paths[i]);
            looks.push_back(given[i]);
            continue;
        }
        std::vector<std::string> below;
        CollectBelow(paths[i], below, reasons);
        std::sort(below.begin(), below.end());
        for (std::string& file : below) {
            found.push_back(files.size());
            files.push_back(std::move(file));
            looks.emplace_back();
        }
    }
    if (!found.empty()) {
        std::vector<std::string> names;
        names.reserve(found.size());
        for (size_t index : found)
            names.push_back(files[index]);
        const std::vector<TLook> foundLooks = LookAtAll(names, threads);
        for (size_t i = 0; i < found.size(); ++i)
            looks[found[i]] = foundLooks[i];
    }
    return FirstOfEach(files, looks);
}

}  // namespace cli
