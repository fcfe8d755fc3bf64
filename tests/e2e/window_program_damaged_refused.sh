#!/usr/bin/env bash
# Vardel starts its window by giving its process to the windowed program beside it. When that program
# is missing, cut short (a full disk, an interrupted copy), a FIFO, a folder or not a program at all,
# Vardel says so in one Polish line naming the file and ends with status 1 at once: no "Bus error",
# no hang, no lock or data file written. Argument: the folder of the built programs.
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"
built=$1
windows="$PROGRAM/vardel-windows"
size=$(stat -c %s "$1/vardel-windows")

# Puts the damage $1 in the windowed program's place.
damage() {
    rm -rf "$windows"
    case $1 in
    missing) ;;
    "cut in half") head -c $((size / 2)) "$built/vardel-windows" >"$windows" ;;
    "cut before its section headers") head -c $((size - 64)) "$built/vardel-windows" >"$windows" ;;
    "headers only") head -c 4096 "$built/vardel-windows" >"$windows" ;;
    "a FIFO") mkfifo "$windows" ;;
    "a folder") mkdir "$windows" ;;
    "a script") printf '#!/bin/sh\ntouch "%s/ran"\n' "$PROGRAM" >"$windows" ;;
    esac
    [ ! -f "$windows" ] || chmod 755 "$windows"
}


for case in missing "cut in half" "cut before its section headers" "headers only" "a FIFO" "a folder" "a script"; do
    damage "$case"
    before=$(folder_snapshot "$PROGRAM")
    status=0
    headless timeout 10 "$PROGRAM/Vardel" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "with the windowed program $case Vardel ended with $status, not 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -qF "Vardel: nie można uruchomić okna programu z pliku $windows: " "$work/err" ||
        fail "with the windowed program $case Vardel said: $(cat "$work/err")"
    [ "$before" = "$(folder_snapshot "$PROGRAM")" ] || fail "with the windowed program $case Vardel wrote files"
done
echo "a missing, cut, FIFO, folder or script windowed program refused with the reason, nothing written"
