#include "school/marks/MarkNotation.h"

#include <algorithm>

namespace SchoolMarks {

namespace {

bool isDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// The weight after "w": one or two digits, then optionally a point and one or two digits; 0 to 10.
std::optional<double> ownWeight(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == 0 || i > 2)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != QLatin1Char('.'))
            return std::nullopt;
        const qsizetype decimals = text.size() - i - 1;
        if (decimals < 1 || decimals > 2)
            return std::nullopt;
        for (qsizetype k = i + 1; k < text.size(); ++k)
            if (!isDigit(text[k]))
                return std::nullopt;
    }
    bool ok = false;
    const double weight = text.toString().toDouble(&ok);
    if (!ok || weight > LargestOwnWeight)
        return std::nullopt;
    return weight;
}

bool isNote(QStringView item) {
    static const char* const notes[] = {"nb", "np", "bz", "zw", "nk"};
    for (const char* note : notes)
        if (item.compare(QLatin1String(note), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

double markValue(int digit, char sign, const MarkRules& rules) {
    double value = digit;
    if (sign == '+')
        value += rules.plusValue;
    else if (sign == '-')
        value -= rules.minusValue;
    return std::clamp(value, 1.0, 6.0);
}

MarkItem readItem(QStringView item, const MarkRules& rules) {
    MarkItem read;
    read.text = item.toString();
    if (item == QLatin1String("+")) {
        read.kind = ItemKind::Plus;
        return read;
    }
    if (item == QLatin1String("-")) {
        read.kind = ItemKind::Minus;
        return read;
    }
    if (isNote(item)) {
        read.kind = ItemKind::Note;
        return read;
    }
    if (item.isEmpty() || item[0] < QLatin1Char('1') || item[0] > QLatin1Char('6'))
        return read;
    qsizetype at = 1;
    char sign = ' ';
    if (at < item.size() && (item[at] == QLatin1Char('+') || item[at] == QLatin1Char('-')))
        sign = item[at++].toLatin1();
    if (at < item.size()) {
        if (item[at] != QLatin1Char('w') && item[at] != QLatin1Char('W'))
            return read;
        read.ownWeight = ownWeight(item.mid(at + 1));
        if (!read.ownWeight)
            return read;
    }
    read.kind = ItemKind::Mark;
    read.value = markValue(item[0].digitValue(), sign, rules);
    return read;
}

QList<MarkItem> readField(const QString& field, const MarkRules& rules) {
    QList<MarkItem> items;
    forEachItem(QStringView(field), [&](QStringView item) { items.append(readItem(item, rules)); });
    return items;
}

QList<PossibleMark> possibleMarks(const MarkRules& rules) {
    struct Candidate {
        PossibleMark mark;
        int preference; // 0 without a sign, 1 with one
    };
    QList<Candidate> candidates;
    for (int digit = 1; digit <= 6; ++digit) {
        const QString plain = QString::number(digit);
        if (digit > 1)
            candidates.append({{plain + QLatin1Char('-'), markValue(digit, '-', rules)}, 1});
        candidates.append({{plain, markValue(digit, ' ', rules)}, 0});
        if (digit < 6)
            candidates.append({{plain + QLatin1Char('+'), markValue(digit, '+', rules)}, 1});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.mark.value != b.mark.value ? a.mark.value < b.mark.value : a.preference < b.preference;
    });
    QList<PossibleMark> marks;
    for (const Candidate& candidate : candidates)
        if (marks.isEmpty() || marks.last().value != candidate.mark.value)
            marks.append(candidate.mark);
    return marks;
}

QString fieldHint() {
    return QString::fromUtf8("Tutaj wpisz oceny (5 4+ 3-, aktywność + -); własna waga po w: 5w3");
}

} // namespace SchoolMarks
