"""The comment forms read by the programs they are written for. Each picture is exported by the
real program with `vivurovad --export OUT --comment FORM PICTURE`, then:

- slashes and block, the forms for C: the comment, then `int x = 1;` and a use of x, compiled by
  clang-14 as ISO C17 (which reads trigraphs), GNU C17, C++14 (trigraphs too) and C++20: x must
  exist, and the comment must hold the picture's lines exactly. A picture
  the form refuses must be refused (exit 1, one line naming its first line at fault, no file),
  and that line, last in a comment written without that care, must indeed break the code after
  it in some of those languages.
- markdown: read by a CommonMark parser (Debian's python3-markdown-it), the export must be one
  code block whose content is exactly the picture's lines, backquotes of any run inside.

Usage: comment_forms_test.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

try:
    from markdown_it import MarkdownIt
except ImportError:
    # python3-markdown-it installs for Debian's own python3; a python3 of another origin earlier
    # on PATH can still use it, the package being pure Python.
    sys.path.append("/usr/lib/python3/dist-packages")
    from markdown_it import MarkdownIt

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "vivurovad"
COMPILER = "clang-14"

# The languages a C comment is pasted into, as their compilers read them.
MODES = {
    "C17": ["-std=c17"],
    "GNU C17": ["-std=gnu17"],
    "C++14": ["-x", "c++", "-std=c++14"],
    "C++20": ["-x", "c++", "-std=c++20"],
}
CODE_AFTER = "int x = 1;\nint main(void) { return x; }\n"

# Pictures as their lines (Windows-1252 text), and the line that each C form refuses, if any.
C_PICTURES = [
    ("a frame", ["+--+", "|  |", "+--+"], {}),
    ("a line ending in a backslash", [" /\\", "/  \\", "x"], {"slashes": 1}),
    ("a backslash, then spaces", ["ok", "a \\   ", "b"], {"slashes": 2}),
    ("a backslash, then a tab", ["a\\\t", "b"], {"slashes": 1}),
    ("the last line ending in a backslash", ["a", "\\"], {"slashes": 2}),
    ("the trigraph of a backslash at the end", ["x ??/", "y"], {"slashes": 1}),
    ("trigraphs inside lines", ["??/ x", "??= ??( ??) ??!"], {}),
    ("the end of a block comment", ["a", "*/ b"], {"block": 2}),
    ("the end of a block comment, last", ["*/"], {"block": 1}),
    ("both ends of a backslash and a block", ["*/", "\\"], {"block": 1, "slashes": 2}),
    ("the start of a block comment", ["/* c", "/*", "/**/"], {"block": 3}),
    ("line comment marks", ["// x", "//", "///"], {}),
    ("a star and a backslash, a slash next", ["*\\", "/"], {"slashes": 1}),
    ("a slash at the end, a star next", ["a/", "*b", "/"], {}),
    ("quotes never closed", ["\"", "'", "\"a"], {}),
    ("backslashes inside lines", ["\\ \\ x", "a\\b", "\\\\ x"], {}),
    ("directives", ["#define x 2", "#include <nothing.h>", "%:", "#"], {}),
    ("question marks", ["??", "?/", "? ?/"], {}),
    ("letters of the code page", ["\xe9\u20ac", "\u0152 \xe0"], {}),
    ("control bytes, shown as spaces", ["\x01\x7f", "a\x1f\\\x02"], {"slashes": 2}),
    ("a Java escape of a line break", ["\\u000a x"], {"slashes": 1}),
]
# Refused for Java's sake: C and C++ read it as plain text.
BREAKS_NOTHING_IN_C = {"a Java escape of a line break"}

MARKDOWN_PICTURES = [
    ("no backquotes", ["+--+", "", "|  |"]),
    ("a fence of three", ["```", "a"]),
    ("runs of three and four", ["a ``` b", "````", "`"]),
    ("a run of nine", ["`````````"]),
    ("indented fences", ["   ````", "    ```", "  ``` x"]),
    ("tildes", ["~~~", "~~~~"]),
    ("markup that is not read in code", ["# titre", "* a", "<b>&amp;</b>", "    x"]),
]


def shown(line):
    """A picture line as every export shows it: control bytes as spaces, trailing spaces gone."""
    return "".join(" " if ord(c) < 0x20 or c == "\x7f" else c for c in line).rstrip(" ")


def carelessly(lines, form):
    """The comment written without looking at the lines: the form's marks before each one."""
    if form == "slashes":
        return "".join("// %s\n" % line if line else "//\n" for line in lines)
    return "/*\n" + "".join(" * %s\n" % line if line else " *\n" for line in lines) + " */\n"


