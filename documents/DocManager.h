// Documents and the one list of open documents: opening a file at most once,
// the active document, warnings in the reader's line format, window placement
// and the document events that plug-ins hear of. Windows are reached only
// through the message layer and the TDocView interface, so documents open,
// read and save without any window.
#pragma once

#include "corvane1_export.h"
#include "support/Messages.h"
#include "support/StringList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDocManager;
class TDocument;
class TMSTSParser;

enum TDocState : uint8_t {
    dsReadOnly = 1,
    dsOpen = 2,
    dsError = 4,
    dsLoading = 8,
    dsSaving = 16,
};
using TDocStates = uint8_t;

// The window side of a document, implemented by the editor's windows.
class CORVANE1_EXPORT TDocView : public TMessageTarget {
public:
    ~TDocView() override;
    virtual void SetViewCaption(const std::string& caption) = 0;
    // Restores a minimised window and brings it to the front.
    virtual void BringViewToFront() = 0;
    // The document goes away without the window having asked for it: the
    // window forgets its document and closes.
    virtual void DocumentClosing() = 0;
};

// Which classes make up a kind of document.
struct TDocTemplate {
    using DocumentFactory =
        std::function<std::unique_ptr<TDocument>(TDocManager&, const TDocTemplate&, const std::string& fileName, bool isNew)>;
    using ParserFactory = std::function<std::unique_ptr<TMSTSParser>(const std::string& fileName, char c22, char c7, char c21)>;
    using ViewFactory = std::function<TDocView*(TDocument&)>;

    DocumentFactory DocumentClass;
    ParserFactory ParserClass;
    ViewFactory ViewClass;  // empty: documents of this kind have no window
    char C22 = '0';
    char C21 = 'D';
    // Documents of this kind are never saved keeping their text (a check, a
    // rewrite into another file): reading leaves out what only that needs.
    bool OnlyRead = false;
};

class CORVANE1_EXPORT TDocument {
public:
    TDocument(TDocManager& manager, const TDocTemplate& docTemplate, const std::string& fileName, bool isNew);
    virtual ~TDocument();

    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    virtual void ReadContents() = 0;
    virtual bool CanClose() { return true; }
    // Asked before the user's save under `fileName` (empty: its own name):
    // false when the user decides against it (for example because saving
    // would drop content that could not be read).
    virtual bool ConfirmSave(const std::string& fileName)
    {
        (void)fileName;
        return true;
    }
    virtual void Save(const std::string& fileName) = 0;
    virtual void Open();
    // Tells the window to refill (bit 1: controls, bit 2: warnings); not while loading.
    virtual void UpdateView(int code);

    std::string GetDisplayName() const;
    // The name the window's caption shows (the display name unless a kind
    // of document says more).
    virtual std::string CaptionName() const { return GetDisplayName(); }
    const std::string& GetFileName() const { return FFileName; }
    void SetFileName(const std::string& name);
    void UpdateCaption();

