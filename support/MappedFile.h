// A whole file mapped read-only into memory for as long as the object lives
// (or until Close), so that it can be read in place instead of copied.
#pragma once

#include "corekit_export.h"

#include <cstddef>
#include <string>

class COREKIT_EXPORT TMappedFile {
public:
    TMappedFile() = default;
    // Maps the file; raises EWinLastError with the file name as prefix.
    explicit TMappedFile(const std::string& fileName);
    ~TMappedFile();

    TMappedFile(TMappedFile&& other) noexcept;
    TMappedFile& operator=(TMappedFile&& other) noexcept;
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    void Open(const std::string& fileName);
    void Close();

    bool IsOpen() const { return FOpen; }
    // An empty file is open with size 0 and no data.
    const char* Data() const { return FData; }
    size_t Size() const { return FSize; }

private:
    const char* FData = nullptr;
    size_t FSize = 0;
    bool FOpen = false;
};
