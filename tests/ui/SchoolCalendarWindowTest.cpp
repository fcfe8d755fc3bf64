#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatMaskEdit.h"
#include "controls/FlatMemo.h"
#include "forms/school/SchoolCalendarWindow.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// Śląskie, whose winter holidays of 2026/27 are 18–31 January 2027, a day of the school's own and a
// typed start of the winter holidays of 2027/28, in the file's own code page.
const QByteArray SilesianFile = "[Szkola]\r\nWojewodztwo=\x9cl\xb9skie\r\n"
                                "[Ferie zimowe]\r\nPoczatek1=2028-01-24\r\n"
                                "[Dni wolne]\r\nDzien1=2026-10-14 Dzie\xf1 Edukacji Narodowej\r\n";

const QDate SilesianWinter(2027, 1, 18);
const QDate MasovianWinter(2027, 2, 1);

// A main window started on a folder with the given school file (none: no file), its settings window
// shown, today being 1 October 2026.
struct SchoolHarness : MainWindowHarness {
    explicit SchoolHarness(const QByteArray* school) {
        platform.todayDate = QDate(2026, 10, 1);
        if (school != nullptr)
            writeFileBytes(schoolPath(), *school);
        prepareQuietStart();
        start();
        settingsWindow->show();
    }
    QString schoolPath() const { return folder.filePath(QStringLiteral("Ustawienia/Szkola.ini")); }
    SchoolCalendarWindow& open() {
        SchoolCalendarWindow& window = settingsWindow->schoolCalendarWindow();
        window.show();
        return window;
    }
    QString reasonInCalendar(QDate day) const { return form->calendar().dayOffReason(day); }
};

void chooseVoivodeship(SchoolCalendarWindow& w, const QString& name) {
    const int index = w.voivodeshipBox->findText(name);
    ASSERT_TRUE(name.isEmpty() || index > 0) << name.toStdString();
    w.voivodeshipBox->setCurrentIndex(name.isEmpty() ? 0 : index);
}

QString accessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

