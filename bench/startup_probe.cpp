// Measures a program from the outside, the way its user meets it: starts it on the X display in
// $DISPLAY, reports the time until its first top-level window is mapped (the X server's MapNotify),
// its resident memory a while later, and optionally its CPU time over an idle stretch. The program
// needs no cooperation, so Vardel and a bare Qt window are measured alike.
//
//   startup_probe [--settle SECONDS] [--idle SECONDS] [--watch FOLDER COUNT] PROGRAM [ARGS...]
//
// Prints one line: map_ms=<ms> rss_kb=<kB> idle_cpu_percent=<percent of one core>; with --watch also
// folder_ms=<ms>, the time until COUNT different *.ics files of the existing FOLDER were each read or
// written to the end (closed, or renamed into the folder), as the kernel tells (inotify): for Vardel's
// kalendarz/, until its tests were compared with every file (a synced folder) or every file was
// written (an empty one). -1 when that did not happen within 60 s.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// User and system time of the process, in clock ticks.
long long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t afterName = content.rfind(')');
    if (afterName == std::string::npos)
        return -1;
    std::istringstream fields(content.substr(afterName + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int index = 3; fields >> field; ++index) { // field 3 is the state
        if (index == 14)
            utime = std::stoll(field);
        if (index == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

// The files of a folder read or written to the end, counted once each by name.
class FolderWatch {
public:
    FolderWatch(const char* folder, size_t count, Clock::time_point started)
        : m_count(count), m_started(started) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0 ||
            inotify_add_watch(m_fd, folder, IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
            std::perror(folder);
            std::exit(2);
        }
    }
    ~FolderWatch() { close(m_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool done() const { return m_elapsedMs >= 0; }
    double elapsedMs() const { return m_elapsedMs; }

    // Counts the files told so far; waits for more until `deadline` unless the count is reached.
    void waitUntil(Clock::time_point deadline) {
        while (!done()) {
            drain();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (done() || left.count() <= 0)
                return;
            pollfd readable{m_fd, POLLIN, 0};
            poll(&readable, 1, int(left.count()));
        }
    }

private:
    void drain() {
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length;
        while (!done() && (length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string name = event->len > 0 ? event->name : "";
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0)
                    m_seen.insert(name);
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
            if (m_seen.size() >= m_count)
                m_elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - m_started).count();
        }
    }

    int m_fd = -1;
    size_t m_count;
    Clock::time_point m_started;
    std::set<std::string> m_seen;
    double m_elapsedMs = -1;
};

bool waitForTopLevelMap(xcb_connection_t* connection, xcb_window_t root, pid_t child, double& elapsedMs,
                        Clock::time_point started, FolderWatch* watch) {
    const Clock::time_point deadline = started + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (watch != nullptr)
            watch->waitUntil(Clock::now()); // what the folder saw meanwhile, timed as it comes
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (waitpid(child, nullptr, WNOHANG) == child)
                return false; // the program ended without a window
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        if (mapped) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect) {
                elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                std::free(event);
                return true;
            }
        }
        std::free(event);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    double settleSeconds = 2;
    double idleSeconds = 0;
    const char* watchedFolder = nullptr;
    size_t watchedCount = 0;
    int first = 1;
    while (first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0) {
        if (std::strcmp(argv[first], "--settle") == 0)
            settleSeconds = std::atof(argv[first + 1]);
        else if (std::strcmp(argv[first], "--idle") == 0)
            idleSeconds = std::atof(argv[first + 1]);
        else if (std::strcmp(argv[first], "--watch") == 0 && first + 2 < argc) {
            watchedFolder = argv[first + 1];
            watchedCount = std::strtoul(argv[first + 2], nullptr, 10);
            ++first;
        } else
            break;
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle S] [--idle S] [--watch FOLDER COUNT] PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point started = Clock::now();
    std::unique_ptr<FolderWatch> watch;
    if (watchedFolder != nullptr)
        watch = std::make_unique<FolderWatch>(watchedFolder, watchedCount, started);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    double mapMs = -1;
    const bool mapped = waitForTopLevelMap(connection, root, child, mapMs, started, watch.get());
    long rss = -1;
    double idlePercent = -1;
    if (mapped) {
        const Clock::time_point settled = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                             std::chrono::duration<double>(settleSeconds));
        if (watch)
            watch->waitUntil(settled);
        std::this_thread::sleep_until(settled);
        rss = residentKilobytes(child);
        if (watch)
            watch->waitUntil(started + std::chrono::seconds(60));
        if (idleSeconds > 0) {
            const long long before = cpuTicks(child);
            std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
            const long long after = cpuTicks(child);
            idlePercent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window\n", argv[first]);
        return 1;
    }
    std::printf("map_ms=%.1f rss_kb=%ld idle_cpu_percent=%.3f", mapMs, rss, idlePercent);
    if (watch)
        std::printf(" folder_ms=%.1f", watch->elapsedMs());
    std::printf("\n");
    return 0;
}