def lines_inside(comment, form):
    """The picture's lines that a C comment of that form holds."""
    rows = comment.split("\n")[:-1]
    if form == "block":
        assert rows[0] == "/*" and rows[-1] == " */", comment
        rows, marks = rows[1:-1], " *"
    else:
        marks = "//"
    assert all(row.startswith(marks) for row in rows), comment
    return [row[len(marks) + 1:] for row in rows]


class CommentForms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="vivurovad-comments-")
        if shutil.which(COMPILER) is None:
            raise AssertionError("%s is missing (Debian package clang-14)" % COMPILER)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, True)

    def export(self, name, lines, form):
        """Runs the export; returns the run and the path of its output."""
        picture = os.path.join(self.folder, name + ".txt")
        with open(picture, "wb") as f:
            f.write("\r\n".join(lines).encode("cp1252"))
        out = os.path.join(self.folder, "%s.%s.out.txt" % (name, form))
        run = subprocess.run([PROGRAM, "--export", out, "--comment", form, picture],
                             capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                             timeout=60)
        return run, out

    def compiled(self, source):
        """Compiles source in every mode, side by side: for each mode "" when it compiles (so x
        exists), else the compiler's errors."""
        path = os.path.join(self.folder, "picture.c")
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)

        def compile_as(mode):
            build = subprocess.run([COMPILER, *MODES[mode], "-fsyntax-only", path],
                                   capture_output=True, text=True, timeout=120)
            return "" if build.returncode == 0 else "%s:\n%s" % (mode, build.stderr)

        with ThreadPoolExecutor() as pool:
            return list(pool.map(compile_as, MODES))

    def test_c_forms_carry_the_picture_or_refuse_it(self):
        for index, (name, lines, refused) in enumerate(C_PICTURES):
            for form in ("slashes", "block"):
                with self.subTest(picture=name, form=form):
                    run, out = self.export("c%d" % index, lines, form)
                    expected = [shown(line) for line in lines] or [""]
                    if form in refused:
                        self.assertEqual(run.returncode, 1, run.stderr)
                        self.assertEqual(run.stdout, b"")
                        message = run.stderr.decode()
                        self.assertTrue(message.startswith("vivurovad: Le commentaire %s " % form)
                                        and message.count("\n") == 1, message)
                        self.assertIn("la ligne %d du dessin" % refused[form], message)
                        self.assertFalse(os.path.exists(out))
                        if name not in BREAKS_NOTHING_IN_C:
                            # That line, last in a comment written without care, breaks the code
                            # after it: the refusal is no whim.
                            careless = carelessly(expected[:refused[form]], form) + CODE_AFTER
                            self.assertTrue(any(self.compiled(careless)),
                                            "the careless comment breaks nothing")
                        continue
                    self.assertEqual((run.returncode, run.stderr), (0, b""))
                    with open(out, encoding="utf-8") as f:
                        comment = f.read()
                    self.assertEqual(lines_inside(comment, form), expected)
                    self.assertEqual(self.compiled(comment + CODE_AFTER), [""] * len(MODES))

    def test_markdown_is_one_code_block_of_the_picture(self):
        parser = MarkdownIt("commonmark")
        for index, (name, lines) in enumerate(MARKDOWN_PICTURES):
            with self.subTest(picture=name):
                run, out = self.export("md%d" % index, lines, "markdown")
                self.assertEqual((run.returncode, run.stderr), (0, b""))
                with open(out, encoding="utf-8") as f:
                    tokens = parser.parse(f.read())
                self.assertEqual([token.type for token in tokens], ["fence"])
                self.assertEqual(tokens[0].content, "".join(shown(l) + "\n" for l in lines))


if __name__ == "__main__":
    unittest.main()
