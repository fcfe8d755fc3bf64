#include "diary/TestsCalendar.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <QString>

namespace {

constexpr int LineOctets = 75;
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A TEXT value, appended: backslash, semicolon and comma escaped, any line break (CR LF, CR or LF)
// as "\n". All of them are ASCII, so the UTF-8 bytes are escaped as they are.
void appendEscapedText(QByteArray& out, QByteArrayView utf8) {
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            out += "\\n";
        } else {
            out += c;
        }
    }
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

// A property's line, "NAME:" and its value, folded when it is long.
void appendProperty(QByteArray& out, QByteArrayView name, QByteArrayView value) {
    if (name.size() + value.size() <= LineOctets) {
        out += name;
        out += value;
        out += LineEnd;
        return;
    }
    QByteArray line;
    line.reserve(name.size() + value.size());
    line += name;
    line += value;
    appendLine(out, line);
}

// yyyyMMdd, written directly: a full diary has thousands of them.
void appendDate(QByteArray& out, QDate date) {
    char digits[16];
    const int length =
        std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year(), date.month(), date.day());
    out.append(digits, length);
}

// How each test field is written: its UID's ending and its summary's word.
struct FieldWords {
    DiaryField field;
    const char* uidName;
    const char* word;
};
constexpr FieldWords Fields[] = {
    {DiaryField::TestSubject, "-sprawdzian@vardel", "Sprawdzian: "},
    {DiaryField::QuizSubject1, "-kartkowka-1@vardel", "Kartkówka: "},
    {DiaryField::QuizSubject2, "-kartkowka-2@vardel", "Kartkówka: "},
};
static_assert(std::size(Fields) == std::size(TestFields));

const FieldWords* wordsOf(DiaryField field) {
    for (const FieldWords& f : Fields)
        if (f.field == field)
            return &f;
    return nullptr;
}

void appendCalendarStart(QByteArray& out) {
    for (const char* line :
         {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Vardel//Dzienniczek ucznia//PL", "CALSCALE:GREGORIAN"})
        appendLine(out, line);
}

void appendCalendarEnd(QByteArray& out) {
    appendLine(out, "END:VCALENDAR");
}

// The one writer of a test's event, for the whole export and for a calendar of one event alone: the
// lines shared by every event of one export (the stamp, the alarm's trigger) are made once.
class EventWriter {
public:
    EventWriter(const QDateTime& stamp, int alarmHour)
        : m_stampLine("DTSTAMP:" + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() +
                      LineEnd) {
        // The alarm is due `alarmHour` o'clock the evening before the day's start (midnight).
        const int hour = std::clamp(alarmHour, 0, 23);
        m_triggerLine = hour == 0 ? QByteArrayLiteral("TRIGGER:-P1D\r\n")
                                  : "TRIGGER:-PT" + QByteArray::number(24 - hour) + "H\r\n";
    }

    // `subject` without surrounding blanks and not empty.
    void append(QByteArray& out, QDate date, const FieldWords& f, const QString& subject) {
        out += "BEGIN:VEVENT\r\nUID:";
        appendDate(out, date);
        out += f.uidName;
        out += LineEnd;
        out += m_stampLine;
        out += "DTSTART;VALUE=DATE:";
        appendDate(out, date);
        out += "\r\nDTEND;VALUE=DATE:";
        appendDate(out, date.addDays(1));
        out += LineEnd;
        m_summary.resize(0);
        m_summary += f.word;
        appendEscapedText(m_summary, subject.toUtf8());
        appendProperty(out, "SUMMARY:", m_summary);
        out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        out += m_triggerLine;
        appendProperty(out, "DESCRIPTION:", m_summary);
        out += "END:VALARM\r\nEND:VEVENT\r\n";
    }

private:
    QByteArray m_stampLine;
    QByteArray m_triggerLine;
    QByteArray m_summary; // "Sprawdzian: <subject>" escaped; its room reused from event to event
};

} // namespace

QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp, int alarmHour,
                         const QByteArray& furtherComponents) {
    EventWriter writer(stamp, alarmHour);
    QByteArray out;
    out.reserve(qsizetype(days.size()) * 3 * 320 + furtherComponents.size() + 256);
    appendCalendarStart(out);
    for (const DiaryStats::DiaryDay& day : days) {
        for (const FieldWords& f : Fields) {
            const QString subject = day.entry->text(f.field).trimmed();
            if (!subject.isEmpty())
                writer.append(out, day.date, f, subject);
        }
    }
    out += furtherComponents;
    appendCalendarEnd(out);
    return out;
}

QByteArray testEventCalendar(QDate date, DiaryField field, const QString& subject, const QDateTime& stamp,
                             int alarmHour) {
    const FieldWords* f = wordsOf(field);
    const QString trimmed = subject.trimmed();
    if (f == nullptr || trimmed.isEmpty())
        return {};
    QByteArray out;
    out.reserve(640);
    appendCalendarStart(out);
    EventWriter(stamp, alarmHour).append(out, date, *f, trimmed);
    appendCalendarEnd(out);
    return out;
}

QString testEventUid(QDate date, DiaryField field) {
    const FieldWords* f = wordsOf(field);
    if (f == nullptr)
        return {};
    QByteArray uid;
    appendDate(uid, date);
    uid += f->uidName;
    return QString::fromLatin1(uid);
}

bool readTestEventUid(QStringView uid, QDate& date, DiaryField& field) {
    constexpr int DateLength = 8;
    if (uid.size() <= DateLength)
        return false;
    int number[3] = {0, 0, 0};
    for (int i = 0; i < DateLength; ++i) {
        const QChar c = uid[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        int& part = number[i < 4 ? 0 : i < 6 ? 1 : 2];
        part = part * 10 + (c.unicode() - '0');
    }
    const QDate read(number[0], number[1], number[2]);
    if (!read.isValid())
        return false;
    for (const FieldWords& f : Fields) {
        if (uid.mid(DateLength) == QLatin1String(f.uidName)) {
            date = read;
            field = f.field;
            return true;
        }
    }
    return false;
}
