"""Real wheel turns over the brush box and the two size boxes, in the real program under
Xvfb: none of them changes (the window keeps its size, the boxes look the same), and the
canvas keeps the keyboard focus (Esc still asks the CLEAR question)."""

import sys
import time
import unittest

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# Middles of the side boxes' edit fields, from the window's client area.
BOXES = {"ComboBox1": (30, 51), "SpinEdit1": (30, 205), "SpinEdit2": (30, 237)}
WHEEL_UP, WHEEL_DOWN = 4, 5


class WheelOverTheSideBoxes(unittest.TestCase):
    def test_the_wheel_changes_no_box_and_leaves_the_focus_on_the_canvas(self):
        with XSession(PROGRAM) as session:
            session.move(0, 0)
            before = session.screenshot()
            grid_x, grid_y = before.find_white_area(400, 250)
            client = grid_x - 80, grid_y - 8  # the canvas sits at (80, 8) in the client area
            panel = (client[0], client[1] + 30, 80, 230)  # the three boxes, left of the canvas
            geometry = session.xdotool("getwindowgeometry", session.window)

            for name, (x, y) in BOXES.items():
                session.move(client[0] + x, client[1] + y)
                for button in (WHEEL_UP, WHEEL_UP, WHEEL_UP, WHEEL_DOWN):
                    session.xdotool("click", button)
                time.sleep(0.3)
            # Typing reaches no box: the read-only canvas keeps the focus in draw mode.
            session.type_text("X")
            # Away from the boxes, which show the pointer over them, as it was for the first shot.
            session.move(0, 0)
            time.sleep(0.5)

            after = session.screenshot()
            self.assertEqual(session.xdotool("getwindowgeometry", session.window), geometry,
                             "a size box changed the grid, and so the window")
            self.assertEqual(after.region(*panel), before.region(*panel),
                             "a box shows another brush or size")

            # Esc on the canvas asks the CLEAR question; on a size box it does nothing.
            session.focus_window()
            session.keys("Escape")
            try:
                session.find_window("Boîte message", timeout=5.0)
            except AssertionError:
                self.fail("Esc asked nothing: the wheel took the focus from the canvas")
            session.keys("Escape")  # Annuler
            session.wait_until_hidden("Boîte message")

            self.assertEqual(session.quit_through_menu(), 0, "Quitter must end the program cleanly")


if __name__ == "__main__":
    unittest.main()
