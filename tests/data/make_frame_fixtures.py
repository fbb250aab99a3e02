#!/usr/bin/env python3
"""Writes ductile_frame.anl and classic_frame.anl: the STAAD analysis output
of one small building, designed with ductile detailing (CODE IS13920) and
with the classic limit state design (CODE INDIAN), in the layouts STAAD
prints. Two more forms of the ductile file hold what real files do:
commented_frame.anl has comment lines in every section of the echo, gaps
in its line numbers and a job title that starts with digits, with page
headings inside the joint and member lists; site_frame.anl stands at survey
coordinates, every joint 96.119 m east, 100 m up and 507.52 m along z.

    python3 make_frame_fixtures.py        (writes the four files beside itself)

The building: two storeys of 3.2 m on four column lines, A and B 400 x 600,
C 300 x 450, D a circular column of 450 mm. The upper storey carries a plant
room and needs more steel than the lower one. Both files design the same
steel, bars and ties; the ductile one adds the confining hoops near the
joints, one block with an ERROR: line and one with a *** WARNING line.
"""

import os
import sys

# The page writer is the example generator's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                                "examples"))
from anl_pages import Echo, Output  # noqa: E402

TITLE = "TWO STOREY FRAME"
DIGITS_TITLE = "120 RESIDENTIAL UNITS"
SITE = (96.119, 100.0, 507.52)
PLAN = {"A": (0.0, 0.0), "B": (6.0, 0.0), "C": (0.0, 5.0), "D": (6.0, 5.0)}
SECTIONS = {"A": (400.0, 600.0), "B": (400.0, 600.0), "C": (300.0, 450.0), "D": (450.0, 0.0)}
LEVELS = [0.0, 3.2, 6.4]

# Per member: line, storey, required steel, bars, bar diameter, tie (dia,
# spacing), confining (dia, spacing, length), hoop notes, notice line.
DESIGN = [
    (1, "A", 1, 1724.50, 10, 16, (8, 160), (10, 100, 600.0), True, None),
    (2, "B", 1, 1920.00, 10, 16, (8, 150), (8, 100, 550.0), True, None),
    (3, "C", 1, 1080.00, 6, 16, (8, 190), (8, 75, 450.0), False,
     "   ERROR: Minimum dimension 300 mm is less than 15 times the largest beam bar (IS-13920 Cl. 7.1.1)"),
    (4, "D", 1, 1200.00, 6, 16, (8, 200), (8, 85, 450.0), False, None),
    (5, "A", 2, 2150.00, 12, 16, (8, 180), (10, 90, 600.0), True, None),
    (6, "B", 2, 2140.00, 12, 16, (8, 150), (8, 100, 650.0), False,
     "   *** WARNING: Special confining reinforcement governs the tie spacing."),
    (7, "C", 2, 1290.00, 8, 16, (8, 190), (8, 80, 500.0), True, None),
    (8, "D", 2, 1510.00, 8, 16, (8, 180), (10, 95, 450.0), True, None),
]


def coordinate(value):
    """A coordinate as the echo prints it, without binary noise."""
    return "%g" % round(value, 6)


def joint_no(line, level):
    return 1 + level * len(PLAN) + sorted(PLAN).index(line)


def banner(out):
    out.heading()
    out.put()
    out.put("\x02")
    out.put("             ****************************************************")
    out.put("             *           STAAD.Pro 2026                         *")
    out.put("             *           Version  26.00.00.117                  *")
    out.put("             *           Date=    DEC 18, 2026                  *")
    out.put("             *  Licensed to: Rao Structural Consultants         *")
    out.put("             ****************************************************")
    out.put("\x05")


def echo_model(echo, site=(0.0, 0.0, 0.0)):
    echo("STAAD SPACE " + TITLE)
    echo.comment("* UNIT FEET KIP (the survey's, not this model's)")
    echo("UNIT METER KN")
    echo.comment("* JOINT COORDINATES OF GRID A (0 ? 6)")
    echo("JOINT COORDINATES")
    echo.comment("* MEMBER INCIDENCES FOLLOW THE JOINTS, 1 0 0 0")
    joints = []
    for level, y in enumerate(LEVELS):
        for line in sorted(PLAN):
            x, z = PLAN[line]
            joints.append("%d %s %s %s" % (joint_no(line, level), coordinate(x + site[0]),
                                           coordinate(y + site[1]), coordinate(z + site[2])))
    echo("; ".join(joints[:6]) + ";")
    echo.comment("* X = 0  (0.6 ? 3.6)")
    echo.page_break()
    echo("; ".join(joints[6:]))
    echo.comment("* END OF JOINTS 12 0 0 0")
    echo("MEMBER INCIDENCES")
    echo.comment("* COLUMNS 1 TO 8, THEN BEAMS")
    members = ["%d %d %d" % (n, joint_no(line, s - 1), joint_no(line, s)) for n, line, s, *_ in DESIGN]
    beams = []
    for level in (1, 2):
        for a, b in (("A", "B"), ("C", "D"), ("A", "C"), ("B", "D")):
            beams.append("%d %d %d" % (8 + len(beams) + 1, joint_no(a, level), joint_no(b, level)))
    echo("; ".join(members) + ";")
    echo.comment("* GRID B (4.5 ? 9.0) 17 1 2")
    echo.page_break()
    echo("; ".join(beams))
    echo.comment("* MEMBER PROPERTY INDIAN 1 2 PRIS YD 9 ZD 9")
    echo("MEMBER PROPERTY INDIAN")
    echo("1 2 5 6 PRIS YD 0.6 ZD 0.4")
    echo.comment("* 3 7 PRIS YD 0.3 ZD 0.3 (before the revision)")
    echo("3 7 PRIS YD 0.45 ZD 0.3")
    echo("4 8 PRIS YD 0.45")
    echo("9 TO 16 PRIS YD 0.45 ZD 0.3")
    echo("CONSTANTS")
    echo.comment("* BETA 90 MEMB 1 TO 4")
    echo.comment("*BETA 90 MEMB 5 6")
    echo("MATERIAL CONCRETE ALL")
    echo("SUPPORTS")
    echo("1 TO 4 FIXED")
    echo("LOAD 1 LOADTYPE DEAD TITLE DL")
    echo("SELFWEIGHT Y -1")
    echo("PERFORM ANALYSIS")


