#include "forms/statistics/UpcomingTestsWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "diary/DiaryStats.h"
#include "diary/Reminders.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/ReminderSetup.h"
#include "platform/WindowPlatform.h"

UpcomingTestsWindow::UpcomingTestsWindow(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("upcomingTestsWindow"), QStringLiteral("Sprawdziany"), QSize(460, 392),
                    FlatStyle::White}),
      m_screen(screen) {
    programPath = DataFiles::vardelPath(platform.programFolder());
    tellUserManager = [this](const QList<QStringList>& commands) { runUserManager(commands, this); };
}

void UpcomingTestsWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    periodLabel = makeLabel(QStringLiteral("periodLabel"), QString(), this, 14, 40, true);
    periodLabel->resize(430, 14);

    testsTable = makeReadOnlyTable(QStringLiteral("testsTable"),
                                   {QStringLiteral("Data"), QStringLiteral("Dzień"), QStringLiteral("Rodzaj"),
                                    QStringLiteral("Przedmiot")},
                                   this, {8, 62, 444, 232});
    const int widths[] = {130, 90, 80};
    for (int column = 0; column < 3; ++column)
        testsTable->setColumnWidth(column, widths[column]);
    testsTable->horizontalHeader()->setStretchLastSection(true);
    testsTable->setAccessibleName(QStringLiteral("Sprawdziany i kartkówki"));
    testsTable->setTabKeyNavigation(false); // Tab leaves the list for the window's other controls
    connect(testsTable, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { testsTableActivated(index.row()); });
    noTestsLabel = makeLabel(QStringLiteral("noTestsLabel"),
                             QStringLiteral("Brak sprawdzianów i kartkówek w najbliższych 30 dniach."),
                             testsTable->viewport(), 8, 8);
    noTestsLabel->adjustSize();

    reminderBox = new FlatCheckBox(QStringLiteral("reminderBox"),
                                   QStringLiteral("Przypominaj po zalogowaniu i wieczorem"), this);
    reminderBox->setGeometry(10, 302, 300, 17);
    reminderBox->setBorderColor(FlatStyle::TitleBlue);
    reminderBox->setToolTip(QStringLiteral("Po zalogowaniu pulpit pokaże powiadomienie o sprawdzianach i "
                                           "kartkówkach na dziś i następny dzień szkolny, a wieczorem o "
                                           "godzinie wybranej niżej – na jutro i następny dzień szkolny"));
    reminderBox->setAccessibleDescription(reminderBox->toolTip());
    connect(reminderBox, &QCheckBox::clicked, this, &UpcomingTestsWindow::reminderBoxClick);

    eveningHourLabel = makeLabel(QStringLiteral("eveningHourLabel"),
                                 QStringLiteral("Godzina przypomnienia wieczorem:"), this, 28, 327);
    eveningHourLabel->adjustSize();
    eveningHourBox = new QSpinBox(this);
    eveningHourBox->setObjectName(QStringLiteral("eveningHourBox"));
    eveningHourBox->setGeometry(eveningHourLabel->geometry().right() + 8, 323, 70, 21);
    eveningHourBox->setRange(Reminders::FirstEveningHour, Reminders::LastEveningHour);
    eveningHourBox->setSuffix(QStringLiteral(":00")); // "18:00"
    eveningHourBox->setKeyboardTracking(false);       // a typed hour counts once it is whole
    eveningHourBox->setFont(FlatStyle::programFont());
    // Fusion's own box and arrows, in the window's colours.
    FlatStyle::setColors(eveningHourBox, {{QPalette::Base, FlatStyle::White},
                                          {QPalette::Text, FlatStyle::TextBlue},
                                          {QPalette::ButtonText, FlatStyle::TitleBlue},
                                          {QPalette::Highlight, FlatStyle::TitleBlue}});
    eveningHourBox->setAccessibleName(QStringLiteral("Godzina przypomnienia wieczorem"));
    eveningHourBox->setToolTip(QStringLiteral("Od tej godziny przypomnienie obejmuje już jutro, a nie dziś"));
    eveningHourBox->setAccessibleDescription(eveningHourBox->toolTip());
    eveningHourLabel->setBuddy(eveningHourBox);
    connect(eveningHourBox, &QSpinBox::valueChanged, this, &UpcomingTestsWindow::eveningHourBoxChanged);

    hintLabel = makeLabel(QStringLiteral("hintLabel"),
                          QStringLiteral("Kliknij dwukrotnie wiersz, aby zobaczyć ten dzień."), this, 8, 362);
    closeButton = new FlatButton(
        QStringLiteral("closeButton"), QStringLiteral("Zamknij"), this,
        {FlatStyle::TextBlue, FlatStyle::FocusBlue, FlatStyle::PaleBlue, FlatStyle::TitleBlue});
    closeButton->setGeometry(370, 356, 82, 25);
    closeButton->setToolTip(QStringLiteral("Zamyka to okno"));
    connect(closeButton, &QPushButton::clicked, this, &UpcomingTestsWindow::closeButtonClick);
}

