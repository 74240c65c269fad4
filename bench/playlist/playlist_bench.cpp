// Playlist speed: sorted one-by-one inserts, bulk loading a long list,
// scanning a folder tree, and saving the list. Run by hand:
// build/dev/bench/playlist/playlist_bench
// The heap a save takes: heaptrack build/dev/bench/playlist/playlist_bench
//   --benchmark_filter=Save, then heaptrack_print (peak of SavedList::Save).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "playlist/folder_scan.h"
#include "playlist/list_file.h"
#include "playlist/list_text.h"
#include "playlist/playlist_model.h"
#include "playlist/saved_list.h"

namespace {

namespace fs = std::filesystem;

// Names mixing Chinese and Latin words, like a real music folder.
std::string RandomName(std::mt19937& rng) {
    static const char* words[] = {"爱",   "月亮", "Love", "night", "海", "Song", "夜曲", "remix",
                                  "Live", "青春", "the",  "02",    "风", "Blue", "小",   "Z"};
    std::string name;
    int count = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < count; ++i) {
        if (i)
            name += ' ';
        name += words[rng() % 16];
    }
    return name + " " + std::to_string(rng() % 1000) + ".mp3";
}

std::vector<std::string> RandomPaths(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        paths.push_back("/home/user/音乐/Album " + std::to_string(rng() % 500) + "/" +
                        RandomName(rng));
    return paths;
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "sonari-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

void BM_AddEntryOneByOne(benchmark::State& state) {
    const auto paths = RandomPaths(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        sonari::PlaylistModel model("zh_CN");
        for (const auto& p : paths)
            model.AddEntry(p);
        benchmark::DoNotOptimize(model.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddEntryOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Read and parse a list file of `range` lines, then add all in one merge.
void BM_BulkLoadList(benchmark::State& state) {
    TempFolder dir;
    const std::string file = (dir.path() / "big.m3u").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << sonari::SerializeList(RandomPaths(static_cast<int>(state.range(0)), 2));
    }
    state.counters["file_MiB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
    for (auto _ : state) {
        sonari::ListReadResult list = sonari::ReadListFile(file);
        if (!list.Ok())
            state.SkipWithError(list.error.c_str());
        sonari::PlaylistModel model("zh_CN");
        model.AddEntries(list.lines);
        benchmark::DoNotOptimize(model.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulkLoadList)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// A tree of `range` empty MP3 files (and a few others) in nested folders.
void BM_ScanFolderAndAdd(benchmark::State& state) {
    TempFolder dir;
    std::mt19937 rng(3);
    const int files = static_cast<int>(state.range(0));
    for (int i = 0; i < files; ++i) {
        fs::path folder = dir.path() / ("歌手 " + std::to_string(i % 40)) /
                          ("Album " + std::to_string(i % 13)) / ("CD" + std::to_string(i % 2));
        fs::create_directories(folder);
        std::ofstream song(folder / (std::to_string(i) + " " + RandomName(rng)));
        if (i % 10 == 0)
            std::ofstream cover(folder / ("cover" + std::to_string(i) + ".jpg"));
    }
    std::size_t found = 0;
    for (auto _ : state) {
        sonari::ScanResult scan = sonari::ScanFolder(dir.path().string(), ".mp3", [] {});
        sonari::PlaylistModel model("zh_CN");
        model.AddEntries(scan.paths);
        found = scan.paths.size();
    }
    state.counters["files_found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_ScanFolderAndAdd)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The automatic save of a `range`-entry list, as the list window does it:
// each entry's folder and name handed over as they are kept.
void BM_SaveList(benchmark::State& state) {
    TempFolder dir;
    sonari::PlaylistModel model("zh_CN");
    model.AddEntries(RandomPaths(static_cast<int>(state.range(0)), 4));
    const sonari::SavedList list((dir.path() / "plimo.log").string());
    for (auto _ : state) {
        const sonari::SaveResult saved =
            list.Save(static_cast<std::size_t>(model.Count()), [&model](std::size_t i) {
                const sonari::PlaylistEntry& entry = model.EntryAt(static_cast<int>(i));
                return sonari::ListLine{entry.Folder, entry.Name};
            });
        if (saved.status != sonari::SaveStatus::Written)
            state.SkipWithError(saved.error.c_str());
    }
    state.counters["file_KiB"] =
        static_cast<double>(fs::file_size(dir.path() / "plimo.log")) / 1024;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveList)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
