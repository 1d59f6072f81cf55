// Damaged and unreadable inputs for the tests that feed them to the document
// manager and to corvane-cli: each case makes its file (or folder) in a
// scratch folder and names a part of the message it must produce.
#pragma once

#include "common/TestSupport.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace badinput {

using testsupport::VehicleFile;

inline std::string Garbage(size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xFF);
    // Not a byte-order mark by chance.
    bytes[0] = '\x13';
    return bytes;
}

// A little over 100 MB of a well-formed wagon section, written in pieces.
inline void WriteHugeFile(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary);
    out << VehicleFile("Wagon ( Huge\r\n");
    const std::string line = testsupport::Utf16le("\tMass ( 20t )\r\n");
    std::string block;
    for (int i = 0; i < 4096; ++i)
        block += line;
    for (size_t written = 0; written < 100u * 1024 * 1024; written += block.size())
        out << block;
    out << testsupport::Utf16le(")\r\n");
}

struct TCase {
    const char* Name;
    // Makes the input below the folder and returns its path.
    std::function<std::string(const std::filesystem::path& folder)> Make;
    // Refused: the document does not open, the message names the reason.
    // Otherwise the document opens and this text is one of its warnings.
    bool Refused;
    const char* Message;
    // Only where file permissions apply to the reader (not as root).
    bool NeedsPermissions = false;
};

inline void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

inline std::string Put(const std::filesystem::path& folder, const char* name, const std::string& bytes)
{
    const std::filesystem::path path = folder / name;
    testsupport::WriteFile(path, bytes);
    return path.string();
}

inline std::vector<TCase> Cases()
{
    const std::string engine = VehicleFile(
        "Wagon ( Loco\r\n\tType ( Engine )\r\n\tMass ( 80t )\r\n)\r\n"
        "Engine ( Loco\r\n\tWagon ( Loco )\r\n\tType ( Diesel )\r\n\tMaxPower ( 2200kW )\r\n)\r\n");
    return {
        {"EmptyFile", [](const auto& dir) { return Put(dir, "Empty.eng", ""); }, true, "Ungültiges Dateiformat."},
        {"BinaryGarbage", [](const auto& dir) { return Put(dir, "Garbage.eng", Garbage(4096, 1)); }, true,
         "Ungültiges Dateiformat."},
        {"GarbageBehindHeader",
         [](const auto& dir) { return Put(dir, "Noise.wag", VehicleFile("") + Garbage(4096, 2)); }, false,
         "Wagon-Sekce ocekavana."},
        {"CompressedVehicleFile",
         [](const auto& dir) {
             const std::string fixture = std::string(CORVANE_TEST_DATA) + "/bad-input/compressed.eng";
             return Put(dir, "Compressed.eng", testsupport::ReadFile(fixture));
         },
         true, "Ungültiges Dateiformat."},
        {"TruncatedUtf16",
         [engine](const auto& dir) {
             // Cut inside the engine section and in the middle of a character.
             return Put(dir, "Truncated.eng", engine.substr(0, engine.size() - 41));
         },
         false, "Unerwartetes Dateiende."},
        {"HundredMegabytes",
         [](const auto& dir) {
             const std::filesystem::path path = dir / "Huge.wag";
             WriteHugeFile(path);
             return path.string();
         },
         true, "File too large"},
        {"NoReadPermission",
         [engine](const auto& dir) {
             const std::string path = Put(dir, "Locked.eng", engine);
             ::chmod(path.c_str(), 0);
             return path;
         },
         true, "Permission denied", true},
        {"FolderGivenAsFile",
         [](const auto& dir) {
             const std::filesystem::path path = dir / "Folder.eng";
             std::filesystem::create_directory(path);
             return path.string();
         },
         true, "Is a directory"},
        {"MissingFile", [](const auto& dir) { return (dir / "Missing.eng").string(); }, true,
         "No such file or directory"},
    };
}

// Names, sizes and modification times of everything below a folder, to show
// that reading wrote nothing.
inline std::vector<std::string> Snapshot(const std::filesystem::path& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0)
            continue;
        entries.push_back(entry.path().lexically_relative(folder).string() + " " + std::to_string(st.st_size) + " "
                          + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace badinput
