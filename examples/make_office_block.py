#!/usr/bin/env python3
"""Writes office_block.anl: the STAAD analysis output of a G+5 office block
with a plinth level, designed to IS 456, in the layout STAAD prints.

    python3 make_office_block.py > office_block.anl

The building: 7 x 6 grid lines, 40 column positions (two corners cut away),
four of them circular porch columns, two lift-core columns that are not
designed, foundation to plinth plus six storeys.
"""

import math
import random
import sys

from anl_pages import Echo, Output

TITLE = "OFFICE BLOCK G+5"
X_GRID = [0.0, 5.0, 10.0, 14.5, 19.5, 24.5, 29.0]
Z_GRID = [0.0, 4.5, 9.5, 14.0, 18.5, 23.0]
LEVELS = [0.0, 1.5, 4.7, 7.9, 11.1, 14.3, 17.5, 20.7]  # foundation, plinth, floors
CUT_AWAY = {(6, 0), (6, 5)}
CIRCULAR = {(1, 0), (2, 0), (3, 0), (4, 0)}  # porch along grid line 1
CORE = {(3, 2), (3, 3)}  # lift core: walls carry it, columns not designed
TOP_DOWN_STOREY = 4  # columns of this storey were entered top to bottom


def wrapped(items, width=70):
    """Data items joined by "; ", split into echoed lines of at most width."""
    lines, current = [], ""
    for item in items:
        piece = item if not current else current + "; " + item
        if len(piece) > width and current:
            lines.append(current + ";")
            current = item
        else:
            current = piece
    if current:
        lines.append(current)
    return lines


def positions():
    return [(i, k) for k in range(len(Z_GRID)) for i in range(len(X_GRID)) if (i, k) not in CUT_AWAY]


def position_kind(i, k):
    edge_x = i in (0, len(X_GRID) - 1)
    edge_z = k in (0, len(Z_GRID) - 1)
    if (i, k) in CIRCULAR:
        return "circular"
    if (i, k) in CORE:
        return "core"
    if edge_x and edge_z:
        return "corner"
    if edge_x:
        return "side"
    if edge_z:
        return "front"
    return "central" if 2 <= i <= 4 else "interior"


def section(kind, storey):
    """(b, d) in mm, d = 0 for a circle; storey 1 runs foundation to plinth."""
    lower = storey <= 3
    if kind == "circular":
        return (500, 0) if storey <= 2 else (450, 0)
    if kind == "core":
        return (230, 450)
    if kind == "corner":
        return (300, 450)
    if kind == "side":
        return (300, 600) if lower else (300, 450)
    if kind == "front":
        return (400, 600) if lower else (300, 450)
    if kind == "interior":
        return (350, 750) if lower else (350, 600)
    if lower:
        return (450, 750)
    return (400, 600) if storey <= 5 else (300, 600)


class Model:
    def __init__(self):
        self.pos = positions()
        self.joint = {}  # (position index, level index) -> joint number
        for level in range(len(LEVELS)):
            for p in range(len(self.pos)):
                self.joint[(p, level)] = level * len(self.pos) + p + 1
        self.members = []  # (number, joint a, joint b)
        self.columns = []  # (number, position index, storey)
        number = 0
        for storey in range(1, len(LEVELS)):
            for p in range(len(self.pos)):
                number += 1
                lower, upper = self.joint[(p, storey - 1)], self.joint[(p, storey)]
                if storey == TOP_DOWN_STOREY and p < 3:
                    lower, upper = upper, lower
                self.members.append((number, lower, upper))
                self.columns.append((number, p, storey))
            for a, b in self.beams(storey):
                number += 1
                self.members.append((number, a, b))

    def beams(self, level):
        index = {pos: p for p, pos in enumerate(self.pos)}
        for (i, k), p in index.items():
            for neighbour in ((i + 1, k), (i, k + 1)):
                if neighbour in index:
                    yield self.joint[(p, level)], self.joint[(index[neighbour], level)]


def banner(out):
    out.heading()
    out.put()
    out.put()
    out.put("\x02")
    rows = ["", "STAAD.Pro CONNECT Edition", "Version  22.09.00.122", "Proprietary Program of",
            "Bentley Systems, Inc.", "Date=    JAN 12, 2025", "Time=    11:08:45", "",
            "Licensed to: Sharma Structural Consultants"]
    out.put(" " * 13 + "*" * 52 + " " * 8)
    for row in rows:
        indent = 2 if row.startswith("Licensed") else 11
        out.put(" " * 13 + "*" + "%-50s" % (" " * indent + row if row else "") + "*" + " " * 8)
    out.put(" " * 13 + "*" * 52 + " " * 8)
    out.put("\x05")
    out.put()


