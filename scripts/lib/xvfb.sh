# Helpers for running Vardel on a virtual X display; sourced by scripts/run, scripts/screenshot,
# scripts/bench and the end-to-end tests, whose own set-up and checks are at the end.

# Runs the command after $2 every 0.05 s until it succeeds, for at most $1 seconds (a whole or a
# decimal number), and prints what its successful run printed; otherwise says "timed out after $1 s
# waiting for $2" on stderr and fails. The command may be a function of the caller.
wait_until() {
    local seconds=$1 what=$2 out whole fraction deadline
    shift 2
    whole=${seconds%.*} # the deadline in microseconds, as $EPOCHREALTIME without its point
    fraction=0000000
    [[ $seconds != *.* ]] || fraction=${seconds#*.}000000
    deadline=$((${EPOCHREALTIME/./} + 10#${whole:-0} * 1000000 + 10#1${fraction:0:6} - 1000000))
    while :; do
        if out=$("$@" 2>/dev/null); then
            [ -z "$out" ] || printf '%s\n' "$out"
            return 0
        fi
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || break
        sleep 0.05 # the interval between two looks, not a wait for the thing itself
    done
    echo "timed out after $seconds s waiting for $what" >&2
    return 1
}

# Starts Xvfb on a free display and exports DISPLAY; stop_xvfb ends it. $1: the screen's size, 1280x800
# unless given.
start_xvfb() {
    local fdfile size=${1:-1280x800}
    fdfile=$(mktemp)
    # -noreset: the server stays up for the next program when the last one has ended.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '\n' <"$fdfile")"
    # A Polish keyboard, as a pupil's: its letters are on the map, so typing them needs no change of
    # the map that a busy program could miss.
    setxkbmap -display "$DISPLAY" pl 2>/dev/null || true
    export QT_QPA_PLATFORM=xcb
    rm -f "$fdfile"
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

# Ends a program started in the background and waits until it has gone, so that the files it writes
# on its way out are written before the caller looks at them or removes its folder. $2: the signal,
# TERM unless given; a program still there after 10 seconds is killed.
end_program() {
    local pid=$1 signal=${2:-TERM} i
    [ -n "$pid" ] || return 0
    kill "-$signal" "$pid" 2>/dev/null || return 0
    for i in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Prints the id of the first visible window whose whole title is $1, waiting up to $2 seconds.
wait_for_window() {
    wait_until "${2:-20}" "the window $1" first_of_windows --name "^${1}\$" 2>/dev/null
}

# Prints the first of the visible windows that xdotool finds by the arguments given, less the window
# named after "--except" (an id, before the rest); fails when there is none.
first_of_windows() {
    local other=none id
    [ "$1" != --except ] || { other=$2 && shift 2; }
    id=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "$other" | head -n 1) || true
    [ -n "$id" ] && echo "$id"
}

# Presses Enter in every message box of the program ("Vardel") until the main window shows.
dismiss_startup_boxes() {
    local box i
    for i in $(seq 200); do
        if window_shown '^Vardel - Wersja 3\.0$'; then
            return 0
        fi
        box=$(xdotool search --onlyvisible --name '^Vardel$' 2>/dev/null | head -n 1) || true
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box" 2>/dev/null || true
            xdotool key --clearmodifiers Return
            # A box that had not taken the keys yet is still there: pressed again.
            wait_until_gone "$box" 2 || true
        else
            sleep 0.1
        fi
    done
    return 1
}

# Saves a PNG of one window.
screenshot_window() {
    local id=$1 file=$2
    import -window "$id" "$file"
}

# Lays empty data files and the standard settings in a program folder, so that a start shows no
# message about missing files.
prepare_quiet_start() {
    local folder=$1
    mkdir -p "$folder/Ustawienia"
    cp "$(dirname "${BASH_SOURCE[0]}")/../../resources/Ustawienia.ini" "$folder/Ustawienia/Ustawienia.ini"
    : >"$folder/dane.ekd"
    : >"$folder/Notatki.ekd"
    head -c 840 /dev/zero >"$folder/plan.ekd"
}

# Types text into the focused window as a pupil does. The Polish letters are on the keyboard map
# (start_xvfb); for any other letter outside ASCII xdotool changes the map before the key, and the
# longer pause between keys lets the program see each new map before the next change, which a busy
# machine otherwise loses.
type_text() {
    local LC_ALL=C.UTF-8
    local delay=40
    [[ $1 =~ ^[\ -~ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]*$ ]] || delay=120
    xdotool type --delay "$delay" -- "$1"
}

# --- For the end-to-end tests ---

# Makes a temporary folder as $work and sets the trap that, when the script ends however it ends,
# ends every program started with start_program, stops Xvfb and removes the folder.
make_work_folder() {
    work=$(mktemp -d)
    STARTED_PROGRAMS=()
    trap cleanup_work EXIT
}

# The end of a test: programs still running are killed (their folder goes anyway).
cleanup_work() {
    local pid
    for pid in "${STARTED_PROGRAMS[@]}"; do end_program "$pid" KILL; done
    end_program "${UI_PID:-}"
    end_program "${ACCESSIBILITY_PID:-}" # TERM: the launcher ends the bus it started
    stop_xvfb
    rm -rf "$work"
}

# Makes the folder $work (make_work_folder) a program folder for a quiet start of the built Vardel
# from the folder $1, and of the other programs named after it (Kopia.exe).
lay_quiet_folder() {
    make_work_folder
    copy_programs "$1" "$work" Vardel "${@:2}"
    prepare_quiet_start "$work"
}

# Copies the programs named after the first two arguments (Vardel, Kopia.exe) from the build's folder
# $1 into the program folder $2; Vardel with the two programs it starts, vardel-windows and
# vardel-commands.
copy_programs() {
    local from=$1 to=$2 name
    shift 2
    for name in "$@"; do
        cp "$from/$name" "$to/$name"
        [ "$name" != Vardel ] || cp "$from/vardel-windows" "$from/vardel-commands" "$to/"
    done
}

# Starts a program in the background and puts its process id into the variable named $1; the rest is
# the command. "start_program vardel env -C folder program" starts it in another working folder.
start_program() {
    local -n pid_of_program=$1
    shift
    "$@" &
    pid_of_program=$!
    STARTED_PROGRAMS+=("$pid_of_program")
}

# Starts Xvfb unless it runs, then the Vardel of the folder $work as $vardel, and puts the id of its
# main window into $window; fails, saying so, unless the window shows within 20 seconds.
start_vardel() {
    [ -n "${XVFB_PID:-}" ] || start_xvfb
    start_program vardel "$work/Vardel"
    window=$(wait_for_window 'Vardel - Wersja 3\.0') || {
        echo "the main window did not show"
        return 1
    }
}

# Starts the accessibility bus (start_accessibility_bus), then the Vardel of the folder $work
# (start_vardel), so that `ui` finds its controls.
start_vardel_for_ui() {
    start_accessibility_bus && start_vardel
}

# Lays a quiet program folder from the build's folder $1 (lay_quiet_folder) and starts its Vardel for
# `ui` (start_vardel_for_ui): the start of a test of the program as a pupil first meets it.
start_quiet_vardel() {
    lay_quiet_folder "$1" && start_vardel_for_ui
}

# Says why a test fails ($*) and ends it.
fail() {
    echo "$*"
    exit 1
}

# --- Controls found by name on the accessibility bus ---

# Runs the calling script again inside a session bus of its own, unless it already runs in one made
# so; call it first, with the script and its arguments: in_own_session_bus "$0" "$@".
in_own_session_bus() {
    [ -z "${VARDEL_OWN_SESSION_BUS:-}" ] || return 0
    export VARDEL_OWN_SESSION_BUS=1
    exec dbus-run-session -- "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
}

# Starts the accessibility bus on that session bus (after make_work_folder: the clean-up ends it)
# and has the Qt programs started afterwards publish their controls there, for `ui`.
start_accessibility_bus() {
    # The bus's socket goes into a runtime folder of this test's own, not one shared with a test
    # running beside it.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ACCESSIBILITY_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wait_until 10 "the accessibility bus" accessibility_bus_up
    mkfifo "$work/ui.requests" "$work/ui.answers"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/a11y/ui.py" serve \
        <"$work/ui.requests" >"$work/ui.answers" &
    UI_PID=$!
    exec {UI_REQUESTS}>"$work/ui.requests" {UI_ANSWERS}<"$work/ui.answers"
}

accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# Acts on a control found by its window's title, its role and its accessible name, or waits for what
# it shows: "ui focus 'Vardel - Wersja 3.0' text Sprawdzian"; tests/e2e/a11y/ui.py lists the commands.
# One process, which start_accessibility_bus starts, answers every `ui` of a test, so that the bus
# and the controls found are not looked up again for each.
ui() {
    if [ -z "${UI_REQUESTS:-}" ]; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/a11y/ui.py" "$@"
        return
    fi
    local arg line=() status out err
    for arg in "${DISPLAY:-}" "$@"; do line+=("$(printf '%s' "$arg" | base64 -w0)"); done
    echo "${line[*]}" >&"$UI_REQUESTS"
    read -r status out err <&"$UI_ANSWERS" || { echo "the ui process has gone" >&2; return 1; }
    [ "$out" = - ] || printf '%s' "$out" | base64 -d
    [ "$err" = - ] || printf '%s' "$err" | base64 -d >&2
    return "$status"
}

# Gives the focus to the field named $2 in the window titled $1, types the text $3 there as a pupil
# does (type_text) and waits until the field shows $4 (the field's whole text: $3 unless given).
type_into() {
    ui type "$1" text "$2" "$3" ${4+"$4"}
}

# Waits up to $2 seconds (10 unless given) for the program $1 to end and returns its exit status;
# 124, as timeout(1), when it is still running then.
wait_for_end() {
    local pid=$1 seconds=${2:-10} i status=0
    for i in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && return 124
    wait "$pid" || status=$?
    local kept=() other
    for other in "${STARTED_PROGRAMS[@]}"; do [ "$other" = "$pid" ] || kept+=("$other"); done
    STARTED_PROGRAMS=("${kept[@]}")
    return "$status"
}

# Fails, saying why, unless the program $1 ends within $2 seconds with the status $3 (0 unless
# given). $4 names it in the message: "the program" unless given.
expect_end() {
    local pid=$1 seconds=$2 expected=${3:-0} name=${4:-the program} status=0
    wait_for_end "$pid" "$seconds" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "$name did not end within $seconds s"
        return 1
    fi
    if [ "$status" -ne "$expected" ]; then
        echo "$name ended with status $status, not $expected"
        return 1
    fi
}

# Whether a window whose title matches the pattern $1 is visible.
window_shown() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Prints the id of the first visible message box ("Vardel") of the process $1 other than the window
# $3, waiting up to $2 seconds.
wait_for_box_of() {
    wait_until "$2" "a message box of $1" \
        first_of_windows --except "${3:-none}" --all --pid "$1" --name '^Vardel$' 2>/dev/null
}

# Waits up to $2 seconds (10 unless given) until the window $1 is no longer visible.
wait_until_gone() {
    local id=$1 seconds=${2:-10} i
    for i in $(seq $((seconds * 10))); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# Presses the key $2 in the message box $1 and waits until the box has gone. The toolkit may take
# the keys a moment after the box has the focus: while the box stays, it is focused and pressed
# again (only the box has the keys, so a second press reaches nothing else); up to 10 seconds.
press_in_box() {
    local box=$1 key=$2 i
    for i in 1 2 3 4 5; do
        if xdotool windowfocus --sync "$box" 2>/dev/null; then # not when the box has just gone
            xdotool key --clearmodifiers "$key"
        fi
        wait_until_gone "$box" 2 && return 0
    done
    echo "the box $box did not go on $key" >&2
    return 1
}

# The end-to-end tests' one writer and reader of diary records, tests/e2e/lib/diary_record.py:
# "diary_records record KEY [--test T] [--lesson SUBJECT MARKS]..." prints a record's 666 bytes,
# "diary_records field FILE N NAME" a field of the record N of a file; its help lists the rest.
diary_records() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib/diary_record.py" "$@"
}

# Prints one 666-byte diary record: the date key $1 and the test subject $2 (none unless given),
# every other field empty.
diary_record() {
    diary_records record "$1" --test "${2-}"
}

# Today's record with the test subject $1.
today_entry() {
    diary_record "$(date +%Y-%m-%d)" "$1"
}

# Fails, saying so and showing the file's start, unless $work/dane.ekd holds exactly today's record
# with the test subject $1 (today_entry), byte for byte.
expect_today_entry() {
    today_entry "$1" >"$work/expected.ekd"
    cmp "$work/expected.ekd" "$work/dane.ekd" && return 0
    echo "dane.ekd differs from today's entry with \"$1\":"
    od -Ad -c "$work/dane.ekd" | head -n 5
    return 1
}

# Fails, saying $2 and showing the difference, unless the command after them (a listing of a folder,
# such as folder_snapshot) prints what it printed before, $1.
expect_unchanged() {
    local before=$1 message=$2 now
    shift 2
    now=$("$@")
    [ "$before" != "$now" ] || return 0
    echo "$message"
    diff <(echo "$before") <(echo "$now") || true
    return 1
}

# Every file and folder under $1, each file with its checksum: compared before and after a run, it
# shows whether the run changed anything there.
folder_snapshot() {
    (cd "$1" && find . | sort | while read -r name; do
        if [ -f "$name" ]; then echo "$(sha256sum <"$name") $name"; else echo "$name"; fi
    done)
}

# Runs the command without any display: a mode of the program that shows no window must not need one.
headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}
