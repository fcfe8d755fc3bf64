#include "school/marks/MarkSettings.h"

#include <cmath>
#include <optional>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"
#include "platform/PlikiINI.h"
#include "platform/RegularFile.h"

namespace SchoolMarks {

QString markSettingsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("Ustawienia/Oceny.ini");
}

namespace {

enum class Kind { Weight, SignValue, Flag, Count, Mark, DayMonthText, YearRuleText, Threshold };

struct Place {
    const char* section;
    const char* key;
    const char* label; // UTF-8
    Kind kind;
};

// Every value's section, key and name, in the order of MarkSettings::Value.
const Place Places[MarkSettings::ValueCount] = {
    {"Wagi", "Sprawdzian", "Waga sprawdzianu", Kind::Weight},
    {"Wagi", "Kartkowka", "Waga kartkówki", Kind::Weight},
    {"Wagi", "Ocena", "Waga zwykłej oceny", Kind::Weight},
    {"Plusy i minusy", "Plus", "Wartość plusa", Kind::SignValue},
    {"Plusy i minusy", "Minus", "Wartość minusa", Kind::SignValue},
    {"Plusy i minusy", "NaOceny", "Plusy i minusy jako oceny", Kind::Flag},
    {"Plusy i minusy", "PlusyNaOcene", "Plusów na ocenę", Kind::Count},
    {"Plusy i minusy", "OcenaZaPlusy", "Ocena za plusy", Kind::Mark},
    {"Plusy i minusy", "MinusyNaOcene", "Minusów na ocenę", Kind::Count},
    {"Plusy i minusy", "OcenaZaMinusy", "Ocena za minusy", Kind::Mark},
    {"Okresy", "DrugiOkres", "Początek II okresu", Kind::DayMonthText},
    {"Okresy", "SredniaRoczna", "Średnia roczna", Kind::YearRuleText},
    {"Progi", "Na2", "Próg oceny 2", Kind::Threshold},
    {"Progi", "Na3", "Próg oceny 3", Kind::Threshold},
    {"Progi", "Na4", "Próg oceny 4", Kind::Threshold},
    {"Progi", "Na5", "Próg oceny 5", Kind::Threshold},
    {"Progi", "Na6", "Próg oceny 6", Kind::Threshold},
};

const QLatin1Char DayMonthSeparator('-');

QString allMarksText() {
    return QStringLiteral("oceny");
}
QString termMeanText() {
    return QStringLiteral("okresy");
}

// One or two digits, then optionally a comma or point and one or two digits.
std::optional<double> decimal(const QString& text, bool whole) {
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    while (i < trimmed.size() && trimmed[i] >= QLatin1Char('0') && trimmed[i] <= QLatin1Char('9'))
        ++i;
    if (i == 0 || i > 2)
        return std::nullopt;
    QString number = trimmed.left(i);
    if (i < trimmed.size()) {
        if (whole || (trimmed[i] != QLatin1Char(',') && trimmed[i] != QLatin1Char('.')))
            return std::nullopt;
        const QString decimals = trimmed.mid(i + 1);
        if (decimals.isEmpty() || decimals.size() > 2)
            return std::nullopt;
        for (QChar ch : decimals)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
        number += QLatin1Char('.') + decimals;
    }
    return number.toDouble();
}

QString decimalText(double value) {
    return decimalCommaText(value, 2);
}

// The number a text gives for a value of this kind, when it is one within its range.
std::optional<double> numberIn(Kind kind, const QString& text) {
    struct Range {
        bool whole;
        double lowest, highest;
    };
    Range range{false, 0, 0};
    switch (kind) {
    case Kind::Weight:
        range = {false, 0, 10};
        break;
    case Kind::SignValue:
        range = {false, 0, 0.99};
        break;
    case Kind::Flag:
        range = {true, 0, 1};
        break;
    case Kind::Count:
        range = {true, 1, 20};
        break;
    case Kind::Mark:
        range = {true, 1, 6};
        break;
    case Kind::Threshold:
        range = {false, 1, 6};
        break;
    case Kind::DayMonthText:
    case Kind::YearRuleText:
        return std::nullopt;
    }
    const auto number = decimal(text, range.whole);
    if (!number || *number < range.lowest || *number > range.highest)
        return std::nullopt;
    return number;
}

bool yearRuleReads(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.compare(allMarksText(), Qt::CaseInsensitive) == 0 ||
           trimmed.compare(termMeanText(), Qt::CaseInsensitive) == 0;
}

// Whether a value's text is one it may have.
bool reads(Kind kind, const QString& text) {
    switch (kind) {
    case Kind::DayMonthText:
        return text.trimmed().isEmpty() || parseDayMonth(text, DayMonthSeparator).has_value();
    case Kind::YearRuleText:
        return yearRuleReads(text);
    default:
        return numberIn(kind, text).has_value();
    }
}

QString expected(Kind kind) {
    switch (kind) {
    case Kind::Weight:
        return QString::fromUtf8("liczbę od 0 do 10");
    case Kind::SignValue:
        return QString::fromUtf8("liczbę od 0 do 0,99");
    case Kind::Flag:
        return QString::fromUtf8("1 (tak) albo 0 (nie)");
    case Kind::Count:
        return QString::fromUtf8("liczbę całkowitą od 1 do 20");
    case Kind::Mark:
        return QString::fromUtf8("ocenę od 1 do 6");
    case Kind::DayMonthText:
        return QString::fromUtf8(
            "dzień i miesiąc, np. 03-02, albo nic (pierwszy poniedziałek od 15 stycznia)");
    case Kind::YearRuleText:
        return QString::fromUtf8("„oceny” (średnia wszystkich ocen) albo „okresy” (średnia dwóch okresów)");
    case Kind::Threshold:
        return QString::fromUtf8("liczbę od 1 do 6");
    }
    return QString();
}

QString problemText(MarkSettings::Value value, const QString& text, const QString& wanted) {
    return QString::fromUtf8("%1: „%2” to zła wartość – wpisz %3.")
        .arg(MarkSettings::label(value), text, wanted);
}

} // namespace

