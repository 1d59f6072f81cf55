// The vehicle document's reading of include files and of Open Rails
// parameters: a file that begins with "include" is read by reading the file
// it names first and then its own blocks into the same trees, so that its
// values replace or add to the included ones.
#include "documents/EngDocument.h"

#include "format/EngParser.h"
#include "format/SimFormat.h"
#include "model/Engine.h"
#include "model/OrtsParams.h"
#include "model/Wagon.h"
#include "support/DiskPath.h"
#include "support/Strings.h"
#include "support/Translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The included file as messages show it: relative to the including document's
// folder, as the files spell their paths. Only when one path is absolute and
// the other not does this need the disk.
std::string ShownPath(const std::string& resolved, const std::string& ownFileName)
{
    // Gives "../common/a.inc" for the included file "trains/common/a.inc" when the document is
    // "trains/loco/b.eng". If neither way yields a relative path, the resolved path is shown as it
    // is.
    const fs::path path(resolved);
    fs::path folder = fs::path(ownFileName).parent_path().lexically_normal();
    if (folder.empty())
        folder = ".";
    std::string shown;
    if (path.is_absolute() == folder.is_absolute()) {
        shown = path.lexically_proximate(folder).string();
    } else {
        std::error_code error;
        // The error_code overload keeps a disk failure from throwing; the emptied text then falls
        // back to the resolved path.
        shown = fs::proximate(path, folder, error).string();
        if (error)
            shown.clear();
    }
    return shown.empty() ? resolved : shown;
}

}  // namespace

std::string TEngDocument::CaptionName() const
{
    // FIncludedFile is set only when the document's own file begins with "include", so a complete
    // file shows its plain name. Otherwise only the file name of the included path is shown,
    // without its folder.
    if (FIncludedFile.empty())
        return GetDisplayName();
    return Filled(QCoreApplication::translate("TEngDocument", "%1 (doplňuje %2)"), GetDisplayName(), fs::path(FIncludedFile).filename().string());
}

std::vector<const TSimObjBase*> TEngDocument::ClearedIncludedParameters() const
{
    std::vector<const TSimObjBase*> cleared;
    // A node counts as cleared when the source map finds no place for it, yet holds a non-empty
    // absent text for it, and it would now save as empty text. The walk does not go below such a
    // node, so its children are not listed separately.
    std::function<void(const TSimObjBase*)> walk = [&](const TSimObjBase* node) {
        for (int i = 0; i < node->ChildCount(); ++i) {
            const TSimObjBase* child = node->GetChild(i);
            if (!FSourceMap.Find(child) && !FSourceMap.AbsentText(child).empty()
                && TSourceMap::SaveText(child).empty())
                cleared.push_back(child);
            else
                walk(child);
        }
    };
    // Engine() makes the engine part if there is none yet, so even this const query can create it.
    for (const TSimObjBase* root : {static_cast<const TSimObjBase*>(FWagon.get()), static_cast<const TSimObjBase*>(Engine())})
        walk(root);
    return cleared;
}

std::vector<std::string> TEngDocument::IncludedFiles() const
{
    // Holds only files that opened and parsed; one that was missing or unreadable left a warning
    // instead. A file stands before the one it includes itself.
    std::vector<std::string> files;
    for (const auto& parser : FIncluded)
        files.push_back(parser->FileName());
    return files;
}

