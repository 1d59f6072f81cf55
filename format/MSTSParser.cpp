/*
 * Separates a simulator file's header line from its body and steps through the body's tokens with
 * one token of look-ahead. SetBuffer keeps a copy of the header, which CheckHeader judges later.
 * The look-ahead is filtered when it is set, so a changed skip setting takes effect from the next
 * move or Reset, not on the token already waiting.
 */
#include "format/MSTSParser.h"

#include "format/SimFormat.h"
#include "support/Exception.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string_view>

TMSTSParser::TMSTSParser(const std::string& fileName, char16_t c22, char16_t c7, char16_t c21)
    : TFileParser(fileName), FC22(c22), FC7(c7), FC21(c21)
{
}

void TMSTSParser::SetBuffer(const char* address, size_t size)
{
    // A null address leaves the header copy and include state alone, so CheckHeader still answers
    // for the file last opened.
    if (!address) {
        TFileParser::SetBuffer(nullptr, 0);
        return;
    }
    FHeaderSize = std::min(size, FHeader.size());
    std::memcpy(FHeader.data(), address, FHeaderSize);
    FIncludeFile = StartsWithInclude(address, size);
    // A file that only includes another has no header line: its first token is the body's.
    const size_t skip = FIncludeFile ? 0 : std::min(size, SimFormat::HeaderLineBytes);
    // The buffer is taken as the tail of the source bytes: with 1002 source bytes, a buffer of
    // 1000 and a skip of 40, the body starts at 2 + 40 = 42.
    FBodyOffset = SourceBytes().size() >= size ? SourceBytes().size() - size + skip : skip;
    TFileParser::SetBuffer(address + skip, size - skip);
}

bool TMSTSParser::StartsWithInclude(const char* address, size_t size) const
{
    // Relies on Unicode() being settled before SetBuffer runs. Two-byte units are read low byte
    // first, and an odd last byte is ignored.
    const size_t unitSize = Unicode() ? 2 : 1;
    const size_t count = size / unitSize;
    auto unitAt = [&](size_t index) -> unsigned {
        const auto* p = reinterpret_cast<const unsigned char*>(address) + index * unitSize;
        return unitSize == 2 ? static_cast<unsigned>(p[0] | (p[1] << 8)) : p[0];
    };
    size_t index = 0;
    while (index < count && (unitAt(index) == ' ' || unitAt(index) == '\t' || unitAt(index) == '\r' || unitAt(index) == '\n'))
        ++index;
    static constexpr char Word[] = "include";
    for (const char c : std::string_view(Word)) {
        if (index >= count)
            return false;
        const unsigned unit = unitAt(index++);
        if (unit != static_cast<unsigned>(c) && unit != static_cast<unsigned>(c - 'a' + 'A'))
            return false;
    }
    // The word ends there: a blank, a line break or the "(" of its path.
    if (index >= count)
        return true;
    const unsigned next = unitAt(index);
    return next == ' ' || next == '\t' || next == '\r' || next == '\n' || next == '(';
}

void TMSTSParser::CheckHeader() const
{
    if (FIncludeFile)
        return;
    // Positions are two bytes wide whatever Unicode() says; index 21 needs bytes 42 and 43. Past
    // the copied bytes the result is -1, which equals no char16_t, so a short file is refused.
    auto unitAt = [this](size_t index) -> int {
        const size_t offset = index * 2;
        if (offset + 2 > FHeaderSize)
            return -1;
        return FHeader[offset] | (FHeader[offset + 1] << 8);
    };
    if (unitAt(SimFormat::StorageMarkPos) != FC7 || unitAt(SimFormat::KindFirstPos) != FC21
        || unitAt(SimFormat::KindSecondPos) != FC22)
        throw Exception(QCoreApplication::translate("TMSTSParser", "Ungültiges Dateiformat.").toStdString());
}

TTextNode* TMSTSParser::Skipped(TTextNode* node) const
{
    while (node && ((FSkipComments && IsCommentNode(node)) || (FSkipBlanks && IsSpaceNode(node))))
        node = node->Next;
    return node;
}

void TMSTSParser::Reset()
{
    FCurrent = nullptr;
    FLineNode = nullptr;
    SetLookup(FFirst);
}

void TMSTSParser::Clear()
{
    // The remembered node is compared by address, so a stale one could match a later node and give
    // it an old line.
    FLineNode = nullptr;
    TFileParser::Clear();
}

int TMSTSParser::GetCurrentLine() const
{
    if (!FCurrent)
        return 0;
    // Nodes inserted later (the units split off numbers) are never line
    // breaks, so the remembered node keeps its line.
    int line = 1;
    for (const TTextNode* node = FCurrent; node; node = node->Prior) {
        if (node->NodeType == ntCRLF) {
            line = node->Number;
            break;
        }
        if (node == FLineNode) {
            line = FLine;
            break;
        }
    }
    FLineNode = FCurrent;
    FLine = line;
    return line;
}

TTextNode* TMSTSParser::GetNextNode()
{
    // At the end both nodes become null, and further calls keep returning null.
    FCurrent = FLookup;
    if (FCurrent)
        SetLookup(FCurrent->Next);
    return FCurrent;
}

void TMSTSParser::SkipComment()
{
    if (FSkipComments)
        return;
    // GetNextNode takes the waiting token without checking that it is a comment, so the caller
    // must. The raised flag makes the new look-ahead pass over further comments as well.
    FSkipComments = true;
    GetNextNode();
    FSkipComments = false;
}
