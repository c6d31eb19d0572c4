"""Drawing from the keyboard alone in the real program under Xvfb, driven by real X key events:
the arrows move the canvas's keyboard cursor, Space presses and releases the drawing button at
it, Shift on the releasing key gives an ASCII-style line its arrow head, and Esc cancels a held
figure without asking CLEAR's question. The saved file is compared byte for byte."""

import os
import sys
import time
import unittest

from x_session import XSession, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class DrawWithTheKeyboardAlone(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)

    def press(self, key, times=1):
        self.session.xdotool("key", "--delay", 30, *[key] * times)

    def test_a_rectangle_and_lines_drawn_with_keys_save_exactly(self):
        session = self.session
        # The pointer off the window, where it moves no cursor; the canvas has the keyboard
        # from the start, in draw mode.
        session.move(1, 1)
        session.focus_window()
        time.sleep(0.3)
        # Into the grid's top-left corner, whatever cell the cursor started on: the arrows
        # stop at the grid's edges.
        self.press("Up", 25)
        self.press("Left", 65)

        self.press("a")  # the ASCII style
        self.press("r")
        self.press("Right", 2)
        self.press("Down")
        self.press("space")
        self.press("Right", 10)
        self.press("Down", 4)
        self.press("space")

        self.press("l")
        self.press("Up", 2)
        self.press("space")
        self.press("Right", 18)
        self.press("shift+Return")  # Shift on the release: the arrow head

        self.press("a")  # the brush again
        self.press("Down", 5)
        self.press("space")
        self.press("Left", 6)
        self.press("space")

        # A block held, then given up: nothing drawn, and Esc asks nothing.
        self.press("b")
        self.press("space")
        self.press("Down", 3)
        self.press("Escape")
        time.sleep(0.5)
        self.assertEqual(session.visible_windows("Boîte message"), [],
                         "Esc with the keys' button held opened CLEAR's question")
        self.press("Left", 2)

        path = os.path.join(session.home, "clavier.txt")
        self.assertEqual(session.save_as(path), saved_picture([
            "",
            "  +---------+",
            "  |         |",
            "  |         +----------------->",
            "  |         |",
            "  +---------+",
            "",
            "",
            " " * 24 + "=======",
        ]))
        self.assertEqual(session.quit_through_menu(), 0, "Quitter must end the program cleanly")


if __name__ == "__main__":
    unittest.main()
