#!/usr/bin/env bash
# The restore program holds the folder from its question to the end of the restore. A Vardel started
# while "Wczytaj kopię" asks for a confirmation is refused with its usual box, shows no main window
# and ends without touching a file; answering "Tak" afterwards leaves dane.ekd byte for byte equal to
# the chosen copy. Argument: the folder of the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1" Kopia.exe
start_accessibility_bus

# Every file and folder inside the program folder with its size, time and contents; the lock file
# (and with it the folder's own time) belongs to whichever program holds the folder.
folder_state() {
    (cd "$work" && find . -mindepth 1 ! -name vardel.lock -printf '%p %s %T@\n' | sort &&
        find . -type f ! -name vardel.lock -exec md5sum {} + | sort)
}

diary_record 2004-03-06 Fizyka >"$work/dane.ekd"
mkdir "$work/kopie"
diary_record 2004-03-05 Historia >"$work/kopie/stara.ekd"

start_xvfb
start_program kopia "$work/Kopia.exe"
restore=$(wait_for_window 'Vardel - Kopia zapasowa') || { echo "Kopia.exe did not show"; exit 1; }

# "Wczytaj kopię" on the copy chosen at the start, the only one: the restore program asks.
ui wait-enabled 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię' || exit 1
ui press 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię'
question=$(wait_for_box_of "$kopia" 10) || { echo "Kopia.exe did not ask before restoring"; exit 1; }
# The time is the subject: the restore program's own check for Vardel runs twice a second meanwhile,
# and three of them must leave the folder held.
sleep 1.5
before=$(folder_state)

start_program vardel "$work/Vardel"
refusal=
for i in $(seq 100); do
    ! window_shown '^Vardel - Wersja 3\.0$' || fail "Vardel started and showed its main window while Kopia.exe asked to restore"
    refusal=$(xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' 2>/dev/null | head -n 1) || true
    [ -n "$refusal" ] && break
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
[ -n "$refusal" ] || { echo "Vardel showed no box while Kopia.exe asked to restore"; exit 1; }
sleep 0.5 # a while in which a main window beside the box would show
! window_shown '^Vardel - Wersja 3\.0$' || fail "Vardel showed its main window beside its box while Kopia.exe asked to restore"
press_in_box "$refusal" Return || true
expect_end "$vardel" 5 0 "the refused Vardel, after its box," || exit 1
expect_unchanged "$before" "the refused Vardel touched the folder:" folder_state || exit 1
! window_shown '^Vardel - Wersja 3\.0$' || fail "a main window is left after the refused Vardel"

# "Tak" in the question, which is still open; then "Nie" when asked to start Vardel.
xdotool search --all --onlyvisible --pid "$kopia" --name '^Vardel$' 2>/dev/null | grep -qx "$question" ||
    { echo "Kopia.exe's question closed while Vardel was refused"; exit 1; }
press_in_box "$question" alt+t || true
done_box=$(wait_for_box_of "$kopia" 10 "$question") || { echo "Kopia.exe did not report the restore"; exit 1; }
press_in_box "$done_box" alt+n || true
xdotool search --all --onlyvisible --pid "$kopia" --name '^Vardel$' >/dev/null 2>&1 &&
    { echo "a box of Kopia.exe is still open after \"Nie\""; exit 1; }

cmp "$work/kopie/stara.ekd" "$work/dane.ekd" || { echo "dane.ekd is not the restored copy"; exit 1; }
sleep 0.5 # a while in which a Vardel started against the answer would show
! window_shown '^Vardel - Wersja 3\.0$' || fail "Vardel was started although the answer was \"Nie\""

ui press 'Vardel - Kopia zapasowa' 'push button' Zamknij
expect_end "$kopia" 5 0 "Kopia.exe" || exit 1
[ ! -e "$work/vardel.lock" ] || { echo "a lock was left behind"; exit 1; }
echo "a Vardel started during the restore's question was refused and touched nothing; dane.ekd = the copy"
