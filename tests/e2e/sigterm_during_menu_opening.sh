#!/usr/bin/env bash
# The desktop ending the program while a sub-menu slides open. With an enormous menu delay in the
# settings (held to 1000 ms a step) "Kopia zapasowa" still opens within a second, its 39 steps sharing
# that second; SIGTERM sent while it opens must run the close step at once: the program ends with
# status 0 and dane.ekd holds the test subject typed before.
# Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
# The longest pause before every step of a sub-menu, on every step (no animation flag).
settings="$work/Ustawienia/Ustawienia.ini"
sed -i 's/^Opoznienie=.*\r$/Opoznienie=2000000000\r/; s/^Animacja=.*\r$/Animacja=0\r/' "$settings"
grep -q $'^Opoznienie=2000000000\r$' "$settings" && grep -q $'^Animacja=0\r$' "$settings" ||
    { echo "the menu settings were not changed"; exit 1; }

start_vardel_for_ui || exit 1

subject='Geografia'
type_into 'Vardel - Wersja 3.0' Sprawdzian "$subject" || exit 1
# The pointer where "Kopia zapasowa" lies (the side panel starts at (567, 28), the button at its top
# 112, 22 pixels high): its sub-menu starts opening, which the hover itself does. The place is under
# test: only the pointer's hover opens a sub-menu step by step.
xdotool mousemove --window "$window" 623 151
# The sub-menu under way, which lasts about a second: it shows and does not yet reach the lower edge of
# its last button.
ui wait-opening 'Vardel - Wersja 3.0' 'push button' 'Wczytaj kopię' ||
    { echo "the sub-menu of \"Kopia zapasowa\" was not seen opening"; exit 1; }
kill -0 "$vardel" 2>/dev/null || { echo "the program ended while its sub-menu opened"; exit 1; }
kill -TERM "$vardel"
expect_end "$vardel" 5 0 "the program, sent SIGTERM while its sub-menu opened," || exit 1

expect_today_entry "$subject" || exit 1
echo "SIGTERM during the sub-menu's opening stored today's entry with \"$subject\" and ended the program"
