/*
 * Checks how a language code is chosen from the override variable, the stored setting and the
 * locale, and that a language counts only while its file is in the folder. Each case builds a
 * LocaleEnvironment, which replaces the process's locale variables with the case's own, then calls
 * the chooser on the fixture's temporary folder. The environment belongs to the whole process, so
 * that object must live across the calls and be gone before the next case builds its own.
 */
#include "support/Languages.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// All of these are cleared for each case, so a setting of the machine running the tests cannot
// decide a result. A variable missing here would be neither cleared nor put back.
const char* const LocaleVariables[] = {"CORVANE_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables of one case and puts the process's back afterwards.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::map<std::string, std::string>& values)
    {
        for (const char* name : LocaleVariables) {
            // The value is copied before the unset, because the pointer from getenv need not
            // survive a change of the environment.
            if (const char* value = std::getenv(name))
                FSaved[name] = value;
            else
                FSaved[name] = std::nullopt;
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : FSaved)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }

private:
    // nullopt marks a variable that was not set at all; the destructor then unsets it instead of
    // leaving it as an empty string.
    std::map<std::string, std::optional<std::string>> FSaved;
};

class LanguagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empty files are enough for choosing a language, which succeeds with them here, but not
        // for installing one.
        testsupport::WriteFile(FDir.File("Corvane.ENU"), "");
        testsupport::WriteFile(FDir.File("Corvane.CSY"), "");
    }
    std::string Folder() const { return FDir.Path().string(); }

    testsupport::TempDir FDir;
};

TEST(LanguageNames, CodesAndLocaleNamesFindTheShippedLanguage)
{
    const struct {
        const char* Name;
        const char* Code;  // nullptr: none
    } cases[] = {
        {"ENU", "ENU"}, {"csy", "CSY"}, {"en", "ENU"}, {"en_GB.UTF-8", "ENU"}, {"cs_CZ.UTF-8", "CSY"},
        {"cs-CZ", "CSY"}, {"cs@euro", "CSY"}, {"de_DE.UTF-8", nullptr}, {"C", nullptr}, {"", nullptr},
        {"english", nullptr}, {"ENUX", nullptr},
    };
    // A region, encoding or modifier after the two-letter code is ignored, so "en_GB.UTF-8" gives
    // ENU. Longer words do not match by their beginning: "english" and "ENUX" find nothing.
    for (const auto& c : cases) {
        const TLanguageFile* language = FindLanguage(c.Name);
        if (c.Code) {
            ASSERT_NE(language, nullptr) << c.Name;
            EXPECT_STREQ(language->Code, c.Code) << c.Name;
        } else {
            EXPECT_EQ(language, nullptr) << c.Name;
        }
    }
}

TEST_F(LanguagesTest, EditorAndToolChooseByOverrideStoredCodeAndLocale)
{
    const struct {
        std::map<std::string, std::string> Environment;
        const char* Stored;
        const char* Editor;
        const char* Tool;
    } cases[] = {
        // Nothing stored: the locale's language when translated, else the
        // built-in texts for the editor and English for the tool.
        {{{"LANG", "en_US.UTF-8"}}, "", "ENU", "ENU"},
        {{{"LANG", "cs_CZ.UTF-8"}}, "", "CSY", "CSY"},
        {{{"LANG", "C.UTF-8"}}, "", "", "ENU"},
        {{{"LANG", "de_DE.UTF-8"}}, "", "", "ENU"},
        {{}, "", "", "ENU"},
        // The usual order of the locale variables.
        {{{"LC_ALL", "cs_CZ.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "", "CSY", "CSY"},
        {{{"LC_MESSAGES", "cs_CZ.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "", "CSY", "CSY"},
        {{{"LANGUAGE", "de:cs:en"}, {"LANG", "en_US.UTF-8"}}, "", "CSY", "CSY"},
        {{{"LANGUAGE", "cs"}, {"LANG", "C"}}, "", "", "ENU"},
        // A stored choice beats the locale; the built-in entry and a
        // language without its file give the built-in texts.
        {{{"LANG", "cs_CZ.UTF-8"}}, "ENU", "ENU", "CSY"},
        {{{"LANG", "en_US.UTF-8"}}, "DEU", "", "ENU"},
        {{{"LANG", "en_US.UTF-8"}}, "FRA", "", "ENU"},
        // CORVANE_LANG beats everything, for both.
        {{{"CORVANE_LANG", "builtin"}, {"LANG", "en_US.UTF-8"}}, "ENU", "", ""},
        {{{"CORVANE_LANG", "CSY"}, {"LANG", "en_US.UTF-8"}}, "ENU", "CSY", "CSY"},
        {{{"CORVANE_LANG", "enu"}, {"LANG", "cs_CZ.UTF-8"}}, "", "ENU", "ENU"},
    };
    for (const auto& c : cases) {
        // Destroyed at the end of each pass, so the next case starts from the process's own
        // values. In the "de:cs:en" case, de finds no language and cs, the next entry, gives CSY.
        LocaleEnvironment environment(c.Environment);
        std::string described;
        for (const auto& [name, value] : c.Environment)
            described += name + "=" + value + " ";
        described += std::string("stored=") + c.Stored;
        EXPECT_EQ(EditorLanguage(Folder(), c.Stored), c.Editor) << described;
        EXPECT_EQ(ToolLanguage(Folder()), c.Tool) << described;
    }
}

TEST_F(LanguagesTest, ALanguageCountsOnlyWithItsFile)
{
    // Only CSY is left, so the tool loses its English fallback too and both choosers return an
    // empty code.
    std::filesystem::remove(FDir.File("Corvane.ENU"));
    {
        LocaleEnvironment environment(std::map<std::string, std::string>{{"LANG", "en_US.UTF-8"}});
        EXPECT_EQ(EditorLanguage(Folder(), ""), "");
        EXPECT_EQ(ToolLanguage(Folder()), "");
        EXPECT_EQ(EditorLanguage(Folder(), "ENU"), "");
    }
    // The override does not get round the check for the file either.
    LocaleEnvironment environment(std::map<std::string, std::string>{{"CORVANE_LANG", "ENU"}});
    EXPECT_EQ(ToolLanguage(Folder()), "");
}

TEST_F(LanguagesTest, InstallingNeedsALoadableFile)
{
    // Empty files are no translations; no application object is there either.
    EXPECT_FALSE(InstallLanguage(Folder(), "ENU"));
    EXPECT_FALSE(InstallLanguage(Folder(), "FRA"));
}

}  // namespace
