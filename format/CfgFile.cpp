/*
 * Writes configuration files through one buffer and hands the finished content over when closed.
 * Open picks one of three ways: into a string in memory, gathered whole for the current save
 * batch, or through a temporary file that is flushed as the buffer fills. Close passes the last
 * two on to a save batch, while Discard throws away what was written. The first write error is
 * remembered and makes Close fail. The Unicode writer on top turns UTF-8 text into UTF-16LE, after
 * a byte order mark and a header that Open writes.
 */
#include "format/CfgFile.h"

#include "CorvaneVersion.h"
#include "format/SaveBatch.h"
#include "format/SimFormat.h"
#include "support/StringList.h"
#include "support/WinLastErr.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Atomic, so that it can be changed while other threads read it.
std::atomic<int> LockTimeoutMs{10000};


bool IsTemporaryName(const std::string& name)
{
    // "crv" and six letters or digits, such as "crvA1b2C3"; the case of the prefix counts.
    if (name.size() != 9 || name.compare(0, 3, "crv") != 0)
        return false;
    return std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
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
    // An exception leaving a destructor would end the program, so an error of Close is lost here.
    // A saver that has to know about it must call Close itself.
    try {
        Close();
    } catch (...) {
    }
}

std::string TCfgFile::FirstBackupName(const std::string& target)
{
    fs::path path(target);
    const std::string extension = path.extension().string();
    // The extension is extended, not replaced: "loco.eng" gives "loco.eng.org".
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
    // "loco.WAG" gives "loco.~wag"; every extension other than that of a wagon gives ".~eng".
    path.replace_extension(extension == ".wag" ? ".~wag" : ".~eng");
    return path.string();
}

void TCfgFile::SetLockTimeout(int milliseconds) { LockTimeoutMs = milliseconds; }

int TCfgFile::LockTimeout() { return LockTimeoutMs.load(); }

void TCfgFile::RemoveStaleTemporaries(const std::string& folder, long maxAgeSeconds)
{
    const time_t now = ::time(nullptr);
    std::error_code error;
    // With the error code, a folder that is absent or unreadable ends the loop instead of
    // throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string()))
            continue;
        struct stat st;
        // lstat looks at the entry itself, so a symbolic link with a fitting name is skipped
        // whatever it points to.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // The age is what tells an abandoned file from one that is still being written.
        if (now - st.st_mtime > maxAgeSeconds)
            ::unlink(it->path().c_str());
    }
}

namespace {

// Savers write a token at a time: pieces below DirectWriteSize are gathered
// until PendingCapacity bytes are waiting; larger ones gain nothing from being
// copied and go out at once (after what is waiting).
constexpr size_t PendingCapacity = 64 * 1024;
// A file gathered for a batch starts with room for a typical vehicle, so
// that most grow without being copied.
constexpr size_t GatheredReserve = 16 * 1024;
// A file saved into memory starts smaller, and grows by doubling.
constexpr size_t MemoryStart = 4096;

}  // namespace

void TCfgFile::Open()
{
    if (IsOpen())
        return;
    if (FMemory) {
        // The caller's string itself serves as the buffer. Until Close trims it, it may be longer
        // than what was written.
        FMemory->clear();
        FMemoryOpen = true;
        FFailedCode = 0;
        FUncaughtAtOpen = std::uncaught_exceptions();
        FBuffer = FMemory;
        FUsed = 0;
        FRoom = 0;
        return;
    }
    FFailedCode = 0;
    FUncaughtAtOpen = std::uncaught_exceptions();
    // A batch creates the file itself, and follows the links to it, off the
    // saver's thread.
    if (TSaveBatch::Current()) {
        FTarget = FFileName;
        // Without a handle nothing is flushed, so the buffer grows to hold the whole file.
        FDeferred = true;
        FPending.assign(GatheredReserve, '\0');
    } else {
        FTarget = TSaveBatch::FollowLinks(FFileName);
        TPendingSave file;
        file.FileName = FFileName;
        file.Target = FTarget;
        TSaveBatch::CreateTemporaryFile(file);
        // The open handle and the temporary file belong to this writer until Close passes them on
        // or Discard closes and deletes them.
        FHandle = file.Handle;
        FTempFileName = file.TempFileName;
        FNewFileMode = file.NewFileMode;
        FPending.assign(PendingCapacity, '\0');
    }
    FBuffer = &FPending;
    FUsed = 0;
    FRoom = FPending.size();
}

