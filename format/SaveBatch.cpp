#include "format/SaveBatch.h"

#include "format/CfgFile.h"
#include "support/WinLastErr.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

thread_local TSaveBatch* CurrentBatch = nullptr;
thread_local size_t CurrentBatchTag = 0;

std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool SameFile(const struct stat& a, const std::string& path)
{
    struct stat b;
    return ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int SyncFile(int fd) { return ::fsync(fd); }

// The process's file-creation mask, read once: reading it means setting it,
// which would briefly give files that other threads create the wrong mode.
mode_t ProcessUmask()
{
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}

// Durability of a rename needs the folder entry on disk as well.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void WriteAll(int fd, const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category());
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

// Copies the content of file descriptor `from` (from its start) to `to` and
// syncs it. Raises std::system_error.
void CopyContent(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) < 0)
        throw std::system_error(errno, std::generic_category());
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category());
        }
        if (got == 0)
            break;
        WriteAll(to, buffer, static_cast<size_t>(got));
    }
    if (SyncFile(to) != 0)
        throw std::system_error(errno, std::generic_category());
}

// Keeps the target's current content under the backup name while the target
// itself stays in place, so that an interrupted save never leaves the target
// missing. A second name for the same file is enough unless the target is
// then rewritten in place (`copy`).
void MakeBackup(const std::string& target, const std::string& backup, bool copy)
{
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        throw EWinLastError(backup);
    if (!copy && ::link(target.c_str(), backup.c_str()) == 0)
        return;
    const int from = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        throw EWinLastError(target);
    const int to = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0) {
        const int code = errno;
        ::close(from);
        throw EWinLastError(backup, code);
    }
    struct stat st;
    if (::fstat(from, &st) == 0)
        ::fchmod(to, st.st_mode & 07777);
    try {
        CopyContent(from, to);
    } catch (const std::system_error& error) {
        ::close(from);
        ::close(to);
        ::unlink(backup.c_str());
        throw EWinLastError(backup, error.code().value());
    }
    ::close(from);
    ::close(to);
}

// Savers of one folder take turns for the backup-and-replace sequence: two
// saves of the same file at once would otherwise both take the original as
// theirs to back up, and one of them would put its new version into ".org".
// A file system without locks saves unlocked.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& folder)
    {
        FHandle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FHandle < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TCfgFile::LockTimeout());
        while (::flock(FHandle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                FTimedOut = errno == EWOULDBLOCK;
                ::close(FHandle);
                FHandle = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~TFolderLock()
    {
        if (FHandle >= 0)
            ::close(FHandle);  // closing releases the lock
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    bool TimedOut() const { return FTimedOut; }

private:
    int FHandle = -1;
    bool FTimedOut = false;
};

std::string NewTemporaryName(const std::string& folder)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string name = "crv";
    for (int i = 0; i < 6; ++i)
        name += letters[pick(random)];
    return (fs::path(folder) / name).string();
}

// Stale temporaries are looked for once per folder and process: a folder of
// many files saved one by one is read once, not once per file.
void RemoveStaleTemporariesOnce(const std::string& folder)
{
    static std::mutex mutex;
    static std::set<std::string> done;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!done.insert(folder).second)
            return;
    }
    TCfgFile::RemoveStaleTemporaries(folder);
}

// An unnamed file leaves nothing behind when the program dies while writing;
// it is linked into the folder only when complete. It is linked through
// /proc, so without /proc a named temporary file is used.
bool CanLinkUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Writes the gathered bytes into a new temporary file. Raises naming the file.
void WriteBytes(TPendingSave& file)
{
    TSaveBatch::CreateTemporaryFile(file);
    try {
        WriteAll(file.Handle, file.Bytes.data(), file.Bytes.size());
    } catch (const std::system_error& error) {
        throw EWinLastError(file.FileName, error.code().value());
    }
    std::string().swap(file.Bytes);
}

void Discard(TPendingSave& file)
{
    if (file.Handle >= 0)
        ::close(file.Handle);
    file.Handle = -1;
    if (!file.TempFileName.empty())
        ::unlink(file.TempFileName.c_str());
    file.TempFileName.clear();
}

