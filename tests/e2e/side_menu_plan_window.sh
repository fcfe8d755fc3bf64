#!/usr/bin/env bash
# The real program, as a pupil uses it: the pointer on "Inne" slides its sub-menu down, "Ustaw Plan
# lekcji" opens the plan window, a subject typed into Monday's first box is stored with "Zapisz plan
# lekcji". plan.ekd must then hold exactly that plan, byte for byte. Argument: the folder of the
# built programs.
export LC_ALL=C
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
head -c 840 /dev/zero >"$work/plan.ekd"
start_vardel_for_ui || exit 1

# The side menu as the pointer reaches it, at its places (the side panel starts at (567, 28): "Inne"
# at its top 144, its sub-menu from 165 down): the pointer on "Inne" opens the sub-menu, and a click
# where "Ustaw Plan lekcji" then shows opens the plan.
xdotool mousemove --window "$window" 620 183
ui wait-at 'Vardel - Wersja 3.0' 'push button' 'Ustaw Plan lekcji' 620 203 || exit 1
xdotool mousemove --window "$window" 620 203 click 1 # "Ustaw Plan lekcji"
plan=$(wait_for_window 'Ustaw Plan Lekcji') || { echo "the plan window did not open"; exit 1; }
type_into 'Ustaw Plan Lekcji' 'Poniedziałek, lekcja 1' 'Matematyka' || exit 1
ui press 'Ustaw Plan Lekcji' 'push button' 'Zapisz plan lekcji'
wait_until_gone "$plan" 5 || { echo "the plan window did not close on \"Zapisz plan lekcji\""; exit 1; }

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
