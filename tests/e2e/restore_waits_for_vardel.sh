#!/usr/bin/env bash
# The restore program beside the real Vardel. While Vardel runs, "Wczytaj kopię" does nothing: the
# diary and the copies stay as they were. Once Vardel has closed (writing its diary), the restore
# program notices by itself; restoring a copy then leaves dane.ekd byte for byte equal to the copy,
# and the diary it replaced is kept as a new copy, byte for byte. Argument: the folder of the built
# programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1" Kopia.exe
start_accessibility_bus
diary_record 2003-05-05 Chemia >"$work/dane.ekd"
mkdir "$work/kopie"
diary_record 2002-04-04 Biologia >"$work/kopie/wiosna.ekd"
cp "$work/kopie/wiosna.ekd" "$work/copy.expected"

start_xvfb
start_program vardel "$work/Vardel"
main=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "Vardel did not show"; exit 1; }
start_program kopia "$work/Kopia.exe"
restore=$(wait_for_window 'Vardel - Kopia zapasowa') || { echo "Kopia.exe did not show"; exit 1; }
ui wait-disabled 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię' || { echo "\"Wczytaj kopię\" stays enabled while Vardel runs"; exit 1; }

cp "$work/dane.ekd" "$work/diary.while-running"
ui click 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię' # the mouse on it, disabled while Vardel runs
sleep 1 # a while in which a wrong question would show
! window_shown '^Vardel$' || fail "the restore program asked to restore while Vardel runs"
cmp "$work/diary.while-running" "$work/dane.ekd" || { echo "dane.ekd changed while Vardel ran"; exit 1; }
[ "$(ls "$work/kopie")" = "wiosna.ekd" ] || { echo "a copy appeared while Vardel ran: $(ls "$work/kopie")"; exit 1; }

ui press 'Vardel - Wersja 3.0' 'push button' 'Zamknij program' # the close symbol: it stores its diary and ends
expect_end "$vardel" 10 0 "Vardel" || exit 1
cp "$work/dane.ekd" "$work/diary.before"
[ "$(stat -c %s "$work/diary.before")" -eq 1332 ] || { echo "Vardel did not store today's entry"; exit 1; }

# The restore program looks for Vardel twice a second and enables "Wczytaj kopię" when it has gone.
ui wait-enabled 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię' ||
    { echo "\"Wczytaj kopię\" stays disabled once Vardel has ended"; exit 1; }
ui press 'Vardel - Kopia zapasowa' 'push button' 'Wczytaj kopię'
question=$(wait_for_box_of "$kopia" 10) || { echo "Kopia.exe did not ask to restore once Vardel had ended"; exit 1; }
press_in_box "$question" t || { echo "the question did not go on \"Tak\""; exit 1; }
done_box=$(wait_for_box_of "$kopia" 10) || { echo "Kopia.exe did not report the restore"; exit 1; }
press_in_box "$done_box" n || { echo "the report did not go on \"Nie\""; exit 1; } # do not start Vardel again

cmp "$work/copy.expected" "$work/dane.ekd" || { echo "dane.ekd is not the restored copy"; exit 1; }
safety=$(ls "$work/kopie" | grep '^przed przywróceniem .*\.ekd$') || { echo "no safety copy: $(ls "$work/kopie")"; exit 1; }
cmp "$work/diary.before" "$work/kopie/$safety" || { echo "the safety copy is not the diary before"; exit 1; }
[ "$(ls "$work/kopie" | wc -l)" -eq 2 ] || { echo "unexpected copies: $(ls "$work/kopie")"; exit 1; }

ui press 'Vardel - Kopia zapasowa' 'push button' Zamknij
expect_end "$kopia" 5 0 "Kopia.exe" || exit 1
[ ! -e "$work/vardel.lock" ] || { echo "a lock was left behind"; exit 1; }
echo "refused while Vardel ran; afterwards dane.ekd = the copy and \"$safety\" = the diary before"
