# Helpers for running Vardel on a virtual X display; sourced by scripts/run, scripts/screenshot and
# the end-to-end test.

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
    local title=$1 seconds=${2:-20} id i
    for i in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Presses Enter in every message box of the program ("Vardel") until the main window shows.
dismiss_startup_boxes() {
    local box i
    for i in $(seq 200); do
        if xdotool search --onlyvisible --name '^Vardel - Wersja 3\.0$' >/dev/null 2>&1; then
            return 0
        fi
        box=$(xdotool search --onlyvisible --name '^Vardel$' 2>/dev/null | head -n 1) || true
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box" 2>/dev/null || true
            xdotool key --clearmodifiers Return
            sleep 0.3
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

# Types text into the focused window as a pupil does. For a letter outside ASCII xdotool changes the
# keyboard map before the key; the longer pause between keys lets the program see each new map before
# the next change, which a busy machine otherwise loses.
type_text() {
    local LC_ALL=C.UTF-8
    local delay=40
    [[ $1 =~ ^[\ -~]*$ ]] || delay=120
    xdotool type --delay "$delay" -- "$1"
}
