"""A picture's file changed by another program, in the real program under Xvfb with real X
events: the file opened from the command line is rewritten by another program (a replace by
rename, as editors save); the question "Le recharger ?" comes up and Recharger (Enter) shows the
new picture (after Ouvrir's fitting question). Then the file is changed again: Ignorer (Esc) keeps the picture, and Enregistrer
over the file asks "L'écraser ?", where Annuler (Esc) leaves the other program's bytes in
place."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession, replace_by_rename

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class FileChangedByAnotherProgram(unittest.TestCase):
    def test_reload_then_a_refused_overwrite(self):
        folder = tempfile.mkdtemp(prefix="vivurovad-changes-")
        self.addCleanup(shutil.rmtree, folder, True)
        picture = os.path.join(folder, "dessin.txt")
        with open(picture, "wb") as f:
            f.write(b"avant\r\n")
        session = XSession(PROGRAM, args=(picture,), wait_for_focus=False)
        self.addCleanup(session.close)
        session.answer_box("Boîte message", "Return")  # the fitting question
        session.focus_window()
        time.sleep(0.5)

        replace_by_rename(picture, b"apres\r\n")
        session.answer_box("Vivurovad", "Return")  # Recharger
        session.answer_box("Boîte message", "Return")  # read as Ouvrir reads: the same question
        time.sleep(0.5)
        copy = session.save_as(os.path.join(session.home, "copie.txt"))
        self.assertEqual(copy, b"apres\r\n")

        # The picture now follows copie.txt; another program changes that one.
        copy_path = os.path.join(session.home, "copie.txt")
        other_bytes = b"l'autre programme\r\n"
        replace_by_rename(copy_path, other_bytes)
        # The question waits for the window to be active: the user comes back to it (with no
        # window manager here, the closed save dialog gave the focus back to nobody).
        time.sleep(0.5)
        session.focus_window()
        session.answer_box("Vivurovad", "Escape")  # Ignorer
        time.sleep(0.3)
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Up", "Up", "Up", "Up", "Return")  # Enregistrer
        time.sleep(1.0)
        session.keys("ctrl+a")
        session.type_text(copy_path)
        session.keys("Return")
        session.answer_box("Vivurovad", "Escape")  # L'écraser ? Annuler
        time.sleep(0.5)
        with open(copy_path, "rb") as f:
            self.assertEqual(f.read(), other_bytes)
        self.assertTrue(session.running())


if __name__ == "__main__":
    unittest.main()
