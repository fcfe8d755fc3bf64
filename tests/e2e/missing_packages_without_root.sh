#!/usr/bin/env bash
# scripts/install-deps for a user without root and without sudo: with every package of the asked
# sets present it ends at once without any package tool; with one missing it ends at once with the
# exact apt-get line and a non-zero status, and so does scripts/install before it builds anything.
# As root, and through sudo, the missing packages are installed. The package tools are stand-ins that
# note their arguments; "missing" packages are hidden from dpkg-query.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/unprivileged.sh"

make_work_folder
make_path_without_sudo
mkdir -p "$work/repo" "$work/home"
cp -r "$root/scripts" "$root/resources" "$work/repo/" # the user's own copy, wherever the real one lives
chmod -R a+rX "$work/repo"
chown "$(pupil_uid):$(pupil_gid)" "$work/home"
export HOME="$work/home"
install_deps="$work/repo/scripts/install-deps"

# hidden packages | sets asked for | expected status | expected apt-get line ("-": none printed)
cases=(
    "|build headless tests|0|-"
    "libgtest-dev clang|build|0|-"
    "xvfb|build|0|-"
    "qt6-base-dev|build|1|apt-get install --no-install-recommends qt6-base-dev"
    "xdotool cmake|build headless|1|apt-get install --no-install-recommends cmake xdotool"
    "dbus-x11 xvfb qt6-translations-l10n|build headless tests|1|apt-get install --no-install-recommends qt6-translations-l10n xvfb dbus-x11"
    "libgtest-dev||1|apt-get install --no-install-recommends libgtest-dev"
)
for case in "${cases[@]}"; do
    IFS='|' read -r hidden sets expected line <<<"$case"
    echo "$hidden" >"$work/hidden-packages"
    status=0
    # shellcheck disable=SC2086 # the sets are separate arguments
    as_pupil "$install_deps" $sets >"$work/out" 2>&1 || status=$?
    [ "$status" -eq "$expected" ] || fail "hidden [$hidden], sets [$sets]: status $status, not $expected: $(cat "$work/out")"
    if [ "$line" = - ]; then
        [ ! -s "$work/out" ] || fail "hidden [$hidden], sets [$sets]: printed $(cat "$work/out")"
    else
        grep -qx "  $line" "$work/out" || fail "hidden [$hidden], sets [$sets]: no line '$line' in: $(cat "$work/out")"
    fi
    [ ! -s "$work/package-tool.log" ] || fail "hidden [$hidden], sets [$sets]: a package tool ran: $(cat "$work/package-tool.log")"
done

# scripts/install stops at the missing build package, before any build folder or program folder.
echo "qt6-base-dev" >"$work/hidden-packages"
status=0
as_pupil "$work/repo/scripts/install" >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "scripts/install went on without qt6-base-dev"
grep -qx "  apt-get install --no-install-recommends qt6-base-dev" "$work/out" ||
    fail "scripts/install did not print the apt-get line: $(cat "$work/out")"
[ ! -e "$work/repo/build-program" ] && [ ! -e "$HOME/.local" ] || fail "scripts/install went on after the missing package"

# With sudo, or as root, the missing packages are installed.
echo "cmake xvfb" >"$work/hidden-packages"
printf '#!/bin/sh\necho "sudo $*" >>"%s/package-tool.log"\nexec "$@"\n' "$work" >"$work/path/sudo"
chmod 755 "$work/path/sudo"
as_pupil "$install_deps" build headless >"$work/out" 2>&1 || fail "install-deps through sudo failed: $(cat "$work/out")"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .*--no-install-recommends cmake xvfb$" \
    "$work/package-tool.log" || fail "sudo did not install the missing packages: $(cat "$work/package-tool.log")"
if [ "$(id -u)" -eq 0 ]; then
    rm "$work/path/sudo"
    : >"$work/package-tool.log"
    env PATH="$work/path" "$install_deps" build headless >"$work/out" 2>&1 || fail "install-deps as root failed"
    grep -q "^apt-get uid=0 install .*--no-install-recommends cmake xvfb$" "$work/package-tool.log" ||
        fail "root did not install the missing packages: $(cat "$work/package-tool.log")"
    grep -q "^sudo" "$work/package-tool.log" && fail "root went through sudo"
fi
echo "present sets need no package tool; a missing package without root or sudo gives the apt-get line"
