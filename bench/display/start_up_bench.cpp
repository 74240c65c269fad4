// Start-up with a long saved list: the ten windows built offscreen over fake
// services, the start-up placement, until the playlist holds every line of
// "plimo.log". Run by hand: build/dev/bench/display/display_start_up_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/services.h"
#include "platform/fake/fake_cd_door.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http_client.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_tray_icon.h"
#include "platform/media/fake_media_device.h"
#include "playlist/play_list.h"

namespace {

using namespace sonari;

// Unsorted names of mixed scripts, as a real collection has them.
std::string WriteSavedList(const QTemporaryDir& dir, int lines) {
    std::string path = dir.filePath("plimo.log").toStdString();
    std::ofstream out(path, std::ios::binary);
    // The fixed seed makes every run write the same list.
    std::mt19937 random(7);
    const char* const words[] = {"Love", "月亮", "Night", "夜曲", "river", "Blue", "晴天", "10"};
    for (int i = 0; i < lines; ++i) {
        // Each line is a path under a random artist folder, a random word and number, and a CRLF
        // ending.
        out << "/home/user/Music/Artist " << random() % 300 << "/" << words[random() % 8] << ' '
            << random() % 100000 << ".mp3\r\n";
    }
    return path;
}

Services MakeServices(const std::string& savedList) {
    Services services;
    services.media = std::make_unique<FakeMediaDevice>();
    services.dialogs = std::make_unique<FakeDialogs>();
    services.launcher = std::make_unique<FakeLauncher>();
    services.screen = std::make_unique<FakeScreen>();
    services.cdDoor = std::make_unique<FakeCdDoor>();
    services.http = std::make_unique<FakeHttpClient>();
    // A factory rather than an object, so each application built in the loop gets its own fake
    // tray icon.
    services.createTrayIcon = [] { return std::make_unique<FakeTrayIcon>(); };
    services.savedListPath = savedList;
    return services;
}

void BM_StartUpWithSavedList(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const std::string savedList = WriteSavedList(dir, lines);
    for (auto _ : state) {
        Services services = MakeServices(savedList);
        auto app = std::make_unique<Application>(services);
        // Calls jzlstTimer directly, so the saved list loads inside the timed step.
        app->Windows().MainPlay->jzlstTimer();
        QCoreApplication::processEvents();  // the list view takes the rows
        // A short list marks the run as failed instead of timing an incomplete load.
        if (app->Windows().PlayList->Count() != lines)
            state.SkipWithError("list not loaded");
        // Tearing down the application and draining its events are kept out of the measured time.
        state.PauseTiming();
        app.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Items are iterations times lines, so the empty-list run reports zero items.
    state.SetItemsProcessed(state.iterations() * lines);
}
// Runs with 0 lines and 10000 lines, reported in milliseconds.
BENCHMARK(BM_StartUpWithSavedList)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Returns 1 on any argument the benchmark library does not recognise, before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
