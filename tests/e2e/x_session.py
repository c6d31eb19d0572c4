"""Runs the real program under its own Xvfb server and drives it with real X events.

Used by the end-to-end tests: start a session, find the canvas on a screenshot, then
press, move and release real pointer buttons and keys with xdotool.
"""

import os
import shutil
import subprocess
import tempfile
import time

CELL_WIDTH = 8
CELL_HEIGHT = 15


def cell_centre(grid, col, row):
    """The screen point in the middle of a cell, from the grid's first pixel on screen."""
    return (grid[0] + col * CELL_WIDTH + CELL_WIDTH // 2, grid[1] + row * CELL_HEIGHT + 7)


def client_origin(grid):
    """The window's client area on screen, from the grid's first pixel: the canvas sits at
    (80, 8) in the client area, and its cells start inside its 2-pixel frame."""
    return (grid[0] - 82, grid[1] - 10)


def wait_for_file(path, timeout=15.0):
    """The bytes of a file once a save has put it in place."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path):
            time.sleep(0.3)  # the save replaces the file in one step; let it settle
            with open(path, "rb") as f:
                return f.read()
        time.sleep(0.1)
    raise AssertionError("%s was never written" % path)


def replace_by_rename(path, data):
    """Another program's change of a file, as editors save: a new file renamed over it."""
    other = path + ".autre"
    with open(other, "wb") as f:
        f.write(data)
    os.rename(other, path)


def saved_picture(rows, grid_rows=20):
    """The saved bytes of a picture of grid_rows lines whose first lines are given."""
    lines = list(rows) + [""] * (grid_rows - len(rows))
    return "\r\n".join(lines).encode("cp1252")


class Screenshot:
    def __init__(self, ppm: bytes):
        # Binary PPM: "P6", width, height, maximum (with "#" comments between), one
        # whitespace byte, then RGB bytes.
        fields, at = [], 0
        while len(fields) < 4:
            while ppm[at : at + 1].isspace():
                at += 1
            if ppm[at : at + 1] == b"#":
                at = ppm.index(b"\n", at) + 1
                continue
            end = at
            while not ppm[end : end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        assert fields[0] == b"P6", "not a binary PPM"
        assert fields[3] == b"255", "not 8 bits a channel"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[at + 1 :]

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])

    def is_white(self, x, y):
        return self.rgb(x, y) == (255, 255, 255)

    def region(self, left, top, width, height):
        """The RGB bytes of a rectangle, to compare with the same rectangle of another shot."""
        rows = (3 * (y * self.width + left) for y in range(top, top + height))
        return b"".join(self.pixels[start : start + 3 * width] for start in rows)

    def dark_pixels_in(self, left, top, width, height):
        return sum(
            1
            for y in range(top, top + height)
            for x in range(left, left + width)
            if sum(self.rgb(x, y)) < 3 * 128
        )

    def find_white_area(self, min_width, min_height):
        """Top-left corner of the first white area at least this large."""
        for y in range(self.height - min_height):
            run = 0
            for x in range(self.width):
                run = run + 1 if self.is_white(x, y) else 0
                if run >= min_width:
                    left = x - run + 1
                    if all(self.is_white(left, y + dy) for dy in range(min_height)):
                        return left, y
        raise AssertionError("no white area of %dx%d on the screen" % (min_width, min_height))


