// The translation sources against the texts the code marks: every marked text
// has a finished translation in each language, with the same place holders,
// and the built language files translate.
#include "common/TestSupport.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace {

// What a translation file says about one marked text. An entry starts as unfinished.
struct TEntry {
    QString Translation;
    bool Finished = false;
};
using TKey = std::pair<QString, QString>;  // context, source text
using TEntries = std::map<TKey, TEntry>;

// Two levels above the test data folder. The path must not end in a slash, since parent_path()
// would then spend its first step on removing it.
const std::filesystem::path SourceRoot = std::filesystem::path(CORVANE_TEST_DATA).parent_path().parent_path();

// The text of an element whose characters may be split by <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    // Copied before the first readNext(), which changes the reader's current name. The loop ends
    // at the end tag of this name and leaves the reader there; the end tag of a byte element
    // inside doesn't match. For value="xd", mid(1) drops the x and the hexadecimal d becomes
    // character 13, a CR.
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value("value").toString().mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

TEntries ReadTs(const std::filesystem::path& file)
{
    TEntries entries;
    QXmlStreamReader xml(QByteArray::fromStdString(testsupport::ReadFile(file)));
    // Both carry over from one element to the next: a context holds for the messages after it
    // until another name comes, and a source must precede its translation. If the same pair occurs
    // twice, the later entry wins.
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = ReadText(xml);
        else if (xml.name() == QLatin1String("source"))
            source = ReadText(xml);
        else if (xml.name() == QLatin1String("translation")) {
            // Read before ReadText(), which moves the reader past the start tag and its
            // attributes. A finished translation has no type attribute; unfinished ones carry it.
            const bool finished = xml.attributes().value("type").isEmpty();
            entries[{context, source}] = {ReadText(xml), finished};
        }
    }
    // Reported without stopping, so the caller gets the entries read up to the error.
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return entries;
}

// The texts the sources mark, by a fresh run of the update script.
TEntries MarkedTexts(const testsupport::TempDir& dir)
{
    // The script learns through TS_OUTPUT where to write, and the file lies in the caller's
    // temporary folder. The folder must therefore exist until ReadTs() has read it.
    const std::string fresh = dir.File("fresh.ts");
    // Taken from the folder of the Qt installation in use, so lupdate needn't be on the search
    // path.
    const std::string lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath).toStdString() + "/lupdate";
    const std::string command = "TS_OUTPUT='" + fresh + "' LUPDATE='" + lupdate + "' '" +
                                (SourceRoot / "scripts/update-translations.sh").string() + "' 2>&1";
    // A failed run is noted with its command, and the function goes on. The entry count in the
    // calling test then stops it if nothing was written.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadTs(fresh);
}

// %1..%99 as a sorted list and the printf directives in order: a translation
// must fill in what its source fills in.
QString PlaceHolders(const QString& text)
{
    // Numbered place holders may change places in a translation, so they are sorted; printf
    // directives take their arguments in order, so theirs is kept. "%2 of %1" gives "%1 %2 |", the
    // same as "%1: %2", while "%d %s" and "%s %d" give different results. Repeated ones stay in
    // the list, so their number must agree too.
    static const QRegularExpression numbered(QStringLiteral("%\\d+"));
    static const QRegularExpression printf(QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?[sdgfxXuc]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : numbered.globalMatch(text))
        found << match.captured();
    // Sorted as text, which puts %10 before %2. That is enough, because source and translation are
    // sorted alike.
    found.sort();
    QString result = found.join(' ') + " |";
    for (const QRegularExpressionMatch& match : printf.globalMatch(text))
        result += ' ' + match.captured();
    return result;
}

// The parameter is the name of a file in the translations folder.
class TranslationFilesTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(TranslationFilesTest, EveryMarkedTextHasAFinishedTranslationWithItsPlaceHolders)
{
    testsupport::TempDir dir;
    const TEntries marked = MarkedTexts(dir);
    // Without this floor an empty result from the script would let the loop below pass with
    // nothing compared.
    ASSERT_GT(marked.size(), 500u) << "the update script found no marked texts";
    const TEntries translated = ReadTs(SourceRoot / "translations" / GetParam());
    // Collected in one text, so a single run names every entry that needs work instead of stopping
    // at the first.
    std::string problems;
    // Goes from the marked texts to the translations. An entry that is translated but no longer
    // marked is not reported.
    for (const auto& [key, fresh] : marked) {
        const std::string where = key.first.toStdString() + ": \"" + key.second.toStdString() + "\"";
        const auto found = translated.find(key);
        if (found == translated.end())
            problems += "missing " + where + "\n";
        else if (!found->second.Finished || found->second.Translation.isEmpty())
            problems += "unfinished " + where + "\n";
        else if (PlaceHolders(found->second.Translation) != PlaceHolders(key.second))
            problems += "place holders differ " + where + " -> \"" + found->second.Translation.toStdString() + "\"\n";
    }
    EXPECT_EQ(problems, "") << "run scripts/update-translations.sh and translate these in translations/" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFilesTest, ::testing::Values("Corvane_en.ts", "Corvane_cs.ts"));

TEST(LanguageFiles, TheBuiltFilesTranslateBesideTheProgram)
{
    // Context and source together form the key and must match the marked text exactly, accents or
    // their absence included: Otevrít is the source and Otevřít its translation.
    const struct {
        const char* File;
        const char* Context;
        const char* Source;
        const char* Expected;
    } cases[] = {
        {"Corvane.ENU", "TFrmMain", "Uložit", "Save"},
        {"Corvane.ENU", "Units", "Meilen/Stunde", "Miles/hour"},
        {"Corvane.CSY", "TFrmMain", "Otevrít", "Otevřít"},
        {"Corvane.CSY", "Units", "Pfund (Kraft)", "Libry (síla)"},
    };
    for (const auto& c : cases) {
        // A new translator for each row, so a text can't come from the file loaded for the row
        // before. A text that isn't found comes back empty and fails the comparison.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromUtf8(CORVANE_BIN_DIR) + '/' + c.File)) << c.File;
        EXPECT_EQ(translator.translate(c.Context, c.Source).toStdString(), c.Expected) << c.File << " " << c.Source;
    }
}
