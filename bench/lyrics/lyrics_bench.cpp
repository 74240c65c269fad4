// Lyrics speed: loading a song's lyrics file (read, decode, parse) and one
// synchronisation step over the model, for a long GBK file and for a hostile
// 5 MB one. Run by hand: build/dev/bench/lyrics/lyrics_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lyrics/lrc_file.h"
#include "lyrics/lyrics_model.h"
#include "lyrics/lyrics_sync.h"
#include "platform/codepage.h"

namespace {

namespace fs = std::filesystem;

// A folder of this run's own, removed at the end.
class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "sonari-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string path = (m_path / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

  private:
    fs::path m_path;
};

// `lines` timed lines in GBK, some with two tags, some bare, a few headers.
std::string LongLyrics(int lines) {
    std::string text = "[ti:月光之歌]\r\n[ar:歌手的名字]\r\n[al:专辑]\r\n";
    for (int i = 0; i < lines; ++i) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", i / 60 % 100, i % 60, i % 100);
        text += tag;
        if (i % 7 == 0)
            text += "[59:59.00]";
        if (i % 11 != 0)
            text += "这是第" + std::to_string(i) + "行歌词，月光洒在窗前";
        text += "\r\n";
    }
    return sonari::Utf8ToCp936(text);
}

sonari::LyricsModel Load(const std::string& path) {
    return sonari::ParseLrcLines(sonari::ReadLrcFile(path)->lines);
}

void BM_LoadLrc2000Lines(benchmark::State& state) {
    BenchDir dir;
    const std::string path = dir.Write("long.lrc", LongLyrics(2000));
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(path));
}
BENCHMARK(BM_LoadLrc2000Lines)->Unit(benchmark::kMicrosecond);

void BM_SyncStep2000Lines(benchmark::State& state) {
    BenchDir dir;
    const sonari::LyricsModel model = Load(dir.Write("long.lrc", LongLyrics(2000)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sonari::SyncStep(model, "00:30", true, true));
}
BENCHMARK(BM_SyncStep2000Lines)->Unit(benchmark::kMicrosecond);

// 5 MB of one long line of brackets and text: the parser's bounds at work.
void BM_LoadHostile5MB(benchmark::State& state) {
    BenchDir dir;
    std::string bytes(2'500'000, ']');
    bytes += std::string(2'500'000, 'x');
    const std::string path = dir.Write("hostile.lrc", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(path));
}
BENCHMARK(BM_LoadHostile5MB)->Unit(benchmark::kMillisecond);

// The steps of a load, one by one.
void BM_Decode2000Lines(benchmark::State& state) {
    const std::string bytes = LongLyrics(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(sonari::DecodeLrcBytes(bytes));
}
BENCHMARK(BM_Decode2000Lines)->Unit(benchmark::kMicrosecond);
void BM_Split2000Lines(benchmark::State& state) {
    const std::string text = sonari::DecodeLrcBytes(LongLyrics(2000)).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(sonari::SplitLrcLines(text));
}
BENCHMARK(BM_Split2000Lines)->Unit(benchmark::kMicrosecond);
void BM_Parse2000Lines(benchmark::State& state) {
    const auto lines = sonari::SplitLrcLines(sonari::DecodeLrcBytes(LongLyrics(2000)).text);
    for (auto _ : state)
        benchmark::DoNotOptimize(sonari::ParseLrcLines(lines));
}
BENCHMARK(BM_Parse2000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