void TCfgFile::WriteRaw(const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    if (char* into = Room(size)) {
        std::memcpy(into, bytes, size);
        Take(size);
        return;
    }
    if (size >= DirectWriteSize && FHandle >= 0 && FFailedCode == 0) {
        // What is waiting has to go first, or the large piece would land in the file ahead of text
        // written before it.
        FlushPending();
        WriteAll(bytes, size);
        return;
    }
    Append(size, [bytes, size](char* into) { std::memcpy(into, bytes, size); });
}

char* TCfgFile::MakeRoom(size_t size)
{
    if (!IsOpen())
        throw Exception(Format("%s: file is not open", FFileName.c_str()));
    if (FFailedCode != 0)
        throw EWinLastError(FFileName, FFailedCode);
    // With 65000 bytes waiting, a piece of 1000 would pass the 65536 of PendingCapacity, so the
    // buffer is emptied first.
    if (FHandle >= 0 && FUsed + size > PendingCapacity)
        FlushPending();
    // Doubling keeps the copying low: an empty memory file grows to 4096 bytes, then 8192. Growing
    // may move the buffer, so a pointer obtained earlier must not be used after this call. FUsed
    // is not advanced here.
    if (FBuffer->size() < FUsed + size)
        FBuffer->resize(std::max({FUsed + size, 2 * FBuffer->size(), MemoryStart}));
    FRoom = FBuffer->size() - FUsed;
    return FBuffer->data() + FUsed;
}

void TCfgFile::Appended(size_t size)
{
    if (FHandle >= 0 && (size >= DirectWriteSize || FUsed >= PendingCapacity))
        FlushPending();
}

void TCfgFile::DropBuffer()
{
    FBuffer = nullptr;
    FUsed = 0;
    FRoom = 0;
}

void TCfgFile::FlushPending()
{
    if (FUsed == 0)
        return;
    // Set to zero before writing, so that a throwing WriteAll does not leave a buffer that still
    // seems to have room.
    FRoom = 0;
    WriteAll(FBuffer->data(), FUsed);
    FUsed = 0;
    FRoom = FBuffer->size();
}

