/*
 * Opens the print preview from the main window and checks both what the pupil sees and what
 * reaches the paper. Apart from the layout test, which builds the controls without showing them,
 * each test goes through showPreview and does its work in a step run while the preview is up. The
 * harness's platform answers for the desktop: with printPdfPath unset the print dialog is
 * cancelled, with it set the page goes to that PDF. So the path has to be set before the print
 * button is pressed. The PDF is then read back as pictures, as text or as a list of picture sizes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "support/ControlPlaces.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

const QColor FrameBlue(0x00, 0x4E, 0x98);
const QColor ButtonBorder(0x24, 0x78, 0xD5);

// The texts of the preview's value labels, in the order of the entry's fields.
QStringList valueTexts(const Tdrukuj_wpis& preview) {
    // The order here is what the expected lists rely on: date, test, two quizzes, eight subjects,
    // eight marks and the note, 21 texts in all.
    QStringList texts{preview.data_lbl->text(), preview.spr_lbl->text(), preview.kartk1_lbl->text(),
                      preview.kartk2_lbl->text()};
    for (QLabel* label : preview.SubjectLabels)
        texts << label->text();
    for (QLabel* label : preview.MarkLabels)
        texts << label->text();
    texts << preview.inne_lbl->text();
    return texts;
}

// Shows the preview from the main window as the pupil does, runs `whileShown` in it and closes it.
template <typename Step> void showPreview(MainWindowHarness& h, Step whileShown) {
    // Closing is a callable of its own, so a step that ends early, by a return or a failed ASSERT,
    // leaves only its own lambda and not the test.
    whileShownModally(
        *h.printPreview, [&] { h.form->FlatButton2Click(); }, whileShown,
        [](Tdrukuj_wpis& preview) { preview.FlatSpeedButton1->click(); }); // "Zamknij"
}

// Every page of a PDF as a picture at 96 dots an inch, the screen's size.
QList<QImage> renderPdf(const QString& pdf, const QString& folder) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Throwing makes a missing tool fail the test with its reason; an empty list would look like a
    // print without pages.
    if (pdftoppm.isEmpty())
        throw std::runtime_error("pdftoppm (poppler-utils) is not installed");
    // pdftoppm adds the page number and ".png" to this prefix, so the folder must hold no other
    // pictures whose names begin with "page".
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    if (QProcess::execute(
            pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdf, prefix}) != 0)
        throw std::runtime_error("pdftoppm failed");
    QList<QImage> pages;
    // Sorting by name gives page order because pdftoppm pads the page numbers to equal length.
    const QStringList files = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages << QImage(QDir(folder).filePath(file));
    return pages;
}

// Each channel may differ by the tolerance on its own. With the default 24, FrameBlue (0, 78, 152)
// takes red up to 24, so ButtonBorder with its red of 36 is not mistaken for the frame.
bool near(QRgb pixel, const QColor& color, int tolerance = 24) {
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance &&
           qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}

// The smallest rectangle holding every pixel of the colour.
QRect boundsOf(const QImage& image, const QColor& color) {
    // A null rectangle adds nothing to a union, so the first match sets the bounds: pixels at (2,
    // 3) and (5, 4) give a rectangle at (2, 3) of 4 x 2. With no match it stays null and its width
    // is 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), color))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Uses a tolerance of 10, closer than near's default, since it has to tell flat areas from blended
// edges. The area must lie inside the image, as QImage::pixel has no defined result outside it.
int countOf(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), color, 10) ? 1 : 0;
    return count;
}

// Pixels darker than mid grey: lettering and lines.
int darkPixels(const QImage& image, const QRect& area) {
    // The limit works on brightness, not hue: FrameBlue has a grey of 62 and counts as dark, the
    // sky blue background has 195 and does not. Areas to be searched for lettering must therefore
    // keep clear of the frame.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

// Leaves a full entry in the form without storing it. Only the plain ASCII subject is typed as
// keys; the other texts are set directly, since QTest::keyClicks cannot carry letters such as "ę".
void fillEntry(TForm1& form) {
    QTest::keyClicks(form.entryEditor().testField(), QStringLiteral("Matematyka"));
    form.entryEditor().quizFields()[0]->setText(QStringLiteral("Język polski"));
    form.entryEditor().quizFields()[1]->setText(QStringLiteral("Fizyka"));
    for (int row = 0; row < 8; ++row) {
        form.entryEditor().subjectFields()[row]->setText(QStringLiteral("Przedmiot %1").arg(row + 1));
        form.entryEditor().markFields()[row]->setText(QStringLiteral("5 4+ %1").arg(row + 1));
    }
    form.entryEditor().noteField()->setWindowsText(QStringLiteral("Zabrać strój na WF.\r\nOddać książkę."));
}

} // namespace

TEST(PrintPreview, ControlsSitAtTheirPlaces) {
    MainWindowHarness h;
    h.start();
    Tdrukuj_wpis& preview = *h.printPreview;
    preview.ensureControlsBuilt(); // inspected before its first showing
    EXPECT_EQ(preview.size(), QSize(500, 465));
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Drukuj wpis"));
    EXPECT_EQ(preview.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
    // The first four strips make a closed frame 3 pixels thick: the sides start at 3 and end at 3
    // + 459 = 462, where the bottom strip begins, and 497 + 3 reaches the full width of 500.
    const std::vector<ControlPlace> places = {
        {"Panel8", {0, 0, 500, 3}},
        {"Panel9", {0, 462, 500, 3}},
        {"Panel7", {0, 3, 3, 459}},
        {"Panel6", {497, 3, 3, 459}},
        {"Panel1", {24, 24, 449, 401}},
        {"Image2", {24, 0, 399, 114}},
        {"inne_lbl", {256, 176, 185, 217}},
        {"FlatSpeedButton2", {336, 432, 65, 25}},
        {"FlatSpeedButton1", {408, 432, 65, 25}},
    };
    expectControlsAt(preview, places);
    // Only positions are listed, not sizes, because the value labels change width with their
    // texts. Places are relative to the label's parent. Of the subject and mark rows the first and
    // the last are checked: 264 + 7 * 16 = 376 puts the rows 16 pixels apart.
    const struct {
        const char* name;
        QPoint place;
        bool bold;
        const char* caption;
    } labels[] = {
        {"Label1", {8, 128}, true, "Data: "},       {"data_lbl", {40, 128}, true, ""},
        {"Label2", {8, 160}, true, "Sprawdzian:"},  {"spr_lbl", {80, 160}, false, ""},
        {"Label5", {8, 184}, true, "Kartkówka 1:"}, {"kartk1_lbl", {85, 184}, false, ""},
        {"Label6", {8, 200}, true, "Kartkówka 2:"}, {"kartk2_lbl", {85, 200}, false, ""},
        {"Label7", {8, 240}, true, "Oceny:"},       {"p1_lbl", {8, 264}, false, ""},
        {"o1_lbl", {150, 264}, false, ""},          {"p8_lbl", {8, 376}, false, ""},
        {"o8_lbl", {150, 376}, false, ""},          {"Label3", {256, 160}, true, "Inne:"},
    };
    for (const auto& l : labels) {
        auto* label = preview.Panel1->findChild<QLabel*>(QString::fromLatin1(l.name));
        // Has to stop the test, since the lines below use the pointer.
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->pos(), l.place) << l.name;
        EXPECT_EQ(label->font().bold(), l.bold) << l.name;
        // The captions hold Polish letters in UTF-8, which fromLatin1 would split into wrong
        // characters; the control names are plain ASCII.
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
    }
    EXPECT_TRUE(preview.inne_lbl->wordWrap());
}

TEST(PrintPreview, TheLeftButtonOnTheBackgroundThePaperOrTheBannerDragsTheWindow) {
    MainWindowHarness h;
    h.start();
    showPreview(h, [&](Tdrukuj_wpis& preview) {
        for (QWidget* place : {static_cast<QWidget*>(&preview), static_cast<QWidget*>(preview.Panel1),
                               static_cast<QWidget*>(preview.Image2)}) {
            // The point (12, 12) lies on bare background in the window, between the 3-pixel frame
            // and the paper at 24, and left of the banner on the paper. The right click comes
            // first and must start no move.
            QTest::mouseClick(place, Qt::RightButton, {}, QPoint(12, 12));
            QTest::mousePress(place, Qt::LeftButton, {}, QPoint(12, 12));
            QTest::mouseRelease(place, Qt::LeftButton, {}, QPoint(12, 12));
        }
        // Three entries for three places show that the right clicks added none, and each entry is
        // the preview itself, not the child that was pressed.
        EXPECT_EQ(h.platform.windowMoves, (QList<QWidget*>{&preview, &preview, &preview}));
    });
}

TEST(PrintPreview, ShowsTheUnsavedEntryAndEveryShowingTheDayThenOnScreen) {
    MainWindowHarness h;
    // Both files have to be there before start(). The stored record is for 8 March while the form
    // opens on 5 March, so the texts of the first showing can come only from the form.
    writeFileBytes(h.planPath(), planRecord());
    writeFileBytes(h.diaryPath(), diaryRecord(QStringLiteral("2004-03-08"), QStringLiteral("Biologia")));
    TForm1& form = h.start();
    fillEntry(form); // typed, not stored
    showPreview(h, [](Tdrukuj_wpis& preview) {
        QStringList expected{QStringLiteral("5 marzec 2004"), QStringLiteral("Matematyka"),
                             QStringLiteral("Język polski"), QStringLiteral("Fizyka")};
        for (int row = 1; row <= 8; ++row)
            expected << QStringLiteral("Przedmiot %1").arg(row);
        for (int row = 1; row <= 8; ++row)
            expected << QStringLiteral("5 4+ %1").arg(row);
        // The note was set with "\r\n" and the label holds a bare "\n".
        expected << QStringLiteral("Zabrać strój na WF.\nOddać książkę.");
        EXPECT_EQ(valueTexts(preview), expected);
        // Value labels fit their texts, bold captions stay.
        EXPECT_GE(preview.spr_lbl->width(), preview.spr_lbl->sizeHint().width());
        EXPECT_EQ(preview.Label2->text(), QStringLiteral("Sprawdzian:"));
    });
    // Showing the preview must not store the entry. The existence test comes first so that a
    // missing diary is not read.
    EXPECT_FALSE(QFileInfo::exists(h.diaryPath()) && readFileBytes(h.diaryPath()).contains("Matematyka"));

    h.clickDay(QDate(2004, 3, 8));
    showPreview(h, [](Tdrukuj_wpis& preview) {
        QStringList expected{QStringLiteral("8 marzec 2004"), QStringLiteral("Biologia")};
        // Blank are the two quizzes, eight subjects, eight marks and the note: 2 + 8 + 8 + 1 = 19.
        // Texts left over from the first showing would turn up here.
        for (int i = 0; i < 19; ++i)
            expected << QString();
        EXPECT_EQ(valueTexts(preview), expected);
    });
}

TEST(PrintPreview, ALongNoteWrapsAtTheLabelsWidthAndIsCutBelow) {
    MainWindowHarness h;
    TForm1& form = h.start();
    // Thirty words of six characters, the line break and "koniec" make 188 characters, which fits
    // the note's 255.
    QString note;
    for (int i = 0; i < 30; ++i)
        note += QStringLiteral("słowo ");
    note += QStringLiteral("\r\nkoniec");
    form.entryEditor().noteField()->setWindowsText(note);
    showPreview(h, [](Tdrukuj_wpis& preview) {
        EXPECT_EQ(preview.inne_lbl->size(), QSize(185, 217));
        // The text has a single line break, so unwrapped it would take two lines; a height above
        // three lines of 13 pixels needs wrapping.
        EXPECT_GT(preview.inne_lbl->heightForWidth(185), 13 * 3); // several lines at 185 pixels
        EXPECT_TRUE(preview.inne_lbl->text().endsWith(QStringLiteral("\nkoniec")));
    });
    QString lines; // a note of many short lines, stored in full, is longer than the label
    for (int line = 1; line <= 30; ++line)
        lines += QStringLiteral("wiersz %1\r\n").arg(line);
    form.entryEditor().noteField()->setWindowsText(lines.left(255));
    showPreview(h, [](Tdrukuj_wpis& preview) {
        EXPECT_GT(preview.inne_lbl->heightForWidth(185), 217); // more than shows
        EXPECT_EQ(preview.inne_lbl->size(), QSize(185, 217));
    });
}

// The page comes out of a real PDF printer through the same placement as on paper: rendered at the
// screen's 96 dots an inch it is the window at its on-screen size, with the paper and no buttons.
TEST(PrintPreview, PrintingGivesOnePageOfTheWindowAtScreenSizeWithoutButtons) {
    MainWindowHarness h;
    TForm1& form = h.start();
    fillEntry(form);
    QTemporaryDir out;
    // Setting the path is what makes the fake dialog confirm.
    h.platform.printPdfPath = out.filePath(QStringLiteral("wpis.pdf"));
    showPreview(h, [&](Tdrukuj_wpis& preview) {
        QTest::mouseClick(preview.FlatSpeedButton2, Qt::LeftButton);
        EXPECT_TRUE(preview.FlatSpeedButton1->isVisible());
        EXPECT_TRUE(preview.FlatSpeedButton2->isVisible());
    });
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_EQ(h.platform.printedDocuments, QStringList{QStringLiteral("Drukuj wpis")});
    ASSERT_EQ(h.platform.printedImages.size(), 1);
    EXPECT_EQ(h.platform.printedImages[0].size(), QSize(500, 465));

    const QList<QImage> pages = renderPdf(h.platform.printPdfPath, out.path());
    ASSERT_EQ(pages.size(), 1);
    const QImage& page = pages[0];
    // The blue frame is the window's outer edge, so its bounds find the window wherever the page's
    // margins put it. The points below are offsets from its corner, in screen pixels because the
    // page is rendered at 96 dots.
    const QRect window = boundsOf(page, FrameBlue);
    EXPECT_NEAR(window.width(), 500, 1);
    EXPECT_NEAR(window.height(), 465, 1);
    // The paper is white inside its black border, the banner's dark top line lies on it.
    EXPECT_TRUE(near(page.pixel(window.topLeft() + QPoint(40, 150)), Qt::white));
    // Five pixels from x = 22 to 26 cross the paper's left edge at 24, so the border is found even
    // if rounding shifts it by one.
    EXPECT_GE(darkPixels(page, QRect(window.topLeft() + QPoint(22, 200), QSize(5, 1))), 1);
    // Where the buttons stand on screen the page is plain sky blue.
    const QRect buttons(window.topLeft() + QPoint(336, 432), QSize(137, 25));
    EXPECT_EQ(countOf(page, buttons, ButtonBorder), 0);
    // More than 3082 of the 3425 pixels must be background, which also rules out a button drawn
    // without its border.
    EXPECT_GT(countOf(page, buttons, QColor(0xA6, 0xCA, 0xF0)), buttons.width() * buttons.height() * 9 / 10);
    // The entry's texts are on the paper: dark pixels in the test subject's place.
    const QRect subject(window.topLeft() + QPoint(24 + 80, 24 + 160), QSize(60, 13));
    EXPECT_GT(darkPixels(page, subject), 10);
    // The counterpart of the check above: a strip between the rows at 128 and 160 has no dark
    // pixels, so those found at the subject come from its letters.
    const QRect emptyPlace(window.topLeft() + QPoint(24 + 80, 24 + 140), QSize(60, 13));
    EXPECT_EQ(darkPixels(page, emptyPlace), 0);
}

TEST(PrintPreview, ACancelledDialogPrintsNothingAndAFailedPrintIsReported) {
    MainWindowHarness h;
    h.start();
    showPreview(h, [&](Tdrukuj_wpis& preview) {
        preview.FlatSpeedButton2Click(); // the fake dialog is cancelled
        EXPECT_TRUE(h.platform.printedDocuments.isEmpty());
        EXPECT_TRUE(h.platform.errors.isEmpty());
        EXPECT_TRUE(preview.FlatSpeedButton1->isVisible());
        EXPECT_TRUE(preview.FlatSpeedButton2->isVisible());

        // A set path confirms the dialog, but the folder is missing and the printer cannot write
        // there. The error list was empty before, so one entry means one report.
        h.platform.printPdfPath = QStringLiteral("/nonexistent-folder/wpis.pdf");
        preview.FlatSpeedButton2Click();
        EXPECT_EQ(h.platform.errors.size(), 1);
        EXPECT_TRUE(preview.isVisible());
        EXPECT_TRUE(preview.FlatSpeedButton1->isVisible());
        EXPECT_TRUE(preview.FlatSpeedButton2->isVisible());
    });
}

// Counts the times a control is hidden.
class HideCounter : public QObject {
public:
    // The watched control becomes the parent and deletes the counter with itself, so a plain new
    // needs no delete.
    explicit HideCounter(QWidget* control) : QObject(control) { control->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ++hides;
        // The base class returns false, so the event goes on to the control and counting does not
        // change what it does.
        return QObject::eventFilter(watched, event);
    }
    int hides = 0;
};

// While the print dialog is up the window is as the pupil left it, buttons and all; a cancelled
// dialog hides nothing at any moment. Only the page leaves the buttons out: the confirmed print has
// none where they stand, and the window still shows them afterwards.
TEST(PrintPreview, TheButtonsStayWhileTheDialogIsUpAndOnlyThePageLeavesThemOut) {
    const struct {
        const char* name;
        bool confirmed;
    } cases[] = {{"cancelled", false}, {"confirmed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        TForm1& form = h.start();
        fillEntry(form);
        QTemporaryDir out;
        if (c.confirmed)
            h.platform.printPdfPath = out.filePath(QStringLiteral("wpis.pdf"));
        showPreview(h, [&](Tdrukuj_wpis& preview) {
            // The same rectangle serves for the grabbed window and the printed picture, as both
            // have the window's coordinates.
            const QRect buttons = preview.FlatSpeedButton2->geometry() | preview.FlatSpeedButton1->geometry();
            const QImage before = preview.grab().toImage();
            // Shows that the colour search finds the buttons when they are there; without it the
            // zero on the page would prove nothing.
            ASSERT_GT(countOf(before, buttons, ButtonBorder), 0);
            HideCounter* counters[] = {new HideCounter(preview.FlatSpeedButton1),
                                       new HideCounter(preview.FlatSpeedButton2)};
            QList<bool> visibleAtDialog;
            // Runs while the print button's handler is calling the desktop. The list must end up
            // as exactly two values, so this also checks that the hook ran once.
            h.platform.onDesktopCall = [&] {
                visibleAtDialog << preview.FlatSpeedButton1->isVisible()
                                << preview.FlatSpeedButton2->isVisible();
            };
            QTest::mouseClick(preview.FlatSpeedButton2, Qt::LeftButton);
            // The hook refers to locals of this step and must be gone before they are.
            h.platform.onDesktopCall = nullptr;

            EXPECT_EQ(visibleAtDialog, (QList<bool>{true, true}));
            EXPECT_TRUE(preview.FlatSpeedButton1->isVisible());
            EXPECT_TRUE(preview.FlatSpeedButton2->isVisible());
            EXPECT_EQ(preview.grab().toImage(), before) << "the window looks different after printing";
            if (!c.confirmed) {
                // Read while the preview is still up, because closing it sends hide events to its
                // visible children as well.
                EXPECT_EQ(counters[0]->hides + counters[1]->hides, 0);
                EXPECT_TRUE(h.platform.printedDocuments.isEmpty());
                // Leaves only this step: the preview is still closed, the error check below still
                // runs and the loop goes on to the confirmed case.
                return;
            }
            EXPECT_EQ(h.platform.printedDocuments, QStringList{QStringLiteral("Drukuj wpis")});
            ASSERT_EQ(h.platform.printedImages.size(), 1);
            const QImage& page = h.platform.printedImages[0];
            EXPECT_EQ(countOf(page, buttons, ButtonBorder), 0) << "a button is on the page";
            EXPECT_GT(countOf(page, buttons, QColor(0xA6, 0xCA, 0xF0)),
                      buttons.width() * buttons.height() * 9 / 10);
        });
        EXPECT_TRUE(h.platform.errors.isEmpty());
    }
}

// The entry goes to paper as text, its captions' letters as sharp as Qt draws them straight at the
// page's resolution rather than a 96-dpi picture scaled up.
TEST(PrintPreview, ThePrintedEntryIsTextAsSharpAsTheLettersDrawnAtThePagesResolution) {
    MainWindowHarness h;
    TForm1& form = h.start();
    fillEntry(form);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("wpis.pdf"));
    h.platform.printPdfPath = pdf;
    // Used after the preview has closed, so the label has to outlive the showing; the harness is
    // still alive then.
    QLabel* caption = nullptr;
    showPreview(h, [&](Tdrukuj_wpis& preview) {
        preview.FlatSpeedButton2Click();
        caption = preview.Label2; // "Sprawdzian:"
    });
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);
    ASSERT_TRUE(h.platform.errors.isEmpty()) << h.platform.errors.join(QLatin1Char('\n')).toStdString();

    // Text can be read out of the PDF only if it was printed as text; a page made of one picture
    // would give none of these words.
    const QString text = PrintedPage::text(pdf);
    QStringList expected{QStringLiteral("5 marzec 2004"), QStringLiteral("Sprawdzian:"),
                         QStringLiteral("Matematyka"),    QStringLiteral("Język polski"),
                         QStringLiteral("Fizyka"),        QStringLiteral("Zabrać strój na WF."),
                         QStringLiteral("Oddać książkę.")};
    for (int row = 1; row <= 8; ++row)
        expected << QStringLiteral("Przedmiot %1").arg(row) << QStringLiteral("5 4+ %1").arg(row);
    for (const QString& wanted : expected)
        EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString() << " is not in: " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Drukuj"))) << "a button was printed";
    EXPECT_FALSE(text.contains(QStringLiteral("Zamknij"))) << "a button was printed";

    constexpr int Dpi = 300;
    const QImage page = PrintedPage::render(pdf, Dpi, out.filePath(QStringLiteral("page300")));
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";
    const QRect window = PrintedPage::inkBounds(page);
    // The frame should measure 500 * 300 / 96 = 1562.5 pixels, give or take 4. The sharpness check
    // places the caption from these bounds, so a wrong scale has to stop the test here.
    ASSERT_NEAR(window.width(), 500 * Dpi / 96.0, 4);
    ASSERT_NE(caption, nullptr);
    PrintedPage::expectAsSharpAsDrawn(page, window, *caption, Dpi, "the caption");
}

// The pictures go to the printer in their drawings made at twice the size: the banner (399 x 114 on
// screen) is held in the page at 798 x 228, where a picture of the window would hold it at its screen
// size; the preview shows its usual drawing again afterwards.
TEST(PrintPreview, ThePrintedBannerIsItsSharpestDrawing) {
    MainWindowHarness h;
    h.start();
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("wpis.pdf"));
    h.platform.printPdfPath = pdf;
    QSize shownAfterwards;
    showPreview(h, [&](Tdrukuj_wpis& preview) {
        preview.FlatSpeedButton2Click();
        // Taken inside the step, straight after printing, to catch a banner left in its large
        // drawing.
        shownAfterwards = preview.Image2->pixmap().size();
    });
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);
    // The page may hold other pictures too, so the banner is looked for anywhere in the list. In
    // the message value(0) gives an invalid size for an empty list, where an index would fail.
    const QList<QSize> pictures = PrintedPage::imageSizes(pdf);
    EXPECT_TRUE(pictures.contains(QSize(798, 228)))
        << "the page's first picture is " << pictures.value(0).width() << " x " << pictures.value(0).height();
    EXPECT_EQ(shownAfterwards, QSize(399, 114));
}
