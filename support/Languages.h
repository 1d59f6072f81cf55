// The user-interface languages: the translations that ship beside the program
// (Qt translation files named "Corvane.<code>"), which one a start uses, and
// installing it together with Qt's own texts in that language.
#pragma once

#include "corekit_export.h"

#include <span>
#include <string>

struct TLanguageFile {
    const char* Code;         // the file's extension, such as "ENU"
    const char* Locale;       // its language in locale names, such as "en"
    const char* DisplayName;  // the name the language list shows, in that language
};

// The translations this build ships.
COREKIT_EXPORT std::span<const TLanguageFile> LanguageFiles();

// The code of the list entry that stands for the built-in texts, which
// needs no file.
COREKIT_EXPORT extern const char* const BuiltinLanguageCode;

// "<folder>/Corvane.<code>", the file of a language beside the program.
COREKIT_EXPORT std::string LanguageFilePath(const std::string& folder, const std::string& code);

// The shipped language that a code ("CSY", "csy") or a locale name ("cs",
// "cs_CZ.UTF-8", "en-GB") names; nullptr for none.
COREKIT_EXPORT const TLanguageFile* FindLanguage(const std::string& codeOrLocale);

// The language of the locale environment: the first of LANGUAGE (a list),
// LC_ALL, LC_MESSAGES and LANG that is set, when a translation for it
// exists; nullptr otherwise (also for "C" and "POSIX").
COREKIT_EXPORT const TLanguageFile* LocaleLanguage();

// The language a start of the editor uses; empty for the built-in texts.
// CORVANE_LANG overrides ("builtin" for the built-in texts), then the code
// stored for this start, then the locale's language. A language counts only
// when its file exists in `folder`.
COREKIT_EXPORT std::string EditorLanguage(const std::string& folder, const std::string& storedCode);

// The same for the command-line tool, which has no stored code and speaks
// English when the locale names no translated language.
COREKIT_EXPORT std::string ToolLanguage(const std::string& folder);

// Installs the translation of `code` from `folder` and Qt's own translation
// of that language into the running application object. False when the
// language file cannot be loaded (the built-in texts stay).
COREKIT_EXPORT bool InstallLanguage(const std::string& folder, const std::string& code);

// Adds every shipped language whose file exists beside `programPath` (the
// program's name with the code as extension) to the settings' list of
// languages (the "Languages" key below `appKey`), so that the options dialog
// offers it. Existing entries stay as they are; without any file nothing is
// written.
COREKIT_EXPORT void RegisterLanguageFiles(const std::string& programPath, const std::string& appKey);
