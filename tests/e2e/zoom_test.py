"""The zoom in the real program under Xvfb, driven by real X keys, wheel and pointer: Ctrl+=
and Ctrl++ to 300 %, the level shown in the status bar, a drag landing on the cells under the
pointer, Ctrl+0 back to 100 % with the window's size unchanged; Ctrl with the wheel zooming
about the pointer. Every picture is saved through the real dialog and compared byte for
byte."""

import os
import sys
import time
import unittest

from x_session import XSession, client_origin, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"
WHEEL_UP = 4


class ZoomWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row, zoom=1):
        """The middle of a cell on screen, the canvas scrolled to its start."""
        return (self.grid[0] + col * 8 * zoom + 4 * zoom, self.grid[1] + row * 15 * zoom + 7 * zoom)

    def status_ink(self):
        """Dark pixels in the right half of the status bar, where the level shows; the
        pointer's "X: .. Y: .." readout stays at the bar's left end."""
        x, y, width, height = self.session.geometry(self.session.window)
        return self.session.screenshot().dark_pixels_in(x + width // 2, y + height - 20,
                                                        width // 2 - 4, 18)

    def drag(self, start, end, steps=6):
        session = self.session
        session.move(*start)
        session.xdotool("mousedown", 3)
        for i in range(1, steps + 1):
            session.move(start[0] + (end[0] - start[0]) * i // steps,
                         start[1] + (end[1] - start[1]) * i // steps)
        session.xdotool("mouseup", 3)
        time.sleep(0.3)

    def save_as(self, name):
        self.session.move(*self.centre(30, 10))  # keep the pointer over the window
        return self.session.save_as(os.path.join(self.session.home, name))

    def test_keys_to_300_then_a_rectangle_lands_under_the_pointer(self):
        session = self.session
        size = session.geometry(session.window)[2:]
        self.assertEqual(self.status_ink(), 0)
        session.click(self.client[0] + 24, self.client[1] + 128)  # the rectangle tool
        session.move(*self.centre(30, 10))
        session.keys("ctrl+equal", "ctrl+plus")  # the canvas keeps the focus
        time.sleep(0.5)
        self.assertGreater(self.status_ink(), 0, "no \"300 %\" in the status bar")
        self.assertEqual(session.geometry(session.window)[2:], size)

        self.drag(self.centre(2, 1, 3), self.centre(6, 3, 3))
        shot = session.screenshot()

        def ink(col, row):
            return shot.dark_pixels_in(self.grid[0] + col * 24, self.grid[1] + row * 45, 24, 45)

        # The cells drawn show as 24 x 45-pixel cells; the one inside the rectangle and those
        # just outside stay white.
        for cell in [(2, 1), (4, 1), (6, 1), (2, 2), (6, 3)]:
            self.assertGreater(ink(*cell), 0, "no ink in the zoomed cell %s" % (cell,))
        for cell in [(4, 2), (1, 2), (7, 2), (4, 0), (4, 4)]:
            self.assertEqual(ink(*cell), 0, "ink in the zoomed cell %s" % (cell,))

        session.keys("ctrl+0")
        time.sleep(0.5)
        self.assertEqual(self.status_ink(), 0, "the level stayed in the status bar at 100 %")
        self.assertEqual(session.geometry(session.window)[2:], size)
        self.assertEqual(self.save_as("rectangle.txt"),
                         saved_picture(["", "  =====", "  =   =", "  ====="]))

    def test_ctrl_and_the_wheel_zoom_about_the_pointer(self):
        session = self.session
        session.click(self.client[0] + 24, self.client[1] + 96)  # the line tool
        pointer = self.centre(30, 10)
        session.move(*pointer)
        session.xdotool("keydown", "ctrl")
        session.xdotool("click", WHEEL_UP)
        session.xdotool("keyup", "ctrl")
        time.sleep(0.5)
        self.assertGreater(self.status_ink(), 0, "no \"200 %\" in the status bar")
        # Cell (30, 10) stayed under the pointer: three 16-pixel cells to its right is (33, 10).
        self.drag(pointer, (pointer[0] + 3 * 16, pointer[1]))
        self.assertEqual(self.save_as("line.txt"),
                         saved_picture([""] * 10 + [" " * 30 + "===="]))


if __name__ == "__main__":
    unittest.main()
