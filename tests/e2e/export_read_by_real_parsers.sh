#!/usr/bin/env bash
# The real program's exports, read back by parsers that know nothing of Vardel: the calendar (its
# events and their alarms, and with --with-homework the homework not done) by Python's icalendar
# module, the marks by Python's csv module told the sheet's dialect. Both run without any display and
# write nothing but the file they were given; a second export gives every event the same UID. The
# errors a pupil can make on the command line end with their own status. Argument: the folder of the
# built programs.
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
python=/usr/bin/python3 # Debian's, with python3-icalendar

lay_quiet_folder "$1"

# The diary, its days out of date order (the records: tests/e2e/lib/diary_record.py).
"$python" - "$work/dane.ekd" "$here/lib" <<'EOF'
import sys

sys.path.insert(0, sys.argv[2])
from diary_record import record

days = [
    record("2004-12-31", quiz1="Historia", quiz2='Pol; "Lalka", cz.1'),
    record("2004-03-08", "Matematyka", "Fizyka", " Chemia ",
           [("Matematyka", "5 4+ nb"), ('Pol; "Lalka", cz.1', "4"), ("WF", "+"), ("Religia", "nb"),
            ("", "3"), ("Plastyka", ""), ("Muzyka", "  ")]),
    record("2004-03-10", "   ", "", "Biologia", [("Fizyka", "2 3")]),
    record("2004-03-31", "Żółć gęślą źdźbła ŹŻ", "„Żółć”—„…”—„…”—„…”—…", "",
           [("Żółć gęślą źdźbła ŹŻ", "6 5")]),
]
open(sys.argv[1], "wb").write(b"".join(days))
EOF

# The homework beside it, as a phone and Vardel leave it in zadania/: a task due on a day, a phone's
# task due at a time of its own zone with an alarm and a property of the phone's, one done, and an
# event, which is no homework.
mkdir "$work/zadania"
"$python" - "$work/zadania" <<'EOF'
import sys

def calendar(name, *lines):
    open("%s/%s" % (sys.argv[1], name), "wb").write(
        "\r\n".join(("BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Telefon//PL") + lines + ("END:VCALENDAR", "")).encode())

warsaw = ("BEGIN:VTIMEZONE", "TZID:Europe/Warsaw", "BEGIN:STANDARD", "DTSTART:19701025T030000", "TZOFFSETFROM:+0200",
          "TZOFFSETTO:+0100", "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "END:STANDARD", "BEGIN:DAYLIGHT",
          "DTSTART:19700329T020000", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200", "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
          "END:DAYLIGHT", "END:VTIMEZONE")
calendar("vardel-1.ics", "BEGIN:VTODO", "UID:vardel-1", "DTSTAMP:20040301T100000Z",
         "SUMMARY:Matematyka: zadania 1-5\\, str. 40", "CATEGORIES:Matematyka", "DTSTART;VALUE=DATE:20040305",
         "DUE;VALUE=DATE:20040308", "STATUS:NEEDS-ACTION", "END:VTODO")
calendar("telefon-1.ics", *warsaw, "BEGIN:VTODO", "UID:telefon-1", "DTSTAMP:20040301T100000Z",
         "SUMMARY:Fizyka: doświadczenie z „wahadłem” – opis i wnioski na dwie strony",
         "DUE;TZID=Europe/Warsaw:20040309T080000", "X-TELEFON-KOLOR:zielony", "BEGIN:VALARM", "ACTION:DISPLAY",
         "DESCRIPTION:Fizyka", "TRIGGER:-PT1H", "END:VALARM", "END:VTODO")
calendar("zrobione.ics", "BEGIN:VTODO", "UID:zrobione", "DTSTAMP:20040301T100000Z", "SUMMARY:Chemia: tabela",
         "DUE;VALUE=DATE:20040301", "STATUS:COMPLETED", "COMPLETED:20040301T150000Z", "END:VTODO")
calendar("urodziny.ics", "BEGIN:VEVENT", "UID:urodziny", "DTSTAMP:20040301T100000Z", "DTSTART;VALUE=DATE:20040309",
         "SUMMARY:Urodziny", "END:VEVENT")
EOF

