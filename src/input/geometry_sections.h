#pragma once

#include "input/anl_cursor.h"
#include "input/project.h"

// The first half of the ANL reader: the length unit, the joint coordinates
// and the member incidences, read strictly forward from the cursor.

// Reads up to the first line containing "UNIT" and sets unitFactor: 100
// when the four characters five positions after its "U" are "METE", 0.1
// when they are "MMS ". Refuses a missing UNIT line and any other unit
// ("Change the units to Meter Or mm ").
void readUnit(AnlCursor& cursor, Project& project);

// Finds "JOINT COORDINATES" after the unit line and reads the joint rows
// (jointNo, then x, y, z in centimetres), one joint possibly spread over
// several lines. Leaves in curLine the line that ended the section. Refuses
// a missing section, a file ending inside it, more than 6000 joints and
// values outside 32 bits.
void readJoints(AnlCursor& cursor, Project& project);

// Finds "MEMBER INCIDENCES" from curLine on and reads the member rows
// (memberNo, jointA, jointB). Leaves in curLine the line that ended the
// section. Refuses a missing section, a file ending inside it, more than
// 6000 members and values outside 32 bits.
void readMembers(AnlCursor& cursor, Project& project);
