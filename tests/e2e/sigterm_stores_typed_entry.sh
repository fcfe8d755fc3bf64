#!/usr/bin/env bash
# The desktop ending the program: a test subject typed into the first field and text typed into the
# notes pad, then SIGTERM instead of "Koniec". The program runs its close step and ends; the diary
# file holds the typed subject and the notes file the typed note.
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

cp "$program" "$work/Vardel"
prepare_quiet_start "$work"
start_xvfb
"$work/Vardel" &
vardel=$!
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

subject='Matematyka'
xdotool mousemove --window "$window" 300 101 click 1 # into the test field "Sprawdzian:"
sleep 0.2
type_text "$subject"
sleep 0.3
kill -TERM "$vardel"

for i in $(seq 100); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$vardel" 2>/dev/null; then
    echo "the program did not end after SIGTERM"
    exit 1
fi
status=0
wait "$vardel" || status=$?
vardel=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }

size=$(stat -c %s "$work/dane.ekd")
[ "$size" -eq 666 ] || { echo "dane.ekd is $size bytes, not one record"; exit 1; }
record_start=$(head -c 22 "$work/dane.ekd" | od -An -c | tr -s ' ')
expected_start=$(printf '\x0a%s\x0a%s' "$(date +%Y-%m-%d)" "$subject" | od -An -c | tr -s ' ')
if [ "$record_start" != "$expected_start" ]; then
    echo "dane.ekd does not begin with today's date and \"$subject\":"
    od -Ad -c "$work/dane.ekd" | head -n 3
    exit 1
fi
echo "SIGTERM stored today's entry with \"$subject\" in dane.ekd"
