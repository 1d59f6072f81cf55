// File views over a memory-mapped file or a memory buffer: a read position
// with line counting and bookmarks, and tab-indented text output.
// TUniCodeFile reads UTF-16 text with byte-order mark; TUCSimFile a UTF-16
// file that starts with the simulator header.
#pragma once

#include "corekit_export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The 30 UTF-16 characters of the simulator header line.
struct TSimFileHeader {
    char16_t Chars[30];
};

class COREKIT_EXPORT TMapView {
public:
    // Open modes: bits 0-1 access, bits 4-7 sharing, or fmCreate.
    enum : unsigned {
        fmOpenRead = 0x0000,
        fmOpenWrite = 0x0001,
        fmOpenReadWrite = 0x0002,
        fmShareCompat = 0x0000,
        fmShareExclusive = 0x0010,
        fmShareDenyWrite = 0x0020,
        fmShareDenyRead = 0x0030,
        fmShareDenyNone = 0x0040,
        fmCreate = 0xFFFF,
    };

    // A file view; nothing is opened yet.
    explicit TMapView(const std::string& fileName);
    // A view of a memory buffer that stays the caller's; not writable.
    TMapView(const void* buffer, size_t size, bool unicode);
    virtual ~TMapView();

    TMapView(const TMapView&) = delete;
    TMapView& operator=(const TMapView&) = delete;

    // Copies up to `count` bytes from the current position and moves past them.
    virtual size_t Read(void* buffer, size_t count);
    // Checks the content at the current position and moves past any header.
    virtual bool IsValid();
    virtual void Open(unsigned mode);
    virtual void SkipComment();
    virtual void Write(const void* data, size_t size);
    virtual void WriteLn(int indent);
    virtual void WriteStr(int indent, std::string_view text);
    virtual void WriteFmtStr(int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));
    virtual void WriteLnFmtStr(int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));
    virtual void WriteLnStr(int indent, std::string_view text);

    void Close();
    bool IsOpen() const { return FHandle >= 0; }

    bool EoF() const { return FCurrent >= FViewSize; }
    int64_t GetPosition() const;
    // origin 0 = start, 1 = current, 2 = end; a target outside the view
    // changes nothing. Returns GetPosition().
    int64_t Seek(int64_t offset, int origin);
    const uint8_t* GetBookmark() const { return FView + FCurrent; }
    void SetBookmark(const uint8_t* position);
    void Rewind();
    int GetLineNum() const { return FLineNum; }
    size_t LookAhead(void* buffer, size_t count);
    void SkipWhiteSpace();

    int CharSize() const { return FCharSize; }
    void SetCharSize(int size);
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& name);
    // A separator list (characters, 0, classes); class 1 is white space.
    void SetWhiteSpace(const uint32_t* list) { FWhiteSpace = list; }

    // The character at the current position (0 at the end).
    uint32_t CurrentChar() const { return CharAt(FCurrent); }

protected:
    uint32_t CharAt(size_t offset) const;
    void Advance(size_t bytes) { FCurrent = std::min(FCurrent + bytes, FViewSize); }
    size_t Available() const { return FViewSize - FCurrent; }
    size_t Current() const { return FCurrent; }
    int Handle() const { return FHandle; }
    void WriteText(std::string_view text) { Write(text.data(), text.size()); }

private:
    bool CanWrite() const;
    bool CanRead() const;
    void Map();
    void Unmap();
    int CountLines(size_t offset) const;

    int FCharSize = 1;
    unsigned FMode = fmOpenRead;
    int FHandle = -1;
    bool FMapped = false;  // FView is our mapping, not the caller's buffer
    const uint8_t* FView = nullptr;
    size_t FViewSize = 0;
    size_t FCurrent = 0;
    const uint32_t* FWhiteSpace;
    size_t FContentStart = 0;
    int FLineNum = 1;
    std::string FFileName;
};

class COREKIT_EXPORT TUniCodeFile : public TMapView {
public:
    explicit TUniCodeFile(const std::string& fileName);
    TUniCodeFile(const void* buffer, size_t size);

    // The current character must be the byte-order mark, which is skipped.
    bool IsValid() override;
    // Converts UTF-8 text to UTF-16LE (n characters become 2n bytes).
    void Write(const void* data, size_t size) override;
};

class COREKIT_EXPORT TUCSimFile : public TUniCodeFile {
public:
    // The characters for header positions 22, 21 and 7.
    TUCSimFile(const std::string& fileName, char16_t c22, char16_t c21, char16_t c7);

    // Byte-order mark, "SIMIS" and the three required header characters;
    // moves past the 30 header characters (not their line end).
    bool IsValid() override;
    void InitHeader(TSimFileHeader& header) const;
    // Writes byte-order mark and header at the start of the file.
    void WriteHeader();

private:
    char16_t FC7;
    char16_t FC21;
    char16_t FC22;
};
