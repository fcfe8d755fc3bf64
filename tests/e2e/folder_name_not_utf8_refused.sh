#!/usr/bin/env bash
# A program folder whose name is not valid UTF-8 (a Windows ZIP with Polish folder names unpacked
# without its code page: here the byte 0xA3, "Ł" in Windows-1250). Vardel and the restore program
# each say so in a box and end with status 1 before touching any file: nothing in the folder changes,
# no lock is taken, and nothing is written in the working folder or beside the program folder.
# Argument: the folder of the built programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

make_work_folder

folder="$work/Dziennik $(printf '\xa3')ukasza"
mkdir -p "$folder/kopie" "$work/cwd"
copy_programs "$1" "$folder" Vardel Kopia.exe
prepare_quiet_start "$folder"
diary_record 2003-05-05 Fizyka >"$folder/dane.ekd"
cp "$folder/dane.ekd" "$folder/kopie/stara.ekd"

tree_state() {
    (cd "$work" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}
before=$(tree_state)

start_xvfb
for program in Vardel Kopia.exe; do
    start_program running env -C "$work/cwd" "$folder/$program"
    box=$(wait_for_box_of "$running" 15) || { echo "$program showed no box"; exit 1; }
    ! window_shown '^Vardel - (Wersja 3\.0|Kopia zapasowa)$' || fail "$program showed its window in a folder it cannot use"
    press_in_box "$box" Return || true
    expect_end "$running" 5 1 "$program, after its box," || exit 1
    expect_unchanged "$before" "$program touched a file:" tree_state || exit 1
done
[ ! -e /dane.ekd ] && [ ! -e /Notatki.ekd ] || { echo "a data file was written into /"; exit 1; }
echo "Vardel and Kopia.exe refused the folder and left every file as it was"
