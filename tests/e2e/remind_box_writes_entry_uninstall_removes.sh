#!/usr/bin/env bash
# The reminder switched on as a pupil does it, in the installed program: a click on "Przypominaj po
# zalogowaniu i wieczorem" in the "Sprawdziany" window writes ~/.config/autostart/vardel-przypomnienie.desktop,
# a valid desktop entry whose Exec starts the installed Vardel (a path with a blank and a Polish
# letter, quoted) with --remind, and the systemd user units ~/.config/systemd/user/vardel-przypomnienie.service
# and .timer (at 18:00) with the link timers.target.wants/vardel-przypomnienie.timer that enables the
# timer, all of which systemd-analyze verifies; the user manager is told (a stand-in systemctl first on
# PATH notes what it hears). An hour chosen by the keyboard in "Godzina przypomnienia wieczorem" is
# stored and rewrites the timer; a second click removes all four. scripts/uninstall removes them when
# they start the uninstalled Vardel and leaves those that start another. Argument: the folder of the
# built programs.
set -euo pipefail
export LC_ALL=C.UTF-8
built=$1
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/quiet-start.sh"
in_own_session_bus "$0" "$@"

make_work_folder
start_accessibility_bus
export HOME="$work/dom Łucji"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
folder="$HOME/.local/share/vardel"
entry="$HOME/.config/autostart/vardel-przypomnienie.desktop"
units="$HOME/.config/systemd/user"
service="$units/vardel-przypomnienie.service"
timer="$units/vardel-przypomnienie.timer"
link="$units/timers.target.wants/vardel-przypomnienie.timer"
"$root/scripts/install" --from "$built" >"$work/install.log" || fail "the install failed: $(cat "$work/install.log")"

# The user manager as Vardel and the uninstall reach it: a systemctl that notes its arguments.
mkdir "$work/bin"
export SYSTEMCTL_LOG="$work/systemctl.log"
printf '#!/bin/sh\necho "$*" >>"$SYSTEMCTL_LOG"\n' >"$work/bin/systemctl"
chmod +x "$work/bin/systemctl"
export PATH="$work/bin:$PATH"
told() { [ "$(cat "$SYSTEMCTL_LOG" 2>/dev/null)" = "$1" ]; }

wait_for_file() { # $1: the path, $2: "present" or "gone"; up to 10 seconds
    if [ "$2" = present ]; then
        wait_until 10 "$1 to be written" test -f "$1"
    else
        wait_until 10 "$1 to go" test ! -e "$1" -a ! -L "$1"
    fi
}

# What systemd's own reader says of the units; a runtime folder is all it needs of a user manager.
verify_units() {
    local runtime
    runtime=$(mktemp -d "$work/runtime.XXXXXX")
    XDG_RUNTIME_DIR="$runtime" SYSTEMD_UNIT_PATH="$units:" systemd-analyze --user verify "$service" "$timer"
}

start_xvfb
start_program vardel env -C "$work" "$folder/Vardel"
expect_main_window_alone "$vardel" || fail "the installed Vardel did not start quietly"
ui press 'Vardel - Wersja 3.0' 'push button' Statystyki # its sub-menu opens
ui press 'Vardel - Wersja 3.0' 'push button' Sprawdziany
wait_for_window 'Sprawdziany' >/dev/null || fail "the window Sprawdziany did not open"
box=(Sprawdziany 'check box' 'Przypominaj po zalogowaniu i wieczorem') # below the list
ui click "${box[@]}"
wait_for_file "$entry" present || fail "ticking the box wrote no $entry"
desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"
grep -qxF "Exec=\"$folder/Vardel\" --remind" "$entry" || fail "the entry's Exec: $(grep Exec "$entry")"
for line in Type=Application Icon=vardel NoDisplay=true X-GNOME-Autostart-enabled=true; do
    grep -qx "$line" "$entry" || fail "no $line in the entry"
