// Tokenizes a file in place: the file is mapped while it is open, and Parse
// releases it again right after tokenizing.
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
    bool IsOpen() const { return FView.IsOpen(); }
    // Tokenizes the file (opening it first when needed) and closes it.
    void Parse() override;

    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
    TMappedFile FView;
};
