/*
 * Picks the interface language for a start and loads it. A code or locale name goes through
 * FindLanguage to an entry of the fixed table, and Available then drops an entry whose file is not
 * in the folder. EditorLanguage and ToolLanguage return the resulting code, or an empty string for
 * the built-in texts; InstallLanguage needs a Qt application object to exist first.
 * RegisterLanguageFiles stands apart from that choice and only fills the settings' list.
 */
#include "support/Languages.h"

#include "support/Registry.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Has no entry in Shipped, so FindLanguage gives nullptr for it and a stored "DEU" ends in the
// built-in texts.
const char* const BuiltinLanguageCode = "DEU";

namespace {

// Locale must be in lower case: FindLanguage compares it as it stands with lowered input, while it
// lowers Code itself.
const TLanguageFile Shipped[] = {
    {"ENU", "en", "English"},
    {"CSY", "cs", "Čeština"},
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

const TLanguageFile* Available(const std::string& folder, const TLanguageFile* language)
{
    return language && FileExists(LanguageFilePath(folder, language->Code)) ? language : nullptr;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::span<const TLanguageFile> LanguageFiles() { return Shipped; }

std::string LanguageFilePath(const std::string& folder, const std::string& code)
{
    return (fs::path(folder) / ("Corvane." + code)).string();
}

const TLanguageFile* FindLanguage(const std::string& codeOrLocale)
{
    // Example: "en_GB.UTF-8" becomes "en_gb.utf-8", is cut to "en" and matches the ENU entry by
    // its Locale.
    const std::string wanted = Lower(codeOrLocale);
    // A locale name: the language before territory, code set and modifier.
    const std::string language = wanted.substr(0, wanted.find_first_of("_-.@"));
    for (const TLanguageFile& file : Shipped)
        if (wanted == Lower(file.Code) || language == file.Locale)
            return &file;
    return nullptr;
}

const TLanguageFile* LocaleLanguage()
{
    // LANGUAGE is a priority list, honoured unless the locale itself is C.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty())
            break;
    }
    // Cuts "C.UTF-8" to "C", so a C locale with a code set also turns LANGUAGE off.
    const std::string base = locale.substr(0, locale.find_first_of("_.@"));
    if (base != "C" && base != "POSIX") {
        std::string list = Environment("LANGUAGE");
        size_t start = 0;
        // For "fr:cs" the first pass looks up "fr" without success and sets start to 3; the second
        // finds CSY. Empty items are skipped, and the last item puts start past the list's size,
        // which ends the loop.
        while (start <= list.size()) {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                if (const TLanguageFile* language = FindLanguage(list.substr(start, end - start)))
                    return language;
            start = end + 1;
        }
    }
    if (locale.empty() || base == "C" || base == "POSIX")
        return nullptr;
    return FindLanguage(locale);
}

std::string EditorLanguage(const std::string& folder, const std::string& storedCode)
{
    // Once set, the variable decides alone: an unknown name or a missing file gives the built-in
    // texts and does not fall through to storedCode or the locale.
    if (const std::string forced = Environment("CORVANE_LANG"); !forced.empty()) {
        const TLanguageFile* language = Available(folder, FindLanguage(forced));
        return language ? language->Code : std::string();
    }
    if (!storedCode.empty()) {
        // The built-in entry and a language whose file has gone both give the
        // built-in texts: the user chose not to follow the locale.
        const TLanguageFile* language = Available(folder, FindLanguage(storedCode));
        return language ? language->Code : std::string();
    }
    const TLanguageFile* language = Available(folder, LocaleLanguage());
    return language ? language->Code : std::string();
}

std::string ToolLanguage(const std::string& folder)
{
    if (const std::string forced = Environment("CORVANE_LANG"); !forced.empty()) {
        const TLanguageFile* language = Available(folder, FindLanguage(forced));
        return language ? language->Code : std::string();
    }
    const TLanguageFile* language = Available(folder, LocaleLanguage());
    // English needs its file too; without it the tool keeps the built-in texts.
    if (!language)
        language = Available(folder, FindLanguage("ENU"));
    return language ? language->Code : std::string();
}

bool InstallLanguage(const std::string& folder, const std::string& code)
{
    // An empty code, as EditorLanguage returns for the built-in texts, matches no entry and so
    // gives false.
    const TLanguageFile* language = FindLanguage(code);
    auto* application = QCoreApplication::instance();
    if (!language || !application)
        return false;
    // The application object is the parent and deletes an installed translator with itself; one
    // that fails to load is deleted here at once.
    auto* own = new QTranslator(application);
    if (!own->load(QString::fromStdString(LanguageFilePath(folder, language->Code)))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Standard buttons and the file and colour dialogs speak the same language.
    auto* qt = new QTranslator(application);
    if (qt->load(QLocale(QString::fromLatin1(language->Locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // True even when Qt's own texts did not load: only the program's file decides.
    return true;
}

void RegisterLanguageFiles(const std::string& programPath, const std::string& appKey)
{
    try {
        TRegistry registry;
        bool open = false;
        for (const TLanguageFile& file : Shipped) {
            if (!FileExists(fs::path(programPath).replace_extension(std::string(".") + file.Code).string()))
                continue;
            // The key is opened at the first file found and then reused, so a program without
            // language files leaves the settings alone.
            if (!open && !(open = registry.OpenKey(appKey + "\\Languages", true)))
                return;
            if (!registry.ValueExists(file.Code))
                registry.WriteString(file.Code, file.DisplayName);
        }
    } catch (const std::exception&) {
        // Without the entries the options dialog offers fewer languages; the
        // start-up choice does not depend on them.
    }
}
