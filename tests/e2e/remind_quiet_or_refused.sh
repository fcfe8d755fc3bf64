#!/usr/bin/env bash
# `Vardel --remind` when there is nothing to tell and when it cannot read the diary: with dunst on a
# private session bus, a diary whose tests are all past the next school day (and a field of blanks
# today) gives no notification, prints nothing and ends with 0; a missing diary, or a folder in its
# place, ends with 1 and one Polish line on standard error; a wrong command line ends with 2. Nothing
# in the program's folder changes. Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"

write_diary "$PROGRAM/dane.ekd" "$(date +%Y-%m-%d)|   ||  " "$(date -d '+100 days' +%Y-%m-%d)|Historia|Chemia|" \
    "$(date -d '-1 day' +%Y-%m-%d)|Fizyka||"
start_xvfb # for dunst only
before=$(folder_snapshot "$PROGRAM")
run_on_private_bus "$work" '
    start_dunst
    status=0
    headless "$VARDEL" --remind >"$WORK/quiet.out" 2>"$WORK/quiet.err" || status=$?
    echo "$status" >"$WORK/quiet.status"
    # The program has ended: a notification it sent would be on the screen or in the history now.
    echo "$(dunstctl count displayed) $(dunstctl count history) $(dunstctl count waiting)" >"$WORK/counts"
    stop_dunst
'
[ "$(cat "$work/quiet.status")" = 0 ] || fail "--remind with nothing to tell ended with $(cat "$work/quiet.status")"
[ ! -s "$work/quiet.out" ] && [ ! -s "$work/quiet.err" ] ||
    fail "--remind with nothing to tell said: $(cat "$work/quiet.out" "$work/quiet.err")"
[ "$(cat "$work/counts")" = "0 0 0" ] || fail "dunst got notifications (displayed, history, waiting): $(cat "$work/counts")"
[ "$(folder_snapshot "$PROGRAM")" = "$before" ] || fail "--remind changed the program folder"

expect_refusal() { # $1: the status, $2: what the one line on stderr holds, the rest the options
    local expected=$1 text=$2 status=0
    shift 2
    headless "$PROGRAM/Vardel" "$@" >"$work/said.out" 2>"$work/said.err" || status=$?
    [ "$status" -eq "$expected" ] || fail "--remind $* ended with $status, not $expected: $(cat "$work/said.err")"
    [ ! -s "$work/said.out" ] || fail "--remind $* printed: $(cat "$work/said.out")"
    [ "$(wc -l <"$work/said.err")" -eq 1 ] && grep -qF "$text" "$work/said.err" ||
        fail "--remind $* said on stderr: $(cat "$work/said.err")"
}
mv "$PROGRAM/dane.ekd" "$work/dane.ekd"
before=$(folder_snapshot "$PROGRAM")
expect_refusal 1 "Vardel: nie udało się odczytać dziennika $PROGRAM/dane.ekd: " --remind
mkdir "$PROGRAM/dane.ekd"
expect_refusal 1 "Vardel: nie udało się odczytać dziennika $PROGRAM/dane.ekd: " --remind
rmdir "$PROGRAM/dane.ekd"
expect_refusal 2 "Nieznany argument „jutro”." --remind jutro
expect_refusal 2 "Opcja „--remind” nie przyjmuje wartości." --remind=1
expect_refusal 2 "Podaj tylko jedną z opcji" --remind --export-ics "$work/k.ics"
[ "$(folder_snapshot "$PROGRAM")" = "$before" ] || fail "a refused --remind changed the program folder"
echo "nothing to tell: no notification and no words; an unreadable diary and wrong options refused"
