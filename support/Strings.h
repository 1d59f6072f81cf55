// String helpers: Windows-style path arithmetic on the paths that vehicle files
// contain, the escaping of quoted simulator text, empty-safe number texts and
// the system's folder names. Path functions never touch the disk.
#pragma once

#include "corekit_export.h"

#include <cstdint>
#include <string>
#include <string_view>

// Equality of two texts where the letters a-z and A-Z match without regard to
// case; every other byte (also of multi-byte UTF-8 letters) must be equal.
COREKIT_EXPORT bool SameText(std::string_view a, std::string_view b);
// True when `text` begins with `prefix`, compared as by SameText.
COREKIT_EXPORT bool StartsWithText(std::string_view text, std::string_view prefix);

// The relative path from folder `base` to folder `path` ("..\..\Loco2\Sound\");
// empty when the two share no folder, and for equal folders.
COREKIT_EXPORT std::string CreateRelativePath(std::string_view path, std::string_view base);

// True when `path` begins with groups of one or two dots followed by a
// backslash; `rest` receives the text after them.
COREKIT_EXPORT bool IsRelativePath(std::string_view path, std::string_view* rest = nullptr);

// `packed` = `path` without the folder steps that following "..\" groups undo.
// False (and `packed` empty) for a short path and for a group that cannot be
// resolved because it starts the path.
COREKIT_EXPORT bool PackPath(std::string_view path, std::string& packed);

// Escapes text for the simulator format (backslash, double quote, CR LF as \n)
// and encloses it in `quote` unless `quote` is NUL.
COREKIT_EXPORT std::string MakeCStyleString(std::string_view text, char quote);
// Undoes MakeCStyleString (without the enclosing quotes).
COREKIT_EXPORT std::string MakePascalStyleString(std::string_view text);
// Doubled backslashes become one, forward slashes (single or doubled) a backslash.
COREKIT_EXPORT std::string MakePascalStylePath(std::string_view path);

// Text without a leading `quote` and, only then, without a trailing one.
COREKIT_EXPORT std::string StripQuotes(std::string_view text, char quote);
COREKIT_EXPORT std::string StripQuotes(const char* text, char quote);
// StripQuotes in place on a NUL-terminated buffer; returns the buffer.
COREKIT_EXPORT char* ExtractQuotedStr(char* buffer, char quote);

// Replaces every `oldChar` in place; returns how many were replaced.
COREKIT_EXPORT int ReplaceChar(std::string& text, char oldChar, char newChar);
COREKIT_EXPORT char LastChar(std::string_view text);

// General float text: 15 significant digits, "." as decimal separator,
// scientific form as "1.5E-7". Empty when not `valid`.
COREKIT_EXPORT std::string SafeFloatToStr(double value, bool valid);
// Upper-case hexadecimal, at least 6 digits; empty when not `valid`.
COREKIT_EXPORT std::string SafeHexToStr(uint32_t value, bool valid);
// 0 for an empty text; otherwise the conversion, which raises EConversionError on a bad text.
COREKIT_EXPORT double SafeStrToFloat(std::string_view text);
COREKIT_EXPORT int SafeStrToHex(std::string_view text);

// The general float text alone (what SafeFloatToStr gives for a valid value).
COREKIT_EXPORT std::string FloatToStrG(double value);

// A temporary file name in `folder` with the first three characters of
// `prefix`. With `unique` = 0 the file is created empty under a unique name;
// otherwise the name is built from `unique` and nothing is created. Empty on failure.
COREKIT_EXPORT std::string GetTempFileNameString(const std::string& folder, const std::string& prefix, unsigned unique);
// The temporary folder with a trailing slash.
COREKIT_EXPORT std::string GetTempPathString();
// The folders that stand for the Windows system and Windows folders here.
COREKIT_EXPORT std::string GetSystemDirectoryString();
COREKIT_EXPORT std::string GetWindowsDirectoryString();
