#!/usr/bin/python3
"""Reads the running Vardel through the desktop's accessibility bus, as a screen reader does.

Walks the accessible tree of the main window and of each secondary window, opened by pressing its
side-menu buttons through the accessibility interface's action; fails on a focusable control without
a name, a control present in the tree though not shown, or a check box that does not tell whether it
is ticked (a closed drop-down's own list is its popup and counts as shown). Then presses "Wpis" -> "Najbliższy sprawdzian" and waits for its result box.
Prints one line per window: its title and how many nodes it has.
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from waiting import TimedOut, wait_until  # noqa: E402

# Parts of a table read through the table itself; scroll bars of a text field, hidden while its text
# fits, belong to the field.
ITEM_ROLES = {"table cell", "table row header", "table column header"}
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "spin button",
                 "combo box", "label", "table", "list", "slider", "page tab", "menu item", "image"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(find, what, seconds=15):
    try:
        return wait_until(seconds, what, find)
    except TimedOut as error:
        fail(str(error))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vardel":
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def nodes(node, path=""):
    here = path + "/" + (node.getRoleName() + ":" + (node.name or "?"))
    yield node, here
    for child in node:
        if child is not None:
            yield from nodes(child, here)


def ticked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def tells_ticked(box):
    """Pressed twice through its action, the box's checked state must flip and flip back."""
    before = ticked(box)
    action = box.queryAction()
    for expected in (not before, before):
        action.doAction(0)
        try:
            wait_until(3, "the box ticked: %s" % expected, lambda: ticked(box) == expected)
        except TimedOut:
            return False
    return True


def problems_of(top):
    problems = []
    count = 0
    for node, path in nodes(top):
        count += 1
        role = node.getRoleName()
        states = node.getState()
        if role in ITEM_ROLES:
            continue
        if states.contains(pyatspi.STATE_FOCUSABLE) and not node.name:
            problems.append("focusable without a name: " + path)
        # A closed drop-down's list is its popup: there, named, though not shown until it opens.
        popup_of_combo = role == "list" and path.rsplit("/", 2)[-2].startswith("combo box:")
        if role in CONTROL_ROLES and not states.contains(pyatspi.STATE_SHOWING) and not popup_of_combo:
            problems.append("present though not shown: " + path)
        if role == "check box" and not tells_ticked(node):
            problems.append("a check box that does not tell whether it is ticked: " + path)
    return problems, count


def check(title, top):
    """A window just shown may still be laying out its controls: it is looked at again until it has
    no problem, for at most 5 s, and its last problems are reported."""
    found = []

    def clean():
        found[:] = [problems_of(top)]
        return not found[0][0]

    try:
        wait_until(5, "the window " + title + " to show every control named", clean)
    except TimedOut:
        fail(title + ":\n  " + "\n  ".join(found[0][0]))
    print("%s: %d nodes, every control named and shown" % (title, found[0][1]))


def button(top, name):
    for node, _ in nodes(top):
        if node.getRoleName() == "push button" and node.name == name and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def press(top, name):
    found = wait_for(lambda: button(top, name), "button " + name)
    action = found.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


main = wait_for(lambda: window("Vardel - Wersja 3.0"), "main window")
check("Vardel - Wersja 3.0", main)

# Each secondary window: the main button, its sub-menu's button, the window's title.
SECONDARY = [
    ("Inne", "Ustaw Plan lekcji", "Ustaw Plan Lekcji"),
    ("Inne", "Ustawienia", "Ustawienia"),
    ("Pomoc", "O programie", "O programie..."),
    ("Wpis", "Drukuj wpis", "Drukuj wpis"),
    ("Statystyki", "Średnie ocen", "Średnie ocen"),
    ("Statystyki", "Sprawdziany", "Sprawdziany"),
    ("Statystyki", "Szukaj w dzienniku", "Szukaj w dzienniku"),
    ("Statystyki", "Eksport", "Eksport"),
    ("Wpis", "Zadania domowe", "Zadania domowe"),
    ("Wpis", "Dodaj zadanie", "Nowe zadanie domowe"),
]
for main_button, item, title in SECONDARY:
    press(main, main_button)
    press(main, item)
    opened = wait_for(lambda: window(title), "window " + title)
    check(title, opened)
    if title == "O programie...":  # the sign-up page too
        press(opened, "Rejestracja")
        wait_for(lambda: button(opened, "Wyślij"), "the sign-up page's button Wyślij")
        check(title + " (rejestracja)", window(title))
    key("Escape")
    wait_for(lambda: None if window(title) else True, "closing of " + title)

# A command through the accessibility interface: its result box appears.
press(main, "Wpis")
press(main, "Najbliższy sprawdzian")
box = wait_for(lambda: window("Vardel"), "result box of Najbliższy sprawdzian")
text = " ".join(node.name for node, _ in nodes(box) if node.getRoleName() == "label" and node.name)
print("Najbliższy sprawdzian answered: " + text)
key("Return")
