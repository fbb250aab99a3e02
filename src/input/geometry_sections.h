#pragma once

#include "input/anl_cursor.h"
#include "input/project.h"

// The first half of the ANL reader: the length unit, the joint coordinates
// and the member incidences, read strictly forward from the cursor.

// Reads up to the "JOINT COORDINATES" line and sets unitFactor from the
// length unit in force there: that of the last echoed UNIT command before
// it that names a length (100 for metres, 1 for centimetres, 0.1 for
// millimetres). Refuses a length unit of another kind ("PATH:LINE: the
// length unit is FEET; use METER, CM or MMS") and UNIT commands that name
// no length. A file without an echoed UNIT command before its joints is
// read by the first line that holds "UNIT" anywhere: 100 when the four
// characters five positions after its "U" are "METE", 0.1 when they are
// "MMS ", else refused ("Change the units to Meter Or mm "); that line may
// then follow the first "JOINT COORDINATES" line, and the joints are
// sought after it. Refuses a file without any "UNIT". Sets analysisVersion
// from the first line before the joints that names one (bannerVersion).
void readUnit(AnlCursor& cursor, Project& project);

// Finds "JOINT COORDINATES" from curLine on and reads the joint rows
// (jointNo, then x, y, z in centimetres), one joint possibly spread over
// several lines. Leaves in curLine the line that ended the section. Then
// sets siteOrigin to the smallest coordinate on each axis and subtracts it
// from every joint. Refuses a missing section, a file ending inside it, more
// than 6000 joints, a joint number given twice and values (also the
// distances from the smallest) outside 32 bits.
void readJoints(AnlCursor& cursor, Project& project);

// Finds "MEMBER INCIDENCES" from curLine on and reads the member rows
// (memberNo, jointA, jointB). Leaves in curLine the line that ended the
// section. Refuses a missing section, a file ending inside it, more than
// 6000 members, a member number given twice and values outside 32 bits.
void readMembers(AnlCursor& cursor, Project& project);
