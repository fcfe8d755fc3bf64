#!/usr/bin/env bash
# The modes without a window load no toolkit library: every shared object the dynamic loader maps
# for a run of --export-ics, --export-csv, --export-xlsx, --remind (with and without a session bus), --merge-homework,
# --help and a refused option, links and dlopen alike (LD_DEBUG=files; --remind reads a piece of
# homework in zadania/ too), is checked against Qt Gui, Widgets and Print Support, X11, xcb,
# OpenGL/EGL and the windowed program. The same check finds those libraries in what the windowed
# program loads, so it cannot pass by matching nothing. Argument: the folder of the built programs.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/lib/remind.sh"

lay_program_folder "$1"
write_diary "$PROGRAM/dane.ekd" "$(date +%Y-%m-%d)|Matematyka|Fizyka|" "$(date -d '+1 day' +%Y-%m-%d)|Historia||"
mkdir "$PROGRAM/zadania"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//e2e//EN BEGIN:VTODO UID:e2e-zadanie \
    'SUMMARY:Polski: wypracowanie' CATEGORIES:Polski "DUE;VALUE=DATE:$(date +%Y%m%d)" STATUS:NEEDS-ACTION \
    END:VTODO END:VCALENDAR >"$PROGRAM/zadania/e2e-zadanie.ics"
toolkit='libQt6(Gui|Widgets|PrintSupport|OpenGL|XcbQpa)|libX11|libxcb|libGL|libEGL|libOpenGL|libxkbcommon|vardel-windows|libvardel'

# The shared objects the loader opened for the process and its children, one a line, from the logs of
# LD_DEBUG=files written to $1.*.
loaded() { cat "$1".* | sed -n 's/.*file=\([^ ]*\).*/\1/p' | sort -u; }

# The sync tool's conflict command gets two copies of one item: the phone's has another text.
sed 's/wypracowanie/wypracowanie o zimie/' "$PROGRAM/zadania/e2e-zadanie.ics" >"$work/copy.ics"

cases=(
    "--export-ics $work/out.ics|0"
    "--export-csv $work/out.csv|0"
    "--export-xlsx $work/out.xlsx|0"
    "--remind|0"
    "--merge-homework $PROGRAM/zadania/e2e-zadanie.ics $work/copy.ics|0"
    "--help|0"
    "--zle|2"
)
for case in "${cases[@]}"; do
    arguments=${case%|*} expected=${case#*|}
    log="$work/ld-$(echo "$arguments" | tr -c 'a-z\n' '_')"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    headless env -u DBUS_SESSION_BUS_ADDRESS LD_DEBUG=files LD_DEBUG_OUTPUT="$log" \
        timeout 20 "$PROGRAM/Vardel" $arguments >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq "$expected" ] || fail "Vardel $arguments ended with $status, not $expected: $(cat "$work/err")"
    loaded "$log" | grep -q '^libQt6Core\.so' || fail "no log of what Vardel $arguments loaded"
    [ "$arguments" != --remind ] || grep -qF 'zadanie – Polski: wypracowanie' "$work/out" ||
        fail "--remind told no homework: $(cat "$work/out")"
    if loaded "$log" | grep -E "$toolkit"; then
        fail "Vardel $arguments loaded the toolkit libraries above"
    fi
    # The workbook's library (with libcrypto) is loaded for the workbook alone.
    workbook=0
    loaded "$log" | grep -q 'libxlsxwriter' || workbook=$?
    case $arguments in
    --export-xlsx*) [ "$workbook" -eq 0 ] || fail "--export-xlsx did not load libxlsxwriter" ;;
    *) [ "$workbook" -ne 0 ] || fail "Vardel $arguments loaded libxlsxwriter" ;;
    esac
done
grep -q 'BEGIN:VEVENT' "$work/out.ics" && [ -s "$work/out.csv" ] && [ -s "$work/out.xlsx" ] ||
    fail "the exports wrote nothing"
cmp -s "$PROGRAM/zadania/e2e-zadanie.ics" "$work/copy.ics" && grep -q 'z drugiej kopii' "$work/copy.ics" ||
    fail "--merge-homework left the two copies apart"

# --remind with the desktop's notification service on a private bus: Qt D-Bus, still no toolkit.
start_xvfb # for dunst
run_on_private_bus "$work" '
    start_dunst
    LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/ld-bus" headless timeout 20 "$VARDEL" --remind >/dev/null
    dunstctl close-all
    wait_for_history 1 # the notification was sent: the bus exchange ran
    stop_dunst'
loaded "$work/ld-bus" | grep -q '^libQt6DBus\.so' || fail "--remind on a bus loaded no Qt D-Bus"
if loaded "$work/ld-bus" | grep -E "$toolkit"; then
    fail "Vardel --remind on a bus loaded the toolkit libraries above"
fi

# Vardel itself only chooses the program that does the work: the C library and nothing else.
LD_TRACE_LOADED_OBJECTS=1 "$PROGRAM/Vardel" >"$work/launcher-libraries"
grep -q 'libc\.so' "$work/launcher-libraries" || fail "no list of what Vardel links: $(cat "$work/launcher-libraries")"
if grep -vE 'linux-vdso|libc\.so|ld-linux' "$work/launcher-libraries"; then
    fail "Vardel links the libraries above besides the C library"
fi

# The check itself sees the toolkit where it is: in the libraries of the windowed program.
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld-window" LD_TRACE_LOADED_OBJECTS=1 "$PROGRAM/vardel-windows" >/dev/null
loaded "$work/ld-window" | grep -qE '^libQt6Widgets\.so' && loaded "$work/ld-window" | grep -qE '^libQt6Gui\.so' ||
    fail "the check does not see Qt Widgets and Gui in the windowed program"
# Nor does the window load the workbook's library before a workbook is written.
if loaded "$work/ld-window" | grep -E 'libxlsxwriter|libcrypto'; then
    fail "the windowed program links the workbook's libraries above"
fi
echo "the modes without a window loaded Qt's core (and D-Bus) and no toolkit library"
