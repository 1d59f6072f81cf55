// Every file the tool writes goes through the crash-safe writer of vehicle
// files: a temporary file in the target's folder, synced and renamed into
// place, so that a full disk, a crash or an input that is also the output
// never leaves the target truncated or gone.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

class TSaveBatch;

namespace cli {

// How WriteOutputFile puts its file in place.
struct TOutputSave {
    // Not null: the file joins this batch (with `Tag`) and replaces its
    // target when the batch commits, instead of at once.
    TSaveBatch* Batch = nullptr;
    size_t Tag = 0;
    // The version that is replaced first stays as FILE.org; later ones are
    // replaced without backup.
    bool KeepFirstVersion = false;
};

// Replaces `fileName` by the bytes (without backups unless asked for);
// raises an exception naming the file on failure, the old file then being
// untouched. In a batch, a failure to put the file in place is the batch's
// outcome of `save.Tag`.
void WriteOutputFile(const std::string& fileName, const void* data, size_t size, const TOutputSave& save = {});

// Creates the output folder with its parents when missing; false (the
// problem reported as fatal) when it cannot be had.
bool MakeOutputFolder(const std::string& folder);

// Whether `folder` is the folder that `fileName` is in: saving a file into
// its own folder is saving it in place.
bool IsOwnFolder(const std::string& folder, const std::string& fileName);

// The same question for many files and one folder: the folder is looked at
// once, and each file's folder once for a run of files from that folder.
// One per thread.
class TOwnFolderTest {
public:
    explicit TOwnFolderTest(const std::string& folder);
    bool IsOwnFolder(const std::string& fileName);

private:
    bool FExists = false;
    dev_t FDevice = 0;
    ino_t FInode = 0;
    std::string FLastParent;
    bool FLastAnswer = false;
};

}  // namespace cli
