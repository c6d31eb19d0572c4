#!/usr/bin/env python3
"""Turns the measurements of bench/compare.sh into docs/performance.md (on stdout).

Usage: performance_table.py WORK_DIR RUNS MACHINE_LINE
WORK_DIR holds the benchmarks' JSON output, startup.txt, emacs.txt, artist.txt and, in
export/, the command line's launch times (bench/export_speed.sh).
"""
import json
import statistics
import sys
from pathlib import Path

work, runs, machine = Path(sys.argv[1]), sys.argv[2], sys.argv[3]

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def bench_samples(counter=None):
    """Wall time of every repetition of every benchmark, in seconds, by name; or, given a
    counter's name, the counter's value in every repetition of the benchmarks that report it."""
    samples = {}
    for path in sorted(work.glob("*.json")):
        for entry in json.loads(path.read_text())["benchmarks"]:
            if entry.get("run_type") != "iteration":
                continue
            name = entry.get("run_name", entry["name"])
            if counter is None:
                value = entry["real_time"] * UNIT[entry["time_unit"]]
            elif counter in entry:
                value = entry[counter]
            else:
                continue
            samples.setdefault(name, []).append(value)
    return samples


def text_samples(path, column):
    """Values of one column of a measurement file, by the name in its first column."""
    samples = {}
    if path.exists():
        for line in path.read_text().split("\n"):
            fields = line.split()
            if len(fields) > column:
                samples.setdefault(fields[0], []).append(float(fields[column]))
    return samples


def launch_samples(name):
    """Wall times in seconds of the launches export_speed.sh kept (microseconds, one a line)."""
    path = work / "export" / f"{name}.us"
    return [float(v) * 1e-6 for v in path.read_text().split()] if path.exists() else None


benches = bench_samples()
history_bytes = bench_samples("history_bytes")
startup_ms = text_samples(work / "startup.txt", 1)
resident_kb = text_samples(work / "startup.txt", 2)
emacs_ms = text_samples(work / "emacs.txt", 1)
emacs_kb = text_samples(work / "emacs.txt", 2)
artist_s = text_samples(work / "artist.txt", 1)


class Figure:
    def __init__(self, values, kind):
        self.values = sorted(values)
        self.kind = kind  # "time" (seconds) or "memory" (bytes)

    @property
    def median(self):
        return statistics.median(self.values)

    def show(self, value):
        if self.kind == "memory":
            return f"{value / 1e6:.1f} MB" if value >= 1e6 else f"{value / 1e3:.1f} kB"
        for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
            if value >= scale:
                return f"{value / scale:.3g} {unit}"
        return f"{value / 1e-9:.3g} ns"


def figure(values, kind="time", scale=1.0):
    return Figure([v * scale for v in values], kind) if values else None


def ratio(ours, other):
    if ours is None or other is None:
        return "—"
    value = ours.median / other.median
    if value >= 1000:
        return f"{value:,.0f}"
    return f"{value:.3g}" if value >= 0.01 else f"1/{1 / value:,.0f}"


floor = figure(benches.get("BM_FloorWrite5000Bytes"))
minimal_start = figure(startup_ms.get("minimal"), scale=1e-3)
minimal_memory = figure(resident_kb.get("minimal"), "memory", 1e3)
kolourpaint_start = figure(startup_ms.get("kolourpaint"), scale=1e-3)
kolourpaint_memory = figure(resident_kb.get("kolourpaint"), "memory", 1e3)
emacs_terminal_start = figure(emacs_ms.get("terminal"), scale=1e-3)
emacs_batch_start = figure(emacs_ms.get("batch"), scale=1e-3)
emacs_memory = figure(emacs_kb.get("terminal"), "memory", 1e3)
emacs_fill = figure(artist_s.get("fill"))
emacs_pen = figure(artist_s.get("pen"))

rows = []  # (section, name, figure, floor, peers, goal)


def row(section, name, fig, floor_fig=None, peers=(), goal=None):
    rows.append((section, name, fig, floor_fig, peers, goal))


