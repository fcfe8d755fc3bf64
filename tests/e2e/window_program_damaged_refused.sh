#!/usr/bin/env bash
# Vardel gives its process to a program beside it: the windowed program without arguments, the
# command-line program with them. When that program is missing, cut short (a full disk, an interrupted
# copy), a FIFO, a folder or not a program at all, Vardel says so in one Polish line naming the file and
# ends with status 1 at once: no "Bus error", no hang, no lock or data file written. Argument: the
# folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"
built=$1

# Puts the damage $2 in the place of the program $1 of the folder.
damage() {
    local program="$PROGRAM/$1" size
    size=$(stat -c %s "$built/$1")
    rm -rf "$program"
    case $2 in
    missing) ;;
    "cut in half") head -c $((size / 2)) "$built/$1" >"$program" ;;
    "cut before its section headers") head -c $((size - 64)) "$built/$1" >"$program" ;;
    "headers only") head -c 4096 "$built/$1" >"$program" ;;
    "a FIFO") mkfifo "$program" ;;
    "a folder") mkdir "$program" ;;
    "a script") printf '#!/bin/sh\ntouch "%s/ran"\n' "$PROGRAM" >"$program" ;;
    esac
    [ ! -f "$program" ] || chmod 755 "$program"
}

# program|what Vardel cannot start|its arguments
for started in "vardel-windows|okna programu|" "vardel-commands|programu|--export-ics $work/out.ics"; do
    IFS='|' read -r program what arguments <<<"$started"
    for case in missing "cut in half" "cut before its section headers" "headers only" "a FIFO" "a folder" "a script"; do
        damage "$program" "$case"
        before=$(folder_snapshot "$PROGRAM")
        status=0
        # shellcheck disable=SC2086 # the arguments are words
        headless timeout 10 "$PROGRAM/Vardel" $arguments >"$work/out" 2>"$work/err" || status=$?
        [ "$status" -eq 1 ] || fail "with $program $case Vardel $arguments ended with $status, not 1: $(cat "$work/err")"
        [ "$(wc -l <"$work/err")" -eq 1 ] &&
            grep -qF "Vardel: nie można uruchomić $what z pliku $PROGRAM/$program: " "$work/err" ||
            fail "with $program $case Vardel $arguments said: $(cat "$work/err")"
        [ "$before" = "$(folder_snapshot "$PROGRAM")" ] && [ ! -e "$work/out.ics" ] ||
            fail "with $program $case Vardel $arguments wrote files"
    done
    cp "$built/$program" "$PROGRAM/$program"
done
echo "a missing, cut, FIFO, folder or script program beside Vardel refused with the reason, nothing written"