class XSession:
    def __init__(self, program, title="Vivurovad", args=(), wait_for_focus=True, home=None,
                 env=None, screen="1024x768x24", stderr=None):
        """home: a folder of the caller's to use as HOME, kept after close (for settings that
        must outlive a run); by default a fresh one, removed on close. env: more variables.
        stderr: where the program's error output goes (a file to read its sanitizer reports
        from), by default the caller's."""
        self.own_home = home is None
        self.home = tempfile.mkdtemp(prefix="vivurovad-e2e-") if home is None else home
        self.xvfb = self.program = None
        try:
            self.start_display(screen)
            runtime = os.path.join(self.home, "runtime")
            os.makedirs(runtime, 0o700, exist_ok=True)
            # Settings (the recent files), recovery files and caches in the temporary home
            # too, whatever the caller's XDG variables say: sessions run side by side, and
            # none may find another's recovery file or settings. A test that wants a folder to
            # outlive its session passes it in env.
            self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                            QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                            XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                            XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
            self.env.update(env or {})
            self.env.pop("WAYLAND_DISPLAY", None)
            self.command, self.stderr = [program, *args], stderr
            self.start_program(title, wait_for_focus)
        except BaseException:
            self.close()  # never leave a server or the program behind a failed start
            raise

    def start_program(self, title="Vivurovad", wait_for_focus=True):
        """Starts the program on the session's display, again after it ended if need be."""
        self.program = subprocess.Popen(self.command, env=self.env, cwd=self.home,
                                        stderr=self.stderr)
        # A question at start (a file's fitting question) takes the focus: the caller then
        # finds the window without taking the focus from it.
        self.window = (self.wait_for_window(title) if wait_for_focus
                       else self.find_window(title))

    def start_display(self, screen, attempts=3):
        """Starts an Xvfb server on a free display and waits until it takes clients.

        -noreset: by default an X server resets when its last client leaves, and the reset
        drops a client that connected meanwhile. The probe below is such a last client, and on
        a busy machine the program, starting just after it, now and then ended with "could
        not connect to display"."""
        for _ in range(attempts):
            read_fd, write_fd = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,), stderr=subprocess.DEVNULL,
            )
            os.close(write_fd)
            with os.fdopen(read_fd) as pipe:
                self.display = ":" + pipe.readline().strip()
            deadline = time.monotonic() + 10.0
            while time.monotonic() < deadline and self.xvfb.poll() is None:
                probe = subprocess.run(["xdpyinfo", "-display", self.display],
                                       capture_output=True)
                if probe.returncode == 0:
                    return
                time.sleep(0.1)
            self.stop(self.xvfb)
        raise AssertionError("no Xvfb server would start")

    @staticmethod
    def stop(process):
        if process is None or process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def xdotool(self, *args):
        return subprocess.run(
            ["xdotool", *map(str, args)], env=self.env, check=True, capture_output=True, text=True
        ).stdout

    def visible_windows(self, title):
        """The ids of the program's shown windows of that name."""
        return subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            env=self.env, capture_output=True, text=True,
        ).stdout.split()

    def find_window(self, title, timeout=20.0):
        """The id of a window of that name, once it is shown."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.visible_windows(title)
            if found:
                return found[0]
            if self.program.poll() is not None:
                raise AssertionError("the program ended with code %d" % self.program.returncode)
            time.sleep(0.05)
        raise AssertionError("no window named %r appeared" % title)

    def wait_until_hidden(self, title, timeout=10.0):
        deadline = time.monotonic() + timeout
        while self.visible_windows(title):
            if time.monotonic() > deadline:
                raise AssertionError("the window %r stayed" % title)
            time.sleep(0.05)

    def wait_for_window(self, title):
        """Waits for the main window and gives it the keyboard focus."""
        self.window = self.find_window(title)
        self.focus_window()
        time.sleep(0.5)  # let the first paint land
        return self.window

    @staticmethod
    def wait_until(condition, message, timeout=10.0):
        """Polls condition() until it holds; the program may be slow (a sanitizer build, a busy
        machine) to answer the events it was sent."""
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(message)
            time.sleep(0.1)

    def geometry(self, window):
        """x, y, width and height of a window on the screen."""
        shell = dict(line.split("=", 1) for line in
                     self.xdotool("getwindowgeometry", "--shell", window).split())
        return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def stacking_order(self):
        """The ids of the screen's top-level windows, the top one first."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env, check=True,
                              capture_output=True, text=True).stdout
        return [str(int(line.split()[0], 16)) for line in tree.splitlines()
                if line.strip().startswith("0x")]

    def property_of(self, window, name):
        return subprocess.run(["xprop", "-id", window, name], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def focus_window(self):
        """Gives the main window the keyboard focus. No window manager runs here to do it
        when the window appears or a dialog closes, and Qt's menu mnemonics only answer
        in the active window."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env,
                       capture_output=True)

    def screenshot(self):
        # ImageMagick's import reads the root window; 8 bits a channel, as Screenshot reads.
        ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env, check=True, capture_output=True).stdout
        return Screenshot(ppm)

    def move(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdotool("click", button)

    def drag(self, start, end, button=3, steps=8, held_at_release=None):
        """held_at_release: a key (such as "shift") held down over the release only."""
        self.move(*start)
        self.xdotool("mousedown", button)
        for i in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * i // steps,
                      start[1] + (end[1] - start[1]) * i // steps)
        if held_at_release:
            self.xdotool("keydown", held_at_release)
            time.sleep(0.1)
        self.xdotool("mouseup", button)
        if held_at_release:
            time.sleep(0.1)
            self.xdotool("keyup", held_at_release)
        time.sleep(0.3)

    def keys(self, *keys):
        self.xdotool("key", "--delay", 80, *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", 40, text)

    def answer_box(self, title, *keys):
        """Waits for a box of that name, the smallest shown window of that name (the main
        window is named "Vivurovad" too), gives it the keyboard focus and presses the keys."""
        def shown():
            found = self.visible_windows(title)
            return found if (title != "Vivurovad" or len(found) > 1) else []
        self.wait_until(shown, "no box named %r appeared" % title, timeout=20.0)
        box = min(shown(), key=lambda window: self.geometry(window)[2])
        self.xdotool("windowfocus", "--sync", box)
        time.sleep(0.3)
        self.keys(*keys)
        self.wait_until(lambda: box not in self.visible_windows(title),
                        "the box %r stayed" % title)

    def save_as(self, path):
        """Fichier > Enregistrer, the path typed into its dialog; returns the saved bytes.
        Enregistrer is reached from the bottom of the menu (Up from Nouveau wraps to
        Quitter; then Imprimer, Exporter..., Enregistrer), whatever Fichiers récents holds."""
        self.focus_window()
        self.keys("alt+f")
        time.sleep(0.5)
        self.keys("Up", "Up", "Up", "Up", "Return")
        time.sleep(1.0)
        self.keys("ctrl+a")
        self.type_text(path)
        self.keys("Return")
        return wait_for_file(path)

    def choose_quitter(self):
        """Fichier > Quitter from the keyboard (Up from the first item wraps to the last)."""
        self.focus_window()
        self.keys("alt+f")
        time.sleep(0.5)
        self.keys("Up", "Return")

    def quit_through_menu(self, unsaved=False, timeout=15.0):
        """Quitter, answering "Ne pas enregistrer" (its mnemonic N) when the picture has
        unsaved changes; returns the program's exit code, which a sanitizer build makes
        non-zero on a leak or an error found at exit."""
        self.choose_quitter()
        if unsaved:
            time.sleep(1.0)
            self.keys("n")
        return self.program.wait(timeout)

    def running(self):
        return self.program.poll() is None

    def close(self):
        self.stop(self.program)
        self.stop(self.xvfb)
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def line_cells(x0, y0, x1, y1):
    """The cells a straight line writes after its start (exact for lines without halves)."""
    from fractions import Fraction

    dx, dy = x1 - x0, y1 - y0
    n = max(abs(dx), abs(dy))
    return [(x0 + round(Fraction(dx, n) * i), y0 + round(Fraction(dy, n) * i))
            for i in range(1, n + 1)]
