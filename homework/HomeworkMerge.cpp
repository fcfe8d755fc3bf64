#include "homework/HomeworkMerge.h"

#include <QStringList>

namespace {

struct Merger {
    const HomeworkItem& read;
    const HomeworkItem& file;
    const HomeworkItem& edited;
    bool fileWins; // when a field changed on both sides
    HomeworkMerge merge;
    QStringList notes; // the losing side's values

    // The side whose value of the field stays; a conflict leaves the loser's value in a note.
    template <typename Field>
    const HomeworkItem& side(Field HomeworkItem::*field, const QString& label,
                             QString (*asText)(const Field&)) {
        const Field& before = read.*field;
        const Field& theirs = file.*field;
        const Field& ours = edited.*field;
        if (ours == before || ours == theirs)
            return file;
        if (theirs == before)
            return edited;
        ++merge.conflicts;
        const QString lost = asText(fileWins ? ours : theirs);
        if (!lost.isEmpty())
            notes << label + lost;
        return fileWins ? file : edited;
    }

    template <typename Field>
    void take(Field HomeworkItem::*field, const QString& label, QString (*asText)(const Field&)) {
        merge.item.*field = side(field, label, asText).*field;
    }
};

QString asIs(const QString& text) {
    return text;
}

QString asDay(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("brak");
}

QString noText(const bool&) {
    return QString();
}

} // namespace

HomeworkMerge mergeHomework(const HomeworkItem& read, const HomeworkItem& file, const HomeworkItem& edited,
                            const QDateTime& editedAt) {
    const bool fileWins = file.lastModified.isValid() && file.lastModified > editedAt;
    // A program that drops CATEGORIES (todoman does, when it ticks an item) leaves the SUMMARY as it
    // was: the same words, so neither the subject nor the text changed.
    HomeworkItem theirs = file;
    if (theirs.summary() == read.summary()) {
        theirs.subject = read.subject;
        theirs.text = read.text;
    }
    Merger merger{read, theirs, edited, fileWins, {read}, {}};
    merger.take(&HomeworkItem::subject, QStringLiteral("Przedmiot z drugiej kopii: "), asIs);
    merger.take(&HomeworkItem::text, QStringLiteral("Tekst z drugiej kopii: "), asIs);
    merger.take(&HomeworkItem::description, QStringLiteral("Opis z drugiej kopii: "), asIs);
    merger.take(&HomeworkItem::given, QStringLiteral("Dzień zadania z drugiej kopii: "), asDay);
    merger.take(&HomeworkItem::due, QStringLiteral("Termin z drugiej kopii: "), asDay);
    // Both sides that ticked (or unticked) it agree; the moment goes with the side whose mark stays.
    const HomeworkItem& done = merger.side(&HomeworkItem::done, QString(), noText);
    merger.merge.item.done = done.done;
    merger.merge.item.completed = done.completed;

    HomeworkMerge merge = merger.merge;
    if (!merger.notes.isEmpty()) {
        QString& description = merge.item.description;
        description += (description.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                       merger.notes.join(QLatin1Char('\n'));
    }
    return merge;
}
