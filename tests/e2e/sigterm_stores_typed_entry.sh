#!/usr/bin/env bash
# The desktop ending the program: a test subject typed into the first field and a note typed into the
# notes pad under the calendar, then SIGTERM instead of "Koniec". The program runs its close step and
# ends with status 0; dane.ekd holds exactly today's entry with the subject and Notatki.ekd exactly
# the note, both in Windows-1250. Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

start_quiet_vardel "$1" || exit 1

subject='Matematyka'
note='ćwiczenie 5, strona 42'
type_into 'Vardel - Wersja 3.0' Sprawdzian "$subject" || exit 1
type_into 'Vardel - Wersja 3.0' Notatki "$note" || exit 1
kill -TERM "$vardel"
expect_end "$vardel" 10 0 "the program, after SIGTERM," || exit 1

size=$(stat -c %s "$work/dane.ekd")
[ "$size" -eq 666 ] || { echo "dane.ekd is $size bytes, not one record"; exit 1; }
expect_today_entry "$subject" || exit 1
printf '%s' "$note" | iconv -f UTF-8 -t WINDOWS-1250 >"$work/expected-notes"
if ! cmp "$work/expected-notes" "$work/Notatki.ekd"; then
    echo "Notatki.ekd does not hold the typed note in Windows-1250:"
    od -Ad -c "$work/Notatki.ekd" | head -n 3
    exit 1
fi
echo "SIGTERM stored today's entry with \"$subject\" in dane.ekd and the note in Notatki.ekd"
