#!/usr/bin/env bash
# The real program counts a term's average as the school does, and a screen reader hears it: a test
# (the day's "Sprawdzian:" names the lesson) weighs 3, an ordinary mark 1, so a test's 4 and an
# ordinary 6 of the first term make 4,50, where a plain mean would say 5,00. Through the side menu,
# "Statystyki" → "Średnie ocen" opens the window; the cell of Matematyka under the heading "Średnia –
# I okres" is read on the accessibility bus with its column's heading, and so is the predicted mark.
# On "Co muszę dostać?" the lowest test mark that makes Fizyka a six is named, and typed in it makes the
# predicted mark a six. Nothing of it is written. Argument: the folder of the built programs.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/averages.sh"

lay_quiet_folder "$1"

# The school year the window opens at, the one of today: its first term's October and its second
# term's March (the second term begins on the first Monday from 15 January), and today's term.
read -r october march term < <(/usr/bin/python3 - <<'EOF'
import datetime
today = datetime.date.today()
def first_day_of_classes(year):
    first = datetime.date(year, 9, 1)
    return first if first.weekday() <= 3 else first + datetime.timedelta(days=7 - first.weekday())
start = today.year if today >= first_day_of_classes(today.year) else today.year - 1
second = datetime.date(start + 1, 1, 15)
second += datetime.timedelta(days=(7 - second.weekday()) % 7)
print("%d-10-01 %d-03-02 %s" % (start, start + 1, "I" if today < second else "II"))
EOF
)
{
    diary_records record "$october" --test 'Matematyka – ułamki' --lesson Matematyka '4' --lesson Fizyka '5'
    diary_records record "${october%01}02" --lesson Matematyka '6 +'
    diary_records record "$march" --lesson Matematyka '2' --lesson Fizyka '4.5'
} >"$work/dane.ekd"
open_averages_window || exit 1

# A cell of the table named $1 as a screen reader reads it: the row whose first cell is $2, the
# column whose heading is $3; prints "heading: cell" once the table shows the row, or once the cell
# shows $4 when that is given.
read_cell() {
    /usr/bin/python3 - "$1" "$2" "$3" "${4:-}" "$here" <<'EOF'
import sys
sys.path.insert(0, sys.argv[5] + "/a11y")
import ui

name, subject, heading, awaited = sys.argv[1:5]

def cell():
    table = ui.control("Średnie ocen", "table", name)
    if table is None:
        return None
    grid = table.queryTable()
    for row in range(grid.nRows):
        if grid.getAccessibleAt(row, 0).name != subject:
            continue
        for column in range(grid.nColumns):
            head = grid.getColumnHeader(column)
            if head is not None and head.name == heading:
                text = grid.getAccessibleAt(row, column).name
                return "%s: %s" % (head.name, text) if not awaited or text == awaited else None
    return None

try:
    print(ui.wait_until(10, "the cell %s of %s" % (heading, subject), cell))
except ui.TimedOut as error:
    sys.exit(str(error))
EOF
}

subjects='Oceny z przedmiotów'
first_term=$(read_cell "$subjects" Matematyka 'Średnia – I okres') || exit 1
if [ "$first_term" != 'Średnia – I okres: 4,50' ]; then
    echo "Matematyka's first term was read as \"$first_term\", not \"Średnia – I okres: 4,50\" (test 4 weighing 3, 6 weighing 1)"
    exit 1
fi
# Term 2 holds a 2 alone; the year (12 + 6 + 2) / 5 = 4,00 predicts a 4.
predicted=$(read_cell "$subjects" Matematyka 'Przewidywana ocena roczna') || exit 1
[ "$predicted" = 'Przewidywana ocena roczna: 4' ] || { echo "the predicted year's mark was read as \"$predicted\""; exit 1; }
fizyka=$(read_cell "$subjects" Fizyka 'Średnia – II okres') || exit 1
[ "$fizyka" = 'Średnia – II okres: brak średniej' ] || { echo "Fizyka's second term (4.5 alone) was read as \"$fizyka\""; exit 1; }

# "Co muszę dostać?" for the first subject, Fizyka (a 5 of weight 1): a test of 6- (5,75, weight 3)
# in today's term makes the year 22,25 / 4 = 5,56, a six; 5+ would make 5,38.
ui press 'Średnie ocen' 'push button' 'Co muszę dostać?'
ui wait 'Średnie ocen' label "Najniższa ocena ze sprawdzianu ($term okres), z którą przewidywana ocena roczna wzrośnie z 5 na 6: 6-"
type_into 'Średnie ocen' 'Nowa ocena' '6-'
ui press 'Średnie ocen' 'push button' Dodaj
read_cell 'Średnie z dopisanymi ocenami' 'Z dopisanymi ocenami' 'Przewidywana ocena roczna' 6 >/dev/null || exit 1

close_averages_keeping_diary "$averages" || exit 1
[ ! -e "$work/Ustawienia/Oceny.ini" ] || { echo "the window wrote Ustawienia/Oceny.ini"; exit 1; }
echo "Średnie ocen showed Matematyka's weighted first term 4,50 to the accessibility bus; dane.ekd as laid"
