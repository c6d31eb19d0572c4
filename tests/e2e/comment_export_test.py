"""Exporter's Commentaire list in the real program under Xvfb, with real X keys: a picture with
trailing spaces, an empty line inside, é and € and trailing empty lines, exported as UTF-8 text
in a comment form chosen with Tab from the type list (the list comes right after it, the
disabled scale passed over), then in another form reached by the list's mnemonic, Alt+C. A form
that cannot carry the picture is refused in a box, the dialog staying open; a file that exists
is replaced only when Remplacer is chosen, Enter keeping it."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from x_session import XSession, wait_for_file

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# Windows-1252, as the picture file holds it.
PICTURE = b"  /\\  \r\n\r\n|\xe9\x80|  \r\n x\r\n\r\n"
# Its lines in UTF-8, trailing spaces gone, trailing empty lines left out.
LINES = ["  /\\", "", "|é€|", " x"]

# The keys from Nouveau, active when the menu opens from the keyboard, to Exporter...: Up wraps
# to Quitter, then Imprimer, then Exporter...
EXPORTER = ("Up", "Up", "Up")


class CommentThroughTheDialog(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="vivurovad-comment-")
        self.addCleanup(shutil.rmtree, folder, True)
        picture = self.picture = os.path.join(folder, "dessin.txt")
        with open(picture, "wb") as f:
            f.write(PICTURE)
        self.session = XSession(PROGRAM, args=[picture], wait_for_focus=False)
        self.addCleanup(self.session.close)
        self.session.answer_box("Boîte message", "Escape")  # not fitted: the file as it is

    def open_exporter(self):
        session = self.session
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys(*EXPORTER, "Return")
        session.find_window("Exporter")
        time.sleep(0.5)

    def test_comment_forms_chosen_by_tab_and_by_the_mnemonic(self):
        session = self.session
        block = os.path.join(session.home, "bloc")
        self.open_exporter()
        session.keys("ctrl+a")
        session.type_text(block)
        # Tab to the type list, its last type (Texte UTF-8), Tab to the comment list (the
        # scale, for PNG alone, is passed over), down from Aucun to "/* */ Bloc C".
        session.keys("Tab", "End", "Tab", *["Down"] * 5, "Return")
        written = wait_for_file(block + ".txt")
        self.assertEqual(written, ("/*\n" + "".join(
            " * " + line + "\n" if line else " *\n" for line in LINES) + " */\n").encode())

        # The next dialog starts from that export: text, in the block form. Alt+C reaches the
        # list, Home its first form, two down "# Shell, Python, YAML".
        hashed = os.path.join(session.home, "diese.txt")
        self.open_exporter()
        session.keys("ctrl+a")
        session.type_text(hashed)
        session.keys("alt+c", "Home", "Down", "Down", "Return")
        written = wait_for_file(hashed)
        self.assertEqual(written, "".join(
            "# " + line + "\n" if line else "#\n" for line in LINES).encode())
        # Exports are no saves: nothing to ask on quitting, the picture being as opened.
        self.assertEqual(session.quit_through_menu(), 0)

    def test_a_form_that_cannot_carry_the_picture_and_a_file_that_exists(self):
        session = self.session
        commented = os.path.join(session.home, "c.txt")
        block = ("/*\n" + "".join(" * " + line + "\n" if line else " *\n" for line in LINES)
                 + " */\n").encode()

        # The first line ends in a backslash, which would join the next line to a // comment:
        # the box says so, Enter closes it, and the dialog is still there for block, four down.
        self.open_exporter()
        session.keys("ctrl+a")
        session.type_text(commented)
        session.keys("Tab", "End", "Tab", "Down", "Return")
        session.answer_box("Vivurovad", "Return")
        session.find_window("Exporter")
        self.assertFalse(os.path.exists(commented))
        session.keys("alt+c", "Down", "Down", "Down", "Down", "Return")
        self.assertEqual(wait_for_file(commented), block)

        # Onto the picture's own file, Enter on the question keeps it (Annuler is the default);
        # the dialog stays, and Esc leaves it.
        self.open_exporter()
        session.keys("ctrl+a")
        session.type_text(self.picture)
        session.keys("Return")
        session.answer_box("Vivurovad", "Return")
        session.find_window("Exporter")
        session.keys("Escape")
        session.wait_until_hidden("Exporter")
        with open(self.picture, "rb") as f:
            self.assertEqual(f.read(), PICTURE)

        # Over the earlier export: Enter on the question keeps it, the dialog staying; Enter
        # again, then Remplacer by its mnemonic, replaces it (by a new file, as every write of
        # the program does).
        kept = os.stat(commented).st_ino
        self.open_exporter()
        session.keys("ctrl+a")
        session.type_text(commented)
        session.keys("Return")
        session.answer_box("Vivurovad", "Return")
        session.find_window("Exporter")
        self.assertEqual(os.stat(commented).st_ino, kept)
        session.keys("Return")
        session.answer_box("Vivurovad", "alt+r")
        session.wait_until(lambda: os.stat(commented).st_ino != kept,
                           "the export was not replaced")
        self.assertEqual(wait_for_file(commented), block)
        self.assertEqual(session.quit_through_menu(), 0)


if __name__ == "__main__":
    unittest.main()
