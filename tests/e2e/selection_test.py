"""The Sélection tool in the real program under Xvfb, driven by real X events: a diagonal
drawn in the ASCII style, selected with a drag after the key S, copied with Ctrl+C, pasted
with Ctrl+V at the pointer, flipped with H while it floats, landed with Enter, moved one
cell with the Right arrow and landed again; then saved through the real dialog and compared
byte for byte. Esc cancels a moved block on the way. And a box cut with Ctrl+X, pasted
see-through (T) over a line, turned a quarter (O) while it floats and landed by a click
outside."""

import os
import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, cell_centre, client_origin, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class SelectionWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def drag(self, start, end):
        self.session.drag(self.centre(*start), self.centre(*end), button=3, steps=4)

    def keys_over(self, cell, *keys):
        self.session.move(*self.centre(*cell))
        self.session.keys(*keys)
        time.sleep(0.4)

    def overlay_ink(self, col, row, cols, rows):
        """Coloured pixels over cells: the floating block shows in the highlight colours,
        the picture and the selection's outline in black, white and greys."""
        shot = self.session.screenshot()
        left, top = self.grid[0] + col * CELL_WIDTH, self.grid[1] + row * CELL_HEIGHT
        count = 0
        for y in range(top, top + rows * CELL_HEIGHT):
            for x in range(left, left + cols * CELL_WIDTH):
                red, green, blue = shot.rgb(x, y)
                if max(red, green, blue) - min(red, green, blue) > 40:
                    count += 1
        return count

    def test_select_copy_paste_flip_move_and_save(self):
        session = self.session
        self.keys_over((40, 15), "a")  # the ASCII style: the diagonal is drawn in "\"
        session.click(self.client[0] + 24, self.client[1] + 96)  # Ligne
        self.drag((2, 1), (5, 4))

        self.keys_over((40, 15), "s")
        self.drag((1, 1), (6, 4))
        self.keys_over((40, 15), "ctrl+c")

        # Esc lands a move: the arrow lifts the block, Esc lands it a row down, one step that
        # Annuler takes back exactly (the saved picture below has it where it was).
        self.keys_over((40, 15), "Down", "Escape")
        self.assertEqual(self.overlay_ink(1, 1, 6, 5), 0, "Esc left the moved block floating")
        self.keys_over((40, 15), "ctrl+z")

        self.keys_over((20, 2), "ctrl+v")
        self.assertGreater(self.overlay_ink(20, 2, 6, 4), 0, "the pasted block does not show")
        self.keys_over((20, 2), "h", "Return")
        self.assertEqual(self.overlay_ink(20, 2, 6, 4), 0, "the landed block still floats")
        self.keys_over((40, 15), "Right", "Return")

        saved = session.save_as(os.path.join(session.home, "selection.txt"))
        # The copied block is as wide as its longest row (5 cells): flipped, each "\\"
        # becomes a "/" mirrored in those 5 cells, with the spaces that preceded it after it.
        self.assertEqual(saved, saved_picture([
            "",
            "  \\",
            "   \\" + " " * 20 + "/ ",
            "    \\" + " " * 18 + "/  ",
            "     \\" + " " * 16 + "/   ",
            " " * 21 + "/    ",
        ]))

    def test_cut_transparent_paste_quarter_turn_and_save(self):
        session = self.session
        self.keys_over((40, 15), "a")
        session.click(self.client[0] + 24, self.client[1] + 128)  # Rectangle
        self.drag((2, 1), (6, 3))
        session.click(self.client[0] + 24, self.client[1] + 96)  # Ligne
        self.drag((10, 11), (20, 11))

        self.keys_over((40, 15), "s")
        self.drag((2, 1), (6, 3))
        self.keys_over((40, 15), "ctrl+x", "t")
        self.keys_over((12, 10), "ctrl+v", "o")  # the 5 x 3 box turns to 3 x 5
        session.click(*self.centre(40, 15), button=3)  # a click outside lands it
        time.sleep(0.4)

        saved = session.save_as(os.path.join(session.home, "collage.txt"))
        # The cut leaves spaces; the box's spaces let the line under it show through.
        self.assertEqual(saved, saved_picture([
            "",
            " " * 7,
            " " * 7,
            " " * 7,
            "", "", "", "", "", "",
            " " * 12 + "+-+",
            " " * 10 + "--|-|------",
            " " * 12 + "| |",
            " " * 12 + "| |",
            " " * 12 + "+-+",
        ]))

    def edit_menu(self, downs):
        """Édition opened from the keyboard (Fichier, then Right) with the pointer over the
        canvas, its first item Annuler active, then the item `downs` enabled items below it
        (greyed ones are passed over). The pointer stays clear of the open menu, which reaches
        past the canvas's column 40 (its widest item, Coller un commentaire, and its key)."""
        session = self.session
        session.move(*self.centre(52, 15))
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Right")
        time.sleep(0.3)
        session.keys(*["Down"] * downs, "Return")
        time.sleep(0.5)

    def test_copy_and_paste_from_the_edit_menu(self):
        session = self.session
        self.keys_over((40, 15), "a")
        session.click(self.client[0] + 24, self.client[1] + 128)  # Rectangle
        self.drag((4, 3), (7, 5))
        self.keys_over((40, 15), "s")
        self.drag((4, 3), (7, 5))
        # Annuler, Rétablir (greyed: nothing to redo), Couper, Copier, Coller (greyed until
        # the copy), Tout sélectionner.
        self.edit_menu(2)  # Copier
        self.edit_menu(3)  # Coller: at the cell under the pointer, as Ctrl+V
        self.keys_over((52, 15), "Return")

        saved = session.save_as(os.path.join(session.home, "menu.txt"))
        self.assertEqual(saved, saved_picture(
            ["", "", "", "    +--+", "    |  |", "    +--+"] + [""] * 9 +
            [" " * 52 + "+--+", " " * 52 + "|  |", " " * 52 + "+--+"]))


if __name__ == "__main__":
    unittest.main()
