#pragma once

#include "input/anl_cursor.h"
#include "input/project.h"

// Reads every column design block from curLine on to the end of the file
// into designRec columns 1 to 10 and 14 to 16, blockCode, blockGrades (the
// first concrete and main steel grades its lines name) and blockCover (the
// number after "COVER:" on the cross-section line, 0 without one), keeping only
// blocks whose required steel, number of bars and tie diameter are all
// non-zero; then sets designCode from the kept blocks. The tie line is
// "TIE REINFORCEMENT", one or more blanks, ": Provide" (two blanks in a
// classic block, eight in a ductile one). The confining reinforcement
// (columns 14 to 16) comes from the lines met while seeking the tie line:
// the "CONFINING REINFORCEMENT" line and the "over a length" line after it.
// A block is IS 13920 when a line from its header to its tie line names that
// code (designCodeOf), otherwise IS 456. "ERROR:" and "*** WARNING" lines are
// passed over. A block whose figures are read from the file's last line
// while no line end follows it is withdrawn too, and readNote says that the
// file looks cut. A ductile block whose confining line leaves a figure
// missing, zero, negative or rounding to 0 (its diameter, its spacing, or
// the length of the "over a length" line) is withdrawn as undesigned and
// listed in undesignedBlocks with the reason "confining reinforcement
// unreadable": no column takes its figures. Every other withdrawn block is
// listed there too with its WithdrawalReason, and so is every member that an
// "*** ERROR:" paragraph names (ErrorParagraphs) and that has no block.
// Refuses a header whose member number is not a whole
// number from 1 to 16777216, a negative section dimension and more than 6000 kept blocks.
void readDesignBlocks(AnlCursor& cursor, Project& project);
