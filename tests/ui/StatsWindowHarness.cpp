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

QByteArray diaryOf(std::initializer_list<Day> days) {
    QByteArray file;
    for (const Day& day : days) {
        TDiaryEntry entry;
        entry.setText(DiaryField::EntryDate, QString::fromLatin1(day.key));
        entry.setText(DiaryField::TestSubject, QString::fromUtf8(day.test));
        entry.setText(DiaryField::QuizSubject1, QString::fromUtf8(day.quiz));
        entry.setText(DiaryField::QuizSubject2, QString::fromUtf8(day.quiz2));
        entry.setText(DiaryField::OtherNote, QString::fromUtf8(day.note));
        for (int row = 1; row <= day.rows.size(); ++row) {
            entry.setText(subjectField(row), QString::fromUtf8(day.rows[row - 1].first));
            entry.setText(markField(row), QString::fromUtf8(day.rows[row - 1].second));
        }
        file.append(entry.bytes.data(), TDiaryEntry::Size);
    }
    return file;
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

StatsWindowHarness::StatsWindowHarness(const QByteArray& diary) {
    prepareQuietStart();
    writeFileBytes(diaryPath(), diary);
    start();
}

void StatsWindowHarness::whileModal(const std::function<void()>& open,
                                    const std::function<void(QDialog&)>& look) {
    bool seen = false;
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
    QStringList listing;
    for (const QFileInfo& file :
         QDir(folder.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        listing << file.fileName() + QLatin1Char(' ') + file.lastModified().toString(Qt::ISODateWithMs);
    return listing;
}
