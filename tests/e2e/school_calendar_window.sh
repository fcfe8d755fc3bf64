#!/usr/bin/env bash
# The real program, as a pupil uses it: "Inne" -> "Ustawienia" -> "Kalendarz szkolny…" opens the
# school calendar; the voivodeship is chosen with the keyboard and a day off typed. A day that is no
# date is refused first with a message box and nothing written; once it is put right, "Zapisz"
# closes the window and leaves Ustawienia/Szkola.ini holding exactly the choice, in the program's code
# page, while the program's other settings file stays as it was. Argument: the folder of the built
# programs.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/lib/window_test.sh"

lay_quiet_folder "$1"
cp "$work/Ustawienia/Ustawienia.ini" "$work/settings-before.ini"
start_vardel_for_ui || exit 1

main='Vardel - Wersja 3.0'
ui press "$main" 'push button' Inne # its sub-menu opens
ui press "$main" 'push button' Ustawienia
settings=$(wait_for_window Ustawienia) || { echo "the settings window did not open"; exit 1; }
ui press Ustawienia 'push button' 'Kalendarz szkolny…'
school=$(wait_for_window 'Kalendarz szkolny') || { echo "\"Kalendarz szkolny…\" opened no window"; exit 1; }

# On the bus a list box is called by what it shows: none chosen at first, then the choice. Typing the
# name's first letters chooses it, as in any list box.
ui focus 'Kalendarz szkolny' 'combo box' '(nie wybrano)' || exit 1
type_text maz
ui wait 'Kalendarz szkolny' 'combo box' mazowieckie || { echo "typing \"maz\" did not choose mazowieckie"; exit 1; }

ui type 'Kalendarz szkolny' text 'Dni wolne od zajęć' '2026-11-31 Wycieczka' || exit 1
ui press 'Kalendarz szkolny' 'push button' Zapisz
box=$(wait_for_box_of "$vardel" 10 "$window") || { echo "a day that is no date was not refused"; exit 1; }
ui wait Vardel label \
    'Dzień wolny „2026-11-31 Wycieczka” nie zaczyna się datą w postaci rrrr-mm-dd (na przykład 2026-11-10).' ||
    { echo "the refusal does not name the day"; exit 1; }
press_in_box "$box" Return
if [ -e "$work/Ustawienia/Szkola.ini" ]; then
    echo "a refused day was written:"
    od -c "$work/Ustawienia/Szkola.ini" | head -n 5
    exit 1
fi

# Put right: 31 November becomes the 13th.
ui set-text 'Kalendarz szkolny' text 'Dni wolne od zajęć' '2026-11-13 Wycieczka' || exit 1
ui press 'Kalendarz szkolny' 'push button' Zapisz
wait_until_gone "$school" 5 || { echo "\"Zapisz\" did not close Kalendarz szkolny"; exit 1; }

printf '[Szkola]\r\nWojewodztwo=mazowieckie\r\n[Dni wolne]\r\nDzien1=2026-11-13 Wycieczka\r\n' >"$work/expected.ini"
if ! cmp "$work/expected.ini" "$work/Ustawienia/Szkola.ini"; then
    echo "Ustawienia/Szkola.ini differs from the choice:"
    od -c "$work/Ustawienia/Szkola.ini" | head -n 10
    exit 1
fi
ui press Ustawienia 'push button' Zamknij
wait_until_gone "$settings" 5 || { echo "Zamknij did not close the settings window"; exit 1; }
cmp "$work/settings-before.ini" "$work/Ustawienia/Ustawienia.ini"
echo "Kalendarz szkolny, opened from the settings window, refused a day that is no date and stored" \
    "mazowieckie and the day off in Ustawienia/Szkola.ini"
