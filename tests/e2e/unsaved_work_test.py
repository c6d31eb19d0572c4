"""Unsaved work is never replaced unasked, in the real program under Xvfb with real X events:
Enter on the question "Le recharger ?" over unsaved changes keeps them, so that Quitter still
asks; after Nouveau, Quitter's Enregistrer goes through the save dialog instead of writing over
the file opened before; and the question over a file another program changed waits for the
release of a button held on the canvas, the stroke kept whole, and the moves after it draw
nothing."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession, cell_centre, replace_by_rename

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


# The file's picture: its one word on the last row, clear of the area that finds the grid.
BEFORE = b"\r\n" * 19 + b"avant"
AFTER = b"apres\r\n"


def read(path):
    with open(path, "rb") as f:
        return f.read()


class UnsavedWork(unittest.TestCase):
    def open_session(self, picture_bytes, focus=True):
        folder = tempfile.mkdtemp(prefix="vivurovad-unsaved-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.picture = os.path.join(folder, "plan.txt")
        with open(self.picture, "wb") as f:
            f.write(picture_bytes)
        session = XSession(PROGRAM, args=(self.picture,), wait_for_focus=False)
        self.addCleanup(session.close)
        session.answer_box("Boîte message", "Escape")  # the fitting question: kept whole
        # With no window manager here, the box gone gives the focus back to nobody.
        if focus:
            session.focus_window()
        time.sleep(0.5)
        self.grid = session.screenshot().find_white_area(400, 250)
        return session

    def plot(self, session, col, row):
        session.click(*cell_centre(self.grid, col, row), button=3)
        time.sleep(0.3)

    def test_enter_on_reload_keeps_the_changes_and_quitter_asks(self):
        session = self.open_session(BEFORE)
        self.plot(session, 10, 5)
        replace_by_rename(self.picture, AFTER)
        session.answer_box("Vivurovad", "Return")  # Ignorer, the default over unsaved changes
        time.sleep(0.3)
        # The plot is still there and still unsaved: Quitter asks, and Annuler keeps it running.
        session.choose_quitter()
        session.answer_box("Vivurovad", "Escape")
        time.sleep(0.5)
        self.assertTrue(session.running())
        saved = session.save_as(os.path.join(session.home, "copie.txt"))
        self.assertEqual(saved.split(b"\r\n")[5], b" " * 10 + b"=")
        self.assertEqual(read(self.picture), AFTER)

    def test_after_nouveau_quitter_saves_through_the_dialog(self):
        session = self.open_session(BEFORE)
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Return")  # Nouveau, Fichier's first item
        session.answer_box("Boîte message", "Return")
        session.focus_window()
        self.plot(session, 3, 2)
        session.choose_quitter()
        session.answer_box("Vivurovad", "Return")  # Enregistrer
        # The save dialog, not a silent write over plan.txt and the end of the program.
        time.sleep(1.5)
        self.assertTrue(session.running())
        self.assertEqual(read(self.picture), BEFORE)
        session.keys("ctrl+a")
        session.type_text(os.path.join(session.home, "nouveau.txt"))
        session.keys("Return")
        session.program.wait(15)
        with open(os.path.join(session.home, "nouveau.txt"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[2], b"   =")
        self.assertEqual(read(self.picture), BEFORE)

    def test_the_question_waits_for_a_held_buttons_release(self):
        session = self.open_session(BEFORE, focus=False)
        replace_by_rename(self.picture, AFTER)
        time.sleep(0.5)
        # The question waits for the window to be active, then for the drag under way: the
        # press on the canvas activates the window, and the question comes after the release,
        # which it would otherwise have taken, with the stroke kept whole.
        start = cell_centre(self.grid, 20, 8)
        session.move(*start)
        session.xdotool("mousedown", 3)
        time.sleep(1.5)
        self.assertEqual(len(session.visible_windows("Vivurovad")), 1,
                         "the question came up while the button was held")
        session.xdotool("mouseup", 3)
        session.answer_box("Vivurovad", "Escape")  # Ignorer
        time.sleep(0.3)
        session.focus_window()
        for step in range(1, 9):
            session.move(start[0] + step * 8, start[1] + step * 4)
        time.sleep(0.3)
        saved = session.save_as(os.path.join(session.home, "copie.txt"))
        lines = BEFORE.split(b"\r\n")
        lines[8] = b" " * 20 + b"="
        self.assertEqual(saved, b"\r\n".join(lines))

if __name__ == "__main__":
    unittest.main()
