#!/usr/bin/python3
"""Calendar items for the end-to-end tests, read and edited with python3-icalendar, a parser other
than the program's own, and a calendar server's multistatus answer laid out as files. The shell's
side is tests/e2e/lib/caldav.sh:

  caldav.py items PATH
      prints one line "KIND UID" for each VTODO and VEVENT in the *.ics files of the folder PATH
      (or the one file PATH), sorted: the same UID twice is a duplicate
  caldav.py value PATH UID PROPERTY
      prints the value of PROPERTY of the item UID: a date as yyyy-mm-dd, categories joined by ",",
      a text unescaped; "" when the item has no such property; fails unless exactly one item has
      that UID
  caldav.py edit FILE PROPERTY=VALUE...
      sets each PROPERTY to VALUE as the file would write it (an empty VALUE removes it; SEQUENCE
      goes one up and LAST-MODIFIED becomes now) of the one item in FILE and writes the file again, as another calendar program
      would, through a temporary file renamed over it
  caldav.py multistatus DEST
      reads a REPORT answer with calendar-data from standard input and writes each item into the
      folder DEST under the last part of its address; prints those names
"""
import datetime
import glob
import os
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

import icalendar

KINDS = ("VTODO", "VEVENT")


def files(path):
    return [path] if os.path.isfile(path) else sorted(glob.glob(os.path.join(path, "*.ics")))


def calendar(name):
    with open(name, "rb") as file:
        return icalendar.Calendar.from_ical(file.read())


def components(path):
    """(file name, component) for every item of the files of `path`."""
    for name in files(path):
        for component in calendar(name).walk():
            if component.name in KINDS:
                yield name, component


def text(value):
    if value is None:
        return ""
    if isinstance(value, list):
        return ",".join(text(one) for one in value)
    if isinstance(value, icalendar.prop.vCategory):
        return ",".join(str(one) for one in value.cats)
    if hasattr(value, "dt"):
        moment = value.dt
        return moment.isoformat() if isinstance(moment, datetime.datetime) else moment.strftime("%Y-%m-%d")
    return str(value)


def items(path):
    lines = sorted("%s %s" % (component.name, component.get("UID")) for _, component in components(path))
    print("\n".join(lines))


def value(path, uid, name):
    found = [component for _, component in components(path) if str(component.get("UID")) == uid]
    if len(found) != 1:
        sys.exit("%d items with the UID %s in %s, not one" % (len(found), uid, path))
    print(text(found[0].get(name)))


def edit(name, changes):
    whole = calendar(name)
    [item] = [component for component in whole.walk() if component.name in KINDS]
    for change in changes:
        key, _, new = change.partition("=")
        if key in item:
            del item[key]
        if new:
            item.add(key, icalendar.cal.types_factory.from_ical(key, new))
    sequence = int(item.get("SEQUENCE", 0)) + 1
    for key in ("SEQUENCE", "LAST-MODIFIED"):
        if key in item:
            del item[key]
    item.add("SEQUENCE", sequence)
    item.add("LAST-MODIFIED", datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0))
    temporary = name + ".tmp"
    with open(temporary, "wb") as file:
        file.write(whole.to_ical())
    os.replace(temporary, name)


def multistatus(dest):
    answer = ElementTree.fromstring(sys.stdin.buffer.read())
    space = {"d": "DAV:", "c": "urn:ietf:params:xml:ns:caldav"}
    for response in answer.findall("d:response", space):
        href = response.findtext("d:href", namespaces=space)
        data = response.findtext(".//c:calendar-data", namespaces=space)
        if data is None:
            continue
        name = os.path.basename(urllib.parse.unquote(href))
        with open(os.path.join(dest, name), "w", encoding="utf-8", newline="") as file:
            file.write(data)
        print(name)


def main(args):
    if args[:1] == ["items"] and len(args) == 2:
        items(args[1])
    elif args[:1] == ["value"] and len(args) == 4:
        value(*args[1:])
    elif args[:1] == ["edit"] and len(args) >= 3:
        edit(args[1], args[2:])
    elif args[:1] == ["multistatus"] and len(args) == 2:
        multistatus(args[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