def echo_input(out, echo, model):
    echo("STAAD SPACE " + TITLE)
    out.put("INPUT FILE: D:\\Projects\\2024-117 Office\\office_block.STD")
    echo("START JOB INFORMATION")
    echo("ENGINEER DATE 12-JAN-25")
    echo("JOB NAME OFFICE BLOCK, SECTOR 62")
    echo("END JOB INFORMATION")
    echo("INPUT WIDTH 79")
    echo("UNIT METER KN")
    echo("JOINT COORDINATES")
    joints = []
    for level, y in enumerate(LEVELS):
        for p, (i, k) in enumerate(model.pos):
            joints.append("%d %g %g %g" % (model.joint[(p, level)], X_GRID[i], y, Z_GRID[k]))
    for line in wrapped(joints):
        echo(line)
    echo("MEMBER INCIDENCES")
    for line in wrapped(["%d %d %d" % m for m in model.members]):
        echo(line)
    echo("DEFINE MATERIAL START")
    echo("ISOTROPIC CONCRETE")
    echo("E 2.17185e+07")
    echo("POISSON 0.17")
    echo("DENSITY 23.5616")
    echo("ALPHA 1e-05")
    echo("DAMP 0.05")
    echo("END DEFINE MATERIAL")
    echo("MEMBER PROPERTY INDIAN")
    for (b, d), numbers in sorted(sections_in_use(model).items()):
        shape = "PRIS YD %g" % (b / 1000.0) if d == 0 else "PRIS YD %g ZD %g" % (d / 1000.0, b / 1000.0)
        for line in member_list(numbers, 50):
            echo(line + " " + shape)
    echo("CONSTANTS")
    turned = [n for n, p, s in model.columns if model.pos[p][1] in (1, len(Z_GRID) - 1)]
    for line in member_list(turned, 50):
        echo("BETA 90 MEMB " + line)
    echo("MATERIAL CONCRETE ALL")
    echo("SUPPORTS")
    for line in member_list([model.joint[(p, 0)] for p in range(len(model.pos))], 60):
        echo(line + " FIXED")
    echo("LOAD 1 LOADTYPE DEAD  TITLE DEAD LOAD")
    echo("SELFWEIGHT Y -1")
    echo("FLOOR LOAD")
    echo("YRANGE 4 21 FLOAD -4.5 GY")
    echo("LOAD 2 LOADTYPE LIVE  TITLE LIVE LOAD")
    echo("FLOOR LOAD")
    echo("YRANGE 4 21 FLOAD -3 GY")
    echo("LOAD COMB 3 1.5(DL+LL)")
    echo("1 1.5 2 1.5")
    echo("PERFORM ANALYSIS")


def sections_in_use(model):
    used = {}
    for number, p, storey in model.columns:
        used.setdefault(section(position_kind(*model.pos[p]), storey), []).append(number)
    return used


def member_list(numbers, width):
    """Member numbers with runs written "a TO b", split into lines of width."""
    runs, start = [], None
    numbers = sorted(numbers)
    for n, following in zip(numbers, numbers[1:] + [None]):
        start = n if start is None else start
        if following != n + 1:
            runs.append(str(n) if start == n else "%d TO %d" % (start, n))
            start = None
    lines, current = [], ""
    for run in runs:
        if current and len(current) + 1 + len(run) > width:
            lines.append(current)
            current = run
        else:
            current = run if not current else current + " " + run
    if current:
        lines.append(current)
    return lines


def analysis_results(out, model, rng):
    out.put("\x02")
    out.put()
    out.put("            P R O B L E M   S T A T I S T I C S")
    out.put("            -----------------------------------")
    out.put()
    out.put("     NUMBER OF JOINTS      %4d  NUMBER OF MEMBERS     %4d" % (len(model.joint), len(model.members)))
    out.put("     NUMBER OF PLATES         0  NUMBER OF SOLIDS         0")
    out.put("     NUMBER OF SURFACES       0  NUMBER OF SUPPORTS     %3d" % len(model.pos))
    out.put()
    out.put("\x05")
    out.put()
    out.put("   JOINT DISPLACEMENT (CM   RADIANS)    STRUCTURE TYPE = SPACE")
    out.put("   ------------------")
    out.put()
    out.put("  JOINT  LOAD   X-TRANS   Y-TRANS   Z-TRANS   X-ROTAN   Y-ROTAN   Z-ROTAN")
    out.put()
    for joint in range(1, len(model.joint) + 1):
        for load in (1, 2, 3):
            values = [rng.uniform(-0.4, 0.4) for _ in range(3)] + [rng.uniform(-0.002, 0.002) for _ in range(3)]
            first = "%7d" % joint if load == 1 else " " * 7
            out.put(first + "%6d" % load + "".join("%10.4f" % v for v in values))


