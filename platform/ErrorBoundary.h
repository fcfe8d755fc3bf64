#pragma once

#include <exception>

#include <QString>

#include "platform/FileError.h"
#include "platform/Platform.h"

// Runs one step of an event handler. A failure ends the step and is shown in the standard error
// box; the program goes on. Returns whether the step ran to its end.
template <typename Step> bool runGuarded(Platform& platform, Step&& step) {
    try {
        step();
        return true;
    } catch (const FileError& error) {
        platform.showErrorBox(error.systemText());
    } catch (const std::exception& error) {
        platform.showErrorBox(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
