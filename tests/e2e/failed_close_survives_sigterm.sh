#!/usr/bin/env bash
# A close that cannot store the notes keeps the window open, also when the desktop asks the program to
# end while the error box is up. Here a folder stands where Notatki.ekd belongs: "Koniec" shows the
# error box, SIGTERM during the box must not end the program, and after the box the main window is
# still there with what was typed. Once the folder is gone, "Koniec" stores the diary and the notes
# and ends the program.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
cleanup() {
    end_program "${vardel:-}" KILL
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# Prints the id of the first visible message box ("Vardel") of the program, waiting up to $1 seconds.
wait_for_box() {
    local seconds=$1 id i
    for i in $(seq $((seconds * 10))); do
        id=$(xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

cp "$program" "$work/Vardel"
prepare_quiet_start "$work"
# A folder cannot be replaced by a file, whoever runs the program.
rm "$work/Notatki.ekd"
mkdir "$work/Notatki.ekd"

start_xvfb
"$work/Vardel" &
vardel=$!
dismiss_startup_boxes || { echo "the main window did not show after the start-up boxes"; exit 1; }
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }
sleep 0.3

subject='Przyroda'
note='Zeszyt do przyrody'
xdotool mousemove --window "$window" 300 101 click 1 # into the test field "Sprawdzian:"
sleep 0.2
type_text "$subject"
xdotool mousemove --window "$window" 100 300 click 1 # into the notes pad under the calendar
sleep 0.2
type_text "$note"
sleep 0.3
# The side panel starts at (567, 28); "Koniec" lies at its top 367, 22 pixels high.
xdotool mousemove --window "$window" 623 406 click 1
box=$(wait_for_box 10) || { echo "\"Koniec\" showed no error box although the notes cannot be stored"; exit 1; }

kill -TERM "$vardel"
sleep 2
kill -0 "$vardel" 2>/dev/null || { echo "SIGTERM during the error box of a failed close ended the program"; exit 1; }

# Enter in the error box, and in any further box of the failed close.
for i in $(seq 5); do
    box=$(xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' 2>/dev/null | head -n 1) || true
    [ -n "$box" ] || break
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers Return
    sleep 0.5
done
xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' >/dev/null 2>&1 &&
    { echo "the program's boxes keep coming back"; exit 1; }
kill -0 "$vardel" 2>/dev/null || { echo "the program ended after the error box of a failed close"; exit 1; }
xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' | grep -qx "$window" ||
    { echo "the main window is gone after the failed close"; exit 1; }

rmdir "$work/Notatki.ekd"
xdotool mousemove --window "$window" 623 406 click 1 # "Koniec" again
for i in $(seq 100); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$vardel" 2>/dev/null; then
    echo "the program did not end on \"Koniec\" once the notes could be stored"
    exit 1
fi
status=0
wait "$vardel" || status=$?
vardel=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }

expected="$work/expected.ekd"
{
    printf '\x0a%s' "$(date +%Y-%m-%d)"
    printf "\\x$(printf '%02x' ${#subject})%s" "$subject"
    head -c $((666 - 11 - 1 - ${#subject})) /dev/zero
} >"$expected"
if ! cmp "$expected" "$work/dane.ekd"; then
    echo "dane.ekd differs from today's entry with \"$subject\":"
    od -Ad -c "$work/dane.ekd" | head -n 3
    exit 1
fi
[ -f "$work/Notatki.ekd" ] && [ ! -L "$work/Notatki.ekd" ] ||
    { echo "Notatki.ekd is not a regular file after the close"; exit 1; }
if ! cmp <(printf '%s' "$note") "$work/Notatki.ekd"; then
    echo "Notatki.ekd does not hold the typed note:"
    od -Ad -c "$work/Notatki.ekd" | head -n 3
    exit 1
fi
echo "SIGTERM during the failed close's error box kept the window; the second \"Koniec\" stored both"
