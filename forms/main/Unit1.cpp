// The main window's frame: creation, closing, the title bar, the clock.

#include "forms/main/Unit1.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "controls/AccessibleTree.h"
#include "controls/FlatEdit.h"
#include "controls/FlatHint.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "controls/TitleLine.h"
#include "diary/DiaryFile.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/HomeworkMarker.h"
#include "forms/main/NotesPad.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowDrag.h"
#include "platform/WindowPlatform.h"

// The pictures are compiled into the program's own static library, which the linker would otherwise
// leave out.
static void initResources() {
    Q_INIT_RESOURCE(vardel);
}

namespace {

const QString DiaryFileMissingMessage =
    QStringLiteral("Plik dane.ekd jest ukryty lub \r\nnie został utworzony ! ");

} // namespace

TForm1::TForm1(WindowPlatform& platform, QWidget* parent) : QWidget(parent), m_platform(platform) {
    initResources();
    buildFrame();
    buildEntryEditor();
    buildHiddenCommands();
    m_notesPad = new NotesPad(m_platform, Panel, this);
    buildNearestTestSearch();
    buildSideMenus();
    buildTitleAnimation();
    buildShortcuts();
    beepRefusalsThrough(m_platform, this);
    runGuarded(m_platform, [this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    listOnlyVisibleControls(this); // the hidden command holders stay out of a screen reader's view
    FlatHint1->setHintHidePause(100000);
    TitleLetter = 0;
    TitleIndex = 1;
    Napis->clear();
    m_notesPad->load();

    DiaryFilePath = DataFiles::diaryPath(m_platform.programFolder());
    m_calendar->setDate(m_platform.today());
    const QString todayKey = m_platform.regionalSettings().dateToStr(m_calendar->selectedDate());
    m_entryEditor->setShownKey(todayKey);
    m_homeworkMarker->showDay(m_calendar->selectedDate());
    if (!ReadDiaryFile(DiaryFilePath, DiaryTable)) {
        const qint64 size = QFileInfo(DiaryFilePath).size();
        m_platform.showMessage(
            size > MaxDiaryFileBytes
                ? QStringLiteral("Plik dane.ekd nie został odczytany:\r\n%1.").arg(diaryTooBigText(size))
                : DiaryFileMissingMessage);
    }
    EntryCount = DiaryTable.CountEntries();
    ShowEntry(todayKey);
    m_entryEditor->testField()->setFocus();
    ApplySettings(); // the school's days off first, and with them the calendar's marks
}

// Closing in any way stores the entry on screen, then the notes pad; when either cannot be written
// the window stays open, so nothing typed is lost.
void TForm1::closeEvent(QCloseEvent* event) {
    m_closeStepStored = runGuarded(m_platform, [this] {
        SpeedButton1Click();
        m_notesPad->store();
    });
    event->setAccepted(m_closeStepStored);
}

// QWidget::close() says true for a window that is already closing, whatever that close step then
// finds; so the close step's own result decides.
bool TForm1::closeForTermination() {
    m_closeStepStored = false;
    close();
    return m_closeStepStored && !isVisible();
}

void TForm1::SpeedButton2Click() {
    close();
}

void TForm1::FlatButton6Click() {
    close();
}

void TForm1::SpeedButton3Click() {
    showMinimized();
}

void TForm1::Timer1Timer() {
    Label11->setText(m_platform.regionalSettings().timeToStr(m_platform.now()));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == Image2 &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showToday();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Belka || watched == Napis) {
            BeginWindowDrag(m_platform, this, mouse->button());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
