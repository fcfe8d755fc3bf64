/*
 * Checks the About window through the main window's harness: control places, page switching,
 * links, and the sign-up form that composes a mailto address. Tests of showing and of the links
 * open the window modally with showAbout, while the form tests mostly build its controls and call
 * its handlers without showing it. The fake platform records beeps, messages, opened addresses and
 * window moves, and the tests compare these records. Each test starts its own harness, so the
 * records begin fresh, but within a test they pile up unless the test clears them. Composed
 * addresses are taken apart again by decode, and drawing is judged from pixels of grabbed
 * pictures.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatPanel.h"
#include "controls/FlatRadioButton.h"
#include "controls/FlatSpeedButton.h"
#include "controls/MakerInfo.h"
#include "controls/RiloLabel.h"
#include "platform/QtPlatform.h"
#include "support/ControlPlaces.h"
#include "ui/MainWindowHarness.h"

namespace {

const QString FillEveryField = QStringLiteral("Wypełnij wszystkie pola formularza !");

// Shows the About window from the main window as the pupil does, runs `whileShown` in it and
// closes it with "Zamknij".
template <typename Step> void showAbout(MainWindowHarness& h, Step whileShown) {
    // The menu handler is passed as a callable, not called here, because the steps and the closing
    // click have to run while the modal window is up.
    whileShownModally(
        *h.aboutWindow, [&] { h.form->Oprogramie1Click(); }, whileShown,
        [](TOProgramie& about) { QTest::mouseClick(about.FlatSpeedButton1, Qt::LeftButton); });
}

// A sign-up e-mail address taken apart again the way a mail program reads it (RFC 6068): the
// recipient, then name=value pairs split at '&', each percent-decoded as UTF-8.
struct DecodedMail {
    // Holds the decoded text. The fields keep the order they have in the address, so the tests can
    // expect Subject at index 0 and Body at index 1.
    QString recipient;
    QList<std::pair<QString, QString>> fields;
};

// Splits first and decodes afterwards. A typed "a&Body=x" travels as "a%26Body%3Dx", so the split
// at '&' leaves it whole; decoding first would turn it into an extra field.
DecodedMail decode(const QString& address) {
    DecodedMail mail;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a DecodedMail.
    EXPECT_TRUE(address.startsWith(QStringLiteral("mailto:"))) << address.toStdString();
    // 7 is the length of "mailto:".
    const QString rest = address.mid(7);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    mail.recipient = QUrl::fromPercentEncoding(rest.left(question).toUtf8());
    for (const QString& pair : rest.mid(question + 1).split(QLatin1Char('&'))) {
        // Only the first '=' separates name from value, so a later one would stay in the value.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        mail.fields.append({QUrl::fromPercentEncoding(pair.left(equals).toUtf8()),
                            QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8())});
    }
    return mail;
}

void fillForm(TOProgramie& about, const QString& name, const QString& age, const QString& email) {
    about.FlatEdit1->setText(name);
    about.FlatEdit2->setText(age);
    about.FlatEdit3->setText(email);
}

// The mail's wording is not the check box's caption: here it is "aktualizacji", while the caption
// expected in the first test has "aktualizacjach". Neither string can be built from the other. The
// five spaces before the line break are part of the expected body.
const QString NoticesLine =
    QStringLiteral("Chcę być powiadamiany o wszystkich nowych programach i aktualizacjach strony ") +
    AdresStrony + QStringLiteral("     \r\n");

// Leaves room for smoothed edges: a grey of 59 in each channel still passes, 60 does not. Every
// channel is tested, so a dark but clearly coloured pixel such as (0, 0, 128) fails.
bool isBlack(QRgb pixel) {
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The first pixel that is not white along the row `y` of the picture, from the left.
QRgb firstInk(const QImage& picture, int y, int fromX = 0) {
    for (int x = fromX; x < picture.width(); ++x)
        if (picture.pixel(x, y) != qRgb(255, 255, 255))
            return picture.pixel(x, y);
    // White stands for a row with no ink. isBlack rejects it, so a border that is not drawn at all
    // fails the test too.
    return qRgb(255, 255, 255);
}

// The darkest pixel of an area of the picture: the body of its text's letters.
QRgb darkest(const QImage& picture, const QRect& area) {
    // Smoothing blends the edges of letters with the background, so a single pixel could be grey
    // even in black text. Starting from white means that an area without text gives white, which
    // isBlack rejects.
    QRgb found = qRgb(255, 255, 255);
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops. The area must lie within the picture.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < qGray(found))
                found = picture.pixel(x, y);
    return found;
}

} // namespace

TEST(AboutWindow, ControlsSitAtTheirPlaces) {
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    // Without a showing the controls have to be built explicitly before the test reads their
    // pointers.
    about.ensureControlsBuilt(); // used before its first showing
    EXPECT_EQ(about.size(), QSize(415, 434));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O programie..."));
    // The first four panels frame the 415 x 434 window with strips 3 pixels wide: 431 + 3 = 434 at
    // the bottom and 412 + 3 = 415 at the right, with the side strips running from 3 to 431
    // between them. A change of the window's size has to move them as well.
    const std::vector<ControlPlace> places = {
        {"Panel3", {0, 0, 415, 3}},
        {"Panel4", {0, 431, 415, 3}},
        {"Panel2", {0, 3, 3, 428}},
        {"Panel6", {412, 3, 3, 428}},
        {"Image2", {8, 8, 399, 114}},
        {"FlatButton1", {8, 128, 73, 25}},
        {"FlatButton4", {88, 128, 73, 25}},
        {"FlatSpeedButton1", {336, 128, 73, 25}},
        {"Panel1", {8, 160, 393, 217}},
        {"Panel7", {8, 159, 401, 266}},
        {"Label6", {8, 88, 295, 26}},
        {"Label7", {8, 120, 296, 65}},
        {"Label15", {3, 32, 351, 65}},
        {"FlatEdit1", {8, 128, 137, 19}},
        {"FlatEdit2", {8, 168, 49, 19}},
        {"FlatEdit3", {8, 208, 137, 19}},
        {"FlatRadioButton1", {168, 128, 121, 17}},
        {"FlatRadioButton2", {168, 144, 121, 17}},
        {"FlatRadioButton3", {168, 160, 121, 17}},
        {"FlatCheckBox1", {160, 184, 241, 41}},
        {"FlatButton6", {304, 240, 89, 25}},
    };
    expectControlsAt(about, places);
    // Only the position of the two links is fixed here, not their size, which is left out of the
    // table above.
    EXPECT_EQ(about.Label1->pos(), QPoint(8, 196));
    EXPECT_EQ(about.Label1->text(), AdresStrony);
    EXPECT_EQ(about.RiloLabel2->pos(), QPoint(152, 195));
    EXPECT_EQ(about.RiloLabel2->text(), QStringLiteral("e-mail: ") + AdresEmail);
    EXPECT_EQ(about.RiloLabel2->Adres(), QStringLiteral("mailto:") + AdresEmail);
    // The run of 42 spaces after the address is part of the label's text and is compared exactly.
    EXPECT_TRUE(about.Label7->text().contains(AdresStrony + QStringLiteral(".") +
                                              QString(42, QLatin1Char(' ')) + QStringLiteral("Znajdziesz")));
    EXPECT_TRUE(about.FlatRadioButton1->isChecked());
    EXPECT_TRUE(about.FlatCheckBox1->isChecked());
    EXPECT_EQ(
        about.FlatCheckBox1->text(),
        QStringLiteral("Chcę być powiadamiany o wszystkich nowych programach i aktualizacjach strony ") +
            AdresStrony);
}

// Shows the window twice in one harness, because only a second showing can tell whether the page
// chosen earlier is forgotten.
TEST(AboutWindow, EveryShowingStartsOnTheProgramPageTranslucent) {
    MainWindowHarness h;
    h.start();
    showAbout(h, [](TOProgramie& about) {
        EXPECT_TRUE(about.Panel1->isVisible());
        EXPECT_FALSE(about.Panel7->isVisible());
        // 230 of 255 is an opacity of about 0.90.
        EXPECT_DOUBLE_EQ(about.windowOpacity(), 230.0 / 255.0);
        QTest::mouseClick(about.FlatButton4, Qt::LeftButton);
        EXPECT_TRUE(about.Panel7->isVisible());
        EXPECT_FALSE(about.Panel1->isVisible());
        QTest::mouseClick(about.FlatButton1, Qt::LeftButton);
        EXPECT_TRUE(about.Panel1->isVisible());
        // Closes the window with the sign-up page in front. Without this click the second showing
        // would find the program page there anyway and prove nothing.
        QTest::mouseClick(about.FlatButton4, Qt::LeftButton); // left on "Rejestracja"
    });
    showAbout(h, [](TOProgramie& about) {
        EXPECT_TRUE(about.Panel1->isVisible());
        EXPECT_FALSE(about.Panel7->isVisible());
    });
}

TEST(AboutWindow, TheLinksTurnRedUnderTheMouseAndOpenTheSiteAndTheMailWithoutDragging) {
    MainWindowHarness h;
    h.start();
    showAbout(h, [&](TOProgramie& about) {
        // The cast gives both list elements the same type, which the braced list in a range-based
        // for needs.
        for (QLabel* link : {about.Label1, static_cast<QLabel*>(about.RiloLabel2)}) {
            SCOPED_TRACE(link->objectName().toStdString());
            // The events are made by hand and sent straight to the label, so the result does not
            // depend on where the real pointer is. No button is held in this move.
            QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), link->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(link, &move);
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::red));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(link, &leave);
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
        // The two links open at different moments. Label1 has to stay quiet on the press and open
        // on the release, while RiloLabel2 has to open on the press, which is why the list is
        // compared before its release.
        QTest::mousePress(about.Label1, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(h.platform.opened.isEmpty()); // a plain label opens on the click, at the release
        QTest::mouseRelease(about.Label1, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mousePress(about.RiloLabel2, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(h.platform.opened, (QStringList{AdresStrony, QStringLiteral("mailto:") + AdresEmail}));
        QTest::mouseRelease(about.RiloLabel2, Qt::LeftButton, {}, QPoint(3, 3));
        // The count stays at 2: neither the release of RiloLabel2 nor a right click on Label1 may
        // open anything more.
        QTest::mouseClick(about.Label1, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(h.platform.opened.size(), 2);
        // Checked before the banner is pressed, so it proves that none of the presses on the links
        // started a window move.
        EXPECT_TRUE(h.platform.windowMoves.isEmpty());
        QTest::mousePress(about.Image2, Qt::LeftButton, {}, QPoint(100, 50)); // the banner drags
        EXPECT_EQ(h.platform.windowMoves, QList<QWidget*>{&about});
    });
    // Runs after the About window has closed: the main window's own command must open the same
    // site address.
    h.form->StronaWWW1Click();
    EXPECT_EQ(h.platform.opened.last(), AdresStrony);
}

TEST(AboutWindow, ExactlyOneUsageButtonIsCheckedWhateverIsClicked) {
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    about.ensureControlsBuilt(); // used before its first showing
    about.show();
    about.FlatButton4Click();
    FlatRadioButton* buttons[] = {about.FlatRadioButton1, about.FlatRadioButton2, about.FlatRadioButton3};
    // The repeated indexes click a button that is already checked, which must leave it checked and
    // not switch it off. The other steps move the choice up and down: 1 to 2, 2 to 0, 0 to 2.
    for (int clicked : {1, 1, 2, 0, 0, 2}) {
        QTest::mouseClick(buttons[clicked], Qt::LeftButton, {}, QPoint(6, 8));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i == clicked)
                << "after clicking " << clicked << ", button " << i;
    }
    about.close();
}

TEST(AboutWindow, AnEmptyFieldBeepsShowsTheMessageAndOpensNothing) {
    const struct {
        const char* name;
        const char* age;
        const char* email;
    } cases[] = {
        {"", "12", "uczen@example.org"},
        {"Jan Kowalski", "", "uczen@example.org"},
        {"Jan Kowalski", "12", ""},
        {"", "", ""},
    };
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    about.ensureControlsBuilt(); // used before its first showing
    // Counts the beeps expected so far. The platform's count is never reset, so each rejected form
    // must add exactly one: 4 after the four cases.
    int beeps = 0;
    for (const auto& c : cases) {
        fillForm(about, QString::fromUtf8(c.name), QString::fromUtf8(c.age), QString::fromUtf8(c.email));
        about.FlatButton6Click();
        EXPECT_EQ(h.platform.beeps, ++beeps);
        EXPECT_EQ(h.platform.messages.last(), FillEveryField);
        EXPECT_TRUE(h.platform.opened.isEmpty());
        EXPECT_EQ(about.FlatEdit1->text(), QString::fromUtf8(c.name)); // nothing is cleared
    }
    // Only an empty string counts as missing. One blank in each field passes, so an address is
    // opened and the beep count stays at 4.
    fillForm(about, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")); // blanks count as filled
    about.FlatButton6Click();
    EXPECT_EQ(h.platform.opened.size(), 1);
    EXPECT_EQ(h.platform.beeps, beeps);
}

TEST(AboutWindow, WyslijOpensAMailToTheMakerWithTheFormsLinesExactly) {
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    about.ensureControlsBuilt(); // used before its first showing
    fillForm(about, QStringLiteral("Zofia Żółtowska"), QStringLiteral("13"),
             QStringLiteral("zosia@example.org"));
    // Trailing spaces and \r\n belong to the expected text, and the e-mail line ends in a longer
    // run of spaces than the others. Tidying these literals would break the exact comparison
    // below.
    const QString common = QStringLiteral("Imię i nazwisko Zofia Żółtowska     \r\n"
                                          "Wiek 13     \r\n"
                                          "E-mail zosia@example.org               \r\n");
    // Covers each usage wording at least once and both states of the notices box, but not all six
    // pairs. With the box off, the body ends after the usage line.
    const struct {
        int usage; // 0..2
        bool notices;
        QString body;
    } cases[] = {
        {0, true, common + QStringLiteral("Programu używam bardzo często     \r\n") + NoticesLine},
        {0, false, common + QStringLiteral("Programu używam bardzo często     \r\n")},
        {1, true, common + QStringLiteral("Programu używam często     \r\n") + NoticesLine},
        {2, false, common + QStringLiteral("Programu używam rzadko     \r\n")},
    };
    FlatRadioButton* usage[] = {about.FlatRadioButton1, about.FlatRadioButton2, about.FlatRadioButton3};
    for (const auto& c : cases) {
        // Clicking, as the pupil does, lets the buttons clear the previous choice themselves. All
        // cases share one window, so each starts from the state the last one left.
        usage[c.usage]->click();
        about.FlatCheckBox1->setChecked(c.notices);
        for (int send = 0; send < 2; ++send) { // a second "Wyślij" composes from scratch
            // Cleared before each send, so that the size check means exactly one address from this
            // click and index 0 is the new one.
            h.platform.opened.clear();
            about.FlatButton6Click();
            ASSERT_EQ(h.platform.opened.size(), 1);
            const DecodedMail mail = decode(h.platform.opened[0]);
            EXPECT_EQ(mail.recipient, AdresEmail);
            ASSERT_EQ(mail.fields.size(), 2);
            EXPECT_EQ(mail.fields[0].first, QStringLiteral("Subject"));
            EXPECT_EQ(mail.fields[0].second, QStringLiteral("Vardel - Rejestracja"));
            EXPECT_EQ(mail.fields[1].first, QStringLiteral("Body"));
            EXPECT_EQ(mail.fields[1].second.toUtf8(), c.body.toUtf8());
        }
    }
    // Checked after all eight sends: a complete form must never bring the message or a beep.
    EXPECT_FALSE(h.platform.messages.contains(FillEveryField));
    EXPECT_EQ(h.platform.beeps, 0);
    EXPECT_EQ(about.FlatEdit1->text(), QStringLiteral("Zofia Żółtowska"));
}

// Whatever the pupil types stays in the body: it adds no header and changes neither the recipient
// nor the subject, and the desktop is handed the address exactly as composed.
TEST(AboutWindow, TypedDelimitersAndLineBreaksStayInsideTheBody) {
    // Each text carries characters with a meaning in an address: '&' starts a field, '?' the field
    // list, '#' a fragment, and '%' an escape. The typed "%0D%0A" must come back as those six
    // characters, so its '%' signs have to be sent as "%25"; left alone, they would decode to a
    // line break.
    const QString hostile[] = {
        QStringLiteral("a&Body=x"),     QStringLiteral("%0D%0ATo: y"),  QStringLiteral("x?Subject=y#z"),
        QStringLiteral("50% & więcej"), QStringLiteral("a\r\nCc: b@x"), QStringLiteral("a+b=c;d,e"),
    };
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    about.ensureControlsBuilt(); // used before its first showing
    for (const QString& text : hostile) {
        SCOPED_TRACE(text.toStdString());
        fillForm(about, text, text, text);
        h.platform.opened.clear();
        about.FlatButton6Click();
        ASSERT_EQ(h.platform.opened.size(), 1);
        const QString address = h.platform.opened[0];
        const DecodedMail mail = decode(address);
        EXPECT_EQ(mail.recipient, AdresEmail);
        // Still two fields although the text sits in all three edits: an unescaped '&' in
        // "a&Body=x" would give more.
        ASSERT_EQ(mail.fields.size(), 2);
        EXPECT_EQ(mail.fields[0].second, QStringLiteral("Vardel - Rejestracja"));
        EXPECT_TRUE(mail.fields[1].second.startsWith(QStringLiteral("Imię i nazwisko ") + text +
                                                     QStringLiteral("     \r\nWiek ")));
        // A raw '#' would end the query, and a mail program would lose the rest of the body. A raw
        // space is not allowed in an address.
        EXPECT_FALSE(address.contains(QLatin1Char('#')));
        EXPECT_FALSE(address.contains(QLatin1Char(' ')));
        // The address is already encoded and must not be encoded again on its way to the desktop,
        // where "%25" would become "%2525" and show up in the mail as "%25".
        EXPECT_EQ(QtPlatform::shellAddress(address).toEncoded(), address.toUtf8());
    }
}

// The sign-up form is drawn in the window's text colour: black borders around the edits, the
// usage circles and the notices mark, and black captions beside them.
TEST(AboutWindow, TheSignUpFormsBordersAndCaptionsAreBlack) {
    MainWindowHarness h;
    h.start();
    TOProgramie& about = *h.aboutWindow;
    about.ensureControlsBuilt();
    about.FlatEdit1->setText(QStringLiteral("Zofia"));
    const struct {
        const char* name;
        int markRow;      // a row through the border's left side
        int captionFromX; // where the caption starts, or -1 for none
    } cases[] = {
        {"FlatEdit1", 9, -1},        {"FlatEdit2", 9, -1},        {"FlatEdit3", 9, -1},
        {"FlatRadioButton1", 8, 20}, {"FlatRadioButton2", 8, 20}, {"FlatRadioButton3", 8, 20},
        {"FlatCheckBox1", 6, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up by object name, so the names in the table have to match those given to the
        // controls. The null check stops the test before grab() on a missing one.
        auto* control = about.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        // grab() draws the control into a picture even though the window has never been shown.
        const QImage picture = control->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        const QRgb border = firstInk(picture, c.markRow);
        EXPECT_TRUE(isBlack(border)) << std::hex << border;
        if (c.captionFromX >= 0) {
            // Searches rows 0 to 13 from column 20 to the right edge, which keeps the circle or
            // mark on the left out of the area. For a picture 121 pixels wide that is columns 20
            // to 120.
            const QRgb caption = darkest(picture, {c.captionFromX, 0, picture.width() - c.captionFromX, 14});
            EXPECT_TRUE(isBlack(caption)) << std::hex << caption;
        }
    }
}
