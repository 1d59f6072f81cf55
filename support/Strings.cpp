/*
 * Text helpers that work on single bytes and ignore the process locale. Comparison goes through
 * one ASCII folding, so prefix tests and the search for a common folder agree on what counts as
 * the same letter. The path functions take the backslash as their separator, while the temporary
 * names use the forward slash of the host system. Number texts are written and read with to_chars
 * and from_chars or a fixed printf form, and the readers raise EConversionError unless the whole
 * text is consumed.
 */
#include "support/Strings.h"

#include "support/Translate.h"
#include "support/Units.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// Letters a-z compare without case, every other byte exactly.
char FoldAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string WithBackslash(std::string_view text)
{
    // An empty text becomes a lone backslash, so callers can rely on the result being non-empty
    // and ending in a separator.
    std::string result(text);
    if (result.empty() || result.back() != '\\')
        result.push_back('\\');
    return result;
}

bool IsBlank(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b)
{
    // Folding never changes the number of bytes, so texts of different length cannot match, and
    // the loop may index both with one counter.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

bool StartsWithText(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

// Finds the last folder both paths share, writes one "..\" for each folder of the base below it,
// then appends the rest of the target. From base "C:\Loco1\Cab" to "C:\Loco2\Sound" the shared
// part is "C:\", which gives "..\..\Loco2\Sound\".
std::string CreateRelativePath(std::string_view path, std::string_view base)
{
    const std::string target = WithBackslash(path);
    const std::string from = WithBackslash(base);

    size_t common = 0;
    while (common < target.size() && common < from.size() && FoldAscii(target[common]) == FoldAscii(from[common]))
        ++common;
    // The matching bytes may end inside a folder name, so the common part is cut back to its last
    // backslash. For "A\B\" and "A\BC\" three bytes match, yet the shared folder is "A\", and the
    // result is "..\BC\".
    const size_t lastSlash = target.rfind('\\', common == 0 ? 0 : common - 1);
    if (common == 0 || lastSlash == std::string::npos)
        return {};
    common = lastSlash + 1;

    std::string result;
    for (size_t i = common; i < from.size(); ++i)
        if (from[i] == '\\')
            result += "..\\";
    result.append(target, common, std::string::npos);
    return result;
}

bool IsRelativePath(std::string_view path, std::string_view* rest)
{
    size_t pos = 0;
    // Each round takes one "." or ".." group with its backslash: "..\..\X" moves pos to 3 and then
    // to 6, where "X" ends the loop.
    while (pos < path.size() && path[pos] == '.') {
        size_t end = pos + 1;
        if (end < path.size() && path[end] == '.')
            ++end;
        if (end < path.size() && path[end] == '\\') {
            pos = end + 1;
            continue;
        }
        pos = end;
        break;
    }
    // The rest is a view into the caller's text and must not outlive it. It is set for a false
    // result too, and then holds the whole path.
    if (rest)
        *rest = path.substr(pos);
    return pos > 0;
}

bool PackPath(std::string_view path, std::string& packed)
{
    packed.clear();
    if (path.size() < 6)
        return false;
    packed.assign(path);

    size_t i = 0;
    while (i + 2 < packed.size()) {
        if (packed[i] != '.' || packed[i + 1] != '.' || packed[i + 2] != '\\') {
            ++i;
            continue;
        }
        // Refusing small positions here keeps i - 1 and i - 2 below from wrapping past zero.
        if (i <= 2) {
            packed.clear();
            return false;
        }
        // A folder name that merely ends in two dots, as in "AB..\", is no step upwards and stays.
        if (packed[i - 1] != '\\') {
            ++i;
            continue;
        }
        // Starting at i - 2 skips the backslash directly before the dots, so the search finds the
        // one in front of the folder to be removed.
        const size_t earlier = packed.rfind('\\', i - 2);
        if (earlier != std::string::npos) {
            packed.erase(earlier, i + 2 - earlier);  // "\B\.." of "A\B\..\C"
            // Scanning resumes where the text was joined, so that a following group is seen:
            // "A\B\C\..\..\D" becomes "A\B\..\D" and then "A\D".
            i = earlier;
        } else {
            packed.erase(0, i + 3);  // "AB\..\" of "AB\..\C"
            i = 0;
        }
    }
    return true;
}

std::string MakeCStyleString(std::string_view text, char quote)
{
    std::string result;
    result.reserve(text.size() * 2 + 2);
    if (quote != '\0')
        result.push_back(quote);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            result += "\\\\";
        } else if (c == '"') {
            result += "\\\"";
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only the pair CR LF is turned into an escape; a lone CR or LF is copied as it is.
            result += "\\n";
            ++i;
        } else {
            result.push_back(c);
        }
    }
    if (quote != '\0')
        result.push_back(quote);
    return result;
}

std::string MakePascalStyleString(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Pairs are consumed from left to right, so an escaped backslash followed by "n" yields a
        // backslash and "n", not a line break. A backslash before any other character, or at the
        // end, is kept.
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n') {
                result += "\r\n";
                ++i;
                continue;
            }
            if (next == '\\' || next == '"') {
                result.push_back(next);
                ++i;
                continue;
            }
        }
        result.push_back(c);
    }
    return result;
}

