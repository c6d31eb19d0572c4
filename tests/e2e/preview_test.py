"""The figure preview and Esc during a drag, in the real program under Xvfb with real X
events: while the right button is held with the line tool (chosen with its key, L), the
line shows above the picture; Esc takes the whole drag back, the release draws nothing,
and the program quits without a question."""

import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class PreviewThenEscape(unittest.TestCase):
    def test_a_previewed_line_cancelled_by_escape_leaves_nothing(self):
        with XSession(PROGRAM) as session:
            grid = session.screenshot().find_white_area(400, 250)

            def centre(col, row):
                return grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2, grid[1] + row * CELL_HEIGHT + 7

            def corner_is_white(shot, cell):
                return shot.is_white(grid[0] + cell[0] * CELL_WIDTH, grid[1] + cell[1] * CELL_HEIGHT)

            start, end = (3, 2), (21, 9)
            session.move(*centre(30, 15))
            session.keys("l")  # the line tool, from the keyboard
            session.move(*centre(*start))
            session.xdotool("mousedown", 3)
            for i in range(1, 9):
                session.move(centre(*start)[0] + (centre(*end)[0] - centre(*start)[0]) * i // 8,
                             centre(*start)[1] + (centre(*end)[1] - centre(*start)[1]) * i // 8)
            time.sleep(0.5)
            shot = session.screenshot()
            previewed = line_cells(*start, *end)
            self.assertEqual([cell for cell in previewed if corner_is_white(shot, cell)], [],
                             "cells of the line without the preview's colour")
            self.assertTrue(corner_is_white(shot, (end[0] + 3, end[1])), "preview off the line")

            session.keys("Escape")
            session.xdotool("mouseup", 3)
            time.sleep(0.5)
            shot = session.screenshot()
            for col in range(0, 30):
                for row in range(0, 12):
                    ink = shot.dark_pixels_in(grid[0] + col * CELL_WIDTH, grid[1] + row * CELL_HEIGHT,
                                              CELL_WIDTH, CELL_HEIGHT)
                    with self.subTest(cell=(col, row)):
                        self.assertEqual(ink, 0, "the cancelled drag left ink")
                        self.assertTrue(corner_is_white(shot, (col, row)), "the preview stayed")
            # Nothing changed: Quitter asks nothing.
            self.assertEqual(session.quit_through_menu(), 0)


if __name__ == "__main__":
    unittest.main()
