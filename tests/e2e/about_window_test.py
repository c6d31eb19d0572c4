"""The about window in the real program under Xvfb, opened through the real menu with real
keys: a window of its own that nothing ties to the main window, so the main window can come
in front of it, and the menu brings it to the front again."""

import sys
import time
import unittest

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"


class AboutWindowOfItsOwn(unittest.TestCase):
    def open_about(self, session):
        """Aide > What about a propos.. from the keyboard: the file menu, then past Édition
        and Affichage to Aide."""
        session.focus_window()
        session.keys("alt+f")
        time.sleep(0.5)
        session.keys("Right", "Right", "Right", "Return")
        return session.find_window("A propos")

    @staticmethod
    def wait_until_above(session, upper, lower, message):
        def above():
            order = session.stacking_order()
            return order.index(upper) < order.index(lower)

        session.wait_until(above, message, timeout=5.0)

    def test_the_main_window_can_come_in_front_and_the_menu_raises_it_again(self):
        with XSession(PROGRAM) as session:
            main = session.window
            about = self.open_about(session)
            self.wait_until_above(session, about, main, "the about window opened behind")
            # No window manager runs here; these are what one would keep it in front by.
            self.assertIn("not found", session.property_of(about, "WM_TRANSIENT_FOR"))
            self.assertIn("_NET_WM_WINDOW_TYPE_NORMAL",
                          session.property_of(about, "_NET_WM_WINDOW_TYPE"))

            session.xdotool("windowraise", main)
            self.wait_until_above(session, main, about, "the main window could not come in front")

            self.assertEqual(self.open_about(session), about, "a second about window opened")
            self.wait_until_above(session, about, main, "the menu left the about window behind")

            # Quitting with the about window shown ends the program.
            self.assertEqual(session.quit_through_menu(), 0, "Quitter must end the program cleanly")


if __name__ == "__main__":
    unittest.main()