def design_block(out, entry, ductile):
    number, line, storey, req, n_bars, bar_dia, tie, conf, notes, notice = entry
    b, d = SECTIONS[line]
    area = 3.14159265 * b * b / 4 if d == 0 else b * d
    provided = n_bars * 3.14159265 * bar_dia * bar_dia / 4
    kind = "circular" if d == 0 else "rectangular"
    if ductile:
        out.put("   " + "=" * 76)
        out.put("               IS-13920   L I M I T    S T A T E    D E S I G N")
        out.put("            C O L U M N   N O.%7d  D E S I G N   R E S U L T S" % number)
        margin = "   "
    else:
        out.put()
        out.put("                 C O L U M N   N O.%7d  D E S I G N   R E S U L T S" % number)
        margin = "        "
    out.put()
    out.put(margin + "      M30                    Fe500 (Main)               Fe500 (Sec.)")
    out.put()
    if d == 0:
        out.put(margin + "LENGTH:  3200.0 mm   CROSS SECTION:%7.1f mm dia.  COVER: 40.0 mm" % b)
    else:
        out.put(margin + "LENGTH:  3200.0 mm   CROSS SECTION:%7.1f mm X%7.1f mm  COVER: 40.0 mm" % (b, d))
    out.put()
    out.put(margin + "** GUIDING LOAD CASE:      1 END JOINT:%7d  SHORT COLUMN" % joint_no(line, storey))
    out.put()
    out.put(margin + "REQD. STEEL AREA   :%12.2f Sq.mm." % req)
    out.put(margin + "REQD. CONCRETE AREA:%12.2f Sq.mm." % (area - req))
    out.put(margin + "MAIN REINFORCEMENT : Provide %3d - %d dia. (%.2f%%, %10.2f Sq.mm.)"
            % (n_bars, bar_dia, provided / area * 100, provided))
    out.put(margin + "                     (Equally distributed)")
    if ductile:
        if notice:
            out.put(notice)
        out.put(margin + "CONFINING REINFORCEMENT  : Provide %d mm dia. %s ties @ %3d mm c/c"
                % (conf[0], kind, conf[1]))
        out.put(margin + "                           over a length %7.1f mm from each joint face towards"
                % conf[2])
        out.put(margin + "                           midspan as per IS-13920.")
        if notes:
            out.put(margin + "                            2 number overlapping hoops or a single hoop")
            out.put(margin + "                           with crossties are provided along Y direction.")
            out.put(margin + "                           (As per IS-13920)")
        out.put(margin + "TIE REINFORCEMENT        : Provide %2d mm dia. %s ties @ %3d mm c/c" % (tie[0], kind, tie[1]))
    else:
        out.put(margin + "TIE REINFORCEMENT  : Provide %3d mm dia. %s ties @ %d mm c/c" % (tie[0], kind, tie[1]))
    out.put()
    out.put(margin + "SECTION CAPACITY BASED ON REINFORCEMENT REQUIRED (KNS-MET)")
    out.put(margin + "----------------------------------------------------------")
    pu = (0.45 * 30 * (area - provided) + 0.75 * 500 * provided) / 1000.0
    out.put(margin + "Puz : %9.2f    Muz1 : %9.2f    Muy1 : %9.2f" % (pu, pu * 0.05, pu * 0.03))
    out.put()


def design_output(out, echo, ductile):
    echo("START CONCRETE DESIGN")
    echo("CODE IS13920" if ductile else "CODE INDIAN")
    echo("UNIT MMS KN")
    echo("CLEAR 40 ALL")
    echo("FC 30 ALL")
    echo("FYMAIN 500 ALL")
    echo("FYSEC 500 ALL")
    echo("DESIGN COLUMN 1 TO 8")
    out.heading()
    out.put("\x02")
    if ductile:
        out.put("   IS-13920:2016   C O L U M N   D E S I G N   R E S U L T S")
    else:
        out.put("                       STAAD.PRO CONCRETE DESIGN - (IS 456)")
        out.put("                       ************************************")
    out.put("\x05")
    for entry in DESIGN:
        design_block(out, entry, ductile)
    echo("END CONCRETE DESIGN")
    echo("FINISH")
    out.put()
    out.put("           *********** END OF THE STAAD.Pro RUN ***********")


def fixture(ductile, comments=False, site=(0.0, 0.0, 0.0)):
    out = Output(DIGITS_TITLE if comments else TITLE)
    echo = Echo(out, comments)
    banner(out)
    echo_model(echo, site)
    out.heading()
    out.put("   STATIC LOAD/REACTION/EQUILIBRIUM SUMMARY FOR CASE NUMBER     1")
    out.put()
    design_output(out, echo, ductile)
    return out.text().encode("ascii")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in (("ductile_frame.anl", fixture(True)),
                       ("classic_frame.anl", fixture(False)),
                       ("commented_frame.anl", fixture(True, comments=True)),
                       ("site_frame.anl", fixture(True, site=SITE))):
        with open(os.path.join(here, name), "wb") as f:
            f.write(text)


if __name__ == "__main__":
    main()
