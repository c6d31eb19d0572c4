"""Fichier > Fichiers récents in the real program under Xvfb, with real X key events, across
runs of the program (one home folder, so one settings file): a file opened in one run is listed
in the next and opens as Ouvrir opens it, question included; a file gone since shows Ouvrir's
error and leaves the list."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

BIG = [bytes([65 + row % 26]) * 80 for row in range(30)]
FITTED = [line[:60] for line in BIG[:20]]


class RecentFilesAcrossRuns(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="vivurovad-home-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.big = os.path.join(self.home, "grand.txt")
        with open(self.big, "wb") as f:
            f.write(b"\r\n".join(BIG))

    def run_opening(self, path):
        """One run of the program that opens path from its command line, keeps it whole and
        quits: path is then the newest of the recent files."""
        session = XSession(PROGRAM, args=[path], wait_for_focus=False, home=self.home)
        self.addCleanup(session.close)
        session.answer_box("Boîte message", "Escape")
        self.assertEqual(session.quit_through_menu(), 0)
        session.close()

    def choose_first_recent_file(self, session):
        """Fichier > Fichiers récents (below Ouvrir), its first file."""
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Down", "Down", "Right")
        time.sleep(0.5)
        session.keys("Return")

    def test_a_file_opened_in_one_run_opens_from_the_list_in_the_next(self):
        self.run_opening(self.big)
        session = XSession(PROGRAM, home=self.home)
        self.addCleanup(session.close)
        self.choose_first_recent_file(session)
        session.answer_box("Boîte message", "Return")  # fitted
        saved = session.save_as(os.path.join(self.home, "depuis-la-liste.txt"))
        self.assertEqual(saved.split(b"\r\n"), FITTED)

    def test_a_file_gone_since_shows_ouvrir_s_error_and_leaves_the_list(self):
        gone = os.path.join(self.home, "parti.txt")
        shutil.copy(self.big, gone)
        self.run_opening(self.big)
        self.run_opening(gone)
        os.remove(gone)
        settings = os.path.join(self.home, ".config", "vivurovad", "vivurovad.conf")
        with open(settings, encoding="utf-8") as f:
            self.assertIn("parti.txt", f.read())

        session = XSession(PROGRAM, home=self.home)
        self.addCleanup(session.close)
        self.choose_first_recent_file(session)
        session.answer_box("Vivurovad", "Return")  # Ne peut ouvrir le fichier ...parti.txt.
        self.assertEqual(session.quit_through_menu(), 0)  # the picture is as it was: empty
        with open(settings, encoding="utf-8") as f:
            kept = f.read()
        self.assertNotIn("parti.txt", kept)
        self.assertIn("grand.txt", kept)


if __name__ == "__main__":
    unittest.main()
