#!/usr/bin/env bash
# `cmake --install <build> --prefix <P>` lays exactly the installed tree: the three programs with the
# data of a first start in <P>/share/vardel, the two launchers naming them, the icon in six sizes and
# the command <P>/bin/vardel, a link to the installed Vardel that runs it on its own folder. Installing
# again over a pupil's data leaves it byte for byte; under DESTDIR the launchers name the final place.
# Argument: the folder of the built programs (bin/ of the build).
built=$1
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
source "$here/lib/remind.sh"

make_work_folder
build=$(cd "$built/.." && pwd)
sizes="16 32 48 64 128 256"

# Every file and link under $1, with the target of each link, sorted.
tree_of() {
    (cd "$1" && find . \( -type f -o -type l -o -type d -empty \) -printf '%y %p %l\n' | sed 's/ $//' | sort)
}

# The tree a first install lays under the prefix $1 whose launchers name the folder $2.
expected_tree() {
    local prefix=$1 final=$2 size
    {
        echo "l ./bin/vardel $final/share/vardel/Vardel"
        echo "f ./share/applications/vardel-kopia.desktop"
        echo "f ./share/applications/vardel.desktop"
        for size in $sizes; do echo "f ./share/icons/hicolor/${size}x${size}/apps/vardel.png"; done
        for file in Kopia.exe Notatki.ekd Ustawienia/Ustawienia.ini Vardel dane.ekd plan.ekd vardel-commands vardel-windows; do
            echo "f ./share/vardel/$file"
        done
        echo "d ./share/vardel/kopie"
    } | sort
}

# Checks the tree under $1 (the files as laid) whose launchers and command name the prefix $2.
check_tree() {
    local laid=$1 final=$2 size program
    diff <(expected_tree "$laid" "$final") <(tree_of "$laid") || fail "cmake --install laid another tree (above)"
    local folder="$laid/share/vardel"
    for program in Vardel vardel-windows vardel-commands Kopia.exe; do
        [ "$(stat -c %a "$folder/$program")" = 755 ] || fail "$program is not rwxr-xr-x"
        cmp -s "$folder/$program" "$built/$program" || fail "the installed $program is not the built one"
    done
    cmp -s "$folder/Ustawienia/Ustawienia.ini" "$root/resources/Ustawienia.ini" || fail "not the standard settings"
    [ ! -s "$folder/dane.ekd" ] && [ ! -s "$folder/Notatki.ekd" ] || fail "the diary or notes are not empty"
    cmp -s "$folder/plan.ekd" <(head -c 840 /dev/zero) || fail "no blank plan.ekd of 840 bytes"
    local entry
    for entry in vardel:Vardel vardel-kopia:Kopia.exe; do
        local file="$laid/share/applications/${entry%%:*}.desktop"
        desktop-file-validate "$file" | grep -v '^.*hint:' && fail "${entry%%:*}.desktop is not valid"
        grep -qxF "Exec=\"$final/share/vardel/${entry#*:}\"" "$file" ||
            fail "${entry%%:*}.desktop: $(grep Exec "$file"), not $final/share/vardel/${entry#*:}"
        grep -qx 'Icon=vardel' "$file" || fail "${entry%%:*}.desktop shows no Icon=vardel"
    done
    for size in $sizes; do
        [ "$(identify -format '%wx%h' "$laid/share/icons/hicolor/${size}x${size}/apps/vardel.png")" = "${size}x${size}" ] ||
            fail "the ${size}x${size} icon is not of that size"
    done
}

# A prefix with a blank and a Polish letter, as a pupil's home brings.
prefix="$work/mój prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
check_tree "$prefix" "$prefix"

# The command runs the installed Vardel on the installed folder, from anywhere.
write_diary "$prefix/share/vardel/dane.ekd" "$(date +%Y-%m-%d)|Matematyka||"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && headless "$prefix/bin/vardel" --export-ics wynik.ics) || fail "the vardel command's export failed"
grep -q 'SUMMARY:Sprawdzian: Matematyka' "$work/elsewhere/wynik.ics" || fail "the export did not read the installed diary"

# Installing again keeps a pupil's data byte for byte and lays the launcher it lost.
printf 'Zeszyt\r\n' >"$prefix/share/vardel/Notatki.ekd"
printf '[Ustawienia]\r\nx=1\r\n' >"$prefix/share/vardel/Ustawienia/Ustawienia.ini"
head -c 666 /dev/urandom >"$prefix/share/vardel/kopie/wrzesień.ekd"
ln -s /nowhere "$prefix/share/vardel/plan.ekd.link"
before=$(folder_snapshot "$prefix/share/vardel")
rm "$prefix/share/applications/vardel.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "installing again failed"
[ "$before" = "$(folder_snapshot "$prefix/share/vardel")" ] || fail "installing again changed the program folder"
[ -f "$prefix/share/applications/vardel.desktop" ] || fail "installing again did not lay the launcher"

# Staged under DESTDIR for /opt/vardel: the files under the stage, the launchers naming /opt/vardel.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/vardel >/dev/null || fail "the staged install failed"
check_tree "$work/stage/opt/vardel" /opt/vardel
echo "cmake --install laid the programs, the first start's data, launchers, icons and command; kept the data"
