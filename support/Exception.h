// The general exception of the system: a message, raised for every error that
// is not a value type mismatch, a failed system call or a unit conversion.
#pragma once

#include "corekit_export.h"

#include <cstdarg>
#include <stdexcept>
#include <string>

class COREKIT_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    ~Exception() override;

    std::string Message() const { return what(); }
};

// printf-style formatting into a std::string ("%s", "%d" as the messages use them).
COREKIT_EXPORT std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
COREKIT_EXPORT std::string FormatV(const char* format, va_list args);
