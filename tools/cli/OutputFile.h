// Every file the tool writes goes through the crash-safe writer of vehicle
// files: a temporary file in the target's folder, synced and renamed into
// place, so that a full disk, a crash or an input that is also the output
// never leaves the target truncated or gone.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

// Replaces `fileName` (without backups) by the bytes; raises an exception
// naming the file on failure, the old file then being untouched.
void WriteOutputFile(const std::string& fileName, const void* data, size_t size);

}  // namespace cli
