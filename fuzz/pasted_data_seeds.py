#!/usr/bin/env python3
"""Writes the seed inputs of pasted_data_fuzzer into fuzz/corpus/pasted_data: a block in the
program's own type, text with accents as UTF-8 and as Latin-1, text the code page lacks, and URI
lists, each pasted in draw mode or text mode onto a small picture. Run it again after changing
what the fuzzer reads or its order in pasted_data_fuzzer.cpp.

FuzzedDataProvider takes whole numbers from the end of the input, the most significant byte
first, in as few bytes as the range needs, and strings from the front, where a backslash
followed by any other byte ends one and two backslashes stand for one; the data pasted is what
remains of the front.
"""
import pathlib

FORMATS = ["Cells", "Utf8Text", "Latin1Text", "CellsAndText", "UriList"]
ENDINGS = ["Land", "Cancel", "MoveThenLand", "TurnThenLand"]
PICTURE = b"+------+\r\n| abc  |\r\n+------+\r\n\r\n   /\\\r\n  /  \\"


def seed(data_format, data, text_mode=False, transparent=False, cols=60, rows=20, pointer=(2, 1),
         caret=(1, 2), anchor=(1, 2), ending="Land", step=(1, 0)):
    back = []

    def number(value, low, high):
        offset = value - low
        assert 0 <= offset <= high - low, (value, low, high)
        back.extend(offset.to_bytes(((high - low).bit_length() + 7) // 8, "big"))

    number(cols, 20, 100)
    number(rows, 20, 50)
    number(FORMATS.index(data_format), 0, len(FORMATS) - 1)
    number(int(text_mode), 0, 255)
    number(int(transparent), 0, 255)
    number(pointer[0], -5, cols + 5)
    number(pointer[1], -5, rows + 5)
    for line, col in (caret, anchor):
        number(line, -2, 60)
        number(col, -2, 120)
    number(ENDINGS.index(ending), 0, len(ENDINGS) - 1)
    number(step[0], -1, 1)
    number(step[1], -1, 1)
    front = PICTURE.replace(b"\\", b"\\\\") + b"\\E" + data
    return front + bytes(reversed(back))


SEEDS = {
    "block_own_type": seed("Cells", "+--+\n|é€|\n+--+\n\n  ~".encode("cp1252")),
    "block_undefined_bytes_and_nul": seed("Cells", b"\x81\x8d\x8f\x90\x9d\n\x00x\x00\n\r\n",
                                          ending="MoveThenLand"),
    "block_undefined_bytes_crlf": seed("Cells", b"\x81\x8d\x8f\x90\x9d\r\nx y\r\n\r\n",
                                       ending="MoveThenLand"),
    "block_beside_text": seed("CellsAndText", b"ab\ncd", pointer=(58, 19), ending="TurnThenLand"),
    "block_given_up": seed("Cells", b"xyz\nxyz", ending="Cancel"),
    "utf8_accents": seed("Utf8Text", "Déjà vu « ça » œuvre\r\nÉté\r\nfin\n".encode(),
                         transparent=True),
    "utf8_accents_text_mode": seed("Utf8Text", "Déjà vu « ça »\r\n\tœuvre\n".encode(),
                                   text_mode=True, anchor=(2, 4)),
    "utf8_lacking": seed("Utf8Text", "→ flèche ✓\n".encode()),
    "utf8_nul_and_lone_cr_text_mode": seed("Utf8Text", b"a\x00b\rc\r\nd", text_mode=True),
    "latin1_accents": seed("Latin1Text", "café ½ « ÿ »\nçà".encode("latin-1"), cols=20, rows=20),
    "latin1_text_mode": seed("Latin1Text", "naïve\r\nfaçade\x85".encode("latin-1"), text_mode=True),
    "uri_list": seed("UriList", b"# dropped\r\nfile:///home/someone/dessin%20%C3%A9t%C3%A9.txt\r\n"
                                b"file:///tmp/b.txt\r\n"),
    "uri_list_remote_first": seed("UriList", b"https://example.org/a.txt\nfile://localhost/tmp/c\n"),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus" / "pasted_data"
folder.mkdir(parents=True, exist_ok=True)
for name, data in SEEDS.items():
    (folder / name).write_bytes(data)