    // Appends "[Chyba] " or "[Varování] ", "(Řádek %d): " for line > 0, then the text.
    void Warning(const std::string& text, bool isError, int line);
    void WarningFmt(bool isError, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void RemoveWarning(int line);
    const TStrings& Warnings() const { return FWarnings; }
    int WarningLine(int index) const;
    // While set, warnings come from another file that the document's file
    // includes: their text starts with `shownName` and ": ", and their line
    // is that file's. Empty: the document's own file.
    void SetWarningFile(const std::string& fileName, const std::string& shownName);
    // The file a warning came from (empty: the document's own) and the
    // name its text starts with.
    const std::string& WarningFile(int index) const;
    const std::string& WarningFileShown(int index) const;

    bool GetReadOnly() const { return (FState & dsReadOnly) != 0; }
    TDocStates GetState() const { return FState; }
    bool IsNew() const { return FIsNew; }
    // Saved into another folder: its own folder is no longer temporary.
    void ClearNewMark() { FIsNew = false; }
    int Modified() const { return FModified; }
    void SetModified(int count) { FModified = count; }
    void IncModified() { ++FModified; }

    TDocManager& Manager() const { return FManager; }
    const TDocTemplate& Template() const { return FTemplate; }
    TMSTSParser* Parser() const { return FParser.get(); }
    // The tokens to show as the file's text: those of the last saved file,
    // else the ones read at opening. The reading tokens stay in place after a
    // save, since what was read (and what saving keeps of it) points into them.
    TMSTSParser* ShownParser() const { return FSavedParser ? FSavedParser.get() : Parser(); }
    TDocView* View() const { return FView; }

    // The window closes and frees the document: leave the manager and die.
    void CloseUp();
    // The window is destroyed on its own: forget it.
    void ViewDestroyed() { FView = nullptr; }

protected:
    // Tokenizes the file just saved for ShownParser; a file that cannot be
    // read back leaves the text of the opening shown.
    void TokenizeSaved(const std::string& fileName);

    TDocStates FState = 0;
    bool FIsNew;
    TStrings FWarnings;

private:
    struct TWarningFile {
        std::string FileName;
        std::string Shown;
    };
    // One entry for each warning, in the same order.
    std::vector<TWarningFile> FWarningFiles;
    TWarningFile FWarningFile;

    TDocManager& FManager;
    bool FClosingByView = false;
    int FModified = 0;
    std::string FFileName;
    TDocTemplate FTemplate;
    std::unique_ptr<TMSTSParser> FParser;
    std::unique_ptr<TMSTSParser> FSavedParser;
    // The saved tokens before the last save: a window may still show them
    // until it learns of the new ones.
    std::unique_ptr<TMSTSParser> FRetiredParser;
    TDocView* FView = nullptr;
};

// Placement of document windows below the main window.
struct TFormMetrics {
    int MainWindowHeight = 0;
    int FrameWidth = 4;
    int FrameHeight = 4;
    int CaptionHeight = 20;
};

class CORVANE1_EXPORT TDocManager {
public:
    TDocManager();
    ~TDocManager();

    TDocument* OpenDocument(const TDocTemplate& docTemplate, const std::string& fileName);
    // Opens `bytes` (a whole file, as a save into memory gives it) as the
    // document of `fileName`, read exactly as that file would be, without
    // the disk. A document of that name already open is returned as is.
    TDocument* OpenDocumentFromBytes(const TDocTemplate& docTemplate, const std::string& fileName, std::string bytes);
    TDocument* CreateDocument(const TDocTemplate& docTemplate, const std::string& fileName);
    int Find(const std::string& fileName) const;
    int Count() const { return static_cast<int>(FDocuments.size()); }
    TDocument* GetItem(int index) const;
    int IndexOf(const TDocument* doc) const;

    TDocument* GetActiveDocument() const { return FActiveDocument; }
    TDocument* SetActiveDocument(TDocument* doc);
    bool ChangeActiveDocument(TDocument* doc);
    bool CloseDocument(TDocument* doc);
    bool CloseDocuments();
    void SaveDocument(TDocument* doc, const std::string& fileName);

    void ResetFormPos();
    void AdvanceFormPos();
    int FormX() const { return FFormX; }
    int FormY() const { return FFormY; }
    void SetFormMetrics(const TFormMetrics& metrics);

    TMessageTarget* MainWindow() const { return FMainWindow; }
    void SetMainWindow(TMessageTarget* window) { FMainWindow = window; }

    // Removes a document from the list without destroying it (the caller now owns it).
    std::unique_ptr<TDocument> Extract(TDocument* doc);
    // Destroys all documents without asking.
    void Clear();

private:
    // bytes: the file's content, instead of reading it from the disk.
    TDocument* DoOpenDocument(const TDocTemplate& docTemplate, const std::string& fileName, bool isNew,
                              std::string* bytes = nullptr);
    // Closes without asking: the neighbour becomes active, the plug-ins hear of it.
    void Remove(TDocument* doc);
    TDocument* DoActivateDocument(TDocument* doc);

    std::vector<std::unique_ptr<TDocument>> FDocuments;
    TDocument* FActiveDocument = nullptr;
    int FFormX = 0;
    int FFormY = 0;
    TFormMetrics FMetrics;
    TMessageTarget* FMainWindow = nullptr;
};

// The global manager: created, or emptied when it exists.
CORVANE1_EXPORT TDocManager& InitDocManager();
CORVANE1_EXPORT TDocManager* DocManager();
CORVANE1_EXPORT void DoneDocManager();
