#!/usr/bin/env python3
"""The build's translation check (translations/check_translations.py) on small sources and .ts
files: it passes a complete translation, kept in one file or split over two, and fails, naming
the text, on an entry that is unfinished, empty, missing from the .ts or gone from the sources.

    translation_check_test.py CHECK_SCRIPT LUPDATE LCONVERT
"""

import os
import subprocess
import sys
import tempfile

CHECK, LUPDATE, LCONVERT = sys.argv[1:4]

SOURCE = """#include <QCoreApplication>
QString hello() { return QCoreApplication::translate("Probe", "Bonjour « %1 »"); }
QString bye() { return QCoreApplication::translate("Probe", "Au revoir"); }
"""


def message(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ""
    return (f"<message><source>{source}</source>"
            f"<translation{attribute}>{translation}</translation></message>")


def ts(*messages):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="en" sourcelanguage="fr">\n'
            "<context><name>Probe</name>" + "".join(messages) + "</context>\n</TS>\n")


HELLO = message("Bonjour « %1 »", "Hello “%1”")
BYE = message("Au revoir", "Goodbye")

# name, the .ts files' contents, the text the check must name ("" when it must pass)
CASES = [
    ("complete", [ts(HELLO, BYE)], ""),
    ("complete over two files", [ts(HELLO), ts(BYE)], ""),
    ("unfinished", [ts(HELLO, message("Au revoir", "Goodbye", "unfinished"))], "Au revoir"),
    ("unfinished and empty", [ts(HELLO, message("Au revoir", "", "unfinished"))], "Au revoir"),
    ("empty", [ts(HELLO, message("Au revoir", ""))], "Au revoir"),
    ("missing", [ts(HELLO)], "Au revoir"),
    ("missing from both files", [ts(HELLO), ts(HELLO)], "Au revoir"),
    ("vanished", [ts(HELLO, BYE, message("Salut", "Hi"))], "Salut"),
]


def run_case(folder, files):
    sources = os.path.join(folder, "src")
    os.makedirs(sources)
    with open(os.path.join(sources, "probe.cpp"), "w", encoding="utf-8") as out:
        out.write(SOURCE)
    paths = []
    for index, text in enumerate(files):
        path = os.path.join(folder, f"probe_{index}.ts")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        paths.append(path)
    stamp = os.path.join(folder, "checked.stamp")
    result = subprocess.run(
        [sys.executable, CHECK, "--lupdate", LUPDATE, "--lconvert", LCONVERT,
         "--sources", sources, "--ts", *paths, "--stamp", stamp],
        capture_output=True, text=True)
    unchanged = all(open(p, encoding="utf-8").read() == t for p, t in zip(paths, files))
    return result, os.path.exists(stamp), unchanged


def main():
    failures = 0
    for name, files, named in CASES:
        with tempfile.TemporaryDirectory() as folder:
            result, stamped, unchanged = run_case(folder, files)
        faults = []
        if named:
            if result.returncode == 0:
                faults.append("passed")
            if f'"{named}"' not in result.stderr:
                faults.append(f"did not name {named!r}")
            if stamped:
                faults.append("wrote its stamp")
        else:
            if result.returncode != 0:
                faults.append(f"failed (exit {result.returncode})")
            if not stamped:
                faults.append("wrote no stamp")
        if not unchanged:
            faults.append("changed a .ts file")
        if faults:
            failures += 1
            print(f"FAIL {name}: {', '.join(faults)}\n{result.stdout}{result.stderr}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
