// Helpers shared by the fuzz targets: a scratch folder for the files a target
// writes, and simulator files built from fuzzer bytes.
#pragma once

#include <utf8cpp/utf8.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

// A folder of the process's own below the system's temporary folder; removed
// with everything in it when the process ends.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : FPath(std::filesystem::temp_directory_path() / ("crv-fuzz-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(FPath);
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& name) const { return (FPath / name).string(); }

private:
    std::filesystem::path FPath;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Byte-order mark and UTF-16LE of the text; invalid UTF-8 becomes U+FFFD.
inline std::string Utf16File(std::string utf8)
{
    if (!utf8::is_valid(utf8.begin(), utf8.end()))
        utf8 = utf8::replace_invalid(utf8);
    const std::u16string wide = utf8::utf8to16(utf8);
    std::string bytes("\xFF\xFE", 2);
    bytes.reserve(2 + wide.size() * 2);
    for (const char16_t c : wide) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

}  // namespace fuzzsupport
