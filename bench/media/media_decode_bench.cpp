// Decode and resample to the output format, as the decode thread does:
// CPU time per second of audio (counter "cpu_per_audio_s").

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/audio_source.h"

namespace {

void DecodeWholeFile(benchmark::State& state, const char* name) {
    const std::string path = std::string(SONARI_BENCH_MEDIA_DIR) + "/" + name;
    std::int64_t frames = 0;
    for (auto _ : state) {
        sonari::AudioSource source;
        if (const std::string error = source.Open(path); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<std::int16_t> chunk;
        while (source.Decode(chunk))
            frames += static_cast<std::int64_t>(chunk.size() / 2);
    }
    const double audioSeconds = static_cast<double>(frames) / sonari::AudioSource::kRate;
    state.counters["audio_s"] = audioSeconds / static_cast<double>(state.iterations());
    // CPU time of all iterations over all the audio they decoded.
    state.counters["cpu_per_audio_s"] =
        benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DecodeMp3(benchmark::State& state) {
    DecodeWholeFile(state, "long.mp3");
}
void BM_DecodeWma(benchmark::State& state) {
    DecodeWholeFile(state, "long.wma");
}

BENCHMARK(BM_DecodeMp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeWma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
