/*
 * Turns a document's warnings into findings, and reports of findings into text, JSON or totals.
 * DocumentFindings passes each warning to ParseWarning, which peels off severity and line, and
 * then removes the included file's name itself. Callers gather the findings in a TFileReport for
 * the two formatters. TReportTotals sums up the same reports and derives the exit code from its
 * sums, so a report has to be complete when it is added.
 */
#include "tools/cli/Report.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "support/Exception.h"
#include "support/Translate.h"
#include "tools/cli/CommandLine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <string_view>

namespace cli {

namespace {

// Moves the view forward without copying, so the string behind it must outlive the view. A text
// shorter than the prefix simply compares unequal, because substr stops at its end.
bool StripPrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

const char* SeverityName(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Error:
        return "error";
    case TSeverity::Note:
        return "note";
    default:
        return "warning";
    }
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

int TFileReport::Count(TSeverity severity) const
{
    return static_cast<int>(std::count_if(Findings.begin(), Findings.end(),
                                          [severity](const TFinding& f) { return f.Severity == severity; }));
}

// The parts are removed in the order the document writes them: severity first, then line. A
// warning with neither severity prefix keeps its whole beginning and the default severity,
// Warning.
TFinding ParseWarning(const std::string& warning, int line)
{
    TFinding finding;
    finding.Line = line > 0 ? line : 0;
    std::string_view text = warning;
    // The document writes its prefixes in the user-interface language.
    if (StripPrefix(text, QCoreApplication::translate("TDocument", "[Chyba] ").toStdString()))
        finding.Severity = TSeverity::Error;
    else
        StripPrefix(text, QCoreApplication::translate("TDocument", "[Varování] ").toStdString());
    if (finding.Line > 0)
        StripPrefix(text, Filled(QCoreApplication::translate("TDocument", "(Řádek %1): "), finding.Line));
    finding.Text = std::string(text);
    return finding;
}

std::vector<TFinding> DocumentFindings(const TDocument& document)
{
    std::vector<TFinding> findings;
    const TStrings& warnings = document.Warnings();
    for (int i = 0; i < warnings.Count(); ++i) {
        TFinding finding = ParseWarning(warnings.Strings(i), document.WarningLine(i));
        finding.File = document.WarningFile(i);
        if (!finding.File.empty()) {
            std::string_view text = finding.Text;
            StripPrefix(text, document.WarningFileShown(i) + ": ");
            // The view points into finding.Text, so a new string is made from it before the old
            // one is replaced.
            finding.Text = std::string(text);
        }
        findings.push_back(std::move(finding));
    }
    return findings;
}

std::vector<TFinding> DocumentNotes(const TDocument& document)
{
    std::vector<TFinding> notes;
    if (const auto* vehicle = dynamic_cast<const TEngDocument*>(&document))
        for (const TReadNote& note : vehicle->Notes())
            notes.push_back({note.Line, TSeverity::Note, note.Text, note.FileName});
    return notes;
}

std::string FormatText(const TFileReport& report, bool withNotes)
{
    std::string text;
    for (const std::string& included : report.Included)
        text += report.FileName + ": includes: " + included + "\n";
    if (report.Fatal) {
        std::string_view message = *report.Fatal;
        // Some messages already begin with the file name; without this it would appear twice in
        // the line.
        StripPrefix(message, report.FileName + ": ");
        text += report.FileName + ": fatal: " + std::string(message) + "\n";
    }
    for (const TFinding& finding : report.Findings) {
        if (finding.Severity == TSeverity::Note && !withNotes)
            continue;
        text += finding.File.empty() ? report.FileName : finding.File;
        if (finding.Line > 0)
            text += ":" + std::to_string(finding.Line);
        text += std::string(": ") + SeverityName(finding.Severity) + ": " + finding.Text + "\n";
    }
    if (report.NotSaved)
        text += report.FileName + ": error: " + *report.NotSaved + "\n";
    return text;
}

std::string FormatJson(const TFileReport& report)
{
    QJsonArray warnings;
    for (const TFinding& finding : report.Findings) {
        QJsonObject item;
        item["line"] = finding.Line > 0 ? QJsonValue(finding.Line) : QJsonValue(QJsonValue::Null);
        item["severity"] = SeverityName(finding.Severity);
        item["text"] = Q(finding.Text);
        if (!finding.File.empty())
            item["file"] = Q(finding.File);
        warnings.append(item);
    }
    QJsonArray includes;
    for (const std::string& included : report.Included)
        includes.append(Q(included));
    QJsonObject object;
    object["file"] = Q(report.FileName);
    object["fatal"] = report.Fatal ? QJsonValue(Q(*report.Fatal)) : QJsonValue(QJsonValue::Null);
    // The key is left out when there are no included files, whereas "fatal" and "warnings" are
    // written in each object.
    if (!includes.isEmpty())
        object["includes"] = includes;
    object["warnings"] = warnings;
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

void TReportTotals::Add(const TFileReport& report)
{
    ++Files;
    Errors += report.Count(TSeverity::Error);
    Warnings += report.Count(TSeverity::Warning);
    // One file counts once here even with both reasons set. Its findings have still been added
    // above, so a file that was read but failed to save can raise all three sums.
    if (report.Fatal || report.NotSaved)
        ++Fatal;
}

std::string TReportTotals::Summary() const
{
    return Format("%d files, %d errors, %d warnings, %d fatal", Files, Errors, Warnings, Fatal);
}

int TReportTotals::ExitCode() const
{
    // A single fatal file outweighs any number of findings. With none, three warnings and no error
    // give ecFindings.
    if (Fatal > 0)
        return ecFatal;
    return Errors + Warnings > 0 ? ecFindings : ecOk;
}

}  // namespace cli
