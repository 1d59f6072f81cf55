// Exceptions for failed system calls, carrying the system's own text for the error.
#pragma once

#include "support/Exception.h"

// Raised right after a failing system call: keeps errno and builds
// "prefix: text" (or the text alone without a prefix) from strerror.
class COREKIT_EXPORT EWinLastError : public Exception {
public:
    explicit EWinLastError(const std::string& prefix = std::string());
    // For callers that saved errno before doing anything else.
    EWinLastError(const std::string& prefix, int code);
    ~EWinLastError() override;

    int Code() const { return FCode; }

private:
    int FCode;
};

// The system's text for a given error code.
class COREKIT_EXPORT ESystemError : public Exception {
public:
    explicit ESystemError(int code);
    ~ESystemError() override;
};

// The system's text for an error code (strerror, thread-safe form).
COREKIT_EXPORT std::string SystemErrorText(int code);
