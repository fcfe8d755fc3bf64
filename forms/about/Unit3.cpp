/*
 * Runs the About window's two pages, its web link and its sign-up form. The pages are panels over
 * the same area, and the handlers show one while hiding the other. The link is a label whose mouse
 * events come through eventFilter, which colours it and opens the site. The form is checked,
 * written line by line into a hidden memo, and then passed as the body of a mailto address to the
 * desktop.
 */
#include "forms/about/Unit3.h"

#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatRadioButton.h"
#include "controls/FlatSpeedButton.h"
#include "controls/MakerInfo.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

const QString FillEveryFieldMessage = QStringLiteral("Wypełnij wszystkie pola formularza !");
const QString SignUpSubject = QStringLiteral("Vardel - Rejestracja");
const QString FiveBlanks = QStringLiteral("     ");

} // namespace

TOProgramie::TOProgramie(WindowPlatform& platform, QWidget* mainWindow)
    : FramedWindow(platform, mainWindow,
                   {QStringLiteral("OProgramie"), QStringLiteral("O programie..."), QSize(415, 434),
                    FlatStyle::White, panelFrameNames(3, 4, 2, 6)}) {}

void TOProgramie::createControls() {
    buildTop();
    buildProgramPage();
    buildSignUpPage();
}

void TOProgramie::FormShow() {
    Panel1->show();
    Panel7->hide();
    setWindowOpacity(TranslucentOpacity);
}

void TOProgramie::FlatButton1Click() {
    Panel1->show();
    Panel7->hide();
}

void TOProgramie::FlatButton4Click() {
    Panel7->show();
    Panel1->hide();
}

void TOProgramie::FlatSpeedButton1Click() {
    close();
}

void TOProgramie::Label1Click() {
    m_platform.shellOpen(AdresStrony);
}

void TOProgramie::Label1MouseMove() {
    // A copy of the palette is changed and set again, so the label's other colours stay as they
    // are.
    QPalette colors = Label1->palette();
    colors.setColor(QPalette::WindowText, QColor(Qt::red));
    Label1->setPalette(colors);
}

void TOProgramie::Label1MouseLeave() {
    QPalette colors = Label1->palette();
    colors.setColor(QPalette::WindowText, QColor(Qt::blue));
    Label1->setPalette(colors);
}

// The web-site link is a plain label: a left click on it opens the site, the mouse over it turns it
// red, and its presses never reach the window beneath (which would start dragging).
bool TOProgramie::eventFilter(QObject* watched, QEvent* event) {
    // Events of other watched objects belong to the base class, which must still get them.
    if (watched != Label1)
        return FramedWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        Label1MouseMove();
        return true;
    case QEvent::Leave:
        Label1MouseLeave();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed even if the mouse has since left it.
        // Testing the position lets the user cancel by dragging off the link.
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint()))
            Label1Click();
        return true;
    }
    default:
        return FramedWindow::eventFilter(watched, event);
    }
}

// Sets all three buttons by comparison, so one stays chosen: for FlatRadioButton2 they get false,
// true, false. setChecked does not emit clicked, so the click handlers are not entered again.
void TOProgramie::checkOnly(FlatRadioButton* chosen) {
    for (FlatRadioButton* button : {FlatRadioButton1, FlatRadioButton2, FlatRadioButton3})
        button->setChecked(button == chosen);
}

void TOProgramie::FlatRadioButton1Click() {
    checkOnly(FlatRadioButton1);
}

void TOProgramie::FlatRadioButton2Click() {
    checkOnly(FlatRadioButton2);
}

void TOProgramie::FlatRadioButton3Click() {
    checkOnly(FlatRadioButton3);
}

// Encoding keeps the text from being read as part of the address: a blank becomes %20, & becomes
// %26 and a line end %0D%0A. The result is plain ASCII, so fromLatin1 loses nothing.
QString TOProgramie::signUpMailAddress(const QString& body) {
    return QStringLiteral("mailto:") + AdresEmail + QStringLiteral("?Subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(SignUpSubject)) + QStringLiteral("&Body=") +
           QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void TOProgramie::FlatButton6Click() {
    // The memo outlives each press, so without this a second press would add its lines to the
    // previous mail. With a field empty the method ends here, and no mail is opened.
    edytor->clear();
    if (FlatEdit1->text().isEmpty() || FlatEdit2->text().isEmpty() || FlatEdit3->text().isEmpty()) {
        m_platform.beep();
        m_platform.showMessage(FillEveryFieldMessage);
        return;
    }
    edytor->appendPlainText(QStringLiteral("Imię i nazwisko ") + FlatEdit1->text() + FiveBlanks);
    edytor->appendPlainText(QStringLiteral("Wiek ") + FlatEdit2->text() + FiveBlanks);
    edytor->appendPlainText(QStringLiteral("E-mail ") + FlatEdit3->text() + FiveBlanks + FiveBlanks +
                            FiveBlanks);
    // One button is checked when the form is built and checkOnly keeps it to one, so one of these
    // three lines goes into the mail.
    if (FlatRadioButton1->isChecked())
        edytor->appendPlainText(QStringLiteral("Programu używam bardzo często") + FiveBlanks);
    if (FlatRadioButton2->isChecked())
        edytor->appendPlainText(QStringLiteral("Programu używam często") + FiveBlanks);
    if (FlatRadioButton3->isChecked())
        edytor->appendPlainText(QStringLiteral("Programu używam rzadko") + FiveBlanks);
    if (FlatCheckBox1->isChecked())
        edytor->appendPlainText(
            QStringLiteral("Chcę być powiadamiany o wszystkich nowych programach i aktualizacjach strony ") +
            AdresStrony + FiveBlanks);
    const QString body = edytor->windowsText() + QStringLiteral("\r\n");
    m_platform.shellOpen(signUpMailAddress(body));
}
