"""Traits attachés in the real program under Xvfb, driven by real X events: two boxes joined
by an arrow, drawn in the ASCII style; the key K, the key S, the right box selected with a drag
and dragged from inside down and to the right. The saved file holds the arrow bent on its way,
still joined to both boxes; Ctrl+Z gives the first picture back, saved byte for byte."""

import os
import sys
import time
import unittest

from x_session import XSession, cell_centre, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

FIRST = [
    "+--+      +--+",
    "|  |----->|  |",
    "+--+      +--+",
]
# The right box two cells right and three down: the arrow leaves the left box as before, bends
# halfway and comes into the box's left side with its head.
MOVED = [
    "+--+          ",
    "|  |---+      ",
    "+--+   |      ",
    "       |    +--+",
    "       +--->|  |",
    "            +--+",
]


class AttachedLinesWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def keys_over(self, cell, *keys):
        self.session.focus_window()  # back from the save dialog
        self.session.move(*self.centre(*cell))
        self.session.keys(*keys)
        time.sleep(0.4)

    def drag(self, start, end, held_at_release=None):
        self.session.drag(self.centre(*start), self.centre(*end), button=3, steps=6,
                          held_at_release=held_at_release)

    def test_a_dragged_box_takes_its_arrow_along_and_ctrl_z_takes_it_back(self):
        session = self.session
        self.keys_over((40, 15), "a", "r")  # the ASCII style, Rectangle
        self.drag((0, 0), (3, 2))
        self.drag((10, 0), (13, 2))
        self.keys_over((40, 15), "l")  # Ligne, Shift at the release for the head
        self.drag((4, 1), (9, 1), held_at_release="shift")
        first = session.save_as(os.path.join(session.home, "boites.txt"))
        self.assertEqual(first, saved_picture(FIRST))

        self.keys_over((40, 15), "k", "s")  # Traits attachés, Sélection
        self.drag((10, 0), (13, 2))
        self.drag((11, 1), (13, 4))
        moved = session.save_as(os.path.join(session.home, "deplace.txt"))
        self.assertEqual(moved, saved_picture(MOVED))

        self.keys_over((40, 15), "ctrl+z")
        undone = session.save_as(os.path.join(session.home, "annule.txt"))
        self.assertEqual(undone, first)
        self.assertEqual(session.quit_through_menu(), 0)


if __name__ == "__main__":
    unittest.main()