def under(limit, times_floor=None):
    """A goal: a median under `limit` seconds, and within `times_floor` x the floor."""
    def check(fig, floor_fig):
        ok = fig.median < limit
        text = f"< {Figure([], 'time').show(limit)}"
        if times_floor is not None:
            ok = ok and floor_fig is not None and fig.median <= times_floor * floor_fig.median
            text += f" and ≤ {times_floor}x floor"
        return ok, text
    return check


def within(times_floor):
    """A goal: within `times_floor` x the floor."""
    def check(fig, floor_fig):
        ok = floor_fig is not None and fig.median <= times_floor * floor_fig.median
        return ok, f"≤ {times_floor}x floor"
    return check


def against(times_floor, peers):
    """A goal: within `times_floor` x the floor, and below every peer."""
    def check(fig, floor_fig):
        ok = floor_fig is not None and fig.median <= times_floor * floor_fig.median
        ok = ok and all(p is not None and fig.median < p.median for _, p in peers)
        return ok, f"≤ {times_floor}x floor, below the peers"
    return check


def step(work, whole_grid=False):
    """A goal for an operation made one step of the history: at most 1.3x the same work kept
    by no history (measured in the same run); for a whole-grid operation also within 5x the
    floor and under 25 µs."""
    def check(fig, floor_fig):
        ok = work is not None and fig.median <= 1.3 * work.median
        text = "≤ 1.3x no history"
        if whole_grid:
            ok = ok and floor_fig is not None and fig.median <= 5 * floor_fig.median
            ok = ok and fig.median < 25e-6
            text += ", ≤ 5x floor and < 25 µs"
        return ok, text
    return check


core = "Core, 100 x 50 grid"
row(core, "Floor: a plain loop writing 5,000 bytes into a grid",
    floor, floor)
row(core, "Blanking the grid as Blanchir does (5,000 cells)",
    figure(benches.get("BM_BlankLargestGrid")), floor,
    [("Emacs pen, 5,000 cells", emacs_pen)], under(100e-6, 20))
row(core, "Fill of the blanked grid (5,000 cells)",
    figure(benches.get("BM_FillBlankedLargestGrid")), floor,
    [("Emacs artist fill", emacs_fill)], under(100e-6, 20))
fill_no_step = figure(benches.get("BM_FillBlankedLargestGrid"))
row(core, "The same fill as one step of the history",
    figure(benches.get("BM_FillBlankedLargestGridStep")), floor,
    [("the fill kept by no history", fill_no_step)], step(fill_no_step, whole_grid=True))
blank_no_step = figure(benches.get("BM_BlankGridNoStepOverDrawnGrid"))
row(core, "Blanchir's writing over a drawn grid, kept by no history",
    blank_no_step, floor)
row(core, "Blanchir of a drawn grid, one step of the history",
    figure(benches.get("BM_BlankPictureStepOverDrawnGrid")), floor,
    [("the writing, no history", blank_no_step)], step(blank_no_step, whole_grid=True))
row(core, "The same Blanchir into a history still growing (fresh memory for each step)",
    figure(benches.get("BM_BlankPictureStepGrowingHistory")), floor,
    [("the writing, no history", blank_no_step)])
row(core, "Undo then redo of that Blanchir (the two together)",
    figure(benches.get("BM_UndoThenRedoBlankLargestGrid")), floor, [], under(2e-6))
move_no_step = figure(benches.get("BM_FreehandMoveNoStep"))
row(core, "Freehand move: status text and one cell, in a change kept by no history", move_no_step)
row(core, "Freehand move through the editor, its drag's step open",
    figure(benches.get("BM_FreehandMoveInOpenStep")), None, [("no history", move_no_step)])
drag_no_step = figure(benches.get("BM_FreehandDrag5000CellsNoHistory"))
row(core, "Freehand drag over 5,000 cells through the editor, kept by no history", drag_no_step)
row(core, "The same drag, one step of the history",
    figure(benches.get("BM_FreehandDrag5000CellsStep")), None, [("no history", drag_no_step)],
    step(drag_no_step))
