// Splitting the document's warning lines into severity, line and text.
#include "tools/cli/Report.h"

#include <gtest/gtest.h>

using cli::ParseWarning;
using cli::TFinding;
using cli::TSeverity;

TEST(Report, WarningLinesLoseTheirSeverityAndLineParts)
{
    const struct {
        std::string warning;
        int line;
        TFinding expected;
    } cases[] = {
        {"[Chyba] (Řádek 12): Mass: Ungültiges Element «x»", 12, {12, TSeverity::Error, "Mass: Ungültiges Element «x»"}},
        {"[Varování] (Řádek 3): Nalezena", 3, {3, TSeverity::Warning, "Nalezena"}},
        {"[Chyba] Unerwartetes Dateiende.", 0, {0, TSeverity::Error, "Unerwartetes Dateiende."}},
        {"[Varování] 10 Svetel ocekavano", 0, {0, TSeverity::Warning, "10 Svetel ocekavano"}},
        // A line part that is not the stored line is part of the message.
        {"[Chyba] (Řádek 7): text", 8, {8, TSeverity::Error, "(Řádek 7): text"}},
        {"no prefix at all", 0, {0, TSeverity::Warning, "no prefix at all"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWarning(c.warning, c.line), c.expected) << c.warning;
}
