#include "forms/main/DiaryCalendar.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QTableView>
#include <QTextCharFormat>

#include "controls/AccessibleTree.h"
#include "controls/FlatPanel.h"
#include "controls/FlatStyle.h"
#include "controls/FormControls.h"
#include "diary/DiaryEntry.h"
#include "diary/DiaryStats.h"
#include "platform/WindowPlatform.h"

namespace {

const QColor TestDayColor(0xC0, 0x00, 0x00);
const QColor DayOffFace = FlatStyle::White;

// The days the calendar offers: those whose key fits a record's date field and reads back, from
// 1 January 1900 to 31 December 9999 under the usual short date formats. Under a format whose keys
// never fit the calendar keeps that span, and the keys are cut as the field's width demands.
DaySpan daysWithFittingKeys(const RegionalSettings& regional) {
    const DaySpan diaryDays{QDate(1900, 1, 1), QDate(9999, 12, 31)};
    return regional.keyedDays(diaryDays, fieldSpan(DiaryField::EntryDate).capacity).value_or(diaryDays);
}

} // namespace

DiaryCalendar::DiaryCalendar(WindowPlatform& platform, const ::DiaryTable& table, QWidget* panel,
                             std::function<void()> dayChosen)
    : QObject(panel), m_platform(platform), m_table(table), m_dayChosen(std::move(dayChosen)) {
    auto* border =
        makePanel(QStringLiteral("KalendarzBorder"), FlatStyle::TitleBlue, panel, {10, 8, 203, 155});
    m_calendar = new QCalendarWidget(border);
    m_calendar->setObjectName(QStringLiteral("Kalendarz"));
    m_calendar->setAccessibleName(QStringLiteral("Kalendarz"));
    // Its own controls, named for a screen reader; the month arrows show only a picture.
    const std::pair<const char*, const char*> parts[] = {{"qt_calendar_prevmonth", "Poprzedni miesiąc"},
                                                         {"qt_calendar_nextmonth", "Następny miesiąc"},
                                                         {"qt_calendar_calendarview", "Dni miesiąca"}};
    for (const auto& [part, spokenName] : parts)
        if (QWidget* control = m_calendar->findChild<QWidget*>(QLatin1String(part)))
            control->setAccessibleName(QString::fromUtf8(spokenName));
    // The year's spin box there shows only while the year is being typed.
    if (QWidget* navigation = m_calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        listOnlyVisibleControls(navigation);
    m_calendar->setGeometry(1, 1, 201, 153);
    const DaySpan days = daysWithFittingKeys(m_platform.regionalSettings());
    m_calendar->setDateRange(days.first, days.last);
    m_calendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setGridVisible(false);
    m_calendar->setToolTip(
        QStringLiteral("To jest kalendarz. Z niego możesz wybierać wpis, który chcesz utworzyć lub zmienić. "
                       "(Alt+← / Alt+→: poprzedni / następny dzień, Alt+Home: dzisiaj) "
                       "Dni bez zajęć (święta, przerwy, ferie, Twoje dni wolne) mają białe tło; wskaż taki "
                       "dzień, a zobaczysz, dlaczego jest wolny."));

    QPalette colors = m_calendar->palette();
    colors.setColor(QPalette::Base, FlatStyle::SkyBlue);
    colors.setColor(QPalette::AlternateBase, FlatStyle::SkyBlue);
    colors.setColor(QPalette::Window, FlatStyle::SkyBlue);
    colors.setColor(QPalette::Text, FlatStyle::TextBlue);
    colors.setColor(QPalette::Disabled, QPalette::Text, FlatStyle::PaleBlue); // neighbouring months
    colors.setColor(QPalette::Highlight, FlatStyle::TitleBlue);
    colors.setColor(QPalette::HighlightedText, FlatStyle::White);
    m_calendar->setPalette(colors);

    QTextCharFormat dayFormat;
    dayFormat.setForeground(FlatStyle::TextBlue);
    dayFormat.setBackground(FlatStyle::SkyBlue);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        m_calendar->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), dayFormat);
    QTextCharFormat headerFormat;
    headerFormat.setForeground(FlatStyle::TitleBlue);
    headerFormat.setBackground(FlatStyle::SkyBlue);
    headerFormat.setFontWeight(QFont::Bold);
    m_calendar->setHeaderTextFormat(headerFormat);

    // The navigation bar: 18 pixels of the title's blue (its background is the calendar's highlight)
    // with sky-blue captions, also under the mouse and in the year's box; the program's style draws
    // its buttons flat.
    if (auto* bar = m_calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        bar->setFixedHeight(18);
        FlatStyle::setColors(bar, {{QPalette::ButtonText, FlatStyle::SkyBlue},
                                   {QPalette::HighlightedText, FlatStyle::SkyBlue},
                                   {QPalette::Text, FlatStyle::SkyBlue},
                                   {QPalette::Base, FlatStyle::TitleBlue}});
    }

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DiaryCalendar::onSelectionChanged);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DiaryCalendar::onClicked);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &DiaryCalendar::markMonth);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DiaryCalendar::describeSelectedDay);
    if (auto* view = m_calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        m_days = view;
        view->viewport()->installEventFilter(this);
    }
}

