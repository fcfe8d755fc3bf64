#!/usr/bin/env bash
# The real program, as a pupil uses it: "Statystyki" → "Szukaj w dzienniku", two words typed (one
# with a Polish letter, the other written without the marks of the day's text), Enter, Enter: the day
# found is shown in the main window. A new test subject typed over it and "Koniec" store it under that
# day, so dane.ekd then holds today's entry as it was and the found day with the new subject. Argument:
# the folder of the built programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

lay_quiet_folder "$1"
{ today_entry 'Fizyka'; diary_record 2004-02-10 'Żółw błotny'; diary_record 2003-11-20 'Historia'; } >"$work/dane.ekd"
start_vardel || exit 1

# The side panel starts at (567, 28): "Statystyki" at its top 208, its sub-menu from 229 down, the
# third button "Szukaj w dzienniku" 38 pixels into it.
xdotool mousemove --window "$window" 620 247
sleep 0.8
xdotool mousemove --window "$window" 620 305 click 1
search=$(wait_for_window 'Szukaj w dzienniku') || { echo "the window Szukaj w dzienniku did not open"; exit 1; }
xdotool windowfocus --sync "$search" 2>/dev/null || true
sleep 0.3
type_text 'błotny ZOLW'
sleep 0.3
xdotool key --clearmodifiers Return # the results take the focus, on the first row
sleep 0.3
xdotool key --clearmodifiers Return # that row's day is shown and the window closes
if ! wait_until_gone "$search" 5; then
    echo "Enter, Enter did not close Szukaj w dzienniku"
    exit 1
fi
sleep 0.3

subject='Geografia regionalna' # longer than the old one: no old byte stays behind it
xdotool mousemove --window "$window" 300 101 click 1 # the test field "Sprawdzian:"
sleep 0.2
xdotool key --clearmodifiers ctrl+a
type_text "$subject"
sleep 0.3
xdotool mousemove --window "$window" 667 16 click 1 # the close symbol: the entry is stored
expect_end "$vardel" 10 0 "the program, closed with its close symbol," || exit 1

{ today_entry 'Fizyka'; diary_record 2004-02-10 "$subject"; diary_record 2003-11-20 'Historia'; } >"$work/expected.ekd"
if ! cmp "$work/expected.ekd" "$work/dane.ekd"; then
    echo "dane.ekd does not hold the found day (10 February 2004) with the subject typed:"
    od -Ad -c "$work/dane.ekd" | sed -n '1,3p;42,46p'
    exit 1
fi
echo "Szukaj w dzienniku found 10 February 2004 by 'błotny ZOLW'; Enter, Enter showed it, and the subject typed there was stored under it"
