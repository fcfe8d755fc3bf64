#include "app/ProgramPlace.h"

#include <cerrno>

#include <QFileInfo>

#include "diary/DiaryFile.h"
#include "diary/DiaryTable.h"
#include "platform/DataFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemErrorText.h"

ProgramPlace ProgramPlace::ofThisProgram() {
    return {programFolderPath(), programFolderProblem(executableFolder()),
            RegionalSettings::polishDefaults()};
}

bool readProgramDiary(const ProgramPlace& place, DiaryTable& table, QString& failure) {
    if (!place.folderProblem.isEmpty()) {
        // The folder check's message has several lines; a terminal shows one.
        failure = QStringLiteral("Vardel: %1").arg(place.folderProblem.simplified());
        return false;
    }
    const QString diaryPath = DataFiles::diaryPath(place.folder);
    if (!readDiaryFileOnly(diaryPath, table)) {
        const int reason = errno;
        failure = QStringLiteral("Vardel: nie udało się odczytać dziennika %1: %2")
                      .arg(diaryPath, reason == EFBIG ? diaryTooBigText(QFileInfo(diaryPath).size())
                                                      : systemErrorText(reason));
        return false;
    }
    return true;
}
