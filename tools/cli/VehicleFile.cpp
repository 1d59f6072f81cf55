/*
 * Opens, checks and saves vehicle documents in a manager that the caller supplies. OpenVehicle is
 * the common entry: CheckVehicle and OpenForSaving go through it, and it turns both thrown and
 * displayed errors into one fatal text. Displayed errors reach it through a process-wide handler
 * that looks up the capture active on the current thread. On the saving side, SaveRefusal only
 * gives a verdict, while SaveIntoFolder and SavedText both run the document's own Save.
 */
#include "tools/cli/VehicleFile.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"
#include "support/WinLastErr.h"

#include <utf8cpp/utf8.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace cli {

namespace {

// Head of a per-thread chain linked through FPrevious; null sends messages to standard error.
thread_local TExceptionCapture* ActiveCapture = nullptr;

// The exception box is one process-wide hook; it is set once and hands each
// message to the capture of the thread that raised it.
void InstallCapturingHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        SetExceptionHandler([](const std::exception& error) {
            if (ActiveCapture)
                ActiveCapture->Add(error.what());
            else
                std::fprintf(stderr, "%s\n", error.what());
        });
    });
}

const TDocTemplate& VehicleTemplate()
{
    static const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    return docTemplate;
}

// For documents that never keep their text: reading skips what only that needs.
const TDocTemplate& ReadingTemplate()
{
    static const TDocTemplate docTemplate = [] {
        TDocTemplate result = TEngDocument::HeadlessTemplate();
        result.OnlyRead = true;
        return result;
    }();
    return docTemplate;
}

// A fresh folder "crvXXXXXX" inside `parent`, removed with its content at the end.
class TScratchFolder {
public:
    explicit TScratchFolder(const fs::path& parent)
    {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, which afterwards
        // holds the real name.
        std::string pattern = (parent / "crvXXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw EWinLastError(pattern);
        FPath = pattern;
    }
    ~TScratchFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(FPath, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// An empty file gives an empty string: inserting nothing only sets the fail bit of `bytes`.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EWinLastError(path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// FPrevious takes the outer capture before the body replaces it, so captures nest. They must end
// in reverse order on the thread that made them, as local variables do.
TExceptionCapture::TExceptionCapture() : FPrevious(ActiveCapture)
{
    InstallCapturingHandler();
    ActiveCapture = this;
}

TExceptionCapture::~TExceptionCapture() { ActiveCapture = FPrevious; }

void TExceptionCapture::Add(const std::string& message)
{
    // The first non-empty message wins; later ones are dropped.
    if (FMessage.empty())
        FMessage = message;
}

TDocument* OpenVehicle(TDocManager& manager, const std::string& fileName, std::string& fatal, bool onlyRead)
{
    TExceptionCapture capture;
    TDocument* document = nullptr;
    try {
        document = manager.OpenDocument(onlyRead ? ReadingTemplate() : VehicleTemplate(), fileName);
    } catch (const std::exception& error) {
        // If a message was already shown before the throw, Add keeps that earlier one.
        capture.Add(error.what());
    }
    // `fatal` is written only on failure; on success the caller's string stays as it was.
    if (!document)
        fatal = capture.Message().empty() ? "the file cannot be opened" : capture.Message();
    return document;
}

TDocument* OpenForSaving(TDocManager& manager, const std::string& fileName, std::string& fatal, bool keepText,
                         bool overItself)
{
    TDocument* document = OpenVehicle(manager, fileName, fatal, !keepText);
    // A failed open gives a null cast, so null is returned with `fatal` already set.
    if (const auto* vehicle = dynamic_cast<const TEngDocument*>(document);
        vehicle && !keepText && overItself && !vehicle->IncludedFile().empty()) {
        // `document` and `vehicle` from the first reading must not be used after this; the second
        // reading may itself fail and return null.
        manager.Clear();
        document = OpenVehicle(manager, fileName, fatal);
    }
    return document;
}

TFileReport CheckVehicle(TDocManager& manager, const std::string& fileName)
{
    TFileReport report;
    report.FileName = fileName;
    std::string fatal;
    TDocument* document = OpenVehicle(manager, fileName, fatal, true);
    if (!document) {
        report.Fatal = fatal;
        return report;
    }
    report.Findings = DocumentFindings(*document);
    for (TFinding& note : DocumentNotes(*document))
        report.Findings.push_back(std::move(note));
    if (const auto* vehicle = dynamic_cast<const TEngDocument*>(document))
        report.Included = vehicle->IncludedFiles();
    // The report is filled before the manager is cleared, because `document` is not to be used
    // afterwards.
    manager.Clear();
    return report;
}

// The order matters: force overrides both refusals, and lost content is reported before a
// read-only file.
std::string SaveRefusal(const TDocument& document, bool force, bool overOwnFile)
{
    if (force)
        return {};
    const auto* vehicle = dynamic_cast<const TEngDocument*>(&document);
    // Keeping the file's text keeps what the reader passed over as well.
    const bool keepsText = vehicle && vehicle->SaveStyle() == ssKeepText && vehicle->CanKeepText();
    // With 3 unread errors, a save that keeps the text goes on to the read-only test; any other is
    // refused with "(3 errors)".
    if (vehicle && vehicle->UnreadErrors() > 0 && !keepsText)
        return Format("not saved: the file could not be read completely (%d errors); use --force to save what was read",
                      vehicle->UnreadErrors());
    if (overOwnFile && document.GetReadOnly())
        return "read-only, not saved";
    return {};
}

std::string SaveIntoFolder(TDocument& document, const std::string& folder)
{
    const fs::path target = fs::path(folder) / document.GetDisplayName();
    // Backups stay switched off on this document after the call.
    if (auto* vehicle = dynamic_cast<TEngDocument*>(&document))
        vehicle->SetSaveBackups(false);
    document.Save(target.string());
    return target.string();
}

std::string SavedText(TDocument& document)
{
    // Declared first, so the folder outlives the reading of the file and is removed even if Save
    // throws.
    TScratchFolder scratch(fs::temp_directory_path());
    const fs::path saved = scratch.Path() / document.GetDisplayName();
    document.Save(saved.string());
    const std::string bytes = ReadBytes(saved);
    std::u16string wide;
    wide.reserve(bytes.size() / 2);
    size_t start = 0;
    // FF FE is the UTF-16 little-endian byte-order mark; skipping it keeps it out of the result.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        start = 2;
    // Low byte first: 16 04 becomes 0x0416. The unsigned casts stop bytes from 0x80 up from
    // sign-extending into the high half, and an odd last byte is ignored.
    for (size_t i = start; i + 1 < bytes.size(); i += 2)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    // Surrogate pairs are joined into one character; an unpaired surrogate makes this throw.
    return utf8::utf16to8(wide);
}

}  // namespace cli
