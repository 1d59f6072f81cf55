/*
 * Reads a file through a memory mapping, or a caller's buffer in place, and writes through the
 * file descriptor. Open maps a readable file and calls the virtual IsValid, which moves past any
 * header; the place reached becomes the content start for Rewind and line counting. Reading moves
 * FCurrent over the view, while writing uses the descriptor's own offset and then maps a readable
 * file anew. The text helpers end in the virtual Write, where TUniCodeFile turns UTF-8 into
 * UTF-16.
 */
#include "support/MapView.h"

#include "support/Exception.h"
#include "support/SepList.h"
#include "support/WinLastErr.h"

#include <utf8cpp/utf8.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// realpath resolves only a path that exists; otherwise the name stays as given, cut to 1023 bytes.
std::string LongFileName(const std::string& name)
{
    char resolved[PATH_MAX];
    if (realpath(name.c_str(), resolved))
        return resolved;
    return name.substr(0, 1023);
}

// The simulator header line with "?" at the three positions each file kind fills in.
constexpr char16_t kHeaderTemplate[] = u"SIMISA@?@@@@@@@@JINX0??t______";

}  // namespace

TMapView::TMapView(const std::string& fileName) : FWhiteSpace(SplDefault), FFileName(LongFileName(fileName))
{
}

// A null buffer gets size 0, so the view is at its end from the start. FHandle stays -1 and
// FMapped false, so Close leaves the caller's buffer alone.
TMapView::TMapView(const void* buffer, size_t size, bool unicode)
    : FCharSize(unicode ? 2 : 1), FView(static_cast<const uint8_t*>(buffer)), FViewSize(buffer ? size : 0),
      FWhiteSpace(SplDefault)
{
}

TMapView::~TMapView()
{
    Close();
}

size_t TMapView::Read(void* buffer, size_t count)
{
    const size_t n = std::min(count, Available());
    if (n == 0)
        return 0;
    std::memcpy(buffer, FView + FCurrent, n);
    FCurrent += n;
    FLineNum = CountLines(FCurrent);
    return n;
}

bool TMapView::IsValid()
{
    return true;
}

