#!/usr/bin/env bash
# The real program beside a real calendar server (Radicale) and the real sync tool (vdirsyncer), as a
# pupil who keeps homework on a phone too: an item added with Ctrl+D and a test typed into the diary
# reach the server; a task a phone puts there and one it ticks reach the open "Zadania domowe" window
# without a restart; a test taken out of the diary leaves the server; ten syncs in a row make no
# copies; one item changed both in its file and on the server is merged by "Vardel --merge-homework"
# so that neither text is lost; "Koniec" stores what was typed. Every step is checked in the files
# and on the server, read with python3-icalendar. Argument: the folder of the built programs.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window_test.sh"
source "$here/lib/caldav.sh"

main='Vardel - Wersja 3.0'
today=$(date +%F)
old=$(date -d '-14 days' +%F) # a test written a fortnight ago, mirrored from the start
today_test="VEVENT ${today//-/}-sprawdzian@vardel"
old_test="VEVENT ${old//-/}-sprawdzian@vardel"
lessons=(Matematyka 'Język polski' Historia Biologia Chemia Fizyka Plastyka 'Wychowanie fizyczne')

# The diary as it should be stored: today with its lessons and the test $1, the old day with its test.
diary() {
    local lesson rows=()
    for lesson in "${lessons[@]}"; do rows+=(--lesson "$lesson" ''); done
    diary_records record "$today" --test "$1" "${rows[@]}"
    diary_record "$old" Historia
}

# Fails, saying which, unless the diary file $2 holds the records of $1 with the same text in every
# field. The bytes behind a text that was shortened are not compared: the diary keeps the old text's
# there, as it always has.
expect_same_fields() {
    /usr/bin/python3 - "$here/lib" "$1" "$2" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import diary_record
expected, stored = (diary_record.records(diary_record.read(name)) for name in sys.argv[2:])
wrong = ["record %d: %s is %r, not %r" % (n, name, diary_record.field(have, offset), diary_record.field(want, offset))
         for n, (want, have) in enumerate(zip(expected, stored))
         for name, (offset, _) in diary_record.FIELDS.items()
         if diary_record.field(want, offset) != diary_record.field(have, offset)]
if len(expected) != len(stored):
    wrong.append("%d records, not %d" % (len(stored), len(expected)))
if wrong:
    sys.exit("dane.ekd does not hold what was typed:\n  " + "\n  ".join(wrong))
PY
}

# Fails, naming the place $3, unless the items ("KIND UID" lines) of the folder or file $1 are
# exactly the lines $2, in any order: an item there twice, or missing, or one more, fails.
expect_items() {
    local path=$1 expected=$2 where=$3 found
    found=$(caldav_py items "$path")
    if [ "$found" != "$(sort <<<"$expected")" ]; then
        printf '%s holds the items\n%s\nnot\n%s\n' "$where" "${found:-(none)}" "$expected"
        return 1
    fi
}

# Fails, naming the place $5, unless the property $3 of the item $2 in $1 is $4.
expect_value() {
    local value
    value=$(caldav_py value "$1" "$2" "$3") || return 1
    [ "$value" = "$4" ] || { echo "in $5 the $3 of $2 is \"$value\", not \"$4\""; return 1; }
}

# Fails unless the SUMMARY or the DESCRIPTION of the item $2 in $1 holds each of the texts after $3,
# which names the place.
expect_texts_kept() {
    local path=$1 uid=$2 where=$3 both text
    shift 3
    both="$(caldav_py value "$path" "$uid" SUMMARY) $(caldav_py value "$path" "$uid" DESCRIPTION)"
    for text in "$@"; do
        [[ $both == *"$text"* ]] || { echo "in $where the item $uid lost \"$text\"; it holds: $both"; return 1; }
    done
}

