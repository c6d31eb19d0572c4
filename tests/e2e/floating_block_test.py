"""A block still floating is part of the picture, in the real program under Xvfb with real X
events. Fichier is opened with a pointer click on the menu bar (which, unlike Alt+F, takes no
focus from the canvas and so lands nothing by itself), then Enregistrer or Exporter... is
chosen: the file holds the block where it floats, for a pasted block and for a moved one, and
the program then quits without asking. A recovery write made while a block floats holds it too.
"""

import glob
import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession, cell_centre, client_origin, saved_picture, wait_for_file

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

LINE = "======="  # drawn over cells 2..8 of row 1


class FloatingBlockWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="vivurovad-state-")
        self.addCleanup(shutil.rmtree, self.state, True)
        self.session = XSession(PROGRAM, env={"XDG_STATE_HOME": self.state})
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def keys_over(self, cell, *keys):
        self.session.move(*self.centre(*cell))
        self.session.keys(*keys)
        time.sleep(0.4)

    def draw_and_select_line(self):
        session = self.session
        session.click(self.client[0] + 24, self.client[1] + 96)  # Ligne
        session.drag(self.centre(2, 1), self.centre(8, 1), button=3, steps=4)
        self.keys_over((40, 15), "s")
        session.drag(self.centre(2, 1), self.centre(8, 1), button=3, steps=4)

    def paste_floating_at(self, cell):
        self.keys_over((40, 15), "ctrl+c")
        self.keys_over(cell, "ctrl+v")

    def choose_from_file_menu_opened_by_click(self, *keys):
        """Fichier opened with a click on its title in the menu bar, then an item chosen from
        the bottom of the menu (Up from the first item wraps to Quitter)."""
        session = self.session
        session.click(self.client[0] + 22, self.client[1] - 11)
        time.sleep(0.6)
        session.keys(*keys, "Return")
        time.sleep(1.0)

    def type_into_dialog(self, path):
        self.session.keys("ctrl+a")
        self.session.type_text(path)
        self.session.keys("Return")
        return wait_for_file(path)

    def save_through_clicked_menu(self, name):
        self.choose_from_file_menu_opened_by_click("Up", "Up", "Up", "Up")  # Enregistrer
        return self.type_into_dialog(os.path.join(self.session.home, name))

    def test_a_pasted_block_floating_is_saved_and_nothing_is_left_to_ask(self):
        self.draw_and_select_line()
        self.paste_floating_at((10, 5))
        saved = self.save_through_clicked_menu("colle.txt")
        self.assertEqual(saved, saved_picture(["", "  " + LINE, "", "", "", " " * 10 + LINE]))
        # The saved state is the file's: quitting asks nothing (a question would keep the
        # program running past the wait).
        self.assertEqual(self.session.quit_through_menu(), 0)

    def test_a_moved_block_floating_is_saved_where_it_floats(self):
        self.draw_and_select_line()
        self.keys_over((40, 15), "Right", "Right")  # lifted, floating two cells over
        saved = self.save_through_clicked_menu("deplace.txt")
        # The cells it left are spaces.
        self.assertEqual(saved, saved_picture(["", "    " + LINE]))
        self.assertEqual(self.session.quit_through_menu(), 0)

    def test_an_export_holds_a_pasted_block_still_floating(self):
        self.draw_and_select_line()
        self.paste_floating_at((10, 5))
        self.choose_from_file_menu_opened_by_click("Up", "Up", "Up")  # Exporter...
        self.session.find_window("Exporter")
        time.sleep(0.5)
        text = self.type_into_dialog(os.path.join(self.session.home, "colle.txt"))
        self.assertEqual(text, ("\n".join(["", "  " + LINE, "", "", "", " " * 10 + LINE])
                                + "\n").encode("utf-8"))
        # An export is not a save.
        self.assertEqual(self.session.quit_through_menu(unsaved=True), 0)

    def test_a_recovery_write_holds_a_pasted_block_still_floating(self):
        # The drawn line makes a write due within ten seconds; the paste floats by then.
        self.draw_and_select_line()
        self.paste_floating_at((10, 5))
        pattern = os.path.join(self.state, "vivurovad", "*.vivurovad")
        self.session.wait_until(lambda: glob.glob(pattern), "no recovery file was written", 25.0)
        time.sleep(0.3)
        with open(glob.glob(pattern)[0], "rb") as f:
            content = f.read()
        picture = content.split(b"\ncheck ", 1)[1].split(b"\n", 1)[1]
        self.assertEqual(picture, saved_picture(["", "  " + LINE, "", "", "", " " * 10 + LINE]))


if __name__ == "__main__":
    unittest.main()