done
[ -f "$service" ] && [ -f "$timer" ] || fail "ticking the box wrote no units: $(ls -la "$units" 2>&1)"
[ -L "$link" ] && [ "$(readlink "$link")" = "$timer" ] || fail "the timer is not enabled: $(ls -la "$link" 2>&1)"
grep -qxF "ExecStart=\"$folder/Vardel\" --remind" "$service" || fail "the service's ExecStart: $(grep ExecStart "$service")"
grep -qxF 'OnCalendar=*-*-* 18:00:00' "$timer" || fail "the timer's calendar: $(grep OnCalendar "$timer")"
verify_units || fail "systemd-analyze does not take the units"
wait_until 10 "the user manager to be told of the timer" \
    told $'--user daemon-reload\n--user start vardel-przypomnienie.timer' ||
    fail "systemctl heard: $(cat "$SYSTEMCTL_LOG")"

# 19:00 by the keyboard: stored beside the program, and the timer follows. Tab goes from the box to
# the hour.
ui activate Sprawdziany
ui wait-focus "${box[@]}"
xdotool key --clearmodifiers Tab
ui wait-focus Sprawdziany 'spin button' 'Godzina przypomnienia wieczorem'
xdotool key --clearmodifiers Up
wait_until 10 "the timer at 19:00" grep -qxF 'OnCalendar=*-*-* 19:00:00' "$timer" ||
    fail "the timer's calendar after 19:00 was chosen: $(grep OnCalendar "$timer")"
grep -q $'^Godzina=19\r$' "$folder/Ustawienia/Ustawienia.ini" || fail "the hour was not stored: $(cat "$folder/Ustawienia/Ustawienia.ini")"
verify_units || fail "systemd-analyze does not take the units at 19:00"
wait_until 10 "the user manager to restart the timer" \
    told $'--user daemon-reload\n--user start vardel-przypomnienie.timer\n--user daemon-reload\n--user restart vardel-przypomnienie.timer' ||
    fail "systemctl heard: $(cat "$SYSTEMCTL_LOG")"
for file in "$entry" "$service" "$timer"; do cp "$file" "$work/ours.${file##*.}"; done

rm "$SYSTEMCTL_LOG"
ui click "${box[@]}"
for file in "$entry" "$service" "$timer" "$link"; do
    wait_for_file "$file" gone || fail "clearing the box left $file"
done
wait_until 10 "the user manager to stop the timer" told $'--user stop vardel-przypomnienie.timer\n--user daemon-reload' ||
    fail "systemctl heard: $(cat "$SYSTEMCTL_LOG")"
end_program "$vardel"

# scripts/uninstall: an entry and units that start another Vardel stay, ours go.
lay_reminder() { # $1: the Exec and ExecStart lines' program, quoted
    mkdir -p "$(dirname "$entry")" "$(dirname "$link")"
    sed "s|^Exec=.*|Exec=$1 --remind|" "$work/ours.desktop" >"$entry"
    sed "s|^ExecStart=.*|ExecStart=$1 --remind|" "$work/ours.service" >"$service"
    cp "$work/ours.timer" "$timer"
    ln -sfn "$timer" "$link"
}
rm "$SYSTEMCTL_LOG"
lay_reminder '"/opt/inny vardel/Vardel"'
"$root/scripts/uninstall" >/dev/null || fail "the uninstall failed"
[ -f "$entry" ] || fail "the uninstall removed an entry that starts another Vardel"
[ -f "$service" ] && [ -f "$timer" ] && [ -L "$link" ] || fail "the uninstall removed units that start another Vardel"
[ ! -e "$SYSTEMCTL_LOG" ] || fail "the uninstall told the user manager of another's timer: $(cat "$SYSTEMCTL_LOG")"
lay_reminder "\"$folder/Vardel\""
"$root/scripts/uninstall" >/dev/null || fail "the second uninstall failed"
for file in "$entry" "$service" "$timer" "$link"; do
    [ ! -e "$file" ] && [ ! -L "$file" ] || fail "the uninstall left $file of the uninstalled Vardel"
done
told $'--user stop vardel-przypomnienie.timer\n--user daemon-reload' || fail "the uninstall told systemctl: $(cat "$SYSTEMCTL_LOG")"
echo "the box wrote a valid entry and valid units for the installed Vardel, moved the timer to the hour chosen and removed them; the uninstall removed only ours"
