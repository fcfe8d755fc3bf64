#!/usr/bin/env bash
# The real program, as a pupil uses it: started from a folder of its own, a test subject typed into
# the first field, closed with the close symbol of its title bar. The diary file it leaves behind
# must hold exactly today's entry, byte for byte.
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

cp "$program" "$work/Vardel"
prepare_quiet_start "$work"
start_xvfb
"$work/Vardel" &
vardel=$!
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

subject='Język polski'
xdotool mousemove --window "$window" 300 101 click 1 # into the test field "Sprawdzian:"
sleep 0.2
type_text "$subject"
sleep 0.3
xdotool mousemove --window "$window" 667 16 click 1 # the close symbol at the right of the title bar

status=0
for i in $(seq 100); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$vardel" 2>/dev/null; then
    echo "the program did not end after its close symbol was clicked"
    exit 1
fi
wait "$vardel" || status=$?
vardel=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }

expected="$work/expected.ekd"
{
    printf '\x0a%s' "$(date +%Y-%m-%d)"
    encoded=$(printf '%s' "$subject" | iconv -f UTF-8 -t WINDOWS-1250 | od -An -tx1 | tr -d ' \n')
    printf "\\x$(printf '%02x' $((${#encoded} / 2)))"
    printf '%s' "$subject" | iconv -f UTF-8 -t WINDOWS-1250
    head -c $((666 - 11 - 1 - ${#encoded} / 2)) /dev/zero
} >"$expected"

if ! cmp "$expected" "$work/dane.ekd"; then
    echo "dane.ekd differs from today's entry with the typed subject:"
    od -Ad -c "$work/dane.ekd" | head -n 5
    exit 1
fi
if [ ! -f "$work/Notatki.ekd" ] || [ -s "$work/Notatki.ekd" ]; then
    echo "the empty notes pad was not stored as an empty Notatki.ekd"
    exit 1
fi
echo "dane.ekd holds today's entry with \"$subject\" in Windows-1250"
