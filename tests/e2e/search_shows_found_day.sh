#!/usr/bin/env bash
# The real program, as a pupil uses it: "Statystyki" → "Szukaj w dzienniku", two words typed (one
# with a Polish letter, the other written without the marks of the day's text), Enter, Enter: the day
# found is shown in the main window. A new test subject typed over it and "Koniec" store it under that
# day, so dane.ekd then holds today's entry as it was and the found day with the new subject. Argument:
# the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
{ today_entry 'Fizyka'; diary_record 2004-02-10 'Żółw błotny'; diary_record 2003-11-20 'Historia'; } >"$work/dane.ekd"
start_vardel_for_ui || exit 1

main='Vardel - Wersja 3.0'
ui press "$main" 'push button' Statystyki # its sub-menu opens
ui press "$main" 'push button' 'Szukaj w dzienniku'
search=$(wait_for_window 'Szukaj w dzienniku') || { echo "the window Szukaj w dzienniku did not open"; exit 1; }
type_into 'Szukaj w dzienniku' 'Szukaj w dzienniku' 'błotny ZOLW' || exit 1
ui wait-rows 'Szukaj w dzienniku' table 'Znalezione dni' 1 || exit 1 # the one day found
xdotool key --clearmodifiers Return # the results take the focus, on the first row
ui wait-focus 'Szukaj w dzienniku' table 'Znalezione dni' || exit 1
xdotool key --clearmodifiers Return # that row's day is shown and the window closes
if ! wait_until_gone "$search" 5; then
    echo "Enter, Enter did not close Szukaj w dzienniku"
    exit 1
fi
ui wait-text "$main" text Sprawdzian 'Żółw błotny' || exit 1

subject='Geografia regionalna' # longer than the old one: no old byte stays behind it
ui focus "$main" text Sprawdzian || exit 1
xdotool key --clearmodifiers ctrl+a
type_text "$subject"
ui wait-text "$main" text Sprawdzian "$subject" || exit 1
ui press "$main" 'push button' 'Zamknij program' # the close symbol: the entry is stored
expect_end "$vardel" 10 0 "the program, closed with its close symbol," || exit 1

{ today_entry 'Fizyka'; diary_record 2004-02-10 "$subject"; diary_record 2003-11-20 'Historia'; } >"$work/expected.ekd"
if ! cmp "$work/expected.ekd" "$work/dane.ekd"; then
    echo "dane.ekd does not hold the found day (10 February 2004) with the subject typed:"
    od -Ad -c "$work/dane.ekd" | sed -n '1,3p;42,46p'
    exit 1
fi
echo "Szukaj w dzienniku found 10 February 2004 by 'błotny ZOLW'; Enter, Enter showed it, and the subject typed there was stored under it"
