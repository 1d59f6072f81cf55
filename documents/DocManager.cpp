/*
 * Keeps the list of open documents and takes each one from creation through loading and activation
 * to closing. TDocManager owns the documents; DoOpenDocument builds one from its template, lists
 * it and calls Open, which parses the file and then creates the view. A close asked of the manager
 * runs through CanClose, Remove and Extract, while one begun by the view comes in through CloseUp.
 * Destroying a document is what updates the recent-files list and detaches the view. One global
 * manager lives between InitDocManager and DoneDocManager.
 */
#include "documents/DocManager.h"

#include "support/Translate.h"

#include <QCoreApplication>

#include "documents/Helper.h"
#include "documents/PlugInManager.h"
#include "format/MSTSParser.h"
#include "format/SimFormat.h"
#include "support/DiskPath.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Passes the address of the string's own characters, so the string must outlive the handling of
// the message.
LPARAM Text(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

}  // namespace

TDocView::~TDocView() = default;

// --- TDocument -------------------------------------------------------------

TDocument::TDocument(TDocManager& manager, const TDocTemplate& docTemplate, const std::string& fileName, bool isNew)
    : FIsNew(isNew), FManager(manager), FFileName(fileName), FTemplate(docTemplate)
{
    // The parser is only created here; the file is opened in Open. A template without a parser
    // class leaves it null, which Open accepts for new documents alone.
    if (FTemplate.ParserClass)
        FParser = FTemplate.ParserClass(fileName, FTemplate.C22, SimFormat::PlainStorageMark, FTemplate.C21);
}