QString MarkSettings::label(Value value) {
    return value >= 0 && value < ValueCount ? QString::fromUtf8(Places[value].label) : QString();
}

MarkSettings MarkSettings::read(const QString& fileName) {
    const QByteArray file = IniText::readFile(fileName);
    MarkSettings settings;
    for (int v = 0; v < ValueCount; ++v)
        settings.texts[size_t(v)] =
            IniText::value(file, QLatin1String(Places[v].section), QLatin1String(Places[v].key));
    return settings;
}

void MarkSettings::write(const QString& fileName) const {
    QFile file(fileName);
    QByteArray bytes;
    const bool readable = openRegularFile(file, QIODevice::ReadOnly) && readAtMost(file, 1024 * 1024, bytes);
    file.close();
    // There, but not to be read: not to be rewritten either.
    if (!readable && (QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink()))
        throw FileError(QFileInfo(fileName).fileName(),
                        QString::fromUtf8("tego pliku nie da się odczytać, więc nie zostanie zastąpiony"));
    if (!readable)
        bytes.clear();
    for (int v = 0; v < ValueCount; ++v)
        bytes = IniText::withValue(bytes, QLatin1String(Places[v].section), QLatin1String(Places[v].key),
                                   texts[size_t(v)]);
    replaceFileAtomically(fileName, [&bytes](QIODevice& out) { writeAllBytes(out, bytes); });
}

