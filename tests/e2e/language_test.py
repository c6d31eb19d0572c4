"""The real program under Xvfb speaks the language of the user's locale, chosen at start: with
English first (LANGUAGE=en, over a French LANG) its about window and Qt's own save dialog are
English, under the C locale both are French. Reached with real keys through the menus, whose
mnemonic for the file menu (&File, &Fichier) is Alt+F in both."""

import sys
import time
import unittest

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# The locale, then the names of the about window and of Qt's save dialog.
LOCALES = [
    ("English first", {"LANGUAGE": "en", "LANG": "fr_FR.UTF-8", "LC_ALL": "",
                       "LC_MESSAGES": ""}, "About", "Save As"),
    ("C", {"LANGUAGE": "", "LANG": "C", "LC_ALL": "C", "LC_MESSAGES": ""},
     "A propos", "Enregistrer sous"),
]


class WindowInTheLocalesLanguage(unittest.TestCase):
    def test_about_window_and_save_dialog(self):
        for name, env, about_title, save_title in LOCALES:
            with self.subTest(locale=name), XSession(PROGRAM, env=env) as session:
                # The help menu, last of four: from the file menu, past the edit and view menus.
                session.focus_window()
                session.keys("alt+f")
                time.sleep(0.5)
                session.keys("Right", "Right", "Right", "Return")
                session.find_window(about_title)

                # Save on a picture that belongs to no file: Qt's own dialog. The save item is
                # reached from the bottom of the file menu (Up from the first item wraps).
                session.focus_window()
                session.keys("alt+f")
                time.sleep(0.5)
                session.keys("Up", "Up", "Up", "Up", "Return")
                dialog = session.find_window(save_title)
                session.xdotool("windowfocus", "--sync", dialog)
                session.keys("Escape")
                session.wait_until_hidden(save_title)


if __name__ == "__main__":
    unittest.main()
