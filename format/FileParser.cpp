#include "format/FileParser.h"

#include "format/SimFormat.h"
#include "support/WinLastErr.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Every token becomes a node of its own, some forty bytes for each character
// at worst, so a file far beyond any vehicle file (a few hundred kilobytes)
// is refused before tokenizing it could exhaust the memory.
constexpr size_t MaxFileSize = 8u * 1024 * 1024;

}  // namespace

TFileParser::TFileParser(const std::string& fileName) : FFileName(fileName) {}

void TFileParser::SetFileBytes(std::string bytes)
{
    Close();
    FSourceBytes = std::move(bytes);
    FFromMemory = true;
}

void TFileParser::Open()
{
    Close();
    const char* start = nullptr;
    size_t size = 0;
    if (FFromMemory) {
        if (FSourceBytes.size() > MaxFileSize)
            throw EWinLastError(FFileName, EFBIG);
        start = FSourceBytes.data();
        size = FSourceBytes.size();
        FMemoryOpen = true;
    } else {
        FView.Open(FFileName);
        if (FView.Size() > MaxFileSize) {
            FView.Close();
            throw EWinLastError(FFileName, EFBIG);
        }
        // An empty file has no view; it still is a buffer (of no bytes), unlike
        // a closed file.
        static const char NoBytes = 0;
        start = FView.Data() ? FView.Data() : &NoBytes;
        size = FView.Size();
        FSourceBytes.assign(start, size);
    }
    FUnicode = size >= 2 && static_cast<unsigned char>(start[0]) == SimFormat::ByteOrderMarkBytes[0]
        && static_cast<unsigned char>(start[1]) == SimFormat::ByteOrderMarkBytes[1];
    if (FUnicode) {
        start += 2;
        size -= 2;
    } else {
        // Some tools drop the byte-order mark; the header line is ASCII, so
        // UTF-16LE shows itself by "SIMIS" with a zero byte after each letter.
        static constexpr char Signature[] = {'S', 0, 'I', 0, 'M', 0, 'I', 0, 'S', 0};
        FUnicode = size >= sizeof Signature && std::memcmp(start, Signature, sizeof Signature) == 0;
    }
    SetBuffer(start, size);
}

void TFileParser::Close()
{
    FView.Close();
    FMemoryOpen = false;
    // The nodes own copies of their text; nothing may point into the view.
    SetBuffer(nullptr, 0);
}

void TFileParser::Parse()
{
    if (!IsOpen())
        Open();
    struct CloseOnExit {
        TFileParser* parser;
        ~CloseOnExit() { parser->Close(); }
    } closer{this};
    TStringParser::Parse();
}
