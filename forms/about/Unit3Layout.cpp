// The About window's controls at their fixed pixel places.

#include <QLabel>
#include <QPainter>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatRadioButton.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FormControls.h"
#include "controls/MakerInfo.h"
#include "controls/RiloLabel.h"
#include "forms/about/Unit3.h"

namespace {

// The black used for captions and borders in this window. It is a colour, unlike
// QPalette::WindowText, the palette role it is assigned to further down.
const QColor WindowText(Qt::black);

QLabel* windowLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y,
                    bool bold = false) {
    QLabel* label = makeLabel(name, caption, parent, x, y, bold, WindowText);
    // Plain text keeps QLabel from guessing the format, so a caption that looks like markup is
    // shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* heading(const QString& name, const QString& caption, QWidget* parent) {
    QLabel* label = windowLabel(name, caption, parent, 8, 8, true);
    label->setFont(FlatStyle::programFont(13, true));
    // The label was created with another font, so its size is taken again once the larger one is
    // set; otherwise the heading could be cut off.
    label->adjustSize();
    return label;
}

// A fixed-size caption that wraps at its width.
QLabel* wrappedLabel(const QString& name, const QString& caption, QWidget* parent, const QRect& place) {
    QLabel* label = windowLabel(name, caption, parent, place.x(), place.y());
    // Replaces the label's own size with the given one. The height does not grow with the text, so
    // a longer caption needs a taller rectangle or its last lines are cut.
    label->setGeometry(place);
    label->setWordWrap(true);
    // Without this QLabel would centre the text vertically, and a short caption would sit below
    // the top of its place.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// An edit of the sign-up form: black text on white inside a black border, where the flat edits
// have a sky-blue one.
class FormEdit : public FlatEdit {
public:
    using FlatEdit::FlatEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints first, so that the black frame covers the border it drew.
        FlatEdit::paintEvent(event);
        QPainter painter(this);
        painter.setPen(WindowText);
        // A one-pixel outline reaches one pixel past the rectangle's width and height. For an edit
        // of 137 by 19 the rectangle becomes 136 by 18, and the right and bottom lines fall on the
        // last visible pixels.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

FlatEdit* formEdit(const QString& name, QWidget* parent, const QRect& place) {
    auto* edit = new FormEdit(name, parent, WindowText);
    edit->setGeometry(place);
    return edit;
}

} // namespace

void TOProgramie::buildTop() {
    Image2 = makePicture(QStringLiteral("Image2"), QStringLiteral(":/images/banner.png"), this, 8, 8);
    addDragHandle(Image2);

    const FlatButtonColors pageColors{WindowText, QColor(0xED, 0xF5, 0xFC), QColor(0xDB, 0xE9, 0xF9),
                                      FlatStyle::TitleBlue};
    FlatButton1 = new FlatButton(QStringLiteral("FlatButton1"), QStringLiteral("Program"), this, pageColors);
    FlatButton1->setGeometry(8, 128, 73, 25);
    connect(FlatButton1, &QPushButton::clicked, this, &TOProgramie::FlatButton1Click);
    FlatButton4 =
        new FlatButton(QStringLiteral("FlatButton4"), QStringLiteral("Rejestracja"), this, pageColors);
    FlatButton4->setGeometry(88, 128, 73, 25);
    connect(FlatButton4, &QPushButton::clicked, this, &TOProgramie::FlatButton4Click);
    FlatSpeedButton1 =
        new FlatSpeedButton(QStringLiteral("FlatSpeedButton1"), QStringLiteral("Zamknij"), this, pageColors);
    FlatSpeedButton1->setGeometry(336, 128, 73, 25);
    connect(FlatSpeedButton1, &QToolButton::clicked, this, &TOProgramie::FlatSpeedButton1Click);

    // Never shown to the user: FlatButton6Click uses this memo as a buffer in which it puts the
    // mail together.
    edytor = new FlatMemo(QStringLiteral("edytor"), this);
    edytor->setGeometry(0, 0, 0, 0);
    edytor->hide();
}

void TOProgramie::buildProgramPage() {
    // Covers nearly the same area as Panel7, so only one of the two may be visible; FormShow sets
    // both at each showing.
    Panel1 = makePanel(QStringLiteral("Panel1"), FlatStyle::White, this, {8, 160, 393, 217});
    Label2 = heading(QStringLiteral("Label2"), QStringLiteral("Vardel"), Panel1);
    Label3 = windowLabel(QStringLiteral("Label3"), QStringLiteral("Wersja 3.0"), Panel1, 8, 32);
    Label4 = windowLabel(QStringLiteral("Label4"), AuthorCredit, Panel1, 8, 48);
    Label5 = windowLabel(QStringLiteral("Label5"), QString(), Panel1, 8, 72);
    Label6 = wrappedLabel(QStringLiteral("Label6"), QString(), Panel1, {8, 88, 295, 26});
    // The runs of 42 and 17 blanks between the sentences survive because the label shows plain
    // text; as rich text each would shrink to a single blank.
    const QString about = QStringLiteral("Jeżeli chcesz wiedzieć więcej programie odwiedźs moją stronę: ") +
                          AdresStrony + QStringLiteral(".") + QString(42, QLatin1Char(' ')) +
                          QStringLiteral("Znajdziesz tam najczęściej zadawane pytania, poprawki, informacje "
                                         "kiedy ukaże się nowa wersja programu.") +
                          QString(17, QLatin1Char(' ')) +
                          QStringLiteral("Na stronie znajdują się inne moje programy…");
    Label7 = wrappedLabel(QStringLiteral("Label7"), about, Panel1, {8, 120, 296, 65});

    Label1 = windowLabel(QStringLiteral("Label1"), AdresStrony, Panel1, 8, 196);
    // The link is at least 120 pixels wide: a label of 90 is widened to 120, one of 150 keeps its
    // width. This rectangle is also the area in which eventFilter accepts a click.
    Label1->setGeometry(8, 196, qMax(120, Label1->width()), 13);
    Label1MouseLeave(); // blue
    // Without tracking, Qt reports mouse moves only while a button is held, and the link would not
    // turn red under a passing mouse. The filter then lets the window see the label's events
    // first.
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);

    RiloLabel2 = new TRiloLabel(m_platform, QStringLiteral("RiloLabel2"), Panel1);
    RiloLabel2->setText(QStringLiteral("e-mail: ") + AdresEmail);
    // A bare address without subject or body, unlike the one signUpMailAddress makes for the form.
    RiloLabel2->setAdres(QStringLiteral("mailto:") + AdresEmail);
    RiloLabel2->move(152, 195);
    // Comes after the text is set, since the size follows from it.
    RiloLabel2->adjustSize();
}

