/*
 * Drives the settings window TUstawienia through a started main window and checks what the pupil
 * would see and what reaches the settings file. A test usually lays down a file, starts the
 * harness, opens the window, changes controls by clicks, keys or direct calls, then compares the
 * file, the reported errors and the main window's state. The file is shared by the start-up, the
 * window's display and its store, so it must be in place before the start. Values pass to the main
 * window after a successful store, which also hides the window; closing it without storing changes
 * nothing.
 */
#include <algorithm>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatHint.h"
#include "controls/FlatMaskEdit.h"
#include "platform/PlikiINI.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// The tests compare whole files byte for byte, so the CRLF ends and the order of sections matter
// here: it is the order in which a store fills a fresh file. The test of a store failing half-way
// also counts on the first two sections coming first.
const QByteArray StandardSettings = "[Vardel - Menu]\r\nAutostart=1\r\n[Pomoc - Vardel]\r\nDymki=1\r\n"
                                    "[Menu programu Vardel]\r\nAnimacja=1\r\nOpoznienie=5\r\n"
                                    "[Rok szkolny]\r\nPoczatek=01-09\r\nKoniec=01-07\r\n"
                                    "[Przezroczystosc]\r\nWartosc=230\r\nWlacz=1\r\n";

// A main window started on a folder with the given settings file (none: no file).
struct SettingsHarness : MainWindowHarness {
    // The program reads its settings while starting, so the file has to be settled before start().
    // Passing settings together with withFolder = false makes no sense, as the file would have no
    // folder to go into.
    explicit SettingsHarness(const QByteArray* settings, bool withFolder = true) {
        // Removed first for two reasons: a null settings pointer must mean that no file exists,
        // and rmdir() below takes away a folder only when it is empty.
        QFile::remove(settingsPath());
        if (!withFolder)
            QDir(folder.path()).rmdir(QStringLiteral("Ustawienia"));
        if (settings != nullptr)
            writeFileBytes(settingsPath(), *settings);
        prepareQuietStart();
        start();
    }
    // Shows the harness's one window without a modal loop, so the test goes on at once. Calling it
    // again after a store or a close makes the window load the file's values anew, which several
    // tests rely on.
    TUstawienia& open() {
        settingsWindow->show();
        return *settingsWindow;
    }
    // Goes through the program's own INI reader. Where blanks or the order of lines matter, the
    // tests compare the file's bytes instead.
    QString read(const char* section, const char* key) const {
        return ReadIniString(QLatin1String(section), QLatin1String(key), settingsPath());
    }
};

} // namespace

