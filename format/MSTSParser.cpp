#include "format/MSTSParser.h"

#include "format/SimFormat.h"
#include "support/Exception.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

TMSTSParser::TMSTSParser(const std::string& fileName, char16_t c22, char16_t c7, char16_t c21)
    : TFileParser(fileName), FC22(c22), FC7(c7), FC21(c21)
{
}

void TMSTSParser::SetBuffer(const char* address, size_t size)
{
    if (!address) {
        TFileParser::SetBuffer(nullptr, 0);
        return;
    }
    FHeaderSize = std::min(size, FHeader.size());
    std::memcpy(FHeader.data(), address, FHeaderSize);
    const size_t skip = std::min(size, SimFormat::HeaderLineBytes);
    FBodyOffset = SourceBytes().size() >= size ? SourceBytes().size() - size + skip : skip;
    TFileParser::SetBuffer(address + skip, size - skip);
}

void TMSTSParser::CheckHeader() const
{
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
    FCurrent = FLookup;
    if (FCurrent)
        SetLookup(FCurrent->Next);
    return FCurrent;
}

void TMSTSParser::SkipComment()
{
    if (FSkipComments)
        return;
    FSkipComments = true;
    GetNextNode();
    FSkipComments = false;
}
