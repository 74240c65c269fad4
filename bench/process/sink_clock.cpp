// sonari_sink_clock: records what reaches the sound server's sink and times
// events against it, so latencies are what a listener hears.
//
//   sonari_sink_clock record OUT COMMAND [ARGS...]
//       Runs COMMAND (a recorder writing raw s16le mono at 44100 Hz to its
//       stdout, e.g. parec on the sink's monitor) and stores the samples in
//       OUT. Ends on SIGTERM or SIGINT (stopping COMMAND) or at its end, and
//       then writes OUT.t0: the wall-clock time (ns, CLOCK_REALTIME) of
//       sample 0, so that sample n is heard at t0 + n / 44100 s. t0 is the
//       least (read time - samples before this read / rate) over all reads:
//       a sink renders a little ahead of its clock, but the first sample of
//       a piece cannot reach us before its own time has come. The figure
//       errs late by up to one piece (a few ms), so latencies measured
//       against it are never too short.
//   sonari_sink_clock onset OUT EVENT_NS
//       Milliseconds from EVENT_NS to the first sample above the level.
//   sonari_sink_clock silence OUT EVENT_NS
//       Milliseconds from EVENT_NS to the start of the first 50 ms without
//       a sample above the level.
//   sonari_sink_clock tone OUT EVENT_NS MIN_HZ
//       Milliseconds from EVENT_NS to the first 5 ms of sound whose
//       frequency (counted from zero crossings) is at least MIN_HZ.
// The analyses print "-" when the recording holds no such moment. The
// level is about -40 dBFS (300 of 32767).
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kLevel = 300;

volatile sig_atomic_t g_stop = 0;

void OnStop(int) {
    g_stop = 1;
}

std::int64_t WallNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int Record(const std::string& out, char** command) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("sonari_sink_clock: pipe");
        return 1;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("sonari_sink_clock: fork");
        return 1;
    }
    if (child == 0) {
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(command[0], command);
        std::perror("sonari_sink_clock: exec");
        _exit(127);
    }
    close(pipeFds[1]);
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    std::FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) {
        std::perror("sonari_sink_clock: open");
        kill(child, SIGTERM);
        return 1;
    }
    std::int64_t bytes = 0;
    std::int64_t t0 = std::numeric_limits<std::int64_t>::max();
    // Large enough that one piece from the recorder is never split.
    std::vector<char> buffer(1 << 16);
    while (!g_stop) {
        const ssize_t got = read(pipeFds[0], buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const std::int64_t at = WallNs();
        const std::int64_t before = bytes / 2;
        std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), file);
        bytes += got;
        const std::int64_t candidate = at - before * 1000000000 / kRate;
        if (candidate < t0)
            t0 = candidate;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::fclose(file);
    if (bytes == 0) {
        std::fprintf(stderr, "sonari_sink_clock: nothing was recorded\n");
        return 1;
    }
    std::ofstream(out + ".t0") << t0 << '\n';
    return 0;
}

struct Recording {
    std::vector<std::int16_t> samples;
    std::int64_t t0 = 0;
};

bool Load(const std::string& path, Recording& recording) {
    std::ifstream clock(path + ".t0");
    std::ifstream data(path, std::ios::binary);
    if (!(clock >> recording.t0) || !data)
        return false;
    data.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(data.tellg());
    data.seekg(0);
    recording.samples.resize(size / 2);
    data.read(reinterpret_cast<char*>(recording.samples.data()),
              static_cast<std::streamsize>(recording.samples.size() * 2));
    return true;
}

bool Loud(std::int16_t sample) {
    return sample > kLevel || sample < -kLevel;
}

// The first sample at or after the event; the recording's size when the
// event lies past its end.
std::size_t FirstAfter(const Recording& recording, std::int64_t eventNs) {
    const std::int64_t offset = eventNs - recording.t0;
    if (offset <= 0)
        return 0;
    const auto index = static_cast<std::size_t>(offset * kRate / 1000000000);
    return index < recording.samples.size() ? index : recording.samples.size();
}

void PrintMs(const Recording& recording, std::int64_t eventNs, std::size_t index, bool found) {
    if (!found) {
        std::printf("-\n");
        return;
    }
    const double atNs = static_cast<double>(recording.t0) +
                        static_cast<double>(index) * 1e9 / static_cast<double>(kRate);
    std::printf("%.1f\n", (atNs - static_cast<double>(eventNs)) / 1e6);
}

int Analyse(const std::string& kind, const std::string& path, std::int64_t eventNs, double minHz) {
    Recording r;
    if (!Load(path, r)) {
        std::fprintf(stderr, "sonari_sink_clock: cannot read %s and its .t0\n", path.c_str());
        return 1;
    }
    const std::vector<std::int16_t>& s = r.samples;
    const std::size_t from = FirstAfter(r, eventNs);
    if (kind == "onset") {
        for (std::size_t i = from; i < s.size(); ++i) {
            if (Loud(s[i])) {
                PrintMs(r, eventNs, i, true);
                return 0;
            }
        }
    } else if (kind == "silence") {
        constexpr std::size_t kQuiet = kRate / 20;
        std::size_t quietFrom = from;
        for (std::size_t i = from; i < s.size(); ++i) {
            if (Loud(s[i])) {
                quietFrom = i + 1;
            } else if (i + 1 - quietFrom >= kQuiet) {
                PrintMs(r, eventNs, quietFrom, true);
                return 0;
            }
        }
    } else if (kind == "tone") {
        constexpr std::size_t kWindow = kRate / 200;
        for (std::size_t start = from; start + kWindow <= s.size(); start += kWindow / 4) {
            int crossings = 0;
            bool loud = false;
            for (std::size_t i = start + 1; i < start + kWindow; ++i) {
                loud = loud || Loud(s[i]);
                if ((s[i - 1] < 0) != (s[i] < 0))
                    ++crossings;
            }
            const double hz = crossings / 2.0 * kRate / static_cast<double>(kWindow);
            if (loud && hz >= minHz) {
                PrintMs(r, eventNs, start, true);
                return 0;
            }
        }
    } else {
        std::fprintf(stderr, "sonari_sink_clock: unknown analysis %s\n", kind.c_str());
        return 2;
    }
    PrintMs(r, eventNs, 0, false);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    if (kind == "record" && argc >= 4)
        return Record(argv[2], argv + 3);
    if ((kind == "onset" || kind == "silence") && argc == 4)
        return Analyse(kind, argv[2], std::atoll(argv[3]), 0);
    if (kind == "tone" && argc == 5)
        return Analyse(kind, argv[2], std::atoll(argv[3]), std::atof(argv[4]));
    std::fprintf(stderr,
                 "usage: sonari_sink_clock record OUT COMMAND [ARGS...]\n"
                 "       sonari_sink_clock onset|silence OUT EVENT_NS\n"
                 "       sonari_sink_clock tone OUT EVENT_NS MIN_HZ\n");
    return 2;
}