void UpcomingTestsWindow::windowShow() {
    const QDate today = m_platform.today();
    const QDate last = today.addDays(DiaryStats::ComingDays);
    periodLabel->setText(QStringLiteral("Od %1 do %2").arg(polishDateInText(today), polishDateInText(last)));
    const TDiaryEntry onScreen = m_screen->EntryOnScreen();
    const auto days = DiaryStats::daysBetween(m_screen->diaryTable(), m_platform.regionalSettings(), today,
                                              last, &onScreen);
    const QList<DiaryStats::ComingTest> tests = DiaryStats::comingTests(days);

    testsTable->clearContents();
    testsTable->setRowCount(static_cast<int>(tests.size()));
    m_rowDates.clear();
    for (int row = 0; row < tests.size(); ++row) {
        const DiaryStats::ComingTest& test = tests[row];
        const QString texts[] = {polishDateInText(test.date), polishWeekdayCaption(test.date),
                                 test.kind == DiaryStats::ComingTest::Test ? QStringLiteral("Sprawdzian")
                                                                           : QStringLiteral("Kartkówka"),
                                 test.subject};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]);
            testsTable->setItem(row, column, item);
        }
        m_rowDates << test.date;
    }
    noTestsLabel->setVisible(tests.isEmpty());
    hintLabel->setVisible(!tests.isEmpty());
    if (!tests.isEmpty())
        testsTable->setCurrentCell(0, 0);
    showHour(Reminders::eveningHour(settingsFile()));
    reminderBox->setChecked(ReminderSetup::ofProgram(programPath, m_shownHour).isOn());
    testsTable->setFocus();
}

void UpcomingTestsWindow::showHour(int hour) {
    m_shownHour = hour;
    const QSignalBlocker shownOnly(eveningHourBox);
    eveningHourBox->setValue(hour);
}

QString UpcomingTestsWindow::settingsFile() const {
    return DataFiles::settingsPath(m_platform.programFolder());
}

void UpcomingTestsWindow::reminderBoxClick() {
    const ReminderSetup setup = ReminderSetup::ofProgram(programPath, m_shownHour);
    const bool wanted = reminderBox->isChecked();
    const bool wasOn = !wanted;
    runGuarded(m_platform, [&] { wanted ? setup.switchOn() : setup.switchOff(); });
    const bool on = setup.isOn();
    reminderBox->setChecked(on);
    if (on != wasOn)
        tellUserManager(ReminderSetup::managerCommands(on ? ReminderSetup::Change::SwitchedOn
                                                          : ReminderSetup::Change::SwitchedOff));
}

// The hour is stored whether the reminder is on or not; with it on, the timer follows. An hour that
// cannot be stored is not shown as chosen.
void UpcomingTestsWindow::eveningHourBoxChanged(int hour) {
    if (!runGuarded(m_platform, [&] { Reminders::storeEveningHour(hour, settingsFile()); })) {
        showHour(m_shownHour);
        return;
    }
    m_shownHour = hour;
    if (!reminderBox->isChecked())
        return;
    const ReminderSetup setup = ReminderSetup::ofProgram(programPath, hour);
    if (runGuarded(m_platform, [&] { setup.changeHour(); }))
        tellUserManager(ReminderSetup::managerCommands(ReminderSetup::Change::HourChanged));
    reminderBox->setChecked(setup.isOn());
}

void UpcomingTestsWindow::testsTableActivated(int row) {
    if (row < 0 || row >= m_rowDates.size())
        return;
    m_screen->ShowDayInCalendar(m_rowDates[row]);
    close();
}

void UpcomingTestsWindow::closeButtonClick() {
    close();
}
