// The page "Zasady oceniania" of the window "Średnie ocen": the rules of Ustawienia/Oceny.ini.

#include <QLabel>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatRadioButton.h"
#include "controls/FormControls.h"
#include "forms/statistics/AveragesWindow.h"
#include "platform/FileError.h"
#include "platform/WindowPlatform.h"

using namespace SchoolMarks;

namespace {

const QString YearOfAllMarks = QStringLiteral("oceny");
const QString YearOfTerms = QStringLiteral("okresy");

// A value's field: its caption before it, its Polish name (as the messages give it) for a screen reader.
struct RuleField {
    MarkSettings::Value value;
    const char* caption;
    int x, y;  // of the caption
    int editX; // of the field, at y - 4
    int width; // of the field
};

} // namespace

QWidget* AveragesWindow::buildRulesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("rulesPage"));
    const QColor heading = FlatStyle::TitleBlue;
    const auto section = [page, heading](const char* name, const QString& caption, int x, int y) {
        makeLabel(QLatin1String(name), caption, page, x, y, true, heading);
    };
    section("weightsLabel", QStringLiteral("Wagi ocen"), 0, 0);
    section("signsLabel", QStringLiteral("Plus i minus przy ocenie (4+, 4-)"), 0, 104);
    section("activityLabel", QStringLiteral("Plusy i minusy z aktywności"), 0, 186);
    section("termsRuleLabel", QStringLiteral("Okresy i średnia roczna"), 400, 0);
    section("thresholdsLabel", QStringLiteral("Progi przewidywanej oceny (najniższa średnia)"), 400, 150);

    const RuleField fields[] = {
        {MarkSettings::TestWeight, "Sprawdzian:", 8, 24, 150, 60},
        {MarkSettings::QuizWeight, "Kartkówka:", 8, 50, 150, 60},
        {MarkSettings::OrdinaryWeight, "Zwykła ocena:", 8, 76, 150, 60},
        {MarkSettings::PlusValue, "Plus dodaje:", 8, 128, 150, 60},
        {MarkSettings::MinusValue, "Minus odejmuje:", 8, 154, 150, 60},
        {MarkSettings::PlusesPerMark, "Plusów na ocenę:", 8, 238, 150, 40},
        {MarkSettings::PlusesMark, "ocena:", 204, 238, 250, 40},
        {MarkSettings::MinusesPerMark, "Minusów na ocenę:", 8, 264, 150, 40},
        {MarkSettings::MinusesMark, "ocena:", 204, 264, 250, 40},
        {MarkSettings::SecondTermStart, "II okres od (dd-mm):", 408, 24, 550, 60},
        {MarkSettings::Threshold2, "2:", 408, 174, 424, 44},
        {MarkSettings::Threshold3, "3:", 480, 174, 496, 44},
        {MarkSettings::Threshold4, "4:", 552, 174, 568, 44},
        {MarkSettings::Threshold5, "5:", 624, 174, 640, 44},
        {MarkSettings::Threshold6, "6:", 696, 174, 712, 44},
    };
    for (const RuleField& field : fields) {
        auto* edit =
            new FlatEdit(QStringLiteral("ruleEdit%1").arg(int(field.value)), page, FlatStyle::TitleBlue);
        edit->setGeometry(field.editX, field.y - 4, field.width, 21);
        edit->setMaxLength(6);
        edit->setAccessibleName(MarkSettings::label(field.value));
        edit->setToolTip(MarkSettings::label(field.value));
        QLabel* caption = makeLabel(QStringLiteral("ruleLabel%1").arg(int(field.value)),
                                    QString::fromUtf8(field.caption), page, field.x, field.y, false, heading);
        caption->setBuddy(edit);
        ruleEdits[size_t(field.value)] = edit;
    }
    ruleEdits[MarkSettings::SecondTermStart]->setMaxLength(5);
    makeLabel(QStringLiteral("secondTermHint"),
              QStringLiteral("Puste pole: pierwszy poniedziałek od 15 stycznia."), page, 408, 46);

    activityMarksBox = new FlatCheckBox(QStringLiteral("activityMarksBox"),
                                        QStringLiteral("Plusy i minusy składają się na oceny"), page);
    activityMarksBox->setGeometry(8, 208, 300, 17);
    activityMarksBox->setAccessibleName(MarkSettings::label(MarkSettings::ActivityMarks));

    makeLabel(QStringLiteral("yearRuleLabel"), QStringLiteral("Średnia roczna to:"), page, 408, 72, false,
              heading);
    allMarksButton = new FlatRadioButton(QStringLiteral("allMarksButton"),
                                         QStringLiteral("średnia ważona wszystkich ocen roku"), page);
    allMarksButton->setGeometry(416, 92, 300, 18);
    termMeanButton = new FlatRadioButton(QStringLiteral("termMeanButton"),
                                         QStringLiteral("średnia z dwóch okresów"), page);
    termMeanButton->setGeometry(416, 114, 300, 18);
    for (FlatRadioButton* radio : {allMarksButton, termMeanButton})
        radio->setBorderColor(FlatStyle::SkyBlue);
    connect(allMarksButton, &QAbstractButton::clicked, this, [this] { termMeanButton->setChecked(false); });
    connect(termMeanButton, &QAbstractButton::clicked, this, [this] { allMarksButton->setChecked(false); });
    makeLabel(QStringLiteral("thresholdsHint"),
              QStringLiteral("Średnia zaokrąglona do setnych, np. od 4,75 – piątka."), page, 408, 200);

    rulesStatusLabel = makeLabel(QStringLiteral("rulesStatusLabel"), QString(), page, 0, 306);
    rulesStatusLabel->resize(560, 14);
    defaultRulesButton = makeWindowButton(
        "defaultRulesButton", QStringLiteral("Domyślne"),
        QStringLiteral("Wpisuje w pola zasady domyślne; zapisuje je dopiero „Zapisz zasady”"),
        {582, 338, 90, 25}, page, HintAs::ToolTip);
    connect(defaultRulesButton, &QPushButton::clicked, this, &AveragesWindow::defaultRulesButtonClick);
    saveRulesButton =
        makeWindowButton("saveRulesButton", QStringLiteral("Zapisz zasady"),
                         QStringLiteral("Sprawdza i zapisuje zasady; średnie od razu liczą się według nich"),
                         {678, 338, 106, 25}, page, HintAs::ToolTip);
    connect(saveRulesButton, &QPushButton::clicked, this, &AveragesWindow::saveRulesButtonClick);
    return page;
}

