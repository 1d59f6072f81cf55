/*
 * Gives the test programs scratch folders, whole-file byte access, UTF-16LE conversion and the
 * list of corpus files. A namespace-scope object creates a registry folder of its own during
 * static initialisation, before main runs, and removes it again at program exit. VehicleFile
 * builds on Utf16le, and CorpusFiles on CorpusDir, which answers an empty path instead of failing
 * when there is no corpus.
 */
#include "TestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <utf8cpp/utf8.h>

namespace fs = std::filesystem;

namespace {

// Every test program keeps the registry layer's files in a scratch folder of
// its own, so that no test reads or writes the user's configuration.
struct RegistrySandbox {
    RegistrySandbox()
    {
        std::string pattern = (fs::temp_directory_path() / "corvane-registry-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer.
        if (::mkdtemp(pattern.data())) {
            path = pattern;
            ::setenv("CORVANE_REGISTRY_DIR", pattern.c_str(), 1);
        }
    }
    ~RegistrySandbox()
    {
        std::error_code ignored;
        if (!path.empty())
            fs::remove_all(path, ignored);
    }
    fs::path path;
};

const RegistrySandbox sandbox;

}  // namespace

namespace testsupport {

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "corvane-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have taken permissions from the folder, and its entries can only be removed with
    // write and search permission on it.
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(FPath, ignored);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    out << bytes;
}

std::string Utf16le(const std::string& utf8)
{
    const std::u16string wide = utf8::utf8to16(utf8);
    std::string out;
    for (char16_t u : wide) {
        // Low byte first: U+010D becomes 0D 01.
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

std::string FromUtf16le(const std::string& bytes)
{
    std::u16string wide;
    // An odd last byte is dropped: five bytes give two units.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return utf8::utf16to8(wide);
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    // Stepping by one finds overlaps: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string VehicleFile(const std::string& body)
{
    // The mark is added as raw bytes, since Utf16le converts only the text it is given.
    return std::string("\xFF\xFE", 2) + Utf16le("SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\n" + body);
}

fs::path CorpusDir()
{
    // CORVANE_CORPUS_DIR lets a build outside the usual folder layout (a
    // worktree) still find the corpus.
    const char* overrideDir = std::getenv("CORVANE_CORPUS_DIR");
    // An empty variable counts as unset.
    const fs::path dir(overrideDir && *overrideDir ? overrideDir : CORVANE_CORPUS);
    std::error_code error;
    return fs::is_directory(dir, error) ? dir : fs::path();
}

std::vector<fs::path> CorpusFiles(const std::vector<std::string>& extensions)
{
    std::vector<fs::path> files;
    const fs::path dir = CorpusDir();
    if (dir.empty())
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied)) {
        if (!entry.is_regular_file())
            continue;
        std::string ext = entry.path().extension().string();
        // Only the copy used for comparing is lowered, so "X.ACE" matches ".ace" and keeps its
        // spelling in the result.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testsupport
