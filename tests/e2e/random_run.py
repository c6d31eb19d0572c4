#!/usr/bin/env python3
"""A random-event run of the real program: under its own Xvfb server, a seeded random stream of
real X events (xdotool) for a given time: presses, drags and releases of every pointer button
over the canvas and the side panel, the tool and selection keys, the clipboard and history keys,
typed text in both modes, the grid's sizes, every menu item, and the questions and dialogs that
come up answered or cancelled at random. Meant for the sanitizer build.

After every event the program must still run, answer the window manager's ping (_NET_WM_PING,
which Qt answers from its event loop, even under a modal dialog), and have printed no sanitizer
report. At the end: every picture it saved is still on disk with the bytes noted when it was
saved, and opening each one and saving it again under another name gives the same bytes;
undoing every step and saving gives the picture it started with; it quits cleanly (LeakSanitizer
reports at exit); and nothing was written outside the scratch folder, which holds HOME, the XDG
folders, TMPDIR and every path given to a file dialog.

    random_run.py PROGRAM [--seed N] [--seconds S] [--events K] [--verbose]

The seed (new each run unless given) and, on a failure, the event that broke it are printed;
--seed N --events K replays the same events. The events are drawn from the seed alone, whatever
the program does; the answers to the boxes and dialogs from a second stream of the same seed,
in the order they come up. RANDOM_RUN_SECONDS sets the time when --seconds is not given.
"""

import argparse
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

from x_session import CELL_HEIGHT, CELL_WIDTH, XSession

try:
    from Xlib import X, Xatom, display, error
    from Xlib.protocol import event as xevent
except ImportError:
    # python3-xlib installs for Debian's own python3; a python3 of another origin earlier on
    # PATH can still use it, the package being pure Python.
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, Xatom, display, error
    from Xlib.protocol import event as xevent

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer",
                   "ERROR: UndefinedBehaviorSanitizer")

# How long an answer to a ping may take before it counts as slow, and how long the program may
# stay without answering before the run fails: a sanitizer build on a loaded two-core machine
# can spend seconds on one event (a large export, the first file dialog), which is slow but not
# hung. Slow answers are counted and printed.
PING_SECONDS = 2.0
PATIENCE_SECONDS = 60.0

# The side panel's controls, in pixels from the top-left corner of the window's client area
# (essai.cpp places them there).
SIDE_BUTTONS = {
    "dessin": (24, 20), "texte": (56, 20),
    "ligne": (24, 96), "trait libre": (56, 96), "rectangle": (24, 128), "cercle": (56, 128),
    "bloc": (24, 160), "remplissage": (56, 160),
    "CLEAR": (44, 272), "Blanchir": (44, 304),
}
BRUSH_BOX, BRUSH_ARROW = (30, 51), (66, 51)
SIZE_BOXES = {"colonnes": (30, 205), "lignes": (30, 237)}
SIZE_ARROWS = {"haut": (36, -6), "bas": (36, 6)}  # from a size box's middle

TOOL_KEYS = list("plrbcgseathvok")
OTHER_KEYS = ["Escape", "Return", "Delete", "BackSpace", "Left", "Right", "Up", "Down", "Home",
              "End", "Insert", "Tab", "shift+Tab", "shift+Left", "shift+Down", "shift+End"]
CONTROL_KEYS = ["ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v"]
# Typed text: ASCII, accents and signs of the code page, and two characters it lacks.
TEXT_CHARS = list("abcxyzABC019 /\\|-_+=*#@()[]<>.,;:'\"!?") + list("éàçùÉœ€«»½°") + ["✓", "→"]
BRUSH_CHARS = list("=*#@+-/x") + ["é", "€", "«", "✓"]
SIZES = ["5", "19", "20", "21", "37", "50", "60", "75", "99", "100", "101", "150", "", "-", "x"]

# Windows that stay open beside the main window rather than holding its events.
SIDE_WINDOWS = ("Table des caractères", "A propos")
# Accepting the print dialog would send a job to whatever printer the machine has: it is always
# cancelled.
CANCELLED_ALWAYS = ("Imprimer",)


class RunFailed(Exception):
    pass


