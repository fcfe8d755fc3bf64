#include "diary/TestsCalendar.h"

#include <QString>

namespace {

constexpr int LineOctets = 75;
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A TEXT value: backslash, semicolon and comma escaped, any line break (CR LF, CR or LF) as "\n".
QString escapedText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            escaped += QLatin1String("\\n");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// One content line, folded: no physical line longer than 75 octets (the leading blank of a
// continuation counts), a cut never inside a UTF-8 character.
void appendLine(QByteArray& out, const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    qsizetype from = 0;
    int room = LineOctets;
    while (utf8.size() - from > room) {
        qsizetype cut = from + room;
        while (cut > from && isUtf8Continuation(utf8[cut]))
            --cut;
        out += utf8.mid(from, cut - from);
        out += LineEnd;
        out += ' ';
        from = cut;
        room = LineOctets - 1;
    }
    out += utf8.mid(from);
    out += LineEnd;
}

QString dateValue(QDate date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp) {
    // Each field's kind, the UID's name for it and the summary's word.
    const struct {
        DiaryField field;
        const char* uidName;
        const char* summary;
    } fields[] = {
        {DiaryField::TestSubject, "sprawdzian", "Sprawdzian"},
        {DiaryField::QuizSubject1, "kartkowka-1", "Kartkówka"},
        {DiaryField::QuizSubject2, "kartkowka-2", "Kartkówka"},
    };
    const QString stampValue = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));

    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Vardel//Dzienniczek ucznia//PL"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    for (const DiaryStats::DiaryDay& day : days) {
        for (const auto& f : fields) {
            const QString subject = day.entry->text(f.field).trimmed();
            if (subject.isEmpty())
                continue;
            const QString start = dateValue(day.date);
            appendLine(out, QStringLiteral("BEGIN:VEVENT"));
            appendLine(out, QStringLiteral("UID:%1-%2@vardel").arg(start, QLatin1String(f.uidName)));
            appendLine(out, QStringLiteral("DTSTAMP:") + stampValue);
            appendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + start);
            appendLine(out, QStringLiteral("DTEND;VALUE=DATE:") + dateValue(day.date.addDays(1)));
            appendLine(
                out,
                QStringLiteral("SUMMARY:%1: %2").arg(QString::fromUtf8(f.summary), escapedText(subject)));
            appendLine(out, QStringLiteral("END:VEVENT"));
        }
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}
