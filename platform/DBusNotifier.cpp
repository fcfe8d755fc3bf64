#include "platform/DBusNotifier.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QVariantMap>

namespace {

// Connecting, the bus's greeting and the service's answer together; then the child is killed.
constexpr int WholeExchangeMs = 5000;
// The service's answer alone, so that a slow but living service still gets its say within the whole.
constexpr int AnswerTimeoutMs = 4000;
const QString ConnectionName = QStringLiteral("vardel-notification");

// The name of the program's desktop entry (vardel.desktop) without ".desktop": the desktop shows the
// notification under the program's name and icon and groups it with the program's others.
const QString DesktopEntry = QStringLiteral("vardel");

// What the child tells the program through the pipe: one byte, sent once the service has answered.
constexpr char Answered = 'y';

// Where the session's bus listens; "" when the session has none. libdbus would otherwise "autolaunch"
// a bus of its own through X11, which would outlive the reminder and reach no notification service.
QString sessionBusAddress() {
    const QString named = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!named.isEmpty())
        return named;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus");
    return QString();
}

// The body as the service shows it. A service that reads markup in the body (it names "body-markup"
// among its capabilities) is given the text with '&', '<' and '>' written as entities, so that a
// subject such as "<b>" or "&" shows as typed; quotes need no entity in the text between tags. One
// that does not read markup shows the body as it comes, and is given it unchanged.
QString bodyFor(const QStringList& bodyLines, bool readsMarkup) {
    const QString body = bodyLines.join(QLatin1Char('\n'));
    if (!readsMarkup)
        return body;
    QString escaped;
    escaped.reserve(body.size());
    for (const QChar c : body) {
        if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QLatin1String("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

QDBusMessage notificationCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

// Qt D-Bus registers its own types with Qt the first time a message is marshalled, from whichever
// thread gets there first. In the child both its main thread (marshalling the call) and the
// connection's thread (reading the bus's replies) would, at once, and one of them could meet a type
// the other had not finished registering. Marshalling the call's kinds of arguments once here, in the
// program's only thread before the fork, leaves the child every type registered.
void registerBusTypes() {
    QDBusArgument arguments;
    arguments << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), DesktopEntry}};
}

// The exchange itself, unbounded while connecting (libdbus waits for the bus's greeting as long as
// it takes): run only in the child. The service is asked first whether it reads markup.
bool notifyOnBus(const QString& address, const QString& summary, const QStringList& bodyLines) {
    QDBusConnection bus = QDBusConnection::connectToBus(address, ConnectionName);
    if (!bus.isConnected())
        return false;
    const QDBusMessage capabilities =
        bus.call(notificationCall(QStringLiteral("GetCapabilities")), QDBus::Block, AnswerTimeoutMs);
    if (capabilities.type() != QDBusMessage::ReplyMessage || capabilities.arguments().isEmpty())
        return false;
    const bool readsMarkup =
        capabilities.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    call << QStringLiteral("Vardel") << 0u << QStringLiteral("vardel") << summary
         << bodyFor(bodyLines, readsMarkup) << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), DesktopEntry}} << -1;
    return bus.call(call, QDBus::Block, AnswerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// The child's life: the exchange, its outcome written to `report`, and the end, without running
// anything of the program's own ending (no destructors, no buffered output flushed twice).
[[noreturn]] void runChild(pid_t program, int report, const QString& address, const QString& summary,
                           const QStringList& bodyLines) {
    // The child goes with the program, even when the program is killed before it could end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != program)
        _exit(0);
    if (notifyOnBus(address, summary, bodyLines)) {
        const char said = Answered;
        while (write(report, &said, 1) < 0 && errno == EINTR) {
        }
    }
    _exit(0);
}

// Whether `Answered` arrives on `pipe` before the deadline.
bool answerArrives(int pipe, QDeadlineTimer deadline) {
    pollfd wanted{pipe, POLLIN, 0};
    for (;;) {
        const int ready = poll(&wanted, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0)
            break;
        if (ready == 0 || errno != EINTR)
            return false;
    }
    char said = 0;
    ssize_t got;
    while ((got = read(pipe, &said, 1)) < 0 && errno == EINTR) {
    }
    return got == 1 && said == Answered;
}

} // namespace

bool DBusNotifier::notify(const QString& summary, const QStringList& bodyLines) {
    const QString address = sessionBusAddress();
    if (address.isEmpty())
        return false;
    registerBusTypes();
    const QDeadlineTimer deadline(WholeExchangeMs);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const pid_t program = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        runChild(program, ends[1], address, summary, bodyLines);
    }
    close(ends[1]);
    const bool answered = child > 0 && answerArrives(ends[0], deadline);
    close(ends[0]);
    if (child > 0) {
        kill(child, SIGKILL); // still on the bus when it has not answered in time; else already ending
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return answered;
}
