#include "format/CfgFile.h"

#include "CorvaneVersion.h"
#include "format/SimFormat.h"
#include "support/StringList.h"
#include "support/WinLastErr.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

std::atomic<bool> SyncToDisk{true};

int SyncFile(int fd) { return SyncToDisk.load(std::memory_order_relaxed) ? ::fsync(fd) : 0; }

// Durability of a rename needs the folder entry on disk as well.
void SyncFolder(const std::string& folder)
{
    if (!SyncToDisk.load(std::memory_order_relaxed))
        return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file that saving `path` must replace: symbolic links are followed (a
// relative link from its own folder), so that the link itself stays a link.
std::string ResolveLinks(const std::string& path)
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

std::string TemporaryFileError(const std::string& target) { return target + ": cannot create a temporary file in its folder"; }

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

std::atomic<int> LockTimeoutMs{10000};

// Savers of one folder take turns for the backup-and-replace sequence: two
// saves of the same file at once would otherwise both take the original as
// theirs to back up, and one of them would put its new version into ".org".
// A file system without locks saves unlocked.
class TFolderLock {
public:
    TFolderLock(const std::string& folder, const std::string& target)
    {
        FHandle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FHandle < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LockTimeoutMs.load());
        while (::flock(FHandle, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                ::close(FHandle);
                FHandle = -1;
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(FHandle);
                FHandle = -1;
                throw Exception(target + ": not saved: another save into the same folder did not finish; try again");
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

private:
    int FHandle = -1;
};

bool IsTemporaryName(const std::string& name)
{
    if (name.size() != 9 || name.compare(0, 3, "crv") != 0)
        return false;
    return std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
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

}  // namespace

TCfgFile::TCfgFile(const std::string& targetFileName) : FFileName(targetFileName) {}

TCfgFile::~TCfgFile()
{
    if (!IsOpen())
        return;
    // A writer abandoned by an exception must not replace the target with a
    // half-written file.
    if (FFailedCode != 0 || std::uncaught_exceptions() > FUncaughtAtOpen) {
        Discard();
        return;
    }
    try {
        Close();
    } catch (...) {
    }
}

std::string TCfgFile::FirstBackupName(const std::string& target)
{
    fs::path path(target);
    const std::string extension = path.extension().string();
    path.replace_extension(extension + ".org");
    return path.string();
}

std::string TCfgFile::RollingBackupName(const std::string& target)
{
    // Wagons have a rolling backup of their own, so that "loco.wag" and
    // "loco.eng" beside it never overwrite each other's previous version.
    fs::path path(target);
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    path.replace_extension(extension == ".wag" ? ".~wag" : ".~eng");
    return path.string();
}

void TCfgFile::SetLockTimeout(int milliseconds) { LockTimeoutMs = milliseconds; }

void TCfgFile::SetSyncToDisk(bool sync) { SyncToDisk = sync; }

void TCfgFile::RemoveStaleTemporaries(const std::string& folder, long maxAgeSeconds)
{
    const time_t now = ::time(nullptr);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string()))
            continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime > maxAgeSeconds)
            ::unlink(it->path().c_str());
    }
}

void TCfgFile::Open()
{
    if (IsOpen())
        return;
    if (FMemory) {
        FMemory->clear();
        FMemoryOpen = true;
        FFailedCode = 0;
        FUncaughtAtOpen = std::uncaught_exceptions();
        return;
    }
    FTarget = ResolveLinks(FFileName);
    const std::string folder = FolderOf(FTarget);
    RemoveStaleTemporariesOnce(folder);
    // An unnamed file leaves nothing behind when the program dies while
    // writing; it is linked into the folder only when complete. It is linked
    // through /proc, so without /proc a named temporary file is used.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0 && ::access("/proc/self/fd", X_OK) != 0) {
        ::close(fd);
        fd = -1;
    }
    std::string name;
    if (fd < 0) {
        name = (fs::path(folder) / "crvXXXXXX").string();
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            throw EWinLastError(TemporaryFileError(FFileName));
    }
    FHandle = fd;
    FPending.clear();
    FTempFileName = name;
    FFailedCode = 0;
    FUncaughtAtOpen = std::uncaught_exceptions();
}

