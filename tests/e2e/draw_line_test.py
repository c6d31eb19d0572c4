"""A right-button drag with the line tool, in the real program under Xvfb, checked on
the screen's pixels: every cell of the line holds ink, cells off the line stay white."""

import sys
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class DrawLineWithRealPointerEvents(unittest.TestCase):
    def test_right_drag_with_the_line_tool_draws_the_line(self):
        with XSession(PROGRAM) as session:
            before = session.screenshot()
            grid_x, grid_y = before.find_white_area(400, 250)

            def centre(col, row):
                return grid_x + col * CELL_WIDTH + CELL_WIDTH // 2, grid_y + row * CELL_HEIGHT + 7

            # The line tool's button sits left of the canvas, below the mode buttons.
            session.click(grid_x - 80 + 24, grid_y - 8 + 96)
            start, end = (3, 2), (21, 9)
            session.drag(centre(*start), centre(*end), button=3)

            after = session.screenshot()
            expected = set([start] + line_cells(*start, *end))
            for col in range(0, 30):
                for row in range(0, 12):
                    ink = after.dark_pixels_in(grid_x + col * CELL_WIDTH,
                                               grid_y + row * CELL_HEIGHT,
                                               CELL_WIDTH, CELL_HEIGHT)
                    with self.subTest(cell=(col, row)):
                        if (col, row) in expected:
                            self.assertGreater(ink, 0, "no ink in a cell of the line")
                        else:
                            self.assertEqual(ink, 0, "ink off the line")

            self.assertEqual(session.quit_through_menu(unsaved=True), 0,
                             "Quitter must end the program cleanly")


if __name__ == "__main__":
    unittest.main()
