// sonari_map_wait NAME TIMEOUT_S LOG COMMAND [ARGS...]
//
// Starts COMMAND and prints how long it took, from the moment just before
// exec, until the X server reported the first MapNotify of a top-level
// window of that process whose name is NAME ("*" matches any name). Without
// a window manager the top-levels are children of the root, so selecting
// SubstructureNotify on the root sees every map as it happens, with no
// polling delay.
//
// Prints "MS PID" on stdout and exits 0, leaving the process running (the
// caller stops it by PID); its output goes to LOG, so a caller reading ours
// is not held open by it. Exits 1, with the process killed, when no such
// window was mapped within TIMEOUT_S seconds or the process ended first.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The property's bytes, empty when it is missing.
std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    auto cookie = xcb_get_property(c, 0, w, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(length > 0 ? length : 0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: sonari_map_wait NAME TIMEOUT_S LOG COMMAND [ARGS...]\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::int64_t timeoutNs = std::atoll(argv[2]) * 1000000000LL;

    // A busy server may refuse a connection now and then; try a few times.
    xcb_connection_t* c = nullptr;
    for (int attempt = 0; attempt < 5; ++attempt) {
        c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c))
            break;
        const int error = xcb_connection_has_error(c);
        xcb_disconnect(c);
        c = nullptr;
        std::fprintf(stderr, "sonari_map_wait: cannot open the display (xcb error %d)\n", error);
        usleep(200000);
    }
    if (!c)
        return 1;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "sonari_map_wait: cannot watch the root window\n");
        std::free(error);
        return 1;
    }
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t netWmPid = Atom(c, "_NET_WM_PID");

    // The child writes its clock here just before exec.
    auto* started = static_cast<std::int64_t*>(mmap(
        nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (started == MAP_FAILED) {
        std::perror("sonari_map_wait: mmap");
        return 1;
    }
    *started = 0;
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("sonari_map_wait: fork");
        return 1;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        const int log = open(argv[3], O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int none = open("/dev/null", O_RDONLY);
        if (log < 0 || none < 0 || dup2(none, 0) < 0 || dup2(log, 1) < 0 || dup2(log, 2) < 0)
            _exit(126);
        close(log);
        close(none);
        *started = NowNs();
        execvp(argv[4], argv + 4);
        std::perror("sonari_map_wait: exec");
        _exit(127);
    }

    auto fail = [&](const char* why) {
        std::fprintf(stderr, "sonari_map_wait: %s\n", why);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    };
    const std::int64_t deadline = NowNs() + timeoutNs;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return fail("lost the display");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "sonari_map_wait: the process ended (status %d)\n", status);
                return 1;
            }
            const std::int64_t left = deadline - NowNs();
            if (left <= 0)
                return fail("no such window was mapped in time");
            poll(&fd, 1, static_cast<int>(left / 1000000 < 100 ? left / 1000000 + 1 : 100));
            continue;
        }
        const std::int64_t at = NowNs();
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (map->event != root)
            continue;
        // Windows of other programs on the same display do not count; with
        // no name to go by, a window must name its process.
        const std::string pidBytes = Property(c, map->window, netWmPid, XCB_ATOM_CARDINAL);
        if (pidBytes.size() >= 4) {
            std::uint32_t owner = 0;
            std::memcpy(&owner, pidBytes.data(), 4);
            if (static_cast<pid_t>(owner) != pid)
                continue;
        } else if (name == "*") {
            continue;
        }
        if (name != "*") {
            std::string title = Property(c, map->window, netWmName, utf8);
            if (title.empty())
                title = Property(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (title != name)
                continue;
        }
        std::printf("%.1f %d\n", static_cast<double>(at - *started) / 1e6, static_cast<int>(pid));
        std::fflush(stdout);
        xcb_disconnect(c);
        return 0;
    }
}