void TMapView::Open(unsigned mode)
{
    Close();
    FMode = mode;
    FCurrent = 0;
    FContentStart = 0;
    FLineNum = 1;
    // Tested before the mask below: fmCreate & 3 is 3, which the switch rejects. The new file is
    // empty and gets a view only once Write has added bytes.
    if (mode == fmCreate) {
        FHandle = ::open(FFileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (FHandle < 0)
            throw EWinLastError(FFileName);
        return;
    }
    // POSIX has no share modes: the sharing bits are accepted and not enforced.
    int flags;
    switch (mode & 3) {
    case fmOpenRead:
        flags = O_RDONLY;
        break;
    case fmOpenWrite:
        flags = O_WRONLY | O_CREAT;
        break;
    case fmOpenReadWrite:
        flags = O_RDWR;
        break;
    default:
        throw EWinLastError(FFileName, EINVAL);
    }
    FHandle = ::open(FFileName.c_str(), flags | O_CLOEXEC, 0644);
    if (FHandle < 0)
        throw EWinLastError(FFileName);
    // A write-only file cannot be mapped for reading; there is nothing to check.
    if (!CanRead())
        return;
    Map();
    if (!IsValid())
        throw Exception(Format("%s: format violation", FFileName.c_str()));
    // IsValid has moved FCurrent past the header: for TUCSimFile by 2 bytes of mark and 60 of
    // header, so its content starts at 62.
    FContentStart = FCurrent;
    FLineNum = 1;
}

void TMapView::SkipComment()
{
}

void TMapView::Write(const void* data, size_t size)
{
    if (!CanWrite())
        throw Exception(Format("%s is readonly.", FFileName.c_str()));
    // Saved first because Unmap sets FCurrent to 0. The old view goes because the file may grow,
    // and Map then takes the new size. The bytes land at the descriptor's offset, not at FCurrent.
    const size_t current = FCurrent;
    const size_t content = FContentStart;
    Unmap();
    const uint8_t* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(FHandle, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EWinLastError(FFileName);
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    if (CanRead()) {
        Map();
        FCurrent = std::min(current, FViewSize);
        FContentStart = std::min(content, FViewSize);
    }
}

void TMapView::WriteLn(int indent)
{
    WriteStr(indent, "\r\n");
}

void TMapView::WriteStr(int indent, std::string_view text)
{
    if (indent <= 0 && text.empty())
        return;
    std::string line(static_cast<size_t>(std::max(indent, 0)), '\t');
    line += text;
    WriteText(line);
}

void TMapView::WriteFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    WriteStr(indent, text);
}

void TMapView::WriteLnFmtStr(int indent, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    WriteStr(indent, text);
    WriteLn(0);
}

void TMapView::WriteLnStr(int indent, std::string_view text)
{
    WriteStr(indent, text);
    WriteLn(0);
}

void TMapView::Close()
{
    Unmap();
    if (FHandle >= 0) {
        ::close(FHandle);
        FHandle = -1;
    }
}

int64_t TMapView::GetPosition() const
{
    // Without a view, as for a write-only or still empty file, the position is the descriptor's.
    if (FView || FHandle < 0)
        return static_cast<int64_t>(FCurrent);
    return ::lseek(FHandle, 0, SEEK_CUR);
}

int64_t TMapView::Seek(int64_t offset, int origin)
{
    if (!FView && FHandle >= 0) {
        ::lseek(FHandle, offset, origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END);
        return GetPosition();
    }
    const int64_t base = origin == 0 ? 0 : origin == 1 ? static_cast<int64_t>(FCurrent) : static_cast<int64_t>(FViewSize);
    // With size 100 and position 40, offset -50 gives -10 from origin 1, which is ignored, and 50
    // from origin 2.
    const int64_t target = base + offset;
    if (target >= 0 && target <= static_cast<int64_t>(FViewSize)) {
        FCurrent = static_cast<size_t>(target);
        FLineNum = CountLines(FCurrent);
    }
    return GetPosition();
}

void TMapView::SetBookmark(const uint8_t* position)
{
    // Compared as addresses without forming pointers outside the view.
    const uintptr_t start = reinterpret_cast<uintptr_t>(FView);
    const uintptr_t p = reinterpret_cast<uintptr_t>(position);
    // The address just past the last byte is allowed: GetBookmark gives it at the end of the view.
    if (!FView || p < start || p - start > FViewSize)
        throw Exception("Invalid bookmark");
    FCurrent = p - start;
    FLineNum = CountLines(FCurrent);
}

void TMapView::Rewind()
{
    FCurrent = std::min(FContentStart, FViewSize);
    FLineNum = 1;
}

size_t TMapView::LookAhead(void* buffer, size_t count)
{
    const size_t current = FCurrent;
    const int line = FLineNum;
    const size_t n = Read(buffer, count);
    FCurrent = current;
    FLineNum = line;
    return n;
}

void TMapView::SkipWhiteSpace()
{
    while (!EoF() && IsWhiteSpace(CurrentChar(), FWhiteSpace) == 1) {
        Advance(static_cast<size_t>(FCharSize));
        // A line feed counts when it becomes the current character, as in CountLines: over "\r\nA"
        // the line goes to 2 at the feed and stays 2 at the A.
        if (!EoF() && CurrentChar() == '\n')
            ++FLineNum;
    }
    SkipComment();
}

void TMapView::SetCharSize(int size)
{
    if (size != 1 && size != 2)
        throw Exception("Internal error 167");
    FCharSize = size;
}

void TMapView::SetFileName(const std::string& name)
{
    const std::string longName = LongFileName(name);
    if (strcasecmp(longName.c_str(), FFileName.c_str()) == 0)
        return;
    Close();
    FFileName = longName;
}

uint32_t TMapView::CharAt(size_t offset) const
{
    // A last odd byte of a two-byte view also reads as 0. Subtracting from FViewSize avoids the
    // overflow that offset + FCharSize could have.
    if (offset >= FViewSize || FViewSize - offset < static_cast<size_t>(FCharSize))
        return 0;
    if (FCharSize == 1)
        return FView[offset];
    return uint32_t(FView[offset]) | uint32_t(FView[offset + 1]) << 8;
}

bool TMapView::CanWrite() const
{
    // A buffer view has no descriptor and so is not writable. fmCreate needs its own test, since
    // its low two bits match no access mode.
    return FHandle >= 0 && (FMode == fmCreate || (FMode & 3) == fmOpenWrite || (FMode & 3) == fmOpenReadWrite);
}

bool TMapView::CanRead() const
{
    return FHandle >= 0 && (FMode == fmCreate || (FMode & 3) == fmOpenRead || (FMode & 3) == fmOpenReadWrite);
}

void TMapView::Map()
{
    Unmap();
    struct stat st {};
    if (fstat(FHandle, &st) != 0)
        throw EWinLastError(FFileName);
    // An empty file has no view.
    if (st.st_size == 0)
        return;
    void* view = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, FHandle, 0);
    if (view == MAP_FAILED)
        throw EWinLastError(FFileName);
    FView = static_cast<const uint8_t*>(view);
    FViewSize = static_cast<size_t>(st.st_size);
    FMapped = true;
}

