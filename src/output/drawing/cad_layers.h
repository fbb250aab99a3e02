#pragma once

// The layers of the column drawing, and the text height of every text in
// it: 2.5 mm on paper at 1:100.
namespace cadLayer {
inline constexpr const char* grid = "GRID";
inline constexpr const char* gridText = "GRID-TEXT";
inline constexpr const char* dimensions = "DIMENSIONS";
inline constexpr const char* columns = "COLUMNS";
inline constexpr const char* columnMarks = "COLUMN-MARKS";
inline constexpr const char* schedule = "SCHEDULE";
inline constexpr const char* scheduleText = "SCHEDULE-TEXT";
inline constexpr const char* title = "TITLE";
} // namespace cadLayer

inline constexpr double cadTextHeight = 250;
