#include "platform/DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

namespace {

constexpr int AnswerTimeoutMs = 4000;
const QString ConnectionName = QStringLiteral("vardel-notification");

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

} // namespace

bool DBusNotifier::notify(const QString& summary, const QStringList& bodyLines) {
    const QString address = sessionBusAddress();
    if (address.isEmpty())
        return false;
    bool answered = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, ConnectionName);
        if (bus.isConnected()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.Notifications"),
                QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
            call << QStringLiteral("Vardel") << 0u << QStringLiteral("vardel") << summary
                 << bodyLines.join(QLatin1Char('\n')) << QStringList() << QVariantMap() << -1;
            const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerTimeoutMs);
            answered = reply.type() == QDBusMessage::ReplyMessage;
        }
    }
    QDBusConnection::disconnectFromBus(ConnectionName);
    return answered;
}
