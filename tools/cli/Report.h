// The result of reading one vehicle file: its warnings split into line,
// severity and text, or the message that kept it from opening, and the ways
// of printing it (one line per warning, or one JSON object per file).
#pragma once

#include <optional>
#include <string>
#include <vector>

class TDocument;

namespace cli {

// A note is what the reader recognised and kept (an Open Rails parameter):
// it is no problem and counts for nothing.
enum class TSeverity { Error, Warning, Note };

struct TFinding {
    int Line = 0;  // 0: no line known
    TSeverity Severity = TSeverity::Warning;
    std::string Text;  // the message without its severity, line and file parts
    std::string File = {};  // the included file it comes from; empty: the file checked

    bool operator==(const TFinding&) const = default;
};

struct TFileReport {
    std::string FileName;
    std::optional<std::string> Fatal;
    // The file was read but deliberately not saved: why (an error line, exit status 2).
    std::optional<std::string> NotSaved;
    std::vector<TFinding> Findings;
    // The files read besides it (an include file's included files), in order.
    std::vector<std::string> Included;

    int Count(TSeverity severity) const;
};

// Splits one warning line of a document ("[Chyba] " or "[Varování] ", then
// "(Řádek N): " when line > 0, then the message).
TFinding ParseWarning(const std::string& warning, int line);
std::vector<TFinding> DocumentFindings(const TDocument& document);
// The notes of a vehicle document (none for other documents).
std::vector<TFinding> DocumentNotes(const TDocument& document);

// "FILE:LINE: error: TEXT" / "FILE: warning: TEXT" lines (FILE the included
// file a finding comes from), "FILE: includes: PATH" for each file read
// besides it, notes only when asked for, and "FILE: fatal: MESSAGE" (a
// message that begins with the file name has it once); each line ends with
// a line feed.
std::string FormatText(const TFileReport& report, bool withNotes = false);
// {"file":..., "fatal":null|"...", "includes":[...], "warnings":[{"line":n|null,
// "severity":"error"|"warning"|"note", "text":..., "file" when included}]} and a line feed.
std::string FormatJson(const TFileReport& report);

// Totals over many files and the summary line "N files, E errors, W warnings, F fatal".
struct TReportTotals {
    int Files = 0;
    int Errors = 0;
    int Warnings = 0;
    int Fatal = 0;

    void Add(const TFileReport& report);
    std::string Summary() const;
    // 2 with a fatal file, 1 with findings, else 0.
    int ExitCode() const;
};

}  // namespace cli
