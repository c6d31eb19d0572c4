"""The Étiquette tool in the real program under Xvfb, driven by real X events: a box drawn
with the rectangle tool in the ASCII style, the key E, a click on the box's side and a label typed over it
(its first letter L, the line tool's key), corrected with Backspace, which gives the side
back, and continued after the Right arrow; Esc ends it without clearing the picture. Saved
through the real dialog and compared byte for byte; then Ctrl+Z takes the whole label back
in one step. Ctrl++ in the middle of a label leaves it going. Composed characters: a dead key then a letter, through Qt's compose input context,
are written as the code page's bytes."""

import os
import sys
import time
import unittest

from x_session import XSession, cell_centre, client_origin, saved_picture

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

BOX = ["", "  +------+", "  |      |", "  +------+"]


class LabelWithRealEvents(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM)
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)
        self.client = client_origin(self.grid)

    def centre(self, col, row):
        return cell_centre(self.grid, col, row)

    def test_label_over_a_box_corrected_and_undone(self):
        session = self.session
        session.move(*self.centre(40, 15))
        session.keys("a")  # the ASCII style: the box is drawn in "+", "-" and "|"
        session.click(self.client[0] + 24, self.client[1] + 128)  # Rectangle
        session.drag(self.centre(2, 1), self.centre(9, 3), button=3, steps=4)

        session.move(*self.centre(40, 15))
        session.keys("e")
        time.sleep(0.3)
        session.click(*self.centre(2, 2))
        time.sleep(0.3)
        session.type_text("Lx")
        session.keys("BackSpace", "BackSpace", "Right")
        session.type_text("ok")
        session.keys("Escape")
        time.sleep(0.4)

        labelled = session.save_as(os.path.join(session.home, "label.txt"))
        self.assertEqual(labelled, saved_picture(["", "  +------+", "  |ok    |", "  +------+"]))

        session.focus_window()
        session.keys("ctrl+z")
        time.sleep(0.4)
        undone = session.save_as(os.path.join(session.home, "undone.txt"))
        self.assertEqual(undone, saved_picture(BOX))


    def test_zooming_leaves_the_label_going(self):
        session = self.session
        session.move(*self.centre(40, 15))
        session.keys("e")
        time.sleep(0.3)
        session.click(*self.centre(2, 4))
        time.sleep(0.3)
        session.type_text("ab")
        session.keys("ctrl+plus")  # to 200 %; the top-left cell stays where it is
        time.sleep(0.5)
        # Had the zoom ended the label, h would flip the picture and t switch Collage
        # transparent. Enregistrer ends the label (Esc would click CLEAR after a label ended).
        session.type_text("ht")
        time.sleep(0.4)
        labelled = session.save_as(os.path.join(session.home, "zoomed.txt"))
        self.assertEqual(labelled, saved_picture(["", "", "", "", "  abht"]))



class ComposedCharactersInALabel(unittest.TestCase):
    """The session names Qt's compose input context (the one Qt picks on X11 when
    QT_IM_MODULE is unset) and a UTF-8 locale, whose libX11 Compose table holds the dead keys'
    sequences, whatever the caller's environment says."""

    def setUp(self):
        self.session = XSession(PROGRAM, env={"QT_IM_MODULE": "compose", "LC_ALL": "C.UTF-8"})
        self.addCleanup(self.session.close)
        self.grid = self.session.screenshot().find_white_area(400, 250)

    def test_dead_keys_then_letters_are_written_composed(self):
        session = self.session
        session.move(*cell_centre(self.grid, 40, 15))
        session.keys("e")
        time.sleep(0.3)
        session.click(*cell_centre(self.grid, 3, 2))
        time.sleep(0.3)
        # Keysyms the server's keyboard lacks: xdotool binds each to a spare key for its press.
        session.keys("dead_circumflex", "e", "dead_diaeresis", "e", "t")
        session.keys("Escape")
        time.sleep(0.4)
        saved = session.save_as(os.path.join(session.home, "composed.txt"))
        self.assertEqual(saved, saved_picture(["", "", "   êët"]))  # the bytes 0xEA and 0xEB


if __name__ == "__main__":
    unittest.main()
