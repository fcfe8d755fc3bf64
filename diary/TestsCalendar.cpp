#include "diary/TestsCalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <QString>

namespace {

// The calendar's bytes, appended by plain copies into room reserved ahead: a full diary's export makes
// tens of thousands of appends, and QByteArray's own append takes the general path of an insert each
// time. The bytes are the QByteArray the callers take, never copied again.
class Text {
public:
    Text() = default;
    explicit Text(std::string_view text) { *this += text; }

    void reserve(std::size_t size) { m_bytes.reserve(qsizetype(size)); }
    void clear() { m_bytes.resize(0); }
    std::size_t size() const { return std::size_t(m_bytes.size()); }
    operator std::string_view() const { return {m_bytes.constData(), size()}; }
    QByteArray take() { return std::move(m_bytes); }

    Text& operator+=(std::string_view text) {
        if (!text.empty()) {
            const qsizetype at = m_bytes.size();
            m_bytes.resize(at + qsizetype(text.size()));
            std::memcpy(m_bytes.data() + at, text.data(), text.size());
        }
        return *this;
    }
    Text& operator+=(char c) { return *this += std::string_view(&c, 1); }
    void appendPart(std::string_view text, std::size_t from, std::size_t count = std::string_view::npos) {
        *this += text.substr(from, count);
    }

private:
    QByteArray m_bytes;
};

constexpr int LineOctets = 75;
constexpr std::string_view LineEnd = "\r\n";

// A TEXT value, appended: backslash, semicolon and comma escaped, any line break (CR LF, CR or LF)
// as "\n". All of them are ASCII, so the UTF-8 bytes are escaped as they are.
void appendEscapedText(Text& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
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
void appendLine(Text& out, std::string_view utf8) {
    std::size_t from = 0;
    std::size_t room = LineOctets;
    while (utf8.size() - from > room) {
        std::size_t cut = from + room;
        while (cut > from && isUtf8Continuation(utf8[cut]))
            --cut;
        out.appendPart(utf8, from, cut - from);
        out += LineEnd;
        out += ' ';
        from = cut;
        room = LineOctets - 1;
    }
    out.appendPart(utf8, from);
    out += LineEnd;
}

// A property's line, "NAME:" and its value, folded when it is long.
void appendProperty(Text& out, std::string_view name, std::string_view value) {
    if (name.size() + value.size() <= LineOctets) {
        out += name;
        out += value;
        out += LineEnd;
        return;
    }
    Text line;
    line.reserve(name.size() + value.size());
    line += name;
    line += value;
    appendLine(out, line);
}

// yyyyMMdd, written directly: a full diary has thousands of them, and a formatted print and three
// conversions of the day number each took longer than the rest of the event.
struct DateDigits {
    char digits[16];
    int length = 0;

    explicit DateDigits(QDate date) {
        int year = 0;
        int month = 0;
        int day = 0;
        date.getDate(&year, &month, &day);
        if (year < 0 || year > 9999) {
            length = std::snprintf(digits, sizeof digits, "%04d%02d%02d", year, month, day);
            return;
        }
        const char written[8] = {char('0' + year / 1000),    char('0' + year / 100 % 10),
                                 char('0' + year / 10 % 10), char('0' + year % 10),
                                 char('0' + month / 10),     char('0' + month % 10),
                                 char('0' + day / 10),       char('0' + day % 10)};
        std::copy(std::begin(written), std::end(written), digits);
        length = int(std::size(written));
    }
    std::string_view view() const { return {digits, std::size_t(length)}; }
};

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

void appendCalendarStart(Text& out) {
    for (const char* line :
         {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Vardel//Dzienniczek ucznia//PL", "CALSCALE:GREGORIAN"})
        appendLine(out, line);
}

void appendCalendarEnd(Text& out) {
    appendLine(out, "END:VCALENDAR");
}

// The one writer of a test's event, for the whole export and for a calendar of one event alone: the
// lines shared by every event of one export (the stamp, the alarm's trigger) are made once.
class EventWriter {
public:
    EventWriter(const QDateTime& stamp, int alarmHour)
        : m_stampLine(
              "DTSTAMP:" +
              stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1().toStdString() +
              "\r\n") {
        // The alarm is due `alarmHour` o'clock the evening before the day's start (midnight).
        const int hour = std::clamp(alarmHour, 0, 23);
        m_triggerLine = hour == 0 ? "TRIGGER:-P1D\r\n" : "TRIGGER:-PT" + std::to_string(24 - hour) + "H\r\n";
    }

    // The events of one day: its date and the next day's, written once for its three fields.
    void startDay(QDate date) {
        m_day = DateDigits(date);
        m_nextDay = DateDigits(date.addDays(1));
    }

    // `subject` without surrounding blanks and not empty; the day given to startDay.
    void append(Text& out, const FieldWords& f, const QString& subject) {
        out += "BEGIN:VEVENT\r\nUID:";
        out += m_day.view();
        out += f.uidName;
        out += LineEnd;
        out += m_stampLine;
        out += "DTSTART;VALUE=DATE:";
        out += m_day.view();
        out += "\r\nDTEND;VALUE=DATE:";
        out += m_nextDay.view();
        out += LineEnd;
        m_summary.clear();
        m_summary += f.word;
        const QByteArray utf8 = subject.toUtf8();
        appendEscapedText(m_summary, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        appendProperty(out, "SUMMARY:", m_summary);
        out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        out += m_triggerLine;
        appendProperty(out, "DESCRIPTION:", m_summary);
        out += "END:VALARM\r\nEND:VEVENT\r\n";
    }

private:
    std::string m_stampLine;
    std::string m_triggerLine;
    DateDigits m_day{QDate()};
    DateDigits m_nextDay{QDate()};
    Text m_summary; // "Sprawdzian: <subject>" escaped; its room reused from event to event
};

} // namespace

QByteArray testsCalendar(const std::vector<DiaryStats::DiaryDay>& days, const QDateTime& stamp, int alarmHour,
                         const QByteArray& furtherComponents) {
    EventWriter writer(stamp, alarmHour);
    Text out;
    out.reserve(days.size() * 3 * 320 + std::size_t(furtherComponents.size()) + 256);
    appendCalendarStart(out);
    for (const DiaryStats::DiaryDay& day : days) {
        bool dayStarted = false;
        for (const FieldWords& f : Fields) {
            const QString subject = day.entry->text(f.field).trimmed();
            if (subject.isEmpty())
                continue;
            if (!dayStarted) {
                writer.startDay(day.date);
                dayStarted = true;
            }
            writer.append(out, f, subject);
        }
    }
    out += std::string_view(furtherComponents.constData(), std::size_t(furtherComponents.size()));
    appendCalendarEnd(out);
    return out.take();
}

QByteArray testEventCalendar(QDate date, DiaryField field, const QString& subject, const QDateTime& stamp,
                             int alarmHour) {
    const FieldWords* f = wordsOf(field);
    const QString trimmed = subject.trimmed();
    if (f == nullptr || trimmed.isEmpty())
        return {};
    Text out;
    out.reserve(640);
    appendCalendarStart(out);
    EventWriter writer(stamp, alarmHour);
    writer.startDay(date);
    writer.append(out, *f, trimmed);
    appendCalendarEnd(out);
    return out.take();
}

QString testEventUid(QDate date, DiaryField field) {
    const FieldWords* f = wordsOf(field);
    if (f == nullptr)
        return {};
    Text uid(DateDigits(date).view());
    uid += f->uidName;
    const std::string_view bytes = uid;
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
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
