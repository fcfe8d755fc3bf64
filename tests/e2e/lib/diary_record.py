"""Diary records for the end-to-end tests, written and read as the program's file holds them: 666
bytes, each field a length byte and its Windows-1250 text (the date key 10 characters, the test and
the quizzes 20 each, then eight subjects and eight mark fields of 20)."""

KEY, TEST, SUBJECT1, MARK1 = 0, 11, 74, 242


def record(key, test="", quiz1="", quiz2="", lessons=()):
    data = bytearray(666)

    def put(offset, capacity, text):
        stored = text.encode("cp1250")
        assert len(stored) <= capacity, text
        data[offset] = len(stored)
        data[offset + 1:offset + 1 + len(stored)] = stored

    put(KEY, 10, key)
    for index, text in enumerate((test, quiz1, quiz2)):
        put(TEST + 21 * index, 20, text)
    for row, (subject, marks) in enumerate(lessons):
        put(SUBJECT1 + 21 * row, 20, subject)
        put(MARK1 + 21 * row, 20, marks)
    return bytes(data)


def field(data, offset):
    """The text of the field at `offset` of one record."""
    return data[offset + 1:offset + 1 + data[offset]].decode("cp1250")


def records(data):
    """The whole records of a diary file's bytes."""
    return [data[at:at + 666] for at in range(0, len(data) - 665, 666)]
