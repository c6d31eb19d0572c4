"""Drawing, saving and opening in the real program under Xvfb, through the real menu,
file dialogs and question box, driven by real X pointer and key events. The saved
files are compared byte for byte."""

import os
import subprocess
import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells, wait_for_file

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"
# The keys from Nouveau to an item of the file menu: Nouveau, Ouvrir, Fichiers récents,
# Enregistrer, Exporter..., Imprimer, Quitter.
OUVRIR = ("Down",)
ENREGISTRER = ("Up", "Up", "Up", "Up")


def wait_for_change(path, old, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(path, "rb") as f:
            now = f.read()
        if now != old:
            time.sleep(0.3)
            with open(path, "rb") as f:
                return f.read()
        time.sleep(0.1)
    raise AssertionError("%s was never replaced" % path)


def ended_process_id():
    """The id of a process that has ended and been reaped: no running process has it."""
    process = subprocess.Popen(["true"])
    process.wait()
    return process.pid


class SaveAndOpenThroughTheRealDialogs(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        shot = self.session.screenshot()
        self.grid = shot.find_white_area(400, 250)

    def centre(self, col, row):
        return (self.grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2,
                self.grid[1] + row * CELL_HEIGHT + 7)

    def file_menu_item(self, *keys):
        """Opens the file menu from the keyboard, Nouveau active, and runs the item the keys
        reach. Enregistrer is reached from the bottom (Up wraps to Quitter): from the top, the
        count would depend on whether Fichiers récents, above it, is enabled."""
        self.session.move(*self.centre(30, 10))  # keep the pointer over the window
        self.session.focus_window()
        self.session.keys("alt+f")
        time.sleep(0.5)
        self.session.keys(*keys, "Return")
        time.sleep(1.0)

    def answer_dialog_with_path(self, path):
        self.session.keys("ctrl+a")
        self.session.type_text(path)
        self.session.keys("Return")

    def save_as(self, path):
        self.file_menu_item(*ENREGISTRER)
        self.answer_dialog_with_path(path)
        return wait_for_file(path)

    def test_a_drawn_line_is_saved_exactly(self):
        session = self.session
        session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        start, end = (3, 2), (21, 9)
        session.drag(self.centre(*start), self.centre(*end), button=3)

        lines = [""] * 20
        for col, row in [start] + line_cells(*start, *end):
            lines[row] = lines[row].ljust(col) + "="
        expected = "\r\n".join(lines).encode("cp1252")

        saved = self.save_as(os.path.join(session.home, "ligne.txt"))
        self.assertEqual(saved, expected)

    def test_saving_over_a_file_removes_what_a_killed_save_left_and_nothing_else(self):
        folder = os.path.join(self.session.home, "dessins")
        os.mkdir(folder)
        picture = os.path.join(folder, "dessin.txt")
        left = {
            ".dessin.txt.vivurovad-%d.tmp" % ended_process_id(): False,  # a killed save's
            ".dessin.txt.vivurovad-%d.tmp" % os.getpid(): True,  # a running one's
            "dessin.txt.backup": True,  # the user's own
            ".autre.txt.vivurovad-%d.tmp" % ended_process_id(): True,  # another file's
        }
        for name in list(left) + ["dessin.txt"]:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"old")
        self.session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        self.session.drag(self.centre(2, 1), self.centre(12, 1), button=3)

        self.file_menu_item(*ENREGISTRER)
        self.answer_dialog_with_path(picture)
        self.session.answer_box("Vivurovad", "r")  # existe déjà : Remplacer
        saved = wait_for_change(picture, b"old")

        self.assertEqual(saved.split(b"\r\n")[1], b"  " + b"=" * 11)
        self.assertEqual(sorted(os.listdir(folder)),
                         sorted(["dessin.txt"] + [name for name, kept in left.items() if kept]))

    def test_enregistrer_asks_before_replacing_another_file(self):
        session = self.session
        other = os.path.join(session.home, "autre.txt")
        with open(other, "wb") as f:
            f.write(b"old")
        session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        session.drag(self.centre(2, 1), self.centre(12, 1), button=3)

        self.file_menu_item(*ENREGISTRER)
        self.answer_dialog_with_path(other)
        session.answer_box("Vivurovad", "Return")  # Annuler, the default
        time.sleep(0.5)
        with open(other, "rb") as f:
            self.assertEqual(f.read(), b"old")
        # The dialog stayed open on the name chosen: Enter there asks again.
        session.keys("Return")
        session.answer_box("Vivurovad", "r")  # Remplacer
        saved = wait_for_change(other, b"old")
        self.assertEqual(saved.split(b"\r\n")[1], b"  " + b"=" * 11)

        # Now the picture's own file: Enregistrer then Enter writes it with no question.
        session.drag(self.centre(2, 3), self.centre(12, 3), button=3)
        self.file_menu_item(*ENREGISTRER)
        session.keys("Return")
        saved_again = wait_for_change(other, saved)
        self.assertEqual(saved_again.split(b"\r\n")[3], b"  " + b"=" * 11)
        self.assertEqual(len(session.visible_windows("Vivurovad")), 1)

    def test_an_opened_file_fitted_to_the_grid_saves_as_twenty_lines_of_sixty(self):
        big = os.path.join(self.session.home, "grand.txt")
        with open(big, "wb") as f:
            f.write(b"\r\n".join(bytes([65 + row % 26]) * 80 for row in range(30)))

        self.file_menu_item(*OUVRIR)
        # Across the middle of the 1024 x 768 screen and a third of the way down (no window
        # manager here to frame or move it).
        x, y, width, height = self.session.geometry(self.session.find_window("Ouvrir"))
        self.assertEqual((x, y), ((1024 - width) // 2, (768 - height) // 3))
        self.answer_dialog_with_path(big)
        time.sleep(1.0)
        self.session.keys("Return")  # "Adapter le fichier a la bonne taille?" OK
        time.sleep(0.5)

        saved = self.save_as(os.path.join(self.session.home, "ajuste.txt"))
        self.assertEqual(saved.split(b"\r\n"),
                         [bytes([65 + row % 26]) * 60 for row in range(20)])


if __name__ == "__main__":
    unittest.main()
