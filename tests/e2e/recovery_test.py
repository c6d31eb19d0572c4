"""Crash recovery in the real program under Xvfb, with real X events: a picture drawn and
never saved survives a kill -9 and is offered back at the next start, on the grid it was drawn
on; each answer to the question does what it says. The state folder is a fresh one for each
test."""

import glob
import os
import shutil
import sys
import tempfile
import time
import unittest

from recovery_format import recovery_file
from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, client_origin, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# A picture with spaces at line ends, an empty line and Windows-1252 accents.
PICTURE = b"  ====\r\n  =  = \xe9t\xe9 \r\n\r\n  ===="


class CrashRecovery(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="vivurovad-state-")
        self.addCleanup(shutil.rmtree, self.state, True)
        self.folder = os.path.join(self.state, "vivurovad")

    def recovery_files(self):
        return glob.glob(os.path.join(self.folder, "*.vivurovad"))

    def start(self, screen="1024x768x24"):
        # The state folder outlives each session: the next one finds what the last one left.
        session = XSession(PROGRAM, env={"XDG_STATE_HOME": self.state}, screen=screen)
        self.addCleanup(session.close)
        return session

    @staticmethod
    def show_the_whole_canvas(session):
        """Moves and sizes the window so that a 100 x 50 grid shows whole (from 75 columns and 34
        rows on, the window keeps its size and cuts the canvas off); returns the grid's first
        pixel on screen."""
        session.xdotool("windowmove", session.window, 0, 0)
        session.xdotool("windowsize", session.window, 960, 880)
        session.wait_until(lambda: session.geometry(session.window)[:4] == (0, 0, 960, 880),
                           "the window was not moved and sized")
        time.sleep(0.5)  # let the new paint land
        return session.screenshot().find_white_area(400, 250)

    def focus_question(self, session):
        """Waits for the question box (named like the main window, and smaller) and gives it
        the keyboard focus."""
        session.wait_until(lambda: len(session.visible_windows("Vivurovad")) == 2,
                           "no question about a recovered picture", timeout=20.0)
        box = min(session.visible_windows("Vivurovad"),
                  key=lambda window: session.geometry(window)[2])
        session.xdotool("windowfocus", "--sync", box)
        time.sleep(0.3)

    def save_through_menu(self, session, path):
        """Fichier > Enregistrer, then the path into the dialog. Enregistrer is reached from
        the bottom (Quitter, Imprimer, Exporter..., Enregistrer): Fichiers récents, above it,
        is skipped while it is empty and not once it holds a file."""
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Up", "Up", "Up", "Up", "Return")
        time.sleep(1.0)
        session.keys("ctrl+a")
        session.type_text(path)
        session.keys("Return")
        session.wait_until(lambda: os.path.exists(path), "the picture was never saved", 15.0)
        time.sleep(0.3)
        with open(path, "rb") as saved:
            return saved.read()

    def test_a_killed_program_s_picture_comes_back(self):
        session = self.start()
        grid = session.screenshot().find_white_area(400, 250)

        def centre(col, row):
            return grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2, grid[1] + row * CELL_HEIGHT + 7

        session.click(grid[0] - 80 + 24, grid[1] - 8 + 96)  # the line tool
        start, end = (3, 2), (21, 9)
        session.drag(centre(*start), centre(*end), button=3)
        # The recovery write comes within its interval of ten seconds.
        session.wait_until(lambda: self.recovery_files(), "no recovery file was written", 25.0)
        session.program.kill()
        session.program.wait(10)
        session.close()

        session = self.start()
        self.focus_question(session)
        session.keys("Return")  # Récupérer, the default answer
        time.sleep(1.0)
        lines = [""] * 20
        for col, row in [start] + line_cells(*start, *end):
            lines[row] = lines[row].ljust(col) + "="
        saved = self.save_through_menu(session, os.path.join(session.home, "retrouve.txt"))
        self.assertEqual(saved, "\r\n".join(lines).encode("cp1252"))
        # Saved: nothing left to ask about, and the recovery file went with the save.
        self.assertEqual(session.quit_through_menu(), 0)
        self.assertEqual(self.recovery_files(), [])

    def test_a_picture_comes_back_on_the_grid_it_was_drawn_on(self):
        session = self.start(screen="1280x1024x24")
        origin = client_origin(session.screenshot().find_white_area(400, 250))
        # The column box with its Up key, 40 steps to 100; the rows typed into their box.
        session.click(origin[0] + 30, origin[1] + 205)
        session.keys(*["Up"] * 40)
        session.click(origin[0] + 30, origin[1] + 237)
        session.keys("ctrl+a")
        session.type_text("50")
        grid = self.show_the_whole_canvas(session)

        def centre(col, row):
            return grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2, grid[1] + row * CELL_HEIGHT + 7

        origin = client_origin(grid)
        session.click(origin[0] + 24, origin[1] + 96)  # the line tool
        start, end = (3, 2), (90, 45)
        session.drag(centre(*start), centre(*end), button=3)
        outside = [(col, row) for col, row in [start] + line_cells(*start, *end)
                   if col >= 60 or row >= 20]
        self.assertGreater(len(outside), 40)
        session.wait_until(lambda: self.recovery_files(), "no recovery file was written", 25.0)
        session.program.kill()
        session.program.wait(10)
        session.close()

        session = self.start(screen="1280x1024x24")
        self.focus_question(session)
        session.keys("Return")  # Récupérer
        session.wait_until(lambda: len(session.visible_windows("Vivurovad")) == 1,
                           "the question stayed")
        grid = self.show_the_whole_canvas(session)
        shot = session.screenshot()
        hidden = [cell for cell in outside
                  if shot.dark_pixels_in(grid[0] + cell[0] * CELL_WIDTH,
                                         grid[1] + cell[1] * CELL_HEIGHT,
                                         CELL_WIDTH, CELL_HEIGHT) == 0]
        self.assertEqual(hidden, [], "cells of the line past column 60 or row 20 not shown")
        self.assertEqual(session.quit_through_menu(unsaved=True), 0)

    def test_plus_tard_keeps_it_and_supprimer_removes_it(self):
        os.makedirs(self.folder, 0o700)
        path = os.path.join(self.folder, "recovery-4242-0123456789abcdef.vivurovad")
        content = recovery_file("/home/u/dessin.txt", int(time.time() * 1000), PICTURE)
        with open(path, "wb") as f:
            f.write(content)

        session = self.start()
        self.focus_question(session)
        session.keys("Escape")  # Plus tard
        session.wait_until(lambda: len(session.visible_windows("Vivurovad")) == 1,
                           "the question stayed")
        self.assertEqual(session.quit_through_menu(), 0, "an untouched picture asks nothing")
        with open(path, "rb") as f:
            self.assertEqual(f.read(), content)
        session.close()

        session = self.start()
        self.focus_question(session)
        session.keys("s")  # Supprimer
        session.wait_until(lambda: len(session.visible_windows("Vivurovad")) == 1,
                           "the question stayed")
        self.assertEqual(self.recovery_files(), [])
        self.assertEqual(session.quit_through_menu(), 0)

    def test_an_offered_picture_comes_back_byte_for_byte(self):
        os.makedirs(self.folder, 0o700)
        with open(os.path.join(self.folder, "recovery-4242-0123456789abcdef.vivurovad"),
                  "wb") as f:
            f.write(recovery_file("/home/u/dessin.txt", int(time.time() * 1000), PICTURE))
        session = self.start()
        self.focus_question(session)
        session.keys("r")  # Récupérer
        time.sleep(1.0)
        saved = self.save_through_menu(session, os.path.join(session.home, "accents.txt"))
        self.assertEqual(saved, PICTURE)


if __name__ == "__main__":
    unittest.main()
