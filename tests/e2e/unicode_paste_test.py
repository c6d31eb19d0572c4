"""A diagram drawn with Unicode's box-drawing characters, copied in another program, pasted
into the real program under Xvfb with real X events: it lands as the picture's ASCII lines
and saves as Windows-1252 bytes."""

import os
import sys
import time
import unittest

from clipboard_owner import ClipboardOwner
from x_session import XSession, cell_centre, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

DIAGRAM = "╭──────╮\n│ café │──▶\n╰══════╯\n"


class UnicodePasteWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)

    def test_a_unicode_box_from_another_program_lands_as_ascii_lines_and_saves(self):
        owner = ClipboardOwner(self.session.display, DIAGRAM)
        self.addCleanup(owner.close)
        session = self.session
        session.move(*cell_centre(self.grid, 3, 2))
        time.sleep(0.3)
        session.keys("ctrl+v")
        time.sleep(0.5)
        session.keys("Return")  # lands the floating block
        time.sleep(0.3)
        saved = session.save_as(os.path.join(session.home, "colle.txt"))
        self.assertEqual(saved, saved_picture(["", "", "   +------+",
                                               "   | caf\u00e9 |-->",
                                               "   +------+"]))


if __name__ == "__main__":
    unittest.main()
