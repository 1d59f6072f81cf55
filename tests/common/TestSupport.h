// Shared helpers of the test programs: a scratch folder per test, file
// reading and writing, and the location of the real-file corpus.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder below the system's temporary folder, removed again when the
// object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& name) const { return (FPath / name).string(); }

private:
    std::filesystem::path FPath;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// UTF-16LE bytes of UTF-8 text (for building simulator files by hand) and back.
std::string Utf16le(const std::string& utf8);
std::string FromUtf16le(const std::string& bytes);

// A vehicle file as the simulator stores it: byte-order mark, then the header
// line, an empty line (line 1) and `body` from line 2, all in UTF-16LE.
std::string VehicleFile(const std::string& body);

// The texts of a string list (anything with Count() and Strings(i)), in order.
template <class List>
std::vector<std::string> Texts(const List& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.push_back(list.Strings(i));
    return texts;
}

// How often `part` occurs in `text`, overlapping occurrences included.
int Count(const std::string& text, const std::string& part);

// The real vehicle and texture files; empty when the folder is absent.
std::filesystem::path CorpusDir();
// Every file below the corpus with one of the extensions (lower case, with dot), sorted.
std::vector<std::filesystem::path> CorpusFiles(const std::vector<std::string>& extensions);

}  // namespace testsupport
