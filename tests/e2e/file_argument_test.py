"""`vivurovad FILE` in the real program under Xvfb, with real X events: FILE opens as Ouvrir
opens it, fitting question included (each answer does what it says); an unreadable FILE gives
Ouvrir's error box over an empty picture; and after a picture recovered from a crash, which is
unsaved, FILE opens once the quit guard's question let it (as Ouvrir does), the recovered picture
one Annuler away."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from recovery_format import recovery_file
from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# 30 lines of 80 letters, each row's letter its own: larger than the 60 x 20 grid.
BIG = [bytes([65 + row % 26]) * 80 for row in range(30)]
FITTED = [line[:60] for line in BIG[:20]]


class FileOnTheCommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="vivurovad-files-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.big = os.path.join(self.folder, "grand.txt")
        with open(self.big, "wb") as f:
            f.write(b"\r\n".join(BIG))

    def start(self, *args, env=None):
        session = XSession(PROGRAM, args=args, wait_for_focus=False, env=env)
        self.addCleanup(session.close)
        return session

    def test_the_file_opens_with_the_fitting_question(self):
        for key, expected in (("Return", FITTED), ("Escape", BIG)):
            with self.subTest(answer=key):
                session = self.start(self.big)
                session.answer_box("Boîte message", key)  # OK fits, Annuler keeps it whole
                saved = session.save_as(os.path.join(session.home, "enregistre.txt"))
                self.assertEqual(saved.split(b"\r\n"), expected)
                session.close()

    def test_an_unreadable_file_gives_ouvrir_s_error_over_an_empty_picture(self):
        session = self.start(os.path.join(self.folder, "absent.txt"))
        session.answer_box("Vivurovad", "Return")  # the error box, named after the program
        self.assertTrue(session.running())
        # An empty grid: a white area the size of the canvas, nothing to save on quitting.
        session.screenshot().find_white_area(400, 250)
        self.assertEqual(session.quit_through_menu(), 0)

    def test_the_file_opens_over_a_recovered_picture_once_asked_to_save_it(self):
        state = tempfile.mkdtemp(prefix="vivurovad-state-")
        self.addCleanup(shutil.rmtree, state, True)
        os.makedirs(os.path.join(state, "vivurovad"), 0o700)
        recovered = b"  ====\r\n  =  = \xe9t\xe9 \r\n\r\n  ===="
        with open(os.path.join(state, "vivurovad", "recovery-4242-0123456789abcdef.vivurovad"),
                  "wb") as f:
            f.write(recovery_file("/home/u/dessin.txt", int(time.time() * 1000), recovered))
        session = self.start(self.big, env={"XDG_STATE_HOME": state})
        session.answer_box("Vivurovad", "r")  # Récupérer
        # The recovered picture is unsaved: the quit guard's question first, as for Ouvrir.
        session.answer_box("Vivurovad", "n")  # Ne pas enregistrer
        session.answer_box("Boîte message", "Return")  # the file's question
        saved = session.save_as(os.path.join(session.home, "fichier.txt"))
        self.assertEqual(saved.split(b"\r\n"), FITTED)
        # Annuler twice (the fitting, the opening), over the canvas: the recovered picture.
        x, y, width, height = session.geometry(session.window)
        session.move(x + width // 2, y + height // 2)
        session.focus_window()
        for _ in range(2):
            session.keys("ctrl+z")
            time.sleep(0.4)
        saved = session.save_as(os.path.join(session.home, "retrouve.txt"))
        self.assertEqual(saved, recovered)


if __name__ == "__main__":
    unittest.main()