snapshot() { # every file of the work folder with its checksum, the exports aside
    folder_snapshot "$work" | grep -v -e ' ./out.ics$' -e ' ./out.csv$' -e ' ./again.ics$' -e ' ./homework.ics$'
}

before=$(snapshot)
headless "$work/Vardel" --export-ics "$work/out.ics" || { echo "--export-ics ended with status $?"; exit 1; }
headless "$work/Vardel" --export-csv "$work/out.csv" || { echo "--export-csv ended with status $?"; exit 1; }
headless "$work/Vardel" --export-ics "$work/again.ics" || { echo "the second export ended with $?"; exit 1; }
headless "$work/Vardel" --export-ics "$work/homework.ics" --with-homework ||
    { echo "--export-ics --with-homework ended with status $?"; exit 1; }
expect_unchanged "$before" "the exports changed the program folder:" snapshot || exit 1

"$python" - "$work/out.ics" "$work/again.ics" "$work/out.csv" "$work/homework.ics" <<'EOF'
import csv, datetime, sys
import icalendar

ics_path, again_path, csv_path, homework_path = sys.argv[1:5]
failures = []
def check(condition, what):
    if not condition:
        failures.append(what)

def lines_checked(path): # the file's bytes, its lines checked
    raw = open(path, "rb").read()
    check(raw.endswith(b"\r\n"), "the calendar's last line ends in CR LF")
    for line in raw.split(b"\r\n")[:-1]:
        check(b"\n" not in line and b"\r" not in line, "a line break other than CR LF: %r" % line)
        check(len(line) <= 75, "a line of %d octets: %r" % (len(line), line))
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append("a character split at a fold: %r" % line)
    return raw

raw = lines_checked(ics_path)
check(raw.count(b"\r\n ") == 2, "the long quiz's summary and its alarm's text, and only they, are folded")

def events(path):
    calendar = icalendar.Calendar.from_ical(open(path, "rb").read())
    check(str(calendar.get("VERSION")) == "2.0", "VERSION:2.0")
    check(str(calendar.get("PRODID", "")) != "", "a PRODID")
    check(str(calendar.get("CALSCALE")) == "GREGORIAN", "CALSCALE:GREGORIAN")
    return [e for e in calendar.walk() if e.name == "VEVENT"]

found = events(ics_path)
day = datetime.date
expected = [ # UID, start, end, summary, in date order, a day's test before its quizzes
    ("20040308-sprawdzian@vardel", day(2004, 3, 8), day(2004, 3, 9), "Sprawdzian: Matematyka"),
    ("20040308-kartkowka-1@vardel", day(2004, 3, 8), day(2004, 3, 9), "Kartkówka: Fizyka"),
    ("20040308-kartkowka-2@vardel", day(2004, 3, 8), day(2004, 3, 9), "Kartkówka: Chemia"),
    ("20040310-kartkowka-2@vardel", day(2004, 3, 10), day(2004, 3, 11), "Kartkówka: Biologia"),
    ("20040331-sprawdzian@vardel", day(2004, 3, 31), day(2004, 4, 1), "Sprawdzian: Żółć gęślą źdźbła ŹŻ"),
    ("20040331-kartkowka-1@vardel", day(2004, 3, 31), day(2004, 4, 1), "Kartkówka: „Żółć”—„…”—„…”—„…”—…"),
    ("20041231-kartkowka-1@vardel", day(2004, 12, 31), day(2005, 1, 1), "Kartkówka: Historia"),
    ("20041231-kartkowka-2@vardel", day(2004, 12, 31), day(2005, 1, 1), 'Kartkówka: Pol; "Lalka", cz.1'),
]
now = datetime.datetime.now(datetime.timezone.utc)
read = []
for e in found:
    start, end, stamp = e.decoded("DTSTART"), e.decoded("DTEND"), e.decoded("DTSTAMP")
    check(type(start) is datetime.date and type(end) is datetime.date, "all-day events: %r" % e)
    check(stamp.tzinfo is not None and stamp.utcoffset() == datetime.timedelta(0)
          and abs((now - stamp).total_seconds()) < 120, "DTSTAMP is the export's moment in UTC: %r" % stamp)
    read.append((str(e["UID"]), start, end, str(e["SUMMARY"])))
    # The alarm: shown the evening before at 18 o'clock, saying what the event says.
    alarms = [(str(a["ACTION"]), a.decoded("TRIGGER"), str(a["DESCRIPTION"])) for a in e.subcomponents]
    check(alarms == [("DISPLAY", datetime.timedelta(hours=-6), str(e["SUMMARY"]))],
          "one alarm at 18 o'clock the day before: %r" % alarms)
