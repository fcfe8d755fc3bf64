#include "bench/BenchFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include "diary/DiaryFile.h"
#include "diary/LessonPlan.h"
#include "diary/NotesFile.h"

void layBenchFolder(const QString& folder, int entries, QDate last) {
    const QDir dir(folder);
    dir.mkpath(QStringLiteral("Ustawienia"));
    dir.mkpath(QStringLiteral("kopie"));

    DiaryTable table;
    const QString subjects[] = {QStringLiteral("Matematyka"), QStringLiteral("Język polski"),
                                QStringLiteral("Historia"), QStringLiteral("Biologia")};
    for (int k = 1; k <= entries; ++k)
        table.edit(k, [&](TDiaryEntry& entry) {
            entry.setText(DiaryField::EntryDate,
                          last.addDays(k - entries).toString(QStringLiteral("yyyy-MM-dd")));
            if (k % 9 == 0)
                entry.setText(DiaryField::TestSubject, subjects[k % 4]);
            entry.setText(DiaryField::QuizSubject1, subjects[(k + 1) % 4]);
            for (int row = 1; row <= 8; ++row) {
                entry.setText(subjectField(row), subjects[(k + row) % 4]);
                entry.setText(markField(row), QStringLiteral("5 4+ 3"));
            }
            entry.setText(DiaryField::OtherNote, QStringLiteral("Zadanie domowe: ćwiczenia 1-4, str. 56."));
        });
    WriteDiaryFile(dir.filePath(QStringLiteral("dane.ekd")), table, entries);

    TLessonPlan plan;
    for (int slot = 0; slot < TLessonPlan::SlotCount; ++slot)
        plan.setText(slot, subjects[slot % 4]);
    writePlanFile(dir.filePath(QStringLiteral("plan.ekd")), plan);
    writeNotesFile(dir.filePath(QStringLiteral("Notatki.ekd")),
                   QStringLiteral("Kupić zeszyt\r\nOddać książkę\r\nBasen w czwartek"));
    QFile::remove(dir.filePath(QStringLiteral("Ustawienia/Ustawienia.ini")));
    QFile::copy(QStringLiteral(VARDEL_DEFAULT_SETTINGS),
                dir.filePath(QStringLiteral("Ustawienia/Ustawienia.ini")));
}