void TCfgFile::WriteAll(const char* bytes, size_t size)
{
    // A write may accept fewer bytes than asked, so the loop goes on with the rest, and an
    // interrupted call is repeated. Any other error is kept in FFailedCode, which makes MakeRoom
    // and Close fail with the same reason later.
    while (size > 0) {
        const ssize_t written = ::write(FHandle, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            FFailedCode = errno;
            FRoom = 0;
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
    static constexpr std::string_view tabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    // An indent deeper than the strip of tabs is written in several pieces; a negative one counts
    // as zero.
    for (size_t left = indent > 0 ? static_cast<size_t>(indent) : 0; left > 0;) {
        const size_t piece = std::min(left, tabs.size());
        WriteText(tabs.substr(0, piece));
        left -= piece;
    }
    if (!text.empty())
        WriteText(text);
}

namespace {

// A formatted piece, made in one pass into a buffer of its own when it is
// short, as nearly every one is.
class TFormatted {
public:
    // Formatting uses up an argument list, so the first try works on a copy and leaves args for
    // the second. A result of 255 characters still fits beside its terminator; one of 256 is
    // formatted again into FLong. A formatting error leaves the text empty.
    TFormatted(const char* format, va_list args)
    {
        va_list copy;
        va_copy(copy, args);
        const int size = std::vsnprintf(FShort, sizeof FShort, format, copy);
        va_end(copy);
        if (size < 0)
            return;
        if (static_cast<size_t>(size) < sizeof FShort)
            FText = std::string_view(FShort, static_cast<size_t>(size));
        else {
            FLong = FormatV(format, args);
            FText = FLong;
        }
    }
    // The view points into this object and must not outlive it.
    std::string_view Text() const { return FText; }

private:
    char FShort[256];
    std::string FLong;
    std::string_view FText;
};

}  // namespace

void TCfgFile::WriteFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const TFormatted text(format, args);
    va_end(args);
    WriteStr(indent, text.Text());
}

void TCfgFile::WriteLn(int indent)
{
    WriteStr(indent, "\r\n");
}

void TCfgFile::WriteLnFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const TFormatted text(format, args);
    va_end(args);
    WriteStr(indent, text.Text());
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
    // With an indent of 1, the block's first and last lines have one tab and the lines inside have
    // two. Empty lines get no tabs, and indent must not be negative.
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
    DropBuffer();
    FDeferred = false;
    if (FMemoryOpen) {
        // The string is emptied, so that its owner does not find half a file in it.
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
        // Cuts off the unused part left by growing in advance.
        FMemory->resize(FUsed);
        FMemoryOpen = false;
        DropBuffer();
        return;
    }
    if (FFailedCode == 0 && !FDeferred) {
        try {
            FlushPending();
        } catch (const EWinLastError&) {
            // FFailedCode holds the reason
        }
    }
    // Reached both by a failed last flush and by an earlier failed write, even when the saver
    // caught that exception and carried on.
    if (FFailedCode != 0) {
        const int failed = FFailedCode;
        Discard();
        throw EWinLastError(FFileName, failed);
    }
    TPendingSave pending;
    pending.FileName = FFileName;
    pending.Target = FTarget;
    // A deferred file still has its links unresolved, because Open took the name as it was given.
    pending.FollowLinks = FDeferred;
    pending.TempFileName = FTempFileName;
    pending.Handle = FHandle;
    pending.NewFileMode = FNewFileMode;
    pending.MakeBackups = FMakeBackups;
    pending.Tag = TSaveBatch::CurrentTag();
    // The handle and the temporary file now belong to the pending save. Forgetting them here keeps
    // this writer from closing or deleting them a second time.
    FHandle = -1;
    FTempFileName.clear();
    if (FDeferred) {
        // The buffer is longer than its content, so it has to be trimmed while FUsed still holds
        // the length, that is, before DropBuffer.
        FPending.resize(FUsed);
        pending.Bytes = std::move(FPending);
    }
    DropBuffer();
    FDeferred = false;
    FPending.clear();
    // Inside a batch, Close returns before the file is committed, so errors of the commit do not
    // surface here. Without one, the file is committed at once and the first error is thrown to
    // the caller.
    if (TSaveBatch* batch = TSaveBatch::Current()) {
        batch->Add(std::move(pending));
        return;
    }
    TSaveBatch single;
    single.Add(std::move(pending));
    for (const TSaveOutcome& outcome : single.Commit())
        if (outcome.Error)
            std::rethrow_exception(outcome.Error);
}

TUnicodeCfgFile::TUnicodeCfgFile(const std::string& targetFileName, char c21, char c7, char c22)
    : TCfgFile(targetFileName)
{
    for (size_t i = 0; i < SimFormat::HeaderLength; ++i)
        FHeader[i] = SimFormat::HeaderTemplate[i];
    // Through unsigned char, so that a value from 0x80 up is not sign-extended when it is widened.
    FHeader[SimFormat::KindFirstPos] = static_cast<unsigned char>(c21);
    FHeader[SimFormat::StorageMarkPos] = static_cast<unsigned char>(c7);
    FHeader[SimFormat::KindSecondPos] = static_cast<unsigned char>(c22);
}

void TUnicodeCfgFile::Open()
{
    TCfgFile::Open();
    // The base class's Write is named because these bytes are already in their final form; this
    // class's own Write would take them for text and widen them again.
    TCfgFile::Write(SimFormat::ByteOrderMarkBytes, sizeof SimFormat::ByteOrderMarkBytes);
    unsigned char header[SimFormat::HeaderLength * 2];
    for (size_t i = 0; i < SimFormat::HeaderLength; ++i) {
        // Low byte first, as UTF-16LE requires: 0x0041 becomes 41 00.
        header[2 * i] = static_cast<unsigned char>(FHeader[i] & 0xFF);
        header[2 * i + 1] = static_cast<unsigned char>(FHeader[i] >> 8);
    }
    TCfgFile::Write(header, sizeof header);
    WriteText("\r\n\r\n");
}

