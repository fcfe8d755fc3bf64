/*
 * Gathers the unfinished items of a homework folder into a run of calendar components, without a
 * VCALENDAR around them. Each open item is written out by HomeworkCalendarText, parsed again and
 * split into its parts, which are collected in two buffers: time zones, each TZID once, and tasks.
 * The buffers are joined only at the end, so a zone found in the last file still comes before the
 * first task.
 */
#include "homework/HomeworkExport.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <QFileInfo>
#include <QSet>

#include "homework/CalendarLibrary.h"

#include "homework/HomeworkCalendarText.h"
#include "homework/HomeworkFolder.h"
#include "platform/FileError.h"

namespace {

// A component as libical writes it: its lines, CR LF, folded.
QByteArray componentText(icalcomponent* component) {
    char* text = ical().icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

bool exportedBefore(const HomeworkFile& a, const HomeworkFile& b) {
    const auto key = [](const HomeworkItem& item) {
        // false sorts before true, so items with a due day come first. Items without one share the
        // same day number and are ordered by the day given; the UID settles what is left.
        return std::make_tuple(!item.due.isValid(), item.due.toJulianDay(), !item.given.isValid(),
                               item.given.toJulianDay(), item.uid);
    };
    return key(a.item) < key(b.item);
}

} // namespace

QByteArray openHomeworkComponents(const QString& folder, const QDateTime& now) {
    HomeworkFolder homework(folder);
    const HomeworkFolder::Contents& contents = homework.load();
    if (!contents.problem.isEmpty())
        throw FileError(QStringLiteral("nie udało się odczytać zadań domowych z folderu %1: %2")
                            .arg(QFileInfo(folder).fileName(), contents.problem));

    std::vector<HomeworkFile> open;
    for (const HomeworkFile& file : contents.files)
        if (!file.item.done)
            open.push_back(file);
    std::sort(open.begin(), open.end(), exportedBefore);

    QByteArray zones;
    QByteArray todos;
    QSet<QByteArray> zonesTaken;
    for (const HomeworkFile& file : open) {
        // Goes through write instead of using the file's bytes, so that DTSTAMP is renewed while
        // the properties it does not handle are kept.
        const QByteArray text = HomeworkCalendarText::write(file.item, file.text, now);
        icalcomponent* calendar = ical().icalparser_parse_string(text.constData());
        if (calendar == nullptr)
            continue;
        for (icalcomponent* part = ical().icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT);
             part; part = ical().icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            if (ical().icalcomponent_isa(part) == ICAL_VTODO_COMPONENT) {
                todos += componentText(part);
            } else if (ical().icalcomponent_isa(part) == ICAL_VTIMEZONE_COMPONENT) {
                icalproperty* id = ical().icalcomponent_get_first_property(part, ICAL_TZID_PROPERTY);
                const QByteArray tzid = id ? QByteArray(ical().icalproperty_get_tzid(id)) : QByteArray();
                // The first zone with a given TZID is used; later ones with the same name are
                // skipped without comparing their rules.
                if (!zonesTaken.contains(tzid)) {
                    zonesTaken.insert(tzid);
                    zones += componentText(part);
                }
            }
        }
        // The texts were copied out above, so nothing still points into this tree.
        ical().icalcomponent_free(calendar);
    }
    // The time zones before the tasks that name them, as calendar programs write them.
    return zones + todos;
}
