#!/usr/bin/env bash
# `Vardel --remind` as the pupil meets it: beside a diary with a quiz today and a test tomorrow (from
# the evening's hour on: tomorrow and the day after), the
# real program sends one notification to Debian's dunst on a private session bus, and dunst's history
# holds it as sent (application name, summary, body lines); the same lines are printed. A subject with
# markup's characters in it ("<b>", "&") reaches dunst as the text the pupil typed, and dunst knows the
# notification by the program's desktop entry (a rule of dunst's on "vardel" marks it). Without a
# notification service on the bus, and without any bus, the lines are printed, a note goes to standard
# error and the status is 0. Vardel itself runs without a display; nothing in its folder changes.
# Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"

reminder_days # today and tomorrow, in the evening tomorrow and the day after
later=$(date -d '+100 days' +%Y-%m-%d) # past the next school day whatever today is, the summer too
write_diary "$PROGRAM/dane.ekd" "$later|Historia||" "$SECOND_DAY|Matematyka||" "$FIRST_DAY|| Fizyka <b>&</b> |   "
expected="$FIRST_NAME: kartkówka – Fizyka <b>&</b>"$'\n'"$SECOND_NAME: sprawdzian – Matematyka"

start_xvfb # for dunst only: Vardel is run without a display
before=$(folder_snapshot "$PROGRAM")

# On a private bus with dunst: the notification is read back from dunst's history. Dunst draws its
# message as markup, the summary in bold above the body; a notification of the desktop entry "vardel"
# is given a category of its own.
mkdir -p "$work/dunst-config/dunst"
cat >"$work/dunst-config/dunst/dunstrc" <<'RC'
[global]
    markup = full
    format = "<b>%s</b>\n%b"

[vardel-entry]
    desktop_entry = "vardel"
    set_category = "vardel-entry"
RC
run_on_private_bus "$work" '
    start_dunst
    headless "$VARDEL" --remind >"$WORK/with.out" 2>"$WORK/with.err" || echo "status $?" >"$WORK/with.status"
    dunstctl close-all
    wait_for_history 1
    dunstctl history >"$WORK/history.json"
    stop_dunst
'
[ ! -e "$work/with.status" ] || fail "--remind with dunst ended with $(cat "$work/with.status"): $(cat "$work/with.err")"
[ ! -s "$work/with.err" ] || fail "--remind with dunst said on stderr: $(cat "$work/with.err")"
[ "$(cat "$work/with.out")" = "$expected" ] || fail "--remind printed: $(cat "$work/with.out")"
/usr/bin/python3 - "$work/history.json" "$expected" <<'PY'
import json, sys
import xml.etree.ElementTree as markup
history = json.load(open(sys.argv[1]))["data"][0]
value = lambda n, key: n[key]["data"]
failures = []
if len(history) != 1:
    failures.append("%d notifications in the history, not 1" % len(history))
for n in history:
    seen = (value(n, "appname"), value(n, "summary"), value(n, "category"))
    wanted = ("Vardel", "Sprawdziany i kartkówki", "vardel-entry")
    if seen != wanted:
        failures.append("dunst got %r, not %r" % (seen, wanted))
    # What dunst draws: the text of its message read as markup (Pango's entities are XML's).
    message = value(n, "message")
    try:
        drawn = "".join(markup.fromstring("<m>" + message + "</m>").itertext()).split("\n")
    except markup.ParseError as error:
        failures.append("dunst's message %r is no markup: %s" % (message, error))
        continue
    wanted = ["Sprawdziany i kartkówki"] + sys.argv[2].split("\n")
    if drawn != wanted:
        failures.append("dunst draws %r, not %r" % (drawn, wanted))
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
PY

# The same bus without a notification service: no service file, so nothing is started on demand.
run_on_private_bus "$work" '
    headless "$VARDEL" --remind >"$WORK/alone.out" 2>"$WORK/alone.err" || echo "status $?" >"$WORK/alone.status"
'
[ ! -e "$work/alone.status" ] || fail "--remind without dunst ended with $(cat "$work/alone.status")"
[ "$(cat "$work/alone.out")" = "$expected" ] || fail "--remind without dunst printed: $(cat "$work/alone.out")"
[ "$(wc -l <"$work/alone.err")" -eq 1 ] && grep -q 'powiadomień' "$work/alone.err" ||
    fail "--remind without dunst said on stderr: $(cat "$work/alone.err")"

# No session bus at all (the X display is there, so a bus could be "autolaunched": none may be).
launchers=$(pgrep -c -x dbus-launch || true)
status=0
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/no-runtime" "$PROGRAM/Vardel" --remind \
    >"$work/nobus.out" 2>"$work/nobus.err" || status=$?
[ "$status" -eq 0 ] || fail "--remind without a bus ended with $status: $(cat "$work/nobus.err")"
[ "$(cat "$work/nobus.out")" = "$expected" ] || fail "--remind without a bus printed: $(cat "$work/nobus.out")"
cmp -s "$work/nobus.err" "$work/alone.err" || fail "--remind without a bus said: $(cat "$work/nobus.err")"
[ "$(pgrep -c -x dbus-launch || true)" = "$launchers" ] || fail "--remind started a session bus of its own"

expect_unchanged "$before" "--remind changed the program folder:" folder_snapshot "$PROGRAM" || exit 1
echo "dunst showed the reminder as sent; without dunst and without a bus the lines were printed"