TEST(SettingsWindow, ControlsAtTheirPlacesWithTheSchoolYearShownAndTheOthersHidden) {
    SettingsHarness h(&StandardSettings);
    TUstawienia& w = h.open();
    EXPECT_EQ(w.size(), QSize(366, 279));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ustawienia"));
    // Follows from Wartosc=230 with Wlacz=1 in the file: the value is a share of 255, here about
    // 0.90.
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 230.0 / 255.0);
    // These places are geometry(), counted from the control's parent; the next table counts from
    // the window.
    const struct {
        QWidget* control;
        QRect place;
        bool visible;
    } controls[] = {
        {w.Image1, {8, 8, 345, 48}, true},
        {w.Dymki, {16, 104, 121, 33}, true},
        {w.Animacja, {16, 176, 121, 17}, true},
        {w.Opoznienie, {16, 216, 121, 19}, true},
        {w.FlatSpeedButton4, {32, 248, 97, 25}, true},
        {w.FlatSpeedButton2, {136, 248, 145, 25}, true},
        {w.FlatSpeedButton1, {288, 248, 65, 25}, true},
        {w.schoolCalendarButton, {208, 200, 121, 22}, true},
        {w.Autostart, {16, 104, 121, 17}, false},
        {w.efekt_przezroczystosci, {208, 232, 145, 17}, false},
        {w.przezroczystosc, {208, 272, 121, 19}, false},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.place);
        EXPECT_EQ(c.control->isVisible(), c.visible);
    }
    // Width and height 0 mean that the size is not compared, which keeps the labels free of the
    // font's measure. A row must hold a QLabel or a QLineEdit, because the text is taken from one
    // of these two casts.
    const struct {
        QWidget* control;
        QRect place; // in the window, also for a box inside its frame
        bool visible;
        const char* text;
    } shown[] = {
        {w.Label2, {8, 80, 0, 0}, true, "Pomoc programu:"},
        {w.Label3, {8, 152, 0, 0}, true, "Menu programu:"},
        {w.Label5, {16, 200, 0, 0}, true, "Opóźnienie (w milisekundach)"},
        {w.Label4, {200, 80, 0, 0}, true, "Rok szkolny:"},
        {w.Label6, {208, 104, 0, 0}, true, "Początek:"},
        {w.Label7, {208, 152, 0, 0}, true, "Koniec:"},
        {w.poczatek_roku, {208, 120, 121, 19}, true, "01-09"},
        {w.koniec_roku, {208, 168, 121, 19}, true, "01-07"},
        {w.Label1, {8, 80, 0, 0}, false, "Vardel Menu:"},
        {w.Label8, {192, 208, 0, 0}, false, "Okna programu:"},
        {w.Label9, {208, 256, 0, 0}, false, "Przeźroczystość (1-255)"},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        // Some controls are children of a frame, so their own position would be counted from that
        // frame; mapTo() brings them all to window coordinates.
        const QPoint topLeft = c.control->mapTo(&w, QPoint());
        EXPECT_EQ(topLeft, c.place.topLeft());
        if (!c.place.size().isEmpty()) {
            EXPECT_EQ(c.control->size(), c.place.size());
        }
        EXPECT_EQ(c.control->isVisible(), c.visible);
        const auto* label = qobject_cast<QLabel*>(c.control);
        const auto* edit = qobject_cast<QLineEdit*>(c.control);
        EXPECT_EQ(label != nullptr ? label->text() : edit->text(), QString::fromUtf8(c.text));
        if (c.visible) { // nothing shown reaches beyond the window's frame
            // The rectangle leaves 3 pixels free on each side of the 366 by 279 window. It is
            // tested with sizeHint() and not the actual size, so a caption too long for its place
            // fails even if the label itself was cut to fit.
            EXPECT_TRUE(QRect(3, 3, 360, 273).contains(QRect(topLeft, c.control->sizeHint())));
        }
    }
    // The two date boxes take what their masks let through: digits, the separator between them.
    EXPECT_EQ(w.poczatek_roku->inputMask(), QStringLiteral("00-00;_"));
    EXPECT_EQ(w.koniec_roku->inputMask(), QStringLiteral("00-00;_"));
    // Four digits and the separator. In a Qt mask "0" is a digit that may be left out, so a
    // half-filled date is accepted and can be stored.
    EXPECT_EQ(w.poczatek_roku->maxLength(), 5);
    // The edits and check boxes lie on the window's sky blue; each edit keeps a visible line around it.
    const QColor skyBlue(0xA6, 0xCA, 0xF0);
    // A palette can be read from a hidden control, so przezroczystosc is checked here; the pixel
    // checks below leave it out because it is not drawn.
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(w.Opoznienie), static_cast<QLineEdit*>(w.poczatek_roku),
          static_cast<QLineEdit*>(w.koniec_roku), static_cast<QLineEdit*>(w.przezroczystosc)}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->palette().color(QPalette::Base), skyBlue);
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(w.Opoznienie), static_cast<QLineEdit*>(w.poczatek_roku),
                            static_cast<QLineEdit*>(w.koniec_roku)}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // The whole window is grabbed, not the edit, since the line lies just outside the edit's
        // rectangle. For poczatek_roku at (208, 120), 121 by 19, the samples at pixel ratio 1 are
        // (324, 129) inside, and (207, 119) and (329, 139) on the line.
        const QImage face = w.grab().toImage();
        const QPoint corner = edit->mapTo(&w, QPoint());
        const QPoint scaled = corner * face.devicePixelRatio();
        EXPECT_EQ(face.pixelColor(scaled + QPoint(edit->width() - 5, 9)), skyBlue); // inside, past the text
        EXPECT_NE(face.pixelColor(scaled - QPoint(1, 1)), skyBlue);                 // the line around it
        EXPECT_NE(face.pixelColor(scaled + QPoint(edit->width(), edit->height())), skyBlue);
    }
    for (QWidget* box : {static_cast<QWidget*>(w.Dymki), static_cast<QWidget*>(w.Animacja)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage face = w.grab().toImage();
        const QPoint free = box->mapTo(&w, QPoint(box->width() - 2, box->height() - 2)); // past the caption
        EXPECT_EQ(face.pixelColor(free * face.devicePixelRatio()), skyBlue);
    }
    EXPECT_EQ(w.FlatSpeedButton4->text(), QStringLiteral("Zapisz ustawienia"));
    EXPECT_EQ(w.FlatSpeedButton2->text(), QStringLiteral("Ustawienia standardowe"));
    EXPECT_EQ(w.Label5->text(), QStringLiteral("Opóźnienie (w milisekundach)"));
}

