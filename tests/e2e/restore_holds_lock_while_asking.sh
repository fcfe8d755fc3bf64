#!/usr/bin/env bash
# The restore program holds the folder from its question to the end of the restore. A Vardel started
# while "Wczytaj kopię" asks for a confirmation is refused with its usual box, shows no main window
# and ends without touching a file; answering "Tak" afterwards leaves dane.ekd byte for byte equal to
# the chosen copy.
set -euo pipefail
vardel_program=$1
kopia_program=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
cleanup() {
    end_program "${vardel:-}" KILL
    end_program "${kopia:-}" KILL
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

# Prints the id of the first visible message box ("Vardel") of process $1, other than the window $3,
# waiting up to $2 seconds.
wait_for_box_of() {
    local pid=$1 seconds=$2 other=${3:-} id i
    for i in $(seq $((seconds * 10))); do
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Vardel$' 2>/dev/null |
            grep -vx "${other:-none}" | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Presses a key in the message box $1.
press_in_box() {
    local box=$1 key=$2
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$key"
}

# Every file and folder inside the program folder with its size, time and contents; the lock file
# (and with it the folder's own time) belongs to whichever program holds the folder.
folder_state() {
    (cd "$work" && find . -mindepth 1 ! -name vardel.lock -printf '%p %s %T@\n' | sort &&
        find . -type f ! -name vardel.lock -exec md5sum {} + | sort)
}

cp "$vardel_program" "$work/Vardel"
cp "$kopia_program" "$work/Kopia.exe"
prepare_quiet_start "$work"
record 2004-03-06 Fizyka >"$work/dane.ekd"
mkdir "$work/kopie"
record 2004-03-05 Historia >"$work/kopie/stara.ekd"

start_xvfb
"$work/Kopia.exe" &
kopia=$!
restore=$(wait_for_window 'Vardel - Kopia zapasowa') || { echo "Kopia.exe did not show"; exit 1; }
sleep 1

# "Wczytaj kopię" on the copy chosen at the start, the only one: the restore program asks.
xdotool mousemove --window "$restore" 67 384 click 1
question=$(wait_for_box_of "$kopia" 10) || { echo "Kopia.exe did not ask before restoring"; exit 1; }
sleep 1.5 # the restore program's own check for Vardel runs twice a second meanwhile
before=$(folder_state)

"$work/Vardel" &
vardel=$!
refusal=
for i in $(seq 100); do
    if xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' >/dev/null 2>&1; then
        echo "Vardel started and showed its main window while Kopia.exe asked to restore"
        exit 1
    fi
    refusal=$(xdotool search --all --onlyvisible --pid "$vardel" --name '^Vardel$' 2>/dev/null | head -n 1) || true
    [ -n "$refusal" ] && break
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
[ -n "$refusal" ] || { echo "Vardel showed no box while Kopia.exe asked to restore"; exit 1; }
sleep 0.5
if xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' >/dev/null 2>&1; then
    echo "Vardel showed its main window beside its box while Kopia.exe asked to restore"
    exit 1
fi
press_in_box "$refusal" Return
for i in $(seq 50); do
    kill -0 "$vardel" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$vardel" 2>/dev/null && { echo "the refused Vardel did not end after its box"; exit 1; }
status=0
wait "$vardel" || status=$?
vardel=
[ "$status" -eq 0 ] || { echo "the refused Vardel ended with status $status"; exit 1; }
if [ "$before" != "$(folder_state)" ]; then
    echo "the refused Vardel touched the folder:"
    diff <(echo "$before") <(folder_state) || true
    exit 1
fi
xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' >/dev/null 2>&1 &&
    { echo "a main window is left after the refused Vardel"; exit 1; }

# "Tak" in the question, which is still open; then "Nie" when asked to start Vardel.
xdotool search --all --onlyvisible --pid "$kopia" --name '^Vardel$' 2>/dev/null | grep -qx "$question" ||
    { echo "Kopia.exe's question closed while Vardel was refused"; exit 1; }
press_in_box "$question" alt+t
done_box=$(wait_for_box_of "$kopia" 10 "$question") || { echo "Kopia.exe did not report the restore"; exit 1; }
press_in_box "$done_box" alt+n
for i in $(seq 50); do
    xdotool search --all --onlyvisible --pid "$kopia" --name '^Vardel$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --all --onlyvisible --pid "$kopia" --name '^Vardel$' >/dev/null 2>&1 &&
    { echo "a box of Kopia.exe is still open after \"Nie\""; exit 1; }

cmp "$work/kopie/stara.ekd" "$work/dane.ekd" || { echo "dane.ekd is not the restored copy"; exit 1; }
sleep 0.5
xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' >/dev/null 2>&1 &&
    { echo "Vardel was started although the answer was \"Nie\""; exit 1; }

xdotool mousemove --window "$restore" 548 384 click 1 # "Zamknij"
for i in $(seq 50); do
    kill -0 "$kopia" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$kopia" 2>/dev/null && { echo "Kopia.exe did not end"; exit 1; }
kopia=
[ ! -e "$work/vardel.lock" ] || { echo "a lock was left behind"; exit 1; }
echo "a Vardel started during the restore's question was refused and touched nothing; dane.ekd = the copy"
