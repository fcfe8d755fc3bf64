#!/usr/bin/env bash
# A pupil's evening with the keyboard only, on the real program: Alt+Right to tomorrow, the test and
# two lessons with their marks typed (Tab between the fields), Ctrl+S, then F10 and the arrow keys to
# "Inne" -> "Ustaw Plan lekcji", Enter, and Escape to close the plan again. dane.ekd must hold
# tomorrow's entry as typed, stored by Ctrl+S without a day change. Argument: the folder of the built
# programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window_test.sh"

start_quiet_vardel "$1" || exit 1
main='Vardel - Wersja 3.0'
tomorrow=$(date -d tomorrow +%Y-%m-%d)
months=(styczeń luty marzec kwiecień maj czerwiec lipiec sierpień wrzesień październik listopad grudzień)
tomorrow_caption="$(date -d tomorrow +%-d) ${months[$(date -d tomorrow +%-m) - 1]} $(date -d tomorrow +%Y)"
# Presses the key $1 and waits until the control of the role $2 and the name $3 has the focus.
key_to() { xdotool key --clearmodifiers "$1" && ui wait-focus "$main" "$2" "$3"; }
# Types $1 into the focused field $2 and waits until the field shows it.
type_to() { type_text "$1" && ui wait-text "$main" text "$2" "$1"; }

ui activate "$main" || exit 1
ui wait-focus "$main" text Sprawdzian || exit 1 # the test field has the focus at the start
xdotool key --clearmodifiers alt+Right # and keeps it
ui wait "$main" label "$tomorrow_caption" || exit 1
ui wait-focus "$main" text Sprawdzian || exit 1
type_to 'Chemia' Sprawdzian || exit 1
# The two quizzes and the note, to the first lesson.
for field in 'Kartkówka 1' 'Kartkówka 2' Inne 'Przedmiot 1'; do key_to Tab text "$field" || exit 1; done
type_to 'Matematyka' 'Przedmiot 1' || exit 1
key_to Tab text 'Ocena 1' && type_to '5' 'Ocena 1' || exit 1
key_to Tab text 'Przedmiot 2' && type_to 'Fizyka' 'Przedmiot 2' || exit 1
key_to Tab text 'Ocena 2' && type_to '4+' 'Ocena 2' || exit 1
xdotool key --clearmodifiers ctrl+s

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
stored_as_typed() { [ "$(stored_day)" = "$expected" ]; }
wait_until 10 "Ctrl+S to store tomorrow's entry" stored_as_typed ||
    { echo "after Ctrl+S dane.ekd holds for $tomorrow: '$(stored_day)'"; exit 1; }

key_to F10 'push button' Wpis || exit 1 # its sub-menu open
key_to Down 'push button' 'Wyczyść pola' || exit 1
key_to Down 'push button' 'Kopia zapasowa' || exit 1
key_to Down 'push button' Inne || exit 1
key_to Right 'push button' 'Ustaw Plan lekcji' || exit 1 # into its sub-menu
xdotool key --clearmodifiers Return
plan=$(wait_for_window 'Ustaw Plan Lekcji') || { echo "F10, Down x3, Right, Enter did not open the plan"; exit 1; }
ui activate 'Ustaw Plan Lekcji' || exit 1
xdotool key --clearmodifiers Escape
wait_until_gone "$plan" 5 || { echo "Escape did not close the plan window"; exit 1; }
[ "$(stored_day)" = "$expected" ] || { echo "dane.ekd changed for $tomorrow: '$(stored_day)'"; exit 1; }
echo "an evening by keyboard: tomorrow's test and two lessons stored by Ctrl+S; F10 reached the plan, Escape closed it"
