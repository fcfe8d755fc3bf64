#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "ui/MainWindowHarness.h"

class QDialog;

// One day of a test diary: its key, its lessons (subject and marks) and its other fields.
struct Day {
    const char* key;
    QList<std::pair<const char*, const char*>> rows = {}; // subject, marks
    const char* test = "";
    const char* quiz = "";
    const char* quiz2 = "";
    const char* note = "";
};

// The diary file of these days, in this order.
QByteArray diaryOf(std::initializer_list<Day> days);

QStringList strings(std::initializer_list<const char*> texts);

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
