#pragma once
// Reading a list file ("加载列表", and the saved list at start) by the rules
// of list_text.h, within bounds: a file too large or with too many lines is
// refused whole with a readable error, never half-read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sonari {

inline constexpr std::uint64_t kMaxListFileBytes = 64ull << 20;  // 64 MiB
inline constexpr std::size_t kMaxListLines = 2'000'000;

enum class ListReadStatus {
    Read,     // `lines` holds the file's lines
    Missing,  // the file does not exist; `error` says so
    Failed,   // it exists but cannot be opened or read, or is out of bounds
};

struct ListReadResult {
    ListReadStatus status = ListReadStatus::Failed;
    std::vector<std::string> lines;
    std::string error;  // readable message, empty when read
    // Read, but reading stopped at a NUL byte: what follows it was not read.
    bool partial = false;

    bool Ok() const { return status == ListReadStatus::Read; }
};

ListReadResult ReadListFile(const std::string& path);

}  // namespace sonari
