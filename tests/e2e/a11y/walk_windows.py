#!/usr/bin/python3
"""Reads the running Vardel through the desktop's accessibility bus, as a screen reader does.

Walks the accessible tree of the main window and of each secondary window, opened by pressing its
side-menu buttons through the accessibility interface's action; fails on a focusable control without
a name, a control present in the tree though not shown, or a check box that does not tell whether it
is ticked. Then presses "Wpis" -> "Najbliższy sprawdzian" and waits for its result box.
Prints one line per window: its title and how many nodes it has.
"""
import subprocess
import sys
import time

import pyatspi

# Parts of a table read through the table itself; scroll bars of a text field, hidden while its text
# fits, belong to the field.
ITEM_ROLES = {"table cell", "table row header", "table column header"}
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "spin button",
                 "combo box", "label", "table", "list", "slider", "page tab", "menu item", "image"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(find, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)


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
        end = time.time() + 3
        while ticked(box) != expected and time.time() < end:
            time.sleep(0.1)
        if ticked(box) != expected:
            return False
    return True


def check(title, top):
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
        if role in CONTROL_ROLES and not states.contains(pyatspi.STATE_SHOWING):
            problems.append("present though not shown: " + path)
        if role == "check box" and not tells_ticked(node):
            problems.append("a check box that does not tell whether it is ticked: " + path)
    if problems:
        fail(title + ":\n  " + "\n  ".join(problems))
    print("%s: %d nodes, every control named and shown" % (title, count))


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
]
for main_button, item, title in SECONDARY:
    press(main, main_button)
    press(main, item)
    opened = wait_for(lambda: window(title), "window " + title)
    time.sleep(0.3)
    check(title, opened)
    if title == "O programie...":  # the sign-up page too
        press(opened, "Rejestracja")
        time.sleep(0.5)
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