class XWatch:
    """A connection of its own to the X server: the program's windows, the ping, and closing a
    window as a window manager would."""

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        self.display.set_error_handler(lambda *args: None)  # a window may vanish meanwhile
        self.root = self.display.screen().root
        # Qt sends its answer to a ping to the root window, for whoever selected its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = {name: self.display.intern_atom(name) for name in (
            "WM_PROTOCOLS", "_NET_WM_PING", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING",
            "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLTIP")}
        self.stamp = 0

    def windows(self):
        """The shown top-level windows: (id, name, a popup such as a menu, tooltip or no)."""
        shown = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return shown
        for window in children:
            try:
                attributes = window.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                name = window.get_full_property(self.atom["_NET_WM_NAME"],
                                                self.atom["UTF8_STRING"])
                name = name.value.decode("utf-8", "replace") if name else (window.get_wm_name()
                                                                           or "")
                kinds = window.get_full_property(self.atom["_NET_WM_WINDOW_TYPE"], Xatom.ATOM)
                tooltip = bool(kinds) and self.atom["_NET_WM_WINDOW_TYPE_TOOLTIP"] in kinds.value
            except (error.XError, AttributeError):
                continue
            if not tooltip:
                shown.append((window.id, name, bool(attributes.override_redirect)))
        return shown

    def send_protocol(self, window_id, protocol, stamp=X.CurrentTime):
        window = self.display.create_resource_object("window", window_id)
        message = xevent.ClientMessage(window=window, client_type=self.atom["WM_PROTOCOLS"],
                                       data=(32, [self.atom[protocol], stamp, window_id, 0, 0]))
        window.send_event(message, event_mask=0)
        self.display.flush()

    def close(self, window_id):
        """What a window's close button does under a window manager."""
        self.send_protocol(window_id, "WM_DELETE_WINDOW")

    def ping(self, window_id, timeout):
        """True when the program's event loop answered the ping within the time."""
        self.stamp += 1
        stamp = self.stamp
        self.send_protocol(window_id, "_NET_WM_PING", stamp)
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                answer = self.display.next_event()
                if (answer.type == X.ClientMessage
                        and answer.client_type == self.atom["WM_PROTOCOLS"]
                        and answer.data[1][0] == self.atom["_NET_WM_PING"]
                        and answer.data[1][1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.display], [], [], left)


def snapshot(paths):
    """Name, time and size of every file under paths, for what changed outside the scratch."""
    found = {}
    for top in paths:
        if os.path.isfile(top):
            stat = os.stat(top)
            found[top] = (stat.st_mtime_ns, stat.st_size)
        for folder, dirs, files in os.walk(top):
            dirs[:] = [d for d in dirs if d not in (".git", "build", "__pycache__")]
            for name in files:
                path = os.path.join(folder, name)
                try:
                    stat = os.lstat(path)
                except OSError:
                    continue
                found[path] = (stat.st_mtime_ns, stat.st_size)
    return found


class OutsideWrites:
    """Where the program might write if it ignored HOME, the XDG folders and TMPDIR: the real
    home's folders of the program and of Qt's dialogs, the temporary folder, and the repository
    (a new file there). Other programs write in the shared folders meanwhile, the tests of other
    checkouts among them: there only names carrying the run's token count (the scratch folder's
    and every file name given to a dialog carry it), and the home's folders of the program."""

    def __init__(self, scratch, token):
        self.scratch, self.token = scratch, token
        home = os.path.expanduser("~")
        self.home_paths = [os.path.join(home, p) for p in (
            ".config/vivurovad", ".config/QtProject.conf", ".local/state/vivurovad",
            ".local/share/vivurovad", ".cache/vivurovad")]
        self.temp = tempfile.gettempdir()
        self.before = self.look()

    def tokened(self, top, depth):
        found = set()
        for folder, dirs, files in os.walk(top):
            if folder == self.scratch or folder.count(os.sep) - top.count(os.sep) >= depth:
                dirs[:] = []
                continue
            dirs[:] = [d for d in dirs if os.path.join(folder, d) != self.scratch]
            found.update(os.path.join(folder, name) for name in dirs + files
                         if self.token in name)
        return found

    def look(self):
        return (snapshot(self.home_paths), self.tokened(self.temp, 2),
                set(path for path in snapshot([REPO]) if not self.package_file(path)))

    @staticmethod
    def package_file(path):
        """The Debian package, which the test command builds at the repository's root while
        the random runs go on; the program writes no such file."""
        return os.path.dirname(path) == REPO and path.endswith(".deb")

    def changes(self):
        home, temp, repo = self.before
        home_now, temp_now, repo_now = self.look()
        changed = [p for p in set(home) | set(home_now) if home.get(p) != home_now.get(p)]
        changed += temp_now - temp
        changed += repo_now - repo
        return sorted(changed)


