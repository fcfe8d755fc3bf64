#!/usr/bin/env bash
# A pupil's install without root: scripts/install run by a user without root and without sudo (nobody,
# when the tests run as root), with the build packages present, on the user's own copy of the tree and
# into a temporary HOME. It uses no package tool, builds as that user, installs, and the installed
# vardel command starts on the laid data files with the main window and nothing else; scripts/uninstall
# then removes the programs and keeps the data.
#
#   install_without_root.sh <folder of the built programs>   the copy carries build/, as a copy on
#       which scripts/test has run: the install builds only what changed since (the ctest run)
#   install_without_root.sh --fresh                           the copy has no build folder: the install
#       configures and builds both programs from scratch, minutes on two cores (the CI run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/unprivileged.sh"
source "$root/scripts/lib/quiet-start.sh"
fresh=false
[ "${1:-}" = --fresh ] && fresh=true

make_work_folder
if ! $fresh && [ ! -f "$root/build/CMakeCache.txt" ]; then
    echo "skipped: no build/ to copy (scripts/test builds it; --fresh needs none)"
    exit 0
fi
make_path_without_sudo
export HOME="$work/home dir"
mkdir -p "$HOME"

# The pupil's own tree: a copy of the sources as they are now, without a build folder when fresh and
# with a copy of build/ seen in the tree's own place (where build/ was configured) otherwise. A user
# without root runs on the tree itself, build/ and all, as it is that user's own.
clone="$work/clone"
if $fresh || [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$clone"
    tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$clone" -xf -
    $fresh || cp -a "$root/build" "$clone/build"
    chown -R "$(pupil_uid):$(pupil_gid)" "$clone" "$HOME"
fi
bind=()
if $fresh; then
    tree=$clone
    built="$clone/build-program/bin"
elif [ "$(id -u)" -eq 0 ]; then
    bind=("$clone" "$root")
    tree=$root
    built="$clone/build/bin"
else
    tree=$root
    built="$root/build/bin"
fi
pupil_command "${bind[@]}"

started=$(date +%s)
"${as_pupil[@]}" "$tree/scripts/install" >"$work/install.log" 2>&1 ||
    fail "the install failed: $(tail -n 30 "$work/install.log")"
echo "install as the pupil: $(($(date +%s) - started)) s, $(grep -c '^\[[0-9]*/[0-9]*\]' "$work/install.log") build steps"
[ ! -s "$work/package-tool.log" ] || fail "a package tool ran: $(cat "$work/package-tool.log")"
for phase in "Building Vardel Kopia in " "Installing into "; do
    grep -q "^$phase" "$work/install.log" || fail "no line '$phase...' in: $(cat "$work/install.log")"
done
! $fresh || grep -q "^\[1/[0-9]*\]" "$work/install.log" || fail "the build's own progress was not shown"

folder="$HOME/.local/share/vardel"
cmp -s "$folder/Vardel" "$built/Vardel" || fail "the installed Vardel is not the pupil's build"
for empty in dane.ekd Notatki.ekd; do
    [ -f "$folder/$empty" ] && [ ! -s "$folder/$empty" ] || fail "no empty $empty"
done
cmp -s "$folder/plan.ekd" <(head -c 840 /dev/zero) || fail "no blank plan.ekd"
cmp -s "$folder/Ustawienia/Ustawienia.ini" "$root/resources/Ustawienia.ini" || fail "not the standard settings"
others=$(find "$HOME" ! -user "$(pupil_uid)")
[ -z "$others" ] || fail "not the pupil's: $others"

# The first start: the main window shows, and it is the only window on the screen.
start_xvfb
pupil_command
start_program vardel "${as_pupil[@]}" "$HOME/.local/bin/vardel"
expect_main_window_alone "$vardel" || fail "the first start was not quiet"
end_program "$vardel"

pupil_command "${bind[@]}"
"${as_pupil[@]}" "$tree/scripts/uninstall" >"$work/uninstall.log" 2>&1 || fail "the uninstall failed"
for gone in "$folder/Vardel" "$folder/vardel-windows" "$folder/vardel-commands" "$folder/Kopia.exe" "$HOME/.local/share/applications/vardel.desktop" \
    "$HOME/.local/bin/vardel"; do
    [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "the uninstall left $gone"
done
for kept in dane.ekd Notatki.ekd plan.ekd Ustawienia/Ustawienia.ini; do
    [ -f "$folder/$kept" ] || fail "the uninstall removed $kept"
done
echo "installed without root or sudo, started with the main window alone, uninstalled keeping the data"
