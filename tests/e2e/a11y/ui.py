#!/usr/bin/python3
"""Finds the running program's controls by their accessible role and name on the desktop's
accessibility bus, as a screen reader does, and acts on them or waits for what they show. For the
end-to-end scripts, through `ui` in scripts/lib/xvfb.sh:

  ui.py [-t SECONDS] wait WINDOW ROLE NAME         waits until the control shows
  ui.py [-t SECONDS] wait-disabled WINDOW ROLE NAME   waits until the control shows but takes no input
  ui.py [-t SECONDS] wait-enabled WINDOW ROLE NAME    waits until the control shows and takes input
  ui.py [-t SECONDS] focused WINDOW                prints the role and name of the control with the focus
  ui.py [-t SECONDS] wait-at WINDOW ROLE NAME X Y  waits until the control covers the window's point (X, Y)
  ui.py [-t SECONDS] wait-opening WINDOW ROLE NAME   waits until the control's parent shows but ends above
                                                   the control's lower edge: a sub-menu sliding open down
                                                   to that button, begun and not done
  ui.py [-t SECONDS] click WINDOW ROLE NAME        clicks the mouse in the middle of the control
  ui.py [-t SECONDS] press WINDOW ROLE NAME        the control's press action
  ui.py [-t SECONDS] focus WINDOW ROLE NAME        gives it the focus and waits until it has it
  ui.py [-t SECONDS] wait-focus WINDOW ROLE NAME   waits until it has the focus
  ui.py [-t SECONDS] wait-text WINDOW ROLE NAME TEXT   waits until it shows exactly TEXT
  ui.py [-t SECONDS] set-text WINDOW ROLE NAME TEXT    puts TEXT into it and waits until it shows it
  ui.py [-t SECONDS] wait-rows WINDOW ROLE NAME ROWS   waits until the table has exactly ROWS rows
  ui.py [-t SECONDS] wait-cell WINDOW ROLE NAME TEXT   waits until a cell of the table shows exactly TEXT
  ui.py [-t SECONDS] rows WINDOW ROLE NAME         prints the table's rows, a line each, its cells
                                                   parted by tabs
  ui.py [-t SECONDS] text WINDOW ROLE NAME         prints what it shows
  ui.py [-t SECONDS] activate WINDOW              gives the window the keys and waits until it is active
  ui.py [-t SECONDS] type WINDOW ROLE NAME TEXT [SHOWN]   focuses the control, types TEXT as a pupil
                                                   does and waits until it shows SHOWN (TEXT unless given)
  ui.py [-t SECONDS] tree WINDOW                   prints the window's tree, one control a line

WINDOW is a shown top-level window's whole title; ROLE is the role's name ("push button", "text").
Each waits at most SECONDS (10 unless given) and fails with "timed out after N s waiting for ...".
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
import waiting  # noqa: E402
from waiting import TimedOut  # noqa: E402


def wait_until(seconds, what, condition):
    """waiting.wait_until, an object gone from the bus (the program replaced it) counting as not yet."""
    return waiting.wait_until(seconds, what, condition, passing=(LookupError, RuntimeError, GLib.Error))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(title):
    """The shown top-level window of that title, of any program on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == title and showing(child):
                return child
    return None


def nodes(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from nodes(child, depth + 1)


# Roles whose many children are items (the calendar's days): looked into only for an item.
ITEM_ROLES = {"table cell", "table row header", "table column header", "list item"}
CONTAINER_ROLES = {"table", "list", "tree table"}


def find(node, role, name):
    here = node.getRoleName()
    if here == role and node.name == name and showing(node):
        return node
    if here in CONTAINER_ROLES and role not in ITEM_ROLES:
        return None
    for child in node:
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


FOUND = {}  # the controls found before, by window, role and name: looked at again first


def control(title, role, name):
    key = (title, role, name)
    known = FOUND.get(key)
    try:
        if known is not None and known.name == name and known.getRoleName() == role and showing(known) \
                and window(title) is not None:
            return known
    except (LookupError, RuntimeError, GLib.Error):
        pass
    top = window(title)
    found = None if top is None else find(top, role, name)
    if found is not None:
        FOUND[key] = found
    return found


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def focused(node):
    if node is None:
        return False
    node.clearCache()
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def active(title):
    top = window(title)
    return top is not None and top.getState().contains(pyatspi.STATE_ACTIVE)


def expect_text(seconds, node, what, expected):
    try:
        wait_until(seconds, "the %s to show %r" % (what, expected), lambda: text_of(node) == expected)
    except TimedOut as error:
        raise TimedOut("%s; it shows %r" % (error, text_of(node)))


def x_window(seconds, title):
    """The X window id of the shown window of that title."""
    pattern = "^" + re.escape(title) + "$"
    return wait_until(seconds, "the window " + title, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True, text=True).stdout.split())[0]


def activate(seconds, title):
    """Gives the window the keys, as a window manager would, unless the program has it active."""
    if active(title):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(seconds, title)], capture_output=True)
    wait_until(seconds, "the window %s to be active" % title, lambda: active(title))


def type_text(text):
    """As type_text in scripts/lib/xvfb.sh: a longer pause between keys for letters outside ASCII
    that are not on the Polish keyboard map."""
    delay = "40" if all(" " <= c <= "~" or c in "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ" for c in text) else "120"
    subprocess.run(["xdotool", "type", "--delay", delay, "--", text], check=True,
                   env=dict(os.environ, LC_ALL="C.UTF-8"))


