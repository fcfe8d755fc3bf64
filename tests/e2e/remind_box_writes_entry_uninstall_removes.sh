#!/usr/bin/env bash
# The login reminder switched on as a pupil does it, in the installed program: a click on "Przypominaj
# po zalogowaniu" in the "Sprawdziany" window writes ~/.config/autostart/vardel-przypomnienie.desktop,
# a valid desktop entry whose Exec starts the installed Vardel (a path with a blank and a Polish
# letter, quoted) with --remind; a second click removes it. scripts/uninstall removes the entry when it
# starts the uninstalled Vardel and leaves one that starts another. Argument: the folder of the built
# programs.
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
fail() { echo "$*"; exit 1; }
export HOME="$work/dom Łucji"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
folder="$HOME/.local/share/vardel"
entry="$HOME/.config/autostart/vardel-przypomnienie.desktop"
"$root/scripts/install" --from "$built" >"$work/install.log" || fail "the install failed: $(cat "$work/install.log")"

wait_for_file() { # $1: the path, $2: "present" or "gone"; up to 10 seconds
    if [ "$2" = present ]; then
        wait_until 10 "$1 to be written" test -f "$1"
    else
        wait_until 10 "$1 to go" test ! -e "$1"
    fi
}

start_xvfb
start_program vardel env -C "$work" "$folder/Vardel"
expect_main_window_alone "$vardel" || fail "the installed Vardel did not start quietly"
ui press 'Vardel - Wersja 3.0' 'push button' Statystyki # its sub-menu opens
ui press 'Vardel - Wersja 3.0' 'push button' Sprawdziany
wait_for_window 'Sprawdziany' >/dev/null || fail "the window Sprawdziany did not open"
box=(Sprawdziany 'check box' 'Przypominaj po zalogowaniu') # below the list
ui click "${box[@]}"
wait_for_file "$entry" present || fail "ticking the box wrote no $entry"
desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"
grep -qxF "Exec=\"$folder/Vardel\" --remind" "$entry" || fail "the entry's Exec: $(grep Exec "$entry")"
for line in Type=Application Icon=vardel NoDisplay=true X-GNOME-Autostart-enabled=true; do
    grep -qx "$line" "$entry" || fail "no $line in the entry"
done
cp "$entry" "$work/ours.desktop"
ui click "${box[@]}"
wait_for_file "$entry" gone || fail "clearing the box left the entry"
end_program "$vardel"

# scripts/uninstall: an entry that starts another Vardel stays, ours goes.
mkdir -p "$(dirname "$entry")"
sed 's|^Exec=.*|Exec="/opt/inny vardel/Vardel" --remind|' "$work/ours.desktop" >"$entry"
"$root/scripts/uninstall" >/dev/null || fail "the uninstall failed"
[ -f "$entry" ] || fail "the uninstall removed an entry that starts another Vardel"
cp "$work/ours.desktop" "$entry"
"$root/scripts/uninstall" >/dev/null || fail "the second uninstall failed"
[ ! -e "$entry" ] || fail "the uninstall left the entry of the uninstalled Vardel"
echo "the box wrote a valid entry for the installed Vardel and removed it; the uninstall removed only ours"
