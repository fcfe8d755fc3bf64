#!/usr/bin/env bash
# The restore program beside the real Vardel. While Vardel runs, "Wczytaj kopię" does nothing: the
# diary and the copies stay as they were. Once Vardel has closed (writing its diary), the restore
# program notices by itself; restoring a copy then leaves dane.ekd byte for byte equal to the copy,
# and the diary it replaced is kept as a new copy, byte for byte.
set -euo pipefail
vardel_program=$1
kopia_program=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
cleanup() {
    end_program "${vardel:-}"
    end_program "${kopia:-}"
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# One 666-byte record: the date key, then the test subject, every other byte zero.
record() {
    local key=$1 subject=$2
    printf "\\x$(printf '%02x' ${#key})%s" "$key"
    head -c $((10 - ${#key})) /dev/zero
    printf "\\x$(printf '%02x' ${#subject})%s" "$subject"
    head -c $((666 - 11 - 1 - ${#subject})) /dev/zero
}

# Presses a key in the program's message box (titled "Vardel"), waiting up to 10 s for it.
answer_box() {
    local key=$1 box
    box=$(wait_for_window 'Vardel' 10) || { echo "no message box appeared"; exit 1; }
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$key"
    sleep 0.5
}

cp "$vardel_program" "$work/Vardel"
cp "$kopia_program" "$work/Kopia.exe"
record 2003-05-05 Chemia >"$work/dane.ekd"
head -c 840 /dev/zero >"$work/plan.ekd"
: >"$work/Notatki.ekd"
mkdir "$work/Ustawienia" "$work/kopie"
cp "$here/../../resources/Ustawienia.ini" "$work/Ustawienia/Ustawienia.ini"
record 2002-04-04 Biologia >"$work/kopie/wiosna.ekd"
cp "$work/kopie/wiosna.ekd" "$work/copy.expected"

start_xvfb
"$work/Vardel" &
vardel=$!
main=$(wait_for_window 'Vardel - Wersja 3\.0') || { echo "Vardel did not show"; exit 1; }
"$work/Kopia.exe" &
kopia=$!
restore=$(wait_for_window 'Vardel - Kopia zapasowa') || { echo "Kopia.exe did not show"; exit 1; }
sleep 1

cp "$work/dane.ekd" "$work/diary.while-running"
xdotool mousemove --window "$restore" 67 384 click 1 # "Wczytaj kopię", disabled while Vardel runs
sleep 1
if xdotool search --onlyvisible --name '^Vardel$' >/dev/null 2>&1; then
    echo "the restore program asked to restore while Vardel runs"
    exit 1
fi
cmp "$work/diary.while-running" "$work/dane.ekd" || { echo "dane.ekd changed while Vardel ran"; exit 1; }
[ "$(ls "$work/kopie")" = "wiosna.ekd" ] || { echo "a copy appeared while Vardel ran: $(ls "$work/kopie")"; exit 1; }

xdotool mousemove --window "$main" 667 16 click 1 # Vardel's close symbol: it stores its diary and ends
for i in $(seq 100); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$vardel" 2>/dev/null && { echo "Vardel did not end"; exit 1; }
wait "$vardel" || { echo "Vardel ended with an error"; exit 1; }
vardel=
cp "$work/dane.ekd" "$work/diary.before"
[ "$(stat -c %s "$work/diary.before")" -eq 1332 ] || { echo "Vardel did not store today's entry"; exit 1; }

sleep 1.5 # the restore program looks for Vardel twice a second
xdotool mousemove --window "$restore" 67 384 click 1 # "Wczytaj kopię"
answer_box t                                         # "Tak": restore
answer_box n                                         # "Nie": do not start Vardel again

cmp "$work/copy.expected" "$work/dane.ekd" || { echo "dane.ekd is not the restored copy"; exit 1; }
safety=$(ls "$work/kopie" | grep '^przed przywróceniem .*\.ekd$') || { echo "no safety copy: $(ls "$work/kopie")"; exit 1; }
cmp "$work/diary.before" "$work/kopie/$safety" || { echo "the safety copy is not the diary before"; exit 1; }
[ "$(ls "$work/kopie" | wc -l)" -eq 2 ] || { echo "unexpected copies: $(ls "$work/kopie")"; exit 1; }

xdotool mousemove --window "$restore" 548 384 click 1 # "Zamknij"
for i in $(seq 50); do
    kill -0 "$kopia" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$kopia" 2>/dev/null && { echo "Kopia.exe did not end"; exit 1; }
kopia=
[ ! -e "$work/vardel.lock" ] || { echo "a lock was left behind"; exit 1; }
echo "refused while Vardel ran; afterwards dane.ekd = the copy and \"$safety\" = the diary before"
