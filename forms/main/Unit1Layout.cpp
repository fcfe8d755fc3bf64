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
#include "platform/ErrorBoundary.h"
#include "platform/Platform.h"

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

// The days the calendar offers: those whose key fits a record's date field and reads back, from
// 1 January 1900 to 31 December 9999 under the usual short date formats. Under a format whose keys
// never fit the calendar keeps that span, and the keys are cut as the field's width demands.
DaySpan daysWithFittingKeys(const RegionalSettings& regional) {
    const DaySpan diaryDays{QDate(1900, 1, 1), QDate(9999, 12, 31)};
    return regional.keyedDays(diaryDays, fieldSpan(DiaryField::EntryDate).capacity).value_or(diaryDays);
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

void TForm1::buildCalendar() {
    auto* border =
        makePanel(QStringLiteral("KalendarzBorder"), FlatStyle::TitleBlue, Panel, {10, 8, 203, 155});
    Kalendarz = new QCalendarWidget(border);
    Kalendarz->setObjectName(QStringLiteral("Kalendarz"));
    Kalendarz->setAccessibleName(QStringLiteral("Kalendarz"));
    // Its own controls, named for a screen reader; the month arrows show only a picture.
    const std::pair<const char*, const char*> parts[] = {{"qt_calendar_prevmonth", "Poprzedni miesiąc"},
                                                         {"qt_calendar_nextmonth", "Następny miesiąc"},
                                                         {"qt_calendar_calendarview", "Dni miesiąca"}};
    for (const auto& [part, spokenName] : parts)
        if (QWidget* control = Kalendarz->findChild<QWidget*>(QLatin1String(part)))
            control->setAccessibleName(QString::fromUtf8(spokenName));
    // The year's spin box there shows only while the year is being typed.
    if (QWidget* navigation = Kalendarz->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        listOnlyVisibleControls(navigation);
    Kalendarz->setGeometry(1, 1, 201, 153);
    const DaySpan days = daysWithFittingKeys(m_platform.regionalSettings());
    Kalendarz->setDateRange(days.first, days.last);
    Kalendarz->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    Kalendarz->setFirstDayOfWeek(Qt::Monday);
    Kalendarz->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Kalendarz->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    Kalendarz->setGridVisible(false);
    Kalendarz->setToolTip(
        QStringLiteral("To jest kalendarz. Z niego możesz wybierać wpis, który chcesz utworzyć lub zmienić. "
                       "(Alt+← / Alt+→: poprzedni / następny dzień, Alt+Home: dzisiaj)"));

    QPalette colors = Kalendarz->palette();
    colors.setColor(QPalette::Base, FlatStyle::SkyBlue);
    colors.setColor(QPalette::AlternateBase, FlatStyle::SkyBlue);
    colors.setColor(QPalette::Window, FlatStyle::SkyBlue);
    colors.setColor(QPalette::Text, FlatStyle::TextBlue);
    colors.setColor(QPalette::Disabled, QPalette::Text, FlatStyle::PaleBlue); // neighbouring months
    colors.setColor(QPalette::Highlight, FlatStyle::TitleBlue);
    colors.setColor(QPalette::HighlightedText, FlatStyle::White);
    Kalendarz->setPalette(colors);

    QTextCharFormat dayFormat;
    dayFormat.setForeground(FlatStyle::TextBlue);
    dayFormat.setBackground(FlatStyle::SkyBlue);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        Kalendarz->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), dayFormat);
    QTextCharFormat headerFormat;
    headerFormat.setForeground(FlatStyle::TitleBlue);
    headerFormat.setBackground(FlatStyle::SkyBlue);
    headerFormat.setFontWeight(QFont::Bold);
    Kalendarz->setHeaderTextFormat(headerFormat);

    // The navigation bar: 18 pixels of the title's blue (its background is the calendar's highlight)
    // with sky-blue captions, also under the mouse and in the year's box; the program's style draws
    // its buttons flat.
    if (auto* bar = Kalendarz->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        bar->setFixedHeight(18);
        QPalette barColors = bar->palette();
        barColors.setColor(QPalette::ButtonText, FlatStyle::SkyBlue);
        barColors.setColor(QPalette::HighlightedText, FlatStyle::SkyBlue);
        barColors.setColor(QPalette::Text, FlatStyle::SkyBlue);
        barColors.setColor(QPalette::Base, FlatStyle::TitleBlue);
        bar->setPalette(barColors);
    }

    connect(Kalendarz, &QCalendarWidget::selectionChanged, this, &TForm1::onCalendarSelectionChanged);
    connect(Kalendarz, &QCalendarWidget::clicked, this, &TForm1::onCalendarClicked);
    connect(Kalendarz, &QCalendarWidget::currentPageChanged, this, &TForm1::markCalendarMonth);
    if (auto* view = Kalendarz->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        view->viewport()->installEventFilter(this);
}

void TForm1::buildEntryEditor() {
    buildCalendar();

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
        MarkEdits[row - 1] = makeEdit(markName, QStringLiteral("Ocena %1").arg(row),
                                      QStringLiteral("Tutaj wpisz oceny..."), 20, Panel4, 128, top);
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
