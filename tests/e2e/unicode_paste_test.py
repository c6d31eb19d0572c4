"""A diagram drawn with Unicode's box-drawing characters, copied in another program and pasted
into the real program under Xvfb with real X events, or dropped on its canvas by an XDND source
(xdnd_source.py): it lands as the picture's ASCII lines and saves as Windows-1252 bytes, each
character the code page lacks as "?"."""

import os
import sys
import time
import unittest

from clipboard_owner import ClipboardOwner
from x_session import XSession, cell_centre, saved_picture
from xdnd_source import XdndSource

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

DIAGRAM = "╭──────╮\n│ café │──▶\n╰══════╯\n"
LANDED = ["   +------+", "   | caf\u00e9 |-->", "   +------+"]
# The diagram as a comment in another program's source, indented, with Windows line breaks.
COMMENT = "    // ╭──╮\r\n    //\r\n    // │ →\r\n"
UNCOMMENTED = ["+--+", "", "| >"]
# A diagram with characters Windows-1252 lacks (日, Ā) beside one it holds (€).
LACKING = "╭─日─╮\n│Ā €│\n"
LACKING_LANDED = ["+-?-+", "|? \u20ac|"]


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
        self.assertEqual(saved, saved_picture(["", ""] + LANDED))

    def test_a_unicode_box_dropped_on_the_canvas_lands_there_as_ascii_lines(self):
        source = XdndSource(self.session.display)
        self.addCleanup(source.close)
        session = self.session
        x, y = cell_centre(self.grid, 3, 4)
        session.move(x, y)
        source.drop_text(int(session.window), x, y, DIAGRAM)
        time.sleep(0.5)
        session.move(*cell_centre(self.grid, 40, 15))
        session.focus_window()
        session.keys("Return")  # lands the floating block
        time.sleep(0.3)
        saved = session.save_as(os.path.join(session.home, "depose.txt"))
        self.assertEqual(saved, saved_picture(["", "", "", ""] + LANDED))

    def paste_in_both_modes(self, text, keys, draw_cell, caret_row, name):
        """Another program's text pasted with keys in draw mode at draw_cell (the block landed),
        then in text mode at the start of caret_row; the bytes saved to name."""
        owner = ClipboardOwner(self.session.display, text)
        self.addCleanup(owner.close)
        session = self.session
        session.move(*cell_centre(self.grid, *draw_cell))
        time.sleep(0.3)
        session.keys(keys)
        time.sleep(0.5)
        session.keys("Return")  # lands the floating block
        time.sleep(0.3)
        session.click(self.grid[0] - 80 + 56, self.grid[1] - 8 + 20)  # text mode
        time.sleep(0.3)
        session.click(*cell_centre(self.grid, 0, caret_row))  # the caret
        time.sleep(0.3)
        session.keys(keys)
        time.sleep(0.5)
        return session.save_as(os.path.join(session.home, name))

    def test_ctrl_shift_v_pastes_a_comment_from_another_program_without_its_markers(self):
        saved = self.paste_in_both_modes(COMMENT, "ctrl+shift+v", (2, 1), 6, "commentaire.txt")
        landed = ["", "  +--+", "", "  | >", "", ""] + UNCOMMENTED  # in draw, then in text mode
        self.assertEqual(saved.split(b"\r\n")[:9], [row.encode("cp1252") for row in landed])

    def test_characters_windows_1252_lacks_come_in_as_question_marks_in_either_mode(self):
        saved = self.paste_in_both_modes(LACKING, "ctrl+v", (1, 1), 4, "remplaces.txt")
        landed = [""] + [" " + row for row in LACKING_LANDED] + [""] + LACKING_LANDED
        self.assertEqual(saved.split(b"\r\n")[:6], [row.encode("cp1252") for row in landed])


if __name__ == "__main__":
    unittest.main()
