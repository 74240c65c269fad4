// sonari_play_file FILE [START_MS]: plays FILE through the playback device
// until its end, then prints the CPU time and peak memory of the process.
// Used by measure_playback.sh; nothing else of the player is loaded.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/media_device.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sonari_play_file FILE [START_MS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    auto device = sonari::CreateMediaDevice();
    const sonari::DeviceStatus opened = device->Open(argv[1], false);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    const std::int64_t start = argc > 2 ? std::atoll(argv[2]) : 0;
    const std::int64_t length = device->LengthMs();
    if (start > 0 && !device->Seek(start, false)) {
        std::fprintf(stderr, "%s\n", device->LastError().c_str());
        return 1;
    }
    device->SetNotifyHandler([&](sonari::NotifyResult) { app.quit(); });
    device->Play(true);
    app.exec();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double played = static_cast<double>(length - start) / 1000.0;
    std::printf("played_s=%.3f cpu_s=%.3f cpu_per_audio_s=%.5f max_rss_kib=%ld\n", played, cpu,
                cpu / played, usage.ru_maxrss);
    return 0;
}
