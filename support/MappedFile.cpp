#include "support/MappedFile.h"

#include "support/WinLastErr.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

TMappedFile::TMappedFile(const std::string& fileName) { Open(fileName); }

TMappedFile::~TMappedFile() { Close(); }

namespace {

constexpr size_t LargestReadFile = 8u << 20;
constexpr size_t PooledBuffers = 4;
constexpr size_t LargestPooledBuffer = 1u << 20;
constexpr size_t ZeroesAfterEnd = 16;

// Buffers of files closed on this thread, ready for the next ones; a file
// and the files it includes are open at the same time, so there are a few.
std::vector<std::unique_ptr<std::vector<char>>>& BufferPool()
{
    thread_local std::vector<std::unique_ptr<std::vector<char>>> pool;
    return pool;
}

std::unique_ptr<std::vector<char>> TakeBuffer()
{
    auto& pool = BufferPool();
    if (pool.empty())
        return std::make_unique<std::vector<char>>();
    auto buffer = std::move(pool.back());
    pool.pop_back();
    return buffer;
}

void ReturnBuffer(std::unique_ptr<std::vector<char>> buffer)
{
    auto& pool = BufferPool();
    // A buffer grown for an unusually large file is not kept.
    if (pool.size() < PooledBuffers && buffer->size() <= LargestPooledBuffer)
        pool.push_back(std::move(buffer));
}

// Reads the whole file; false with errno set when reading fails.
bool ReadWhole(int fd, char* data, size_t size, size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;  // the file became shorter meanwhile
        got += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TMappedFile::TMappedFile(TMappedFile&& other) noexcept
    : FBuffer(std::move(other.FBuffer)),
      FData(std::exchange(other.FData, nullptr)),
      FSize(std::exchange(other.FSize, 0)),
      FOpen(std::exchange(other.FOpen, false))
{
}

TMappedFile& TMappedFile::operator=(TMappedFile&& other) noexcept
{
    if (this != &other) {
        Close();
        FBuffer = std::move(other.FBuffer);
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
    size_t shown = size;
    if (size > 0 && size <= LargestReadFile) {
        auto buffer = TakeBuffer();
        // Zero bytes after the end, as a mapping's last page has them. Only
        // those: a buffer kept from a larger file would otherwise be cleared
        // whole for every small one.
        if (buffer->size() < size + ZeroesAfterEnd)
            buffer->resize(size + ZeroesAfterEnd);
        std::fill_n(buffer->begin() + static_cast<std::ptrdiff_t>(size), ZeroesAfterEnd, '\0');
        if (!ReadWhole(fd, buffer->data(), size, shown)) {
            const int code = errno;
            ::close(fd);
            ReturnBuffer(std::move(buffer));
            throw EWinLastError(fileName, code);
        }
        FData = buffer->data();
        FBuffer = std::move(buffer);
    } else if (size > 0) {
        // mmap refuses a length of 0; an empty file simply has no bytes to show.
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
    FSize = shown;
    FOpen = true;
}

void TMappedFile::Close()
{
    if (FBuffer)
        ReturnBuffer(std::move(FBuffer));
    else if (FData)
        ::munmap(const_cast<char*>(FData), FSize);
    FData = nullptr;
    FSize = 0;
    FOpen = false;
}
