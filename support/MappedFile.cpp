#include "support/MappedFile.h"

#include "support/WinLastErr.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

TMappedFile::TMappedFile(const std::string& fileName) { Open(fileName); }

TMappedFile::~TMappedFile() { Close(); }

TMappedFile::TMappedFile(TMappedFile&& other) noexcept
    : FData(std::exchange(other.FData, nullptr)),
      FSize(std::exchange(other.FSize, 0)),
      FOpen(std::exchange(other.FOpen, false))
{
}

TMappedFile& TMappedFile::operator=(TMappedFile&& other) noexcept
{
    if (this != &other) {
        Close();
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
        FOpen = std::exchange(other.FOpen, false);
    }
    return *this;
}

void TMappedFile::Open(const std::string& fileName)
{
    Close();
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw EWinLastError(fileName);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        throw EWinLastError(fileName, code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            throw EWinLastError(fileName, EISDIR);
        throw Exception(fileName + ": not a regular file");
    }
    const size_t size = static_cast<size_t>(st.st_size);
    // mmap refuses a length of 0; an empty file simply has no bytes to show.
    if (size > 0) {
        void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view == MAP_FAILED) {
            const int code = errno;
            ::close(fd);
            throw EWinLastError(fileName, code);
        }
        FData = static_cast<const char*>(view);
    }
    // The mapping keeps its own reference to the file.
    ::close(fd);
    FSize = size;
    FOpen = true;
}

void TMappedFile::Close()
{
    if (FData)
        ::munmap(const_cast<char*>(FData), FSize);
    FData = nullptr;
    FSize = 0;
    FOpen = false;
}
