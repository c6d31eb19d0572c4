#!/usr/bin/env python3
"""Fails when a text of the program has no English translation, naming every such text.

    check_translations.py --lupdate LUPDATE --lconvert LCONVERT --include DIR
                          --sources DIR... --ts FILE... [--stamp FILE]

The .ts files (one or more: their union is the translation the build compiles) are merged into
a temporary copy, lupdate brings the copy up to date with the sources, and every entry that is
then unfinished (a new text, or one whose translation was never finished), empty or vanished (a
text the sources no longer hold, often the old spelling of a text that changed) is named. The
.ts files themselves are never written: bringing them up to date is a translator's step
(lupdate, then Qt Linguist or an editor), so that the build can never hide a text that drifted.
On success the stamp file, if given, is touched, for the build to know the check is done.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lconvert", required=True)
    parser.add_argument("--include", action="append", default=[])
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--stamp")
    return parser.parse_args()


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit(f"check_translations: {os.path.basename(command[0])} failed")


def faults_of(ts_file):
    """Yields (context, source, what is wrong) for every entry without a usable translation."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            forms = [] if translation is None else list(translation.iter("numerusform"))
            texts = [f.text or "" for f in forms] if forms else [
                (translation.text or "") if translation is not None else ""]
            if kind in ("vanished", "obsolete"):
                yield name, source, "no longer in the sources (stale entry: run lupdate)"
            elif kind == "unfinished" and not any(texts):
                yield name, source, "has no English translation"
            elif kind == "unfinished":
                yield name, source, "has an unfinished translation"
            elif not all(texts):
                yield name, source, "has an empty translation"


def main():
    arguments = parse_arguments()
    with tempfile.TemporaryDirectory() as folder:
        merged = os.path.join(folder, "merged.ts")
        # lconvert keeps each entry's state, so that an unfinished one stays unfinished.
        run([arguments.lconvert, "-i", *arguments.ts, "-o", merged])
        includes = [f"-I{path}" for path in arguments.include]
        run([arguments.lupdate, "-silent", "-locations", "none", *includes, *arguments.sources,
             "-ts", merged])
        faults = list(faults_of(merged))
    if faults:
        sys.stderr.write("Texts without a finished English translation in "
                         + ", ".join(arguments.ts) + ":\n")
        for context, source, what in faults:
            sys.stderr.write(f"  [{context}] \"{source}\" {what}\n")
        sys.stderr.write("Run lupdate over the sources into the .ts file and translate them.\n")
        return 1
    if arguments.stamp:
        with open(arguments.stamp, "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