def design_block(out, number, length, b, d, rng, storey, joint):
    """One IS 456 column design block as STAAD prints it."""
    area = math.pi * b * b / 4 if d == 0 else b * d
    pct_req = min(0.8 + (7 - storey) * 0.35 + rng.uniform(0.0, 0.6), 3.9)
    req = max(area * pct_req / 100.0, 0.008 * area)
    bar_dia, n_bars = choose_bars(req, b, d)
    provided = n_bars * math.pi * bar_dia * bar_dia / 4
    tie_dia = 10 if bar_dia >= 32 else 8
    spacing = min(b if d == 0 else min(b, d), 16 * bar_dia, 300)
    spacing -= spacing % 5
    pu = (0.45 * 25 * (area - provided) + 0.75 * 415 * provided) / 1000.0
    out.put()
    out.put("                 C O L U M N   N O.%7d  D E S I G N   R E S U L T S" % number)
    out.put()
    out.put("                  M25                    Fe415 (Main)               Fe415 (Sec.)")
    out.put()
    if d == 0:
        out.put("        LENGTH:%8.1f mm   CROSS SECTION:%7.1f mm dia.  COVER: 40.0 mm" % (length, b))
    else:
        out.put("        LENGTH:%8.1f mm   CROSS SECTION:%7.1f mm X%7.1f mm  COVER: 40.0 mm" % (length, b, d))
    out.put()
    out.put("        ** GUIDING LOAD CASE:      3 END JOINT:%7d  SHORT COLUMN" % joint)
    out.put()
    out.put("        REQD. STEEL AREA   :%11.2f Sq.mm." % req)
    out.put("        REQD. CONCRETE AREA:%11.2f Sq.mm." % (area - req))
    out.put("        MAIN REINFORCEMENT : Provide %3d - %d dia. (%.2f%%, %9.2f Sq.mm.)"
            % (n_bars, bar_dia, provided / area * 100, provided))
    out.put("                             (Equally distributed)")
    kind = "circular" if d == 0 else "rectangular"
    out.put("        TIE REINFORCEMENT  : Provide %3d mm dia. %s ties @ %d mm c/c" % (tie_dia, kind, spacing))
    out.put()
    out.put("        SECTION CAPACITY BASED ON REINFORCEMENT REQUIRED (KNS-MET)")
    out.put("        ----------------------------------------------------------")
    out.put("        Puz : %9.2f    Muz1 : %9.2f    Muy1 : %9.2f" % (pu, pu * 0.05, pu * 0.03))
    out.put()
    out.put("        INTERACTION RATIO: %.2f (as per Cl. 39.6, IS456:2000)" % rng.uniform(0.55, 0.98))
    out.put()
    out.put("        " + "_" * 76)


def failed_block(out, number, length, b, d, joint):
    """A block STAAD prints when the section cannot be designed."""
    out.put()
    out.put("                 C O L U M N   N O.%7d  D E S I G N   R E S U L T S" % number)
    out.put()
    out.put("                  M25                    Fe415 (Main)               Fe415 (Sec.)")
    out.put()
    out.put("        LENGTH:%8.1f mm   CROSS SECTION:%7.1f mm X%7.1f mm  COVER: 40.0 mm" % (length, b, d))
    out.put()
    out.put("        ** GUIDING LOAD CASE:      3 END JOINT:%7d  SHORT COLUMN" % joint)
    out.put()
    out.put("        **** REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED ****")
    out.put()
    out.put("        " + "_" * 76)


def choose_bars(req, b, d):
    """The smallest bar diameter whose bar count (even, at least 4, or 6 in a
    circle) covers req without crowding the perimeter: (diameter, count)."""
    perimeter = math.pi * b if d == 0 else 2 * (b + d)
    most = int(perimeter // 125)
    for dia in (12, 16, 20, 25, 32):
        n = max(6 if d == 0 else 4, math.ceil(req / (math.pi * dia * dia / 4)))
        n += n % 2
        if n <= most:
            return dia, n
    return 32, n


def design_output(out, echo, model, rng):
    echo("LOAD LIST 3")
    echo("START CONCRETE DESIGN")
    out.put("\x03CONCRETE DESIGN\x04")
    echo("CODE INDIAN")
    echo("UNIT MMS KN")
    echo("CLEAR 40 ALL")
    echo("FC 25 ALL")
    echo("FYMAIN 415 ALL")
    echo("FYSEC 415 ALL")
    designed = [c for c in model.columns if position_kind(*model.pos[c[1]]) != "core"]
    for line in member_list([n for n, p, s in designed], 60):
        echo("DESIGN COLUMN " + line)
    out.heading()
    out.put("\x02")
    out.put("                       STAAD.PRO CONCRETE DESIGN - (IS 456)")
    out.put("                       ************************************")
    out.put("\x05")
    failing = {designed[57][0], designed[131][0], designed[203][0]}
    for number, p, storey in designed:
        b, d = section(position_kind(*model.pos[p]), storey)
        length = (LEVELS[storey] - LEVELS[storey - 1]) * 1000.0
        joint = model.joint[(p, storey - 1)]
        if number in failing:
            failed_block(out, number, length, b, d, joint)
        else:
            design_block(out, number, length, b, d, rng, storey, joint)
    echo("END CONCRETE DESIGN")
    echo("FINISH")
    out.put()
    out.put("           *********** END OF THE STAAD.Pro RUN ***********")
    out.put()
    out.put("                **** DATE= JAN 12,2025   TIME= 11:09:02 ****")


def main():
    rng = random.Random(117)
    model = Model()
    out = Output(TITLE, plain_first_page=True)
    echo = Echo(out)
    banner(out)
    echo_input(out, echo, model)
    analysis_results(out, model, rng)
    design_output(out, echo, model, rng)
    sys.stdout.buffer.write(out.text().encode("ascii"))


if __name__ == "__main__":
    main()