TEST(SchoolCalendarWindow, ReachedFromTheSettingsWindowWhichCreatesItOnFirstUseAndShowsItModally) {
    SchoolHarness h(nullptr);
    TUstawienia& settings = *h.settingsWindow;
    EXPECT_EQ(settings.findChild<QDialog*>(QStringLiteral("schoolCalendarWindow")), nullptr);
    FlatButton* button = settings.schoolCalendarButton;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Kalendarz szkolny…"));
    EXPECT_EQ(button->geometry(), QRect(208, 200, 121, 22));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(accessibleName(button), QStringLiteral("Kalendarz szkolny…"));
    // Under the year's last day, clear of every other control the window shows.
    for (QWidget* other : settings.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == button || !other->isVisible() || other->objectName().startsWith(QLatin1String("Panel")))
            continue;
        EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
    }
    EXPECT_GT(button->y(), settings.koniec_roku->mapTo(&settings, QPoint(0, 19)).y());

    for (int opening = 0; opening < 2; ++opening) {
        SchoolCalendarWindow* shown = nullptr;
        bool wasModal = false;
        QTimer::singleShot(0, &settings, [&] {
            shown = static_cast<SchoolCalendarWindow*>(QApplication::activeModalWidget());
            wasModal = shown != nullptr && shown->isModal() && shown->isVisible();
            if (shown != nullptr)
                QTest::mouseClick(shown->closeButton, Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(wasModal);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, &settings.schoolCalendarWindow()); // the one window, every time
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Kalendarz szkolny"));
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(settings.isVisible()); // back in the settings window
    }
    EXPECT_FALSE(QFile::exists(h.schoolPath())); // looking writes nothing
}

TEST(SchoolCalendarWindow, ControlsNamedForAScreenReaderLaidInsideTheFrameWithoutOverlapping) {
    SchoolHarness h(nullptr);
    SchoolCalendarWindow& w = h.open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kalendarz szkolny"));
    EXPECT_EQ(w.titleLabel->text(), QStringLiteral("Kalendarz szkolny"));

    const struct {
        QWidget* control;
        const char* name;
        const char* accessibleName;
    } controls[] = {
        {w.voivodeshipBox, "voivodeshipBox", nullptr}, // on the bus, a list box is called what it shows
        {w.daysOffEdit, "daysOffEdit", "Dni wolne od zajęć"},
        {w.winterStartsEdit, "winterStartsEdit", "Pierwsze dni ferii zimowych"},
        {w.saveButton, "saveButton", "Zapisz"},
        {w.closeButton, "closeButton", "Zamknij"},
    };
    const QRect inside(3, 3, w.width() - 6, w.height() - 6);
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(c.control->objectName(), QLatin1String(c.name));
        EXPECT_TRUE(c.control->isVisible());
        EXPECT_TRUE(inside.contains(c.control->geometry()));
        if (c.accessibleName != nullptr) {
            EXPECT_EQ(accessibleName(c.control), QString::fromUtf8(c.accessibleName));
        }
        EXPECT_FALSE(c.control->accessibleDescription().isEmpty());
    }
    EXPECT_EQ(w.voivodeshipBox->accessibleName(), QStringLiteral("Województwo"));
    EXPECT_EQ(w.voivodeshipLabel->buddy(), w.voivodeshipBox);
    EXPECT_EQ(w.daysOffLabel->buddy(), w.daysOffEdit);
    EXPECT_EQ(w.winterStartsLabel->buddy(), w.winterStartsEdit);

    // The sixteen in their official order, after "none".
    QStringList offered;
    for (int i = 0; i < w.voivodeshipBox->count(); ++i)
        offered << w.voivodeshipBox->itemText(i);
    EXPECT_EQ(offered, QString::fromUtf8("(nie wybrano),dolnośląskie,kujawsko-pomorskie,lubelskie,lubuskie,"
                                         "łódzkie,małopolskie,mazowieckie,opolskie,podkarpackie,podlaskie,"
                                         "pomorskie,śląskie,świętokrzyskie,warmińsko-mazurskie,"
                                         "wielkopolskie,zachodniopomorskie")
                           .split(QLatin1Char(',')));

    // Every caption is whole, the winter holidays at their longest too (one year unknown): its lines fit
    // the height it was given, and nothing lies over another.
    chooseVoivodeship(w, QStringLiteral("warmińsko-mazurskie"));
    ASSERT_TRUE(w.winterHolidaysLabel->text().contains(QStringLiteral("nieznane")));
    QList<QWidget*> shown;
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->objectName().endsWith(QLatin1String("Frame")))
            continue;
        shown << child;
        EXPECT_TRUE(inside.contains(child->geometry())) << child->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(child)) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_FALSE(label->text().isEmpty());
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            }
        }
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
    EXPECT_TRUE(w.purposeLabel->text().contains(QStringLiteral("Województwo decyduje o feriach zimowych")));
    EXPECT_TRUE(w.purposeLabel->text().contains(QStringLiteral("poza feriami zimowymi")));

    // Tab goes through the choice, the two lists and the buttons in that order.
    QApplication::setActiveWindow(&w);
    w.voivodeshipBox->setFocus(Qt::TabFocusReason);
    QList<QWidget*> walked;
    for (int step = 0; step < 5; ++step) {
        walked << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, (QList<QWidget*>{w.voivodeshipBox, w.daysOffEdit, w.winterStartsEdit, w.saveButton,
                                       w.closeButton}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// At every showing the window shows the file as it is now; a value that cannot be read is not shown,
// and showing writes nothing.
TEST(SchoolCalendarWindow, ShowsTheFileTheDefaultsWithoutOneAndWhatCouldBeReadOfADamagedOne) {
    const QByteArray damaged = "[Szkola]\r\nWojewodztwo=mazowsze\r\n"
                               "[Ferie zimowe]\r\nPoczatek1=2028-01-25\r\n" // a Tuesday
                               "[Dni wolne]\r\nDzien1=2026-13-01\r\nDzien2=2026-11-10\r\n"
                               "Dzien3=2026-11-10 znowu\r\nDzien4=2027-05-04   Matura  z polskiego \r\n";
    const struct {
        const char* what;
        const QByteArray* file;
        const char* voivodeship;
        const char* daysOff;
        const char* starts;
        const char* winterHolidays;
    } cases[] = {
        {"no file", nullptr, "(nie wybrano)", "", "", "Bez województwa kalendarz nie zna ferii zimowych."},
        {"a good file", &SilesianFile, "śląskie", "2026-10-14 Dzień Edukacji Narodowej", "2028-01-24",
         "Ferie zimowe 2026/27: od 18 do 31 stycznia 2027\nFerie zimowe 2027/28: od 24 stycznia do 6 lutego "
         "2028"},
        {"a damaged file", &damaged, "(nie wybrano)", "2026-11-10\n2027-05-04 Matura z polskiego", "",
         "Bez województwa kalendarz nie zna ferii zimowych."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SchoolHarness h(c.file);
        SchoolCalendarWindow& w = h.open();
        EXPECT_EQ(w.voivodeshipBox->currentText(), QString::fromUtf8(c.voivodeship));
        EXPECT_EQ(w.daysOffEdit->text(), QString::fromUtf8(c.daysOff));
        EXPECT_EQ(w.winterStartsEdit->text(), QString::fromUtf8(c.starts));
        EXPECT_EQ(w.winterHolidaysLabel->text(), QString::fromUtf8(c.winterHolidays));
        EXPECT_EQ(w.focusWidget(), w.voivodeshipBox); // the keys go to the choice first

        // What was typed and not stored is gone at the next showing.
        chooseVoivodeship(w, QStringLiteral("opolskie"));
        w.daysOffEdit->setPlainText(QStringLiteral("2026-12-21"));
        QTest::mouseClick(w.closeButton, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        h.open();
        EXPECT_EQ(w.voivodeshipBox->currentText(), QString::fromUtf8(c.voivodeship));
        EXPECT_EQ(w.daysOffEdit->text(), QString::fromUtf8(c.daysOff));
        if (c.file != nullptr) {
            EXPECT_EQ(readFileBytes(h.schoolPath()), *c.file);
        } else {
            EXPECT_FALSE(QFile::exists(h.schoolPath()));
        }
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_TRUE(h.platform.errors.isEmpty());
    }
}

// The pupil chooses the voivodeship with the keyboard, types the days: the file holds them, and the
// main window's calendar marks the new winter holidays at once, no longer the old ones.
TEST(SchoolCalendarWindow, AGoodStoreWritesTheFileAndTheCalendarMarksTheChosenWinterHolidaysAtOnce) {
    SchoolHarness h(&SilesianFile);
    EXPECT_EQ(h.reasonInCalendar(SilesianWinter), QStringLiteral("Ferie zimowe"));
    EXPECT_EQ(h.reasonInCalendar(MasovianWinter), QString());
    EXPECT_EQ(h.reasonInCalendar(QDate(2026, 11, 13)), QString());

    SchoolCalendarWindow& w = h.open();
    QTest::keyClicks(w.voivodeshipBox, QStringLiteral("maz"));
    EXPECT_EQ(w.voivodeshipBox->currentText(), QStringLiteral("mazowieckie"));
    EXPECT_EQ(w.winterHolidaysLabel->text(),
              QStringLiteral("Ferie zimowe 2026/27: od 1 do 14 lutego 2027\n"
                             "Ferie zimowe 2027/28: od 24 stycznia do 6 lutego 2028"));
    w.daysOffEdit->setFocus();
    w.daysOffEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(w.daysOffEdit, Qt::Key_Return);
    QTest::keyClicks(w.daysOffEdit, QStringLiteral("2026-11-13 Wycieczka do Krakowa"));
    w.winterStartsEdit->setFocus();
    w.winterStartsEdit->selectAll();
    QTest::keyClick(w.winterStartsEdit, Qt::Key_Delete);
    EXPECT_EQ(w.winterHolidaysLabel->text(),
              QStringLiteral("Ferie zimowe 2026/27: od 1 do 14 lutego 2027\n"
                             "Ferie zimowe 2027/28: nieznane, wpisz niżej ich początek"));
    QTest::keyClicks(w.winterStartsEdit, QStringLiteral("2028-01-17"));
    EXPECT_EQ(w.winterHolidaysLabel->text(),
              QStringLiteral("Ferie zimowe 2026/27: od 1 do 14 lutego 2027\n"
                             "Ferie zimowe 2027/28: od 17 do 30 stycznia 2028"));
    QTest::mouseClick(w.saveButton, Qt::LeftButton);

    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(h.settingsWindow->isVisible());
    const SchoolSettings stored = SchoolSettings::read(h.schoolPath());
    ASSERT_TRUE(stored.voivodeship.has_value());
    EXPECT_EQ(*stored.voivodeship, Voivodeship::Mazowieckie);
    ASSERT_EQ(stored.ownDaysOff.size(), 2u);
    EXPECT_EQ(stored.ownDaysOff[0].date, QDate(2026, 10, 14));
    EXPECT_EQ(stored.ownDaysOff[0].name, QStringLiteral("Dzień Edukacji Narodowej"));
    EXPECT_EQ(stored.ownDaysOff[1].date, QDate(2026, 11, 13));
    EXPECT_EQ(stored.ownDaysOff[1].name, QStringLiteral("Wycieczka do Krakowa"));
    EXPECT_EQ(stored.winterHolidayStarts, std::vector<QDate>{QDate(2028, 1, 17)});
    // In the program's code page, as the other settings files.
    EXPECT_TRUE(readFileBytes(h.schoolPath()).contains("Dzien2=2026-11-13 Wycieczka do Krakowa\r\n"));
    EXPECT_TRUE(readFileBytes(h.schoolPath()).contains("Dzien1=2026-10-14 Dzie\xf1 Edukacji Narodowej\r\n"));

    for (QDate day = MasovianWinter; day < MasovianWinter.addDays(14); day = day.addDays(1)) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(h.reasonInCalendar(day), QStringLiteral("Ferie zimowe"));
    }
    EXPECT_EQ(h.reasonInCalendar(MasovianWinter.addDays(14)), QString()); // Monday 15 February: classes
    EXPECT_EQ(h.reasonInCalendar(SilesianWinter), QString());
    EXPECT_EQ(h.reasonInCalendar(QDate(2026, 11, 13)), QStringLiteral("Wycieczka do Krakowa"));
    EXPECT_EQ(h.reasonInCalendar(QDate(2028, 1, 17)), QStringLiteral("Ferie zimowe"));

    // "(nie wybrano)" stored: the calendar knows no winter holidays, the own days stay.
    h.open();
    chooseVoivodeship(w, QString());
    EXPECT_EQ(w.winterHolidaysLabel->text(),
              QStringLiteral("Bez województwa kalendarz nie zna ferii zimowych."));
    w.saveButtonClick();
    EXPECT_FALSE(SchoolSettings::read(h.schoolPath()).voivodeship.has_value());
    EXPECT_EQ(h.reasonInCalendar(MasovianWinter), QString());
    EXPECT_EQ(h.reasonInCalendar(QDate(2026, 11, 13)), QStringLiteral("Wycieczka do Krakowa"));
}

// A bad value anywhere: the message names it, nothing is written (the file stays byte for byte), the
// window stays open with what was typed, and the calendar keeps what it marked.
TEST(SchoolCalendarWindow, ABadValueIsRefusedWithAMessageNamingItAndTheFileStaysAsItWas) {
    const struct {
        const char* daysOff;
        const char* starts;
        const char* named; // in the message
    } cases[] = {
        {"2026-13-01", "", "„2026-13-01”"},
        {"2026-02-30 Wycieczka", "", "„2026-02-30 Wycieczka”"},
        {"14.10.2026", "", "„14.10.2026”"},
        {"2026-10-14Dzień", "", "„2026-10-14Dzień”"},
        {"2026-11-13\n2026-11-13 Wycieczka", "", "2026-11-13 jest na liście dwa razy"},
        {"", "2028-01-18", "a 2028-01-18 to wtorek"},
        {"", "jutro", "„jutro”"},
        {"", "2027-02-01", "roku szkolnego 2026/2027"},
        {"", "2028-06-12", "od 2028-06-12 nie mieszczą się"},
        {"", "2028-01-17\n2028-02-14", "2028-01-17 i 2028-02-14"},
        {"2026-11-13 Wycieczka\n2026-11-31", "2028-01-17", "„2026-11-31”"}, // good values beside a bad one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        SchoolHarness h(&SilesianFile);
        SchoolCalendarWindow& w = h.open();
        chooseVoivodeship(w, QStringLiteral("mazowieckie"));
        w.daysOffEdit->setPlainText(QString::fromUtf8(c.daysOff));
        w.winterStartsEdit->setPlainText(QString::fromUtf8(c.starts));
        QTest::mouseClick(w.saveButton, Qt::LeftButton);

        ASSERT_EQ(h.platform.messages.size(), 1);
        EXPECT_TRUE(h.platform.messages[0].contains(QString::fromUtf8(c.named)))
            << h.platform.messages[0].toStdString();
        EXPECT_TRUE(h.platform.errors.isEmpty());
        EXPECT_EQ(readFileBytes(h.schoolPath()), SilesianFile);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.daysOffEdit->text(), QString::fromUtf8(c.daysOff));
        EXPECT_EQ(w.voivodeshipBox->currentText(), QStringLiteral("mazowieckie"));
        EXPECT_EQ(h.reasonInCalendar(SilesianWinter), QStringLiteral("Ferie zimowe"));
        EXPECT_EQ(h.reasonInCalendar(MasovianWinter), QString());
    }
}

// The file write-protected, or its folder missing: the standard error box gives the file's name and
// the system's reason, the old file stays, the window stays open and the calendar keeps its marks.
TEST(SchoolCalendarWindow, AWriteThatFailsIsShownAndKeepsTheWindowOpen) {
    for (const bool missingFolder : {false, true}) {
        SCOPED_TRACE(missingFolder ? "no folder Ustawienia" : "a write-protected file");
        SchoolHarness h(missingFolder ? nullptr : &SilesianFile);
        SchoolCalendarWindow& w = h.open();
        chooseVoivodeship(w, QStringLiteral("mazowieckie"));
        if (missingFolder) {
            QFile::remove(h.settingsPath());
            ASSERT_TRUE(QDir(h.folder.path()).rmdir(QStringLiteral("Ustawienia")));
            QTest::mouseClick(w.saveButton, Qt::LeftButton);
        } else {
            makeWritableForAnyone(h.schoolPath());
            WriteProtection protection(h.schoolPath());
            QTest::mouseClick(w.saveButton, Qt::LeftButton);
        }
        EXPECT_EQ(h.platform.errors,
                  QStringList{missingFolder ? QStringLiteral("Szkola.ini: Nie ma takiego pliku ani folderu")
                                            : QStringLiteral("Szkola.ini: Brak uprawnień")});
        if (!missingFolder) {
            EXPECT_EQ(readFileBytes(h.schoolPath()), SilesianFile);
            EXPECT_EQ(h.reasonInCalendar(SilesianWinter), QStringLiteral("Ferie zimowe"));
        } else {
            EXPECT_FALSE(QDir(h.folder.filePath(QStringLiteral("Ustawienia"))).exists());
        }
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.voivodeshipBox->currentText(), QStringLiteral("mazowieckie"));
        EXPECT_EQ(h.reasonInCalendar(MasovianWinter), QString());
    }
}
