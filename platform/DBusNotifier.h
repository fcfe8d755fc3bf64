#pragma once

#include "platform/DesktopNotifier.h"

// The freedesktop notification service (org.freedesktop.Notifications) on the session bus. The bus
// is the one the session names (DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus); none is ever
// started for a notification.
//
// The whole exchange (connecting, the bus's greeting, the service's answer) happens in a child
// process that is given a few seconds in all and then killed: a bus that accepts the connection and
// never answers (a stopped bus daemon, a dead socket) cannot hold up the login, and the program itself
// never has a thread stuck on the bus when it ends. A service that does not answer in time counts as
// none.
class DBusNotifier : public DesktopNotifier {
public:
    bool notify(const QString& summary, const QStringList& bodyLines) override;
};