row(core, "History of 1,000 one-cell drags (bytes held)",
    figure(history_bytes.get("BM_HistoryOf1000OneCellSteps"), "memory"))
row(core, "Yardstick, not ours: textbook breadth-first fill in C++",
    figure(benches.get("BM_ReferenceBreadthFirstFill")), floor,
    [("Emacs artist fill", emacs_fill)])
row(core, "Circle of radius 50 (500 points)",
    figure(benches.get("BM_CircleRadius50")), floor, [], under(100e-6, 20))


def block_rows(bench, name, whole_grid, limit=None):
    """A block operation of the Sélection tool kept by no history, then as one step."""
    no_history = figure(benches.get(f"{bench}NoHistory"))
    row(core, f"{name}, kept by no history", no_history, floor)
    goal = step(no_history, whole_grid)
    if limit is not None:
        ratio_goal = goal

        def goal(fig, floor_fig):
            ok, text = ratio_goal(fig, floor_fig)
            return ok and fig.median < limit, f"{text}, < {Figure([], 'time').show(limit)}"
    row(core, f"{name}, one step", figure(benches.get(bench)), floor,
        [("no history", no_history)], goal)


block_rows("BM_MoveBlock100x50", "Moving a selected 100 x 50 block one cell (lift and land)",
           False, 100e-6)
block_rows("BM_PasteBlock100x50", "Pasting a 100 x 50 block and landing it", False, 100e-6)
block_rows("BM_FlipBlock100x50", "Flipping a selected 100 x 50 block horizontally", True)
block_rows("BM_FlipVerticallyBlock100x50", "Flipping a selected 100 x 50 block vertically", True)
block_rows("BM_QuarterTurnBlock50x50", "A quarter turn of a selected 50 x 50 block", True)
row(core, "Traits attachés: a 30 x 15 box with eight attached lines moved and landed, one step",
    figure(benches.get("BM_MoveBoxWithEightAttachedLines")), floor, [], under(50e-6))
row(core, "One cell written into a 1,000,000-character line",
    figure(benches.get("BM_PlotIntoMillionCharacterLine")))
row(core, "Splitting 20 MB of text into lines",
    figure(benches.get("BM_SplitTwentyMegabytes")))
row(core, "Emacs artist-mode: flood fill of a 100 x 50 area of spaces",
    emacs_fill, floor)
row(core, "Emacs artist-mode: 5,000 cells written one by one with the pen",
    emacs_pen, floor)

window = "Canvas and window, offscreen platform"
row(window, "Repainting the whole 100 x 50 grid",
    figure(benches.get("BM_FullGridRepaint")), None, [], under(2e-3))
row(window, "Repainting the whole grid of boxes with Traits Unicode (fine lines)",
    figure(benches.get("BM_FullGridRepaintUnicodeLines")), None, [], under(1e-3))
row(window, "Freehand move, from the pointer event to the repainted cell",
    figure(benches.get("BM_FreehandMove")), None, [], under(1e-3))
row(window, "Preview move of a full-grid Pavé, from the pointer event to the repainted frame",
    figure(benches.get("BM_PreviewMoveFullGridBlock")), None, [], under(1e-3))
row(window, "Preview move of a circle of radius 50, likewise",
    figure(benches.get("BM_PreviewMoveCircleRadius50")), None, [], under(1e-3))
row(window, "A label's typed character, from the key event to the repainted frame",
    figure(benches.get("BM_LabelCharacterToFrame")), None, [], under(1e-3))
row(window, "Traits attachés: a drag of a 30 x 15 box with eight attached lines, from the "
    "pointer event to the repainted frame",
    figure(benches.get("BM_MoveBoxWithEightAttachedLinesToFrame")), None, [], under(1e-3))
row(window, "Preview move of a full-grid Pavé at 400 %, likewise",
    figure(benches.get("BM_PreviewMoveFullGridBlockAt400")), None, [], under(1e-3))
