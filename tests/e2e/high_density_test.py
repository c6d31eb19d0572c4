"""The real program on a screen of twice the density (QT_SCALE_FACTOR=2) under Xvfb: the canvas
shows each cell as 16 x 30 screen pixels drawn at that size, exactly the pixels of the
program's own `--export --scale 2` of the same picture, which renders the glyphs at twice the
size (not the ordinary glyphs blown up: a doubled picture is told apart below)."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from x_session import XSession

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"

# The first line and the first column blank, so that the canvas's top-left corner is found as
# the corner of its white area; curves, diagonals, accents and the euro sign.
PICTURE = [b"", b" @Wg&%/o", b" a\xe9\x80#MjQ", b" =====|~"]
COLS, ROWS = 8, 4


def read_png(data):
    """(width, height, rows of RGB triples) of an 8-bit grey or RGB PNG, any row filter."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (0, 2)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 1 if colour == 0 else 3
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytes(width * channels)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = bytes(row)
        rows.append(bytes(v for g in row for v in (g, g, g)) if channels == 1 else bytes(row))
    return width, height, rows


class HighDensityScreen(unittest.TestCase):
    def test_cells_are_sixteen_by_thirty_pixels_drawn_at_that_size(self):
        folder = tempfile.mkdtemp(prefix="vivurovad-density-")
        self.addCleanup(shutil.rmtree, folder, True)
        picture = os.path.join(folder, "dessin.txt")
        with open(picture, "wb") as f:
            f.write(b"\r\n".join(PICTURE))
        exported = os.path.join(folder, "dessin.png")
        subprocess.run([PROGRAM, "--export", exported, "--scale", "2", picture], check=True,
                       env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
        with open(exported, "rb") as f:
            width, height, expected = read_png(f.read())
        self.assertEqual((width, height), (COLS * 16, ROWS * 30))

        session = XSession(PROGRAM, args=[picture], wait_for_focus=False,
                           env={"QT_SCALE_FACTOR": "2"}, screen="1280x1024x24")
        self.addCleanup(session.close)
        session.answer_box("Boîte message", "Escape")
        shot = session.screenshot()
        left, top = shot.find_white_area(800, 500)
        shown = [shot.region(left, top + y, width, 1) for y in range(height)]
        self.assertEqual(shown, expected, "the canvas differs from the picture drawn at scale 2")

        # And the export at scale 2 is no blown-up scale 1: some 2 x 2 block is uneven.
        uneven = any(row[3 * x:3 * x + 3] != row[3 * (x + 1):3 * (x + 1) + 3]
                     for row in expected[0::2] for x in range(0, width, 2))
        self.assertTrue(uneven)


if __name__ == "__main__":
    unittest.main()
