// Cost of the meter's tap in the audio callback: the copy of each output
// buffer (1024 frames) into every attached reader's ring, per second of
// sound (counter "cpu_per_audio_s"), with 0, 1 and 2 readers. Each reader
// empties its ring after every buffer (a few atomic operations, timed too).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/media/output_tap.h"

namespace {

constexpr std::size_t kFrames = 1024;

void BM_TapWrite(benchmark::State& state) {
    sonari::OutputTap tap;
    std::vector<sonari::OutputTap::Slot*> readers;
    readers.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i)
        readers.push_back(tap.Attach());
    std::vector<std::int16_t> buffer(kFrames * 2, 1234);
    std::int64_t frames = 0;
    for (auto _ : state) {
        tap.Write(buffer.data(), kFrames, frames);
        frames += static_cast<std::int64_t>(kFrames);
        for (auto* reader : readers)
            reader->ring.Discard();
    }
    for (auto* reader : readers)
        tap.Detach(reader);
    const double audioSeconds = static_cast<double>(frames) / 44100.0;
    state.counters["cpu_per_audio_s"] =
        benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TapWrite)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
