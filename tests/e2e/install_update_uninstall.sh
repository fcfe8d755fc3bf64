#!/usr/bin/env bash
# scripts/install for a new user (a temporary HOME): the program folder with empty data files, the
# launchers (valid desktop entries), the icon and the vardel command, which starts the installed Vardel
# on its own folder with the main window alone and passes its arguments on.
# Installing again over a diary with its settings leaves them byte for byte; uninstalling removes the
# programs and launchers and keeps the data. XDG_DATA_HOME moves it all, unless it is a relative path,
# which is ignored wherever the scripts are run from. Argument: the folder of the built Vardel and
# Kopia.exe.
set -euo pipefail
built=$1
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/quiet-start.sh"

make_work_folder

export HOME="$work/home dir" # a blank in the path, as a pupil's name may bring
unset XDG_DATA_HOME
mkdir -p "$HOME"
folder="$HOME/.local/share/vardel"
apps="$HOME/.local/share/applications"
icons="$HOME/.local/share/icons/hicolor"

"$root/scripts/install" --from "$built" >"$work/install.log" || fail "the install failed: $(cat "$work/install.log")"
for f in Vardel vardel-windows vardel-commands Kopia.exe Ustawienia/Ustawienia.ini; do
    [ -f "$folder/$f" ] || fail "no $f in the program folder"
done
[ -d "$folder/kopie" ] || fail "no kopie/ in the program folder"
[ -x "$folder/Vardel" ] && [ -x "$folder/Kopia.exe" ] || fail "the programs are not executable"
cmp -s "$folder/Vardel" "$built/Vardel" || fail "the installed Vardel is not the built one"
cmp -s "$folder/Ustawienia/Ustawienia.ini" "$root/resources/Ustawienia.ini" || fail "not the standard settings"
for empty in dane.ekd Notatki.ekd; do
    [ -f "$folder/$empty" ] && [ ! -s "$folder/$empty" ] || fail "no empty $empty"
done
cmp -s "$folder/plan.ekd" <(head -c 840 /dev/zero) || fail "no blank plan.ekd of 840 bytes"
for entry in vardel vardel-kopia; do
    [ -f "$apps/$entry.desktop" ] || fail "no $entry.desktop"
    desktop-file-validate "$apps/$entry.desktop" || fail "$entry.desktop is not valid"
done
grep -qx "Exec=\"$folder/Vardel\"" "$apps/vardel.desktop" || fail "Exec is not the installed Vardel"
grep -qx 'Icon=vardel' "$apps/vardel.desktop" || fail "no Icon=vardel"
grep -qx 'Categories=Education;Office;' "$apps/vardel.desktop" || fail "not in Education and Office"
for size in 16 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$icons/${size}x${size}/apps/vardel.png")" = "${size}x${size}" ] ||
        fail "no ${size}x${size} icon"
done
[ -L "$HOME/.local/bin/vardel" ] || fail "no vardel command"

# The command starts the installed program on its own folder (the one-Vardel lock appears there) and
# passes its arguments on: Qt's -name gives the window's instance name.
start_xvfb
start_program vardel env -C "$work" "$HOME/.local/bin/vardel" -name pamietnik
expect_main_window_alone "$vardel" || fail "the first start was not quiet"
[ -e "$folder/vardel.lock" ] || fail "Vardel did not run on the installed folder"
wm_class=$(xprop -id "$window" WM_CLASS)
case "$wm_class" in
    *'"pamietnik", "Vardel"') ;;
    *) fail "the window's class ($wm_class) is not the launcher's StartupWMClass=Vardel with -name pamietnik" ;;
esac
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icon" == "_NET_WM_ICON(CARDINAL) = "* ]] || fail "the window shows no icon"
kill "$vardel"
wait_for_end "$vardel" 10 || true
[ ! -e "$work/dane.ekd" ] || fail "Vardel wrote into the working directory"

