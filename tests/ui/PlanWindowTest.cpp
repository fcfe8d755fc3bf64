/*
 * Exercises the window that edits the weekly lesson plan, from its layout to its file and its
 * printout. The plan file is read at start-up into the window's Plan, fills forty boxes once the
 * controls are built, and goes back to disk when the save button is clicked. Tests therefore write
 * the file before start() and compare whole records afterwards. Printing is steered by
 * h.platform.printPdfPath, and the resulting PDF is read back with pdftoppm and pdfinfo, which
 * must be installed. Messages, errors and printed pictures are collected in h.platform.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "platform/PagePrint.h"
#include "support/ControlPlaces.h"
#include "support/TestFiles.h"
#include "ui/MainWindowHarness.h"

namespace {

// The same text is expected for a plan that exists but is write-protected, so it does not prove
// that the file is absent.
const QString PlanMissing = QStringLiteral("Plik plan.ekd jest ukryty lub \r\nnie został utworzony ! ");

// A main window and plan window on a folder that holds an empty diary and the given plan.
struct PlanHarness : MainWindowHarness {
    // The plan is written before start(), because start-up reads it. Unlike the harness for the
    // notes, this one is already running when the constructor returns; a later change of the file
    // needs a new loading to be seen.
    explicit PlanHarness(const QByteArray& plan = planRecord()) {
        prepareQuietStart();
        writeFileBytes(planPath(), plan);
        start();
    }
    // The window with its controls, laid as at its first showing.
    TUstawPlanLekcji& window() {
        // Runs at each access, yet texts set in the boxes survive it: building happens once and
        // does not refill them. A test that must see the window before its controls exist uses
        // planWindow directly.
        planWindow->ensureControlsBuilt();
        return *planWindow;
    }
    // Numbers start at 1 and slots at 0, so box(9) is PlanEdits[8], the top of the second day's
    // column of eight.
    FlatEdit* box(int number) { return window().PlanEdits[number - 1]; }
    // Shows the plan window modally, as the main window does, and runs `whileOpen` inside it.
    void showModally(const std::function<void()>& whileOpen) {
        // The timer has to be queued before the click: the click blocks in the modal loop, and
        // that loop is what delivers the timer.
        QTimer::singleShot(0, planWindow, [this, whileOpen] {
            whileOpen();
            // Closes the window if the body left it open, since otherwise the modal call would not
            // return and the test would hang.
            if (planWindow->isVisible())
                planWindow->FlatButton2Click();
        });
        form->FlatSpeedButton1Click();
    }
};

// At 96 dpi one page pixel stands for one window pixel, so callers can use window coordinates on
// the result. With -singlefile the output name is exactly pngBase plus ".png", without a page
// number.
QImage renderedPdfPage(const QString& pdf, const QString& pngBase) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, pngBase});
    // A tool that cannot be started, runs past 30 seconds or reports failure gives a null image,
    // which callers must check before reading pixels.
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return {};
    return QImage(pngBase + QStringLiteral(".png"));
}

// Takes the number from pdfinfo's "Pages:" line by dropping those six characters and the padding.
// Without such a line, as when the tool did not run, the result is -1, which matches no real
// count.
int pdfPageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Leaves room for the faint tints of smoothing: a pixel counts as white when each channel is at
// least 246. Alpha is ignored.
bool isWhite(QRgb pixel) {
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// Grows a rectangle by each pixel that is not white. Uniting with a null rectangle yields the
// other one, so the first pixel does not stretch the bounds to the page's corner; a blank page
// gives a null rectangle.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!isWhite(page.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(PlanWindow, ControlsSitAtTheirPlaces) {
    PlanHarness h;
    TUstawPlanLekcji& w = h.window();
    EXPECT_EQ(w.size(), QSize(737, 343));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ustaw Plan Lekcji"));
    // Places are x, y, width and height. Days are 136 pixels apart and lessons 24, so Edit40, the
    // fifth day's eighth box, lies at 56 + 4 * 136 = 600 and 104 + 7 * 24 = 272. The four 3-pixel
    // frame panels close exactly: 734 + 3 = 737 and 340 + 3 = 343.
    const std::vector<ControlPlace> places = {
        {"Panel2", {0, 0, 737, 3}},          {"Panel3", {0, 340, 737, 3}},
        {"Panel1", {0, 3, 3, 337}},          {"Panel6", {734, 3, 3, 337}},
        {"Image1", {8, 8, 721, 65}},         {"Panel4", {8, 96, 718, 1}},
        {"Panel5", {48, 80, 1, 220}},        {"Panel10", {592, 80, 1, 220}},
        {"Edit1", {56, 104, 121, 19}},       {"Edit8", {56, 272, 121, 19}},
        {"Edit9", {192, 104, 121, 19}},      {"Edit40", {600, 272, 121, 19}},
        {"FlatButton1", {344, 313, 89, 24}}, {"FlatButton4", {440, 313, 89, 24}},
        {"FlatButton3", {536, 313, 89, 24}}, {"FlatButton2", {632, 313, 89, 24}},
    };
    expectControlsAt(w, places);
    const struct {
        const char* name;
        const char* caption;
        QPoint place;
    } labels[] = {{"Label1", "Poniedziałek", {56, 80}},
                  {"Label5", "Piątek", {600, 80}},
                  {"Label6", "L.P.", {24, 80}},
                  {"Label7", "1", {24, 104}},
                  {"Label14", "8", {24, 272}}};
    for (const auto& l : labels) {
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption));
        EXPECT_EQ(label->pos(), l.place) << l.name;
        EXPECT_TRUE(label->font().bold());
    }
    EXPECT_TRUE(w.Image1->pixmap().isNull()); // a hidden window decodes no picture
    w.show();
    EXPECT_EQ(w.Image1->pixmap().size(), QSize(366, 69));
    EXPECT_EQ(w.FlatButton1->text(), QStringLiteral("Zapisz plan lekcji"));
    EXPECT_EQ(w.FlatButton3->toolTip(), QStringLiteral("Wkliknij tu, aby wyczyścić wszystkie pola"));
    // Twenty characters are what a slot of the file can hold behind its length byte.
    for (FlatEdit* edit : w.PlanEdits)
        EXPECT_EQ(edit->maxLength(), 20);
    // the tab order runs down each day's column, then to the buttons
    EXPECT_EQ(h.box(8)->nextInFocusChain(), h.box(9));
    EXPECT_EQ(h.box(40)->nextInFocusChain(), w.FlatButton1);
}

TEST(PlanWindow, ShowingIsModalCentredOverTheMainWindowAndTranslucent) {
    PlanHarness h;
    // Moved off the origin so that centring over the main window cannot be confused with a default
    // position.
    h.form->move(100, 50);
    QRect shownAt;
    bool modal = false;
    double opacity = 0;
    // The values are gathered while the window is open and checked afterwards, when it is closed
    // again.
    h.showModally([&] {
        shownAt = h.window().geometry();
        modal = h.window().isModal();
        opacity = h.window().windowOpacity();
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(shownAt.center(), h.form->geometry().center());
    // The tolerance allows for an opacity rounded to 8 bits; 230 of 255 is about 0.902.
    EXPECT_NEAR(opacity, 230.0 / 255.0, 0.01);
    EXPECT_FALSE(h.window().isVisible());
}

TEST(PlanWindow, OnlyTheLeftButtonDragsItByItsTitleOrBackground) {
    PlanHarness h;
    TUstawPlanLekcji& w = h.window();
    w.show();
    // The first two presses use the wrong buttons on the same two spots, so an empty list shows
    // that it is the button that decides.
    QTest::mousePress(w.Image1, Qt::RightButton, {}, QPoint(300, 30));
    QTest::mousePress(&w, Qt::MiddleButton, {}, QPoint(10, 310));
    EXPECT_TRUE(h.platform.windowMoves.isEmpty());
    QTest::mousePress(w.Image1, Qt::LeftButton, {}, QPoint(300, 30));
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 310));
    // Both entries are the window itself, although the first press landed on the picture inside
    // it.
    EXPECT_EQ(h.platform.windowMoves, (QList<QWidget*>{&w, &w}));
}

TEST(PlanWindow, SavingStoresEveryBoxInItsSlotAndClosesTheWindow) {
    PlanHarness h;
    h.showModally([&] {
        h.box(9)->setFocus();
        QTest::keyClicks(h.box(9), QStringLiteral("Matematyka"));
        // "Wychowanie fizyczne" is 19 characters, so the cut at 20 keeps the space behind it, and
        // that space is stored too.
        QTest::keyClicks(h.box(40), QStringLiteral("Wychowanie fizyczne i sport")); // cut at 20 by the box
        QTest::mouseClick(h.window().FlatButton1, Qt::LeftButton);
        EXPECT_FALSE(h.window().isVisible());
    });
    const QByteArray file = readFileBytes(h.planPath());
    // Forty slots of 21 bytes each: one for the length and twenty for the text.
    ASSERT_EQ(file.size(), 840);
    EXPECT_EQ(file,
              planRecord({{8, QStringLiteral("Matematyka")}, {39, QStringLiteral("Wychowanie fizyczne ")}}));
    // Slot 8 starts at 8 * 21 = 168 with the length byte 10, followed by the ten letters.
    EXPECT_EQ(file.mid(168, 11), QByteArray("\x0aMatematyka"));
    // Slot 39 starts at 39 * 21 = 819; its text fills bytes 820 to 839, up to the end of the file.
    EXPECT_EQ(file.at(819), char(20));
    EXPECT_EQ(file.mid(820, 10), QByteArray("Wychowanie"));
    EXPECT_TRUE(h.platform.errors.isEmpty());
}

TEST(PlanWindow, ClearingThenClosingChangesNothingOnDiskUntilTheNextLoading) {
    const QByteArray plan = planRecord({{0, QStringLiteral("Polski")}, {39, QStringLiteral("Plastyka")}});
    PlanHarness h(plan);
    h.showModally([&] {
        QTest::mouseClick(h.window().FlatButton3, Qt::LeftButton);
        QTest::mouseClick(h.window().FlatButton2, Qt::LeftButton);
    });
    // Clearing touches the boxes and closing stores nothing, so the file must still match byte for
    // byte.
    EXPECT_EQ(readFileBytes(h.planPath()), plan);
    h.showModally([&] { EXPECT_EQ(h.box(1)->text(), QString()); }); // the boxes kept their state
    h.form->LadujClick();                                           // any loading brings the stored plan back
    EXPECT_EQ(h.box(1)->text(), QStringLiteral("Polski"));
    EXPECT_EQ(h.box(40)->text(), QStringLiteral("Plastyka"));

    h.showModally([&] {
        QTest::mouseClick(h.window().FlatButton3, Qt::LeftButton);
        QTest::mouseClick(h.window().FlatButton1, Qt::LeftButton);
    });
    // every slot is empty; the bytes behind a length stay as they were
    QByteArray emptied = plan;
    // Offsets 0 and 819 are the length bytes of slots 0 and 39. The letters of "Polski" stay in
    // bytes 1 to 6, so a save that blanked whole slots would fail this comparison.
    emptied[0] = 0;
    emptied[819] = 0;
    EXPECT_EQ(readFileBytes(h.planPath()), emptied);
}

TEST(PlanWindow, AFailedSaveKeepsTheWindowOpenTheTextsAndTheOldFile) {
    const QByteArray plan = planRecord({{0, QStringLiteral("Polski")}});
    PlanHarness h(plan);
    makeWritableForAnyone(h.planPath());
    h.window().show();
    // Box 2 is slot 1, the index used for Plan and for the expected record below.
    h.box(2)->setText(QStringLiteral("Fizyka"));
    {
        WriteProtection protection(h.planPath(), WriteProtection::Folder); // no new file can be made
        h.window().FlatButton1Click();
    }
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_TRUE(h.window().isVisible());
    EXPECT_EQ(h.box(2)->text(), QStringLiteral("Fizyka"));
    // The boxes are copied into Plan before the file is written, so Plan already holds the new
    // subject although the save failed.
    EXPECT_EQ(h.window().Plan.text(1), QStringLiteral("Fizyka"));
    EXPECT_EQ(readFileBytes(h.planPath()), plan);

    h.window().FlatButton1Click(); // and saving can be tried again
    EXPECT_FALSE(h.window().isVisible());
    EXPECT_EQ(readFileBytes(h.planPath()),
              planRecord({{0, QStringLiteral("Polski")}, {1, QStringLiteral("Fizyka")}}));
}

TEST(PlanWindow, AWriteProtectedPlanIsReportedAtEveryLoadingYetFillsTheBoxes) {
    const QByteArray plan = planRecord({{0, QStringLiteral("Polski")}});
    MainWindowHarness h;
    h.prepareQuietStart();
    // The diary and the notes stay writable, so the one message expected at start-up can come from
    // the plan alone.
    makeWritableForAnyone(h.diaryPath());
    makeWritableForAnyone(h.notesPath());
    writeFileBytes(h.planPath(), plan);
    // In place before start() and held to the end of the test, so it affects the start-up loading,
    // the repeated loading and the save alike.
    WriteProtection protection(h.planPath());
    h.start();
    EXPECT_EQ(h.platform.messages, QStringList{PlanMissing});
    h.planWindow->ensureControlsBuilt(); // the boxes come from the plan read at start-up
    EXPECT_EQ(h.planWindow->PlanEdits[0]->text(), QStringLiteral("Polski"));
    // Loads the plan a second time, which adds a second message to the one from start-up.
    h.planWindow->FormCreate();
    EXPECT_EQ(h.platform.messages.size(), 2);
    h.planWindow->FlatButton1Click();
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_EQ(readFileBytes(h.planPath()), plan);
}

TEST(PlanWindow, WithoutAPlanFileTheBoxesStartEmptyAndTheFirstSaveMakesIt) {
    MainWindowHarness h;
    h.prepareQuietStart();
    // Has to come after prepareQuietStart() and before start(), which reads the plan.
    QFile::remove(h.planPath());
    h.start();
    EXPECT_EQ(h.platform.messages, QStringList{PlanMissing});
    h.planWindow->ensureControlsBuilt();
    for (FlatEdit* edit : h.planWindow->PlanEdits)
        EXPECT_EQ(edit->text(), QString());
    h.planWindow->PlanEdits[0]->setText(QStringLiteral("Polski"));
    h.planWindow->FlatButton1Click();
    // The first save writes a complete record with all forty slots, not just the one that was
    // filled.
    EXPECT_EQ(readFileBytes(h.planPath()), planRecord({{0, QStringLiteral("Polski")}}));
}

// The boxes are laid at the window's first showing, from the plan of the last loading: the one at
// start-up or a later loading of a day's subjects.
TEST(PlanWindow, BoxesLaidAtTheFirstShowingHoldThePlanOfTheLastLoading) {
    PlanHarness h(planRecord({{0, QStringLiteral("Polski")}}));
    // Asked through planWindow, because h.window() would build the controls and defeat the test.
    EXPECT_FALSE(h.planWindow->controlsBuilt());
    // Replaces the plan behind the running program. "Polski" from start-up must not turn up in the
    // boxes, since the loading that follows is the last one before they are laid.
    writeFileBytes(h.planPath(), planRecord({{0, QStringLiteral("Fizyka")}, {39, QStringLiteral("WF")}}));
    h.form->LadujClick();
    EXPECT_FALSE(h.planWindow->controlsBuilt());
    QStringList shown;
    h.showModally([&] {
        for (FlatEdit* edit : h.planWindow->PlanEdits)
            shown << edit->text();
    });
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown.first(), QStringLiteral("Fizyka"));
    EXPECT_EQ(shown.last(), QStringLiteral("WF"));
    // Slots 1 to 38 are the 38 empty ones between the two that were written.
    EXPECT_EQ(shown.mid(1, 38), QStringList(38, QString()));
}

// Every loading of plan.ekd shows a box's text from its beginning, however wide it is.
TEST(PlanWindow, WideSubjectsShowTheirBeginningAfterEveryLoading) {
    const QString wide(20, QLatin1Char('W'));
    // The top and bottom of the first column, the top of the second, one in the middle and the
    // very last.
    const int slots[] = {0, 7, 8, 20, 39};
    QList<std::pair<int, QString>> subjects;
    for (int slot : slots)
        subjects.append({slot, wide});
    PlanHarness h(planRecord(subjects));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "the boxes laid at the first showing" : "a later loading");
        for (int slot : slots) {
            FlatEdit* box = h.box(slot + 1);
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(box->text(), wide);
            // Guards the test itself: with a text that fits, the cursor's place would say nothing
            // about which part is visible.
            EXPECT_GT(box->fontMetrics().horizontalAdvance(wide), box->contentsRect().width())
                << "the text is wider than the box";
            // A line edit scrolls to keep its cursor in view, so a cursor at 0 is what shows the
            // beginning of a text too wide for the box.
            EXPECT_EQ(box->cursorPosition(), 0);
            // Sends the cursor to the end so that the second round passes only if the loading
            // brings it back.
            box->end(false);
        }
        h.planWindow->FormCreate(); // read again, as each loading of the day's subjects does
    }
}

TEST(PlanWindow, PrintingCancelledPrintsNothingAndKeepsTheButtons) {
    PlanHarness h;
    h.window().show();
    // printPdfPath was left unset, which makes the dialog end as cancelled.
    h.window().FlatButton4Click();
    EXPECT_EQ(h.platform.printedImages.size(), 1); // the dialog was shown
    EXPECT_TRUE(h.platform.printedDocuments.isEmpty());
    for (FlatButton* b :
         {h.window().FlatButton1, h.window().FlatButton2, h.window().FlatButton3, h.window().FlatButton4})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
}

TEST(PlanWindow, AFailedPrintIsShownAndTheButtonsComeBack) {
    PlanHarness h;
    h.window().show();
    // The folder does not exist, so the PDF cannot be created and printing fails after the dialog
    // was accepted.
    h.platform.printPdfPath = h.folder.filePath(QStringLiteral("no such folder/plan.pdf"));
    h.window().FlatButton4Click();
    EXPECT_EQ(h.platform.errors.size(), 1);
    EXPECT_TRUE(h.window().FlatButton1->isVisible());
    EXPECT_TRUE(h.window().FlatButton4->isVisible());
}

TEST(PlanWindow, PrintedSizeKeepsTheOnScreenSizeAtThePrintersResolution) {
    // Pixels are scaled by dpi / 96 along each axis: 737 * 12.5 = 9212.5 and 343 * 12.5 = 4287.5.
    EXPECT_EQ(printedSize({737, 343}, 1200, 1200), QSize(9213, 4288)); // 9212.5 and 4287.5 round up
    // The two resolutions differ, so swapped axes would show: 737 * 6.25 = 4606.25 rounds down,
    // 343 * 3.125 = 1071.875 rounds up.
    EXPECT_EQ(printedSize({737, 343}, 600, 300), QSize(4606, 1072));
    EXPECT_EQ(printedSize({737, 343}, 96, 96), QSize(737, 343));
}

// The plan printed into a PDF file, as the print dialog offers on Linux: one page with the window's
// picture at its on-screen size at the top left of the printable area, without the buttons.
TEST(PlanWindow, PrintingIntoAPdfFileGivesOnePageWithTheWindowWithoutButtons) {
    PlanHarness h(planRecord({{0, QStringLiteral("Język polski")}}));
    TUstawPlanLekcji& w = h.window();
    w.setWindowOpacity(0.5); // translucency plays no part in the picture
    w.show();
    const QString pdf = h.folder.filePath(QStringLiteral("plan.pdf"));
    h.platform.printPdfPath = pdf;
    w.FlatButton4Click();
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);
    EXPECT_TRUE(h.platform.errors.isEmpty());
    EXPECT_TRUE(w.FlatButton1->isVisible());

    const QImage picture = h.platform.printedImages.front();
    ASSERT_EQ(picture.size(), QSize(737, 343));
    // Each sample point sits on a known control: (1, 1) in the 3-pixel frame, (56, 110) on the
    // left edge of Edit1, and (48, 200) on the one-pixel line Panel5.
    EXPECT_EQ(QColor(picture.pixel(1, 1)), FlatStyle::FrameBlue);                // frame
    EXPECT_EQ(QColor(picture.pixel(56, 110)).name(), FlatStyle::SkyBlue.name()); // a box's border
    EXPECT_EQ(QColor(picture.pixel(48, 200)), FlatStyle::GridBlue);              // a grid line
    // Encloses the row of buttons, which spans 344 to 720 across and 313 to 336 down, and stops
    // short of the frame at 734 and 340.
    for (int x = 340; x < 730; ++x)
        for (int y = 306; y < 339; ++y)
            ASSERT_TRUE(isWhite(picture.pixel(x, y))) << "a button was printed at " << x << "," << y;

    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QImage page = renderedPdfPage(pdf, h.folder.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";
    const QRect ink = inkBounds(page);
    // The page was rendered at 96 dpi, so the ink should measure the window's own size, give or
    // take two pixels of smoothing.
    EXPECT_NEAR(ink.width(), 737, 2);
    EXPECT_NEAR(ink.height(), 343, 2);
    EXPECT_LT(ink.left(), 96); // within the printable area's margin from the page's corner
    EXPECT_LT(ink.top(), 96);
    // The ink's corner is the window's origin on the page. The region ends at 724 and 335 in
    // window coordinates, clear of the frame.
    const QRect buttons(ink.left() + 340, ink.top() + 308, 385, 28);
    for (int x = buttons.left(); x <= buttons.right(); ++x)
        for (int y = buttons.top(); y <= buttons.bottom(); ++y)
            ASSERT_TRUE(isWhite(page.pixel(x, y))) << "a button was printed at " << x << "," << y;
}

// The plan goes to paper as text: its headings and the subjects typed into it can be read out of
// the printed PDF.
TEST(PlanWindow, ThePrintedPlanCarriesItsHeadingsAndSubjectsAsText) {
    PlanHarness h;
    TUstawPlanLekcji& w = h.window();
    w.show();
    // The subjects are typed but not saved, so the printout has to come from the boxes and not
    // from the file.
    w.PlanEdits[0]->setText(QStringLiteral("Matematyka"));
    w.PlanEdits[9]->setText(QStringLiteral("Język polski"));
    w.PlanEdits[39]->setText(QStringLiteral("Wychowanie fizyczne"));
    const QString pdf = h.folder.filePath(QStringLiteral("plan.pdf"));
    h.platform.printPdfPath = pdf;
    w.FlatButton4Click();
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);
    ASSERT_TRUE(h.platform.errors.isEmpty()) << h.platform.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(h.platform.printedWindows.size(), 1);
    EXPECT_EQ(h.platform.printedWindows.front(), &w);

    const QString text = PrintedPage::text(pdf);
    for (const QString& expected :
         {QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),
          QStringLiteral("Czwartek"), QStringLiteral("Piątek"), QStringLiteral("L.P."),
          QStringLiteral("Matematyka"), QStringLiteral("Język polski"),
          QStringLiteral("Wychowanie fizyczne")})
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " is not in: " << text.toStdString();
    // The buttons must be missing from the text as well as from the picture.
    EXPECT_FALSE(text.contains(QStringLiteral("Drukuj"))) << "a button was printed";
}

// On a 300-dpi page the headings' letters are as sharp as Qt draws them straight at 300 dpi, not a
// 96-dpi picture scaled up.
TEST(PlanWindow, ThePrintedHeadingsAreAsSharpAsTextDrawnAtThePagesResolution) {
    PlanHarness h;
    TUstawPlanLekcji& w = h.window();
    w.show();
    const QString pdf = h.folder.filePath(QStringLiteral("plan.pdf"));
    h.platform.printPdfPath = pdf;
    w.FlatButton4Click();
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);

    constexpr int Dpi = 300;
    const QImage page = PrintedPage::render(pdf, Dpi, h.folder.filePath(QStringLiteral("page300")));
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";
    const QRect window = PrintedPage::inkBounds(page);
    // The ink must be the whole window before it can serve to locate the heading: 737 * 300 / 96
    // is about 2303 pixels, with 4 to spare.
    ASSERT_NEAR(window.width(), 737 * Dpi / 96.0, 4);

    auto* heading = w.findChild<QLabel*>(QStringLiteral("Label1")); // "Poniedziałek"
    ASSERT_NE(heading, nullptr);
    PrintedPage::expectAsSharpAsDrawn(page, window, *heading, Dpi, "the heading");
}

// The box being edited goes to paper as the others do, without its selection, and keeps both the
// focus and the selection afterwards.
TEST(PlanWindow, TheBoxBeingEditedPrintsWithoutItsSelectionAndKeepsIt) {
    PlanHarness h;
    TUstawPlanLekcji& w = h.window();
    w.show();
    w.activateWindow();
    FlatEdit* box = w.PlanEdits[0];
    box->setText(QStringLiteral("Matematyka"));
    box->setFocus();
    box->selectAll();
    // Recorded and not asserted, since whether the window becomes active depends on the platform;
    // the end of the test checks that printing left it unchanged.
    const bool focused = box->hasFocus();

    // Two pixels off each side keep the border out of the count: a box of 121 by 19 leaves 117 by
    // 15, or 1755 pixels.
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    // Counts the pixels near the selection's colour, within 11 per channel to allow for smoothing.
    // boxAt is where the box's corner falls in the picture: zero for a grab of the box, its
    // position for the window's picture, and the ink's corner plus that position for the page.
    auto selectionPixels = [&](const QImage& picture, QPoint boxAt) {
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel(picture.pixel(boxAt + QPoint(x, y)));
                count += std::abs(pixel.red() - FlatStyle::TitleBlue.red()) < 12 &&
                                 std::abs(pixel.green() - FlatStyle::TitleBlue.green()) < 12 &&
                                 std::abs(pixel.blue() - FlatStyle::TitleBlue.blue()) < 12
                             ? 1
                             : 0;
            }
        return count;
    };
    const int area = inside.width() * inside.height();
    // Proves that the measure sees a selection at all; without it the low counts below would mean
    // nothing. The bounds are 351 pixels here and 175 after printing.
    ASSERT_GT(selectionPixels(box->grab().toImage(), QPoint()), area / 5) << "the selection shows on screen";

    const QString pdf = h.folder.filePath(QStringLiteral("plan.pdf"));
    h.platform.printPdfPath = pdf;
    w.FlatButton4Click();
    ASSERT_EQ(h.platform.printedDocuments.size(), 1);
    EXPECT_LT(selectionPixels(h.platform.printedImages.front(), box->pos()), area / 10);
    const QImage page = renderedPdfPage(pdf, h.folder.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";
    EXPECT_LT(selectionPixels(page, inkBounds(page).topLeft() + box->pos()), area / 10);

    // Printing has to take the selection away for the picture and put it back, along with the
    // focus state.
    EXPECT_EQ(box->selectedText(), QStringLiteral("Matematyka"));
    EXPECT_EQ(box->hasFocus(), focused);
}