void TEngDocument::ReadIncludeFile(TMSTSParser& parser, const std::string& fileName, std::vector<std::string> chain)
{
    // The file joins the chain before its include is followed, so a file naming itself is caught
    // too. The chain is passed by value, so each level extends its own copy.
    chain.push_back(DiskFileIdentity(fileName));
    FReading = &parser;
    TTextNode* token = parser.GetNextNode();
    token->Include(naKeyword);
    if (!IsOpenPar(parser.GetLookup()))
        ThrowMissingOpen();
    parser.GetNextNode();
    std::string path;
    // Only the first word or quoted string gives the path. The loop still runs on to the ")", so
    // that the file's own blocks are read from behind it.
    for (TTextNode* part = parser.GetNextNode(); part && !IsClosePar(part); part = parser.GetNextNode())
        if (path.empty()) {
            if (part->Has(naString))
                path = MakePascalStyleString(StripQuotes(NodeText(part), '"'));
            else
                path = TokensText(part, LastOfWord(part));
        }
    if (path.empty()) {
        Warning(QCoreApplication::translate("TEngDocument", "«include» bez cesty k souboru.").toStdString(), true, parser.GetCurrentLine());
    } else {
        // The path is relative to the including file, written as the simulator writes paths.
        const fs::path folder = fs::path(fileName).parent_path();
        // An absolute path replaces the folder when joined. A relative one is added to it:
        // "trains/loco" and "../common/a.inc" normalise to "trains/common/a.inc".
        const std::string resolved = fs::path(ResolveDiskPath((folder / path).string()))
                                         .lexically_normal()
                                         .string();
        // Files included deeper do not change this, so it stays the file named directly by the
        // document.
        if (ReadingOwnFile())
            FIncludedFile = resolved;
        ReadIncluded(resolved, ShownPath(resolved, GetFileName()), chain);
    }
    FReading = &parser;
    ReadOwnBlocks(parser);
}

void TEngDocument::ReadIncluded(const std::string& fileName, const std::string& shown, const std::vector<std::string>& chain)
{
    // Taken while FReading is still the including file, so the warnings below point at its
    // include, not into the included file.
    const int line = FReading->GetCurrentLine();
    // Compares disk identities rather than spellings. This test is what ends a cycle; every
    // refusal here is a warning only, and the including file's own blocks are still read.
    if (std::find(chain.begin(), chain.end(), DiskFileIdentity(fileName)) != chain.end()) {
        Warning(Filled(QCoreApplication::translate("TEngDocument", "Soubor «%1» vkládá sám sebe (vkládání se zacyklilo)."), shown), true, line);
        return;
    }
    // The chain already holds the document itself, so its size equals the level of the file about
    // to be read: 8 entries allow the eighth nested include, 9 refuse the next.
    if (static_cast<int>(chain.size()) > MaxIncludeDepth) {
        Warning(Filled(QCoreApplication::translate("TEngDocument", "Vložené soubory jsou vnořeny hlouběji než %1 úrovní: «%2»."), MaxIncludeDepth, shown), true, line);
        return;
    }
    if (!DiskFileExists(fileName)) {
        Warning(Filled(QCoreApplication::translate("TEngDocument", "Vložený soubor «%1» nebyl nalezen."), shown), true, line);
        return;
    }
    std::unique_ptr<TMSTSParser> parser =
        Template().ParserClass(fileName, Template().C22, SimFormat::PlainStorageMark, Template().C21);
    try {
        parser->Open();
        parser->CheckHeader();
        parser->Parse();
    } catch (const std::exception& e) {
        parser->Close();
        Warning(Filled(QCoreApplication::translate("TEngDocument", "Vložený soubor «%1»: %2"), shown, e.what()), true, line);
        return;
    }
    // Kept before reading, because the tokens must outlive this call. The reference below stays
    // valid when nested includes grow the vector, since it refers to the parser and not to the
    // vector's slot.
    FIncluded.push_back(std::move(parser));
    TMSTSParser& included = *FIncluded.back();

    // Must be built before the reading state is switched, as it copies the old values. Its
    // destructor also runs when an exception passes through, so later warnings name the including
    // file again.
    struct RestoreOnExit {
        TEngDocument* document;
        TMSTSParser* reading;
        std::string file;
        std::string shown;
        ~RestoreOnExit()
        {
            document->FReading = reading;
            document->FReadingFile = file;
            document->SetWarningFile(file, shown);
        }
    } restore{this, FReading, FReadingFile, FReadingShown};
    FReading = &included;
    FReadingFile = fileName;
    FReadingShown = shown;
    SetWarningFile(fileName, shown);
    // Unlike a failed opening or parsing, an error here ends the reading of the whole chain. Each
    // level puts its file in front, so an error in c, included by b, arrives as "b: c: ...".
    try {
        if (included.IsIncludeFile())
            ReadIncludeFile(included, fileName, chain);
        else
            ReadSections(included);
    } catch (const std::exception& e) {
        // Only a section without its "(" stops reading; it names the file it is in.
        throw Exception(shown + ": " + e.what());
    }
    FReadingShown = restore.shown;
}

