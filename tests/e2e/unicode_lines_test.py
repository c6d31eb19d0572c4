"""Affichage > Traits Unicode in the real program under Xvfb, driven by real X events: a box
drawn in the ASCII line style with the rectangle tool, then the item chosen from the keyboard:
where the box's top-left "+" is, the canvas shows the fine corner's exact pixels (its level
line from the cell's middle to its right edge, its upright line down to its bottom edge); the
item again gives the "+" back. The picture saved meanwhile keeps its ASCII bytes."""

import os
import sys
import time
import unittest

from x_session import XSession, cell_centre, client_origin, saved_picture, wait_for_file

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# The fine corner in its 8 x 15 cell: column 3 from row 7 down, row 7 from column 3 right.
CORNER = {(3, y) for y in range(7, 15)} | {(x, 7) for x in range(3, 8)}


class UnicodeLinesWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def dark_cells_pixels(self, col, row):
        """The dark pixels of a cell, by their place in it."""
        shot = self.session.screenshot()
        left, top = self.grid[0] + col * 8, self.grid[1] + row * 15
        return {(x, y) for y in range(15) for x in range(8)
                if sum(shot.rgb(left + x, top + y)) < 3 * 128}

    def wait_for_cell(self, col, row, condition, message):
        deadline = time.monotonic() + 10
        while True:
            pixels = self.dark_cells_pixels(col, row)
            if condition(pixels):
                return pixels
            self.assertLess(time.monotonic(), deadline, "%s: %s" % (message, sorted(pixels)))
            time.sleep(0.1)

    def choose_traits_unicode(self):
        """Affichage from the keyboard (Fichier, then Right twice); Up wraps round to its
        last item, Traits Unicode."""
        session = self.session
        session.move(*self.centre(30, 10))
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Right", "Right")
        time.sleep(0.3)
        session.keys("Up", "Return")

    def save_as(self, name):
        path = os.path.join(self.session.home, name)
        session = self.session
        session.move(*self.centre(30, 10))
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Down", "Down", "Return")  # Nouveau, Ouvrir, Enregistrer
        time.sleep(1.0)
        session.keys("ctrl+a")
        session.type_text(path)
        session.keys("Return")
        return wait_for_file(path)

    def test_traits_unicode_shows_the_corner_where_the_plus_is(self):
        session = self.session
        session.move(*self.centre(30, 10))
        session.keys("a")  # the ASCII line style
        session.click(self.client[0] + 24, self.client[1] + 128)  # the rectangle tool
        session.drag(self.centre(4, 2), self.centre(9, 5))
        plus = self.wait_for_cell(4, 2, lambda pixels: pixels and pixels != CORNER,
                                  "no \"+\" drawn at the box's corner")

        self.choose_traits_unicode()
        self.wait_for_cell(4, 2, lambda pixels: pixels == CORNER,
                           "Traits Unicode did not show the corner where the \"+\" is")
        # The line on its right is a band across its whole cell, joining the corner.
        self.assertEqual(self.dark_cells_pixels(5, 2), {(x, 7) for x in range(8)})

        self.assertEqual(self.save_as("boite.txt"), saved_picture([
            "",
            "",
            "    +----+",
            "    |    |",
            "    |    |",
            "    +----+",
        ]))

        self.choose_traits_unicode()
        self.wait_for_cell(4, 2, lambda pixels: pixels == plus,
                           "the \"+\" did not come back with Traits Unicode off")


if __name__ == "__main__":
    unittest.main()
