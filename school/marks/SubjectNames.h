#pragma once

// Whether a day's test or quiz field names a lesson's subject. Both texts are read as words: letter
// case and the marks on letters are ignored ("Język" is "jezyk", "Ł" is "l"), anything but a letter or
// a digit ends a word, and a word followed by "." is written short. A field may name several subjects,
// separated by ",", ";", "/", "+" or "&" ("Mat, Fiz"). A part of it names a subject when
// - its words begin with the subject's words ("Matematyka – ułamki" names "Matematyka"), a word
//   standing for another when they are equal or one begins the other and is at least three letters
//   long or written short ("Mat", "Mat." and "mat" name "Matematyka", "J. ang." "Język angielski");
// - a subject of several words is named by their initials ("WF", "WOS", "HiT");
// - "Język" (or "J.", "Jęz.") at the beginning may be left out on either side ("polski", "ang.");
// - the pupils' own names of subjects stand for theirs: matma, polak, angol, fiza, biola, infa, gegra,
//   wuef. Other nicknames are not guessed: a rule loose enough to take "matma" for "matematyka" by its
//   letters would also take "hi" for "chemia".
// The score says how many of the subject's words were named, so that of "Matematyka" and "Matematyka
// rozszerzona" the field "Mat. rozszerzona" names the second more closely.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace SchoolMarks {

struct NameWord {
    QString text;           // lower case, without the marks on letters
    bool shortened = false; // written with "." after it
};
using NameWords = QList<NameWord>;

// The words of a subject as they are matched: a leading "język" dropped, nicknames spelled out.
NameWords subjectWords(QStringView subject);
// The parts of a test or quiz field, each read as subjectWords reads a subject.
QList<NameWords> fieldParts(QStringView field);

// How many of the subject's words a part of the field names it by; 0 when the field does not name the
// subject (a blank field or subject names nothing).
int namingScore(const QList<NameWords>& field, const NameWords& subject);
int namingScore(const QString& field, const QString& subject);
inline bool names(const QString& field, const QString& subject) {
    return namingScore(field, subject) > 0;
}

// The same with the words of every field and subject kept after their first reading: a diary names its
// few subjects on hundreds of days. A reference it gives stays good until its next call of that function.
class NameMatcher {
public:
    const QList<NameWords>& field(const QString& text);
    const NameWords& subject(const QString& text);

private:
    QHash<QString, QList<NameWords>> m_fields;
    QHash<QString, NameWords> m_subjects;
};

} // namespace SchoolMarks
