#!/usr/bin/env python3
"""Writes the seed inputs of operations_fuzzer into fuzz/corpus/operations: a few short scenarios,
each encoded the way FuzzedDataProvider reads it, so that the fuzzer starts from sequences that
already reach every kind of step. Run it again after changing the operations or their order in
operations_fuzzer.cpp.

FuzzedDataProvider takes whole numbers from the end of the input, the most significant byte
first, in as few bytes as the range needs, and strings from the front, where a backslash
followed by any other byte ends one and two backslashes stand for one.
"""
import pathlib

OPS = [
    "Press", "Move", "Release", "FocusLost", "Tool", "Plot",
    "Clear", "Blank", "Open", "Fit", "DrawMode", "TextMode",
    "Type", "EraseBackward", "EraseForward", "Cut", "Paste", "MoveCaret", "SelectAll", "Overwrite",
    "Undo", "Redo", "Cancel", "Save",
    "SetTool", "SetBrush", "SetCols", "SetRows", "AsciiStyle",
]
TOOLS = ["freehand", "line", "rectangle", "block", "circle", "fill"]
STEP_BOUNDS = [10_000, 2, 3, 5, 8]
BYTE_BOUNDS = [64 << 20, 1_000, 4_000, 16_000, 64_000]
CELL_WIDTH, CELL_HEIGHT = 8, 15


