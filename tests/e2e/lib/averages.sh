# Shared by the end-to-end scripts of the averages window "Średnie ocen"; sourcing it starts the script
# as every test of the windows starts (lib/window_test.sh).

source "$(dirname "${BASH_SOURCE[0]}")/window_test.sh"

# Closes the window (its id $1) with "Zamknij", the diary $work/dane.ekd byte for byte
# $work/expected.ekd before and after; says what went wrong and fails otherwise.
close_averages_keeping_diary() {
    if ! cmp "$work/expected.ekd" "$work/dane.ekd"; then
        echo "opening Średnie ocen changed dane.ekd"
        return 1
    fi
    ui press 'Średnie ocen' 'push button' Zamknij
    if ! wait_until_gone "$1" 5 || xdotool search --onlyvisible --name '^Średnie ocen$' >/dev/null 2>&1; then
        echo "Zamknij did not close Średnie ocen"
        return 1
    fi
    cmp "$work/expected.ekd" "$work/dane.ekd"
}
