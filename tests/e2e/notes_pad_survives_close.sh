#!/usr/bin/env bash
# The real program on its first run with notes: the missing notes file is reported once, two lines
# typed into the notes pad under the calendar, the program closed with its "Koniec" button. Notatki.ekd
# must hold exactly those lines in Windows-1250 with CR LF between them; the next start loads them
# without a message. Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
rm "$work/Notatki.ekd" # only the notes file is missing
start_accessibility_bus
start_xvfb
start_program vardel "$work/Vardel"
wait_for_window 'Vardel' >/dev/null || { echo "the missing notes file was not reported"; exit 1; }
dismiss_startup_boxes || { echo "the start-up message did not go away"; exit 1; }
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

first='Zeszyt do polskiego'
second='kupić ołówek, żółty'
type_into 'Vardel - Wersja 3.0' Notatki "$first" || exit 1
xdotool key Return
type_text "$second"
ui wait-text 'Vardel - Wersja 3.0' text Notatki "$first"$'\n'"$second" || exit 1
ui press 'Vardel - Wersja 3.0' 'push button' Koniec
expect_end "$vardel" 10 0 "the program, closed with \"Koniec\"," || exit 1

expected="$work/expected.ekd"
{
    printf '%s\r\n' "$first"
    printf '%s' "$second" | iconv -f UTF-8 -t WINDOWS-1250
} >"$expected"
if ! cmp "$expected" "$work/Notatki.ekd"; then
    echo "Notatki.ekd differs from the typed lines:"
    od -Ad -c "$work/Notatki.ekd" | head -n 5
    exit 1
fi

# The next run shows no message: the main window comes up at once, and closing it again stores the
# same bytes.
start_program vardel "$work/Vardel"
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the second run did not show its window"; exit 1; }
ui press 'Vardel - Wersja 3.0' 'push button' 'Zamknij program' # the close symbol
expect_end "$vardel" 10 0 "the second run, closed with its close symbol," || exit 1
cmp "$expected" "$work/Notatki.ekd" || { echo "the second run changed Notatki.ekd"; exit 1; }
echo "Notatki.ekd holds the typed lines with CR LF in Windows-1250"
