#!/usr/bin/env bash
# `Vardel --remind` at a login whose session bus takes the connection and then never answers: a socket
# whose listener accepts and says nothing, and a real dbus-daemon stopped with SIGSTOP after it came
# up. Each time the program ends on its own with status 0, the reminder's lines on standard output and
# the Polish note on standard error, and leaves no process of its own behind. (A program still there
# after 30 s counts as hung: that wait only shows that it does not end.) Argument: the folder of the
# built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/remind.sh"

lay_program_folder "$1"
reminder_days # today and tomorrow, in the evening tomorrow and the day after
write_diary "$PROGRAM/dane.ekd" "$SECOND_DAY|Matematyka||" "$FIRST_DAY||Fizyka|"
expected="$FIRST_NAME: kartkówka – Fizyka"$'\n'"$SECOND_NAME: sprawdzian – Matematyka"

# Waits up to 10 seconds for the file $1 to be there and not empty.
wait_for_file() {
    local i
    for i in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$2"
}

# Runs `Vardel --remind` without a display on the bus at the address $1; $2 names the case.
expect_reminder_despite_bus() {
    local address=$1 case=$2 vardel
    start_program vardel env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        DBUS_SESSION_BUS_ADDRESS="$address" "$PROGRAM/Vardel" --remind >"$work/$case.out" 2>"$work/$case.err"
    expect_end "$vardel" 30 0 "--remind on $case" || fail "$(cat "$work/$case.err")"
    [ "$(cat "$work/$case.out")" = "$expected" ] || fail "--remind on $case printed: $(cat "$work/$case.out")"
    [ "$(wc -l <"$work/$case.err")" -eq 1 ] && grep -q 'żadna usługa powiadomień' "$work/$case.err" ||
        fail "--remind on $case said on stderr: $(cat "$work/$case.err")"
    ! pgrep -f -- "$PROGRAM/Vardel" >/dev/null || fail "--remind on $case left a process behind: $(pgrep -af -- "$PROGRAM/Vardel")"
}

# (a) A listener that accepts every connection, keeps it open and never reads or writes; it marks in
# $work/silent.accepted each connection it took.
start_program listener /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
open(sys.argv[2], "w").write("listening\n")
kept = []
while True:
    kept.append(server.accept()[0])
    with open(sys.argv[3], "a") as accepted:
        accepted.write("accepted\n")
' "$work/silent.sock" "$work/silent.ready" "$work/silent.accepted"
wait_for_file "$work/silent.ready" "the silent listener did not come up"
expect_reminder_despite_bus "unix:path=$work/silent.sock" "a silent socket"
[ -s "$work/silent.accepted" ] || fail "Vardel never reached the silent listener"

# (b) A real bus daemon, seen answering, then stopped: the kernel still takes connections for it.
write_bus_config "$work/bus.conf"
start_program daemon dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 \
    3>"$work/bus.address" 2>"$work/bus.log"
wait_for_file "$work/bus.address" "dbus-daemon did not come up"
address=$(head -n 1 "$work/bus.address")
dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null ||
    fail "the bus at $address did not answer before it was stopped"
kill -STOP "$daemon"
expect_reminder_despite_bus "$address" "a stopped bus daemon"
echo "a bus that never answers: the lines printed, the note said, status 0, nothing left running"
