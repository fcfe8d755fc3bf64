# The check of a quiet first start for the install tests; sourced after xvfb.sh.

# Waits for the main window of the program $1 (its process id) and puts its id into $window; fails,
# saying what shows instead, unless it shows within 30 seconds and, a second later, is the only
# window on the screen: no message box came before it or with it.
expect_main_window_alone() {
    local pid=$1 id shown=()
    window=$(wait_for_window 'Vardel - Wersja 3\.0' 30) || {
        echo "no main window; shown instead: $(xdotool search --all --onlyvisible --pid "$pid" --name . \
            getwindowname %@ 2>&1)"
        return 1
    }
    # The time is the subject: a second in which a box raised with the window or just after it would
    # be mapped.
    sleep 1
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && shown+=("$((id))")
    done
    [ "${shown[*]}" = "$window" ] || {
        echo "shown besides the main window: $(for id in "${shown[@]}"; do xdotool getwindowname "$id"; done)"
        return 1
    }
}
