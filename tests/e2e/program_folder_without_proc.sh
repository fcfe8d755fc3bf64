#!/usr/bin/env bash
# Vardel in a mount namespace whose /proc is an empty tmpfs (an unprivileged user namespace when the
# system allows it), as hardened containers run programs. Started by its path it still finds its
# folder, by the name it was started by, and exports the same calendar as with /proc. Started through
# a file descriptor its folder cannot be found: every mode that needs it (the window, both exports, the
# reminder) is refused with the Polish reason and status 1 before anything is loaded, read or written,
# and nothing is opened from another folder. Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"
write_diary "$PROGRAM/dane.ekd" "$(date +%Y-%m-%d)|Matematyka||" "$(date -d '+1 day' +%Y-%m-%d)|Historia||"
headless "$PROGRAM/Vardel" --export-ics "$work/with-proc.ics" || fail "the export with /proc failed"

# A sanitizer build's leak check needs /proc (its own options too are read from there), so it cannot
# run without it: the release build's run of this script is the one that counts. (Vardel itself, the
# launcher, is never built with the sanitizers; the command-line program it starts is.)
if grep -q __asan_init "$PROGRAM/vardel-commands"; then
    echo "not run: a sanitizer build cannot run without /proc"
    exit 0
fi

# Runs the shell code $1 with /proc hidden; WORK and PROGRAM at hand. The unprivileged way first.
without_proc() {
    local namespace=-rm
    [ "$(id -u)" -ne 0 ] || namespace=-m
    WORK=$work PROGRAM=$PROGRAM unshare $namespace sh -c 'mount -t tmpfs none /proc && [ ! -e /proc/self ] && '"$1"
}
without_proc true || fail "no mount namespace can be made here (unshare $(id -u))"

# Started by its path: the folder is found, the export is the one made with /proc.
without_proc 'env -u DISPLAY "$PROGRAM/Vardel" --export-ics "$WORK/without-proc.ics"' 2>"$work/err" ||
    fail "the export without /proc failed: $(cat "$work/err")"
diff <(grep -v '^DTSTAMP' "$work/with-proc.ics") <(grep -v '^DTSTAMP' "$work/without-proc.ics") ||
    fail "the export without /proc differs (above)"

# Started through a file descriptor: nothing names the program's folder.
before=$(folder_snapshot "$PROGRAM")
for arguments in "" "--export-ics $work/out.ics" "--export-csv $work/out.csv" "--remind"; do
    status=0
    without_proc 'exec env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS /usr/bin/python3 -c "
import os, sys
fd = os.open(sys.argv[1], os.O_RDONLY)
os.execve(fd, [\"Vardel\"] + sys.argv[2:], dict(os.environ, LD_DEBUG=\"files\", LD_DEBUG_OUTPUT=os.environ[\"WORK\"] + \"/ld\"))
" "$PROGRAM/Vardel" '"$arguments" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "Vardel $arguments without its folder ended with $status, not 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF 'Nie można odnaleźć folderu programu Vardel.' "$work/err" ||
        fail "Vardel $arguments without its folder said: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "Vardel $arguments without its folder printed: $(cat "$work/out")"
    # What the loader opened: Vardel's own libraries, nothing from a folder computed without a name.
    if cat "$work"/ld.* | sed -n 's/.*file=\([^ ]*\).*/\1/p' | grep -vE '^lib[^/]*\.so[.0-9]*$|^/lib|^/usr/lib'; then
        fail "Vardel $arguments without its folder opened the files above"
    fi
    rm -f "$work"/ld.*
    [ "$before" = "$(folder_snapshot "$PROGRAM")" ] && [ ! -e "$work/out.ics" ] && [ ! -e "$work/out.csv" ] ||
        fail "Vardel $arguments without its folder wrote files"
done
echo "without /proc: found by the path it was started by; through a file descriptor refused, nothing touched"
