#!/usr/bin/env bash
# Shift+Enter in the real program: two lines typed into the note "Inne" of the entry and two into the
# notes pad, each pair split by Shift+Enter, then "Koniec". Today's record in dane.ekd must hold the
# note's lines with CR LF between them (no '?' in its place), and Notatki.ekd the pad's lines the same
# way; a second run, closed at once, stores the very same bytes again. Argument: the folder of the
# built programs.
source "$(dirname "$0")/lib/window_test.sh"

start_quiet_vardel "$1" || exit 1

first='Wycieczka'
second='zabrać śniadanie'
line_break=$'\xe2\x80\xa8' # U+2028, the line break Shift+Enter puts into a field
for field in Inne Notatki; do # the note "Inne" and the notes pad
    type_into 'Vardel - Wersja 3.0' "$field" "$first" || exit 1
    xdotool key shift+Return
    type_text "$second"
    ui wait-text 'Vardel - Wersja 3.0' text "$field" "$first$line_break$second" || exit 1
done
ui press 'Vardel - Wersja 3.0' 'push button' Koniec
expect_end "$vardel" 10 0 "the program, closed with \"Koniec\"," || exit 1

{
    printf '%s\r\n' "$first"
    printf '%s' "$second" | iconv -f UTF-8 -t WINDOWS-1250
} >"$work/expected-lines"

# The note's bytes as the record stores them, as many as its length byte says.
size=$(stat -c %s "$work/dane.ekd")
[ "$size" -eq 666 ] || { echo "dane.ekd is $size bytes, not one record"; exit 1; }
diary_records field --stored "$work/dane.ekd" 0 note >"$work/stored-note"
if ! cmp -s "$work/expected-lines" "$work/stored-note"; then
    echo "the note in dane.ekd is not the two lines with CR LF between them:"
    od -Ad -c "$work/stored-note" | head -n 5
    exit 1
fi
if ! cmp "$work/expected-lines" "$work/Notatki.ekd"; then
    echo "Notatki.ekd is not the two lines with CR LF between them:"
    od -Ad -c "$work/Notatki.ekd" | head -n 5
    exit 1
fi

# The next run shows the same lines and stores them unchanged.
cp "$work/dane.ekd" "$work/first-dane.ekd"
start_vardel || exit 1
ui wait-text 'Vardel - Wersja 3.0' text Notatki "$first"$'\n'"$second" || exit 1 # the notes read back, shown
ui press 'Vardel - Wersja 3.0' 'push button' Koniec
expect_end "$vardel" 10 0 "the second run, closed with \"Koniec\"," || exit 1
cmp "$work/first-dane.ekd" "$work/dane.ekd" || { echo "the second run changed dane.ekd"; exit 1; }
cmp "$work/expected-lines" "$work/Notatki.ekd" || { echo "the second run changed Notatki.ekd"; exit 1; }
echo "Shift+Enter was stored as CR LF in the note of dane.ekd and in Notatki.ekd, and kept by a second run"
