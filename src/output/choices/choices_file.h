#pragma once

#include "grouping/grouping_choices.h"

#include <cstddef>
#include <string>
#include <string_view>

// The choices file of an ANL file: the grouping the engineer made, kept
// beside the ANL file so that it can be restored when the file is opened
// again or carried over to the next analysis run of the same building.
// Its text is JSON:
//   {"version": 1, "anlSha256": "<hex>", "savedAt": "2026-12-18T14:02:00Z",
//    "zones": [9.5, 18],
//    "rows": [{"zone": 1, "sizeB": 300, "sizeD": 450,
//              "allowDia": [1, 1, 1, 1, 1], "spacingIdx": 1,
//              "ticked": [12, 40], "columns": [[101, 1450], [201, 1610]]}]}
// "zones" holds the height-zone breaks in metres (empty for one zone);
// "zone" is 1-based and 1 without zones; "allowDia" holds the flags of the
// 12, 16, 20, 25 and 32 mm bars; "ticked" the catalogue indexes; "columns"
// the row's columns, each its key member and required steel (mm²): a row
// takes the saved choices only while its columns are these.
struct ChoicesFile {
    static constexpr int version = 1;
    std::string anlSha256; // SHA-256 of the ANL file the choices were made on
    std::string savedAt; // when they were saved, ISO 8601 in UTC
    GroupingChoices choices;
};

// "<folder>/<stem>.colgroup.json" beside anlPath.
std::string choicesPathBeside(const std::string& anlPath);

// The JSON text of file, one line.
std::string choicesJson(const ChoicesFile& file);

// Reads the JSON text of a choices file; path names it in the message of
// the InputError thrown for text that is no choices file of this version:
// "PATH: not a choices file of colgroup (what is wrong)". Text with a NUL
// byte, numbers outside their range (above 2^63 too) and more zone
// breaks than the zones allow (9) are refused.
ChoicesFile parseChoices(std::string_view text, const std::string& path);

// The largest choices file read: a building's rows take a few kilobytes.
inline constexpr std::size_t maxChoicesBytes = std::size_t {1} << 20;

// Reads the choices file at path, a regular file of at most maxChoicesBytes
// (a named pipe or a device is refused at once, never waited on); throws
// InputError when it cannot be read or parsed ("PATH: cannot be opened: it
// is a named pipe, not a regular file").
ChoicesFile readChoicesFile(const std::string& path);
