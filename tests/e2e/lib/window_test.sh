# The start every end-to-end test of the windows shares, sourced first by the script: it sources
# scripts/lib/xvfb.sh, makes the script stop at a failing command, an unset variable or a failing
# pipe, and runs the script again, with the arguments it was given, inside a session bus of its own
# (in_own_session_bus) on which the accessibility bus and `ui` then run.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/xvfb.sh"
in_own_session_bus "$0" "$@"
