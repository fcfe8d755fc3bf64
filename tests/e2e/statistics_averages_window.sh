#!/usr/bin/env bash
# The real program, as a pupil uses it: the pointer on "Statystyki" slides its sub-menu down, a click
# on "Średnie ocen" opens the window of that title, its "Zamknij" closes it. Opening it writes
# nothing: dane.ekd must still hold exactly the diary laid before the start. Argument: the folder of
# the built programs.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/lib/averages.sh"

lay_quiet_folder "$1"

# Two days, each with its first lesson's subject and marks.
{
    diary_records record "$(date +%F)" --lesson Matematyka '5 4+ 3'
    diary_records record 2003-09-01 --lesson Fizyka '2 +'
} >"$work/dane.ekd"
open_averages_window || exit 1
sleep 0.3 # a moment in which a write on opening would show
close_averages_keeping_diary "$averages" || exit 1
echo "Średnie ocen opened from the side menu, closed with Zamknij, and dane.ekd is as it was laid"