row(window, "The same at 400 % in a window showing the whole canvas",
    figure(benches.get("BM_PreviewMoveFullGridBlockAt400WholeCanvas")), None, [], under(1e-3))
row(window, "Blanchir, from OK to the repainted frame",
    figure(benches.get("BM_BlanchirClickToFrame")), None, [], under(16e-3))
row(window, "Blanchir with its question box, answered at once",
    figure(benches.get("BM_BlanchirWithQuestion")))
row(window, "Opening a 20 MB picture, to its first paint",
    figure(benches.get("BM_OpenTwentyMegabytesToFirstPaint")), None, [], under(1.0))
row(window, "Reading a 20 MB picture file",
    figure(benches.get("BM_ReadPicture20MB")), None, [], under(1.0))
row(window, "Reading a file of one 5 MB line",
    figure(benches.get("BM_ReadOneLine5MB")), None, [], under(1.0))
row(window, "Saving a 20 MB picture (with the sync to disk)",
    figure(benches.get("BM_SavePicture20MB")), None, [], under(1.0))

command = "Command line, no display"
version = figure(launch_samples("version"))
row(command, "Floor: `vivurovad --version`, launch to exit", version, version)
row(command, "`vivurovad --export out.png`, a 100 x 50 drawing",
    figure(launch_samples("drawing")), version, [], within(1.5))
row(command, "`vivurovad --export out.png`, 100 x 50 cells of every character",
    figure(launch_samples("every")), version, [], within(1.5))
row(command, "`vivurovad --export out.txt --comment block`, a 100 x 50 drawing",
    figure(launch_samples("comment")), version, [], within(1.5))
row(command, "`vivurovad --export out.png --lines single`, a 100 x 50 drawing of boxes",
    figure(launch_samples("lines")), version, [], within(1.5))
row(command, "`vivurovad --export out.txt`, a 20 MB picture to UTF-8",
    figure(launch_samples("text")), None, [], under(1.0))

program = "Whole program, under Xvfb"
start_peers = [("KolourPaint", kolourpaint_start), ("Emacs in a terminal", emacs_terminal_start)]
memory_peers = [("KolourPaint", kolourpaint_memory), ("Emacs in a terminal", emacs_memory)]
row(program, "Vivurovad: startup to the first mapped window",
    figure(startup_ms.get("vivurovad"), scale=1e-3), minimal_start, start_peers,
    against(1.5, start_peers))
row(program, "Vivurovad in English (`LANGUAGE=en`): startup to the first mapped window",
    figure(startup_ms.get("vivurovad_en"), scale=1e-3), minimal_start, [], within(1.3))
row(program, "Vivurovad: idle resident memory",
    figure(resident_kb.get("vivurovad"), "memory", 1e3), minimal_memory, memory_peers,
    against(1.3, memory_peers))
row(program, "Floor: minimal Qt 6 window, startup to mapped window", minimal_start, minimal_start)
row(program, "Floor: minimal Qt 6 window, idle resident memory", minimal_memory, minimal_memory)
row(program, "KolourPaint: startup to the first mapped window", kolourpaint_start, minimal_start)
row(program, "KolourPaint: idle resident memory", kolourpaint_memory, minimal_memory)
row(program, "Emacs -nw in tmux: startup to its first screen, waiting for a key",
    emacs_terminal_start, minimal_start)
row(program, "Emacs -nw in tmux: idle resident memory", emacs_memory, minimal_memory)
row(program, "Emacs --batch: start and quit", emacs_batch_start, minimal_start)

out = []
out.append("# Performance\n")
out.append(f"Measured by `bench/compare.sh` in one run: {machine}. Every figure was taken "
           f"{runs} times; the table gives the median and, in brackets, the smallest and "
           "largest. Times are wall-clock. Ratios divide medians.\n")