check(read == expected, "the events:\n  %r\nexpected\n  %r" % (read, expected))
check(not [c for c in icalendar.Calendar.from_ical(raw).walk() if c.name == "VTODO"],
      "no homework without --with-homework")

# With --with-homework: the same events, then the zone the phone's task names, then the homework not
# done by due day, each as its file has it.
lines_checked(homework_path)
with_homework = icalendar.Calendar.from_ical(open(homework_path, "rb").read())
parts = [(c.name, str(c.get("UID", c.get("TZID")))) for c in with_homework.subcomponents]
check(parts == [("VEVENT", e[0]) for e in expected] +
      [("VTIMEZONE", "Europe/Warsaw"), ("VTODO", "vardel-1"), ("VTODO", "telefon-1")],
      "the calendar's parts: %r" % parts)
todos = {str(t["UID"]): t for t in with_homework.walk() if t.name == "VTODO"}
if set(todos) == {"vardel-1", "telefon-1"}:
    maths, phone = todos["vardel-1"], todos["telefon-1"]
    check(str(maths["SUMMARY"]) == "Matematyka: zadania 1-5, str. 40", "the task's summary: %r" % maths["SUMMARY"])
    check(maths.decoded("DUE") == day(2004, 3, 8), "the task's due day")
    check(str(phone["SUMMARY"]) == "Fizyka: doświadczenie z „wahadłem” – opis i wnioski na dwie strony",
          "the phone's long summary: %r" % phone["SUMMARY"])
    due = phone.decoded("DUE")
    check(due.utcoffset() == datetime.timedelta(hours=1) and due.replace(tzinfo=None) == datetime.datetime(2004, 3, 9, 8),
          "the phone's due time in its zone: %r" % due)
    check(str(phone.get("X-TELEFON-KOLOR")) == "zielony", "the phone's own property kept")
    check([a.decoded("TRIGGER") for a in phone.subcomponents] == [datetime.timedelta(hours=-1)], "the phone's alarm kept")

again = events(again_path)
check([str(e["UID"]) for e in again] == [r[0] for r in expected], "the second export's UIDs")
check(all(a.decoded("DTSTAMP") >= f.decoded("DTSTAMP") for a, f in zip(again, found)),
      "the second export is stamped with its own moment")

with open(csv_path, "rb") as f:
    raw_csv = f.read()
