// Writers for simulator configuration files. Nothing is written into the
// target directly: text goes to a temporary file beside it, which replaces the
// target on Close, keeping the first overwritten version as ".org" and the
// previous one as ".~eng" (".~wag" for wagons). A target reached through
// symbolic links is the file they lead to; the links stay as they are.
// Inside a save batch's scope the text is gathered in memory, and the batch
// writes, syncs and commits it together with the batch's other files.
#pragma once

#include "corvane1_export.h"

#include <string>
#include <string_view>

class TStrings;

class CORVANE1_EXPORT TCfgFile {
public:
    explicit TCfgFile(const std::string& targetFileName);
    virtual ~TCfgFile();

    TCfgFile(const TCfgFile&) = delete;
    TCfgFile& operator=(const TCfgFile&) = delete;

    virtual void Open();
    virtual void Write(const void* data, unsigned size);
    virtual void WriteEndOfObj(int indent) = 0;
    virtual void WriteFmtStr(int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));
    virtual void WriteLn(int indent);
    virtual void WriteLnFmtStr(int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));
    virtual void WriteLnStr(int indent, std::string_view text);
    virtual void WriteStr(int indent, std::string_view text);
    virtual void WriteWatermark(const TStrings* lines);
    // The watermark comment with the lines, its first line at `indent` tabs.
    static std::string WatermarkText(const TStrings* lines, int indent);

    // Commits the temporary file over the target (with backups). Raises when
    // the file could not be completed; the target then stays as it was.
    // Savers of one folder take turns: the whole backup-and-replace sequence
    // runs under a lock on the folder. Inside a save batch's scope the
    // complete file joins the batch instead, which commits it later.
    void Close();

    // False: replace the target without making backups (a copy saved elsewhere).
    void SetMakeBackups(bool makeBackups) { FMakeBackups = makeBackups; }
    // The file's bytes go into `memory` instead of the target: Open empties
    // it, Close leaves the complete file in it. No file is touched (no
    // temporary file, backups, lock or sync); the file name only names the
    // file in errors. Set before Open; null writes the target again.
    void SetMemoryTarget(std::string* memory) { FMemory = memory; }

    bool IsOpen() const { return FHandle >= 0 || FMemoryOpen || FDeferred; }
    const std::string& FileName() const { return FFileName; }
    // The file that is replaced: the file name with symbolic links followed
    // (inside a save batch's scope the batch follows them when it commits).
    const std::string& TargetFileName() const { return FTarget; }
    // Empty while the temporary file has no name (an unnamed file of the
    // folder's file system that gets a name only when it is complete).
    const std::string& TempFileName() const { return FTempFileName; }

    // Backup names for a target: "Loco.eng" -> "Loco.eng.org" and "Loco.~eng";
    // "Wagon.wag" -> "Wagon.wag.org" and "Wagon.~wag".
    static std::string FirstBackupName(const std::string& target);
    static std::string RollingBackupName(const std::string& target);

    // How long Close waits for another saver of the same folder (milliseconds).
    static void SetLockTimeout(int milliseconds);
    static int LockTimeout();
    // Temporary files of this writer ("crv" and six characters) older than
    // `maxAgeSeconds` in `folder` are debris of an interrupted save; removes them.
    static void RemoveStaleTemporaries(const std::string& folder, long maxAgeSeconds = 3600);

protected:
    // Pieces from this size on are written by the call that brings them, so
    // that a failure is reported there; smaller ones are gathered.
    static constexpr size_t DirectWriteSize = 1024;

    void WriteText(std::string_view text) { Write(text.data(), static_cast<unsigned>(text.size())); }
    // Room for a piece of `size` bytes at the end of the writer's buffer, or
    // null when the piece must take the long way (Append): a writer that
    // converts text fills the room and then keeps it with Take(size).
    char* Room(size_t size) { return size < DirectWriteSize && size <= FRoom ? FBuffer->data() + FUsed : nullptr; }
    void Take(size_t size)
    {
        FUsed += size;
        FRoom -= size;
    }
    // Appends `size` bytes that `fill(char* bytes)` writes straight into the
    // buffer, as a Write of those bytes would.
    template <typename Fill>
    void Append(size_t size, Fill fill)
    {
        char* into = MakeRoom(size);
        fill(into);
        Take(size);
        Appended(size);
    }

private:
    void Discard();
    void WriteRaw(const void* data, size_t size);
    // Makes room for `size` more bytes (writing out what waits, if need be).
    // Raises when the file is not open or a write has failed.
    char* MakeRoom(size_t size);
    // Writes the buffer out once it holds enough for one write(), or at once
    // after a large piece.
    void Appended(size_t size);
    // Forgets the buffer: no room until the next Open.
    void DropBuffer();
    void WriteAll(const char* bytes, size_t size);
    void FlushPending();

    std::string FFileName;
    int FHandle = -1;
    bool FNewFileMode = false;
    // Small pieces (a token each) gathered into one write() per few pages.
    std::string FPending;
    // While open: FMemory or FPending. Its first FUsed bytes are the file's,
    // the rest is room; FRoom is what a small piece may use without the long
    // way (none while closed or after a failed write).
    std::string* FBuffer = nullptr;
    size_t FUsed = 0;
    size_t FRoom = 0;
    std::string FTempFileName;
    std::string FTarget;
    bool FMakeBackups = true;
    std::string* FMemory = nullptr;
    bool FMemoryOpen = false;
    // Opened inside a save batch: the text is gathered here and the batch
    // writes the temporary file when it commits.
    bool FDeferred = false;
    int FFailedCode = 0;  // errno of the first failed write; such a file is never committed
    int FUncaughtAtOpen = 0;
};

// Writes UTF-16LE with byte-order mark and the simulator header line.
class CORVANE1_EXPORT TUnicodeCfgFile : public TCfgFile {
public:
    TUnicodeCfgFile(const std::string& targetFileName, char c21, char c7, char c22);

    void Open() override;
    // Converts UTF-8 text to UTF-16LE.
    void Write(const void* data, unsigned size) override;
    void WriteEndOfObj(int indent) override;
    void WriteLn(int indent) override;
    void WriteLnStr(int indent, std::string_view text) override;
    void WriteStr(int indent, std::string_view text) override;

    const char16_t* Header() const { return FHeader; }

private:
    // The indentation, the text and a line end as one piece, when it is
    // plain ASCII and fits the buffer's room; false leaves the long way.
    bool WriteAsciiLine(int indent, std::string_view text, bool lineEnd);

    char16_t FHeader[30];
};
