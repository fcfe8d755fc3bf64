#!/usr/bin/env bash
# The real program, as a pupil uses it: started from a folder of its own, a test subject typed into
# the first field, closed with the close symbol of its title bar. The diary file it leaves behind
# must hold exactly today's entry, byte for byte. Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

start_quiet_vardel "$1" || exit 1

subject='Język polski'
type_into 'Vardel - Wersja 3.0' Sprawdzian "$subject" || exit 1
ui press 'Vardel - Wersja 3.0' 'push button' 'Zamknij program' # the close symbol of the title bar
expect_end "$vardel" 10 0 "the program, closed with its close symbol," || exit 1

expect_today_entry "$subject" || exit 1
if [ ! -f "$work/Notatki.ekd" ] || [ -s "$work/Notatki.ekd" ]; then
    echo "the empty notes pad was not stored as an empty Notatki.ekd"
    exit 1
fi
echo "dane.ekd holds today's entry with \"$subject\" in Windows-1250"