def place(node, top):
    """The control's rectangle (x, y, width, height) in its window's own pixels."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = top.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x - origin.x, box.y - origin.y, box.width, box.height


def covers(node, top, x, y):
    left, upper, width, height = place(node, top)
    return showing(node) and left <= x < left + width and upper <= y < upper + height


def opening(node):
    """Whether the control's parent shows at least a row of pixels and ends above the control's lower
    edge, as a sub-menu does while it slides open down to its last button."""
    inner = node.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return inner.height > 0 and inner.y + inner.height < box.y + box.height


def table_rows(node):
    """The texts of the table's cells, row by row."""
    node.clearCache()
    table = node.queryTable()
    return [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)]


def shown_rows(node):
    return "".join("\n  " + " | ".join(row) for row in table_rows(node)) or " no row"


def disabled(node):
    if node is None:
        return None
    node.clearCache()
    return not node.getState().contains(pyatspi.STATE_SENSITIVE)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def main(args):
    seconds = 10.0
    if args[:1] == ["-t"]:
        seconds = float(args[1])
        args = args[2:]
    command, title = args[0], args[1]
    if command == "activate":
        activate(seconds, title)
        return
    if command == "focused":
        top = wait_until(seconds, "the window " + title, lambda: window(title))
        for node, _ in nodes(top):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.getRoleName() + ": " + node.name)
        return
    if command == "tree":
        top = wait_until(seconds, "the window " + title, lambda: window(title))
        for node, depth in nodes(top):
            print("  " * depth + node.getRoleName() + ": " + repr(node.name))
        return
    role, name = args[2], args[3]
    what = "%s \"%s\" in the window %s" % (role, name, title)
    found = wait_until(seconds, "the " + what, lambda: control(title, role, name))
    if command == "wait":
        pass
    elif command == "wait-disabled":
        wait_until(seconds, "the %s to be disabled" % what, lambda: disabled(control(title, role, name)))
    elif command == "wait-enabled":
        wait_until(seconds, "the %s to be enabled" % what, lambda: disabled(control(title, role, name)) is False)
    elif command == "wait-at":
        x, y = int(args[4]), int(args[5])
        try:
            wait_until(seconds, "the %s at (%d, %d)" % (what, x, y), lambda: covers(found, window(title), x, y))
        except TimedOut as error:
            raise TimedOut("%s; it lies at (%d, %d), %d x %d" % ((error,) + place(found, window(title))))
    elif command == "wait-opening":
        wait_until(seconds, "the parent of the %s to be opening" % what, lambda: opening(control(title, role, name)))
    elif command == "click":
        left, upper, width, height = place(found, window(title))
        subprocess.run(["xdotool", "mousemove", "--window", x_window(seconds, title), str(left + width // 2),
                        str(upper + height // 2), "click", "1"], check=True)
    elif command == "press":
        press(found)
    elif command in ("focus", "type"):
        activate(seconds, title)
        found.queryComponent().grabFocus()
        wait_until(seconds, "the focus on the " + what, lambda: focused(control(title, role, name)))
        if command == "type":
            type_text(args[4])
            expect_text(seconds, found, what, args[5] if len(args) > 5 else args[4])
    elif command == "wait-focus":
        wait_until(seconds, "the focus on the " + what, lambda: focused(control(title, role, name)))
    elif command == "wait-rows":
        rows = int(args[4])
        try:
            wait_until(seconds, "the %s to have %d rows" % (what, rows), lambda: found.queryTable().nRows == rows)
        except TimedOut as error:
            raise TimedOut("%s; it has %d" % (error, found.queryTable().nRows))
    elif command == "wait-cell":
        try:
            wait_until(seconds, "a cell of the %s to show %r" % (what, args[4]),
                       lambda: any(args[4] in row for row in table_rows(found)))
        except TimedOut as error:
            raise TimedOut("%s; it shows:%s" % (error, shown_rows(found)))
    elif command == "rows":
        for row in table_rows(found):
            print("\t".join(row))
    elif command == "text":
        print(text_of(found))
    elif command in ("wait-text", "set-text"):
        if command == "set-text":
            found.queryEditableText().setTextContents(args[4])
        expect_text(seconds, found, what, args[4])
    else:
        raise SystemExit("unknown command " + command)


def serve(requests, answers):
    """Answers one command a line, the display and each argument in base64, with its status and base64 of what it
    printed and said: `ui` of scripts/lib/xvfb.sh keeps one such process for a whole test."""
    import base64
    import contextlib
    import io

    def code(text):
        return base64.b64encode(text.encode()).decode() or "-"

    for line in requests:
        words = [base64.b64decode(word).decode() for word in line.split()]
        os.environ["DISPLAY"], args = words[0], words[1:]  # the caller's display, for xdotool
        out, err, status = io.StringIO(), io.StringIO(), 0
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                main(args)
            except TimedOut as error:
                print(error, file=sys.stderr)
                status = 1
            except SystemExit as end:
                status = 1 if end.code else 0
                if isinstance(end.code, str):
                    print(end.code, file=sys.stderr)
            except Exception as error:  # a control gone while it was used
                print("%s: %s" % (type(error).__name__, error), file=sys.stderr)
                status = 1
        answers.write("%d %s %s\n" % (status, code(out.getvalue()), code(err.getvalue())))
        answers.flush()


if __name__ == "__main__":
    if sys.argv[1:] == ["serve"]:
        serve(sys.stdin, sys.stdout)
        sys.exit(0)
    try:
        main(sys.argv[1:])
    except TimedOut as error:
        print(error, file=sys.stderr)
        sys.exit(1)