# The name of the file of the folder $1 holding the item $2.
file_of() {
    local file
    file=$(grep -l -- "^UID:$2" "$1"/*.ics) || { echo "no file of $1 holds $2" >&2; return 1; }
    basename "$file"
}

test_field_empty() {
    [ -z "$(ui text "$main" text Sprawdzian)" ]
}

sync_all() {
    vdirsyncer_run "$work/vdirsyncer.conf" sync
}

# Whether the folder $1 holds a *.ics file.
ics_file_in() {
    compgen -G "$1/*.ics" >/dev/null
}

# 1. The server with its two collections; Vardel on a diary, a plan (the same lessons every weekday)
# and an empty homework folder.
lay_quiet_folder "$1"
start_calendar_server || exit 1
make_calendar zadania
make_calendar kalendarz
diary '' >"$work/dane.ekd"
/usr/bin/python3 -c 'import sys
day = b"".join(bytes([len(s)]) + s.ljust(20, b"\0") for s in (n.encode("cp1250") for n in sys.argv[1:]))
sys.stdout.buffer.write(day * 5)' "${lessons[@]}" >"$work/plan.ekd"
mkdir "$work/zadania"
write_sync_config "$work/vdirsyncer.conf" "$work"
start_vardel_for_ui || exit 1
wait_until 10 "the old test in kalendarz/" test -e "$work/kalendarz/${old//-/}-sprawdzian@vardel.ics" ||
    { echo "the diary's test of $old was not mirrored into kalendarz/ at the start"; exit 1; }
vdirsyncer_run "$work/vdirsyncer.conf" discover

# 2. An item added with Ctrl+D: the second of the day's lessons chosen, the text typed, Enter.
task='Zadanie 5 ze strony 42'
ui activate "$main"
xdotool key --clearmodifiers ctrl+d
add=$(wait_for_window 'Nowe zadanie domowe') || { echo "Ctrl+D opened no \"Nowe zadanie domowe\""; exit 1; }
# On the bus a combo box is called by what it shows: the first lesson, then the one chosen.
ui focus 'Nowe zadanie domowe' 'combo box' Matematyka || exit 1
xdotool key --clearmodifiers Down
ui wait 'Nowe zadanie domowe' 'combo box' 'Język polski' || { echo "Down did not choose the second lesson"; exit 1; }
type_into 'Nowe zadanie domowe' Zadanie "$task" || exit 1
due=$(ui text 'Nowe zadanie domowe' 'spin button' Termin) || exit 1 # dd.MM.yyyy
due=$(date -d "$(awk -F. '{ print $3 "-" $2 "-" $1 }' <<<"$due")" +%F) || { echo "Termin shows no date"; exit 1; }
[[ $due > $today ]] || { echo "Termin shows $due, not a day after today"; exit 1; }
xdotool key --clearmodifiers Return
wait_until_gone "$add" 5 || { echo "Enter did not add the item and close the box"; exit 1; }
wait_until 10 "an item in zadania/" ics_file_in "$work/zadania" || { echo "no file appeared in zadania/"; exit 1; }
item=$(caldav_py items "$work/zadania")
if [[ $item != 'VTODO '* ]] || [ "$(wc -l <<<"$item")" -ne 1 ]; then
    echo "zadania/ holds not one VTODO but: ${item:-nothing}"
    exit 1
fi
uid=${item#VTODO }
expect_value "$work/zadania" "$uid" SUMMARY "Język polski: $task" zadania/
expect_value "$work/zadania" "$uid" CATEGORIES 'Język polski' zadania/
expect_value "$work/zadania" "$uid" DUE "$due" zadania/
expect_value "$work/zadania" "$uid" STATUS NEEDS-ACTION zadania/
sync_all
server_items zadania "$work/server/zadania" >/dev/null
expect_items "$work/server/zadania" "VTODO $uid" "the server's zadania after the first sync"
expect_value "$work/server/zadania" "$uid" SUMMARY "Język polski: $task" "the server's zadania"

# 3. A test typed into the diary and stored with Ctrl+S: its event in kalendarz/, then on the server.
type_into "$main" Sprawdzian Fizyka || exit 1
xdotool key --clearmodifiers ctrl+s
wait_until 10 "today's test in kalendarz/" test -e "$work/kalendarz/${today//-/}-sprawdzian@vardel.ics" ||
    { echo "Ctrl+S with a test typed wrote no event into kalendarz/"; exit 1; }
expect_items "$work/kalendarz" "$old_test
$today_test" kalendarz/
expect_value "$work/kalendarz" "${today_test#VEVENT }" SUMMARY 'Sprawdzian: Fizyka' kalendarz/
expect_value "$work/kalendarz" "${today_test#VEVENT }" DTSTART "$today" kalendarz/
sync_all
server_items kalendarz "$work/server/kalendarz" >/dev/null
expect_items "$work/server/kalendarz" "$old_test
$today_test" "the server's kalendarz"
expect_value "$work/server/kalendarz" "${today_test#VEVENT }" SUMMARY 'Sprawdzian: Fizyka' "the server's kalendarz"

# 4. A phone adds a task on the server and ticks the item; the homework window, open meanwhile,
# follows the folder as the sync tool writes it.
ui activate "$main"
xdotool key --clearmodifiers ctrl+shift+d
homework=$(wait_for_window 'Zadania domowe') || { echo "Ctrl+Shift+D opened no \"Zadania domowe\""; exit 1; }
ui wait-cell 'Zadania domowe' table 'Zadania domowe' "$task" || exit 1
phone_task='Przeczytać rozdział 3'
phone_uid=telefon-1@zadania.example
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Telefon//Zadania//PL' BEGIN:VTODO "UID:$phone_uid" \
    "DTSTAMP:$(date -u +%Y%m%dT%H%M%SZ)" "SUMMARY:$phone_task" "DUE;VALUE=DATE:$(date -d '+3 days' +%Y%m%d)" \
    STATUS:NEEDS-ACTION END:VTODO END:VCALENDAR >"$work/phone.ics"
server_put zadania telefon-1.ics "$work/phone.ics"
server_items zadania "$work/server/zadania" >/dev/null
name=$(file_of "$work/server/zadania" "$uid")
etag=$(server_get zadania "$name" "$work/ticked.ics")
caldav_py edit "$work/ticked.ics" STATUS=COMPLETED "COMPLETED=$(date -u +%Y%m%dT%H%M%SZ)"
server_put zadania "$name" "$work/ticked.ics" "$etag"
sync_all
expect_items "$work/zadania" "VTODO $uid
VTODO $phone_uid" "zadania/ after the phone's changes"
expect_value "$work/zadania" "$uid" STATUS COMPLETED "zadania/ after the phone ticked the item"
ui wait-cell 'Zadania domowe' table 'Zadania domowe' "$phone_task" ||
    { echo "the open homework window did not show the phone's task"; exit 1; }
ui wait-rows 'Zadania domowe' table 'Zadania domowe' 1 ||
    { echo "the item ticked on the phone stayed among the open items"; exit 1; }
ui click 'Zadania domowe' 'check box' 'Pokaż zrobione' # a tick as a pupil gives it with the mouse
ui wait-rows 'Zadania domowe' table 'Zadania domowe' 2 || { echo "\"Pokaż zrobione\" did not add the done item"; exit 1; }
ui wait-cell 'Zadania domowe' table 'Zadania domowe' "$task" || exit 1
ui press 'Zadania domowe' 'push button' Zamknij
wait_until_gone "$homework" 5 || { echo "Zamknij did not close Zadania domowe"; exit 1; }

# 5. The test taken out of the diary: its event leaves kalendarz/ and, synced, the server, which then
# holds as many events as the diary has tests.
ui focus "$main" text Sprawdzian || exit 1
xdotool key --clearmodifiers ctrl+a BackSpace
# `ui` takes no empty argument: the field is read until it is empty.
wait_until 10 "Sprawdzian to be empty" test_field_empty || exit 1
xdotool key --clearmodifiers ctrl+s
wait_until 10 "today's test gone from kalendarz/" test ! -e "$work/kalendarz/${today//-/}-sprawdzian@vardel.ics" ||
    { echo "the test cleared and stored stayed in kalendarz/"; exit 1; }
sync_all
server_items kalendarz "$work/server/kalendarz" >/dev/null
expect_items "$work/server/kalendarz" "$old_test" "the server's kalendarz after the test was cleared"

# 6. Ten syncs in a row change nothing: each UID once, on the server as in the folders.
for _ in $(seq 10); do sync_all; done
for collection in zadania kalendarz; do
    server_items "$collection" "$work/server/$collection" >/dev/null
    expect_items "$work/server/$collection" "$(caldav_py items "$work/$collection")" \
        "the server's $collection after ten syncs (against $collection/)"
done
expect_items "$work/zadania" "VTODO $uid
VTODO $phone_uid" "zadania/ after ten syncs"
expect_items "$work/kalendarz" "$old_test" "kalendarz/ after ten syncs"

# 7. The phone's task changed both in its file, as another program on the computer would, and on
# the server: the sync merges the two copies with Vardel --merge-homework, keeping both texts.
local_text='Przeczytać rozdział 3 i 4'
server_text='Przeczytać rozdział 3 z notatkami'
name=$(file_of "$work/zadania" "$phone_uid")
caldav_py edit "$work/zadania/$name" "SUMMARY=$local_text"
name=$(file_of "$work/server/zadania" "$phone_uid")
etag=$(server_get zadania "$name" "$work/changed.ics")
caldav_py edit "$work/changed.ics" "SUMMARY=$server_text"
server_put zadania "$name" "$work/changed.ics" "$etag"
sync_all || { echo "the sync of an item changed on both sides failed"; exit 1; }
server_items zadania "$work/server/zadania" >/dev/null
expect_texts_kept "$work/server/zadania" "$phone_uid" "the server's zadania" "$local_text" "$server_text"
expect_texts_kept "$work/zadania" "$phone_uid" zadania/ "$local_text" "$server_text"

# 8. "Koniec" stores the diary as typed: today without its test, the old day as it was.
ui press "$main" 'push button' Koniec
expect_end "$vardel" 10 0 "the program, closed with \"Koniec\"," || exit 1
diary '' >"$work/expected.ekd"
expect_same_fields "$work/expected.ekd" "$work/dane.ekd" || exit 1
expect_items "$work/zadania" "VTODO $uid
VTODO $phone_uid" "zadania/ at the end"
echo "an item added with Ctrl+D and a test stored with Ctrl+S reached Radicale through vdirsyncer; the" \
    "phone's new and ticked tasks reached the open homework window; the cleared test left the server;" \
    "ten syncs made no copies; a task changed on both sides kept both texts"