void AveragesWindow::showRules(const MarkSettings& settings) {
    for (int v = 0; v < MarkSettings::ValueCount; ++v)
        if (FlatEdit* edit = ruleEdits[size_t(v)])
            edit->setText(settings.texts[size_t(v)]);
    activityMarksBox->setChecked(settings.texts[MarkSettings::ActivityMarks].trimmed() == QLatin1String("1"));
    const bool ofTerms = settings.texts[MarkSettings::YearAverageRule].trimmed().compare(
                             YearOfTerms, Qt::CaseInsensitive) == 0;
    allMarksButton->setChecked(!ofTerms);
    termMeanButton->setChecked(ofTerms);
}

MarkSettings AveragesWindow::shownRules() const {
    MarkSettings settings;
    for (int v = 0; v < MarkSettings::ValueCount; ++v)
        if (const FlatEdit* edit = ruleEdits[size_t(v)])
            settings.texts[size_t(v)] = edit->text().trimmed();
    settings.texts[MarkSettings::ActivityMarks] =
        activityMarksBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    settings.texts[MarkSettings::YearAverageRule] =
        termMeanButton->isChecked() ? YearOfTerms : YearOfAllMarks;
    return settings;
}

void AveragesWindow::defaultRulesButtonClick() {
    showRules(MarkSettings::of(MarkRules()));
    rulesStatusLabel->setText(QStringLiteral("Zasady domyślne są w polach; zapisze je „Zapisz zasady”."));
}

// Every bad value is named and nothing is written; good ones replace the file in one step and the
// averages are counted again by them. A failed write is told and the window stays as it was.
void AveragesWindow::saveRulesButtonClick() {
    const MarkSettings settings = shownRules();
    const QList<SettingProblem> problems = settings.problems();
    if (!problems.isEmpty()) {
        QStringList lines;
        for (const SettingProblem& problem : problems)
            lines << problem.message;
        rulesStatusLabel->setText(QStringLiteral("Zasad nie zapisano: popraw zaznaczone pole."));
        m_platform.showMessage(QStringLiteral("Zasady oceniania nie zostały zapisane:\r\n") +
                               lines.join(QStringLiteral("\r\n")));
        if (FlatEdit* edit = ruleEdits[size_t(problems.first().value)])
            edit->setFocus();
        return;
    }
    const QString fileName = markSettingsPath(m_platform.programFolder());
    try {
        settings.write(fileName);
    } catch (const FileError& error) {
        rulesStatusLabel->setText(QStringLiteral("Zasad nie zapisano."));
        m_platform.showMessage(
            QStringLiteral("Zasady oceniania nie zostały zapisane:\r\n%1").arg(error.systemText()));
        return;
    }
    m_rules = settings.rules();
    rulesStatusLabel->setText(
        QStringLiteral("Zapisano w pliku Ustawienia/Oceny.ini; średnie liczą się według "
                       "nowych zasad."));
    showSchoolYear(m_year.startYear);
}
