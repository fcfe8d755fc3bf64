#include "school/marks/SubjectNames.h"

namespace SchoolMarks {

namespace {

// A letter in lower case without its marks ("Ż" is "z"); a letter or digit of no other form as it is.
QChar plainLetter(QChar ch) {
    if (ch.unicode() < 0x80)
        return ch.toLower();
    ch = ch.toCaseFolded();
    if (ch == QChar(0x0142)) // ł, which has no decomposition
        return QLatin1Char('l');
    if (ch == QChar(0x0111)) // đ
        return QLatin1Char('d');
    if (ch.decompositionTag() == QChar::Canonical)
        return ch.decomposition().at(0);
    return ch;
}

bool isWordCharacter(QChar ch) {
    return ch.isLetterOrNumber();
}

// The pupils' names of subjects and the words they stand for.
QString spelledOut(const QString& word) {
    static const QHash<QString, QString> nicknames = {
        {QStringLiteral("matma"), QStringLiteral("matematyka")},
        {QStringLiteral("polak"), QStringLiteral("polski")},
        {QStringLiteral("angol"), QStringLiteral("angielski")},
        {QStringLiteral("fiza"), QStringLiteral("fizyka")},
        {QStringLiteral("biola"), QStringLiteral("biologia")},
        {QStringLiteral("infa"), QStringLiteral("informatyka")},
        {QStringLiteral("gegra"), QStringLiteral("geografia")},
        {QStringLiteral("wuef"), QStringLiteral("wf")},
    };
    return nicknames.value(word, word);
}

// "Język", "J.", "Jęz." and the like.
bool isLanguageWord(const NameWord& word) {
    static const QString language = QStringLiteral("jezyk");
    return language.startsWith(word.text) &&
           (word.text == language || word.shortened || word.text.size() == 1 || word.text.size() >= 3);
}

NameWords readWords(QStringView text) {
    NameWords words;
    QString current;
    const auto endWord = [&](bool shortened) {
        if (current.isEmpty())
            return;
        words.append({spelledOut(current), shortened});
        current.clear();
    };
    for (QChar ch : text) {
        if (isWordCharacter(ch))
            current += plainLetter(ch);
        else
            endWord(ch == QLatin1Char('.'));
    }
    endWord(false);
    if (words.size() >= 2 && isLanguageWord(words.first()))
        words.removeFirst();
    return words;
}

bool standsFor(const NameWord& a, const NameWord& b) {
    if (a.text == b.text)
        return true;
    const NameWord& shorter = a.text.size() < b.text.size() ? a : b;
    const NameWord& longer = a.text.size() < b.text.size() ? b : a;
    return longer.text.startsWith(shorter.text) && (shorter.shortened || shorter.text.size() >= 3);
}

// Whether the word is the subject's words' first letters ("wf" of "wychowanie fizyczne").
bool namedByInitials(const QString& word, const NameWords& subject) {
    if (word.size() != subject.size())
        return false;
    for (qsizetype i = 0; i < subject.size(); ++i)
        if (word[i] != subject[i].text.front())
            return false;
    return true;
}

int partScore(const NameWords& part, const NameWords& subject) {
    if (part.isEmpty() || subject.isEmpty())
        return 0;
    if (part.size() >= subject.size()) {
        bool all = true;
        for (qsizetype i = 0; i < subject.size() && all; ++i)
            all = standsFor(part[i], subject[i]);
        if (all)
            return int(subject.size());
    }
    if (subject.size() >= 2 && namedByInitials(part.first().text, subject))
        return int(subject.size());
    return 0;
}

} // namespace

NameWords subjectWords(QStringView subject) {
    return readWords(subject);
}

QList<NameWords> fieldParts(QStringView field) {
    QList<NameWords> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        if (i < field.size() && !QStringView(u",;/+&").contains(field[i]))
            continue;
        NameWords words = readWords(field.mid(start, i - start));
        if (!words.isEmpty())
            parts.append(words);
        start = i + 1;
    }
    return parts;
}

int namingScore(const QList<NameWords>& field, const NameWords& subject) {
    int best = 0;
    for (const NameWords& part : field)
        best = qMax(best, partScore(part, subject));
    return best;
}

int namingScore(const QString& field, const QString& subject) {
    return namingScore(fieldParts(field), subjectWords(subject));
}

const QList<NameWords>& NameMatcher::field(const QString& text) {
    auto found = m_fields.find(text);
    if (found == m_fields.end())
        found = m_fields.insert(text, fieldParts(text));
    return *found;
}

const NameWords& NameMatcher::subject(const QString& text) {
    auto found = m_subjects.find(text);
    if (found == m_subjects.end())
        found = m_subjects.insert(text, subjectWords(text));
    return *found;
}

} // namespace SchoolMarks
