"""Fichier > Exporter... in the real program under Xvfb, with real X pointer and key events: a
line drawn with the right button, exported through the real menu and dialog as a PNG (the
dialog's first type, which a bare name takes) and as UTF-8 text (the name's suffix chooses it)."""

import os
import struct
import sys
import time
import unittest

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession, line_cells

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# The keys from Nouveau, active when the menu opens from the keyboard, to Exporter...: Up wraps
# to Quitter, then Imprimer, then Exporter...
EXPORTER = ("Up", "Up", "Up")


class ExportThroughTheMenu(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)

    def centre(self, col, row):
        return (self.grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2,
                self.grid[1] + row * CELL_HEIGHT + 7)

    def export_as(self, typed, written):
        session = self.session
        session.move(*self.centre(30, 10))
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys(*EXPORTER, "Return")
        session.find_window("Exporter")
        time.sleep(0.5)
        session.keys("ctrl+a")
        session.type_text(typed)
        session.keys("Return")
        session.wait_until(lambda: os.path.exists(written), "%s was never written" % written, 15)
        time.sleep(0.3)
        with open(written, "rb") as f:
            return f.read()

    def test_a_drawn_line_exported_as_text_and_as_png(self):
        session = self.session
        session.click(self.grid[0] - 80 + 24, self.grid[1] - 8 + 96)  # the line tool
        start, end = (3, 2), (21, 9)
        session.drag(self.centre(*start), self.centre(*end), button=3)
        lines = [""] * 10
        for col, row in [start] + line_cells(*start, *end):
            lines[row] = lines[row].ljust(col) + "="

        bare = os.path.join(session.home, "ligne")
        png = self.export_as(bare, bare + ".png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        width, height = struct.unpack(">II", png[16:24])
        self.assertEqual((width, height), (22 * CELL_WIDTH, 10 * CELL_HEIGHT))

        text = self.export_as(bare + ".txt", bare + ".txt")
        # The grid's 20 lines, the empty ones after the line left out, in UTF-8 with LF.
        self.assertEqual(text, ("\n".join(lines) + "\n").encode("utf-8"))
        # An export is no save: the picture still has unsaved changes.
        session.choose_quitter()
        session.answer_box("Vivurovad", "n")  # Ne pas enregistrer
        self.assertEqual(session.program.wait(15), 0)


if __name__ == "__main__":
    unittest.main()