void TOProgramie::buildSignUpPage() {
    Panel7 = makePanel(QStringLiteral("Panel7"), FlatStyle::White, this, {8, 159, 401, 266});
    // Hidden before its controls are added. They need no show() of their own, as they appear with
    // the panel when it is first shown.
    Panel7->hide();
    Label10 = heading(QStringLiteral("Label10"), QStringLiteral("Rejestracja"), Panel7);
    Label15 = wrappedLabel(
        QStringLiteral("Label15"),
        QStringLiteral("Jeżeli chcesz być informowany o wszystkich poprawkach, aktualizacjach, czy nowych "
                       "wersjach programu możesz się zarejestrować. Rejestracja jest darmowa. Do rejestracji "
                       "potrzebny jest jedynie internet i konto e-mail. Aby wysłać e-maila ze zgłoszeniem "
                       "rejestracji wypełnij poniższy formularz i naciśnij przycisk wyślij..."),
        Panel7, {3, 32, 351, 65});

    // The three fields repeat every 40 pixels, captions at 112, 152 and 192, each edit 16 below
    // its caption: 128, 168 and 208.
    Label13 = windowLabel(QStringLiteral("Label13"), QStringLiteral("Imię i nazwisko:"), Panel7, 8, 112);
    FlatEdit1 = formEdit(QStringLiteral("FlatEdit1"), Panel7, {8, 128, 137, 19});
    Label11 = windowLabel(QStringLiteral("Label11"), QStringLiteral("Data urodzenia:"), Panel7, 8, 152);
    FlatEdit2 = formEdit(QStringLiteral("FlatEdit2"), Panel7, {8, 168, 49, 19});
    Label12 = windowLabel(QStringLiteral("Label12"), QStringLiteral("E-mail"), Panel7, 8, 192);
    FlatEdit3 = formEdit(QStringLiteral("FlatEdit3"), Panel7, {8, 208, 137, 19});
    // The captions are separate labels not tied to the edits, so a screen reader needs the names
    // given here.
    FlatEdit1->setAccessibleName(QStringLiteral("Imię i nazwisko"));
    FlatEdit2->setAccessibleName(QStringLiteral("Data urodzenia"));
    FlatEdit3->setAccessibleName(QStringLiteral("E-mail"));

    Label14 = windowLabel(QStringLiteral("Label14"), QStringLiteral("Jak często używasz programu Vardel ?"),
                          Panel7, 158, 112);
    // Each row holds the address of the class field to fill, so the loop can store the new button
    // there, and the handler its click calls. The buttons stand 16 pixels apart.
    const struct {
        FlatRadioButton** button;
        const char* name;
        QString caption;
        int top;
        void (TOProgramie::*click)();
    } radios[] = {
        {&FlatRadioButton1, "FlatRadioButton1", QStringLiteral("Bardzo często"), 128,
         &TOProgramie::FlatRadioButton1Click},
        {&FlatRadioButton2, "FlatRadioButton2", QStringLiteral("Często"), 144,
         &TOProgramie::FlatRadioButton2Click},
        {&FlatRadioButton3, "FlatRadioButton3", QStringLiteral("Rzadko"), 160,
         &TOProgramie::FlatRadioButton3Click},
    };
    for (const auto& item : radios) {
        auto* radio = new FlatRadioButton(QLatin1String(item.name), item.caption, Panel7);
        radio->setGeometry(168, item.top, 121, 17);
        radio->setBorderColor(WindowText);
        QPalette colors = radio->palette();
        colors.setColor(QPalette::WindowText, WindowText);
        radio->setPalette(colors);
        connect(radio, &QAbstractButton::clicked, this, item.click);
        *item.button = radio;
    }
    // Must follow the loop, since the field is null until then. The form thus starts with a
    // choice, and the mail has its line on how often the program is used.
    FlatRadioButton1->setChecked(true);

    FlatCheckBox1 = new FlatCheckBox(
        QStringLiteral("FlatCheckBox1"),
        QStringLiteral("Chcę być powiadamiany o wszystkich nowych programach i aktualizacjach strony ") +
            AdresStrony,
        Panel7);
    // Reaches exactly to the panel's right edge: 160 + 241 = 401, the width of Panel7.
    FlatCheckBox1->setGeometry(160, 184, 241, 41);
    FlatCheckBox1->setBorderColor(WindowText);
    FlatCheckBox1->setCaptionColor(WindowText); // the window's text colour, as the radio buttons'
    // Checked at the start, so the mail asks for news unless the user clears the box.
    FlatCheckBox1->setChecked(true);

    const FlatButtonColors sendColors{WindowText, QColor(0xCC, 0xDF, 0xF7), QColor(0xEE, 0xF4, 0xFD),
                                      FlatStyle::TitleBlue};
    FlatButton6 = new FlatButton(QStringLiteral("FlatButton6"), QStringLiteral("Wyślij"), Panel7, sendColors);
    // Ends at 304 + 89 = 393 across and 240 + 25 = 265 down, just inside the panel's 401 by 266.
    FlatButton6->setGeometry(304, 240, 89, 25);
    connect(FlatButton6, &QPushButton::clicked, this, &TOProgramie::FlatButton6Click);

    QWidget* order[] = {FlatEdit1,        FlatEdit2,        FlatEdit3,     FlatRadioButton1,
                        FlatRadioButton2, FlatRadioButton3, FlatCheckBox1, FlatButton6};
    // Links each control to the one before it, seven links from FlatEdit1 to FlatButton6. The
    // bound 8 is the length of the array and must change with it; all the controls have to exist
    // by now.
    for (int i = 1; i < 8; ++i)
        setTabOrder(order[i - 1], order[i]);
}
