#pragma once

#include "draw/surface.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Shows a message to the user and returns once it is read.
using ShowMessage = std::function<void(const std::string& text)>;

// A tie's diameter and spacing as the schedules print it: "8 mm - 190 c/c".
std::string tieText(int16_t dia, int16_t spacing);

// A circular group's bars as the schedules print them: "8 - 16" and the
// diameter sign U+00D8 after a blank.
std::string circBarsText(int16_t nBars, int16_t barDia);

// The confining hoop of a group in two lines, "conf. 10 mm - 90 c/c" and
// "over 600": its diameter and spacing, and the length it runs over from
// each joint face.
std::array<std::string, 2> confTexts(int16_t dia, int16_t spacing, int16_t length);

// The missed-columns and missed-members messages, in this order, each only
// when it has something to say: "Missed Columns " and the missedCols of rows
// 1..nRows, "Missed Members " and missedMembers.
std::vector<std::string> missedMessages(const Project& project, const SizeRows& rows);

// Draws the Groups picture on surface, which it resizes to 1279 x (listTop
// + 20 n + 40 + 20 m) for n groups: one cell per used candidate (rows and
// candidates in order, labelled c and its groupNo, as numbering left them)
// and per circular group (O1, O2 ...), twelve or thirteen to a line starting
// at cellMargin (a group with a confining hoop shows it below its tie,
// "conf. 10 mm - 90 c/c over 600"), then a list line per group, then the
// missed-columns and missed-members lines, and the file path at (10, 10).
// A missed message wider than the picture less 25 px each side is broken
// between its entries into further lines, m in all.
// Each of those two messages is handed to showMessage (when set) before its
// line is printed. Returns the messages in the order shown. The caller takes
// the picture from its surface.
std::vector<std::string> writeGroupsSheet(Surface& surface, int16_t cellMargin,
                                          const Project& project, const SizeRows& rows,
                                          const Catalogue& catalogue,
                                          const ShowMessage& showMessage);
