#!/usr/bin/env bash
# A pupil's evening with the keyboard only, on the real program: Alt+Right to tomorrow, the test and
# two lessons with their marks typed (Tab between the fields), Ctrl+S, then F10 and the arrow keys to
# "Inne" -> "Ustaw Plan lekcji", Enter, and Escape to close the plan again. dane.ekd must hold
# tomorrow's entry as typed, stored by Ctrl+S without a day change. Argument: the folder of the built
# programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

lay_quiet_folder "$1"
start_vardel || exit 1
tomorrow=$(date -d tomorrow +%Y-%m-%d)
keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.3; }

xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
keys alt+Right # the test field keeps the focus it has at the start
type_text 'Chemia'
keys Tab Tab Tab Tab # the two quizzes and the note, to the first lesson
type_text 'Matematyka'
keys Tab
type_text '5'
keys Tab
type_text 'Fizyka'
keys Tab
type_text '4+'
keys ctrl+s

# The record of tomorrow, as stored: the test, subjects 1 and 2, marks 1 and 2, '|' between them.
stored_day() {
    /usr/bin/python3 - "$work/dane.ekd" "$tomorrow" "$here/lib" <<'PY'
import sys

sys.path.insert(0, sys.argv[3])
from diary_record import KEY, MARK1, SUBJECT1, TEST, field, records

for record in records(open(sys.argv[1], "rb").read()):
    if field(record, KEY) == sys.argv[2]:
        print("|".join(field(record, o) for o in (TEST, SUBJECT1, SUBJECT1 + 21, MARK1, MARK1 + 21)))
PY
}
expected='Chemia|Matematyka|Fizyka|5|4+'
[ "$(stored_day)" = "$expected" ] || { echo "after Ctrl+S dane.ekd holds for $tomorrow: '$(stored_day)'"; exit 1; }

keys F10 # "Wpis", its sub-menu open
keys Down Down Down # "Wyczyść pola", "Kopia zapasowa", "Inne"
keys Right # into its sub-menu: "Ustaw Plan lekcji"
keys Return
plan=$(wait_for_window 'Ustaw Plan Lekcji') || { echo "F10, Down x3, Right, Enter did not open the plan"; exit 1; }
sleep 0.5
keys Escape
wait_until_gone "$plan" 5 || { echo "Escape did not close the plan window"; exit 1; }
[ "$(stored_day)" = "$expected" ] || { echo "dane.ekd changed for $tomorrow: '$(stored_day)'"; exit 1; }
echo "an evening by keyboard: tomorrow's test and two lessons stored by Ctrl+S; F10 reached the plan, Escape closed it"
