#pragma once
// The folder scan behind "加载文件夹": every file under a folder whose
// extension matches, depth-first, names kept as the file system's bytes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sonari {

// Deeper folders are not entered (counted in `skippedFolders`).
inline constexpr int kMaxScanDepth = 256;
// The scan stops collecting after this many files (`truncated` is set).
inline constexpr std::size_t kMaxScanFiles = 2'000'000;

struct ScanResult {
    std::vector<std::string> paths;  // full paths, depth-first
    // False when the folder itself is missing or cannot be read; `paths` is
    // then empty. The playlist reports nothing for it, other callers may.
    bool folderReadable = false;
    // Subfolders not entered: unreadable, already visited through a link,
    // or deeper than kMaxScanDepth.
    std::size_t skippedFolders = 0;
    bool truncated = false;  // kMaxScanFiles reached
};

// Called once per directory entry met, so the window can process its
// pending events during a long scan.
using ScanPump = std::function<void()>;

// `folder` loses spaces and control characters at both ends. Only regular
// files we can read are listed (links followed). A name matches
// when its extension (from its last '.', point included) equals `extension`
// ignoring ASCII case, or `extension` is ".*". Hidden entries are included;
// links to folders are followed, but each real folder (device and inode) is
// visited once, so a link back up the tree cannot loop.
ScanResult ScanFolder(std::string_view folder, std::string_view extension,
                      const ScanPump& pump = {});

// The extension of a file name: from its last '.', point included; empty
// when there is none.
std::string_view NameExtension(std::string_view name);

}  // namespace sonari
