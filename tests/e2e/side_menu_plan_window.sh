#!/usr/bin/env bash
# The real program, as a pupil uses it: the pointer on "Inne" slides its sub-menu down, "Ustaw Plan
# lekcji" opens the plan window, a subject typed into Monday's first box is stored with "Zapisz plan
# lekcji". plan.ekd must then hold exactly that plan, byte for byte.
set -euo pipefail
export LC_ALL=C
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
head -c 840 /dev/zero >"$work/plan.ekd"
start_xvfb
"$work/Vardel" &
vardel=$!
window=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "the main window did not show"; exit 1; }

# The side panel starts at (567, 28): "Inne" at its top 144, its sub-menu from 165 down.
xdotool mousemove --window "$window" 620 183
sleep 0.5
xdotool mousemove --window "$window" 620 203 click 1 # "Ustaw Plan lekcji"
plan=$(wait_for_window 'Ustaw Plan Lekcji') || { echo "the plan window did not open"; exit 1; }
xdotool mousemove --window "$plan" 110 113 click 1 # Monday's first lesson
sleep 0.2
type_text 'Matematyka'
sleep 0.2
xdotool mousemove --window "$plan" 388 325 click 1 # "Zapisz plan lekcji"
for i in $(seq 50); do
    xdotool search --onlyvisible --name '^Ustaw Plan Lekcji$' >/dev/null 2>&1 || break
    sleep 0.1
done

{
    printf '\x0aMatematyka'
    head -c $((840 - 11)) /dev/zero
} >"$work/expected.ekd"
if ! cmp "$work/expected.ekd" "$work/plan.ekd"; then
    echo "plan.ekd differs from a plan with Matematyka on Monday's first lesson:"
    od -Ad -c "$work/plan.ekd" | head -n 5
    exit 1
fi
echo "plan.ekd holds the plan typed into the window opened from the side menu"