namespace {

// Savers write a token at a time: pieces below DirectWriteSize are gathered
// until PendingCapacity bytes are waiting; larger ones gain nothing from being
// copied and go out at once (after what is waiting), so their failure is
// reported by the call that wrote them.
constexpr size_t PendingCapacity = 64 * 1024;
constexpr size_t DirectWriteSize = 1024;

}  // namespace

void TCfgFile::WriteRaw(const void* data, size_t size)
{
    if (!IsOpen())
        throw Exception(Format("%s: file is not open", FFileName.c_str()));
    if (FFailedCode != 0)
        throw EWinLastError(FFileName, FFailedCode);
    const char* bytes = static_cast<const char*>(data);
    if (FMemoryOpen) {
        FMemory->append(bytes, size);
        return;
    }
    if (size >= DirectWriteSize) {
        FlushPending();
        WriteAll(bytes, size);
        return;
    }
    if (FPending.size() + size > PendingCapacity)
        FlushPending();
    if (FPending.capacity() < PendingCapacity)
        FPending.reserve(PendingCapacity);
    FPending.append(bytes, size);
}

void TCfgFile::FlushPending()
{
    if (FPending.empty())
        return;
    WriteAll(FPending.data(), FPending.size());
    FPending.clear();
}

void TCfgFile::WriteAll(const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(FHandle, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            FFailedCode = errno;
            throw EWinLastError(FFileName, FFailedCode);
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

void TCfgFile::Write(const void* data, unsigned size)
{
    WriteRaw(data, size);
}

void TCfgFile::WriteStr(int indent, std::string_view text)
{
    if (indent > 0)
        WriteText(std::string(static_cast<size_t>(indent), '\t'));
    if (!text.empty())
        WriteText(text);
}

void TCfgFile::WriteFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    WriteStr(indent, text);
}

void TCfgFile::WriteLn(int indent)
{
    WriteStr(indent, "\r\n");
}

void TCfgFile::WriteLnFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    WriteStr(indent, text);
    WriteLn(0);
}

void TCfgFile::WriteLnStr(int indent, std::string_view text)
{
    WriteStr(indent, text);
    WriteLn(0);
}

void TCfgFile::WriteWatermark(const TStrings* lines) { WriteText(WatermarkText(lines, 1)); }

std::string TCfgFile::WatermarkText(const TStrings* lines, int indent)
{
    const std::string outer(static_cast<size_t>(indent), '\t');
    const std::string inner = outer + '\t';
    std::string text =
        outer + "Comment (\r\n" + inner + Format("Created with %s V%s\r\n", CORVANE_PRODUCT_NAME, CORVANE_VERSION);
    // Each line on a line of its own, so that reading gives the same lines back.
    if (lines)
        for (int i = 0; i < lines->Count(); ++i)
            text += (lines->Strings(i).empty() ? std::string() : inner + lines->Strings(i)) + "\r\n";
    return text + outer + ")\r\n";
}

void TCfgFile::Discard()
{
    FPending.clear();
    if (FMemoryOpen) {
        FMemory->clear();
        FMemoryOpen = false;
        return;
    }
    if (IsOpen()) {
        ::close(FHandle);
        FHandle = -1;
    }
    if (!FTempFileName.empty())
        ::unlink(FTempFileName.c_str());
    FTempFileName.clear();
}

void TCfgFile::Close()
{
    if (!IsOpen())
        return;
    if (FMemoryOpen) {
        FMemoryOpen = false;
        return;
    }
    if (FFailedCode == 0) {
        try {
            FlushPending();
        } catch (const EWinLastError&) {
            // FFailedCode holds the reason
        }
    }
    int failed = FFailedCode;
    // The new content must be on disk before it replaces the old one, so that
    // a crash leaves either version complete.
    if (failed == 0 && SyncFile(FHandle) != 0)
        failed = errno;
    if (failed != 0) {
        Discard();
        throw EWinLastError(FFileName, failed);
    }
    try {
        TFolderLock lock(FolderOf(FTarget), FFileName);
        Commit();
    } catch (...) {
        Discard();
        throw;
    }
    ::close(FHandle);
    FHandle = -1;
}

