"""Recovery files as the end-to-end tests write them: from the documented format, not by the
program's code."""


def fnv1a64(data, hash=0xCBF29CE484222325):
    for byte in data:
        hash = ((hash ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return hash


def recovery_file(source, written_ms, picture):
    """A recovery file written from its documented format, not by the program's code: of the
    first version, without the grid, as programs wrote it before they kept the grid. The program
    still reads it, and puts the picture on the grid of the moment."""
    source = source.encode("utf-8")
    header = (b"vivurovad-recovery 1\n" + b"source %d\n" % len(source) + source +
              b"\nwritten %d\n" % written_ms + b"picture %d\n" % len(picture))
    return header + b"check %016x\n" % fnv1a64(picture, fnv1a64(header)) + picture