check(raw_csv.startswith(b"\xef\xbb\xbf"), "the sheet starts with a byte-order mark")
check(raw_csv.count(b"\r\n") == raw_csv.count(b"\n") and raw_csv.endswith(b"\r\n"), "rows end in CR LF")
# The dialect diary/MarksSheet.h gives: ";" between fields, '"' quoting with doubled quotes.
with open(csv_path, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=";", quotechar='"', doublequote=True, strict=True))
# One row a mark of the school year 2003/04 (all of the second term, from 19 January), a test's when
# the day's test field names the lesson; then each subject's averages of the terms and the year.
expected_rows = [
    ["Data", "Dzień", "Przedmiot", "Ocena", "Wartość", "Rodzaj", "Waga", "Okres", "Rok szkolny"],
    ["2004-03-08", "Poniedziałek", "Matematyka", "5", "5", "sprawdzian", "3", "2", "2003/2004"],
    ["2004-03-08", "Poniedziałek", "Matematyka", "4+", "4,5", "sprawdzian", "3", "2", "2003/2004"],
    ["2004-03-08", "Poniedziałek", 'Pol; "Lalka", cz.1', "4", "4", "ocena", "1", "2", "2003/2004"],
    ["2004-03-08", "Poniedziałek", "bez przedmiotu", "3", "3", "ocena", "1", "2", "2003/2004"],
    ["2004-03-10", "Środa", "Fizyka", "2", "2", "ocena", "1", "2", "2003/2004"],
    ["2004-03-10", "Środa", "Fizyka", "3", "3", "ocena", "1", "2", "2003/2004"],
    ["2004-03-31", "Środa", "Żółć gęślą źdźbła ŹŻ", "6", "6", "sprawdzian", "3", "2", "2003/2004"],
    ["2004-03-31", "Środa", "Żółć gęślą źdźbła ŹŻ", "5", "5", "sprawdzian", "3", "2", "2003/2004"],
    [],
    ["Rok szkolny", "Przedmiot", "Średnia I", "Średnia II", "Średnia roczna", "Ocena I", "Ocena II",
     "Ocena roczna"],
    ["2003/2004", "Fizyka", "", "2,50", "2,50", "", "2", "2"],
    ["2003/2004", "Matematyka", "", "4,75", "4,75", "", "5", "5"],
    ["2003/2004", 'Pol; "Lalka", cz.1', "", "4,00", "4,00", "", "4", "4"],
    ["2003/2004", "Religia", "", "", "", "", "", ""],
    ["2003/2004", "WF", "", "", "", "", "", ""],
    ["2003/2004", "Żółć gęślą źdźbła ŹŻ", "", "5,50", "5,50", "", "6", "6"],
    ["2003/2004", "bez przedmiotu", "", "3,00", "3,00", "", "3", "3"],
]
check(rows == expected_rows, "the sheet's rows:\n  %r\nexpected\n  %r" % (rows, expected_rows))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
EOF

# The mistakes: each ends with its status, a missing diary with one line that says why.
expect_status() { # $1: the status, the rest the command line; the status stays in $status
    local expected=$1
    shift
    status=0
    headless "$@" >"$work/said.out" 2>"$work/said.err" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "$* ended with status $status, not $expected"
        cat "$work/said.err"
        exit 1
    fi
}

# Without the windowed program beside it: the exports need none, the window says it is missing.
mkdir "$work/empty"
cp "$1/Vardel" "$1/vardel-commands" "$work/empty/"
expect_status 1 "$work/empty/Vardel" --export-ics "$work/empty/out.ics"
if [ "$(wc -l <"$work/said.err")" -ne 1 ] || [ -e "$work/empty/out.ics" ]; then
    echo "a missing dane.ekd: one line on stderr and no file expected, got:"
    cat "$work/said.err"
    ls "$work/empty"
    exit 1
fi
expect_status 1 "$work/empty/Vardel" --export-csv "$work/empty/out.csv"
[ "$(wc -l <"$work/said.err")" -eq 1 ] || { echo "--export-csv without dane.ekd said:"; cat "$work/said.err"; exit 1; }
[ "$(ls "$work/empty" | tr '\n' ' ')" = "Vardel vardel-commands " ] || { echo "a failed export left files:"; ls "$work/empty"; exit 1; }
cp "$work/dane.ekd" "$work/empty/dane.ekd"
expect_status 0 "$work/empty/Vardel" --export-ics "$work/empty/out.ics"
cmp -s <(grep -v '^DTSTAMP' "$work/empty/out.ics") <(grep -v '^DTSTAMP' "$work/out.ics") ||
    { echo "the export beside Vardel alone differs"; exit 1; }
expect_status 1 "$work/empty/Vardel"
grep -qF "$work/empty/vardel-windows" "$work/said.err" || { echo "a missing windowed program was not named:"; cat "$work/said.err"; exit 1; }

expect_status 1 "$work/Vardel" --export-ics "$work/nowhere/out.ics"
expect_status 1 "$work/Vardel" --export-csv "$work/nowhere/out.csv"
[ ! -e "$work/nowhere" ] || { echo "an export made the folder it was given"; exit 1; }
expect_status 2 "$work/Vardel" --bogus
expect_status 0 "$work/Vardel" --help
if ! grep -q -- '--export-ics' "$work/said.out" || ! grep -q -- '--export-csv' "$work/said.out"; then
    echo "--help does not name both exports:"
    cat "$work/said.out"
    exit 1
fi
echo "both exports read back by icalendar and csv, UIDs kept, the folder untouched, the mistakes refused"
