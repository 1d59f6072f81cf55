// Reading and saving vehicle files without a window: open through a document
// manager with the exception box captured as the file's fatal message, save
// a copy into another folder without backups, and the text saving would write.
#pragma once

#include "tools/cli/Report.h"

#include <string>

class TDocManager;
class TDocument;

namespace cli {

// While alive, exceptions that the document layer shows on this thread are
// collected here instead of going to standard error. Each thread has its own.
class TExceptionCapture {
public:
    TExceptionCapture();
    ~TExceptionCapture();
    TExceptionCapture(const TExceptionCapture&) = delete;
    TExceptionCapture& operator=(const TExceptionCapture&) = delete;

    // The first shown message, or empty.
    const std::string& Message() const { return FMessage; }
    void Add(const std::string& message);

private:
    std::string FMessage;
    TExceptionCapture* FPrevious;
};

// Opens a wagon or engine file in `manager`. On failure the result is null
// and `fatal` holds the reason. A document opened only to be read cannot
// be saved keeping its text.
TDocument* OpenVehicle(TDocManager& manager, const std::string& fileName, std::string& fatal, bool onlyRead = false);

// Opens a file to save it: with the record of its text only when the save
// keeps the text. Saved over itself, an include file always keeps its text
// (rewritten, it would become a complete vehicle file of its own), so such a
// file is read again with the record.
TDocument* OpenForSaving(TDocManager& manager, const std::string& fileName, std::string& fatal, bool keepText,
                         bool overItself);

// Reads a file and closes it again: its warnings or its fatal message.
TFileReport CheckVehicle(TDocManager& manager, const std::string& fileName);

// Why `document` must not be saved without --force (empty: it may be):
// reading it passed over content, which a save would drop, or - when saving
// over its own file - the file is read-only. Every command that rewrites a
// vehicle file asks this first.
std::string SaveRefusal(const TDocument& document, bool force, bool overOwnFile);

// Saves `document` as folder/<its file name>, replacing any file there
// without making backups. Returns the path written. Like every save, this
// gives the document the name it was saved under, so use it last.
std::string SaveIntoFolder(TDocument& document, const std::string& folder);

// The UTF-8 text (header line included, no byte-order mark) that saving the
// document would write; it is saved into a scratch folder that is removed again.
std::string SavedText(TDocument& document);

}  // namespace cli