# A pupil's diary, notes, plan, a backup copy and changed settings; then an update.
head -c 1332 /dev/urandom >"$folder/dane.ekd"
printf 'Zeszyt do polskiego\r\n' >"$folder/Notatki.ekd"
head -c 840 /dev/urandom >"$folder/plan.ekd"
head -c 666 /dev/urandom >"$folder/kopie/wrzesień.ekd"
printf '[Ustawienia]\r\nx=1\r\n' >"$folder/Ustawienia/Ustawienia.ini"
data_state() {
    (cd "$folder" && find dane.ekd Notatki.ekd plan.ekd kopie Ustawienia -printf '%p %s %T@\n' | sort &&
        find dane.ekd Notatki.ekd plan.ekd kopie Ustawienia -type f -exec md5sum {} + | sort)
}
before=$(data_state)
printf 'old' >"$folder/Vardel"
rm "$apps/vardel.desktop"
"$root/scripts/install" --from "$built" >/dev/null || fail "the update failed"
expect_unchanged "$before" "the update touched the data:" data_state || exit 1
cmp -s "$folder/Vardel" "$built/Vardel" || fail "the update did not replace Vardel"
[ -f "$apps/vardel.desktop" ] || fail "the update did not lay the launcher again"

"$root/scripts/uninstall" >"$work/uninstall.log" || fail "the uninstall failed"
grep -qF "$folder" "$work/uninstall.log" || fail "the uninstall did not say where the data stays"
for gone in "$folder/Vardel" "$folder/vardel-windows" "$folder/vardel-commands" "$folder/Kopia.exe" "$apps/vardel.desktop" "$apps/vardel-kopia.desktop" \
    "$icons/48x48/apps/vardel.png" "$HOME/.local/bin/vardel"; do
    [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "the uninstall left $gone"
done
[ "$before" = "$(data_state)" ] || fail "the uninstall touched the data"

# XDG_DATA_HOME moves the program folder and the launchers.
export XDG_DATA_HOME="$HOME/data"
"$root/scripts/install" --from "$built" >/dev/null || fail "the install into XDG_DATA_HOME failed"
[ -x "$XDG_DATA_HOME/vardel/Vardel" ] && [ -f "$XDG_DATA_HOME/applications/vardel.desktop" ] ||
    fail "not installed under XDG_DATA_HOME"
[ "$(readlink "$HOME/.local/bin/vardel")" = "$XDG_DATA_HOME/vardel/Vardel" ] || fail "the command does not follow"

# A relative XDG_DATA_HOME names no folder of the user's: it is ignored, wherever the scripts are run.
export XDG_DATA_HOME=data
mkdir "$work/elsewhere" "$work/another"
(cd "$work/elsewhere" && "$root/scripts/install" --from "$built" >/dev/null) ||
    fail "the install with a relative XDG_DATA_HOME failed"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the install wrote into the folder it was run from: $(ls -A "$work/elsewhere")"
cmp -s "$folder/Vardel" "$built/Vardel" || fail "a relative XDG_DATA_HOME did not leave Vardel in ~/.local/share"
grep -qx "Exec=\"$folder/Vardel\"" "$apps/vardel.desktop" || fail "the launcher does not start $folder/Vardel"
grep -qx "Exec=\"$folder/Kopia.exe\"" "$apps/vardel-kopia.desktop" || fail "the launcher does not start $folder/Kopia.exe"
[ "$(readlink "$HOME/.local/bin/vardel")" = "$folder/Vardel" ] && [ -x "$HOME/.local/bin/vardel" ] ||
    fail "the vardel command is $(readlink "$HOME/.local/bin/vardel"), not $folder/Vardel"
[ "$before" = "$(data_state)" ] || fail "the install with a relative XDG_DATA_HOME touched the data"
(cd "$work/another" && "$root/scripts/uninstall" >"$work/uninstall.log") ||
    fail "the uninstall with a relative XDG_DATA_HOME failed"
grep -qF "$folder" "$work/uninstall.log" || fail "the uninstall did not say where the data stays: $(cat "$work/uninstall.log")"
for gone in "$folder/Vardel" "$folder/Kopia.exe" "$apps/vardel.desktop" "$apps/vardel-kopia.desktop" \
    "$icons/48x48/apps/vardel.png" "$HOME/.local/bin/vardel"; do
    [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "the uninstall from another folder left $gone"
done
[ "$before" = "$(data_state)" ] || fail "the uninstall with a relative XDG_DATA_HOME touched the data"
echo "installed, started through the vardel command, updated over a diary and uninstalled keeping it;"
echo "a relative XDG_DATA_HOME ignored wherever the scripts ran"