TEST(SettingsWindow, StandardValuesStoredOnAFreshFileInTheStoreOrder) {
    SettingsHarness h(nullptr);
    // Without a file the delay reads as an empty text, and its conversion to a number is reported
    // once during the start.
    ASSERT_EQ(h.platform.errors, QStringList{QStringLiteral("'' is not a valid integer value")});
    TUstawienia& w = h.open();
    for (QCheckBox* box :
         {static_cast<QCheckBox*>(w.Autostart), static_cast<QCheckBox*>(w.Dymki),
          static_cast<QCheckBox*>(w.Animacja), static_cast<QCheckBox*>(w.efekt_przezroczystosci)})
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(w.Opoznienie->text(), QString());
    EXPECT_EQ(w.przezroczystosc->text(), QString());

    // The first click just fills the controls with the standard values; the second writes them.
    // Both are needed before the file can be compared.
    QTest::mouseClick(w.FlatSpeedButton2, Qt::LeftButton);
    QTest::mouseClick(w.FlatSpeedButton4, Qt::LeftButton);
    EXPECT_EQ(readFileBytes(h.settingsPath()), StandardSettings);
    // The file the build lays beside the program is the same.
    EXPECT_EQ(readFileBytes(QStringLiteral(VARDEL_DEFAULT_SETTINGS)), StandardSettings);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(h.platform.errors.size(), 1); // the start-up's only
    // The side panel takes the stored animation and delay straight away, with no new start.
    EXPECT_TRUE(h.form->sidePanel().motion().animation);
    EXPECT_EQ(h.form->sidePanel().motion().delay, 5);
}

