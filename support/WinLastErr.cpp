/*
 * Builds exception messages from errno codes through one shared text lookup.
 */
#include "support/WinLastErr.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int code)
{
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    // Copies into the returned string, as text may point into the local buffer.
    return text;
}

static std::string LastErrorMessage(const std::string& prefix, int code)
{
    const std::string text = SystemErrorText(code);
    // An empty prefix also drops the separator.
    return prefix.empty() ? text : prefix + ": " + text;
}

// Reads errno before the delegated constructor builds the message, whose calls could overwrite it.
EWinLastError::EWinLastError(const std::string& prefix)
    : EWinLastError(prefix, errno)
{
}

EWinLastError::EWinLastError(const std::string& prefix, int code)
    : Exception(LastErrorMessage(prefix, code)), FCode(code)
{
}

EWinLastError::~EWinLastError() = default;

ESystemError::ESystemError(int code) : Exception(SystemErrorText(code)) {}

ESystemError::~ESystemError() = default;
