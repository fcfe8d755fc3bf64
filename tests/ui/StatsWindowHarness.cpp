/*
 * Starts the program on a given diary and lets a test look into a modal window while the call that
 * opened it is still blocked.
 */
#include "ui/StatsWindowHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "support/TestFiles.h"

StatsWindowHarness::StatsWindowHarness(const QByteArray& diary) {
    prepareQuietStart();
    writeFileBytes(diaryPath(), diary);
    start();
}

void StatsWindowHarness::whileModal(const std::function<void()>& open,
                                    const std::function<void(QDialog&)>& look) {
    bool seen = false;
    // Queued before open() blocks, this runs in the modal window's own event loop. A failed
    // assertion leaves only the lambda, and seen then stays false.
    QTimer::singleShot(0, form, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        seen = true;
        look(*modal);
        if (modal->isVisible())
            modal->close();
    });
    open();
    EXPECT_TRUE(seen);
}

void StatsWindowHarness::whileOpen(const char* item, const std::function<void(QDialog&)>& look) {
    whileModal(
        [&] {
            hover(button("FlatButton30"));
            QTest::mouseClick(button(item), Qt::LeftButton);
        },
        look);
}

QStringList StatsWindowHarness::folderListing() {
    // Sorted by name, with times to the millisecond, so two listings can be compared directly.
    QStringList listing;
    for (const QFileInfo& file :
         QDir(folder.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        listing << file.fileName() + QLatin1Char(' ') + file.lastModified().toString(Qt::ISODateWithMs);
    return listing;
}