QDate DiaryCalendar::selectedDate() const {
    return m_calendar->selectedDate();
}

DaySpan DiaryCalendar::days() const {
    return {m_calendar->minimumDate(), m_calendar->maximumDate()};
}

void DiaryCalendar::setDate(QDate date) {
    if (!date.isValid())
        return;
    m_settingFromCode = true;
    m_calendar->setSelectedDate(qBound(m_calendar->minimumDate(), date, m_calendar->maximumDate()));
    m_settingFromCode = false;
}

void DiaryCalendar::markMonth() {
    const int year = m_calendar->yearShown();
    const int month = m_calendar->monthShown();
    const DiaryStats::MonthMarks marks =
        DiaryStats::monthMarks(m_table, m_platform.regionalSettings(), year, month);
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QHash<int, QTextCharFormat> formats;
    const int days = QDate(year, month, 1).daysInMonth();
    for (int day = 1; day <= days; ++day)
        if (!dayOffReason(QDate(year, month, day)).isEmpty())
            formats[day].setBackground(DayOffFace);
    for (int day : marks.entryDays)
        formats[day].setFontWeight(QFont::Bold);
    for (int day : marks.testDays) {
        formats[day].setFontWeight(QFont::Bold);
        formats[day].setForeground(TestDayColor);
    }
    for (auto mark = formats.cbegin(); mark != formats.cend(); ++mark)
        m_calendar->setDateTextFormat(QDate(year, month, mark.key()), mark.value());
}

void DiaryCalendar::setSchool(SchoolCalendar school) {
    m_school = std::move(school);
    markMonth();
    describeSelectedDay();
}

QString DiaryCalendar::dayOffReason(QDate date) const {
    const CalendarDay day = m_school.day(date);
    return day.kind == DayKind::Weekend ? QString() : day.reason;
}

void DiaryCalendar::describeSelectedDay() {
    if (m_days != nullptr)
        m_days->setAccessibleDescription(dayOffReason(m_calendar->selectedDate()));
}

// The day under a place of the days' view: a cell of the neighbouring months by its row, as the view
// shows the number alone; no day on the headers.
QDate DiaryCalendar::dateAt(const QPoint& place) const {
    const auto* view = static_cast<QTableView*>(m_days);
    const QModelIndex cell = view->indexAt(place);
    if (!cell.isValid() || cell.row() < 1 || cell.column() < 1)
        return {};
    const int day = view->model()->data(cell).toInt();
    QDate month(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    if (cell.row() <= 2 && day > 14)
        month = month.addMonths(-1);
    else if (cell.row() >= 4 && day < 15)
        month = month.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

// A day without classes shows its reason as its hint, through the program's hints (which may be
// switched off); any other place shows the calendar's own hint.
bool DiaryCalendar::showDayHint(QEvent* event) {
    QWidget* viewport = static_cast<QTableView*>(m_days)->viewport();
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString reason = dayOffReason(dateAt(help->pos()));
    if (reason.isEmpty() || !viewport->toolTip().isEmpty())
        return false;
    viewport->setToolTip(reason);
    QHelpEvent dayHint(QEvent::ToolTip, help->pos(), help->globalPos());
    QCoreApplication::sendEvent(viewport, &dayHint);
    viewport->setToolTip(QString());
    return true;
}

// A new press on the days begins a new click; a hint asked for on a day off names its reason.
bool DiaryCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        m_dayChosenByThisClick = false;
    if (event->type() == QEvent::ToolTip && m_days != nullptr && showDayHint(event))
        return true;
    return QObject::eventFilter(watched, event);
}

// Every day the user chooses is reported once: a new day (mouse or keyboard) through the selection,
// the day already shown through the click that did not change the selection.
void DiaryCalendar::onSelectionChanged() {
    if (m_settingFromCode)
        return;
    m_dayChosenByThisClick = true;
    m_dayChosen();
}

void DiaryCalendar::onClicked() {
    if (!m_dayChosenByThisClick)
        m_dayChosen();
    m_dayChosenByThisClick = false;
}
