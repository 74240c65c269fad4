// Open of the hostile WAV fixtures (extreme sample rates, many channels, a
// huge block alignment) as the device's Open runs it on the UI thread: wall
// time per open, and the process's peak resident memory afterwards (counter
// "peak_rss_mb"; run one file per process, e.g.
//   hostile_open_bench --benchmark_filter=rate1g
// for a figure of that file alone). Refusal is a result, not an error.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "platform/media/audio_source.h"

namespace {

void OpenHostile(benchmark::State& state, const char* name) {
    const std::string path = std::string(SONARI_MEDIA_FIXTURES_DIR) + "/" + name;
    bool opened = false;
    for (auto _ : state) {
        sonari::AudioSource source;
        opened = source.Open(path).empty();
        benchmark::DoNotOptimize(opened);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["opened"] = opened ? 1 : 0;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

#define SONARI_HOSTILE(file, id)                 \
    void BM_Open_##id(benchmark::State& state) { \
        OpenHostile(state, file);                \
    }                                            \
    BENCHMARK(BM_Open_##id)->Unit(benchmark::kMillisecond)

SONARI_HOSTILE("rate1.wav", rate1);
SONARI_HOSTILE("rate10.wav", rate10);
SONARI_HOSTILE("rate1g.wav", rate1g);
SONARI_HOSTILE("rate_max.wav", rate_max);
SONARI_HOSTILE("rate0.wav", rate0);
SONARI_HOSTILE("rate4000.wav", rate4000);
SONARI_HOSTILE("rate768000.wav", rate768000);
SONARI_HOSTILE("channels300.wav", channels300);
SONARI_HOSTILE("align64k.wav", align64k);
SONARI_HOSTILE("tone.wav", tone);

}  // namespace

BENCHMARK_MAIN();
