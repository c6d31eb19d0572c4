"""The Édition menu's clipboard items take their keys while the menu is open, in the real program
under Xvfb with real X events: with the menu opened from the keyboard, Ctrl+A selects the whole
grid, Ctrl+X cuts it and Ctrl+V brings it back as a floating block that Enter lands, checked on
the screen's pixels; in text mode Ctrl+A and Ctrl+X in the open menu empty the text.

Found by the random run (random_run.py): GCC's undefined-behaviour instrumentation mistook the
object of a call through a pointer to member function, which the items' handler made, for a
register's leftover, and the sanitizer build crashed on Ctrl+A with the menu open."""

import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class EditMenuKeys(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.windows_at_start = len(self.session.visible_windows(".*"))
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

    def menu_shown(self):
        """Whether a menu is open: one more window shown than at the start."""
        return len(self.session.visible_windows(".*")) > self.windows_at_start

    def key_in_open_edit_menu(self, key):
        session = self.session
        session.focus_window()
        session.keys("alt+f")
        session.wait_until(self.menu_shown, "Alt+F opened no menu")
        session.keys("Right")  # Fichier to Édition
        time.sleep(0.5)
        session.wait_until(self.menu_shown, "Right closed the menus")
        session.keys(key)
        time.sleep(0.5)
        session.keys("Escape", "Escape")  # whatever stayed open
        time.sleep(0.5)
        self.assertTrue(session.running(), "%s in the open menu ended the program" % key)

    def test_clipboard_keys_in_the_open_menu(self):
        session = self.session
        session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        session.drag(self.centre(*self.start), self.centre(*self.end), button=3)
        self.assertEqual(self.inked_cells(), self.cells)

        self.key_in_open_edit_menu("ctrl+a")
        self.key_in_open_edit_menu("ctrl+x")
        session.wait_until(lambda: self.inked_cells() == [], "Ctrl+X left the line")
        session.move(*self.centre(0, 0))  # where the block floats
        self.key_in_open_edit_menu("ctrl+v")
        session.focus_window()
        session.keys("Return")
        session.wait_until(lambda: self.inked_cells() == self.cells,
                           "Ctrl+V and Enter did not bring the line back")

        session.click(self.grid[0] - 80 + 56, self.grid[1] - 8 + 20)  # text mode
        self.key_in_open_edit_menu("ctrl+a")
        self.key_in_open_edit_menu("ctrl+x")
        session.wait_until(lambda: self.inked_cells() == [], "Ctrl+X left text")
        self.key_in_open_edit_menu("ctrl+v")
        session.wait_until(lambda: self.inked_cells() == self.cells,
                           "Ctrl+V did not bring the text back")
        self.assertEqual(session.quit_through_menu(unsaved=True), 0)


if __name__ == "__main__":
    unittest.main()