MarkSettings MarkSettings::of(const MarkRules& rules) {
    MarkSettings settings;
    auto& t = settings.texts;
    t[TestWeight] = decimalText(rules.testWeight);
    t[QuizWeight] = decimalText(rules.quizWeight);
    t[OrdinaryWeight] = decimalText(rules.ordinaryWeight);
    t[PlusValue] = decimalText(rules.plusValue);
    t[MinusValue] = decimalText(rules.minusValue);
    t[ActivityMarks] = rules.activityMarks ? QStringLiteral("1") : QStringLiteral("0");
    t[PlusesPerMark] = QString::number(rules.plusesPerMark);
    t[PlusesMark] = QString::number(rules.plusesMark);
    t[MinusesPerMark] = QString::number(rules.minusesPerMark);
    t[MinusesMark] = QString::number(rules.minusesMark);
    if (rules.secondTermStart)
        t[SecondTermStart] = QStringLiteral("%1-%2")
                                 .arg(rules.secondTermStart->day, 2, 10, QLatin1Char('0'))
                                 .arg(rules.secondTermStart->month, 2, 10, QLatin1Char('0'));
    t[YearAverageRule] = rules.yearAverage == YearAverage::AllMarks ? allMarksText() : termMeanText();
    for (int k = 0; k < 5; ++k)
        t[size_t(Threshold2 + k)] = decimalText(rules.thresholds[size_t(k)]);
    return settings;
}

MarkRules MarkSettings::rules() const {
    MarkRules rules;
    const auto number = [&](Value value, double fallback) {
        return numberIn(Places[value].kind, texts[size_t(value)]).value_or(fallback);
    };
    rules.testWeight = number(TestWeight, rules.testWeight);
    rules.quizWeight = number(QuizWeight, rules.quizWeight);
    rules.ordinaryWeight = number(OrdinaryWeight, rules.ordinaryWeight);
    rules.plusValue = number(PlusValue, rules.plusValue);
    rules.minusValue = number(MinusValue, rules.minusValue);
    rules.activityMarks = number(ActivityMarks, rules.activityMarks ? 1 : 0) == 1;
    rules.plusesPerMark = int(number(PlusesPerMark, rules.plusesPerMark));
    rules.plusesMark = int(number(PlusesMark, rules.plusesMark));
    rules.minusesPerMark = int(number(MinusesPerMark, rules.minusesPerMark));
    rules.minusesMark = int(number(MinusesMark, rules.minusesMark));
    if (const auto day = parseDayMonth(texts[SecondTermStart], DayMonthSeparator))
        rules.secondTermStart = day;
    if (texts[YearAverageRule].trimmed().compare(termMeanText(), Qt::CaseInsensitive) == 0)
        rules.yearAverage = YearAverage::TermMean;
    std::array<double, 5> thresholds = rules.thresholds;
    bool rising = true;
    for (int k = 0; k < 5; ++k) {
        thresholds[size_t(k)] = number(Value(Threshold2 + k), thresholds[size_t(k)]);
        rising = rising && (k == 0 || thresholds[size_t(k)] > thresholds[size_t(k - 1)]);
    }
    if (rising)
        rules.thresholds = thresholds;
    return rules;
}

QList<SettingProblem> MarkSettings::problems() const {
    QList<SettingProblem> problems;
    // The last threshold that reads, or 0 (below every threshold) after one that does not.
    double lastThreshold = 0;
    for (int v = 0; v < ValueCount; ++v) {
        const Value value = Value(v);
        const Kind kind = Places[v].kind;
        const QString& text = texts[size_t(v)];
        if (!reads(kind, text)) {
            problems.append({value, problemText(value, text, expected(kind))});
            if (kind == Kind::Threshold)
                lastThreshold = 0;
            continue;
        }
        if (kind != Kind::Threshold)
            continue;
        const double threshold = *numberIn(kind, text);
        if (threshold <= lastThreshold)
            problems.append(
                {value, problemText(value, text,
                                    QString::fromUtf8("liczbę większą niż %1 (%2)")
                                        .arg(label(Value(v - 1)).toLower(), decimalText(lastThreshold)))});
        lastThreshold = threshold;
    }
    return problems;
}

} // namespace SchoolMarks
