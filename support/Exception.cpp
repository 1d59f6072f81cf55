/*
 * Stores exception messages and formats text in two passes: one measures, the next writes into a
 * string of that size.
 */
#include "support/Exception.h"

#include <cstdarg>
#include <cstdio>

Exception::Exception(const std::string& message) : std::runtime_error(message) {}

Exception::~Exception() = default;

std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    // Measuring consumes a va_list, so it works on a copy and leaves args for the second pass.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0)
        return {};
    std::string result(static_cast<size_t>(size), '\0');
    std::vsnprintf(result.data(), result.size() + 1, format, args);
    return result;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = FormatV(format, args);
    va_end(args);
    return result;
}
