"""The question about a picture left by a crash, on a real X display, answered with real key
presses and pointer clicks. recovery_start_probe does what the program does at start about such
pictures; the recovery file is written here from its documented format, so that the format is
checked from outside the code that reads it."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "recovery_start_probe"

# A picture with spaces at line ends, an empty line and Windows-1252 accents.
PICTURE = b"  ====\r\n  =  = \xe9t\xe9 \r\n\r\n  ===="
FILE_NAME = "recovery-4242-0123456789abcdef.vivurovad"


def fnv1a64(data, hash=0xCBF29CE484222325):
    for byte in data:
        hash = ((hash ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return hash


def recovery_file(source, written_ms, picture):
    source = source.encode("utf-8")
    header = (b"vivurovad-recovery 1\n" + b"source %d\n" % len(source) + source +
              b"\nwritten %d\n" % written_ms + b"picture %d\n" % len(picture))
    return header + b"check %016x\n" % fnv1a64(picture, fnv1a64(header)) + picture


class RecoveryQuestion(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="vivurovad-state-")
        self.addCleanup(shutil.rmtree, self.state, True)
        self.folder = os.path.join(self.state, "vivurovad")
        os.mkdir(self.folder, 0o700)
        self.path = os.path.join(self.folder, FILE_NAME)
        self.bytes = recovery_file("/home/u/dessin.txt", int(time.time() * 1000), PICTURE)
        with open(self.path, "wb") as f:
            f.write(self.bytes)
        self.report = os.path.join(self.state, "report.txt")
        for name, value in (("XDG_STATE_HOME", self.state), ("RECOVERY_PROBE_REPORT", self.report)):
            self.addCleanup(self.restore, name, os.environ.get(name))
            os.environ[name] = value

    @staticmethod
    def restore(name, value):
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value

    def start(self):
        """The probe, once its question is on the screen."""
        session = XSession(PROGRAM)
        self.addCleanup(session.close)
        self.wait_for_line("button ")
        return session

    def lines(self):
        if not os.path.exists(self.report):
            return []
        with open(self.report, encoding="utf-8") as f:
            return f.read().splitlines()

    def wait_for_line(self, start, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self.lines():
                if line.startswith(start):
                    return line
            time.sleep(0.1)
        raise AssertionError("the probe never said %r; it said %r" % (start, self.lines()))

    def button(self, text):
        for line in self.lines():
            if line.startswith("button "):
                name, x, y = line[len("button "):].rsplit(" ", 2)
                if name == text:
                    return int(x), int(y)
        raise AssertionError("no button %r in %r" % (text, self.lines()))

    def end(self, session):
        self.wait_for_line("end")
        self.assertEqual(session.program.wait(15), 0)
        return [line for line in self.lines() if not line.startswith("button ")]

    def test_enter_recovers_the_picture_exactly(self):
        session = self.start()
        self.assertEqual(sorted(line.rsplit(" ", 2)[0] for line in self.lines()),
                         ["button Plus tard", "button Récupérer", "button Supprimer"])
        session.keys("Return")
        self.assertEqual(self.end(session), ["Recover " + PICTURE.hex(), "end"])
        # Taken over by the program that recovered it, then removed at its clean end.
        self.assertEqual(os.listdir(self.folder), [])

    def test_escape_keeps_it_and_the_next_start_deletes_it_with_a_click(self):
        session = self.start()
        session.keys("Escape")
        self.assertEqual(self.end(session), ["Later", "end"])
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), self.bytes)
        session.close()

        session = self.start()
        session.click(*self.button("Supprimer"))
        self.assertEqual(self.end(session), ["Delete", "end"])
        self.assertEqual(os.listdir(self.folder), [])

    def test_plus_tard_clicked_keeps_it(self):
        session = self.start()
        session.click(*self.button("Plus tard"))
        self.assertEqual(self.end(session), ["Later", "end"])
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), self.bytes)


if __name__ == "__main__":
    unittest.main()
