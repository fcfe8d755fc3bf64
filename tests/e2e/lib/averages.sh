# Shared by the end-to-end scripts of the averages window "Średnie ocen"; sourcing it starts the script
# as every test of the windows starts (lib/window_test.sh).

source "$(dirname "${BASH_SOURCE[0]}")/window_test.sh"

# Keeps the diary laid in $work/dane.ekd as $work/expected.ekd, starts Vardel for `ui` and opens
# "Średnie ocen" from the side menu; puts the window's id into $averages.
open_averages_window() {
    cp "$work/dane.ekd" "$work/expected.ekd"
    start_vardel_for_ui || return 1
    ui press 'Vardel - Wersja 3.0' 'push button' Statystyki # its sub-menu opens
    ui press 'Vardel - Wersja 3.0' 'push button' 'Średnie ocen'
    averages=$(wait_for_window 'Średnie ocen') || {
        echo "the window Średnie ocen did not open"
        return 1
    }
}

# Closes the window (its id $1) with "Zamknij", the diary $work/dane.ekd byte for byte
# $work/expected.ekd before and after; says what went wrong and fails otherwise.
close_averages_keeping_diary() {
    if ! cmp "$work/expected.ekd" "$work/dane.ekd"; then
        echo "opening Średnie ocen changed dane.ekd"
        return 1
    fi
    ui press 'Średnie ocen' 'push button' Zamknij
    if ! wait_until_gone "$1" 5 || window_shown '^Średnie ocen$'; then
        echo "Zamknij did not close Średnie ocen"
        return 1
    fi
    cmp "$work/expected.ekd" "$work/dane.ekd"
}
