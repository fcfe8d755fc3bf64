#pragma once

#include <QApplication>

// The application object of both programs. An exception that an event handler let through (a step
// without a boundary of its own, memory running out) is shown in the standard error box and the
// program goes on, instead of ending the program through std::terminate with the pupil's work unsaved.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
