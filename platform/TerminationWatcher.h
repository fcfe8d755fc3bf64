#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

// Turns a termination request (SIGTERM, SIGHUP, SIGINT) into a call of `onTermination` from the
// event loop. The signal handler only writes the signal's number into a pipe; a socket notifier on
// the pipe's other end makes the call, so the close step never runs inside a signal handler. While
// one call runs, further requests are dropped. One watcher at a time; its end restores the
// signals' default handling.
class TerminationWatcher : public QObject {
public:
    explicit TerminationWatcher(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationWatcher() override;
    TerminationWatcher(const TerminationWatcher&) = delete;
    // Whether a request has come that the event loop has not taken yet. A step that holds the GUI
    // thread for long (a sub-menu opening, a pause) looks at it and stops early, so that the close
    // step runs within moments.
    static bool requestWaiting();
    TerminationWatcher& operator=(const TerminationWatcher&) = delete;

private:
    void readRequests();

    std::function<void()> m_onTermination;
    QSocketNotifier* m_notifier = nullptr;
    bool m_running = false;
};
