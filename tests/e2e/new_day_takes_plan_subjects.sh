#!/usr/bin/env bash
# The real program, as a pupil uses it: with a lesson plan beside it, a click on a new school day in
# the calendar fills in that day's lessons; leaving the day stores them. The diary file must then hold
# exactly one entry with the plan's lessons, in Windows-1250. Argument: the folder of the built
# programs.
export LC_ALL=C
source "$(dirname "$0")/lib/window_test.sh"

make_work_folder
start_accessibility_bus

# A short string of width 20: its length byte, its Windows-1250 characters, zeros up to the width.
short_string() {
    local bytes
    bytes=$(printf '%s' "$1" | iconv -f UTF-8 -t WINDOWS-1250)
    printf "\\x$(printf '%02x' "${#bytes}")"
    printf '%s' "$bytes"
    head -c $((20 - ${#bytes})) /dev/zero
}

# The same eight lessons on each of the five days, so that any school day shows them.
lessons=("Matematyka" "Język polski" "Historia" "Biologia" "Chemia" "Fizyka" "Plastyka" "Wychowanie fizyczne")
for day in 1 2 3 4 5; do
    for lesson in "${lessons[@]}"; do short_string "$lesson"; done
done >"$work/plan.ekd.new"
[ "$(stat -c %s "$work/plan.ekd.new")" -eq 840 ] || { echo "the test's plan is not 840 bytes"; exit 1; }
prepare_quiet_start "$work"
mv "$work/plan.ekd.new" "$work/plan.ekd"
copy_programs "$1" "$work" Vardel

start_vardel || exit 1

# The calendar's cells, in the window's own pixels (a day's accessible name, its number, is also
# that of a week number): week rows 19 apart from y 85, days 25 apart from Monday at x 52. The third
# week row always lies in the shown month, away from New Year's Day and Christmas; the summer months
# are paged over.
main='Vardel - Wersja 3.0'
months=(styczeń luty marzec kwiecień maj czerwiec lipiec sierpień wrzesień październik listopad grudzień)
month=$(date +%-m)
year=$(date +%Y)
pages=0
case $month in 7) pages=2 ;; 8) pages=1 ;; esac
for _ in $(seq "$pages"); do
    ui press "$main" 'push button' 'Następny miesiąc'
    month=$((month + 1))
    ui wait "$main" 'push button' "${months[month - 1]}" || exit 1
done
first=$(printf '%04d-%02d-01' "$year" "$month")
offset=$(($(date -d "$first" +%u) - 1))
[ "$offset" -lt 1 ] && offset=$((offset + 7)) # a month that starts on Monday shows the week before it
column=0 # Monday of the third row, unless that is the day already shown
[ "$(date -d "$first - $offset days + 14 days" +%F)" = "$(date +%F)" ] && column=1
xdotool mousemove --window "$window" $((52 + 25 * column)) 123 click 1
day=$(date -d "$first - $offset days + $((14 + column)) days" +%-d)
ui wait "$main" label "$day ${months[month - 1]} $year" || exit 1 # the day clicked is shown
ui press "$main" 'push button' 'Zamknij program' # the close symbol: stores the day on screen
expect_end "$vardel" 10 0 "the program, closed with its close symbol," || exit 1

# Subjects 1 to 8 as a record holds them, the zeros behind each text included: those of a record
# with the plan's lessons and no marks.
plan_lessons=()
for lesson in "${lessons[@]}"; do plan_lessons+=(--lesson "$lesson" ''); done
diary_records record 2000-01-01 "${plan_lessons[@]}" |
    diary_records span - 0 subject1 subject8 >"$work/expected-subjects"
size=$(stat -c %s "$work/dane.ekd")
matches=0
for ((record = 0; record * 666 < size; record++)); do
    if cmp -s <(diary_records span "$work/dane.ekd" "$record" subject1 subject8) "$work/expected-subjects"; then
        matches=$((matches + 1))
    fi
done
if [ "$matches" -ne 1 ]; then
    echo "expected one entry with the plan's lessons, found $matches in $((size / 666)) records"
    od -Ad -c "$work/dane.ekd" | head -n 20
    exit 1
fi
echo "the new school day was stored with the plan's eight lessons"
