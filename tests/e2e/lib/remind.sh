# Shared by the end-to-end tests of the modes without a window (tests/e2e/remind_*.sh and others): a
# diary laid by Python, the program's folder, a private session bus with no service files (nothing is
# started on demand) and Debian's dunst on it. Sourcing it starts the script as each of them starts:
# it stops at a failing command, an unset variable or a failing pipe, reads and writes text as UTF-8,
# and has scripts/lib/xvfb.sh sourced.

set -euo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/xvfb.sh"

# Writes the diary $1 of the days given after it, each "key|test|quiz 1|quiz 2", in that order.
write_diary() {
    local file=$1
    shift
    /usr/bin/python3 - "$file" "$(dirname "${BASH_SOURCE[0]}")" "$@" <<'PY'
import sys

sys.path.insert(0, sys.argv[2])
from diary_record import record

open(sys.argv[1], "wb").write(b"".join(record(*day.split("|")) for day in sys.argv[3:]))
PY
}

# The reminder's first two days as Vardel counts them at this hour, as ISO dates and as the lines name
# them: before the evening's hour (18: no settings file here holds another) today ("Dziś") and
# tomorrow ("Jutro"); from it on today is over, so tomorrow ("Jutro") and the day after (its weekday's
# name). Sets FIRST_DAY, FIRST_NAME, SECOND_DAY and SECOND_NAME. A run that crosses 18:00 (or midnight)
# after this is read would count other days.
reminder_days() {
    local weekdays=(Poniedziałek Wtorek Środa Czwartek Piątek Sobota Niedziela) first=0
    [ "$(date +%-H)" -lt 18 ] || first=1
    FIRST_DAY=$(date -d "+$first days" +%Y-%m-%d)
    SECOND_DAY=$(date -d "+$((first + 1)) days" +%Y-%m-%d)
    if [ "$first" -eq 0 ]; then
        FIRST_NAME=Dziś SECOND_NAME=Jutro
    else
        FIRST_NAME=Jutro SECOND_NAME=${weekdays[$(($(date -d "$SECOND_DAY" +%u) - 1))]}
    fi
}

# Makes the work folder $work (make_work_folder) with the program's folder $PROGRAM in it, the built
# Vardel of the folder $1 there ready for a quiet start.
lay_program_folder() {
    make_work_folder
    PROGRAM="$work/program" # what the runs say goes beside it
    mkdir "$PROGRAM"
    copy_programs "$1" "$PROGRAM" Vardel
    prepare_quiet_start "$PROGRAM"
}

# Writes the configuration of a private session bus to the file $1: anyone of this user may own any
# name and send anywhere; no service files, so nothing is started on demand.
write_bus_config() {
    cat >"$1" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
}

# Runs the shell code $2 inside `dbus-run-session` on a bus of its own, with $WORK (the folder $1),
# $VARDEL (the program in $PROGRAM) and the functions here at hand; dunst keeps its configuration
# (none) in $1/dunst-config.
run_on_private_bus() {
    local folder=$1 code=$2
    write_bus_config "$folder/bus.conf"
    WORK=$folder VARDEL="$PROGRAM/Vardel" LIB="${BASH_SOURCE[0]}" \
        E2E_LIB="$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/xvfb.sh" dbus-run-session \
        --config-file="$folder/bus.conf" -- bash -euo pipefail -c 'source "$E2E_LIB"; source "$LIB"; '"$code" 2> >(
        grep -v 'Failed to set fd limit' >&2)
}

# Starts dunst on the session bus and the X display and waits until dunstctl gets an answer from it.
start_dunst() {
    mkdir -p "$WORK/dunst-config"
    XDG_CONFIG_HOME="$WORK/dunst-config" dunst >"$WORK/dunst.log" 2>&1 &
    DUNST_PID=$!
    local i
    for i in $(seq 100); do
        dunstctl is-paused >/dev/null 2>&1 && return 0
        kill -0 "$DUNST_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "dunst did not answer on the bus: $(cat "$WORK/dunst.log")"
    return 1
}

stop_dunst() {
    kill "$DUNST_PID" 2>/dev/null || true
    wait "$DUNST_PID" 2>/dev/null || true
}

# Waits up to 10 seconds until dunst's history holds $1 notifications.
wait_for_history() {
    local i
    for i in $(seq 100); do
        [ "$(dunstctl count history)" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "dunst's history holds $(dunstctl count history) notifications, not $1"
    return 1
}
