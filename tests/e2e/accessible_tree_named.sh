#!/usr/bin/env bash
# The real program as a screen reader sees it, through the desktop's accessibility bus (AT-SPI) on a
# private session bus: every window's tree, each secondary window opened by the accessibility
# interface's own press action, has no focusable control without a name, no control that is not shown
# and no check box that hides whether it is ticked; "Wpis" -> "Najbliższy sprawdzian" pressed that
# way shows its result box. Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window_test.sh"

lay_quiet_folder "$1"
today_entry 'Fizyka' >"$work/dane.ekd"
start_accessibility_bus
export XDG_CONFIG_HOME="$work/config" # the reminder box is pressed twice: its entry goes here
start_vardel || exit 1
/usr/bin/python3 "$here/a11y/walk_windows.py"
