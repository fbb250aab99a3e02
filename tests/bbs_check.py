#!/usr/bin/python3
"""Checks a bar bending schedule written by colgroup, on its own and against
the summary: python3 bbs_check.py SCHEDULE.csv SUMMARY.json [SHEET.csv]

Every mark's cut length is worked again from its shape's dimensions and
bends, its number from the number per column and the columns, its length
and mass from the number and the cut length; the marks and totals must be
the summary's "bbs". SHEET.csv, the "Bar bending schedule" sheet as
LibreOffice writes it, must hold the same marks and totals. Prints the
number of marks checked, or the faults, and exits 1 on a fault."""

import csv
import json
import math
import sys

HEADER = ["Mark", "Group", "Storey", "Kind", "Dia mm", "Shape", "A mm", "B mm", "C mm",
          "Per column", "Columns", "Number", "Cut length mm", "Length m", "kg"]
DENSITY = 7.85e-6  # kg per mm3


def cut_length(shape, dia, dims):
    """The cut length of a bar from its shape's dimensions and bends."""
    total = sum(dims)
    if shape == "straight":
        return total
    if shape == "L":
        return total - 2 * dia  # one 90 degree bend
    if shape == "U":
        return total - 4 * dia  # two
    if shape == "closed link":
        return 2 * total + 24 * dia  # two hooks of 12 dia
    if shape == "circle":
        return round(math.pi * total + 24 * dia)
    if shape == "crosstie":
        return total + 20 * dia  # a 135 degree hook of 10 dia at each end
    raise ValueError("unknown shape " + shape)


def bar_kg(dia, length):
    return math.pi * dia * dia / 4 * length * DENSITY


def main():
    faults = []
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        text = f.read()
    if "\r\n" not in text or text.replace("\r\n", "").count("\n") != 0:
        faults.append("the lines do not all end in CR LF")
    rows = list(csv.reader(text.splitlines()))
    if rows[0] != HEADER:
        faults.append("header %r" % rows[0])
    with open(sys.argv[2], encoding="utf-8") as f:
        bbs = json.load(f)["bbs"]
    marks = rows[1:]
    if len(marks) != len(bbs["marks"]):
        faults.append("%d marks in the CSV, %d in the summary" % (len(marks), len(bbs["marks"])))
    total = 0.0
    by_dia = {}
    for row, mark in zip(marks, bbs["marks"]):
        name, dia, shape = row[0], int(row[4]), row[5]
        dims = [int(v) for v in row[6:9] if v != ""]
        per_column, columns, number, cut = (int(v) for v in row[9:13])
        if cut_length(shape, dia, dims) != cut:
            faults.append("%s: cut %d, its dimensions give %d" % (name, cut, cut_length(shape, dia, dims)))
        if number != per_column * columns:
            faults.append("%s: number %d" % (name, number))
        if row[13] != "%.3f" % (number * cut / 1000):
            faults.append("%s: length %s" % (name, row[13]))
        kg = bar_kg(dia, number * cut)
        if abs(float(row[14]) - kg) > 0.0005 + 1e-9:
            faults.append("%s: %s kg, worked %.4f" % (name, row[14], kg))
        expected = [mark["mark"], mark["dia"], mark["shape"], mark["dims"], mark["perColumn"],
                    mark["columns"], mark["cutLength"]]
        if [name, dia, shape, dims, per_column, columns, cut] != expected:
            faults.append("%s differs from the summary's %r" % (name, expected))
        if abs(mark["kg"] - kg) > 1e-6:
            faults.append("%s: the summary's %.6f kg" % (name, mark["kg"]))
        total += kg
        by_dia.setdefault(dia, [0.0, 0.0])
        by_dia[dia][0] += number * cut / 1000
        by_dia[dia][1] += kg
    if abs(total - bbs["totalKg"]) > 1e-6:
        faults.append("total %.6f kg, the summary's %.6f" % (total, bbs["totalKg"]))
    if abs(bbs["wastageKg"] - 0.03 * total) > 1e-6:
        faults.append("wastage %.6f kg" % bbs["wastageKg"])
    if sorted(by_dia) != [d["dia"] for d in bbs["byDiameter"]]:
        faults.append("diameters %r" % sorted(by_dia))
    for d in bbs["byDiameter"]:
        length, kg = by_dia.get(d["dia"], [0, 0])
        if abs(length - d["lengthM"]) > 1e-6 or abs(kg - d["kg"]) > 1e-6:
            faults.append("diameter %d: %.3f m %.3f kg" % (d["dia"], length, kg))
    if len(sys.argv) > 3:
        faults += check_sheet(sys.argv[3], bbs)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("%d marks" % len(marks))


def check_sheet(path, bbs):
    """The sheet's marks and totals against the summary's."""
    faults = []
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    start = next(i for i, row in enumerate(rows) if row and row[0] == "Group") + 1
    names = []
    for row in rows[start:]:
        if len(row) < 3 or not row[2]:
            break  # the first line without a mark
        names.append(row[2])
        mark = bbs["marks"][len(names) - 1] if len(names) <= len(bbs["marks"]) else None
        if mark is None or abs(float(row[13]) - mark["kg"]) > 0.0005 + 1e-9 \
                or int(row[11]) != mark["cutLength"] or int(row[3]) != mark["dia"]:
            faults.append("sheet line %r against %r" % (row, mark))
    if names != [m["mark"] for m in bbs["marks"]]:
        faults.append("the sheet's marks are not the summary's")
    totals = (("Total of the schedule", "totalKg"), ("of which laps", "lapKg"),
              ("of which anchorage", "anchorageKg"),
              ("of which members without a design record", "gapKg"),
              ("Wastage 3 % (not in any figure above)", "wastageKg"))
    labels = [label for label, _ in totals]
    figures = {row[0]: float(row[13]) for row in rows if len(row) > 13 and row[0] in labels}
    for label, key in totals:
        if label not in figures or abs(figures[label] - bbs[key]) > 0.0005 + 1e-9:
            faults.append("sheet %s: %r, the summary's %.4f" % (label, figures.get(label), bbs[key]))
    return faults


if __name__ == "__main__":
    main()
