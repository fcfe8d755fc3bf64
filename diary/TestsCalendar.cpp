#include "diary/TestsCalendar.h"

#include <cstdio>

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
void appendLine(QByteArray& out, QByteArrayView utf8) {
    qsizetype from = 0;
    qsizetype room = LineOctets;
    while (utf8.size() - from > room) {
        qsizetype cut = from + room;
        while (cut > from && isUtf8Continuation(utf8[cut]))
            --cut;
        out.append(utf8.data() + from, cut - from);
        out += LineEnd;
        out += ' ';
        from = cut;
        room = LineOctets - 1;
    }
    out.append(utf8.data() + from, utf8.size() - from);
    out += LineEnd;
}

// yyyyMMdd, written directly: a full diary has thousands of them.
void appendDate(QByteArray& out, QDate date) {
    char digits[16];
    const int length =
        std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year(), date.month(), date.day());
    out.append(digits, length);
}

} // namespace

QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp) {
    // Each field's kind, the UID's name for it and the summary's word.
    const struct {
        DiaryField field;
        const char* uidName;
        const char* summary;
    } fields[] = {
        {DiaryField::TestSubject, "-sprawdzian@vardel", "SUMMARY:Sprawdzian: "},
        {DiaryField::QuizSubject1, "-kartkowka-1@vardel", "SUMMARY:Kartkówka: "},
        {DiaryField::QuizSubject2, "-kartkowka-2@vardel", "SUMMARY:Kartkówka: "},
    };
    const QByteArray stampLine =
        "DTSTAMP:" + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + LineEnd;

    QByteArray out;
    out.reserve(qsizetype(days.size()) * 3 * 200 + 256);
    for (const char* line :
         {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Vardel//Dzienniczek ucznia//PL", "CALSCALE:GREGORIAN"})
        appendLine(out, line);
    QByteArray summary;
    for (const DiaryStats::DiaryDay& day : days) {
        for (const auto& f : fields) {
            const QString subject = day.entry->text(f.field).trimmed();
            if (subject.isEmpty())
                continue;
            out += "BEGIN:VEVENT\r\nUID:";
            appendDate(out, day.date);
            out += f.uidName;
            out += LineEnd;
            out += stampLine;
            out += "DTSTART;VALUE=DATE:";
            appendDate(out, day.date);
            out += "\r\nDTEND;VALUE=DATE:";
            appendDate(out, day.date.addDays(1));
            out += LineEnd;
            summary = f.summary;
            summary += escapedText(subject).toUtf8();
            appendLine(out, summary);
            out += "END:VEVENT\r\n";
        }
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}