TEST(SettingsWindow, ValuesAreReadAsStoredAndNumbersStoredAsNumbers) {
    // Sections stand in another order than a store would give them, with a comment line and a
    // foreign section between, to show that a store changes values in place and keeps the rest.
    const QByteArray odd =
        "; ustawienia ucznia\r\n[Pomoc - Vardel]\r\nDymki=true\r\n[Vardel - Menu]\r\nAutostart=01\r\n"
        "[Inne]\r\nklucz=zostaje\r\n[Menu programu Vardel]\r\nAnimacja=1\r\nOpoznienie=7\r\n"
        "[Przezroczystosc]\r\nWlacz=1\r\nWartosc=abc\r\n";
    SettingsHarness h(&odd);
    TUstawienia& w = h.open();
    // A box is checked for the exact text "1"; "true" and "01" both count as unchecked.
    EXPECT_FALSE(w.Dymki->isChecked());
    EXPECT_FALSE(w.Autostart->isChecked());
    EXPECT_TRUE(w.Animacja->isChecked());
    EXPECT_TRUE(w.efekt_przezroczystosci->isChecked());
    EXPECT_EQ(w.Opoznienie->text(), QStringLiteral("7"));
    EXPECT_EQ(w.przezroczystosc->text(), QStringLiteral("abc"));

    // Text that is no 32-bit integer is stored as 10: 2147483648 is one too large, while
    // -2147483648 just fits. Readable numbers are stored in plain form, so "007" becomes 7. The
    // range used for pauses is narrower than the stored one: 1001 stays in the file but works as
    // 1000, and -20 works as 0.
    const struct {
        const char* typed;
        const char* stored;
    } delays[] = {{"", "10"},           {"pięć", "10"},
                  {"007", "7"},         {"-20", "-20"},
                  {"2147483648", "10"}, {"-2147483648", "-2147483648"},
                  {" 12 ", "12"},       {"2000000000", "2000000000"},
                  {"1001", "1001"}};
    for (const auto& d : delays) {
        SCOPED_TRACE(d.typed);
        // Every successful store hides the window, so each round has to show it again before
        // typing.
        h.open();
        w.Opoznienie->setText(QString::fromUtf8(d.typed));
        w.FlatSpeedButton4Click();
        EXPECT_EQ(h.read("Menu programu Vardel", "Opoznienie"), QLatin1String(d.stored));
        // The delay used is held to 0..1000 ms; the stored text stays as written.
        EXPECT_EQ(h.form->sidePanel().motion().delay, std::clamp(QByteArray(d.stored).toInt(), 0, 1000));
    }
    // The "abc" shown in the transparency box was replaced by the standard 230 on the first store,
    // just as an unreadable delay is replaced by 10.
    EXPECT_EQ(h.read("Przezroczystosc", "Wartosc"), QStringLiteral("230"));
    const QByteArray file = readFileBytes(h.settingsPath());
    EXPECT_TRUE(file.startsWith(
        "; ustawienia ucznia\r\n[Pomoc - Vardel]\r\nDymki=0\r\n[Vardel - Menu]\r\nAutostart=0\r\n"
        "[Inne]\r\nklucz=zostaje\r\n"))
        << file.toStdString();
    // The file had no such section, so the store added it. The untouched masks give two blanks,
    // the separator and two blanks.
    EXPECT_TRUE(
        file.contains("[Rok szkolny]\r\nPoczatek=  -  \r\nKoniec=  -  \r\n")); // empty day-and-month fields
    // The start found a readable delay of 7, and bad input in the window is replaced without a
    // report.
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

// The school year's days typed into the two boxes are stored as the boxes show them, and the window
// "Średnie ocen" takes its year from them; what cannot be a day keeps 1 September or 30 June.
TEST(SettingsWindow, TheSchoolYearTypedInIsStoredAndDrawsTheAveragesYear) {
    // The start day picks the year by comparison with today: 1 March has passed on 5 March 2004,
    // so that year begins in 2004 and ends in February 2005; 6 March is still to come, so it began
    // in 2003. In the last row the masks drop the letters, leaving 0110 and 2512.
    const struct {
        const char* start; // typed
        const char* end;
        const char* storedStart;
        const char* storedEnd;
        const char* year; // in the averages window, today being 5 March 2004
    } cases[] = {
        // The standard days, and days that do not read, are no days of the pupil's: the real first and
        // last day of classes.
        {"0109", "0107", "01-09", "01-07", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"1509", "2006", "15-09", "20-06", "Rok szkolny 2003/2004: od 15 września 2003 do 20 czerwca 2004"},
        {"0103", "2802", "01-03", "28-02", "Rok szkolny 2004/2005: od 1 marca 2004 do 28 lutego 2005"},
        {"0603", "3112", "06-03", "31-12", "Rok szkolny 2003/2004: od 6 marca 2003 do 31 grudnia 2003"},
        {"3102", "3206", "31-02", "32-06", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"1", "", "1 -  ", "  -  ", "Rok szkolny 2003/2004: od 1 września 2003 do 25 czerwca 2004"},
        {"ab01cd10", "x2y5z12", "01-10", "25-12",
         "Rok szkolny 2003/2004: od 1 października 2003 do 25 grudnia 2003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedStart);
        SettingsHarness h(&StandardSettings);
        TUstawienia& w = h.open();
        for (const auto& [box, typed] :
             {std::pair{w.poczatek_roku, c.start}, std::pair{w.koniec_roku, c.end}}) {
            ASSERT_TRUE(box->isVisible());
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 9));
            // The box still holds the date loaded from the file. It is emptied, and the cursor set
            // back to the first digit, so that the typed characters fill the mask from its start.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            box->setCursorPosition(0);
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
        QTest::mouseClick(w.FlatSpeedButton4, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        // The file keeps the blanks of a box not filled in; reading a value takes the blanks around it off.
        EXPECT_EQ(h.read("Rok szkolny", "Poczatek"), QString::fromLatin1(c.storedStart).trimmed());
        EXPECT_EQ(h.read("Rok szkolny", "Koniec"), QString::fromLatin1(c.storedEnd).trimmed());
        // Only the two values changed, in their places.
        QByteArray expected = StandardSettings;
        // The replaced text occurs once in the standard file, so any other difference, such as a
        // moved section, fails the comparison.
        expected.replace("Poczatek=01-09\r\nKoniec=01-07",
                         QByteArray(QByteArray("Poczatek=") + c.storedStart + "\r\nKoniec=" + c.storedEnd));
        EXPECT_EQ(readFileBytes(h.settingsPath()), expected);

        h.averagesWindow->show();
        EXPECT_EQ(h.averagesWindow->yearLabel->text(), QString::fromUtf8(c.year));
        h.averagesWindow->close();
        // Shown again, the settings window brings back what was stored.
        h.open();
        // QLineEdit's text() leaves out a mask's blanks, so an unfinished "1 -  " can be told
        // apart only by maskedText(). The trimmed value read from the file gets its blanks back
        // from the mask.
        EXPECT_EQ(w.poczatek_roku->maskedText(), QLatin1String(c.storedStart));
        EXPECT_EQ(w.koniec_roku->maskedText(), QLatin1String(c.storedEnd));
    }
}

TEST(SettingsWindow, StandardValuesThenCloseLeaveTheFileAsItWas) {
    const QByteArray stored = "[Pomoc - Vardel]\r\nDymki=0\r\n[Menu programu Vardel]\r\nOpoznienie=40\r\n";
    SettingsHarness h(&stored);
    TUstawienia& w = h.open();
    // Changes the controls alone: the hint box turns checked here, yet the file keeps Dymki=0, and
    // the next opening shows that again.
    w.FlatSpeedButton2Click();
    EXPECT_TRUE(w.Dymki->isChecked());
    QTest::mouseClick(w.FlatSpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readFileBytes(h.settingsPath()), stored);
    h.open();
    EXPECT_FALSE(w.Dymki->isChecked());
    EXPECT_EQ(w.Opoznienie->text(), QStringLiteral("40"));
}

TEST(SettingsWindow, AFailedStoreKeepsTheWindowOpenAndAppliesNothing) {
    SettingsHarness missingFolder(nullptr, false);
    // The start without a file has reported its missing delay; clearing that leaves the store's
    // error alone in the list.
    missingFolder.platform.errors.clear();
    TUstawienia& w = missingFolder.open();
    w.FlatSpeedButton2Click();
    w.FlatSpeedButton4Click();
    EXPECT_EQ(missingFolder.platform.errors,
              QStringList{QStringLiteral("Unable to write to ") + missingFolder.settingsPath()});
    EXPECT_TRUE(w.isVisible());
    // Still the value from the start without settings, not the standard 5 that the window shows.
    EXPECT_EQ(missingFolder.form->sidePanel().motion().delay, 0);
    EXPECT_FALSE(QDir(missingFolder.folder.filePath(QStringLiteral("Ustawienia"))).exists());

    // A write that fails half-way through the store: the values written before it stay.
    SettingsHarness halfWay(nullptr);
    halfWay.platform.errors.clear();
    TUstawienia& u = halfWay.open();
    u.FlatSpeedButton2Click();
    {
        // The first two sections take 57 bytes, so the header of the third no longer fits. The
        // block ends the limit before the file is read back and further work is done.
        FileSizeLimit limit(60); // room for the first two sections only
        u.FlatSpeedButton4Click();
    }
    EXPECT_EQ(halfWay.platform.errors,
              QStringList{QStringLiteral("Unable to write to ") + halfWay.settingsPath()});
    EXPECT_EQ(readFileBytes(halfWay.settingsPath()),
              QByteArray("[Vardel - Menu]\r\nAutostart=1\r\n[Pomoc - Vardel]\r\nDymki=1\r\n"));
    EXPECT_TRUE(u.isVisible());
    // Animation stays off although the store had begun: nothing is applied to the panel unless all
    // values were written.
    EXPECT_FALSE(halfWay.form->sidePanel().motion().animation);

    SettingsHarness readOnly(&StandardSettings);
    TUstawienia& v = readOnly.open();
    v.Opoznienie->setText(QStringLiteral("99"));
    {
        WriteProtection protection(readOnly.settingsPath());
        v.FlatSpeedButton4Click();
    }
    EXPECT_EQ(readOnly.platform.errors.size(), 1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(readFileBytes(readOnly.settingsPath()), StandardSettings);
    // The delay from the start stays in force; the 99 typed into the window is neither stored nor
    // used.
    EXPECT_EQ(readOnly.form->sidePanel().motion().delay, 5);
}

TEST(SettingsWindow, DayAndMonthFieldsTakeTheRegionalDateSeparator) {
    SettingsHarness dashes(nullptr);
    dashes.open().FlatSpeedButton2Click();
    EXPECT_EQ(dashes.settingsWindow->poczatek_roku->text(), QStringLiteral("01-09"));

    // SettingsHarness starts the program in its constructor, which would be too late here: the
    // separator has to be set before start().
    MainWindowHarness dots;
    dots.platform.regional.dateSeparator = QLatin1Char('.');
    dots.start();
    TUstawienia& w = *dots.settingsWindow;
    w.show();
    w.FlatSpeedButton2Click();
    w.FlatSpeedButton4Click();
    EXPECT_EQ(ReadIniString(QStringLiteral("Rok szkolny"), QStringLiteral("Poczatek"), dots.settingsPath()),
              QStringLiteral("01.09"));
    EXPECT_EQ(ReadIniString(QStringLiteral("Rok szkolny"), QStringLiteral("Koniec"), dots.settingsPath()),
              QStringLiteral("01.07"));
}

TEST(SettingsWindow, StoringWithoutHintsStopsTheMainWindowsHintsAtOnce) {
    SettingsHarness h(&StandardSettings);
    // Sends the tooltip event directly, so no hover time has to pass, and tells whether a hint is
    // showing once the event is handled. A hint left from an earlier call would make the answer
    // true, hence the click between the two calls.
    const auto askForHint = [&h] {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5),
                        h.form->entryEditor().testField()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(h.form->entryEditor().testField(), &help);
        return h.form->FlatHint1->visibleHint() != nullptr;
    };
    EXPECT_TRUE(askForHint());
    QTest::mouseClick(h.form->entryEditor().testField(), Qt::LeftButton); // the click takes the hint away
    TUstawienia& w = h.open();
    w.Dymki->setChecked(false);
    w.FlatSpeedButton4Click();
    EXPECT_FALSE(askForHint());
}

TEST(SettingsWindow, StartUpWithoutADelayReportsOnceAndKeepsHints) {
    // Dymki=0 stands in the file, yet the hints stay on below: when the delay cannot be read, this
    // start takes over the animation but does not switch the hints off.
    const QByteArray noDelay = "[Pomoc - Vardel]\r\nDymki=0\r\n[Menu programu Vardel]\r\nAnimacja=1\r\n";
    SettingsHarness h(&noDelay);
    EXPECT_EQ(h.platform.errors, QStringList{QStringLiteral("'' is not a valid integer value")});
    EXPECT_TRUE(h.form->sidePanel().motion().animation);
    EXPECT_EQ(h.form->sidePanel().motion().delay, 0);
    EXPECT_TRUE(h.form->FlatHint1->hintsShown());
    EXPECT_TRUE(h.platform.messages.isEmpty());

    const QByteArray letters = "[Menu programu Vardel]\r\nOpoznienie=szybko\r\n";
    SettingsHarness l(&letters);
    // The report quotes the text found in the file, so letters and a missing value give different
    // messages.
    EXPECT_EQ(l.platform.errors, QStringList{QStringLiteral("'szybko' is not a valid integer value")});
}

TEST(SettingsWindow, TheSettingsButtonShowsTheWindowModally) {
    SettingsHarness h(&StandardSettings);
    bool wasModal = false;
    // Has to be queued before the button call, which blocks in the modal window's own event loop.
    // The timer fires inside that loop, notes the state and closes the window; without the closing
    // the call would never return.
    QTimer::singleShot(0, h.settingsWindow, [&] {
        wasModal = h.settingsWindow->isModal() && h.settingsWindow->isVisible();
        h.settingsWindow->FlatSpeedButton1Click();
    });
    h.form->FlatButton29Click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(h.settingsWindow->isVisible());
}

// A settings file without end (a link to /dev/zero) or a FIFO: the start reads it as no settings
// file, the settings window opens on empty values, and its store says it cannot write and leaves
// the thing in the file's place as it was.
TEST(SettingsWindow, ASettingsFileWithoutEndOrAFifoIsNoSettingsFileAndIsNeverReplaced) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        MainWindowHarness h;
        // Neither mkfifo() nor QFile::link() replaces an existing file, so the place must be free
        // first.
        QFile::remove(h.settingsPath());
        if (fifo)
            ASSERT_EQ(mkfifo(QFile::encodeName(h.settingsPath()).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), h.settingsPath()));
        h.prepareQuietStart();
        h.start();
        // The same single report as with no file at all. Reading /dev/zero to its end would never
        // finish, and opening a FIFO for reading normally waits for a writer, so a start that
        // tried either would hang here.
        EXPECT_EQ(h.platform.errors, QStringList{QStringLiteral("'' is not a valid integer value")});
        TUstawienia& w = *h.settingsWindow;
        w.show();
        EXPECT_EQ(w.Opoznienie->text(), QString());
        w.Opoznienie->setText(QStringLiteral("5"));
        w.FlatSpeedButton4Click();
        // One error from the start and one from the store.
        EXPECT_EQ(h.platform.errors.size(), 2);
        EXPECT_EQ(h.platform.errors.back(), QStringLiteral("Unable to write to ") + h.settingsPath());
        EXPECT_EQ(QFileInfo(h.settingsPath()).isSymLink(), !fifo);
        // isFile() follows a link, so it is false for the device behind the link as well as for
        // the FIFO; it would turn true if the store had put a regular file there.
        EXPECT_FALSE(QFileInfo(h.settingsPath()).isFile());
    }
}
