/*
 * Turns the text of one homework file into a HomeworkItem and back, working on libical's component
 * tree. Both directions start with parse, theTodo and readTodo. Reading stops there. Writing
 * compares the given item with what readTodo found, changes the differing properties in that same
 * tree, renews the stamps and turns the tree into text again; with no usable original it starts
 * from newCalendar. A Component owns the tree, and the raw component and property pointers handed
 * between the helpers only borrow from it.
 */
#include "homework/HomeworkCalendarText.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <QStringList>
#include <QTime>

#include "homework/CalendarLibrary.h"
#include "platform/FileError.h"

namespace HomeworkCalendarText {

namespace {

// Freeing a component frees its properties and sub-components too, so each pointer taken from the
// tree ends with the Component that holds its root.
struct ComponentFree {
    void operator()(icalcomponent* component) const { ical().icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A null pointer gives an empty string, which is how fromUtf8 takes it.
QString textOf(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text without a UTF-8 byte order mark in front.
QByteArray withoutByteOrderMark(const QByteArray& text) {
    return text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
}

// The parsed text; none when libical finds no component in it at all.
Component parse(const QByteArray& text) {
    // The stripped text is a temporary that lives until the end of this statement, so the parser
    // has its bytes for the whole call.
    return Component(ical().icalparser_parse_string(withoutByteOrderMark(text).constData()));
}

// Collects the properties before the callers change anything: libical keeps the position of the
// walk inside the component, so removing a property during the walk would disturb it. The
// component still owns what is returned.
std::vector<icalproperty*> propertiesOf(icalcomponent* component, icalproperty_kind kind) {
    std::vector<icalproperty*> found;
    for (icalproperty* property = ical().icalcomponent_get_first_property(component, kind); property;
         property = ical().icalcomponent_get_next_property(component, kind))
        found.push_back(property);
    return found;
}

void removeAll(icalcomponent* component, icalproperty_kind kind) {
    for (icalproperty* property : propertiesOf(component, kind)) {
        // Removing only detaches the property. The component no longer owns it then, so it has to
        // be freed by itself.
        ical().icalcomponent_remove_property(component, property);
        ical().icalproperty_free(property);
    }
}

// Gives the first property of the kind the value, adding one when there is none; any further ones
// go. A time's zone and value type went with its old value.
void putValue(icalcomponent* component, icalproperty_kind kind, icalvalue* value) {
    std::vector<icalproperty*> present = propertiesOf(component, kind);
    icalproperty* property = nullptr;
    // A new property belongs to the component as soon as it is added; only its value is still to
    // come, and it is set at the end for both cases.
    if (present.empty()) {
        property = ical().icalproperty_new(kind);
        ical().icalcomponent_add_property(component, property);
    } else {
        property = present.front();
        // Without this, a DUE with a TZID that is given a plain date would keep naming a time
        // zone. Other parameters of the property stay.
        ical().icalproperty_remove_parameter_by_kind(property, ICAL_TZID_PARAMETER);
        ical().icalproperty_remove_parameter_by_kind(property, ICAL_VALUE_PARAMETER);
        // The first property is kept where it stands, so the rest begin at the second one.
        for (auto further = present.begin() + 1; further != present.end(); ++further) {
            ical().icalcomponent_remove_property(component, *further);
            ical().icalproperty_free(*further);
        }
    }
    // The property takes the value over and releases the one it had, so callers hand in a newly
    // made value and never free it.
    ical().icalproperty_set_value(property, value);
}

void putText(icalcomponent* component, icalproperty_kind kind, const QString& text) {
    // Empty text is stored as no property at all; textProperty reads an absent property back as
    // empty, so the two agree.
    if (text.isEmpty())
        removeAll(component, kind);
    else
        putValue(component, kind, ical().icalvalue_new_text(text.toUtf8().constData()));
}

icaltimetype dateValue(QDate date) {
    // The null date is already marked as a date without a time, so year, month and day are all
    // that is left to fill in.
    icaltimetype value = ical().icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

void putDate(icalcomponent* component, icalproperty_kind kind, QDate date) {
    // An invalid date means "no day": clearing the due day takes the whole DUE line out.
    if (date.isValid())
        putValue(component, kind, ical().icalvalue_new_date(dateValue(date)));
    else
        removeAll(component, kind);
}

void putUtcTime(icalcomponent* component, icalproperty_kind kind, const QDateTime& moment) {
    // The 0 asks for a date with a time, not a whole day. The UTC zone makes libical write the
    // moment with a closing Z, as in 20260916T061500Z. Milliseconds are lost here.
    const icaltimetype value = ical().icaltime_from_timet_with_zone(moment.toSecsSinceEpoch(), 0,
                                                                    ical().icaltimezone_get_utc_timezone());
    putValue(component, kind, ical().icalvalue_new_datetime(value));
}

bool isTime(const icaltimetype& value) {
    // timeOf gives the null time for a property that is absent, so this check is what turns "no
    // such line" into an invalid QDate or QDateTime.
    return !ical().icaltime_is_null_time(value) && ical().icaltime_is_valid_time(value);
}

// The day of a DUE or DTSTART: a date as it is; a time given in UTC on this computer's clock; a
// floating or zoned time by its own date.
QDate dayOf(const icaltimetype& value) {
    if (!isTime(value))
        return {};
    const QDate date(value.year, value.month, value.day);
    // A time of 23:30 on 16 September in a New York zone stays 16 September, although a clock in
    // Warsaw already shows the 17th.
    if (value.is_date || !ical().icaltime_is_utc(value))
        return date;
    // On a computer two hours ahead of UTC, 20260915T220000Z is midnight at the start of 16
    // September, so the day is the 16th and not the 15th.
    return QDateTime(date, QTime(value.hour, value.minute, value.second), Qt::UTC).toLocalTime().date();
}

// A moment (LAST-MODIFIED, COMPLETED) in UTC; one written without a zone counts as local time.
QDateTime momentOf(const icaltimetype& value) {
    if (!isTime(value))
        return {};
    const QDate date(value.year, value.month, value.day);
    // A bare date counts as midnight. On a computer two hours ahead of UTC, 20260916T100000
    // without a Z becomes 08:00 UTC.
    const QTime time = value.is_date ? QTime(0, 0) : QTime(value.hour, value.minute, value.second);
    return QDateTime(date, time, ical().icaltime_is_utc(value) ? Qt::UTC : Qt::LocalTime).toUTC();
}

// Takes the first property of the kind. A missing property and a missing value both come back as
// the null time, so dayOf and momentOf need no check of their own.
icaltimetype timeOf(icalcomponent* component, icalproperty_kind kind) {
    icalproperty* property = ical().icalcomponent_get_first_property(component, kind);
    if (!property)
        return ical().icaltime_null_time();
    const icalvalue* value = ical().icalproperty_get_value(property);
    return value ? ical().icalvalue_get_datetime(value) : ical().icaltime_null_time();
}

// An absent property, one without a value and one with empty text all read as an empty string;
// theTodo relies on this to refuse a task without a usable UID.
QString textProperty(icalcomponent* component, icalproperty_kind kind) {
    icalproperty* property = ical().icalcomponent_get_first_property(component, kind);
    const icalvalue* value = property ? ical().icalproperty_get_value(property) : nullptr;
    return value ? textOf(ical().icalvalue_get_text(value)) : QString();
}

// How many of the leading categories make the subject, and the subject: the first category, or more
// of them when the SUMMARY begins with them joined by their commas before ": " (a subject with a
// comma, split by the CATEGORIES line).
int readSubject(const QStringList& categories, const QString& summary, QString& subject) {
    const QString separator = QStringLiteral(": ");
    // Tries each ": " in turn, because the subject may hold one itself. The loop ends when no
    // further one is found (-1), and at once when the summary begins with one.
    for (qsizetype end = summary.indexOf(separator); end > 0; end = summary.indexOf(separator, end + 1)) {
        const QStringList parts = summary.left(end).split(QLatin1Char(','));
        // One part alone is left to the fallback below, and more parts than there are categories
        // can never match.
        if (parts.size() < 2 || parts.size() > categories.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; same && i < parts.size(); ++i)
            same = parts[i].trimmed() == categories[i].trimmed();
        // With the categories "Język polski", "rozszerzony" and "ważne" and the summary "Język
        // polski, rozszerzony: wiersz", the separator is at 25. Both parts match once trimmed, so
        // the subject is the first 25 characters and the count is 2; "ważne" stays an ordinary
        // category.
        if (same) {
            subject = summary.left(end);
            return int(parts.size());
        }
    }
    // The summary confirmed no joined subject, so the first category alone is the subject, whether
    // the summary begins with it or not.
    subject = categories.isEmpty() ? QString() : categories.front().trimmed();
    return categories.isEmpty() ? 0 : 1;
}

// An item together with the number of leading categories that made its subject. putSubject needs
// the number to know which of the old categories to drop.
struct TodoReading {
    HomeworkItem item;
    int subjectCategories = 0;
};

TodoReading readTodo(icalcomponent* todo) {
    TodoReading reading;
    HomeworkItem& item = reading.item;
    item.uid = textProperty(todo, ICAL_UID_PROPERTY);

    QStringList categories;
    // One entry for each property, in file order, so a count of categories is also a count of
    // properties when putSubject goes through them.
    for (icalproperty* property : propertiesOf(todo, ICAL_CATEGORIES_PROPERTY))
        categories.append(textOf(ical().icalproperty_get_categories(property)));
    const QString summary = textProperty(todo, ICAL_SUMMARY_PROPERTY);
    reading.subjectCategories = readSubject(categories, summary, item.subject);
    // "Matematyka: zadania 1-5" with the subject "Matematyka" leaves the text "zadania 1-5". A
    // summary that does not begin with the subject is kept whole, and so is one without a subject,
    // where the prefix would be a bare ": ".
    const QString prefix = item.subject + QStringLiteral(": ");
    item.text = !item.subject.isEmpty() && summary.startsWith(prefix) ? summary.mid(prefix.size()) : summary;

    item.description = textProperty(todo, ICAL_DESCRIPTION_PROPERTY);
    item.given = dayOf(timeOf(todo, ICAL_DTSTART_PROPERTY));
    item.due = dayOf(timeOf(todo, ICAL_DUE_PROPERTY));
    item.completed = momentOf(timeOf(todo, ICAL_COMPLETED_PROPERTY));
    icalproperty* status = ical().icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    // Either sign is enough: a COMPLETED moment counts even beside another STATUS, and a STATUS
    // alone gives a done item without a moment.
    item.done = item.completed.isValid() ||
                (status && ical().icalproperty_get_status(status) == ICAL_STATUS_COMPLETED);
    if (icalproperty* sequence = ical().icalcomponent_get_first_property(todo, ICAL_SEQUENCE_PROPERTY))
        item.sequence = ical().icalproperty_get_sequence(sequence);
    item.lastModified = momentOf(timeOf(todo, ICAL_LASTMODIFIED_PROPERTY));
    return reading;
}

// The one VTODO of a calendar that is an item; `reason` says why there is none.
icalcomponent* theTodo(icalcomponent* calendar, QString& reason) {
    if (!calendar) {
        reason = QStringLiteral("to nie jest tekst iCalendar");
        return nullptr;
    }
    const icalcomponent_kind kind = ical().icalcomponent_isa(calendar);
    // libical puts several top-level components under a root of its own, so two calendars one
    // after the other arrive here as an XROOT.
    if (kind == ICAL_XROOT_COMPONENT) {
        reason = QStringLiteral("w pliku jest więcej niż jeden kalendarz");
        return nullptr;
    }
    if (kind != ICAL_VCALENDAR_COMPONENT) {
        reason = QStringLiteral("brak kalendarza VCALENDAR");
        return nullptr;
    }
    const int todos = ical().icalcomponent_count_components(calendar, ICAL_VTODO_COMPONENT);
    if (todos > 1) {
        reason = QStringLiteral("w pliku jest więcej niż jedno zadanie");
        return nullptr;
    }
    if (todos == 0) {
        // The further counts only choose the message; an event is named before a note when the
        // calendar holds both.
        if (ical().icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT) > 0)
            reason = QStringLiteral("to wydarzenie kalendarza, nie zadanie");
        else if (ical().icalcomponent_count_components(calendar, ICAL_VJOURNAL_COMPONENT) > 0)
            reason = QStringLiteral("to notatka kalendarza, nie zadanie");
        else
            reason = QStringLiteral("w kalendarzu nie ma zadania");
        return nullptr;
    }
    for (icalcomponent* part = ical().icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); part;
         part = ical().icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind partKind = ical().icalcomponent_isa(part);
        // Time zones may stand beside the task because its times can refer to them. A VALARM lies
        // inside the VTODO, so this walk over the calendar's direct parts does not meet it.
        if (partKind != ICAL_VTODO_COMPONENT && partKind != ICAL_VTIMEZONE_COMPONENT) {
            reason = QStringLiteral("poza zadaniem w pliku jest też ") +
                     textOf(ical().icalcomponent_kind_to_string(partKind));
            return nullptr;
        }
    }
    icalcomponent* todo = ical().icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT);
    // The UID is how the folder finds an item again and tells two copies of one item from two
    // items, so a task without it is refused.
    if (textProperty(todo, ICAL_UID_PROPERTY).isEmpty()) {
        reason = QStringLiteral("zadanie nie ma identyfikatora UID");
        return nullptr;
    }
    return todo;
}

// Replaces the categories that made the old subject by the new one, in front of the others.
void putSubject(icalcomponent* todo, const QString& subject, int oldSubjectCategories) {
    std::vector<icalproperty*> categories = propertiesOf(todo, ICAL_CATEGORIES_PROPERTY);
    // Adding puts a property behind those already there, so all the categories are taken out
    // first; only then can the new subject come before the others.
    for (icalproperty* property : categories)
        ical().icalcomponent_remove_property(todo, property);
    if (!subject.isEmpty())
        ical().icalcomponent_add_property(todo,
                                          ical().icalproperty_new_categories(subject.toUtf8().constData()));
    // Each detached property is either freed or handed back to the component. With "Język polski",
    // "rozszerzony" and "ważne", a count of 2 and the new subject "Matematyka", the result is
    // "Matematyka", "ważne".
    for (size_t i = 0; i < categories.size(); ++i) {
        if (int(i) < oldSubjectCategories)
            ical().icalproperty_free(categories[i]);
        else
            ical().icalcomponent_add_property(todo, categories[i]);
    }
}

// Writes the state of completion as one set, so that STATUS, COMPLETED and PERCENT-COMPLETE do not
// contradict each other.
void putCompletion(icalcomponent* todo, const HomeworkItem& item) {
    putValue(todo, ICAL_STATUS_PROPERTY,
             ical().icalvalue_new_status(item.done ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    // readTodo takes a COMPLETED moment as done whatever the STATUS, so one left behind after
    // unticking would make the item read back as done.
    if (item.done && item.completed.isValid())
        putUtcTime(todo, ICAL_COMPLETED_PROPERTY, item.completed);
    else
        removeAll(todo, ICAL_COMPLETED_PROPERTY);
    // The percentage is only kept in step where the file already has one; it is not added to other
    // files.
    if (ical().icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY))
        putValue(todo, ICAL_PERCENTCOMPLETE_PROPERTY, ical().icalvalue_new_integer(item.done ? 100 : 0));
}

// Builds the frame of a new file. The properties and the empty VTODO belong to the calendar once
// added, and write fills the task in.
Component newCalendar() {
    Component calendar(ical().icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    ical().icalcomponent_add_property(calendar.get(), ical().icalproperty_new_version("2.0"));
    ical().icalcomponent_add_property(calendar.get(), ical().icalproperty_new_prodid(ProductId));
    ical().icalcomponent_add_component(calendar.get(), ical().icalcomponent_new(ICAL_VTODO_COMPONENT));
    return calendar;
}

} // namespace

Reading read(const QByteArray& text) {
    Reading reading;
    // The byte order mark is not white space to trimmed(), so it goes first; a file holding
    // nothing else is then reported as empty.
    if (withoutByteOrderMark(text).trimmed().isEmpty()) {
        reading.reason = QStringLiteral("plik jest pusty");
        return reading;
    }
    try {
        // Called only for the FileError it may throw, and before parse needs the library, so that
        // a failure becomes a reason in the result.
        calendarLibrary();
    } catch (const FileError& error) {
        reading.reason = error.reason(); // a file that cannot be read without the library is left alone
        return reading;
    }
    const Component calendar = parse(text);
    // On success the reason stays empty. The task belongs to `calendar`, which therefore has to
    // live until readTodo has copied the values out.
    icalcomponent* todo = theTodo(calendar.get(), reading.reason);
    if (!todo)
        return reading;
    reading.item = readTodo(todo).item;
    reading.isItem = true;
    return reading;
}

QByteArray write(const HomeworkItem& item, const QByteArray& original, const QDateTime& now) {
    Component calendar = original.isEmpty() ? nullptr : parse(original);
    QString reason;
    // The reason is not passed on: an original that holds no single task is treated like an empty
    // one and gives a new calendar.
    icalcomponent* todo = theTodo(calendar.get(), reason);
    const bool fresh = !todo;
    TodoReading before;
    if (fresh) {
        // This frees the tree that was refused, if there was one, so the task is looked up again
        // in the new one.
        calendar = newCalendar();
        todo = ical().icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT);
    } else {
        // Taken before any change, since the put functions work on this same tree and the
        // comparisons below need the values as they were.
        before = readTodo(todo);
        // What libical could not read is dropped rather than written back as its error notes.
        ical().icalcomponent_strip_errors(calendar.get());
    }
    const HomeworkItem& old = before.item;

    if (fresh || old.uid != item.uid)
        putText(todo, ICAL_UID_PROPERTY, item.uid);
    putUtcTime(todo, ICAL_DTSTAMP_PROPERTY, now);
    if (fresh)
        putUtcTime(todo, ICAL_CREATED_PROPERTY, now);
    putUtcTime(todo, ICAL_LASTMODIFIED_PROPERTY, item.lastModified.isValid() ? item.lastModified : now);
    putValue(todo, ICAL_SEQUENCE_PROPERTY, ical().icalvalue_new_integer(item.sequence));
    if (fresh || old.summary() != item.summary())
        putText(todo, ICAL_SUMMARY_PROPERTY, item.summary());
    if (fresh || old.subject != item.subject)
        putSubject(todo, item.subject, before.subjectCategories);
    // DTSTART and DUE are both dates once either changes: the standard wants them of one type.
    if (fresh || old.given != item.given || old.due != item.due) {
        // Changing only the day given therefore also turns a DUE with a time into a plain date.
        // When neither day changes, both lines stay as they were written.
        putDate(todo, ICAL_DTSTART_PROPERTY, item.given);
        putDate(todo, ICAL_DUE_PROPERTY, item.due);
        // A VTODO may not hold DUE and DURATION together.
        if (item.due.isValid())
            removeAll(todo, ICAL_DURATION_PROPERTY);
    }
    if (fresh || old.done != item.done || old.completed != item.completed)
        putCompletion(todo, item);
    if (fresh || old.description != item.description)
        putText(todo, ICAL_DESCRIPTION_PROPERTY, item.description);

    // The _r form hands over a buffer that the caller must free; QByteArray copies it first.
    char* text = ical().icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

} // namespace HomeworkCalendarText