namespace {

// Each ASCII byte becomes its UTF-16LE unit; the result tells whether every
// byte was ASCII (the units written are worthless otherwise).
bool WidenAscii(const unsigned char* __restrict from, size_t size, char* __restrict into)
{
    // Gathers the bits of all bytes, so one test at the end is enough: a single byte from 0x80 up
    // leaves the top bit set. An empty piece counts as ASCII. The target needs room for twice the
    // size and must not overlap the source.
    unsigned char seen = 0;
    for (size_t i = 0; i < size; ++i) {
        seen |= from[i];
        into[2 * i] = static_cast<char>(from[i]);
        into[2 * i + 1] = 0;
    }
    return seen < 0x80;
}

}  // namespace

void TUnicodeCfgFile::Write(const void* data, unsigned size)
{
    const auto* begin = static_cast<const unsigned char*>(data);
    // Widened before doubling, so that a large size cannot wrap around in unsigned.
    const size_t wideSize = size_t{size} * 2;
    // Nearly every piece is plain ASCII: it is widened straight into the
    // writer's buffer, in one pass that also finds out whether it is.
    if (char* into = Room(wideSize)) {
        // When this fails, the units already stored are not counted by Take, and the next piece
        // overwrites them.
        if (WidenAscii(begin, size, into)) {
            Take(wideSize);
            return;
        }
    } else if (std::all_of(begin, begin + size, [](unsigned char c) { return c < 0x80; })) {
        Append(wideSize, [begin, size](char* room) { WidenAscii(begin, size, room); });
        return;
    }
    // Each call is decoded by itself, so a character must not be split between two calls; its
    // halves would each be invalid.
    std::string text(begin, begin + size);
    // Text that is not valid UTF-8 is written with U+FFFD rather than dropped.
    if (!utf8::is_valid(text.begin(), text.end()))
        text = utf8::replace_invalid(text);
    const std::u16string wide = utf8::utf8to16(text);
    // The length counts UTF-16 units, so a character beyond U+FFFF takes two of them, four bytes
    // in all.
    Append(wide.size() * 2, [&wide](char* into) {
        for (size_t i = 0; i < wide.size(); ++i) {
            into[2 * i] = static_cast<char>(wide[i] & 0xFF);
            into[2 * i + 1] = static_cast<char>(wide[i] >> 8);
        }
    });
}

bool TUnicodeCfgFile::WriteAsciiLine(int indent, std::string_view text, bool lineEnd)
{
    const size_t tabs = indent > 0 ? static_cast<size_t>(indent) : 0;
    // An indent of 2 with "abc" and a line end needs 2 * (2 + 3 + 2) = 14 bytes.
    const size_t size = 2 * (tabs + text.size() + (lineEnd ? 2 : 0));
    char* into = Room(size);
    if (!into)
        return false;
    char* at = into;
    for (size_t i = 0; i < tabs; ++i) {
        *at++ = '\t';
        *at++ = 0;
    }
    // Returning before Take leaves nothing of the line in the output, tabs included, so the caller
    // can write the whole line again by the general way.
    if (!WidenAscii(reinterpret_cast<const unsigned char*>(text.data()), text.size(), at))
        return false;
    at += 2 * text.size();
    if (lineEnd) {
        const char end[4] = {'\r', 0, '\n', 0};
        std::memcpy(at, end, sizeof end);
    }
    Take(size);
    return true;
}

void TUnicodeCfgFile::WriteStr(int indent, std::string_view text)
{
    // The fast way refuses when the buffer lacks room or the text is not ASCII; the base class
    // then writes tabs and text as separate pieces.
    if (!WriteAsciiLine(indent, text, false))
        TCfgFile::WriteStr(indent, text);
}

void TUnicodeCfgFile::WriteLnStr(int indent, std::string_view text)
{
    if (!WriteAsciiLine(indent, text, true))
        TCfgFile::WriteLnStr(indent, text);
}

void TUnicodeCfgFile::WriteLn(int indent)
{
    if (!WriteAsciiLine(indent, "\r\n", false))
        TCfgFile::WriteLn(indent);
}

void TUnicodeCfgFile::WriteEndOfObj(int indent)
{
    WriteLnStr(indent, ")");
}
