// Helpers shared by the fuzz targets: a scratch folder for the files a target
// writes, and simulator files built from fuzzer bytes.
#pragma once

#include <utf8cpp/utf8.h>

#include <cstdint>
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
// Written straight into the result, a unit at a time, and plain ASCII, what
// most inputs are, without the checked conversion: under the fuzzers'
// instrumentation that conversion cost as much as reading a small vehicle file.
inline std::string Utf16File(const std::string& utf8)
{
    // Never more units than bytes: only four-byte sequences make two, and an
    // invalid byte makes one.
    std::string bytes(2 + 2 * utf8.size(), '\0');
    char* out = bytes.data();
    const auto put = [&out](uint32_t unit) {
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    };
    put(0xFEFF);
    size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
        put(static_cast<unsigned char>(utf8[ascii++]));
    if (ascii < utf8.size()) {
        std::string rest = utf8.substr(ascii);
        if (!utf8::is_valid(rest.begin(), rest.end()))
            rest = utf8::replace_invalid(rest);
        for (auto it = rest.begin(); it != rest.end();) {
            uint32_t code = utf8::unchecked::next(it);
            if (code > 0xFFFF) {
                code -= 0x10000;
                put(0xD800 + (code >> 10));
                put(0xDC00 + (code & 0x3FF));
            } else {
                put(code);
            }
        }
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace fuzzsupport
