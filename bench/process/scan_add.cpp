// Scans a folder for MP3 files and adds them to a playlist model, the same
// calls the player makes for "加载文件夹", timed on the wall clock. Run by
// bench/process/folder_add.sh beside a peer player.
//
//   sonari_scan_add FOLDER [RUNS]
// Prints one line per run: files found, scan ms, add ms, total ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "playlist/folder_scan.h"
#include "playlist/playlist_model.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = argc == 3 ? std::atoi(argv[2]) : 1;
    if (runs < 1 || runs > 100) {
        std::fprintf(stderr, "RUNS must be 1..100\n");
        return 2;
    }
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const sonari::ScanResult scan = sonari::ScanFolder(folder, ".mp3", [] {});
        const auto scanned = Clock::now();
        if (!scan.folderReadable) {
            std::fprintf(stderr, "cannot read %s\n", folder.c_str());
            return 1;
        }
        sonari::PlaylistModel model("zh_CN");
        model.AddEntries(scan.paths);
        const auto added = Clock::now();
        std::printf("files=%d scan_ms=%.1f add_ms=%.1f total_ms=%.1f\n", model.Count(),
                    Millis(start, scanned), Millis(scanned, added), Millis(start, added));
    }
    return 0;
}
