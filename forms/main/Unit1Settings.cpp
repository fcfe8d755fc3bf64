// The main window's settings and backup copies.

#include <algorithm>

#include <QFileInfo>

#include "controls/FlatHint.h"
#include "controls/FlatPanel.h"
#include "diary/BackupCopy.h"
#include "diary/ProgramSettings.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/SidePanel.h"
#include "forms/main/Unit1.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"
#include "platform/WindowPlatform.h"

namespace {

constexpr int LongestMenuDelay = 1000;

const QString RestoreProgramMissingMessage = QStringLiteral("Nie można znaleźć pliku : Kopia.exe");

} // namespace

// A delay that is not a whole number ends the apply with the standard conversion error: the animation
// flag is then already set, the delay and the hints stay as they were. The delay used is held to
// 0..1000 ms (the stored text stays as written): a larger one would hold the window for minutes at
// every sub-menu. The school's days off (their own file) come first, whatever the delay holds.
void TForm1::ApplySettings() {
    m_calendar->setSchool(
        SchoolCalendar(SchoolSettings::read(SchoolSettings::path(m_platform.programFolder()))));
    SettingsFileName = DataFiles::settingsPath(m_platform.programFolder());
    const ProgramSettings settings = ProgramSettings::read(SettingsFileName);
    SidePanel::Motion motion = m_sidePanel->motion();
    motion.animation = ProgramSettings::isOn(settings.animation);
    m_sidePanel->setMotion(motion);
    motion.delay = std::clamp(StrToInt(settings.delay), 0, LongestMenuDelay);
    m_sidePanel->setMotion(motion);
    FlatHint1->setHintsShown(ProgramSettings::isOn(settings.hints));
}

void TForm1::FlatButton29Click() {
    m_sidePanel->shut(SidePanel::Inne);
    showModal(SecondaryWindows::Window::Settings);
}

// A copy that cannot be made is reported, so that the pupil never believes in a copy that is not
// there; a copy that was made is not announced.
void TForm1::Utwrzkopi1Click() {
    const auto name = m_platform.inputBox(QStringLiteral("Vardel"),
                                          QStringLiteral("Wpisz nazwę pliku kopii zapasowej"), QString());
    if (!name || name->isEmpty())
        return;
    try {
        Backup::makeBackupCopy(m_platform.programFolder(), *name);
    } catch (const FileError& failure) {
        m_platform.showMessage(QStringLiteral("Kopia zapasowa nie została utworzona.\r\n") +
                               failure.systemText());
    }
}

// The program is started directly by its path, never through a shell.
void TForm1::Wczytajkopi1Click() {
    const QString path = DataFiles::restoreProgramPath(m_platform.programFolder());
    if (!QFileInfo(path).isFile()) {
        m_platform.showMessage(RestoreProgramMissingMessage);
        return;
    }
    m_platform.startProgram(path);
}
