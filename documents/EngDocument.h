// The document of a wagon or engine file: reads the token list into the
// wagon and engine trees, turning every problem into a warning with its line,
// and writes both sections back through the Unicode writer.
#pragma once

#include "corvane1_export.h"
#include "documents/DocManager.h"
#include "documents/SourceMap.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class TEngine;
class TMSTSParser;
class TSimObjBase;
struct TTextNode;
class TWagon;

// Something the reader recognised and kept without complaint (an Open Rails
// parameter): reported only where notes are asked for.
struct TReadNote {
    std::string FileName;  // empty: the document's own file
    int Line = 0;
    std::string Text;
};

// How saving writes the file: keeping the file's text and changing only
// what was edited, or rewriting it whole in the simulator's order.
enum TSaveStyle { ssRewrite, ssKeepText };

class CORVANE1_EXPORT TEngDocument : public TDocument {
public:
    TEngDocument(TDocManager& manager, const TDocTemplate& docTemplate, const std::string& fileName, bool isNew);
    ~TEngDocument() override;

    static std::unique_ptr<TDocument> Create(TDocManager& manager, const TDocTemplate& docTemplate,
                                             const std::string& fileName, bool isNew);
    // The template of vehicle files without a window (the editor adds its view class).
    static TDocTemplate HeadlessTemplate();

    void ReadContents() override;
    void ReadObject(TSimObjBase* node, bool collectComments);
    // Writes the file; an empty name saves under the document's own name
    // with the extension that its wagon type asks for.
    void Save(const std::string& fileName) override;
    // The bytes that saving under another name would write now in the
    // current save style, made by the same writers into memory. Nothing is
    // written to disk and the document stays as it is (its name, its
    // modified state, the text it shows).
    std::string SaveToMemory() const;
    // False: later saves replace the target without making backups (a copy
    // written into another folder).
    void SetSaveBackups(bool makeBackups) { FSaveBackups = makeBackups; }
    bool CanClose() override;
    // Saving in the rewrite mode a file that could not be read completely
    // asks first, naming how much of it was not read.
    bool ConfirmSave(const std::string& fileName) override;
    // Problems of the last reading that made the reader pass over content (no
    // or a misplaced vehicle section, the end of the file inside blocks,
    // unreadable characters), and how many lines of the
    // file they cover. Saving such a document in the rewrite mode loses them.
    int UnreadErrors() const { return FUnreadErrors; }
    int UnreadLines() const;
    // The folder of the document's file with trailing separator, or empty without a parser.
    std::string GetRoot() const;

    TWagon* Wagon() const { return FWagon.get(); }
    // The engine part is made on first use: a wagon file never needs one
    // unless it is turned into an engine.
    TEngine* Engine() const;
    bool IsEngineFile() const;
    // The name saving under the own name would use.
    std::string DefaultSaveName() const;

    // Reads values given as file text ("180t", "2.5*176.1t") into the node as
    // reading a file would; the warnings that reading gave, empty when none.
    static std::vector<std::string> ReadValuesFromText(TSimObjBase* node, const std::string& text);

    TSaveStyle SaveStyle() const { return FSaveStyle; }
    void SetSaveStyle(TSaveStyle style) { FSaveStyle = style; }
    // Whether there is a read file whose text saving can keep (never for a
    // document of a template marked OnlyRead).
    bool CanKeepText() const;
    // The file (UTF-16 bytes, header included) as saving that keeps the
    // file's text writes it now; raises when CanKeepText does not hold.
    std::string KeptText() const;

    // Recognised Open Rails parameters, one note each, in the order read.
    const std::vector<TReadNote>& Notes() const { return FNotes; }
    // The document's file only adds to another (it begins with "include"):
    // the file it includes directly, else empty.
    const std::string& IncludedFile() const { return FIncludedFile; }
    // Every file read for the document besides its own, in the order read.
    std::vector<std::string> IncludedFiles() const;
    // Their tokens, in the same order.
    const std::vector<std::unique_ptr<TMSTSParser>>& IncludedParsers() const { return FIncluded; }
    // An include file's caption names the file it adds to.
    std::string CaptionName() const override;
    // Parameters that only the included files set and that are cleared now:
    // the including file cannot clear them, so saving keeps them.
    std::vector<const TSimObjBase*> ClearedIncludedParameters() const;

    // Include files nest at most this deep.
    static constexpr int MaxIncludeDepth = 8;

private:
    // A document without trees of its own, only to read values into a node
    // of another (ReadValuesFromText): building a whole wagon and engine for
    // every value set would cost far more than reading the value.
    struct TValueReader {};
    TEngDocument(TDocManager& manager, const TDocTemplate& docTemplate, TValueReader);

    // The sections of a complete file: the wagon, for an engine the engine.
    void ReadSections(TMSTSParser& parser);
    // Writes the file for `target` (into `memory` when given).
    void WriteFile(const std::string& target, bool keepText, std::string* memory) const;
    // A file that begins with "include": the file it names, then its own blocks.
    void ReadIncludeFile(TMSTSParser& parser, const std::string& fileName, std::vector<std::string> chain);
    // Reads the included file into the trees; problems become error warnings naming it.
    void ReadIncluded(const std::string& fileName, const std::string& shown, const std::vector<std::string>& chain);
    // The "Wagon (" and "Engine (" blocks after the include, in any order.
    void ReadOwnBlocks(TMSTSParser& parser);
    // A catalogued Open Rails parameter met in `node`: kept with its text.
    void ReadOrtsParam(TSimObjBase* node, TTextNode* token, TTextNode* open);
    // The reader is on the document's own file: spans are recorded for saving.
    bool ReadingOwnFile() const;
    // Whether the reader records where the node stands in the file.
    bool MapsSpans(const TSimObjBase* node) const;
    void ReadSection(TSimObjBase* root, TTextNode* token);
    void ThrowMissingOpen();

    void ReadValue(TSimObjBase* node, TTextNode* token, int valueIndex);
    void SkipGroup(TTextNode* open, uint8_t attribute);
    // A warning about content the reader passes over, from line `first` to `last`.
    void Unread(const std::string& text, bool isError, int line, int first, int last);
    void CheckReadableText();
    std::string CommentText(const TTextNode* first) const;
    // Takes the copyright lines from the comment saving writes into the wagon section.
    void ReadWatermark(TTextNode* first);
    // A light without states is read and written, but the simulator shows nothing of it.
    void WarnLightsWithoutStates();

    // The last token of the value just read (comments and blanks after it aside).
    TTextNode* LastValueToken(TTextNode* first) const;

    mutable std::unique_ptr<TEngine> FEngine;
    std::unique_ptr<TWagon> FWagon;
    // The parser being read (the document's own, or an included file's).
    TMSTSParser* FReading = nullptr;
    std::string FReadingFile;  // empty while on the document's own file
    std::string FReadingShown;
    // Included files read into the trees stay tokenized with the document.
    std::vector<std::unique_ptr<TMSTSParser>> FIncluded;
    std::string FIncludedFile;
    std::vector<TReadNote> FNotes;
    // While a file's own blocks replace what it includes, the collections
    // already emptied for them.
    bool FOverriding = false;
    std::unordered_set<const TSimObjBase*> FReplaced;
    // Mutable because the engine part, made on first use, joins the record then.
    mutable TSourceMap FSourceMap;
    TSaveStyle FSaveStyle = ssRewrite;
    bool FSaveBackups = true;
    int FUnreadErrors = 0;
    std::vector<std::pair<int, int>> FUnreadRanges;  // first and last line
};
