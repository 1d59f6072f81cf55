// Saving that keeps the file's text: every byte of the read file that no
// change touches is copied as it was; only the items whose rewrite text
// changed since reading are written, as the rewrite writes them.
#pragma once

#include "corvane1_export.h"

#include <string>
#include <string_view>
#include <vector>

class TSimObjBase;
class TWagon;
class TSourceMap;
struct TSourceSpan;
struct TTextNode;

class CORVANE1_EXPORT TKeepingWriter {
public:
    // source: the file's bytes; bodyOffset: where the first token starts in them.
    TKeepingWriter(const TSourceMap& map, std::string_view source, size_t bodyOffset, const TTextNode* first);

    // The file to write (byte-order mark and header included) for the
    // sections as they are now.
    std::string Text(const std::vector<const TSimObjBase*>& roots);

private:
    enum TEditKind { ekReplace, ekReindent, ekRemove, ekInsertAfter, ekInsertAt };
    struct TEdit {
        TEditKind kind;
        const TTextNode* from;  // first token replaced or removed; the token insertion follows
        const TTextNode* to;    // last token replaced or removed; the ")" of the block inserted into
        const TTextNode* indentFrom = nullptr;  // the token whose line gives the indentation
        std::string text;
        bool extraTab = false;  // one level deeper than indentFrom's line
    };
    struct TByteEdit {
        size_t start;
        size_t end;
        std::string bytes;
    };

    void Present(const TSimObjBase* node, const TSourceSpan& span);
    // Replaces the text of each value that changed and keeps the others as
    // the file has them; false (and nothing done) when the values cannot be
    // told apart that way.
    bool ReplaceChangedValues(const TSimObjBase* node, const TSourceSpan& span);
    std::string AddedSection(const TSimObjBase* root) const;
    // The wagon's copyright lines, when they changed since reading.
    void PresentCopyright(const TWagon& wagon, const TSourceSpan& span);
    void Walk(const TSimObjBase* node, const TSimObjBase* blockNode, const TSourceSpan* block,
              const TSourceSpan*& last);
    void Insert(const std::string& text, const TSimObjBase* blockNode, const TSourceSpan* block,
                const TSourceSpan* last);
    // Items of the block added, removed or moved in a way that makes the
    // block be written whole.
    static bool ItemsRearranged(const TSimObjBase* node, const TSourceSpan& span);
    bool HasRecordedBelow(const TSimObjBase* node) const;
    const TSourceSpan* FirstPresent(const TSimObjBase* node) const;

    std::string Apply() const;
    // The UTF-16 unit at a byte position (position + 1 must be inside the source).
    unsigned UnitAt(size_t position) const;
    size_t LineStart(size_t position) const;
    // The position of the line break at or after position (the end when none) and its length.
    size_t LineBreak(size_t position, size_t& length) const;
    std::string IndentAt(size_t position) const;
    bool BlankBetween(size_t from, size_t to) const;
    std::string Encode(const std::string& text, const std::string& indent) const;

    const TSourceMap& FMap;
    std::string_view FSource;
    size_t FBodyOffset;
    const TTextNode* FFirst;
    std::string FLineEnd;
    std::vector<TEdit> FEdits;
};
