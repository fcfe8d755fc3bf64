#!/usr/bin/env bash
# The command-line modes as a pupil may really call them, run from inside the program's folder: an
# export named after a file of the program (dane.ekd itself, a link to it, a file in kopie/) is refused
# with one Polish line and status 1, and nothing there changes; an option where the file name belongs
# is refused; a file name that is not UTF-8 is written under exactly its bytes; output that cannot be
# written (/dev/full) is a failure; a diary file far bigger than any diary is refused at once; a date
# stored twice gives one event and one reminder line. Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"
today=$(date +%Y-%m-%d)
write_diary "$PROGRAM/dane.ekd" "$today|Matematyka||" "$(date -d '-3 days' +%Y-%m-%d)|Historia||"
mkdir -p "$PROGRAM/kopie"
cp "$PROGRAM/dane.ekd" "$PROGRAM/kopie/2024.ekd"
ln -s "$PROGRAM/dane.ekd" "$work/moj-dziennik.csv"
before=$(folder_snapshot "$PROGRAM")

# Runs Vardel from inside its folder without a display; the status in $status, the streams in
# $work/out and $work/err. A run still going after 20 s is a hang and fails the test.
vardel() {
    status=0
    (cd "$PROGRAM" && headless timeout 20 ./Vardel "$@") >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -ne 124 ] || fail "Vardel $* did not end within 20 s"
}

expect_one_line() { # $1: the status, $2: text the one line on standard error holds; the rest the options
    local expected=$1 text=$2
    shift 2
    vardel "$@"
    [ "$status" -eq "$expected" ] || fail "Vardel $* ended with $status, not $expected: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF -- "$text" "$work/err" ||
        fail "Vardel $* said: $(cat "$work/err"), not one line with: $text"
    [ ! -s "$work/out" ] || fail "Vardel $* printed: $(cat "$work/out")"
}

for own in dane.ekd ./dane.ekd plan.ekd Notatki.ekd Ustawienia/Ustawienia.ini Vardel kopie/2024.ekd kopie/nowy.ics; do
    expect_one_line 1 "to plik Vardela (${own#./}), eksport nigdy go nie zastępuje" --export-csv "$own"
    expect_one_line 1 "to plik Vardela (${own#./})" --export-ics "$own"
done
expect_one_line 1 "to plik Vardela (dane.ekd)" --export-csv "$work/moj-dziennik.csv"
[ -L "$work/moj-dziennik.csv" ] || fail "the link to the diary was replaced"
expect_one_line 2 "„--remind” to nie nazwa pliku. Plik o takiej nazwie podaj jako ./--remind." --export-csv --remind
[ "$(folder_snapshot "$PROGRAM")" = "$before" ] || fail "a refused export changed the program folder"

# The system's reasons in Polish, as the windows give them.
mkdir "$work/folder.ics"
expect_one_line 1 "nie udało się zapisać pliku $work/folder.ics: To jest folder" --export-ics "$work/folder.ics"
expect_one_line 1 ": Nie ma takiego pliku ani folderu" --export-ics "$work/brak/k.ics"

# A name that is not UTF-8 ("żółw" in Windows-1250) keeps its bytes.
odd_name=$(printf 'oceny-\xbf\xf3\xb3w.csv')
vardel --export-csv "$work/$odd_name"
[ "$status" -eq 0 ] || fail "the export to a name that is not UTF-8 ended with $status: $(cat "$work/err")"
[ -f "$work/$odd_name" ] || fail "the export was not written under its bytes: $(ls "$work")"

# A file written through ./ may begin with a dash.
vardel --export-csv ./--remind.csv
[ "$status" -eq 0 ] && [ -f "$PROGRAM/--remind.csv" ] || fail "./--remind.csv was not written"
rm "$PROGRAM/--remind.csv"

# Output that cannot be written is a failure, said on standard error.
for mode in --help --remind; do
    status=0
    (cd "$PROGRAM" && headless timeout 20 env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ./Vardel $mode) \
        >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "Vardel $mode >/dev/full ended with $status: $(cat "$work/err")"
    grep -qF "nie udało się wypisać wyniku: Brak miejsca na dysku" "$work/err" ||
        fail "Vardel $mode >/dev/full said: $(cat "$work/err")"
done

# A date stored twice is one day: one reminder line, one event.
reminder_days # today, in the evening tomorrow
write_diary "$PROGRAM/dane.ekd" "$FIRST_DAY|Fizyka||" "$FIRST_DAY|Fizyka||" "$FIRST_DAY|Chemia||"
vardel --remind
[ "$(cat "$work/out")" = "$FIRST_NAME: sprawdzian – Fizyka" ] || fail "the reminder of a date stored thrice: $(cat "$work/out")"
vardel --export-ics "$work/k.ics"
[ "$(grep -c '^BEGIN:VEVENT' "$work/k.ics")" -eq 1 ] || fail "a date stored thrice gave $(grep -c '^BEGIN:VEVENT' "$work/k.ics") events"

# 20 GB of nothing (sparse: it costs no disk) is no diary: refused at once, never replaced.
truncate -s 20G "$PROGRAM/dane.ekd"
for mode in --remind "--export-ics $work/k2.ics"; do
    # shellcheck disable=SC2086
    expect_one_line 1 "plik ma 20480 MB, a dziennik nigdy nie jest większy niż 64 MB" $mode
done
[ "$(stat -c %s "$PROGRAM/dane.ekd")" -eq $((20 * 1024 * 1024 * 1024)) ] || fail "the 20 GB file changed"
echo "ok"
