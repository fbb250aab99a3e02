#include "output/sheets/checks_sheet.h"

#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The sheet's texts by row, then column.
std::map<int, std::map<int, std::string>> texts(const Workbook& workbook, int sheet)
{
    std::map<int, std::map<int, std::string>> lines;
    for (const auto& [place, cell] : workbook.sheet(sheet).cells)
        lines[place.first][place.second] = cell.text;
    return lines;
}

} // namespace

// Without zones the example misses columns that get smaller going up: each
// stands with its row, member, levels, reason, figure and limit; the
// undesigned storeys with the file's reason; then the rules.
TEST(ChecksSheet, TheExampleWithoutZones)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    numberGroups(tables->rows);
    Workbook workbook;
    const int sheet = writeChecksSheet(workbook, *tables);
    EXPECT_EQ(workbook.sheet(sheet).name, "Checks");
    const auto lines = texts(workbook, sheet);
    bool ratio = false;
    bool undesigned = false;
    bool rules = false;
    for (const auto& [row, cells] : lines) {
        const auto at = [&](int col) {
            const auto found = cells.find(col);
            return found == cells.end() ? std::string() : found->second;
        };
        if (at(6) == "member 327 (300 X 450 at 7.9\u201311.1 m): 7.15 % steel, above 6 %") {
            ratio = true;
            EXPECT_EQ(at(1), "400 X 600");
            EXPECT_EQ(at(5), "400 X 600");
            EXPECT_EQ(at(7), "7.15");
            EXPECT_EQ(at(8), "6");
        }
        undesigned = undesigned
            || at(6)
                == "member 128: REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED";
        rules = rules || at(1) == "Rules applied";
    }
    EXPECT_TRUE(ratio);
    EXPECT_TRUE(undesigned);
    EXPECT_TRUE(rules);
}
