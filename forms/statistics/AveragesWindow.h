#pragma once

// The window "Średnie ocen": a school year's marks as the school counts them (school/marks), on three
// pages chosen by the buttons beside the title.
//
// - "Średnie": every subject's marks as written, its weighted averages of term 1, term 2 and the year
//   and the marks they predict, the activity pluses and minuses; the marks of lessons without a subject
//   as "bez przedmiotu"; the year's averages drawn as bars; and below, every entry of a marks field
//   that counts for nothing ("4.5", "0", "3=", a mark written after the year's last day), with its day
//   and subject, so the pupil can correct it.
// - "Co muszę dostać?": for a chosen subject, marks the pupil has not got yet (value and category, or
//   "5w3") added to the averages and predicted marks at once, and the lowest single mark of the chosen
//   category that lifts the predicted mark of a term or the year to the next one. Nothing is stored.
// - "Zasady oceniania": the rules of Ustawienia/Oceny.ini (weights, the values of "+" and "-", pluses
//   and minuses as marks, the second term's first day, how the year's average is formed, the
//   thresholds), refused with a message naming each bad value, else written in one replace.
//
// The window reads the main window's table and the entry on screen as the fields hold it at the
// showing. Every showing starts on "Średnie" at the school year of the day on screen (MarkYears: the
// settings' "Rok szkolny" when the pupil set it, else the real days of classes); the steps to the years
// before and after stop at the calendar's first and last day. Every table cell is read on the
// accessibility bus with its column's full heading.

#include <array>

#include "controls/FramedWindow.h"
#include "diary/DiaryEntry.h"
#include "diary/MarksSheet.h"
#include "diary/SchoolYear.h"
#include "forms/statistics/AveragesCount.h"
#include "school/marks/MarkSettings.h"
#include "school/marks/SchoolMarks.h"
#include "school/marks/WhatIf.h"

class AveragesChart;
class FlatButton;
class FlatCheckBox;
class FlatEdit;
class FlatRadioButton;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QWidget;
class DiaryScreen;

class AveragesWindow : public FramedWindow {
public:
    AveragesWindow(WindowPlatform& platform, DiaryScreen* screen);

    enum Page { AveragesPage, WhatIfPage, RulesPage };

    void windowShow() override;
    void showSchoolYear(int startYear);
    void showPage(Page page);
    void previousYearButtonClick(); // the previous school year
    void nextYearButtonClick();     // the next school year
    void closeButtonClick();        // "Zamknij"
    void averagesPageButtonClick(); // "Średnie"
    void whatIfPageButtonClick();   // "Co muszę dostać?"
    void rulesPageButtonClick();    // "Zasady oceniania"

    // "Co muszę dostać?"
    void whatIfSubjectBoxChanged();
    void addMarkButtonClick();    // "Dodaj" (or Enter in the new mark's field)
    void clearMarksButtonClick(); // "Usuń dodane"
    void neededKindChanged();     // the category, term or goal chosen

    // "Zasady oceniania"
    void saveRulesButtonClick();    // "Zapisz zasady"
    void defaultRulesButtonClick(); // "Domyślne": the defaults in the fields, nothing written
    // The rules as the page's fields hold them.
    SchoolMarks::MarkSettings shownRules() const;

    // What the window counts by and shows now.
    const SchoolMarks::MarkRules& rules() const { return m_rules; }
    const SchoolMarks::YearMarks& shownMarks() const { return m_counted.marks; }
    Page currentPage() const;

    QLabel* titleLabel = nullptr;      // the title
    QLabel* yearLabel = nullptr;       // the school year and its days
    QLabel* yearSourceLabel = nullptr; // where the year's days are set
    QLabel* termsLabel = nullptr;      // the two terms' days
    FlatButton* averagesPageButton = nullptr;
    FlatButton* whatIfPageButton = nullptr;
    FlatButton* rulesPageButton = nullptr;
    QStackedWidget* pages = nullptr;

    // "Średnie"
    QLabel* noMarksLabel = nullptr; // shown when the year has no marks
    QTableWidget* marksTable = nullptr;
    AveragesChart* averagesChart = nullptr;
    QLabel* notCountedLabel = nullptr;
    QTableWidget* notCountedTable = nullptr; // day, subject, entry, why

    // "Co muszę dostać?"
    QComboBox* whatIfSubjectBox = nullptr;
    FlatEdit* newMarkEdit = nullptr;
    QComboBox* categoryBox = nullptr; // sprawdzian, kartkówka, zwykła ocena
    QComboBox* termBox = nullptr;     // I okres, II okres
    FlatButton* addMarkButton = nullptr;
    FlatButton* clearMarksButton = nullptr;
    QLabel* addedMarksLabel = nullptr;
    QTableWidget* whatIfTable = nullptr; // now, and with the added marks
    QComboBox* goalBox = nullptr;        // the predicted mark to lift: term 1, term 2, the year
    QLabel* neededLabel = nullptr;       // the answer

    // "Zasady oceniania": one field for each value but the two below (nullptr there)
    std::array<FlatEdit*, SchoolMarks::MarkSettings::ValueCount> ruleEdits{};
    FlatCheckBox* activityMarksBox = nullptr;
    FlatRadioButton* allMarksButton = nullptr; // the year's average of all its marks
    FlatRadioButton* termMeanButton = nullptr; // the mean of the two terms' averages
    QLabel* rulesStatusLabel = nullptr;        // where the rules are kept; "Zapisano"
    FlatButton* saveRulesButton = nullptr;
    FlatButton* defaultRulesButton = nullptr;

    FlatButton* previousYearButton = nullptr;
    FlatButton* nextYearButton = nullptr;
    FlatButton* closeButton = nullptr;

protected:
    void createControls() override;

private:
    QWidget* buildAveragesPage();
    QWidget* buildWhatIfPage();
    QWidget* buildRulesPage();
    void showAverages();
    void showNotCounted();
    void showWhatIfSubjects();
    void showWhatIf();
    void showRules(const SchoolMarks::MarkSettings& settings);
    const SchoolMarks::SubjectRow* whatIfSubject() const;
    SchoolMarks::NewMarkKind chosenKind() const;
    SchoolMarks::Period chosenGoal() const;

    DiaryScreen* m_screen;
    TDiaryEntry m_onScreen;
    QDate m_shownDay; // the day on screen at the showing
    MarkYears m_years;
    SchoolMarks::MarkRules m_rules;
    SchoolYear m_year;
    CountedYear m_counted;
    QList<SchoolMarks::HypotheticalMark> m_added;
    QStringList m_addedTexts; // as typed, with their kind
};