class Input:
    def __init__(self, max_steps=10_000, max_bytes=64 << 20):
        self.front = bytearray()
        self.back = []  # in the order they are read
        self.cols, self.rows = 60, 20
        self.number(STEP_BOUNDS.index(max_steps), 0, len(STEP_BOUNDS) - 1)
        self.number(BYTE_BOUNDS.index(max_bytes), 0, len(BYTE_BOUNDS) - 1)

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))

    # --- What FuzzedDataProvider reads ------------------------------------------------------
    def number(self, value, low, high):
        offset = value - low
        assert 0 <= offset <= high - low, (value, low, high)
        width = ((high - low).bit_length() + 7) // 8
        self.back += offset.to_bytes(width, "big")

    def flag(self, value):
        self.number(int(value), 0, 255)

    def string(self, text, longest):
        assert len(text) <= longest
        self.front += text.replace(b"\\", b"\\\\") + b"\\E"

    def op(self, name):
        self.number(OPS.index(name), 0, len(OPS) - 1)

    def pixel(self, cell, size, cells):
        """The middle of a cell near the grid."""
        self.flag(True)
        self.number(cell * size + size // 2, -3 * size, (cells + 3) * size)

    def far_pixel(self, value):
        self.flag(False)
        self.number(value, -32768, 32767)

    # --- Operations -------------------------------------------------------------------------
    def pointer(self, kind, col, row, shift=False):
        self.op(kind)
        self.pixel(col, CELL_WIDTH, self.cols)
        self.pixel(row, CELL_HEIGHT, max(self.rows, 0))
        if kind == "Release":
            self.flag(shift)
        return self

    def far_pointer(self, kind, x, y):
        self.op(kind)
        self.far_pixel(x)
        self.far_pixel(y)
        if kind == "Release":
            self.flag(False)
        return self

    def drag(self, tool, *cells, shift=False):
        self.set_tool(tool)
        self.pointer("Press", *cells[0])
        for cell in cells[1:-1]:
            self.pointer("Move", *cell)
        return self.pointer("Release", *cells[-1], shift=shift)

    def tool(self, tool, phase, col, row):
        self.op("Tool")
        self.number(TOOLS.index(tool), 0, len(TOOLS) - 1)
        self.number(phase, 1, 3)
        self.flag(True)
        self.number(col, -3, 103)
        self.flag(True)
        self.number(row, -3, 102)
        return self

    def plot(self, col, row):
        self.op("Plot")
        for value in (col, row):
            self.number(2, 0, 3)
            self.number(value, -(2**31), 2**31 - 1)
        return self

    def simple(self, *names):
        for name in names:
            self.op(name)
        return self

    def open(self, text):
        self.op("Open")
        self.string(text, 2048)
        return self

    def type(self, text, limited=True):
        self.op("Type")
        self.string(text, 16)
        self.flag(limited)
        return self

    def paste(self, text, limited=True):
        self.op("Paste")
        self.string(text, 256)
        self.flag(limited)
        return self

    def move_caret(self, line, col, extend=False):
        self.op("MoveCaret")
        self.number(line + 2, 0, 255)  # a line count below 250 needs one byte
        self.number(col, -2, 102)
        self.flag(extend)
        self.flag(False)
        return self

    def set_tool(self, tool):
        self.op("SetTool")
        self.number(TOOLS.index(tool), 0, len(TOOLS) - 1)
        return self

    def set_brush(self, brush):
        self.op("SetBrush")
        if brush == b"":
            self.number(0, 0, 4)
        elif brush == b" ":
            self.number(1, 0, 4)
        elif len(brush) == 1:
            self.number(3, 0, 4)
            self.number(brush[0], 0, 255)
        else:
            self.number(2, 0, 4)
            self.number(len(brush), 2, 3)
            self.front += brush
        return self

    def set_grid(self, cols, rows):
        self.op("SetCols")
        self.number(cols, 20, 100)
        self.op("SetRows")
        self.number(rows, -9, 99)
        self.cols, self.rows = cols, rows
        return self


def seeds():
    yield "figures", (
        Input()
        .drag("freehand", (1, 1), (2, 1), (3, 2), (4, 2))
        .drag("line", (0, 0), (12, 5))
        .drag("rectangle", (5, 5), (20, 9))
        .drag("block", (30, 2), (35, 6))
        .drag("circle", (45, 10), (53, 10))
    )
    yield "blanchir_then_fill", (
        Input().drag("rectangle", (2, 2), (9, 6)).simple("Blank").set_brush(b"o")
        .drag("fill", (4, 4), (4, 4)).simple("Undo", "Undo", "Redo")
    )
    yield "brushes_of_every_length", (
        Input().set_brush(b"").drag("freehand", (0, 0), (3, 0)).simple("Blank")
        .set_brush(b"ab").drag("fill", (1, 1), (1, 1)).set_brush(b" ")
        .drag("block", (0, 0), (5, 3)).simple("Undo", "Undo", "Undo", "Redo")
    )
    yield "far_drags", (
        Input().set_tool("line").far_pointer("Press", -32768, 100)
        .far_pointer("Release", 32767, 150).set_tool("block")
        .far_pointer("Press", 20, 20).far_pointer("Release", 32767, 32767)
        .plot(2**31 - 1, 5).plot(3, -(2**31))
    )
    yield "grid_changes_with_fills", (
        Input().set_grid(100, 50).simple("Blank").set_brush(b"o").drag("fill", (50, 25))
        .set_grid(20, 0).drag("fill", (0, 0)).set_grid(20, -3).simple("Fit", "Undo", "Undo")
    )
    yield "typing_burst", (
        Input().open(b"abc\r\ndef\r\n\r\nghi").simple("TextMode").move_caret(1, 1)
        .type(b"xy").type(b"\r\n").simple("EraseBackward", "EraseBackward", "EraseForward")
        .move_caret(0, 1).move_caret(2, 0, extend=True).simple("Cut").paste(b"one\r\ntwo")
        .simple("SelectAll").type(b"z", limited=False).simple("Overwrite").move_caret(0, 0)
        .type(b"OV")
        .simple("Undo", "Undo", "Undo", "Redo", "DrawMode")
    )
    yield "ascii_style", (
        Input().simple("AsciiStyle").drag("rectangle", (2, 2), (12, 6))
        .drag("line", (12, 4), (30, 4), shift=True).drag("line", (7, 6), (7, 12), shift=True)
        .drag("freehand", (20, 9), (21, 9), (21, 10), (23, 12), (23, 12))
        .drag("block", (40, 2), (44, 4)).simple("Undo", "Undo", "Redo", "AsciiStyle")
        .drag("line", (0, 0), (9, 3), shift=True)
    )
    yield "saved_then_undone", (
        Input(max_steps=3).drag("freehand", (1, 1)).simple("Save")
        .drag("freehand", (2, 2)).simple("Undo", "Undo", "Redo", "Redo", "Undo")
        .drag("line", (0, 0), (5, 0)).drag("line", (0, 1), (5, 1))
        .drag("line", (0, 2), (5, 2)).drag("line", (0, 3), (5, 3)).simple("Undo", "Save")
    )
    yield "bytes_bound_and_cancel", (
        Input(max_bytes=4_000).simple("Blank", "Clear", "Blank").set_tool("freehand")
        .pointer("Press", 3, 3).pointer("Move", 4, 3).simple("Cancel")
        .pointer("Press", 5, 5).simple("FocusLost", "Undo", "Redo", "Cancel")
        .open(b"a\r\nb").simple("Undo", "Redo")
    )


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "operations"
    for old in folder.iterdir():
        old.unlink()
    for name, seed in seeds():
        (folder / name).write_bytes(seed.bytes())


if __name__ == "__main__":
    main()
