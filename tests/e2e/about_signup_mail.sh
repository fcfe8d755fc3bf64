#!/usr/bin/env bash
# The sign-up e-mail of the real program, as a pupil sends it: the About window opened from the side
# menu "Pomoc", the page "Rejestracja" filled in by typing, "Wyślij" pressed. A stand-in xdg-open,
# first on the PATH, records the address the program hands the desktop; decoded again it must give
# exactly the maker's address, the subject and the body lines, byte for byte. Argument: the folder of
# the built programs.
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s' "\$1" >"$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
STANDIN
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_vardel_for_ui || exit 1
ui press 'Vardel - Wersja 3.0' 'push button' Pomoc # its sub-menu opens
ui press 'Vardel - Wersja 3.0' 'push button' 'O programie'
wait_for_window 'O programie\.\.\.' 10 >/dev/null || { echo "the About window did not show"; exit 1; }

name='Zofia Żółtowska & syn?#%'
age='13'
email='zosia@example.org'
ui press 'O programie...' 'push button' Rejestracja
type_into 'O programie...' 'Imię i nazwisko' "$name" || exit 1
type_into 'O programie...' 'Data urodzenia' "$age" || exit 1
type_into 'O programie...' 'E-mail' "$email" || exit 1
ui press 'O programie...' 'push button' 'Wyślij'

wait_until 10 "an address handed to xdg-open after \"Wyślij\"" test -f "$work/opened" || exit 1
address=$(cat "$work/opened")
echo "xdg-open was given: $address"

# Decoded as a mail program reads a mailto: address: the recipient before '?', then name=value pairs
# split at '&', each percent-decoded.
decode() {
    local text=$1
    printf '%b' "${text//%/\\x}"
}
case $address in
mailto:*) ;;
*) echo "not a mailto: address"; exit 1 ;;
esac
rest=${address#mailto:}
recipient=$(decode "${rest%%\?*}")
IFS='&' read -r -a fields <<<"${rest#*\?}"
status=0
[ "$recipient" = 'vardel@example.org' ] || { echo "recipient: $recipient"; status=1; }
[ "${#fields[@]}" -eq 2 ] || { echo "the address has ${#fields[@]} fields, not 2"; exit 1; }
[ "${fields[0]}" = "Subject=${fields[0]#Subject=}" ] || { echo "first field is not Subject"; status=1; }
[ "$(decode "${fields[0]#Subject=}")" = 'Vardel - Rejestracja' ] || { echo "subject differs"; status=1; }
[ "${fields[1]}" = "Body=${fields[1]#Body=}" ] || { echo "second field is not Body"; exit 1; }
decode "${fields[1]#Body=}" >"$work/body"

printf '%s\r\n' \
    "Imię i nazwisko $name     " \
    "Wiek $age     " \
    "E-mail $email               " \
    "Programu używam bardzo często     " \
    "Chcę być powiadamiany o wszystkich nowych programach i aktualizacjach strony http://vardel.example.org     " \
    >"$work/expected"
if ! cmp "$work/expected" "$work/body"; then
    echo "the body differs from the form's lines:"
    od -c "$work/body" | head -n 20
    status=1
fi
[ "$status" -eq 0 ] && echo "the mail goes to the maker with the subject and the form's five lines"
exit "$status"
