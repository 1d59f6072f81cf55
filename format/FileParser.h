// Tokenizes a file in place: the file is mapped while it is open, and Parse
// releases it again right after tokenizing. A file saved into memory is
// tokenized from its bytes the same way.
#pragma once

#include "format/StringParser.h"
#include "support/MappedFile.h"

#include <string>

class CORVANE1_EXPORT TFileParser : public TStringParser {
public:
    explicit TFileParser(const std::string& fileName);

    // Maps the file and sets it as buffer: UTF-16LE when it begins with the
    // byte-order mark (which is then skipped), 8-bit text otherwise. Raises
    // EWinLastError with the file name as prefix.
    void Open();
    void Close();
    bool IsOpen() const { return FView.IsOpen() || FMemoryOpen; }
    // From now on the file's content is `bytes` (byte-order mark and header
    // included), not what the disk holds under the file name: Open takes
    // them as it would take the file.
    void SetFileBytes(std::string bytes);
    // Tokenizes the file (opening it first when needed) and closes it.
    void Parse() override;

    const std::string& FileName() const { return FFileName; }
    // The bytes of the file last opened, byte-order mark and header included:
    // saving that keeps the file's text copies them. They stay after Close.
    const std::string& SourceBytes() const { return FSourceBytes; }

private:
    std::string FFileName;
    std::string FSourceBytes;
    TMappedFile FView;
    bool FFromMemory = false;
    bool FMemoryOpen = false;
};
