#include "forms/school/SchoolCalendarWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include "controls/FlatButton.h"
#include "controls/FlatMemo.h"
#include "controls/FormControls.h"
#include "forms/DiaryScreen.h"
#include "forms/WindowLook.h"
#include "forms/main/PolishDateCaption.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"
#include "school/calendar/SchoolCalendar.h"

namespace {

const QString NoVoivodeship = QStringLiteral("(nie wybrano)");

constexpr int Left = 14;
constexpr int Width = 392; // of the texts and lists, to the window's right margin

// A caption of several lines, wrapped within the window's width.
QLabel* makeTextBlock(const QString& name, const QString& caption, QWidget* parent, int y, int lines) {
    QLabel* label = makeLabel(name, caption, parent, Left, y);
    label->setWordWrap(true);
    label->setGeometry(Left, y, Width, 14 * lines);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A list of one item a line, the window's width, under its caption of two lines.
struct ListField {
    const char* captionName;
    QString caption;
    int captionTop;
    const char* name;
    int top;
    int height;
    QString accessibleName;
    QString description;
};

FlatMemo* makeListField(const ListField& field, QWidget* parent, QLabel*& caption) {
    caption = makeTextBlock(QLatin1String(field.captionName), field.caption, parent, field.captionTop, 2);
    auto* list = new FlatMemo(QLatin1String(field.name), parent);
    list->setGeometry(Left, field.top, Width, field.height);
    list->setAccessibleName(field.accessibleName);
    list->setAccessibleDescription(field.description);
    caption->setBuddy(list);
    return list;
}

QStringList lines(const FlatMemo* memo) {
    return memo->text().split(QLatin1Char('\n'));
}

// A drop-down list in the flat style: a thin sky-blue border (title blue with the focus), the choice in
// blue on white and a small arrow; drawn by hand as the flat buttons are.
class FlatChoiceBox : public QComboBox {
public:
    explicit FlatChoiceBox(QWidget* parent) : QComboBox(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box, FlatStyle::White);
        painter.setPen(hasFocus() ? FlatStyle::TitleBlue : FlatStyle::SkyBlue);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(FlatStyle::TextBlue);
        painter.drawText(box.adjusted(5, 0, -ArrowPlace, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
        const QPointF tip(box.right() - ArrowPlace / 2.0 + 0.5, box.center().y() + 3.0);
        const QPointF arrow[3] = {tip + QPointF(-4, -5), tip + QPointF(4, -5), tip};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(FlatStyle::TitleBlue);
        painter.drawPolygon(arrow, 3);
    }

private:
    static constexpr int ArrowPlace = 18;
};

// "od 2 do 15 lutego 2026", "od 19 stycznia do 1 lutego 2026", "od 29 grudnia 2025 do 11 stycznia 2026".
QString spanInText(const DaySpan& span) {
    QString first = QString::number(span.first.day());
    if (span.first.month() != span.last.month() || span.first.year() != span.last.year())
        first += QLatin1Char(' ') + polishMonthGenitive(span.first.month());
    if (span.first.year() != span.last.year())
        first += QLatin1Char(' ') + QString::number(span.first.year());
    return QStringLiteral("od %1 do %2").arg(first, polishDateInText(span.last));
}

// The school year, by the calendar year it begins in, whose winter holidays the pupil looks for first:
// from September to August.
int schoolYearOf(QDate today) {
    return today.month() >= 9 ? today.year() : today.year() - 1;
}

} // namespace

SchoolCalendarWindow::SchoolCalendarWindow(WindowPlatform& platform, DiaryScreen* screen, QWidget* owner)
    : FramedWindow(platform, owner,
                   {QStringLiteral("schoolCalendarWindow"), QStringLiteral("Kalendarz szkolny"),
                    QSize(420, 432), FlatStyle::White}),
      m_screen(screen) {}

QString SchoolCalendarWindow::fileName() const {
    return SchoolSettings::path(m_platform.programFolder());
}

void SchoolCalendarWindow::createControls() {
    titleLabel = addDragHandle(makeLargeTitle(this));
    purposeLabel = makeTextBlock(
        QStringLiteral("purposeLabel"),
        QStringLiteral("Kalendarz zna święta, przerwy świąteczne, wakacje i dni wolne Twojej szkoły. "
                       "Województwo decyduje o feriach zimowych: bez niego kalendarz zna wszystkie dni "
                       "wolne poza feriami zimowymi."),
        this, 44, 3);
    buildVoivodeshipControls();
    buildListControls();
    makeWindowButtons<SchoolCalendarWindow>(this,
                                            {{&saveButton,
                                              "saveButton",
                                              QStringLiteral("Zapisz"),
                                              QStringLiteral("Kliknij tu, aby zapisać kalendarz szkolny"),
                                              {234, 396, 82, 25},
                                              &SchoolCalendarWindow::saveButtonClick},
                                             {&closeButton,
                                              "closeButton",
                                              QStringLiteral("Zamknij"),
                                              QStringLiteral("Zamyka to okno bez zapisywania"),
                                              {324, 396, 82, 25},
                                              &SchoolCalendarWindow::closeButtonClick}},
                                            HintAs::ToolTipAndDescription);
}

void SchoolCalendarWindow::buildVoivodeshipControls() {
    voivodeshipLabel = makeLabel(QStringLiteral("voivodeshipLabel"), QStringLiteral("Województwo:"), this,
                                 Left, 103, true, FlatStyle::TitleBlue);
    voivodeshipBox = new FlatChoiceBox(this);
    voivodeshipBox->setObjectName(QStringLiteral("voivodeshipBox"));
    voivodeshipBox->setGeometry(112, 99, 180, 21);
    voivodeshipBox->setMaxVisibleItems(Voivodeships::Count + 1);
    voivodeshipBox->addItem(NoVoivodeship);
    for (Voivodeship voivodeship : Voivodeships::all())
        voivodeshipBox->addItem(Voivodeships::name(voivodeship));
    voivodeshipBox->setAccessibleName(QStringLiteral("Województwo"));
    voivodeshipBox->setAccessibleDescription(QStringLiteral("Od województwa zależą ferie zimowe"));
    FlatStyle::applyChoiceColors(voivodeshipBox); // the list it opens too
    voivodeshipLabel->setBuddy(voivodeshipBox);
    connect(voivodeshipBox, &QComboBox::currentIndexChanged, this,
            &SchoolCalendarWindow::voivodeshipBoxChanged);

    winterHolidaysLabel = makeTextBlock(QStringLiteral("winterHolidaysLabel"), QString(), this, 128, 2);
    winterHolidaysLabel->setFont(FlatStyle::programFont(11, true));
}

void SchoolCalendarWindow::buildListControls() {
    daysOffEdit =
        makeListField({"daysOffLabel",
                       QStringLiteral("Dni wolne od zajęć w Twojej szkole, jeden w wierszu: data i "
                                      "nazwa, np. „2026-10-14 Dzień Edukacji Narodowej”:"),
                       164, "daysOffEdit", 194, 104, QStringLiteral("Dni wolne od zajęć"),
                       QStringLiteral("Jeden dzień w wierszu: data rrrr-mm-dd, po niej nazwa dnia")},
                      this, daysOffLabel);
    winterStartsEdit = makeListField(
        {"winterStartsLabel",
         QStringLiteral("Pierwszy dzień ferii zimowych (poniedziałek) w latach szkolnych, których kalendarz "
                        "jeszcze nie zna, jeden w wierszu, np. „2028-01-17”:"),
         308, "winterStartsEdit", 338, 48, QStringLiteral("Pierwsze dni ferii zimowych"),
         QStringLiteral("Jeden poniedziałek w wierszu, w postaci rrrr-mm-dd, dla lat szkolnych, których "
                        "kalendarz nie zna")},
        this, winterStartsLabel);
    connect(winterStartsEdit, &FlatMemo::textChanged, this, &SchoolCalendarWindow::showWinterHolidays);
}

// What the file holds now: a value written wrong is left out, as the program reads it.
void SchoolCalendarWindow::windowShow() {
    const SchoolSettingsText text = SchoolSettingsText::of(SchoolSettings::read(fileName()));
    const int index = voivodeshipBox->findText(text.voivodeship);
    voivodeshipBox->setCurrentIndex(text.voivodeship.isEmpty() || index < 0 ? 0 : index);
    daysOffEdit->setWindowsText(text.ownDaysOff.join(QStringLiteral("\r\n")));
    winterStartsEdit->setWindowsText(text.winterHolidayStarts.join(QStringLiteral("\r\n")));
    showWinterHolidays();
    voivodeshipBox->setFocus();
}

SchoolSettingsText SchoolCalendarWindow::shownText() const {
    SchoolSettingsText text;
    if (voivodeshipBox->currentIndex() > 0)
        text.voivodeship = voivodeshipBox->currentText();
    text.ownDaysOff = lines(daysOffEdit);
    text.winterHolidayStarts = lines(winterStartsEdit);
    return text;
}

void SchoolCalendarWindow::voivodeshipBoxChanged() {
    showWinterHolidays();
}

// The winter holidays of this school year and the next, as the values shown would make them.
void SchoolCalendarWindow::showWinterHolidays() {
    const SchoolCalendar calendar(shownText().settings());
    if (!calendar.settings().voivodeship) {
        winterHolidaysLabel->setText(QStringLiteral("Bez województwa kalendarz nie zna ferii zimowych."));
        return;
    }
    const int first = schoolYearOf(m_platform.today());
    QStringList years;
    for (int startYear : {first, first + 1}) {
        const auto holidays = calendar.winterHolidays(startYear);
        years << QStringLiteral("Ferie zimowe %1/%2: %3")
                     .arg(startYear)
                     .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'))
                     .arg(holidays ? spanInText(*holidays)
                                   : QStringLiteral("nieznane, wpisz niżej ich początek"));
    }
    winterHolidaysLabel->setText(years.join(QLatin1Char('\n')));
}

// Nothing is written while a value is bad. A write that fails leaves the file as it was and the window
// open; the main window applies the settings only after a write.
void SchoolCalendarWindow::saveButtonClick() {
    const SchoolSettingsText text = shownText();
    if (const auto problem = text.problem()) {
        m_platform.showMessage(*problem);
        return;
    }
    if (!runGuarded(m_platform, [&] { text.settings().write(fileName()); }))
        return;
    if (m_screen != nullptr)
        runGuarded(m_platform, [this] { m_screen->ApplySettings(); });
    close();
}

void SchoolCalendarWindow::closeButtonClick() {
    close();
}
