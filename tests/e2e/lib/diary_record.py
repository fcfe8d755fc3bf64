#!/usr/bin/python3
"""Diary records for the end-to-end tests, written and read as the program's file holds them: 666
bytes, each field a length byte and its Windows-1250 text (the date key 10 characters, the test and
the quizzes 20 each, then eight subjects and eight mark fields of 20, the note "Inne" 255). The one
writer and reader of the tests' records, for Python and, through its command line, for the scripts
(`diary_records` in scripts/lib/xvfb.sh):

  diary_record.py record KEY [--test T] [--quiz1 T] [--quiz2 T] [--lesson SUBJECT MARKS]... [--note T]
      writes one record to standard output; the lessons fill rows 1, 2, ... in their order
  diary_record.py field [--stored] FILE N NAME
      prints the text of the field NAME of record N (from 0) of FILE, in UTF-8; with --stored, its
      bytes as the file holds them (Windows-1250, CR LF between a note's lines)
  diary_record.py span FILE N FIRST LAST
      writes the bytes of the fields FIRST to LAST of record N as they lie in FILE, length bytes and
      the zeros behind the texts included; as many as the file holds there

FILE "-" is standard input. NAME: key, test, quiz1, quiz2, subject1..subject8, mark1..mark8, note.
"""
import argparse
import sys

SIZE = 666
KEY, TEST, SUBJECT1, MARK1, NOTE = 0, 11, 74, 242, 410

# Each field's offset (of its length byte) and its width in stored bytes, in record order.
FIELDS = {"key": (KEY, 10), "test": (TEST, 20), "quiz1": (TEST + 21, 20), "quiz2": (TEST + 42, 20)}
FIELDS.update(("subject%d" % row, (SUBJECT1 + 21 * (row - 1), 20)) for row in range(1, 9))
FIELDS.update(("mark%d" % row, (MARK1 + 21 * (row - 1), 20)) for row in range(1, 9))
FIELDS["note"] = (NOTE, 255)


def record(key, test="", quiz1="", quiz2="", lessons=(), note=""):
    """One record: the lessons are (subject, marks) pairs for rows 1, 2, ...; every other byte zero."""
    data = bytearray(SIZE)

    def put(name, text):
        offset, width = FIELDS[name]
        stored = text.encode("cp1250")
        if len(stored) > width:
            raise ValueError("%r is %d bytes, more than the %s field's %d" % (text, len(stored), name, width))
        data[offset] = len(stored)
        data[offset + 1:offset + 1 + len(stored)] = stored

    put("key", key)
    put("test", test)
    put("quiz1", quiz1)
    put("quiz2", quiz2)
    if len(lessons) > 8:
        raise ValueError("a record holds eight lessons, not %d" % len(lessons))
    for row, (subject, marks) in enumerate(lessons, 1):
        put("subject%d" % row, subject)
        put("mark%d" % row, marks)
    put("note", note)
    return bytes(data)


def stored(data, offset):
    """The stored bytes of the field at `offset` of one record, as many as its length byte says."""
    return data[offset + 1:offset + 1 + data[offset]]


def field(data, offset):
    """The text of the field at `offset` of one record."""
    return stored(data, offset).decode("cp1250")


def records(data):
    """The whole records of a diary file's bytes."""
    return [data[at:at + SIZE] for at in range(0, len(data) - SIZE + 1, SIZE)]


def read(name):
    if name == "-":
        return sys.stdin.buffer.read()
    with open(name, "rb") as file:
        return file.read()


def main(args):
    parser = argparse.ArgumentParser(prog="diary_record.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    write = commands.add_parser("record", help="write one record")
    write.add_argument("key")
    for name in ("test", "quiz1", "quiz2", "note"):
        write.add_argument("--" + name, default="")
    write.add_argument("--lesson", nargs=2, action="append", default=[], metavar=("SUBJECT", "MARKS"))
    one = commands.add_parser("field", help="print a field of a record")
    one.add_argument("--stored", action="store_true")
    span = commands.add_parser("span", help="write the bytes of fields of a record")
    for command in (one, span):
        command.add_argument("file")
        command.add_argument("index", type=int)
    one.add_argument("name", choices=FIELDS)
    span.add_argument("first", choices=FIELDS)
    span.add_argument("last", choices=FIELDS)
    given = parser.parse_args(args)

    out = sys.stdout.buffer
    if given.command == "record":
        out.write(record(given.key, given.test, given.quiz1, given.quiz2, given.lesson, given.note))
        return
    data = read(given.file)[SIZE * given.index:SIZE * (given.index + 1)]
    if given.command == "field":
        offset = FIELDS[given.name][0]
        if len(data) <= offset:
            raise SystemExit("record %d of %s has no field %s" % (given.index, given.file, given.name))
        out.write(stored(data, offset) if given.stored else field(data, offset).encode())
    else:
        start = FIELDS[given.first][0]
        end = FIELDS[given.last][0] + FIELDS[given.last][1] + 1
        out.write(data[start:end])


if __name__ == "__main__":
    main(sys.argv[1:])