void TEngDocument::ReadOwnBlocks(TMSTSParser& parser)
{
    FReading = &parser;
    parser.SetSkipComments(true);
    // The included file has been read completely by now, its own overriding included. Each level
    // therefore starts with an empty FReplaced and can replace again what a deeper level already
    // replaced.
    FOverriding = true;
    FReplaced.clear();
    struct EndOverride {
        TEngDocument* document;
        ~EndOverride() { document->FOverriding = false; }
    } endOverride{this};
    for (TTextNode* token = parser.GetNextNode(); token; token = parser.GetNextNode()) {
        if (IsTextNodeOf(token, "wagon")) {
            // Couplings given here replace the included ones from the first on.
            FWagon->RestartCouplings();
            ReadSection(FWagon.get(), token);
        } else if (IsTextNodeOf(token, "engine")) {
            ReadSection(Engine(), token);
        } else {
            Warning(QCoreApplication::translate("TEngDocument", "Nalezena prebytecn\u00a0 hodnota.  ").toStdString(), false, parser.GetCurrentLine());
            // The first token that starts neither block ends the reading: it and everything after
            // it are marked unused, even a valid "Engine" block further on.
            for (TTextNode* node = token; node; node = node->Next)
                node->Attributes = naUnused;
            return;
        }
    }
}

void TEngDocument::ReadOrtsParam(TSimObjBase* node, TTextNode* token, TTextNode* open)
{
    TMSTSParser& parser = *FReading;
    token->Include(naKeyword);
    const std::string name = NodeText(token);
    const int line = parser.GetCurrentLine();
    // The text between "(" and its matching ")", as it stands.
    std::string text;
    TTextNode* first = nullptr;
    TTextNode* last = nullptr;
    TTextNode* close = nullptr;
    int depth = 0;
    // Follows the token links without moving the reader. Nested parentheses belong to the text:
    // for "(1 (2 3) 4)" the depth goes to 1 and back to 0, and the text is "1 (2 3) 4".
    for (TTextNode* item = open->Next; item; item = item->Next) {
        if (IsOpenPar(item)) {
            ++depth;
        } else if (IsClosePar(item)) {
            if (depth == 0) {
                close = item;
                break;
            }
            --depth;
        }
        text += NodeText(item);
        // Blanks go into the text but do not bound the value, so first and last stand on its
        // outermost non-blank tokens.
        if (!IsSpaceNode(item)) {
            if (!first)
                first = item;
            last = item;
        }
    }
    SkipGroup(open, 0);

    // A parameter met again, for example in the own blocks after the included file, reuses its
    // node: the later text wins and a removed mark is taken back.
    TOrtsParam* param = FindOrtsParamNode(node, name);
    if (param) {
        param->SetText(text);
        param->SetRemoved(false);
    } else {
        param = new TOrtsParam(node, name, text);
    }
    if (MapsSpans(param)) {
        FSourceMap.Begin(param, token, open);
        // Empty parentheses, or ones holding only blanks, have no value tokens; just the parameter
        // itself is recorded then.
        if (first)
            FSourceMap.AddValue(param, first, last);
        FSourceMap.End(param, close);
    }
    // Every occurrence adds a note, a repeated one too. FReadingFile is empty on the document's
    // own file, which is how a note marks that file.
    FNotes.push_back({FReadingFile, line, Filled(QCoreApplication::translate("TEngDocument", "«%1» je parametr Open Rails."), name)});
}