// Files whose text was gathered in memory are written one after the other:
// creating files in one folder from many threads at once only makes them
// contend inside the file system.
void WriteGathered(std::vector<TPendingSave>& files, std::vector<std::exception_ptr>& errors)
{
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i].Handle < 0 && !errors[i]) {
            try {
                WriteBytes(files[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
}

// The new contents must be on disk before they replace the old ones, so that
// a crash leaves either version complete. Many files are synced by a few
// threads at once: the file system then commits them together.
void SyncAll(std::vector<TPendingSave>& files, std::vector<std::exception_ptr>& errors)
{
    if (files.empty())
        return;
    // Starting the write-back of every file first lets the disk take them
    // all in one stream; each fdatasync below then mostly waits.
    for (size_t i = 0; i < files.size(); ++i)
        if (!errors[i])
            ::sync_file_range(files[i].Handle, 0, 0, SYNC_FILE_RANGE_WRITE);
    const auto syncOne = [&](size_t i) {
        if (!errors[i] && ::fdatasync(files[i].Handle) != 0)
            errors[i] = std::make_exception_ptr(EWinLastError(files[i].FileName, errno));
    };
    constexpr size_t MaxSyncThreads = 8;
    const size_t threadCount = std::min(files.size(), MaxSyncThreads);
    if (threadCount == 1) {
        for (size_t i = 0; i < files.size(); ++i)
            syncOne(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < threadCount; ++t)
        threads.emplace_back([&] {
            for (size_t i = next++; i < files.size(); i = next++)
                syncOne(i);
        });
    for (std::thread& thread : threads)
        thread.join();
}

// Replaces the target by the complete, synced file; runs under the folder
// lock. Returns whether the folder changed (a rename) and needs syncing.
bool CommitOne(TPendingSave& file)
{
    struct stat st;
    const bool exists = ::lstat(file.Target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw Exception(file.FileName + ": not saved: it is not a regular file");

    // The saved file keeps the mode, owner and group of the file it replaces
    // (as far as the saver may give them), or the usual mode of a new file.
    if (exists) {
        ::fchmod(file.Handle, st.st_mode & 07777);
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            if (::fchown(file.Handle, st.st_uid, st.st_gid) != 0
                && ::fchown(file.Handle, static_cast<uid_t>(-1), st.st_gid) != 0) {
                // Not permitted: the file becomes the saver's own.
            }
            // fchown drops set-id bits; put them back where they were.
            ::fchmod(file.Handle, st.st_mode & 07777);
        }
    } else if (!file.NewFileMode) {
        ::fchmod(file.Handle, 0666 & ~ProcessUmask());
    }

    const std::string first = TCfgFile::FirstBackupName(file.Target);
    const std::string rolling = TCfgFile::RollingBackupName(file.Target);
    // Names of the target elsewhere (hard links) would keep the old version if
    // the target were replaced by a new file: such a target is rewritten in
    // place, after a full copy of it has been made as the backup. A backup
    // that is a second name of the target is debris of an interrupted save.
    nlink_t otherNames = 0;
    if (exists && st.st_nlink > 1)
        otherNames = st.st_nlink - 1 - (SameFile(st, first) ? 1 : 0) - (SameFile(st, rolling) ? 1 : 0);
    const bool inPlace = otherNames > 0;

    if (exists && file.MakeBackups)
        MakeBackup(file.Target, Exists(first) ? rolling : first, inPlace);

    if (inPlace) {
        const int target = ::open(file.Target.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            throw EWinLastError(file.FileName);
        try {
            const off_t size = ::lseek(file.Handle, 0, SEEK_END);
            // Reserving the space first keeps a full disk from tearing the file.
            if (size > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
                throw std::system_error(errno, std::generic_category());
            const std::string sourceName =
                file.TempFileName.empty() ? "/proc/self/fd/" + std::to_string(file.Handle) : file.TempFileName;
            const int source = ::open(sourceName.c_str(), O_RDONLY | O_CLOEXEC);
            if (source < 0)
                throw std::system_error(errno, std::generic_category());
            try {
                CopyContent(source, target);
            } catch (...) {
                ::close(source);
                throw;
            }
            ::close(source);
            if (::ftruncate(target, size) != 0 || SyncFile(target) != 0)
                throw std::system_error(errno, std::generic_category());
        } catch (const std::system_error& error) {
            ::close(target);
            throw EWinLastError(file.FileName, error.code().value());
        }
        ::close(target);
        return false;
    }

    std::string named = file.TempFileName;
    if (named.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.Handle);
        // A new target gets its name straight away: linking a complete file
        // under a name that no file has is as safe as a rename, and one step
        // less. Should a file of that name have appeared, it is replaced.
        if (!exists && ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.Target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const std::string folder = FolderOf(file.Target);
        for (int attempt = 0;; ++attempt) {
            named = NewTemporaryName(folder);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST || attempt > 100)
                throw EWinLastError(file.FileName);
        }
        file.TempFileName = named;
    }
    // rename() replaces the target in one step: there is no moment without it.
    if (::rename(named.c_str(), file.Target.c_str()) != 0)
        throw EWinLastError(file.FileName);
    file.TempFileName.clear();
    return true;
}

}  // namespace

TSaveBatch::~TSaveBatch()
{
    for (TPendingSave& file : FFiles)
        Discard(file);
}

std::string TSaveBatch::FollowLinks(const std::string& path)
{
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw EWinLastError(path, ELOOP);
}

void TSaveBatch::CreateTemporaryFile(TPendingSave& file)
{
    const std::string folder = FolderOf(file.Target);
    RemoveStaleTemporariesOnce(folder);
    // An unnamed file can be reached by no other process, so it may be made
    // with the mode of a new file from the start (the mask and the folder's
    // default permissions applied as to any new file).
    int fd = CanLinkUnnamedFiles() ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    file.NewFileMode = fd >= 0;
    std::string name;
    if (fd < 0) {
        name = (fs::path(folder) / "crvXXXXXX").string();
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            throw EWinLastError(file.FileName + ": cannot create a temporary file in its folder");
    }
    file.Handle = fd;
    file.TempFileName = name;
}

TSaveBatch::TScope::TScope(TSaveBatch& batch, size_t tag) : FPreviousBatch(CurrentBatch), FPreviousTag(CurrentBatchTag)
{
    CurrentBatch = &batch;
    CurrentBatchTag = tag;
}

TSaveBatch::TScope::~TScope()
{
    CurrentBatch = FPreviousBatch;
    CurrentBatchTag = FPreviousTag;
}

TSaveBatch* TSaveBatch::Current() { return CurrentBatch; }

size_t TSaveBatch::CurrentTag() { return CurrentBatchTag; }

void TSaveBatch::Add(TPendingSave file)
{
    std::lock_guard lock(FMutex);
    FFiles.push_back(std::move(file));
}

void TSaveBatch::Withdraw(size_t tag)
{
    std::lock_guard lock(FMutex);
    const auto withdrawn = std::stable_partition(FFiles.begin(), FFiles.end(),
                                                 [tag](const TPendingSave& file) { return file.Tag != tag; });
    for (auto it = withdrawn; it != FFiles.end(); ++it)
        Discard(*it);
    FFiles.erase(withdrawn, FFiles.end());
}

size_t TSaveBatch::Size() const
{
    std::lock_guard lock(FMutex);
    return FFiles.size();
}

std::vector<TSaveOutcome> TSaveBatch::Commit(const std::function<bool(size_t tag)>& which)
{
    std::vector<TPendingSave> files;
    {
        std::lock_guard lock(FMutex);
        const auto taken = std::stable_partition(FFiles.begin(), FFiles.end(),
                                                 [&](const TPendingSave& file) { return which && !which(file.Tag); });
        files.assign(std::make_move_iterator(taken), std::make_move_iterator(FFiles.end()));
        FFiles.erase(taken, FFiles.end());
    }
    // Files of many threads arrive in any order; they replace their targets
    // in the order of their tags, as they would one after the other.
    std::stable_sort(files.begin(), files.end(),
                     [](const TPendingSave& a, const TPendingSave& b) { return a.Tag < b.Tag; });
    std::vector<std::exception_ptr> errors(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i].FollowLinks) {
            try {
                files[i].Target = FollowLinks(files[i].Target);
            } catch (...) {
                errors[i] = std::current_exception();
            }
            files[i].FollowLinks = false;
        }
    WriteGathered(files, errors);
    SyncAll(files, errors);

    // Each folder is locked, and synced after its renames, once.
    std::vector<std::string> folders(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        folders[i] = FolderOf(files[i].Target);
    std::vector<bool> done(files.size(), false);
    for (size_t first = 0; first < files.size(); ++first) {
        if (done[first])
            continue;
        const std::string& folder = folders[first];
        TFolderLock lock(folder);
        bool renamed = false;
        for (size_t i = first; i < files.size(); ++i) {
            if (done[i] || folders[i] != folder)
                continue;
            done[i] = true;
            if (errors[i])
                continue;
            if (lock.TimedOut()) {
                errors[i] = std::make_exception_ptr(Exception(
                    files[i].FileName + ": not saved: another save into the same folder did not finish; try again"));
                continue;
            }
            try {
                renamed = CommitOne(files[i]) || renamed;
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
        if (renamed)
            SyncFolder(folder);
    }

    std::vector<TSaveOutcome> outcomes;
    outcomes.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        Discard(files[i]);
        outcomes.push_back({files[i].Tag, files[i].FileName, errors[i]});
    }
    return outcomes;
}
