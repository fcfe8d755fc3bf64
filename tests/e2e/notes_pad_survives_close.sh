#!/usr/bin/env bash
# The real program on its first run with notes: the missing notes file is reported once, two lines
# typed into the notes pad under the calendar, the program closed with its "Koniec" button. Notatki.ekd
# must hold exactly those lines in Windows-1250 with CR LF between them; the next start loads them
# without a message.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
cleanup() {
    end_program "${vardel:-}"
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 10 s for the program to end by itself and fails unless it ended well.
wait_for_end() {
    local i status=0
    for i in $(seq 100); do
        kill -0 "$vardel" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$vardel" 2>/dev/null; then
        echo "the program did not end after it was closed"
        exit 1
    fi
    wait "$vardel" || status=$?
    vardel=
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
}

cp "$program" "$work/Vardel"
prepare_quiet_start "$work"
rm "$work/Notatki.ekd" # only the notes file is missing
start_xvfb
"$work/Vardel" &
vardel=$!
wait_for_window 'Vardel' >/dev/null || { echo "the missing notes file was not reported"; exit 1; }
dismiss_startup_boxes || { echo "the start-up message did not go away"; exit 1; }
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

first='Zeszyt do polskiego'
second='kupić ołówek, żółty'
xdotool mousemove --window "$window" 100 300 click 1 # into the notes pad
sleep 0.2
type_text "$first"
xdotool key Return
type_text "$second"
sleep 0.3
xdotool mousemove --window "$window" 623 406 click 1 # "Koniec" at the bottom of the right panel
wait_for_end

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
"$work/Vardel" &
vardel=$!
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the second run did not show its window"; exit 1; }
xdotool mousemove --window "$window" 667 16 click 1 # the close symbol
wait_for_end
cmp "$expected" "$work/Notatki.ekd" || { echo "the second run changed Notatki.ekd"; exit 1; }
echo "Notatki.ekd holds the typed lines with CR LF in Windows-1250"
