#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "support/TestDiary.h"
#include "ui/MainWindowHarness.h"

class QDialog;

// The main window started quietly beside a diary, for the windows of the "Statystyki" sub-menu.
struct StatsWindowHarness : MainWindowHarness {
    explicit StatsWindowHarness(const QByteArray& diary);
    // Runs `look` while the modal window opened by the sub-menu button is up, then closes it.
    void whileOpen(const char* item, const std::function<void(QDialog&)>& look);
    // Runs `look` while the modal window that `open` brings up is up, then closes it.
    void whileModal(const std::function<void()>& open, const std::function<void(QDialog&)>& look);
    // The files of the program's folder with their times of change.
    QStringList folderListing();
};