TDocument::~TDocument()
{
    const bool unsavedNew = FIsNew && FModified != 0;
    // A load that failed while reading leaves both dsOpen and dsError set, so its name is taken
    // off the recent list instead of being added. A new document with unsaved changes is not added
    // either.
    if ((FState & dsOpen) && !(FState & dsError) && !unsavedNew)
        SendMessage(FManager.MainWindow(), PM_NOTIFYMAIN, nmMruAdd, Text(FFileName));
    if (FState & dsError)
        SendMessage(FManager.MainWindow(), PM_NOTIFYMAIN, nmMruDelete, Text(FFileName));
    // A new document's folder may not exist yet: it is made by the first save.
    if (unsavedNew && fs::is_directory(fs::path(FFileName).parent_path())) {
        try {
            // An exception leaving a destructor would end the program, so a failure of the
            // clean-up is shown here.
            ClearDir(FFileName);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
    // FView is cleared before the view is told, so calls coming back from it find no view. After
    // CloseUp this is skipped, since the view itself began the close.
    if (!FClosingByView && FView) {
        TDocView* view = FView;
        FView = nullptr;
        view->DocumentClosing();
    }
    if (FWarnings.Count() > 0)
        SetExitCode(1);
}

void TDocument::Open()
{
    // The texts and their files are parallel lists and must be emptied together.
    FWarnings.Clear();
    FWarningFiles.clear();
    FWarningFile = {};
    try {
        if (FIsNew) {
            FState = dsLoading;
        } else {
            // The error mark is set in advance and removed after ReadContents, so an exception
            // from any reading step leaves it standing.
            FState = dsError | dsLoading;
            if (!FParser)
                throw Exception(Format("%s: no parser for this kind of document", FFileName.c_str()));
            FParser->Open();
            FParser->CheckHeader();
            FParser->Parse();
            ReadContents();
            FState = static_cast<TDocStates>((FState & ~dsError) | dsOpen);
        }
        if (IsReadOnlyFile(FFileName))
            FState |= dsReadOnly;
        // The view is made after the contents are read, so its constructor can already use them. A
        // template may have no view class.
        if (FTemplate.ViewClass)
            FView = FTemplate.ViewClass(*this);
    } catch (...) {
        // Failure closes the parser and refreshes the view just as success does, then passes the
        // exception on to DoOpenDocument, which shows it and drops the document.
        if (FParser)
            FParser->Close();
        UpdateCaption();
        SendMessage(FView, PM_UPDATEVIEW, 3, -1);
        FState = static_cast<TDocStates>((FState & ~dsLoading) | dsOpen);
        throw;
    }
    if (FParser)
        FParser->Close();
    UpdateCaption();
    // Sent directly because UpdateView stays silent while dsLoading is set; the -1 tells this
    // message from those of UpdateView, which carry 0.
    SendMessage(FView, PM_UPDATEVIEW, 3, -1);
    FState = static_cast<TDocStates>((FState & ~dsLoading) | dsOpen);
}

// Parses the named file into a fresh parser kept beside the one used for loading. A failure is not
// reported: FSavedParser then simply becomes null.
void TDocument::TokenizeSaved(const std::string& fileName)
{
    if (!FTemplate.ParserClass)
        return;
    std::unique_ptr<TMSTSParser> saved;
    try {
        saved = FTemplate.ParserClass(fileName, FTemplate.C22, SimFormat::PlainStorageMark, FTemplate.C21);
        saved->Open();
        saved->CheckHeader();
        saved->Parse();
        saved->Close();
    } catch (const std::exception&) {
        saved.reset();
    }
    // The previous parser is kept for one more round, so references into it stay valid until the
    // next call. The order matters: the old one must be moved away before its place is taken.
    FRetiredParser = std::move(FSavedParser);
    FSavedParser = std::move(saved);
}

void TDocument::UpdateView(int code)
{
    if (!(FState & dsLoading))
        SendMessage(FView, PM_UPDATEVIEW, code, 0);
}

std::string TDocument::GetDisplayName() const
{
    // Vehicle files may carry either separator in their names.
    const size_t pos = FFileName.find_last_of("/\\");
    // "a/b\c.eng" gives "c.eng"; a name ending in a separator gives an empty string.
    return pos == std::string::npos ? FFileName : FFileName.substr(pos + 1);
}

void TDocument::SetFileName(const std::string& name)
{
    if (name == FFileName)
        return;
    FFileName = name;
    UpdateCaption();
}

void TDocument::UpdateCaption()
{
    // There is no view before Open creates it or once closing has detached it.
    if (!FView)
        return;
    const std::string name = CaptionName();
    FView->SetViewCaption(GetReadOnly() ? Filled(QCoreApplication::translate("TDocument", "%1 [schreibgeschützt]"), name)
                                        : name);
}

void TDocument::Warning(const std::string& text, bool isError, int line)
{
    const std::string lineText =
        line > 0 ? Filled(QCoreApplication::translate("TDocument", "(Řádek %1): "), line) : std::string();
    const std::string kind = (isError ? QCoreApplication::translate("TDocument", "[Chyba] ")
                                      : QCoreApplication::translate("TDocument", "[Varování] "))
                                 .toStdString();
    const std::string from = FWarningFile.Shown.empty() ? std::string() : FWarningFile.Shown + ": ";
    // The line number itself is stored in the entry's pointer slot, where WarningLine reads it
    // back; it points to nothing and needs no freeing.
    FWarnings.Add(kind + lineText + from + text,
                  reinterpret_cast<void*>(static_cast<intptr_t>(line)));
    // Resizing first pads or trims the file list, so the new file gets the same index as its
    // warning even if the two lists had drifted apart.
    FWarningFiles.resize(static_cast<size_t>(FWarnings.Count() - 1));
    FWarningFiles.push_back(FWarningFile);
}

void TDocument::SetWarningFile(const std::string& fileName, const std::string& shownName)
{
    // Applies to every later warning until the next call or the next Open, which resets it.
    FWarningFile = {fileName, shownName};
}

const std::string& TDocument::WarningFile(int index) const
{
    // The result is a reference, so an index out of range needs a string that outlives the call.
    static const std::string None;
    return index >= 0 && static_cast<size_t>(index) < FWarningFiles.size() ? FWarningFiles[index].FileName : None;
}

const std::string& TDocument::WarningFileShown(int index) const
{
    static const std::string None;
    return index >= 0 && static_cast<size_t>(index) < FWarningFiles.size() ? FWarningFiles[index].Shown : None;
}

void TDocument::WarningFmt(bool isError, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatV(format, args);
    va_end(args);
    // The text is finished by now, so percent signs that came in with the arguments are not
    // interpreted again.
    Warning(text, isError, line);
}

int TDocument::WarningLine(int index) const
{
    return static_cast<int>(reinterpret_cast<intptr_t>(FWarnings.Objects(index)));
}

// Removes the first warning with this line and stops. The file entry at the same index goes too,
// or later warnings would be shown with the wrong file.
void TDocument::RemoveWarning(int line)
{
    for (int i = 0; i < FWarnings.Count(); ++i)
        if (WarningLine(i) == line) {
            FWarnings.Delete(i);
            if (static_cast<size_t>(i) < FWarningFiles.size())
                FWarningFiles.erase(FWarningFiles.begin() + i);
            return;
        }
}

void TDocument::CloseUp()
{
    FClosingByView = true;
    FView = nullptr;
    // Taking ownership into a local destroys this document when the function ends, so no member
    // may be used after this line.
    std::unique_ptr<TDocument> self = FManager.Extract(this);
}

// --- TDocManager -----------------------------------------------------------

TDocManager::TDocManager() { ResetFormPos(); }

TDocManager::~TDocManager() { Clear(); }

void TDocManager::Clear()
{
    FActiveDocument = nullptr;
    while (!FDocuments.empty()) {
        // The document leaves the list before it is destroyed at the end of the pass, so its
        // destructor meets a list without it. The last one goes first, and CanClose is not asked.
        std::unique_ptr<TDocument> doc = std::move(FDocuments.back());
        FDocuments.pop_back();
    }
}

TDocument* TDocManager::OpenDocument(const TDocTemplate& docTemplate, const std::string& fileName)
{
    const int index = Find(fileName);
    // A file that is already open is brought forward instead of loaded again; the given template
    // is then ignored.
    if (index >= 0)
        return SetActiveDocument(GetItem(index));
    return DoOpenDocument(docTemplate, fileName, false);
}

TDocument* TDocManager::OpenDocumentFromBytes(const TDocTemplate& docTemplate, const std::string& fileName,
                                              std::string bytes)
{
    const int index = Find(fileName);
    if (index >= 0)
        return SetActiveDocument(GetItem(index));
    // The address of the local copy is enough, because the bytes are moved into the parser before
    // this call returns.
    return DoOpenDocument(docTemplate, fileName, false, &bytes);
}

TDocument* TDocManager::CreateDocument(const TDocTemplate& docTemplate, const std::string& fileName)
{
    return DoOpenDocument(docTemplate, fileName, true);
}

TDocument* TDocManager::DoOpenDocument(const TDocTemplate& docTemplate, const std::string& fileName, bool isNew,
                                       std::string* bytes)
{
    TDocument* doc = nullptr;
    try {
        if (!docTemplate.DocumentClass)
            throw Exception("no document class");
        // Listed before it is opened, so code running during the load can find it through the
        // manager; the handler below takes it out again on failure.
        FDocuments.push_back(docTemplate.DocumentClass(*this, docTemplate, fileName, isNew));
        doc = FDocuments.back().get();
        // The bytes must be in place before Open, which makes the parser start reading.
        if (bytes && doc->Parser())
            doc->Parser()->SetFileBytes(std::move(*bytes));
        doc->Open();
        if (doc->View())
            AdvanceFormPos();
        TPlugInManager::Notify(plgfDocOpened, doc, 0);
        return doc;
    } catch (const std::exception& e) {
        // The error is shown while the document still exists; the ignored result of Extract then
        // destroys it. If the document class itself threw, doc is null and nothing was listed.
        ShowException(e);
        if (doc) {
            if (FActiveDocument == doc)
                FActiveDocument = nullptr;
            Extract(doc);
        }
        return nullptr;
    }
}

int TDocManager::Find(const std::string& fileName) const
{
    for (size_t i = 0; i < FDocuments.size(); ++i)
        if (SameText(FDocuments[i]->GetFileName(), fileName))
            return static_cast<int>(i);
    return -1;
}

TDocument* TDocManager::GetItem(int index) const
{
    // Out-of-range indexes give null, which Remove relies on when it looks for a neighbour.
    return index >= 0 && index < Count() ? FDocuments[static_cast<size_t>(index)].get() : nullptr;
}

int TDocManager::IndexOf(const TDocument* doc) const
{
    for (size_t i = 0; i < FDocuments.size(); ++i)
        if (FDocuments[i].get() == doc)
            return static_cast<int>(i);
    return -1;
}

TDocument* TDocManager::SetActiveDocument(TDocument* doc)
{
    return DoActivateDocument(doc);
}

TDocument* TDocManager::DoActivateDocument(TDocument* doc)
{
    // A document without a view is handed back unchanged: it does not become active and plug-ins
    // hear nothing.
    if (!doc || !doc->View())
        return doc;
    doc->View()->BringViewToFront();
    FActiveDocument = doc;
    TPlugInManager::Notify(plgfDocActivated, doc, 0);
    return doc;
}

bool TDocManager::ChangeActiveDocument(TDocument* doc)
{
    // False means nothing had to change, so plug-ins get no repeated notice for the document that
    // is already active.
    if (FActiveDocument == doc)
        return false;
    SetActiveDocument(doc);
    return true;
}

bool TDocManager::CloseDocument(TDocument* doc)
{
    // Null counts as closed; false is returned only when the document refuses.
    if (!doc)
        return true;
    if (!doc->CanClose())
        return false;
    Remove(doc);
    return true;
}

void TDocManager::Remove(TDocument* doc)
{
    if (FActiveDocument == doc) {
        const int index = IndexOf(doc);
        // The document before takes over, or the second when the first closes: of A, B and C,
        // closing B activates A and closing A activates B. A sole document has no neighbour, so
        // the navigation view is reset and window placement starts over.
        TDocument* neighbour = index > 0 ? GetItem(index - 1) : GetItem(1);
        if (neighbour) {
            SetActiveDocument(neighbour);
        } else {
            SendMessage(FMainWindow, PM_SETNAVVIEW, 0, 0);
            FActiveDocument = nullptr;
            ResetFormPos();
        }
    }
    // Plug-ins are told while the document is still alive and listed; Extract destroys it right
    // after.
    TPlugInManager::Notify(plgfDocClosed, doc, 0);
    Extract(doc);
}

bool TDocManager::CloseDocuments()
{
    // Every document is asked before any closes: a refusal leaves them all open.
    for (int i = Count() - 1; i >= 0; --i)
        if (!GetItem(i)->CanClose())
            return false;
    // The count is read anew because every Remove shortens the list; CanClose is not asked a
    // second time.
    while (Count() > 0)
        Remove(GetItem(Count() - 1));
    return true;
}

void TDocManager::SaveDocument(TDocument* doc, const std::string& fileName)
{
    // Nothing is written for a null document or when ConfirmSave declines.
    if (doc && doc->ConfirmSave(fileName))
        doc->Save(fileName);
}

// Hands ownership to the caller, so ignoring the result destroys the document. A document that is
// not listed gives null.
std::unique_ptr<TDocument> TDocManager::Extract(TDocument* doc)
{
    if (FActiveDocument == doc)
        FActiveDocument = nullptr;
    for (auto it = FDocuments.begin(); it != FDocuments.end(); ++it)
        if (it->get() == doc) {
            // Moved out first, so erase drops an empty pointer and the destructor runs after the
            // list is in order again.
            std::unique_ptr<TDocument> owned = std::move(*it);
            FDocuments.erase(it);
            return owned;
        }
    return nullptr;
}

void TDocManager::SetFormMetrics(const TFormMetrics& metrics)
{
    // The current position stays as it is; new values count from the next reset or advance.
    FMetrics = metrics;
}

void TDocManager::ResetFormPos()
{
    FFormX = 226;
    FFormY = FMetrics.MainWindowHeight + 4;
}

void TDocManager::AdvanceFormPos()
{
    // Each document with a view shifts the next one: with frame width and height 4, caption 20 and
    // main window height 100, (226, 104) is followed by (230, 128).
    FFormX += FMetrics.FrameWidth;
    FFormY += FMetrics.CaptionHeight + FMetrics.FrameHeight;
}

// --- the global manager ------------------------------------------------------

static std::unique_ptr<TDocManager>& GlobalManager()
{
    // A function-local static is created on first use, whatever the order in which other globals
    // are initialised.
    static std::unique_ptr<TDocManager> manager;
    return manager;
}

TDocManager& InitDocManager()
{
    // An existing manager is emptied, not replaced, so references to it stay valid and its metrics
    // are kept.
    if (GlobalManager())
        GlobalManager()->Clear();
    else
        GlobalManager() = std::make_unique<TDocManager>();
    return *GlobalManager();
}

// Null before InitDocManager and after DoneDocManager.
TDocManager* DocManager() { return GlobalManager().get(); }

// reset clears the pointer before deleting, so DocManager() already returns null while the
// remaining documents are destroyed.
void DoneDocManager() { GlobalManager().reset(); }
