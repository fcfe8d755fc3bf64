// The main window's controls at their fixed pixel places.

#include "forms/main/Unit1.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>

#include "controls/AccessibleTree.h"
#include "controls/FlatButton.h"
#include "controls/FlatEdit.h"
#include "controls/FlatHint.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "controls/TitleLine.h"
#include "diary/DiaryEntry.h"
#include "forms/main/DiaryCalendar.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"
#include "school/marks/MarkNotation.h"

namespace {

FlatEdit* makeEdit(const QString& name, const QString& spokenName, const QString& hint, int maxLength,
                   QWidget* parent, int x, int y) {
    auto* edit = new FlatEdit(name, parent);
    edit->setAccessibleName(spokenName);
    edit->setGeometry(x, y, 121, 19);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    return edit;
}

} // namespace

void TForm1::buildFrame() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vardel - Wersja 3.0"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(690, 425);
    setFont(FlatStyle::programFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, FlatStyle::White);
    setPalette(colors);
    setAutoFillBackground(true);

    setAttribute(Qt::WA_AlwaysShowToolTips); // hints also while another program has the focus
    FlatHint1 = new FlatHint(this);

    Panel7 = makePanel(QStringLiteral("Panel7"), FlatStyle::FrameBlue, this, {0, 0, 690, 3});
    Belka = makePicture(QStringLiteral("Belka"), QStringLiteral(":/images/belka.png"), this, 0, 3);
    Belka->installEventFilter(this);

    Napis = new TitleLine(this);
    Napis->setObjectName(QStringLiteral("Napis"));
    Napis->setGeometry(320, 8, 281, 16);
    Napis->setFont(FlatStyle::programFont(13));
    QPalette titleColors = Napis->palette();
    titleColors.setColor(QPalette::WindowText, FlatStyle::TitleBlue);
    Napis->setPalette(titleColors);
    Napis->installEventFilter(this);

    SpeedButton3 = new FlatSpeedButton(QStringLiteral("SpeedButton3"), this);
    SpeedButton3->setAccessibleName(QStringLiteral("Minimalizuj"));
    SpeedButton3->setGeometry(631, 5, 23, 22);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    SpeedButton2 = new FlatSpeedButton(QStringLiteral("SpeedButton2"), this);
    SpeedButton2->setAccessibleName(QStringLiteral("Zamknij program"));
    SpeedButton2->setGeometry(656, 5, 23, 22);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);

    LeftFramePanel = makePanel(QStringLiteral("LeftFramePanel"), FlatStyle::FrameBlue, this, {0, 28, 3, 395});
    Panel6 = makePanel(QStringLiteral("Panel6"), FlatStyle::FrameBlue, this, {687, 28, 3, 395});
    Panel5 = makePanel(QStringLiteral("Panel5"), FlatStyle::FrameBlue, this, {0, 423, 690, 2});

    Panel = makePanel(QStringLiteral("Panel"), FlatStyle::SkyBlue, this, {3, 28, 222, 395});
    Image1 = makePicture(QStringLiteral("Image1"), QStringLiteral(":/images/image1.png"), this, 225, 28);
    Panel3 = makePanel(QStringLiteral("Panel3"), FlatStyle::White, this, {240, 33, 305, 32});
    Panel2 = makePanel(QStringLiteral("Panel2"), FlatStyle::White, this, {240, 72, 313, 340});

    ppanel = makePanel(QStringLiteral("ppanel"), FlatStyle::White, this, {567, 28, 120, 395});
    Label11 = makeLabel(QStringLiteral("Label11"), QStringLiteral("Czas:"), ppanel, 0, 24);
    Label11->resize(113, Label11->height());
    Label11->setToolTip(QStringLiteral("To jest zegar"));
    FlatButton6 = new FlatButton(QStringLiteral("FlatButton6"), QStringLiteral("Koniec"), ppanel);
    FlatButton6->setGeometry(0, 367, 113, 22);
    FlatButton6->setToolTip(QStringLiteral("Jeżeli tu klikniesz zakończysz działanie programu..."));
    connect(FlatButton6, &QPushButton::clicked, this, &TForm1::FlatButton6Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

void TForm1::buildEntryEditor() {
    m_calendar = new DiaryCalendar(m_platform, DiaryTable, Panel,
                                   [this] { runGuarded(m_platform, [this] { KalendarzClick(); }); });

    Label2 = new QLabel(QStringLiteral("Data: "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    Label8 = makeLabel(QStringLiteral("Label8"), QStringLiteral("Data:"), Panel3, 9, 4, true);
    Label12 = makeLabel(QStringLiteral("Label12"), QString(), Panel3, 8, 19, true);
    Label8->resize(260, 14);
    Label12->resize(260, 13);
    Image2 = makePicture(QStringLiteral("Image2"), QStringLiteral(":/images/image2.png"), Panel3, 275, 2);

    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Sprawdzian:"), Panel2, 8, 0);
    Combobox1 = makeEdit(QStringLiteral("Combobox1"), QStringLiteral("Sprawdzian"),
                         QStringLiteral("Tu wpisz nazwę przedmiotu, z jakiego masz sprawdzian..."), 20,
                         Panel2, 8, 20);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Kartkówki:"), Panel2, 8, 48);
    const QString quizHint = QStringLiteral("Tu wpisz nazwę przedmiotu, z jakiego masz kartkówkę...");
    Combobox2 =
        makeEdit(QStringLiteral("Combobox2"), QStringLiteral("Kartkówka 1"), quizHint, 20, Panel2, 8, 68);
    Combobox3 =
        makeEdit(QStringLiteral("Combobox3"), QStringLiteral("Kartkówka 2"), quizHint, 20, Panel2, 8, 92);

    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Inne:"), Panel2, 138, 0);
    RichEdit1 = new FlatMemo(QStringLiteral("RichEdit1"), Panel2);
    RichEdit1->setAccessibleName(QStringLiteral("Inne"));
    RichEdit1->setGeometry(136, 20, 153, 91);
    RichEdit1->setMaxLength(255);
    // Scrolled by its own two buttons beside it, never by a scroll bar of its own.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setToolTip(
        QStringLiteral("Tutaj możesz wpisywać inne notatki. Notatka może zajmować maksymalnie 255 znaków."));

    Panel4 = makePanel(QStringLiteral("Panel4"), FlatStyle::White, Panel2, {8, 133, 249, 209});
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("Przedmioty"), Panel4, 0, 2);
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("Oceny"), Panel4, 128, 2);
    Image4 = makePicture(QStringLiteral("Image4"), QStringLiteral(":/images/image4.png"), Panel4, 231, 1);
    for (int row = 1; row <= 8; ++row) {
        const int top = 20 + 24 * (row - 1);
        SubjectEdits[row - 1] =
            makeEdit(QStringLiteral("Edit%1").arg(row), QStringLiteral("Przedmiot %1").arg(row),
                     QStringLiteral("Tutaj wpisz przedmiot..."), 20, Panel4, 0, top);
        const QString markName = row == 1 ? QStringLiteral("edit9") : QStringLiteral("Edit%1").arg(row + 8);
        MarkEdits[row - 1] = makeEdit(markName, QStringLiteral("Ocena %1").arg(row), SchoolMarks::fieldHint(),
                                      20, Panel4, 128, top);
    }
    Image3 = makePicture(QStringLiteral("Image3"), QStringLiteral(":/images/image3.png"), Panel2, 264, 133);

    SpeedButton1 = new FlatSpeedButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton1->setText(QStringLiteral("Zapisz"));
    SpeedButton1->setGeometry(0, 0, 0, 0);
    SpeedButton1->hide();
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { runGuarded(m_platform, [this] { SpeedButton1Click(); }); });

    // Tab order follows the entry: test, quizzes, note, then the lesson rows.
    QWidget* previous = Combobox1;
    for (QWidget* next : {static_cast<QWidget*>(Combobox2), static_cast<QWidget*>(Combobox3),
                          static_cast<QWidget*>(RichEdit1)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (int row = 0; row < 8; ++row) {
        setTabOrder(previous, SubjectEdits[row]);
        setTabOrder(SubjectEdits[row], MarkEdits[row]);
        previous = MarkEdits[row];
    }
}
