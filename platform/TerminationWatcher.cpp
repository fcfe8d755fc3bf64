#include "platform/TerminationWatcher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};
int requestPipe[2] = {-1, -1};
volatile std::sig_atomic_t requestPending = 0;

extern "C" void noteTerminationRequest(int signalNumber) {
    const int savedErrno = errno;
    requestPending = 1;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t ignored = write(requestPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationWatcher::TerminationWatcher(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), m_onTermination(std::move(onTermination)) {
    if (requestPipe[0] != -1)
        throw std::logic_error("only one TerminationWatcher at a time");
    if (pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the termination pipe");
    m_notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readRequests);
    struct sigaction action {};
    action.sa_handler = noteTerminationRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : WatchedSignals)
        sigaction(signalNumber, &action, nullptr);
}

bool TerminationWatcher::requestWaiting() {
    return requestPending != 0;
}

TerminationWatcher::~TerminationWatcher() {
    for (int signalNumber : WatchedSignals)
        std::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    close(requestPipe[0]);
    close(requestPipe[1]);
    requestPipe[0] = requestPipe[1] = -1;
    requestPending = 0;
}

void TerminationWatcher::readRequests() {
    char bytes[64];
    bool requested = false;
    while (read(requestPipe[0], bytes, sizeof bytes) > 0)
        requested = true;
    requestPending = 0;
    if (!requested || m_running)
        return;
    m_running = true;
    m_onTermination();
    m_running = false;
}