std::string MakePascalStylePath(std::string_view path)
{
    std::string result;
    result.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\\') {
            if (i + 1 < path.size() && path[i + 1] == '\\')
                ++i;
            result.push_back('\\');
        } else if (c == '/') {
            if (i + 1 < path.size() && path[i + 1] == '/')
                ++i;
            result.push_back('\\');
        } else {
            result.push_back(c);
        }
    }
    return result;
}

std::string StripQuotes(std::string_view text, char quote)
{
    if (text.empty() || text.front() != quote)
        return std::string(text);
    // The front goes first, so a text that is a single quote character becomes empty and is not
    // stripped twice.
    text.remove_prefix(1);
    if (!text.empty() && text.back() == quote)
        text.remove_suffix(1);
    return std::string(text);
}

std::string StripQuotes(const char* text, char quote)
{
    return text ? StripQuotes(std::string_view(text), quote) : std::string();
}

char* ExtractQuotedStr(char* buffer, char quote)
{
    // With a NUL quote an empty buffer would pass the comparison, and strlen would then start
    // reading behind the terminator.
    if (!buffer || buffer[0] != quote || quote == '\0')
        return buffer;
    size_t length = std::strlen(buffer + 1);
    // Source and target overlap, hence memmove; the extra byte carries the terminator along.
    std::memmove(buffer, buffer + 1, length + 1);
    if (length > 0 && buffer[length - 1] == quote)
        buffer[length - 1] = '\0';
    return buffer;
}

int ReplaceChar(std::string& text, char oldChar, char newChar)
{
    int count = 0;
    for (char& c : text)
        if (c == oldChar) {
            c = newChar;
            ++count;
        }
    return count;
}

char LastChar(std::string_view text)
{
    return text.empty() ? '\0' : text.back();
}

std::string FloatToStrG(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // to_chars does not depend on the process locale: "." whatever the user's settings.
    char buffer[64];
    // The general form drops trailing zeros and turns to an exponent below 1E-4 or from 1E15 on,
    // so 64 bytes are ample for 15 digits, sign and exponent.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    // "1.5E-07" -> "1.5E-7", "1E+20" -> "1E20": the exponent without sign padding.
    const size_t e = text.find('E');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+'))
            exponent.erase(0, 1);
        const size_t digits = exponent.find_first_not_of('0');
        exponent = digits == std::string::npos ? "0" : exponent.substr(digits);
        text = text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
    }
    return text;
}

std::string SafeFloatToStr(double value, bool valid)
{
    return valid ? FloatToStrG(value) : std::string();
}

std::string SafeHexToStr(uint32_t value, bool valid)
{
    if (!valid)
        return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.6X", value);
    return buffer;
}

double SafeStrToFloat(std::string_view text)
{
    if (text.empty())
        return 0;
    // Blanks around a number are accepted, but a text of blanks alone is not the empty text
    // handled above and ends in the exception.
    const std::string_view trimmed = TrimBlanks(text);
    std::string_view number = trimmed;
    bool negative = false;
    // from_chars takes no leading plus, so the sign is removed by hand; a second sign then fails
    // the check of the first character.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Only digits and a decimal point may start the number: no "inf", "nan" or hex forms.
    const bool startsWell = !number.empty() && (std::isdigit(static_cast<unsigned char>(number.front())) || number.front() == '.');
    double value = 0;
    if (startsWell) {
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
        if (error == std::errc() && end == number.data() + number.size())
            return negative ? -value : value;
    }
    throw EConversionError(Filled(QCoreApplication::translate("Errors", "'%1' is not a valid floating point value"), std::string(text)));
}

int SafeStrToHex(std::string_view text)
{
    if (text.empty())
        return 0;
    uint32_t value = 0;
    // Neither blanks, a sign nor a prefix such as "0x" is accepted, and more than 32 bits is an
    // error. "FFFFFFFF" fits and comes back as -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error == std::errc() && end == text.data() + text.size())
        return static_cast<int>(value);
    throw EConversionError(Filled(QCoreApplication::translate("Errors", "'$%1' is not a valid integer value"), std::string(text)));
}

std::string GetTempFileNameString(const std::string& folder, const std::string& prefix, unsigned unique)
{
    std::string base = folder;
    if (!base.empty() && base.back() != '/')
        base.push_back('/');
    base += prefix.substr(0, 3);
    if (unique != 0) {
        char buffer[16];
        // The low 16 bits alone enter the name: 0x12345 gives "2345.tmp".
        std::snprintf(buffer, sizeof buffer, "%04X.tmp", unique & 0xFFFFu);
        return base + buffer;
    }
    std::string pattern = base + "XXXXXX";
    // mkstemp creates the file and writes the chosen name over the X characters in pattern. The
    // descriptor is closed, but the file remains for the caller to use and delete.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    ::close(fd);
    return pattern;
}

std::string GetTempPathString()
{
    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error).string();
    if (error)
        folder = "/tmp";
    // back() needs a non-empty folder, which the replacement after an error ensures.
    if (folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string GetSystemDirectoryString()
{
    // Unlike the temporary folder, this text and the next carry no trailing slash.
    return "/usr/lib";
}

std::string GetWindowsDirectoryString()
{
    return "/etc";
}
