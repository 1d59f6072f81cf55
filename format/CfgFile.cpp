#include "format/CfgFile.h"

#include "CorvaneVersion.h"
#include "format/SimFormat.h"
#include "support/StringList.h"
#include "support/WinLastErr.h"

#include <utf8cpp/utf8.h>

#include <cerrno>
#include <cstdarg>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

// Durability of a rename needs the folder entry on disk as well.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Keeps a copy of the target under the backup name while the target itself
// stays in place, so that an interrupted save never leaves the target missing.
void MakeBackup(const std::string& target, const std::string& backup)
{
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        throw EWinLastError(backup);
    if (::link(target.c_str(), backup.c_str()) == 0)
        return;
    std::error_code error;
    fs::copy_file(target, backup, fs::copy_options::overwrite_existing, error);
    if (error)
        throw EWinLastError(backup, error.value());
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
    fs::path path(target);
    path.replace_extension(".~eng");
    return path.string();
}

void TCfgFile::Open()
{
    if (IsOpen())
        return;
    std::string pattern = (fs::path(FolderOf(FFileName)) / "crvXXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw EWinLastError(pattern);
    // mkstemp creates the file private to the user; a saved vehicle file keeps
    // the mode of the file it replaces, or the usual mode of a new file.
    struct stat st;
    mode_t mode;
    if (::stat(FFileName.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    FHandle = fd;
    FTempFileName = pattern;
    FFailedCode = 0;
    FUncaughtAtOpen = std::uncaught_exceptions();
}

void TCfgFile::WriteRaw(const void* data, size_t size)
{
    if (!IsOpen())
        throw Exception(Format("%s: file is not open", FFileName.c_str()));
    if (FFailedCode != 0)
        throw EWinLastError(FFileName, FFailedCode);
    const char* bytes = static_cast<const char*>(data);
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

void TCfgFile::WriteWatermark(const TStrings* lines)
{
    std::string text = Format("\tComment (\r\n\t\tCreated with %s V%s\r\n", CORVANE_PRODUCT_NAME, CORVANE_VERSION);
    if (lines) {
        for (int i = 0; i < lines->Count(); ++i) {
            const std::string& line = lines->Strings(i);
            if (line.empty())
                text += "\r\n";
            else
                text += "\t\t" + line;
        }
    }
    text += "\r\n\t)\r\n";
    WriteText(text);
}

void TCfgFile::Discard()
{
    if (IsOpen()) {
        ::close(FHandle);
        FHandle = -1;
    }
    if (!FTempFileName.empty())
        ::unlink(FTempFileName.c_str());
}

void TCfgFile::Close()
{
    if (!IsOpen())
        return;
    int failed = FFailedCode;
    // The new content must be on disk before it replaces the old one, so that
    // a crash leaves either version complete.
    if (failed == 0 && ::fsync(FHandle) != 0)
        failed = errno;
    if (::close(FHandle) != 0 && failed == 0)
        failed = errno;
    FHandle = -1;
    if (failed != 0) {
        Discard();
        throw EWinLastError(FFileName, failed);
    }

    try {
        if (Exists(FFileName)) {
            const std::string first = FirstBackupName(FFileName);
            MakeBackup(FFileName, Exists(first) ? RollingBackupName(FFileName) : first);
        }
    } catch (...) {
        Discard();
        throw;
    }

    // rename() replaces the target in one step: there is no moment without it.
    if (::rename(FTempFileName.c_str(), FFileName.c_str()) != 0) {
        const int code = errno;
        Discard();
        throw EWinLastError(FFileName, code);
    }
    FTempFileName.clear();
    SyncFolder(FolderOf(FFileName));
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
