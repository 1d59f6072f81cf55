// Paths that vehicle files contain are Windows paths (backslashes, names without
// regard to case); these helpers find the file such a path means on this disk.
#pragma once

#include "corekit_export.h"

#include <string>
#include <string_view>

// `path` with its backslashes turned into "/" and every component that does not
// exist as written replaced by the entry of its folder that matches it without
// regard to case (letters a-z). From the first component that matches nothing,
// the rest is kept as written, so the result names where the file would be.
COREKIT_EXPORT std::string ResolveDiskPath(std::string_view path);

// True when ResolveDiskPath(path) is an existing regular file.
COREKIT_EXPORT bool DiskFileExists(std::string_view path);

// `path` with its "/" turned into backslashes: a disk folder as vehicle files write it.
COREKIT_EXPORT std::string WindowsPath(std::string_view path);

// What tells a file from every other: its device and inode when it can be
// looked at, so that another spelling, a link or a hard link of it is the
// same file; else its absolute, lexically normal path. The NUL that starts
// the former cannot be part of a path, so the two kinds never meet.
COREKIT_EXPORT std::string DiskFileIdentity(const std::string& path);

// Whether a file may not be saved over: no write permission for anyone, or
// none for this process. A missing file is not read-only.
COREKIT_EXPORT bool IsReadOnlyFile(const std::string& fileName);
