"""The drawing aids in the real program under Xvfb, driven by real X events: the ASCII
line style toggled with the key A (and shown in the status bar), a box and arrows drawn
in it with Shift held at the release, and the character table opened from the Édition
menu, clicked in draw mode and in text mode and closed with Esc. Every picture is saved
through the real dialog and compared byte for byte."""

import os
import subprocess
import sys
import time
import unittest

from x_session import XSession, cell_centre, client_origin, saved_picture, wait_for_file

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# The table's characters: 0x20 to 0xFF less DEL and the five bytes without a character,
# 16 a row, each in a 22 x 24-pixel cell, 8 pixels in from the window's corner.
TABLE_CODES = [code for code in range(0x20, 0x100)
               if code not in (0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D)]
TABLE_CELL = (22, 24)
TABLE_MARGIN = 8


class DrawingAidsWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def click_control(self, x, y):
        self.session.click(self.client[0] + x, self.client[1] + y)

    def choose_tool(self, name):
        place = {"line": (24, 96), "freehand": (56, 96), "rectangle": (24, 128)}[name]
        self.click_control(*place)

    def drag(self, start, end, shift_at_release=False):
        session = self.session
        session.move(*self.centre(*start))
        session.xdotool("mousedown", 3)
        # Through the cells between, each once: a synced move to where the pointer
        # already is waits for a motion that never comes.
        steps = [(start[0] + (end[0] - start[0]) * i // 6, start[1] + (end[1] - start[1]) * i // 6)
                 for i in range(1, 7)]
        for at, cell in enumerate(steps):
            if cell != ([start] + steps)[at]:
                session.move(*self.centre(*cell))
        if shift_at_release:
            session.xdotool("keydown", "shift")
            time.sleep(0.1)
        session.xdotool("mouseup", 3)
        if shift_at_release:
            time.sleep(0.1)
            session.xdotool("keyup", "shift")
        time.sleep(0.3)

    def edit_menu_item(self, ups):
        """Opens Édition from the keyboard (Fichier, then Right) and runs the item `ups`
        above its first: Up wraps round to the last item, "Table des caractères..."."""
        self.session.move(*self.centre(30, 10))
        self.session.focus_window()
        self.session.keys("alt+f")
        time.sleep(0.5)
        self.session.keys("Right")
        time.sleep(0.3)
        self.session.keys(*["Up"] * ups, "Return")
        time.sleep(0.8)

    def save_as(self, name):
        path = os.path.join(self.session.home, name)
        self.session.move(*self.centre(30, 10))
        self.session.focus_window()
        self.session.keys("alt+f")
        time.sleep(0.5)
        self.session.keys("Down", "Down", "Return")  # Nouveau, Ouvrir, Enregistrer
        time.sleep(1.0)
        self.session.keys("ctrl+a")
        self.session.type_text(path)
        self.session.keys("Return")
        return wait_for_file(path)

    def window_geometry(self, window):
        fields = dict(line.split("=", 1) for line in self.session.xdotool(
            "getwindowgeometry", "--shell", window).split())
        return (int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"]))

    def status_ink(self):
        """Dark pixels in the right half of the status bar, where "Traits ASCII" shows;
        the pointer's "X: .. Y: .." readout stays at the bar's left end."""
        x, y, width, height = self.window_geometry(self.session.window)
        return self.session.screenshot().dark_pixels_in(x + width // 2, y + height - 20,
                                                        width // 2 - 4, 18)

    def table_window(self):
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Table des caract"],
            env=self.session.env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def open_table(self):
        self.edit_menu_item(1)
        deadline = time.monotonic() + 10
        while self.table_window() is None:
            self.assertLess(time.monotonic(), deadline, "the character table did not open")
            time.sleep(0.1)
        time.sleep(0.5)  # let the first paint land
        return self.window_geometry(self.table_window())

    def click_table(self, table, code):
        index = TABLE_CODES.index(code)
        x = table[0] + TABLE_MARGIN + (index % 16) * TABLE_CELL[0] + TABLE_CELL[0] // 2
        y = table[1] + TABLE_MARGIN + (index // 16) * TABLE_CELL[1] + TABLE_CELL[1] // 2
        self.session.click(x, y)
        time.sleep(0.3)

    def close_table_with_escape(self):
        self.session.keys("Escape")
        time.sleep(0.5)
        self.assertIsNone(self.table_window(), "Esc left the character table open")
        self.session.focus_window()

    def test_a_box_and_arrows_in_the_ascii_style_save_exactly(self):
        session = self.session
        self.assertEqual(len(TABLE_CODES), 218)
        self.assertEqual(self.status_ink(), 0)
        session.move(*self.centre(40, 15))
        session.keys("a")  # the canvas has the focus, in draw mode
        time.sleep(0.4)
        self.assertGreater(self.status_ink(), 0, "no \"Traits ASCII\" in the status bar")

        self.choose_tool("rectangle")
        self.drag((2, 1), (12, 5))
        self.choose_tool("line")
        self.drag((12, 3), (30, 3), shift_at_release=True)  # out of the box's side
        self.drag((7, 5), (7, 10), shift_at_release=True)   # down from its bottom
        self.drag((40, 8), (34, 8))                          # no Shift: no head
        self.choose_tool("freehand")
        self.drag((20, 8), (24, 8))

        self.assertEqual(self.save_as("boite.txt"), saved_picture([
            "",
            "  +---------+",
            "  |         |",
            "  |         +----------------->",
            "  |         |",
            "  +----+----+",
            "       |",
            "       |",
            "       |" + " " * 12 + "+----" + " " * 9 + "-------",
            "       |",
            "       v",
        ]))

        # A again, back from the dialog: the style is off.
        session.focus_window()
        session.move(*self.centre(40, 15))
        session.keys("a")
        time.sleep(0.4)
        self.assertEqual(self.status_ink(), 0, "\"Traits ASCII\" stayed in the status bar")

    def test_the_character_table_sets_the_brush_and_types_at_the_caret(self):
        session = self.session
        table = self.open_table()
        self.click_table(table, 0xE9)  # é: the brush, in draw mode
        self.close_table_with_escape()
        session.click(*self.centre(3, 1), button=3)  # freehand, the tool at start
        time.sleep(0.3)

        self.click_control(56, 20)  # text mode
        session.click(*self.centre(4, 1))  # the caret after the é
        time.sleep(0.3)
        table = self.open_table()
        self.click_table(table, 0x80)  # €, typed at the caret
        self.click_table(table, ord("A"))
        self.close_table_with_escape()

        self.assertEqual(self.save_as("table.txt"), saved_picture(["", "   \xe9\u20acA"]))


if __name__ == "__main__":
    unittest.main()
