"""What a screen reader finds in the real program under Xvfb, read through AT-SPI by a real
assistive-technology client (pyatspi) on a session bus of the test's own, the program driven by
real X events: every control named, the tool buttons' tooltips as their descriptions, the
canvas a text area named "Dessin" whose text is the saved picture, whose caret follows the
pointer and the arrow keys in both modes (with the caret-moved event a screen reader speaks
from), and the status bar's text readable.

Runs itself again under `dbus-run-session` when no bus of its own is set up, so that the
accessibility bus it starts and the program it reads are its own whatever runs beside it."""

import importlib.util
import os
import sys

if os.environ.get("VIVUROVAD_A11Y_BUS") != "own":
    os.environ["VIVUROVAD_A11Y_BUS"] = "own"
    # pyatspi is Debian's python3-pyatspi, which only Debian's own interpreter loads; another
    # python3 first on the PATH (a pyenv one) would not find it.
    python = sys.executable if importlib.util.find_spec("pyatspi") else "/usr/bin/python3"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", python, *sys.argv])

import shutil  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402
import unittest  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from x_session import XSession, cell_centre  # noqa: E402

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# Qt answers AT-SPI only while a screen reader is said to run, unless told to always.
ACCESSIBLE = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

TOOLS = [("Trait droit", "Trait droit (L)"), ("Courbe libre", "Courbe libre (P)"),
         ("Rectangle", "Rectangle (R)"), ("Cercle", "Cercle (C)"), ("Pavé", "Pavé (B)"),
         ("Remplissage", "Remplissage (G)")]
CONTROLS = [("Mode dessin", pyatspi.ROLE_CHECK_BOX), ("Mode texte", pyatspi.ROLE_CHECK_BOX),
            ("Pinceau", pyatspi.ROLE_COMBO_BOX), ("Colonnes", pyatspi.ROLE_SPIN_BUTTON),
            ("Lignes", pyatspi.ROLE_SPIN_BUTTON), ("CLEAR", pyatspi.ROLE_PUSH_BUTTON),
            ("Blanchir", pyatspi.ROLE_PUSH_BUTTON)]

# A picture with the code page's own letters, opened from the command line.
# Its first row and first column are blank, where the grid is found on the screen.
PICTURE = ["", "  +----+", "  |été|  ~", "  +----+", "", " Zoë – ok"]


def offset_of(lines, col, row):
    """The text offset of a cell that holds a character."""
    return sum(len(line) + 1 for line in lines[:row]) + col


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


