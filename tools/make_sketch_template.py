#!/usr/bin/env python3
"""Writes the blank sketch template data/sketch/bld_mtx9.000: one level of the level-file layout
(six header lines, 25 zone lines, 60 rows of 90 empty cells), no zone drawn. A new project's
sketch starts from it.  Run from the repository root: python3 tools/make_sketch_template.py"""
rows, cols = 60, 90
def num(v):  # header/zone number text: blank before a non-negative whole number
    return (" " if v >= 0 else "-") + str(abs(v))
lines = []
for label, value in [("Grid Size", 2), ("Rotation", 0), ("No. of Flrs", 1), ("Room Height", 10),
                     ("Floor Area", 0), ("Section Area", 0)]:
    lines.append(label.ljust(12) + ":" + num(value))
for z in range(1, 26):
    line = "ZoneName[" + str(z).ljust(2) + "]:" + (" Zone 1-%d" % z)[:19].ljust(19)
    items = [0, 0, 10, 0, 0, 0, 0]
    for col, v in zip([35, 42, 49, 56, 63, 70, 77], items):
        line = line.ljust(col - 1) + num(v) + " "
    lines.append(line)
for r in range(rows):
    lines.append("0" * cols + " ")
assert len(lines) == 91
open("data/sketch/bld_mtx9.000", "wb").write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
