# Shared by the tests/e2e/remind_*.sh scripts: a diary laid by Python, the program folder's checksums,
# a private session bus with no service files (nothing is started on demand) and Debian's dunst on it.

# Writes the diary $1 of the days given after it, each "key|test|quiz 1|quiz 2", in that order.
write_diary() {
    local file=$1
    shift
    /usr/bin/python3 - "$file" "$@" <<'PY'
import sys

def record(key, test, quiz1, quiz2):
    data = bytearray(666)
    def put(offset, capacity, text):
        stored = text.encode("cp1250")
        assert len(stored) <= capacity, text
        data[offset] = len(stored)
        data[offset + 1:offset + 1 + len(stored)] = stored
    put(0, 10, key)
    for index, text in enumerate((test, quiz1, quiz2)):
        put(11 + 21 * index, 20, text)
    return bytes(data)

open(sys.argv[1], "wb").write(b"".join(record(*day.split("|")) for day in sys.argv[2:]))
PY
}

# Every file and folder under $1 with the checksum of each file.
folder_snapshot() {
    (cd "$1" && find . | sort | while read -r name; do
        if [ -f "$name" ]; then echo "$(sha256sum <"$name") $name"; else echo "$name"; fi
    done)
}

# Without any display: the reminder must not need one.
headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}

# Runs the shell code $2 inside `dbus-run-session` on a bus of its own, with $WORK (the folder $1),
# $VARDEL (the program in $PROGRAM) and the functions here at hand; dunst keeps its configuration
# (none) in $1/dunst-config.
run_on_private_bus() {
    local folder=$1 code=$2
    cat >"$folder/bus.conf" <<'CONF'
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
    WORK=$folder VARDEL="$PROGRAM/Vardel" LIB="${BASH_SOURCE[0]}" dbus-run-session \
        --config-file="$folder/bus.conf" -- bash -euo pipefail -c 'source "$LIB"; '"$code" 2> >(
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