out.append("| Figure | Median (min – max) | × floor | × peer | Goal |")
out.append("|---|---|---|---|---|")
goals = []
section_now = None
for section, name, fig, floor_fig, peers, goal in rows:
    if section != section_now:
        out.append(f"| **{section}** | | | | |")
        section_now = section
    if fig is None:
        out.append(f"| {name} | not measured | — | — | — |")
        continue
    spread = f"{fig.show(fig.median)} ({fig.show(fig.values[0])} – {fig.show(fig.values[-1])})"
    peer_text = "; ".join(f"{ratio(fig, p)} ({label})" for label, p in peers) or "—"
    goal_text = "—"
    if goal:
        ok, text = goal(fig, floor_fig)
        goal_text = f"{text}: {'met' if ok else '**missed**'}"
        goals.append((name, ok))
    out.append(f"| {name} | {spread} | {ratio(fig, floor_fig)} | {peer_text} | {goal_text} |")

out.append("")
out.append("Floor and peer, by section:\n")
out.append("- Core: the floor is the first row, a plain loop writing the same 5,000 bytes "
           "into a 100 x 50 grid of strings (the least any whole-grid operation can cost). "
           "The peer is Emacs artist-mode doing the same job in batch "
           "(`bench/emacs_artist.el`): its flood fill for our fill and for the textbook "
           "fill, its pen (`artist-move-to-xy` and `artist-replace-char`, cell by cell) "
           "for our blanking, which writes the same 5,000 cells (a line at a time). Every write to the "
           "picture is recorded in a change of the canvas; the rows on the history set "
           "the same work with and without the history keeping it as a step side by side "
           "in the peer column, and a step row's goal holds it to 1.3x the same work kept by no "
           "history (the same calls with a history that keeps no step but the newest, or the "
           "writing in a change no history keeps); the blanking, the fill, the drag and the "
           "move put their picture back before each run as the canvas's starting picture, "
           "outside any step. The step rows run with the history at its bound (10,000 steps "
           "or 64 MB), where each new step drops the oldest and reuses its memory, as in a "
           "long session: while a history grows, each step also takes fresh memory from the "
           "system for the bytes it keeps, which on a virtual machine that maps pages lazily "
           "costs tens of microseconds a page, whatever the operation.")
out.append("- Canvas and window: no floor or peer; the figures stand against their goals. "
           "The Blanchir and open figures start once the question is answered OK and run "
           "what the command does next, up to a synchronous repaint of the canvas "
           "(`bench/window_bench.cpp`); the open figure stops at the first paint, before "
           "the question about fitting the picture to the grid. The 400 % preview figures "
           "send the canvas real pointer events and let the window paint what they changed, "
           "every cell in sight: in the window at its start size (as the 100 % figure), and "
           "in one large enough to show the whole 100 x 50 canvas.")
out.append("- Command line: the floor is the same program printing its version, which "
           "starts and ends with no work; launches of each command alternate, so that all see "
           "the same machine (`bench/export_speed.sh`). The exports write as a save does, "
           "synced to the disk.")
out.append("- Whole program: the floor is `bench/minimal_window`, a Qt 6 main window with a "
           "menu and a status bar and nothing else, the least a Qt program can cost. The "
           "peers are KolourPaint and Emacs. Startup runs from the launch to the first "
           "top-level window mapped on the display (xev's MapNotify on the root window; "
           "one program runs at a time), under one Xvfb server with no window manager. "
           "The English row starts the same program under `LANGUAGE=en`, its texts then "
           "loaded from the translation built into it; its goal holds it to 1.3x the floor. emacs-nox has no X window, so Emacs is "
           "timed from the launch of `emacs -Q -nw` in a tmux terminal to its first wait "
           "for a key, once its first screen is drawn (a zero-delay timer), and, as a lower bound, `emacs -Q --batch` starting and "
           "quitting. Idle memory is the resident set (VmRSS) 2 s after the window or "
           "screen appears.")
out.append("")
met = sum(ok for _, ok in goals)
out.append(f"Goals met: {met} of {len(goals)}.")
for name, ok in goals:
    if not ok:
        out.append(f"- Missed: {name}.")
print("\n".join(out))
