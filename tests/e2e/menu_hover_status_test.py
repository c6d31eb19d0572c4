"""The status text in the real program under Xvfb: the pointer's cell stays in the status bar
while real pointer moves go over the items of the open file menu (Qt would show each item's
empty status tip there)."""

import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"
STATUS_HEIGHT = 19
GRIP = 20  # the size grip in the status bar's right end


class StatusTextThroughAMenuHover(unittest.TestCase):
    def test_hovering_the_file_menu_keeps_the_pointer_cell(self):
        with XSession(PROGRAM) as session:
            grid_x, grid_y = session.screenshot().find_white_area(400, 250)
            x, y, width, height = session.geometry(session.window)
            status = (x, y + height - STATUS_HEIGHT, width - GRIP, STATUS_HEIGHT)

            session.move(grid_x + 5 * CELL_WIDTH + 4, grid_y + 3 * CELL_HEIGHT + 7)
            shots = {}

            def status_shows_a_cell():
                shots["shown"] = session.screenshot()
                return shots["shown"].dark_pixels_in(*status) > 0

            session.wait_until(status_shows_a_cell, "no cell in the status bar")
            shown = shots["shown"]

            # Straight to the menu bar's "Fichier", crossing no other cell, and open it.
            menu = (x + 5, y + 30, 100, 150)
            session.click(x + 30, y + 10)
            session.wait_until(lambda: session.screenshot().region(*menu) != shown.region(*menu),
                               "no menu opened")
            # Down over every item, as a user looks through the menu.
            for item_y in range(y + 30, y + 200, 6):
                session.move(x + 40, item_y)
            time.sleep(1.0)  # a blanked status would show by now
            hovered = session.screenshot()
            self.assertNotEqual(hovered.region(*menu), shown.region(*menu), "the menu closed")
            self.assertEqual(hovered.region(*status), shown.region(*status),
                             "the status text changed under the menu")

            session.keys("Escape")
            time.sleep(0.3)
            self.assertEqual(session.quit_through_menu(), 0, "Quitter must end the program cleanly")


if __name__ == "__main__":
    unittest.main()
