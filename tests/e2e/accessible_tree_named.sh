#!/usr/bin/env bash
# The real program as a screen reader sees it, through the desktop's accessibility bus (AT-SPI) on a
# private session bus: every window's tree, each secondary window opened by the accessibility
# interface's own press action, has no focusable control without a name, no control that is not shown
# and no check box that hides whether it is ticked; "Wpis" -> "Najbliższy sprawdzian" pressed that
# way shows its result box. Argument: the folder of the built programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${VARDEL_A11Y_SESSION:-}" ]; then
    export VARDEL_A11Y_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
source "$here/../../scripts/lib/xvfb.sh"

lay_quiet_folder "$1"
today_entry 'Fizyka' >"$work/dane.ekd"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
STARTED_PROGRAMS+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME="$work/config" # the reminder box is pressed twice: its entry goes here
start_vardel || exit 1
/usr/bin/python3 "$here/a11y/walk_windows.py"
