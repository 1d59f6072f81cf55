#include "tools/cli/OutputFile.h"

#include "tools/cli/CommandLine.h"

#include "format/SaveBatch.h"
#include "format/TextCfgFiles.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace cli {

void WriteOutputFile(const std::string& fileName, const void* data, size_t size, const TOutputSave& save)
{
    TRawCfgFile file(fileName);
    // Opened outside a batch's scope, the writer puts the bytes into its
    // temporary file at once instead of holding them in memory until the
    // batch commits: converted files can be large, and many wait together.
    file.Open();
    // Converting a file changes its form, never its content: the first
    // version replaced holds everything that a later one would.
    std::error_code error;
    file.SetMakeBackups(save.KeepFirstVersion && !fs::exists(TCfgFile::FirstBackupName(file.TargetFileName()), error));
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const size_t piece = std::min<size_t>(size, 1u << 30);
        file.Write(bytes, static_cast<unsigned>(piece));
        bytes += piece;
        size -= piece;
    }
    if (save.Batch) {
        TSaveBatch::TScope scope(*save.Batch, save.Tag);
        file.Close();
    } else {
        file.Close();
    }
}

bool MakeOutputFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        ReportFile(folder, "fatal", error ? error.message() : "not a folder");
        return false;
    }
    return true;
}

bool IsOwnFolder(const std::string& folder, const std::string& fileName)
{
    return TOwnFolderTest(folder).IsOwnFolder(fileName);
}

TOwnFolderTest::TOwnFolderTest(const std::string& folder)
{
    struct stat st;
    FExists = ::stat(folder.c_str(), &st) == 0;
    FDevice = st.st_dev;
    FInode = st.st_ino;
}

bool TOwnFolderTest::IsOwnFolder(const std::string& fileName)
{
    const fs::path folder = fs::path(fileName).parent_path();
    std::string parent = folder.empty() ? std::string(".") : folder.string();
    if (parent != FLastParent || FLastParent.empty()) {
        struct stat st;
        FLastAnswer = FExists && ::stat(parent.c_str(), &st) == 0 && st.st_dev == FDevice && st.st_ino == FInode;
        FLastParent = std::move(parent);
    }
    return FLastAnswer;
}

}  // namespace cli
