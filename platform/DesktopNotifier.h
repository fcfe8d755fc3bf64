#pragma once

#include <QString>
#include <QStringList>

// The desktop's notification service: a notice that pops up on the desktop and stays in its list,
// whether or not a window of the program is open. The program gets DBusNotifier; tests record.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Shows one notification of the program with its summary and its body, one line per item. False
    // when no notification service answers (no session bus, no service on it, no answer in time).
    virtual bool notify(const QString& summary, const QStringList& bodyLines) = 0;
};
