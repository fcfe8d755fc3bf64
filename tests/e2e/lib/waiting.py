"""Waiting for what a test checks, never for a time: the twin of wait_until in scripts/lib/xvfb.sh."""
import time


class TimedOut(Exception):
    """A condition that did not come true in time; its text names the condition."""


def wait_until(seconds, what, condition, interval=0.05, passing=(LookupError, RuntimeError)):
    """Calls `condition` every `interval` s (the pause between two looks) until it returns anything
    but None or False, and returns that; raises TimedOut "timed out after N s waiting for <what>"
    when `seconds` have passed first. A condition that raises one of `passing` (a window or control
    gone from the accessibility bus meanwhile) counts as not yet true."""
    end = time.monotonic() + seconds
    while True:
        try:
            found = condition()
        except passing:
            found = None
        if found is not None and found is not False:
            return found
        if time.monotonic() >= end:
            raise TimedOut("timed out after %g s waiting for %s" % (seconds, what))
        time.sleep(interval)