class Event:
    """One random event: what it is, and at most how many steps of the history it can make
    (for undoing them all at the end)."""

    def __init__(self, kind, text, act, steps=1):
        self.kind, self.text, self.act, self.steps = kind, text, act, steps


class RandomRun:
    def __init__(self, program, seed, seconds, events, verbose):
        self.program_path, self.seed, self.seconds = program, seed, seconds
        self.max_events, self.verbose = events, verbose
        self.events = random.Random(seed)
        self.answers = random.Random(seed * 7919 + 1)
        # In every name the program is given, so that a stray write can be told from other
        # programs' files.
        self.token = "rr%d-%d" % (os.getpid(), seed)
        self.scratch = tempfile.mkdtemp(prefix="vivurovad-random-%s-" % self.token)
        self.folder = {name: os.path.join(self.scratch, name)
                       for name in ("home", "tmp", "pictures", "exports", "check")}
        for path in self.folder.values():
            os.makedirs(path)
        self.outside = OutsideWrites(self.scratch, self.token)
        self.stderr_path = os.path.join(self.scratch, "stderr.txt")
        self.stderr = open(self.stderr_path, "wb")
        self.done = []  # the events run, for the report
        self.saved = {}  # path -> bytes, for every picture file the program wrote
        self.file_states = {}
        self.counts = dict(answers=0, restarts=0, slow=0, saves=0, exports=0)
        self.steps_since_start = 0  # at most, in the program's history
        self.quit_possible = False  # since the start: a menu item, the close button, an answer
        self.session = self.watch = self.pointer = None
        self.current = None  # the event under way

    # --- The session ---------------------------------------------------------------------------
    def environment(self):
        """Every folder the program might write in points into the scratch folder (XSession
        sets HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR there); the sanitizers' options are the
        asan test preset's, unless the caller set its own."""
        home = self.folder["home"]
        supp = os.path.join(REPO, "tests", "sanitizer", "lsan.supp")
        return dict(
            XDG_STATE_HOME=os.path.join(home, ".local", "state"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            TMPDIR=self.folder["tmp"],
            ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1"),
            LSAN_OPTIONS=os.environ.get("LSAN_OPTIONS",
                                        "suppressions=%s:print_suppressions=0" % supp),
            UBSAN_OPTIONS=os.environ.get("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1"))

    def start(self):
        self.session = XSession(self.program_path, home=self.folder["home"],
                                env=self.environment(), stderr=self.stderr)
        self.watch = XWatch(self.session.display)
        screen = self.watch.display.screen()
        self.screen = (screen.width_in_pixels, screen.height_in_pixels)
        origin = self.window_origin()
        grid = self.session.screenshot().find_white_area(400, 250)
        self.grid_offset = (grid[0] - origin[0], grid[1] - origin[1])
        self.grid = grid

    def window_origin(self):
        x, y, _, _ = self.session.geometry(self.session.window)
        return x, y

    def restart(self):
        """After the program ended cleanly (Quitter, or closing its window): a new one."""
        self.counts["restarts"] += 1
        self.quit_possible = False
        self.session.start_program()
        origin = self.window_origin()
        self.grid = (origin[0] + self.grid_offset[0], origin[1] + self.grid_offset[1])
        self.steps_since_start = 0

    def close(self, keep):
        if self.session:
            self.session.close()
        self.stderr.close()
        if not keep:
            shutil.rmtree(self.scratch, ignore_errors=True)

    # --- Places --------------------------------------------------------------------------------
    def cell(self, col, row):
        return (self.grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2,
                self.grid[1] + row * CELL_HEIGHT + CELL_HEIGHT // 2)

    def client(self, point):
        return (self.grid[0] - 80 + point[0], self.grid[1] - 8 + point[1])

    # --- X events ------------------------------------------------------------------------------
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.session.env, check=True,
                       capture_output=True, timeout=60)

    def move(self, point):
        # On the screen: --sync waits for the pointer to move, which it cannot past the edge.
        # And only when it moves: xdotool would wait for a move that never comes.
        x = min(max(point[0], 0), self.screen[0] - 1)
        y = min(max(point[1], 0), self.screen[1] - 1)
        if (x, y) != self.pointer:
            self.xdotool("mousemove", "--sync", x, y)
            self.pointer = (x, y)

    def keys(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", 30, "--", text)  # the text may begin with "-"

    def focus(self, window):
        # A window that closed meanwhile takes no focus: not the program's fault.
        try:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.session.env,
                           capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            pass

    def focus_main(self):
        self.focus(self.session.window)

    # --- The random events ---------------------------------------------------------------------
    def any_cell(self, rng):
        """Mostly on the starting grid, now and then anywhere the largest grid could reach."""
        if rng.random() < 0.85:
            return rng.randrange(60), rng.randrange(20)
        return rng.randrange(-3, 103), rng.randrange(-3, 53)

    def next_event(self):
        rng = self.events
        kinds = [("drag", 20), ("click", 7), ("wheel", 3), ("side", 10), ("brush", 4),
                 ("size", 5), ("key", 18), ("control", 12), ("type", 8), ("menu", 10),
                 ("close", 1)]
        kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        return getattr(self, "event_" + kind)(rng)

    def event_drag(self, rng):
        button = rng.choice([1, 2, 3, 3])
        start, end = self.any_cell(rng), self.any_cell(rng)
        steps = rng.randint(1, 8)
        escape = rng.random() < 0.1
        shift = rng.random() < 0.1

        def act():
            a, b = self.cell(*start), self.cell(*end)
            self.move(a)
            self.xdotool("mousedown", button)
            for i in range(1, steps + 1):
                self.move((a[0] + (b[0] - a[0]) * i // steps, a[1] + (b[1] - a[1]) * i // steps))
                if escape and i == steps // 2 + 1:
                    self.keys("Escape")
            if shift:
                self.xdotool("keydown", "shift")
            self.xdotool("mouseup", button)
            if shift:
                self.xdotool("keyup", "shift")
        return Event("drag", "drag of button %d from cell %s to %s in %d moves%s%s" % (
            button, start, end, steps, ", Esc on the way" if escape else "",
            ", Shift at the release" if shift else ""), act)

    def event_click(self, rng):
        button = rng.choice([1, 2, 3])
        at = self.any_cell(rng)
        double = rng.random() < 0.15

        def act():
            self.move(self.cell(*at))
            self.xdotool("click", "--repeat", 2 if double else 1, "--delay", 60, button)
        return Event("click", "%s of button %d on cell %s" % (
            "double click" if double else "click", button, at), act, steps=2 if double else 1)

    def event_wheel(self, rng):
        button = rng.choice([4, 5])
        target = rng.choice(["canvas", "colonnes", "lignes", "brosse"])
        at = self.any_cell(rng)
        turns = rng.randint(1, 4)

        def act():
            if target == "canvas":
                point = self.cell(*at)
            elif target == "brosse":
                point = self.client(BRUSH_BOX)
            else:
                point = self.client(SIZE_BOXES[target])
            self.move(point)
            self.xdotool("click", "--repeat", turns, "--delay", 50, button)
        return Event("wheel", "wheel %s x%d over %s" % ("up" if button == 4 else "down", turns,
                                                         target), act)

    def event_side(self, rng):
        name = rng.choice(sorted(SIDE_BUTTONS))
        button = 1 if rng.random() < 0.85 else rng.choice([2, 3])

        def act():
            self.move(self.client(SIDE_BUTTONS[name]))
            self.xdotool("click", button)
        return Event("side", "button %d on the side panel's %s" % (button, name), act)

    def event_brush(self, rng):
        if rng.random() < 0.7:
            char = rng.choice(BRUSH_CHARS)
            end = rng.choice(["Return", "Tab", "Escape"])

            def act():
                self.move(self.client(BRUSH_BOX))
                self.xdotool("click", 1)
                self.keys("ctrl+a")
                self.type_text(char)
                self.keys(end)
            return Event("brush", "brush box: %r then %s" % (char, end), act)
        downs = rng.randint(0, 6)
        end = rng.choice(["Return", "Escape"])

        def pick():
            self.move(self.client(BRUSH_ARROW))
            self.xdotool("click", 1)
            time.sleep(0.2)
            if downs:
                self.keys(*["Down"] * downs)
            self.keys(end)
        return Event("brush", "brush box's list: Down x%d then %s" % (downs, end), pick)

    def event_size(self, rng):
        box = rng.choice(sorted(SIZE_BOXES))
        if rng.random() < 0.3:
            arrow = rng.choice(sorted(SIZE_ARROWS))
            clicks = rng.randint(1, 5)

            def press():
                x, y = self.client(SIZE_BOXES[box])
                dx, dy = SIZE_ARROWS[arrow]
                self.move((x + dx, y + dy))
                self.xdotool("click", "--repeat", clicks, "--delay", 80, 1)
            return Event("size", "%s box: arrow %s x%d" % (box, arrow, clicks), press)
        value = rng.choice(SIZES)
        end = rng.choice(["Return", "Tab", "Escape"])

        def act():
            self.move(self.client(SIZE_BOXES[box]))
            self.xdotool("click", 1)
            self.keys("ctrl+a")
            if value:
                self.type_text(value)
            self.keys(end)
        return Event("size", "%s box: %r then %s" % (box, value, end), act)

    def event_key(self, rng):
        key = rng.choice(TOOL_KEYS + OTHER_KEYS)

        def act():
            self.focus_main()
            self.keys(key)
        return Event("key", "key %s" % key, act)

    def event_control(self, rng):
        key = rng.choice(CONTROL_KEYS)
        repeat = rng.choice([1, 1, 1, 2, 5])

        def act():
            self.focus_main()
            self.xdotool("key", "--repeat", repeat, "--repeat-delay", 40, key)
        return Event("control", "key %s x%d" % (key, repeat), act, steps=repeat)

    def event_type(self, rng):
        text = "".join(rng.choice(TEXT_CHARS + ["\n"]) for _ in range(rng.randint(1, 12)))
        text_mode = rng.random() < 0.5

        def act():
            self.focus_main()
            if text_mode:
                self.move(self.client(SIDE_BUTTONS["texte"]))
                self.xdotool("click", 1)
            self.type_text(text)
        # In draw mode each letter may be a step of its own (H, V and O turn the grid).
        return Event("type", "typed %r%s" % (text, " in text mode" if text_mode else ""), act,
                     steps=len(text) + 1)

    def event_menu(self, rng):
        menu = rng.randint(0, 3)  # Fichier, Édition, Aide (and Affichage where there is one)
        downs = rng.randint(0, 14)
        end = "Escape" if rng.random() < 0.12 else "Return"

        def act():
            self.focus_main()
            self.keys("alt+f")
            if menu:
                self.keys(*["Right"] * menu)
            if downs:
                self.keys(*["Down"] * downs)
            self.keys(end)
        return Event("menu", "menu: Alt+F, Right x%d, Down x%d, %s" % (menu, downs, end), act,
                     steps=2)

    def event_close(self, rng):
        def act():
            self.watch.close(int(self.session.window))
        return Event("close", "the window's close button", act)

    # --- After each event ----------------------------------------------------------------------
    def check_sanitizer(self):
        self.stderr.flush()
        with open(self.stderr_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            if mark in text:
                raise RunFailed("the program printed a sanitizer report (%r)" % mark)

    def check_answers(self, event):
        """The program runs and its event loop answers; a clean end once it may have been told
        to quit (a menu item, the close button, the answer to one of its questions: Quitter with
        nothing unsaved, or saved) starts a new one."""
        if not self.session.running():
            code = self.session.program.returncode
            self.check_sanitizer()
            if code == 0 and self.quit_possible:
                self.restart()
                return
            raise RunFailed("the program ended with code %d" % code)
        # Twice: what the first event loop pass queued (a close event the window manager's
        # message asked for, the question it asks) has run once the second answers.
        for _ in range(2):
            waited = 0.0
            while not self.watch.ping(int(self.session.window), PING_SECONDS):
                waited += PING_SECONDS
                if not self.session.running():
                    return self.check_answers(event)
                if waited >= PATIENCE_SECONDS:
                    raise RunFailed("the program answered no ping for %d s" % waited)
            if waited:
                self.counts["slow"] += 1
                print("   slow: %.0f s or more to answer after: %s" % (waited, event.text))

    def settle(self, event):
        """Answers the boxes and dialogs the event brought up, until none is left."""
        tries = {}
        side_handled = False
        for _ in range(60):
            self.check_answers(event)
            self.check_sanitizer()
            shown = [w for w in self.watch.windows() if str(w[0]) != self.session.window]
            popups = [w for w in shown if w[2]]
            modal = [w for w in shown if not w[2] and w[1] not in SIDE_WINDOWS]
            side = [w for w in shown if not w[2] and w[1] in SIDE_WINDOWS]
            if modal:
                window = modal[-1]
                tries[window[0]] = tries.get(window[0], 0) + 1
                if tries[window[0]] > 12:
                    raise RunFailed("the window %r would not close" % window[1])
                self.answer(window, tries[window[0]])
                continue
            if popups:
                # A menu or a list left open: it holds the keyboard.
                key = "Return" if self.answers.random() < 0.3 else "Escape"
                tries["popup"] = tries.get("popup", 0) + 1
                if tries["popup"] > 12:
                    raise RunFailed("a menu or list would not close")
                self.keys(key)
                self.steps_since_start += 1
                continue
            if side and not side_handled:
                side_handled = True
                self.handle_side_window(self.answers.choice(side))
                continue
            break
        else:
            raise RunFailed("boxes and dialogs kept coming")
        self.note_saved_files()

    def answer(self, window, attempt):
        window_id, name, _ = window
        rng = self.answers
        self.counts["answers"] += 1
        self.quit_possible = True
        self.steps_since_start += 1  # a question agreed to may make a step (CLEAR, fitting)
        if attempt > 6:
            # Whatever the keys did, the window manager's close button.
            self.watch.close(window_id)
            return
        self.focus(str(window_id))
        if self.verbose:
            print("      answering %r" % name)
        if name in CANCELLED_ALWAYS:
            self.keys("Escape")
        elif name == "Ouvrir":
            self.file_dialog(self.path_to_open(rng))
        elif name == "Enregistrer sous":
            self.file_dialog(self.path_to_save(rng))
        elif name == "Exporter":
            self.file_dialog(self.path_to_export(rng))
        else:
            # "Boîte message", "Vivurovad" (the quit question, an error, or any other question
            # the program asks) and any other: agreed to or cancelled.
            self.keys(rng.choice(["Return", "Escape"]))
        self.focus_main()

    def file_dialog(self, path):
        if path is None:
            self.keys("Escape")
            return
        self.keys("ctrl+a")
        self.type_text(path)
        self.keys("Return")

    def picture(self, *names):
        return os.path.join(self.folder["pictures"], *names[:-1], self.token + "-" + names[-1])

    def path_to_save(self, rng):
        roll = rng.random()
        if roll < 0.15:
            return None
        if roll < 0.22:
            return self.picture("absent", "dessin.txt")  # no such folder: an error box
        if roll < 0.26:
            return self.folder["pictures"]  # a folder: the dialog goes into it
        return self.picture("p%d.txt" % rng.randrange(6))

    def path_to_open(self, rng):
        roll = rng.random()
        if roll < 0.25:
            return None
        if roll < 0.35:
            return self.picture("absent.txt")  # an error box
        exports = sorted(os.listdir(self.folder["exports"]))
        if roll < 0.45 and exports:
            return os.path.join(self.folder["exports"], rng.choice(exports))  # not a picture
        saved = sorted(self.saved)
        if saved:
            return rng.choice(saved)
        return self.picture("p0.txt")

    def path_to_export(self, rng):
        roll = rng.random()
        if roll < 0.2:
            return None
        name = "%s-e%d" % (self.token, rng.randrange(4))
        if roll < 0.3:
            return os.path.join(self.folder["exports"], name)  # the dialog's type decides
        suffix = rng.choice([".png", ".svg", ".html", ".txt"])
        return os.path.join(self.folder["exports"], name + suffix)

    def handle_side_window(self, window):
        window_id, name, _ = window
        roll = self.answers.random()
        if roll < 0.35:
            self.watch.close(window_id)
        elif roll < 0.55:
            self.focus(str(window_id))
            self.keys("Escape")
            self.focus_main()
        elif roll < 0.8:
            x, y, width, height = self.session.geometry(str(window_id))
            self.move((x + self.answers.randrange(max(width, 1)),
                       y + self.answers.randrange(max(height, 1))))
            self.xdotool("click", 1)
            self.steps_since_start += 1  # a character of the table typed in text mode
            self.focus_main()

    def note_saved_files(self):
        """The bytes of every picture file the program wrote since the last look."""
        for folder, kind in ((self.folder["pictures"], "saves"), (self.folder["exports"],
                                                                  "exports")):
            for entry in os.scandir(folder):
                if not entry.is_file() or (kind == "saves" and not entry.name.endswith(".txt")):
                    continue
                stat = entry.stat()
                state = (stat.st_ino, stat.st_mtime_ns, stat.st_size)
                if self.file_states.get(entry.path) == state:
                    continue
                self.file_states[entry.path] = state
                self.counts[kind] += 1
                if kind == "saves":
                    with open(entry.path, "rb") as f:
                        self.saved[entry.path] = f.read()

    # --- The run -------------------------------------------------------------------------------
    def run_events(self):
        deadline = time.monotonic() + self.seconds
        while (len(self.done) < self.max_events if self.max_events is not None
               else time.monotonic() < deadline):
            event = self.next_event()
            self.done.append(event)
            if self.verbose:
                print("%5d %6.1f s  %s" % (len(self.done), time.monotonic() - self.began,
                                           event.text), flush=True)
            self.current = event
            self.steps_since_start += event.steps
            self.quit_possible |= event.kind in ("menu", "close")
            event.act()
            self.settle(event)

    def menu_item(self, *keys):
        """Fichier's item reached with these keys. The keys wait for the menu to show: on a
        busy machine it can take longer than any fixed pause, and keys sent before it shows
        go to the window instead."""
        self.focus_main()
        self.keys("alt+f")
        deadline = time.monotonic() + 30
        while (time.monotonic() < deadline
               and not any(popup for _, _, popup in self.watch.windows())):
            time.sleep(0.05)
        self.keys(*keys, "Return")

    def wait_for_window(self, name, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window_id, shown_name, popup in self.watch.windows():
                if shown_name == name and not popup and str(window_id) != self.session.window:
                    return window_id
            if not self.session.running():
                raise RunFailed("the program ended waiting for %r" % name)
            time.sleep(0.1)
        raise RunFailed("no window %r came" % name)

    def save_through_menu(self, path):
        """Fichier > Enregistrer (from the bottom of the menu: Quitter, Imprimer, Exporter...,
        Enregistrer), the path typed; the bytes written."""
        self.menu_item("Up", "Up", "Up", "Up")
        self.focus(str(self.wait_for_window("Enregistrer sous")))
        self.file_dialog(path)
        deadline = time.monotonic() + 60
        while not os.path.exists(path):
            self.answer_unexpected_box()
            if time.monotonic() > deadline:
                raise RunFailed("%s was never written" % path)
            time.sleep(0.1)
        self.check_answers(self.current)  # the save is over once the event loop answers
        with open(path, "rb") as f:
            return f.read()

    def answer_unexpected_box(self):
        """A question of the program's own ("Vivurovad") while the checks run: cancelled."""
        for window_id, name, popup in self.watch.windows():
            if name == "Vivurovad" and not popup and str(window_id) != self.session.window:
                self.focus(str(window_id))
                self.keys("Escape")

    def open_through_menu(self, path):
        """Fichier > Ouvrir, the path typed, the fitting question cancelled (the file as is)."""
        self.menu_item("Down")
        self.focus(str(self.wait_for_window("Ouvrir")))
        self.file_dialog(path)
        self.focus(str(self.wait_for_window("Boîte message")))
        self.keys("Escape")
        self.focus_main()
        self.check_answers(self.current)

    def final_checks(self, start_bytes):
        self.current = Event("end", "the checks at the end", None)
        # Nothing held: the side windows closed, no drag, no block floating, no label typed.
        for window_id, name, popup in self.watch.windows():
            if name in SIDE_WINDOWS:
                self.watch.close(window_id)
        self.settle(self.current)
        self.focus_main()
        self.keys("Escape", "Escape")
        self.move(self.client(SIDE_BUTTONS["dessin"]))
        self.xdotool("click", 1)
        self.settle(self.current)

        # Undoing every step, with as many Ctrl+Z as the events and answers could make steps.
        presses = self.steps_since_start + 30
        self.focus_main()
        while presses > 0:
            batch = min(presses, 50)
            self.xdotool("key", "--repeat", batch, "--repeat-delay", 15, "ctrl+z")
            presses -= batch
            self.check_answers(self.current)
        undone = self.save_through_menu(os.path.join(self.folder["check"], "undone.txt"))
        if undone != start_bytes:
            raise RunFailed("undoing every step did not give back the first picture: %r" %
                            undone[:200])

        for path, noted in sorted(self.saved.items()):
            try:
                with open(path, "rb") as f:
                    kept = f.read() == noted
            except OSError:
                kept = False
            if not kept:
                raise RunFailed("%s no longer holds the bytes saved" % path)
            self.open_through_menu(path)
            again = os.path.join(self.folder["check"], "again-" + os.path.basename(path))
            if self.save_through_menu(again) != noted:
                raise RunFailed("%s, opened and saved again, gave other bytes" % path)

        self.menu_item("Up")  # Quitter
        deadline = time.monotonic() + 60
        while self.session.running() and time.monotonic() < deadline:
            for window_id, name, popup in self.watch.windows():
                if name == "Vivurovad" and str(window_id) != self.session.window:
                    self.focus(str(window_id))
                    self.keys("n")  # Ne pas enregistrer
            time.sleep(0.2)
        try:
            code = self.session.program.wait(30)
        except subprocess.TimeoutExpired:
            raise RunFailed("Quitter did not end the program")
        self.check_sanitizer()
        if code != 0:
            raise RunFailed("the program ended with code %d on Quitter" % code)

        changed = self.outside.changes()
        if changed:
            raise RunFailed("written outside the scratch folder: %s" % ", ".join(changed))

    def run(self):
        began = self.began = time.monotonic()
        self.start()
        self.current = Event("start", "the first save", None)
        start_bytes = self.save_through_menu(os.path.join(self.folder["check"], "start.txt"))
        self.run_events()
        events_time = time.monotonic() - began
        self.final_checks(start_bytes)
        return events_time


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--seconds", type=float,
                        default=float(os.environ.get("RANDOM_RUN_SECONDS", "90")))
    parser.add_argument("--events", type=int, default=None,
                        help="run exactly this many events, whatever the time")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int.from_bytes(os.urandom(4), "big")
    print("random run of %s: seed %d, %s" % (args.program, seed, "%d events" % args.events
                                              if args.events is not None
                                              else "%.0f s" % args.seconds), flush=True)
    run = RandomRun(os.path.abspath(args.program), seed, args.seconds, args.events,
                    args.verbose)
    failed = True
    try:
        events_time = run.run()
        failed = False
    except (RunFailed, AssertionError, subprocess.SubprocessError) as failure:
        event = run.current
        print("FAILED: %s" % failure)
        print("   seed %d, event %d: %s" % (seed, len(run.done), event.text if event else "-"))
        print("   the events before it:")
        for number, done in list(enumerate(run.done, 1))[-8:-1]:
            print("   %5d %s" % (number, done.text))
        print("   replay: %s %s --seed %d --events %d" % (
            sys.argv[0], args.program, seed, len(run.done)))
        print("   the program's error output (%s):" % run.stderr_path)
        run.stderr.flush()
        with open(run.stderr_path, "rb") as f:
            for line in f.read().decode("utf-8", "replace").splitlines()[-40:]:
                print("   | " + line)
        print("   scratch folder kept: %s" % run.scratch)
    finally:
        run.close(keep=failed)
    if failed:
        return 1
    counts = run.counts
    print("passed: %d events in %.0f s (%d answers to boxes and dialogs, %d restarts after "
          "quitting, %d saves, %d exports, %d slow answers); seed %d"
          % (len(run.done), events_time, counts["answers"], counts["restarts"], counts["saves"],
             counts["exports"], counts["slow"], seed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
