#!/usr/bin/env bash
# A close that cannot store the notes keeps the window open, also when the desktop asks the program to
# end while the error box is up. Here a folder stands where Notatki.ekd belongs: "Koniec" shows the
# error box, SIGTERM during the box must not end the program, and after the box the main window is
# still there with what was typed. Once the folder is gone, "Koniec" stores the diary and the notes
# and ends the program. Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
# A folder cannot be replaced by a file, whoever runs the program.
rm "$work/Notatki.ekd"
mkdir "$work/Notatki.ekd"
start_accessibility_bus

start_xvfb
start_program vardel "$work/Vardel"
dismiss_startup_boxes || { echo "the main window did not show after the start-up boxes"; exit 1; }
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

subject='Przyroda'
note='Zeszyt do przyrody'
type_into 'Vardel - Wersja 3.0' Sprawdzian "$subject" || exit 1
type_into 'Vardel - Wersja 3.0' Notatki "$note" || exit 1
ui press 'Vardel - Wersja 3.0' 'push button' Koniec
box=$(wait_for_box_of "$vardel" 10) || { echo "\"Koniec\" showed no error box although the notes cannot be stored"; exit 1; }

kill -TERM "$vardel"
# The time is the subject: that the program does not end can only be watched for a while, two
# seconds, in which a program that obeyed the signal would have ended many times over.
sleep 2
kill -0 "$vardel" 2>/dev/null || { echo "SIGTERM during the error box of a failed close ended the program"; exit 1; }

# Enter in the error box, and in any further box of the failed close.
for i in $(seq 5); do
    box=$(xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' 2>/dev/null | head -n 1) || true
    [ -n "$box" ] || break
    press_in_box "$box" Return || true
done
xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' >/dev/null 2>&1 &&
    { echo "the program's boxes keep coming back"; exit 1; }
kill -0 "$vardel" 2>/dev/null || { echo "the program ended after the error box of a failed close"; exit 1; }
xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' | grep -qx "$window" ||
    { echo "the main window is gone after the failed close"; exit 1; }

rmdir "$work/Notatki.ekd"
ui press 'Vardel - Wersja 3.0' 'push button' Koniec # again
expect_end "$vardel" 10 0 "the program, closed with \"Koniec\" once the notes could be stored," || exit 1

expect_today_entry "$subject" || exit 1
[ -f "$work/Notatki.ekd" ] && [ ! -L "$work/Notatki.ekd" ] ||
    { echo "Notatki.ekd is not a regular file after the close"; exit 1; }
if ! cmp <(printf '%s' "$note") "$work/Notatki.ekd"; then
    echo "Notatki.ekd does not hold the typed note:"
    od -Ad -c "$work/Notatki.ekd" | head -n 3
    exit 1
fi
echo "SIGTERM during the failed close's error box kept the window; the second \"Koniec\" stored both"
