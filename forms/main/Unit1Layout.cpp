// The main window's controls at their fixed pixel places.

#include "forms/main/Unit1.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "controls/FlatButton.h"
#include "controls/FlatHint.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "controls/TitleLine.h"
#include "forms/main/DiaryCalendar.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/HomeworkMarker.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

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

    Timer1 = makeRunningTimer(QStringLiteral("Timer1"), 800, this, &TForm1::Timer1Timer);
}

// The calendar on the left; the entry editor's date captions above its fields, beside the calendar
// picture Image2.
void TForm1::buildEntryEditor() {
    m_calendar = new DiaryCalendar(m_platform, DiaryTable, Panel,
                                   [this] { runGuarded(m_platform, [this] { KalendarzClick(); }); });
    m_entryEditor = new EntryEditor(m_platform, this, Panel3, Panel2);
    m_homeworkMarker = new HomeworkMarker(Panel3, [this] { showHomework(); });
    Image2 = makePicture(QStringLiteral("Image2"), QStringLiteral(":/images/image2.png"), Panel3, 275, 2);

    SpeedButton1 = new FlatSpeedButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton1->setText(QStringLiteral("Zapisz"));
    SpeedButton1->setGeometry(0, 0, 0, 0);
    SpeedButton1->hide();
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { runGuarded(m_platform, [this] { SpeedButton1Click(); }); });
}
