#!/usr/bin/env bash
# One Vardel per folder. A second Vardel on the folder of a running one says so in a box and ends
# without touching a file, and the first one runs on. The lock of a Vardel that was killed is taken
# over by the next one.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
cleanup() {
    for p in ${first:-} ${second:-} ${third:-}; do end_program "$p" KILL; done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

folder_state() {
    (cd "$work" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

cp "$program" "$work/Vardel"
head -c 666 /dev/zero >"$work/dane.ekd"
printf '\x0a2003-05-05' | dd of="$work/dane.ekd" conv=notrunc status=none
head -c 840 /dev/zero >"$work/plan.ekd"
: >"$work/Notatki.ekd"
mkdir "$work/Ustawienia"
cp "$here/../../resources/Ustawienia.ini" "$work/Ustawienia/Ustawienia.ini"

start_xvfb
"$work/Vardel" &
first=$!
wait_for_window 'Vardel - Wersja 3\.0' >/dev/null || { echo "the first Vardel did not show"; exit 1; }
sleep 0.5
before=$(folder_state)

"$work/Vardel" &
second=$!
box=$(wait_for_window 'Vardel' 10) || { echo "the second Vardel showed no box"; exit 1; }
xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers Return
for i in $(seq 50); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$second" 2>/dev/null && { echo "the second Vardel did not end"; exit 1; }
wait "$second" || { echo "the second Vardel ended with an error"; exit 1; }
second=
[ "$(xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' | wc -l)" -eq 1 ] ||
    { echo "not exactly one main window"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first Vardel ended"; exit 1; }
[ "$before" = "$(folder_state)" ] || { echo "the second Vardel touched the folder"; diff <(echo "$before") <(folder_state); exit 1; }

kill -9 "$first" # a crash: the lock file stays behind
wait "$first" 2>/dev/null || true
first=
[ -e "$work/vardel.lock" ] || { echo "no lock file was left by the killed Vardel"; exit 1; }
"$work/Vardel" &
third=$!
wait_for_window 'Vardel - Wersja 3\.0' >/dev/null || { echo "the lock of the killed Vardel was not taken over"; exit 1; }
if xdotool search --onlyvisible --name '^Vardel$' >/dev/null 2>&1; then
    echo "a box appeared after the crash"
    exit 1
fi
echo "the second Vardel was refused and touched nothing; a killed Vardel's lock was taken over"
