# A calendar server (Radicale) and the sync tool (vdirsyncer) for the end-to-end tests, in the
# test's folder $work; sourcing it sources scripts/lib/xvfb.sh too (wait_until, make_work_folder). The
# items are read with tests/e2e/lib/caldav.py (python3-icalendar).

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/xvfb.sh"

CALDAV_USER=uczen

caldav_py() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/caldav.py" "$@"
}

# Prints a TCP port of 127.0.0.1 that is free now.
free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Starts Radicale on a free port with its storage in $work/radicale (after make_work_folder), without
# logins, and waits until it answers; $CALDAV_URL is then the user's home
# (http://127.0.0.1:PORT/uczen). The trap of the test's end stops it with SIGTERM before the
# clean-up. A port taken meanwhile by another program is given up for another, three times at most.
start_calendar_server() {
    local port
    mkdir -p "$work/radicale/storage"
    trap 'stop_calendar_server; cleanup_work' EXIT
    for _ in 1 2 3; do
        port=$(free_port)
        printf '%s\n' '[server]' "hosts = 127.0.0.1:$port" '[auth]' 'type = none' '[storage]' \
            "filesystem_folder = $work/radicale/storage" '[web]' 'type = none' '[logging]' 'level = warning' \
            >"$work/radicale/config"
        radicale --config "$work/radicale/config" >>"$work/radicale/log" 2>&1 &
        RADICALE_PID=$!
        CALDAV_URL="http://127.0.0.1:$port/$CALDAV_USER"
        if wait_until 10 "Radicale on port $port" calendar_server_answers && kill -0 "$RADICALE_PID" 2>/dev/null; then
            return 0
        fi
        kill -0 "$RADICALE_PID" 2>/dev/null && break # running but not answering: no other port helps
    done
    echo "Radicale did not answer; its log:"
    cat "$work/radicale/log"
    return 1
}

# Whether the server answers a look at the user's home, and is still the one started.
calendar_server_answers() {
    kill -0 "$RADICALE_PID" 2>/dev/null || return 0 # it has ended: wait_until need not wait on
    [ "$(caldav_curl -o /dev/null -w '%{http_code}' -X PROPFIND -H 'Depth: 0' "$CALDAV_URL/")" = 207 ]
}

stop_calendar_server() {
    end_program "${RADICALE_PID:-}" TERM
}

# curl as the user, silent but for its errors.
caldav_curl() {
    curl --silent --show-error --user "$CALDAV_USER:" "$@"
}

# Makes the calendar collection $1 in the user's home, for tasks and events.
make_calendar() {
    local status
    status=$(caldav_curl -o /dev/null -w '%{http_code}' -X MKCALENDAR "$CALDAV_URL/$1/")
    [ "$status" = 201 ] || { echo "MKCALENDAR $1 answered $status, not 201"; return 1; }
}

# Writes every item of the server's collection $1 into the folder $2 (emptied first) under the last
# part of its address, as the server gives it to a calendar-query REPORT, and prints those names.
server_items() {
    local collection=$1 dest=$2 answer
    rm -rf "$dest"
    mkdir -p "$dest"
    answer=$(caldav_curl -X REPORT -H 'Depth: 1' -H 'Content-Type: application/xml; charset=utf-8' \
        --data-binary '<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
  <d:prop><d:getetag/><c:calendar-data/></d:prop>
  <c:filter><c:comp-filter name="VCALENDAR"/></c:filter>
</c:calendar-query>' "$CALDAV_URL/$collection/") || return 1
    printf '%s' "$answer" | caldav_py multistatus "$dest"
}

# Downloads the item $2 of the collection $1 into the file $3 and prints its ETag.
server_get() {
    local headers
    headers=$(caldav_curl --fail -D - -o "$3" "$CALDAV_URL/$1/$2") || { echo "GET $1/$2 failed" >&2; return 1; }
    printf '%s\n' "$headers" | tr -d '\r' | sed -n 's/^[Ee][Tt][Aa][Gg]: *//p'
}

# Uploads the file $3 as the item $2 of the collection $1, as a phone's calendar does: a new item
# only if the name is free (If-None-Match: *), a changed one only if the server still has the copy
# of the ETag $4.
server_put() {
    local condition=(-H 'If-None-Match: *') status
    [ -z "${4:-}" ] || condition=(-H "If-Match: $4")
    status=$(caldav_curl -o /dev/null -w '%{http_code}' -X PUT "${condition[@]}" \
        -H 'Content-Type: text/calendar; charset=utf-8' --data-binary "@$3" "$CALDAV_URL/$1/$2")
    case $status in 201 | 204) ;; *)
        echo "PUT $1/$2 answered $status"
        return 1
        ;;
    esac
}

# Writes the sync tool's configuration $1 for the program folder $2: its zadania/ and kalendarz/
# with the server's collections of the same names. Two copies of a task changed on both sides are
# merged by the program's "Vardel --merge-homework"; the diary is the source of the tests calendar.
write_sync_config() {
    local config=$1 folder=$2
    mkdir -p "$work/vdirsyncer-status"
    cat >"$config" <<EOF
[general]
status_path = "$work/vdirsyncer-status/"

[pair zadania]
a = "zadania_lokalne"
b = "zadania_serwer"
collections = null
conflict_resolution = ["command", "$folder/Vardel", "--merge-homework"]

[storage zadania_lokalne]
type = "filesystem"
path = "$folder/zadania/"
fileext = ".ics"

[storage zadania_serwer]
type = "caldav"
url = "$CALDAV_URL/zadania/"
username = "$CALDAV_USER"
password = ""

[pair kalendarz]
a = "kalendarz_lokalny"
b = "kalendarz_serwer"
collections = null
conflict_resolution = "a wins"

[storage kalendarz_lokalny]
type = "filesystem"
path = "$folder/kalendarz/"
fileext = ".ics"

[storage kalendarz_serwer]
type = "caldav"
url = "$CALDAV_URL/kalendarz/"
username = "$CALDAV_USER"
password = ""
EOF
}

# Runs "vdirsyncer -c $1 $2..." and fails, showing what it said, unless it ends with status 0. Its
# temporary files (the two copies of a conflict) go into $work.
vdirsyncer_run() {
    local config=$1 log status=0
    shift
    log=$(TMPDIR="$work" vdirsyncer -c "$config" "$@" </dev/null 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "vdirsyncer $* ended with status $status:"
        printf '%s\n' "$log"
        return 1
    fi
}
