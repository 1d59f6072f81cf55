// The document of a wagon or engine file: reads the token list into the
// wagon and engine trees, turning every problem into a warning with its line,
// and writes both sections back through the Unicode writer.
#pragma once

#include "corvane1_export.h"
#include "documents/DocManager.h"
#include "documents/SourceMap.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TEngine;
class TSimObjBase;
struct TTextNode;
class TWagon;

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
    // False: later saves replace the target without making backups (a copy
    // written into another folder).
    void SetSaveBackups(bool makeBackups) { FSaveBackups = makeBackups; }
    bool CanClose() override;
    // Saving in the rewrite mode a file that could not be read completely
    // asks first, naming how much of it was not read.
    bool ConfirmSave() override;
    // Problems of the last reading that made the reader pass over content (no
    // or a misplaced vehicle section, the end of the file inside blocks,
    // unreadable characters), and how many lines of the
    // file they cover. Saving such a document in the rewrite mode loses them.
    int UnreadErrors() const { return FUnreadErrors; }
    int UnreadLines() const;
    // The folder of the document's file with trailing separator, or empty without a parser.
    std::string GetRoot() const;

    TWagon* Wagon() const { return FWagon.get(); }
    TEngine* Engine() const { return FEngine.get(); }
    bool IsEngineFile() const;
    // The name saving under the own name would use.
    std::string DefaultSaveName() const;

    // Reads values given as file text ("180t", "2.5*176.1t") into the node as
    // reading a file would; the warnings that reading gave, empty when none.
    static std::vector<std::string> ReadValuesFromText(TSimObjBase* node, const std::string& text);

    TSaveStyle SaveStyle() const { return FSaveStyle; }
    void SetSaveStyle(TSaveStyle style) { FSaveStyle = style; }
    // Whether there is a read file whose text saving can keep.
    bool CanKeepText() const;
    // The file (UTF-16 bytes, header included) as saving that keeps the
    // file's text writes it now; raises when CanKeepText does not hold.
    std::string KeptText() const;

private:
    void ReadValue(TSimObjBase* node, TTextNode* token, int valueIndex);
    void SkipGroup(TTextNode* open, uint8_t attribute);
    // A warning about content the reader passes over, from line `first` to `last`.
    void Unread(const std::string& text, bool isError, int line, int first, int last);
    void CheckReadableText();
    std::string CommentText(const TTextNode* first) const;

    // The last token of the value just read (comments and blanks after it aside).
    TTextNode* LastValueToken(TTextNode* first) const;

    std::unique_ptr<TEngine> FEngine;
    std::unique_ptr<TWagon> FWagon;
    TSourceMap FSourceMap;
    TSaveStyle FSaveStyle = ssRewrite;
    bool FSaveBackups = true;
    int FUnreadErrors = 0;
    std::vector<std::pair<int, int>> FUnreadRanges;  // first and last line
};
