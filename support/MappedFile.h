// A whole file held read-only in memory for as long as the object lives (or
// until Close). Files up to a few megabytes are read into a buffer that the
// thread reuses for the next file; only larger ones are mapped, because
// mapping and unmapping every small file makes threads that read many of
// them wait for each other on the process's memory map.
#pragma once

#include "corekit_export.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
    std::unique_ptr<std::vector<char>> FBuffer;  // when read rather than mapped
    const char* FData = nullptr;
    size_t FSize = 0;
    bool FOpen = false;
};
