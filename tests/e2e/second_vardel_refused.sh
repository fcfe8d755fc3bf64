#!/usr/bin/env bash
# One Vardel per folder. A second Vardel on the folder of a running one says so in a box and ends
# without touching a file, and the first one runs on. The lock of a Vardel that was killed is taken
# over by the next one. Argument: the folder of the built programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

make_work_folder
folder_state() {
    (cd "$work" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

copy_programs "$1" "$work" Vardel
diary_record 2003-05-05 >"$work/dane.ekd"
head -c 840 /dev/zero >"$work/plan.ekd"
: >"$work/Notatki.ekd"
mkdir "$work/Ustawienia"
cp "$here/../../resources/Ustawienia.ini" "$work/Ustawienia/Ustawienia.ini"

start_xvfb
start_program first "$work/Vardel"
wait_for_window 'Vardel - Wersja 3\.0' >/dev/null || { echo "the first Vardel did not show"; exit 1; }
[ -e "$work/vardel.lock" ] || { echo "the first Vardel showed its window without taking the lock"; exit 1; }
# The first Vardel has read its files while it made its windows and writes nothing until it closes:
# the folder is compared from the moment its window shows.
before=$(folder_state)

start_program second "$work/Vardel"
box=$(wait_for_box_of "$second" 10) || { echo "the second Vardel showed no box"; exit 1; }
press_in_box "$box" Return || { echo "the second Vardel's box did not go away"; exit 1; }
expect_end "$second" 5 0 "the second Vardel" || exit 1
[ "$(xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' | wc -l)" -eq 1 ] ||
    { echo "not exactly one main window"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first Vardel ended"; exit 1; }
expect_unchanged "$before" "the second Vardel touched the folder:" folder_state || exit 1

kill -9 "$first" # a crash: the lock file stays behind
wait_for_end "$first" 10 || true
[ -e "$work/vardel.lock" ] || { echo "no lock file was left by the killed Vardel"; exit 1; }
start_program third "$work/Vardel"
wait_for_window 'Vardel - Wersja 3\.0' >/dev/null || { echo "the lock of the killed Vardel was not taken over"; exit 1; }
! window_shown '^Vardel$' || fail "a box appeared after the crash"
echo "the second Vardel was refused and touched nothing; a killed Vardel's lock was taken over"
