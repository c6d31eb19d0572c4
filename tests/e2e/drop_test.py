"""Files dropped on the real program under Xvfb by an XDND source, as a file manager drops
them (xdnd_source.py), with the pointer moved there by real X events: of the files dropped, the
first opens as Ouvrir opens it, fitting question included."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession
from xdnd_source import XdndSource

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

BIG = [bytes([65 + row % 26]) * 80 for row in range(30)]
FITTED = [line[:60] for line in BIG[:20]]


class DropOnTheWindow(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="vivurovad-drop-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.source = XdndSource(self.session.display)
        self.addCleanup(self.source.close)

    def write(self, name, lines):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(b"\r\n".join(lines))
        return path

    def test_of_several_dropped_files_the_first_opens_as_ouvrir_opens_it(self):
        first = self.write("premier dessin.txt", BIG)  # a space: the URI escapes it
        second = self.write("second.txt", [b"second"])
        session = self.session
        grid = session.screenshot().find_white_area(400, 250)
        x, y = grid[0] + 20 * CELL_WIDTH, grid[1] + 8 * CELL_HEIGHT
        session.move(x, y)
        self.source.drop(int(session.window), x, y, [first, second])

        session.answer_box("Boîte message", "Return")  # the fitting question: OK
        saved = session.save_as(os.path.join(session.home, "depose.txt"))
        self.assertEqual(saved.split(b"\r\n"), FITTED)


if __name__ == "__main__":
    unittest.main()
