"""Undo and redo, and the guard on quitting, in the real program under Xvfb with real X
events: a right-drag draws a line, Ctrl+Z takes it away and Ctrl+Y and Ctrl+Shift+Z
bring it back, checked on the screen's pixels; Quitter then asks about the unsaved
picture, and each answer does what it says."""

import os
import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class UndoRedoWithRealKeys(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.start, self.end = (3, 2), (21, 9)
        self.cells = [self.start] + line_cells(*self.start, *self.end)

    def centre(self, col, row):
        return (self.grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2,
                self.grid[1] + row * CELL_HEIGHT + 7)

    def inked_cells(self):
        shot = self.session.screenshot()
        return [cell for cell in self.cells
                if shot.dark_pixels_in(self.grid[0] + cell[0] * CELL_WIDTH,
                                       self.grid[1] + cell[1] * CELL_HEIGHT,
                                       CELL_WIDTH, CELL_HEIGHT) > 0]

    def draw_line(self):
        session = self.session
        session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        session.drag(self.centre(*self.start), self.centre(*self.end), button=3)
        self.assertEqual(self.inked_cells(), self.cells)

    def press(self, key):
        self.session.move(*self.centre(40, 15))
        self.session.keys(key)
        time.sleep(0.4)

    def test_undo_and_both_redo_keys(self):
        self.draw_line()
        self.press("ctrl+z")
        self.assertEqual(self.inked_cells(), [], "Ctrl+Z left ink")
        self.press("ctrl+y")
        self.assertEqual(self.inked_cells(), self.cells, "Ctrl+Y did not bring the line back")
        self.press("ctrl+z")
        self.press("ctrl+shift+z")
        self.assertEqual(self.inked_cells(), self.cells, "Ctrl+Shift+Z did not redo")
        # Undone back to the start, the picture is unchanged: Quitter asks nothing.
        self.press("ctrl+z")
        self.session.choose_quitter()
        self.assertEqual(self.session.program.wait(15), 0)

    def test_quitting_with_unsaved_changes_asks_first(self):
        session = self.session
        self.draw_line()
        session.choose_quitter()
        time.sleep(1.0)
        session.keys("Escape")  # Annuler: the program goes on with the picture
        time.sleep(1.0)
        self.assertTrue(session.running(), "Annuler ended the program")
        self.assertEqual(self.inked_cells(), self.cells)

        session.choose_quitter()
        time.sleep(1.0)
        session.keys("e")  # Enregistrer: the picture has no file yet, so the dialog asks
        time.sleep(1.0)
        path = os.path.join(session.home, "avant-de-quitter.txt")
        session.keys("ctrl+a")
        session.type_text(path)
        session.keys("Return")
        self.assertEqual(session.program.wait(15), 0, "a save on quitting must end the program")
        lines = [""] * 20
        for col, row in self.cells:
            lines[row] = lines[row].ljust(col) + "="
        with open(path, "rb") as saved:
            self.assertEqual(saved.read(), "\r\n".join(lines).encode("cp1252"))


if __name__ == "__main__":
    unittest.main()
