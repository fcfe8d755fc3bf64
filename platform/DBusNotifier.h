#pragma once

#include "platform/DesktopNotifier.h"

// The freedesktop notification service (org.freedesktop.Notifications) on the session bus. The bus
// is the one the session names (DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus); none is ever
// started for a notification. A service that does not answer within a few seconds counts as none, so
// that a hung service cannot hold up the login.
class DBusNotifier : public DesktopNotifier {
public:
    bool notify(const QString& summary, const QStringList& bodyLines) override;
};
