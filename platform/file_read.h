#pragma once
// Reading a whole small file (a list, a lyrics file) within a size bound.
// Opened without blocking, so a FIFO or device under a chosen name never
// hangs the window; only regular files are read.

#include <cstdint>
#include <string>

namespace sonari {

enum class FileReadStatus {
    Read,     // `bytes` holds the file
    Missing,  // nothing exists under the name
    Failed,   // it exists but cannot be opened or read, is not a regular
              // file, or is larger than the bound; `reason` says which
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    std::string bytes;
    std::string reason;  // why, after our words; empty when read
    bool tooLarge = false;
};

FileReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace sonari