class ScreenReadersView(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="vivurovad-a11y-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.picture = os.path.join(folder, "dessin.txt")
        with open(self.picture, "wb") as f:
            f.write("\r\n".join(PICTURE).encode("cp1252"))
        self.session = XSession(PROGRAM, args=[self.picture], env=ACCESSIBLE,
                                wait_for_focus=False)
        self.addCleanup(self.session.close)
        self.session.answer_box("Boîte message", "Return")  # Ouvrir's fitting question: OK
        self.session.wait_for_window("Vivurovad")
        self.grid = self.session.screenshot().find_white_area(300, 200)
        self.frame = self.program_frame()

    def program_frame(self, timeout=20.0):
        """The program's window as the accessibility registry lists it, once it does."""
        desktop = pyatspi.Registry.getDesktop(0)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for app in desktop:
                if app is not None and app.get_process_id() == self.session.program.pid:
                    for frame in app:
                        if frame is not None and frame.name == "Vivurovad":
                            return frame
            time.sleep(0.2)
        raise AssertionError("the program never showed in the accessibility registry")

    def named(self, name, role=None):
        found = [a for a in walk(self.frame)
                 if a.name == name and (role is None or a.getRole() == role)]
        self.assertEqual(len(found), 1, "%r found %d times" % (name, len(found)))
        return found[0]

    def canvas(self):
        return self.named("Dessin", pyatspi.ROLE_TEXT)

    def click_on(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.click(x + width // 2, y + height // 2)

    def listen(self, kind):
        """The events of a kind from the canvas, (type, offset, text) from now on, gathered while
        wait_for_events runs the client's event loop."""
        events = []

        def heard(event):
            if event.source.name == "Dessin":
                events.append((event.type, event.detail1, event.any_data))

        pyatspi.Registry.registerEventListener(heard, kind)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, heard, kind)
        return events

    @staticmethod
    def wait_for_events(events, count, timeout=10.0):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + timeout
        while len(events) < count and time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.02)

    def wait_for_caret(self, expected, message):
        text = self.canvas().queryText()
        self.session.wait_until(lambda: text.caretOffset == expected,
                                "%s: the caret stayed at %d, not %d"
                                % (message, text.caretOffset, expected))

    def test_every_control_is_named_and_the_tools_tooltips_give_their_keys(self):
        for name, tooltip in TOOLS:
            with self.subTest(tool=name):
                button = self.named(name, pyatspi.ROLE_CHECK_BOX)
                self.assertEqual(button.description, tooltip)
        for name, role in CONTROLS:
            with self.subTest(control=name):
                self.named(name, role)
        canvas = self.canvas()
        self.assertTrue(canvas.getState().contains(pyatspi.STATE_MULTI_LINE))
        self.assertTrue(canvas.getState().contains(pyatspi.STATE_FOCUSED))

    def test_the_canvas_text_is_the_saved_picture_and_its_changes_are_told(self):
        session = self.session
        changes = self.listen("object:text-changed")
        # A right-button drag with the line tool along row 7, by real X events.
        self.click_on(self.named("Trait droit"))
        session.drag(cell_centre(self.grid, 1, 7), cell_centre(self.grid, 6, 7), button=3)
        saved = session.save_as(os.path.join(session.home, "dessin.txt"))
        self.assertIn(b" ======", saved)
        expected = saved.decode("cp1252").replace("\r\n", "\n")
        text = self.canvas().queryText()
        self.assertEqual(text.getText(0, -1), expected)
        self.assertEqual(text.characterCount, len(expected))

        # Rows 6 and 7 did not exist: the press made them, with its "=" at column 1 of row 7,
        # then the release wrote "=====" after it.
        end = len("\n".join(PICTURE))
        self.wait_for_events(changes, 2)
        self.assertEqual(changes[:2], [("object:text-changed:insert", end, "\n\n ="),
                                       ("object:text-changed:insert", end + 4, "=====")])

    def test_in_draw_mode_the_caret_is_the_pointer_s_cell(self):
        session = self.session
        for col, row in ((3, 2), (9, 2), (5, 5), (1, 1)):
            with self.subTest(cell=(col, row)):
                session.move(*cell_centre(self.grid, col, row))
                expected = offset_of(PICTURE, col, row)
                self.wait_for_caret(expected, "pointer over %r" % ((col, row),))
                text = self.canvas().queryText()
                self.assertEqual(text.getText(expected, expected + 1), PICTURE[row][col])
                # The character's place on the screen is the cell's.
                x, y, width, height = text.getCharacterExtents(expected, pyatspi.DESKTOP_COORDS)
                self.assertEqual((x, y, width, height),
                                 (self.grid[0] + 8 * col, self.grid[1] + 15 * row, 8, 15))

    def test_in_draw_mode_the_arrows_move_the_caret_from_the_pointer_s_cell(self):
        session = self.session
        session.move(*cell_centre(self.grid, 3, 1))
        self.wait_for_caret(offset_of(PICTURE, 3, 1), "pointer over (3, 1)")
        session.move(self.grid[0] - 40, self.grid[1] + 200)  # off the canvas: the keys' cursor
        session.keys("Right", "Right", "Down")
        self.wait_for_caret(offset_of(PICTURE, 5, 2), "Right, Right, Down")

    def test_in_text_mode_the_arrows_move_the_caret_and_say_so(self):
        session = self.session
        moves = self.listen("object:text-caret-moved")

        self.click_on(self.named("Mode texte"))
        # Just right of the boundary before column 3 of row 2: the caret goes there.
        session.click(self.grid[0] + 3 * 8 + 1, self.grid[1] + 2 * 15 + 7)
        self.wait_for_caret(offset_of(PICTURE, 3, 2), "click at (3, 2)")
        # Up and Down keep the column where the line is long enough, else go to its end.
        for keys, (col, row) in ((["Right"], (4, 2)), (["Down", "Down", "Down"], (4, 5)),
                                 (["Left", "Left"], (2, 5)), (["Up"], (0, 4))):
            with self.subTest(keys=keys):
                session.keys(*keys)
                self.wait_for_caret(offset_of(PICTURE, col, row), " ".join(keys))

        # The caret-moved events reach the client with each new offset, the last one last.
        self.wait_for_events(moves, 1)
        self.wait_for_events(moves, len(moves) + 100, timeout=1.0)  # and whatever follows
        offsets = [offset for _, offset, _ in moves]
        self.assertIn(offset_of(PICTURE, 4, 2), offsets)
        self.assertEqual(offsets[-1], offset_of(PICTURE, 0, 4))

    def test_the_status_bar_s_text_is_readable(self):
        session = self.session
        session.move(*cell_centre(self.grid, 7, 3))
        status = [a for a in walk(self.frame) if a.getRole() == pyatspi.ROLE_STATUS_BAR]
        self.assertEqual(len(status), 1)

        def status_text():
            status[0].clear_cache()
            return status[0].name

        session.wait_until(lambda: status_text() == "X: 7 Y: 3",
                           "the status bar reads %r" % status_text())

        # The zoom's level shows in a label of the status bar, read by its text.
        session.keys("ctrl+equal")

        def labels():
            status[0].clear_cache()
            return [a.name for a in walk(status[0]) if a.getRole() == pyatspi.ROLE_LABEL]

        session.wait_until(lambda: "200 %" in labels(), "the status bar's labels: %r" % labels())


if __name__ == "__main__":
    unittest.main()