void TMapView::Unmap()
{
    // Only a mapping made by Map is released; a caller's buffer keeps its view and position.
    if (FMapped) {
        munmap(const_cast<uint8_t*>(FView), FViewSize);
        FView = nullptr;
        FViewSize = 0;
        FCurrent = 0;
        FMapped = false;
    }
}

// 1 + the line feeds from the content start up to and including `offset`.
int TMapView::CountLines(size_t offset) const
{
    int lines = 1;
    const size_t step = static_cast<size_t>(FCharSize);
    // Steps by whole characters from the content start, so a byte 0A inside another UTF-16
    // character is not taken for a line feed.
    for (size_t p = FContentStart; p <= offset && p < FViewSize; p += step)
        if (CharAt(p) == '\n')
            ++lines;
    return lines;
}

TUniCodeFile::TUniCodeFile(const std::string& fileName) : TMapView(fileName)
{
    SetCharSize(2);
}

TUniCodeFile::TUniCodeFile(const void* buffer, size_t size) : TMapView(buffer, size, true) {}

bool TUniCodeFile::IsValid()
{
    if (CurrentChar() != 0xFEFF)
        return false;
    Advance(2);
    return true;
}

void TUniCodeFile::Write(const void* data, size_t size)
{
    const std::string_view text(static_cast<const char*>(data), size);
    std::u16string wide;
    // utf8to16 throws on malformed input, so such text is repaired first, with U+FFFD in place of
    // the bad sequences.
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
    } else {
        const std::string repaired = utf8::replace_invalid(std::string(text));
        utf8::utf8to16(repaired.begin(), repaired.end(), std::back_inserter(wide));
    }
    std::string bytes;
    bytes.reserve(wide.size() * 2);
    for (char16_t c : wide) {
        // Low byte first on any host: "A" becomes 41 00. A character beyond U+FFFF is two units
        // and takes 4 bytes.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    TMapView::Write(bytes.data(), bytes.size());
}

TUCSimFile::TUCSimFile(const std::string& fileName, char16_t c22, char16_t c21, char16_t c7)
    : TUniCodeFile(fileName), FC7(c7), FC21(c21), FC22(c22)
{
}

bool TUCSimFile::IsValid()
{
    if (!TUniCodeFile::IsValid())
        return false;
    if (Available() < sizeof(TSimFileHeader::Chars))
        return false;
    // Header positions count characters, so position 21 is at byte 42 after the mark.
    const size_t start = Current();
    for (size_t i = 0; i < 5; ++i)
        if (CharAt(start + 2 * i) != static_cast<uint32_t>("SIMIS"[i]))
            return false;
    if (CharAt(start + 2 * 7) != FC7 || CharAt(start + 2 * 21) != FC21 || CharAt(start + 2 * 22) != FC22)
        return false;
    Advance(sizeof(TSimFileHeader::Chars));
    return true;
}

void TUCSimFile::InitHeader(TSimFileHeader& header) const
{
    // The template holds 31 units with its terminator; the size of Chars copies only the first 30.
    std::memcpy(header.Chars, kHeaderTemplate, sizeof header.Chars);
    header.Chars[7] = FC7;
    header.Chars[21] = FC21;
    header.Chars[22] = FC22;
}

void TUCSimFile::WriteHeader()
{
    TSimFileHeader header;
    InitHeader(header);
    std::string bytes = "\xFF\xFE";
    for (char16_t c : header.Chars) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    // Write goes to the descriptor's offset. Starting at 0 puts mark and header into the first 62
    // bytes and leaves the offset there for the text that follows.
    if (Handle() >= 0)
        ::lseek(Handle(), 0, SEEK_SET);
    // The bytes are UTF-16 already; the Write of TUniCodeFile would convert them again.
    TMapView::Write(bytes.data(), bytes.size());
}
