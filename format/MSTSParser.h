// A simulator text file: checks its header line and hands out its tokens one
// by one with one token of look-ahead, passing over blanks and comments on
// request. Descendants read the values of a particular file kind.
#pragma once

#include "format/FileParser.h"
#include "model/SimTypes.h"
#include "support/Units.h"

#include <array>
#include <memory>
#include <string>

class TStrings;

class CORVANE1_EXPORT TMSTSParser : public TFileParser {
public:
    // The expected characters of header positions 22, 7 and 21.
    TMSTSParser(const std::string& fileName, char16_t c22, char16_t c7, char16_t c21);

    // Keeps the header line and tokenizes only what follows it.
    void SetBuffer(const char* address, size_t size) override;
    // Raises "Ungültiges Dateiformat." unless the header of the file last
    // opened has the expected characters, or the file is an include file.
    void CheckHeader() const;
    // The file last opened has no header line and begins with the word
    // "include": it adds its own blocks to the file it names.
    bool IsIncludeFile() const { return FIncludeFile; }
    // Where the body (the first token) starts in SourceBytes.
    size_t BodyOffset() const { return FBodyOffset; }

    void Reset();
    void Clear() override;
    TTextNode* GetNextNode();
    // The node that GetNextNode will return next.
    TTextNode* GetLookup() const { return FLookup; }
    // The node last returned.
    TTextNode* GetCurrent() const { return FCurrent; }
    // GetLineNum of the node last returned. Remembers the answer, so that
    // reading on through a long line (a file with LF line ends has only one)
    // does not walk back over the whole line for every warning.
    int GetCurrentLine() const;
    // Steps over a comment token while comments are otherwise not skipped.
    void SkipComment();

    // Value readers: each starts at node, takes as many tokens as the value
    // needs and leaves the look-ahead on the token after them.
    virtual bool QueryHexValue(TTextNode* node, unsigned& value) = 0;
    // errorNode: the token that is no number, or the unit token.
    virtual bool QueryNumericValue(TTextNode* node, TSimValType type, TTextNode*& errorNode, TConvType& unit,
                                   double& value, TConvFamily family) = 0;
    virtual void QueryText(TTextNode* node, TStrings* lines) = 0;

    bool SkipBlanks() const { return FSkipBlanks; }
    void SetSkipBlanks(bool skip) { FSkipBlanks = skip; }
    bool SkipComments() const { return FSkipComments; }
    void SetSkipComments(bool skip) { FSkipComments = skip; }

protected:
    // The first node from the given one on that is not passed over.
    TTextNode* Skipped(TTextNode* node) const;
    void SetLookup(TTextNode* node) { FLookup = Skipped(node); }

private:
    bool StartsWithInclude(const char* address, size_t size) const;

    TTextNode* FCurrent = nullptr;
    mutable const TTextNode* FLineNode = nullptr;  // the last node GetCurrentLine answered for
    mutable int FLine = 0;
    // A copy, so that the header can be checked after the file is closed.
    std::array<unsigned char, 60> FHeader{};
    size_t FHeaderSize = 0;
    size_t FBodyOffset = 0;
    bool FIncludeFile = false;
    char16_t FC22;
    char16_t FC7;
    char16_t FC21;
    bool FSkipBlanks = false;
    bool FSkipComments = false;
    TTextNode* FLookup = nullptr;
};

// Makes the parser of a kind of document for a file and the expected header
// characters of positions 22, 7 and 21.
using TMSTSParserClass = std::unique_ptr<TMSTSParser> (*)(const std::string& fileName, char16_t c22, char16_t c7,
                                                          char16_t c21);
