// The document of a wagon or engine file: reads the token list into the
// wagon and engine trees, turning every problem into a warning with its line,
// and writes both sections back through the Unicode writer.
#pragma once

#include "corvane1_export.h"
#include "documents/DocManager.h"

#include <memory>
#include <string>

class TEngine;
class TSimObjBase;
struct TTextNode;
class TWagon;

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
    bool CanClose() override;
    // The folder of the document's file with trailing separator, or empty without a parser.
    std::string GetRoot() const;

    TWagon* Wagon() const { return FWagon.get(); }
    TEngine* Engine() const { return FEngine.get(); }
    bool IsEngineFile() const;
    // The name saving under the own name would use.
    std::string DefaultSaveName() const;

private:
    void ReadValue(TSimObjBase* node, TTextNode* token, int valueIndex);
    void SkipGroup(TTextNode* open, uint8_t attribute);
    std::string CommentText(const TTextNode* first) const;

    std::unique_ptr<TEngine> FEngine;
    std::unique_ptr<TWagon> FWagon;
};
