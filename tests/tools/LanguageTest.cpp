// The language of corvane-cli: English unless the locale names a translated
// language, CORVANE_LANG over both, "builtin" for the texts the reader writes
// itself; the JSON report carries the same texts.
#include "tools/CliTestSupport.h"

#include "common/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using clitest::Fixture;
using clitest::RunCliWithEnvironment;

namespace {

// One finding in three wordings. The names between « and » come from the file and stay the same,
// so only the words around them tell the languages apart.
const char* const English = "«NoSuchThing» is not allowed inside «Wagon».";
const char* const Czech = "«NoSuchThing» není přípustné uvnitř «Wagon».";
const char* const BuiltIn = "«NoSuchThing» ist nicht zulässig innerhalb von «Wagon».";

// The reader's own words in Czech (also without diacritics) and German.
bool HasBuiltInWords(const std::string& line)
{
    // Quoted names are cut out before the search, so "«ist» is not allowed" does not count as
    // German.
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    // The word boundaries keep English words out: "ist" matches alone, but not within "list" or
    // "exists".
    static const QRegularExpression words(QStringLiteral(
        "\\b(ocekavan[aoy]?|nalezen[aoy]?|svetel|sekce|hodnota|prebytecn|radek|řádek|chyba|varování|ist|nicht|innerhalb|"
        "ungültig\\w*|maßeinheit|verwende|dateiende|dateiformat)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Tokens quoted from the file may be in any language.
    const QString text = QString::fromStdString(line).remove(quoted);
    return words.match(text).hasMatch();
}

}  // namespace

// Each row sets variables and names the wording they must lead to. German has no translation here,
// so de_DE gives English, not the built-in German text.
TEST(CliLanguage, FollowsTheLocaleUnlessCorvaneLangChooses)
{
    const struct {
        std::vector<std::string> Environment;
        const char* Expected;
    } cases[] = {
        {{}, English},
        {{"LANG=C.UTF-8"}, English},
        {{"LANG=en_GB.UTF-8"}, English},
        {{"LANG=de_DE.UTF-8"}, English},
        {{"LANG=cs_CZ.UTF-8"}, Czech},
        {{"LC_MESSAGES=cs_CZ.UTF-8", "LANG=en_US.UTF-8"}, Czech},
        {{"LANGUAGE=cs:en", "LANG=en_US.UTF-8"}, Czech},
        {{"CORVANE_LANG=ENU", "LANG=cs_CZ.UTF-8"}, English},
        {{"CORVANE_LANG=CSY", "LANG=C.UTF-8"}, Czech},
        {{"CORVANE_LANG=builtin", "LANG=C.UTF-8"}, BuiltIn},
    };
    const std::string file = Fixture("problems.wag");
    for (const auto& c : cases) {
        std::string described;
        for (const std::string& variable : c.Environment)
            described += variable + " ";
        const auto run = RunCliWithEnvironment({"check", file}, c.Environment);
        // The file has findings, so "check" ends with 1, and the language must not change that.
        EXPECT_EQ(run.ExitCode, 1) << described << run.Err;
        // The severity comes through in every language.
        EXPECT_NE(run.Out.find(file + ":5: error: " + c.Expected + "\n"), std::string::npos) << described << run.Out;
    }
}

// Checks one file twice in the same locale and compares the two reports entry by entry.
TEST(CliLanguage, JsonCarriesTheTextsOfThePlainReport)
{
    const std::string file = Fixture("problems.wag");
    const auto plain = RunCliWithEnvironment({"check", file}, {"LANG=C.UTF-8"});
    const auto json = RunCliWithEnvironment({"check", "--json", file}, {"LANG=C.UTF-8"});
    const QJsonArray warnings = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object()["warnings"].toArray();
    // The loop takes plain lines by the index of the JSON entry, so unequal counts must stop the
    // test here. Output that is not JSON gives an empty array and is caught as well.
    ASSERT_EQ(static_cast<size_t>(warnings.size()), plain.OutLines().size()) << json.Out;
    for (int i = 0; i < warnings.size(); ++i) {
        const std::string line = plain.OutLines()[static_cast<size_t>(i)];
        const std::string text = warnings[i].toObject()["text"].toString().toStdString();
        // The plain line has place and severity in front, so only its tail is compared: with 60
        // bytes and a text of 46, the part from byte 14 on.
        EXPECT_EQ(line.substr(line.size() - text.size()), text);
        EXPECT_FALSE(HasBuiltInWords(text)) << text;
    }
}

TEST(CliLanguage, TheCorpusChecksInEnglishWithoutTheReadersOwnWords)
{
    const auto corpus = testsupport::CorpusDir();
    if (corpus.empty())
        GTEST_SKIP() << "no corpus";
    const auto english = RunCliWithEnvironment({"check", corpus.string()}, {"LANG=C.UTF-8"});
    const auto builtIn = RunCliWithEnvironment({"check", corpus.string()}, {"CORVANE_LANG=builtin"});
    // Findings in the corpus may make the exit code differ from 0, so only 64 is ruled out.
    EXPECT_NE(english.ExitCode, 64) << english.Err;
    // Offending lines are gathered, so a failure shows them all at once.
    std::string foreign;
    for (const std::string& line : english.OutLines())
        if (HasBuiltInWords(line))
            foreign += line + "\n";
    EXPECT_EQ(foreign, "");
    // The same findings, only worded differently.
    EXPECT_EQ(english.OutLines().size(), builtIn.OutLines().size());
    // The counter-check: the same word search must hit at least once in the built-in texts, or its
    // silence on the English ones would mean nothing.
    bool builtInWords = false;
    for (const std::string& line : builtIn.OutLines())
        builtInWords = builtInWords || HasBuiltInWords(line);
    EXPECT_TRUE(builtInWords) << "the corpus gives no warning, so the check above proves nothing";
}