// Runs under the folder lock with the complete, synced temporary file open.
void TCfgFile::Commit()
{
    struct stat st;
    const bool exists = ::lstat(FTarget.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw Exception(FFileName + ": not saved: it is not a regular file");

    // The saved file keeps the mode, owner and group of the file it replaces
    // (as far as the saver may give them), or the usual mode of a new file.
    if (exists) {
        ::fchmod(FHandle, st.st_mode & 07777);
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(FHandle, st.st_uid, st.st_gid) != 0
            && ::fchown(FHandle, static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Not permitted: the file becomes the saver's own.
        }
        // fchown drops set-id bits; put them back where they were.
        ::fchmod(FHandle, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(FHandle, 0666 & ~mask);
    }

    const std::string first = FirstBackupName(FTarget);
    const std::string rolling = RollingBackupName(FTarget);
    // Names of the target elsewhere (hard links) would keep the old version if
    // the target were replaced by a new file: such a target is rewritten in
    // place, after a full copy of it has been made as the backup. A backup
    // that is a second name of the target is debris of an interrupted save.
    nlink_t otherNames = 0;
    if (exists)
        otherNames = st.st_nlink - 1 - (SameFile(st, first) ? 1 : 0) - (SameFile(st, rolling) ? 1 : 0);
    const bool inPlace = otherNames > 0;

    if (exists && FMakeBackups)
        MakeBackup(FTarget, Exists(first) ? rolling : first, inPlace);

    if (inPlace) {
        const int target = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            throw EWinLastError(FFileName);
        try {
            const off_t size = ::lseek(FHandle, 0, SEEK_END);
            // Reserving the space first keeps a full disk from tearing the file.
            if (size > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
                throw std::system_error(errno, std::generic_category());
            const std::string sourceName =
                FTempFileName.empty() ? "/proc/self/fd/" + std::to_string(FHandle) : FTempFileName;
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
            throw EWinLastError(FFileName, error.code().value());
        }
        ::close(target);
        Discard();
        return;
    }

    const std::string folder = FolderOf(FTarget);
    std::string named = FTempFileName;
    if (named.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(FHandle);
        for (int attempt = 0;; ++attempt) {
            named = NewTemporaryName(folder);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST || attempt > 100)
                throw EWinLastError(FFileName);
        }
        FTempFileName = named;
    }
    // rename() replaces the target in one step: there is no moment without it.
    if (::rename(named.c_str(), FTarget.c_str()) != 0)
        throw EWinLastError(FFileName);
    FTempFileName.clear();
    SyncFolder(folder);
}

TUnicodeCfgFile::TUnicodeCfgFile(const std::string& targetFileName, char c21, char c7, char c22)
    : TCfgFile(targetFileName)
{
    for (size_t i = 0; i < SimFormat::HeaderLength; ++i)
        FHeader[i] = SimFormat::HeaderTemplate[i];
    FHeader[SimFormat::KindFirstPos] = static_cast<unsigned char>(c21);
    FHeader[SimFormat::StorageMarkPos] = static_cast<unsigned char>(c7);
    FHeader[SimFormat::KindSecondPos] = static_cast<unsigned char>(c22);
}

void TUnicodeCfgFile::Open()
{
    TCfgFile::Open();
    TCfgFile::Write(SimFormat::ByteOrderMarkBytes, sizeof SimFormat::ByteOrderMarkBytes);
    unsigned char header[SimFormat::HeaderLength * 2];
    for (size_t i = 0; i < SimFormat::HeaderLength; ++i) {
        header[2 * i] = static_cast<unsigned char>(FHeader[i] & 0xFF);
        header[2 * i + 1] = static_cast<unsigned char>(FHeader[i] >> 8);
    }
    TCfgFile::Write(header, sizeof header);
    WriteText("\r\n\r\n");
}

void TUnicodeCfgFile::Write(const void* data, unsigned size)
{
    const char* begin = static_cast<const char*>(data);
    // Nearly every piece is plain ASCII: each byte becomes its UTF-16LE unit.
    if (std::all_of(begin, begin + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string bytes(size_t{size} * 2, '\0');
        for (unsigned i = 0; i < size; ++i)
            bytes[2 * i] = begin[i];
        TCfgFile::Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        return;
    }
    std::string text(begin, begin + size);
    // Text that is not valid UTF-8 is written with U+FFFD rather than dropped.
    if (!utf8::is_valid(text.begin(), text.end()))
        text = utf8::replace_invalid(text);
    std::u16string wide = utf8::utf8to16(text);
    std::string bytes;
    bytes.reserve(wide.size() * 2);
    for (char16_t c : wide) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    TCfgFile::Write(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void TUnicodeCfgFile::WriteEndOfObj(int indent)
{
    WriteLnStr(indent, ")");
}
