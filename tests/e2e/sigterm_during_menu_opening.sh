#!/usr/bin/env bash
# The desktop ending the program while a sub-menu slides open. With an enormous menu delay in the
# settings the first step of "Kopia zapasowa" never ends on its own; SIGTERM must still run the close
# step at once: the program ends with status 0 and dane.ekd holds the test subject typed before.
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
# A pause of about 23 days before every step of a sub-menu, on every step (no animation flag).
settings="$work/Ustawienia/Ustawienia.ini"
sed -i 's/^Opoznienie=.*\r$/Opoznienie=2000000000\r/; s/^Animacja=.*\r$/Animacja=0\r/' "$settings"
grep -q $'^Opoznienie=2000000000\r$' "$settings" && grep -q $'^Animacja=0\r$' "$settings" ||
    { echo "the menu settings were not changed"; exit 1; }

start_xvfb
"$work/Vardel" &
vardel=$!
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

subject='Geografia'
xdotool mousemove --window "$window" 300 101 click 1 # into the test field "Sprawdzian:"
sleep 0.2
type_text "$subject"
sleep 0.3
# The side panel starts at (567, 28); "Kopia zapasowa" lies at its top 112, 22 pixels high.
xdotool mousemove --window "$window" 623 151
sleep 1
kill -0 "$vardel" 2>/dev/null || { echo "the program ended while its sub-menu opened"; exit 1; }
kill -TERM "$vardel"

for i in $(seq 50); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$vardel" 2>/dev/null; then
    echo "the program did not end within 5 s of SIGTERM while its sub-menu opened"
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
echo "SIGTERM during the sub-menu's opening stored today's entry with \"$subject\" and ended the program"
