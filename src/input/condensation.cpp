/*
 * Walks the column-line entries in order and folds the design records of each line and zone into
 * one colRec row. The first record met opens the row; later ones are compared with it and replace
 * only the figures they govern, while colLevel notes the entry each governing figure came from. A
 * separator or a change of zone makes the next record open a new row. The column lines and design
 * records must be in place before it runs.
 */
#include "input/condensation.h"

#include "input/input_error.h"
#include "input/member_records.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

int16_t roundedTieDia(const Project& project, const DesignRow& record)
{
    const std::optional<int16_t> r = roundedInt16(record[rec::tieDia]);
    if (!r)
        throw InputError(project.anlPath + ": the tie diameter " + floatText(record[rec::tieDia])
                         + " of member " + floatText(record[rec::memberNo])
                         + " is outside the 16-bit integer range");
    return *r;
}

// The colLevel value of colLines entry k: its row on the "Columns" sheet.
int16_t sheetRow(int k)
{
    // Entry 2 is row 4. With k from 1 up the result is at least 3, so 0 is free to mean no row.
    return static_cast<int16_t>(k + 2);
}

// Merges record's confining figures, taken on colLines entry k, into the
// column row: the largest diameter, the smallest spacing and the longest
// length, each with its governing row; the first record with figures sets
// all three. Strictly larger (smaller) replaces.
void mergeConfining(DesignRow& row, LevelRow& levels, const DesignRow& record, int k)
{
    if (!hasConfining(record))
        return;
    // Read once before the tests, because the first of them sets rowConfDia and the other two
    // still need the old answer.
    const bool first = levels[level::rowConfDia] == 0;
    if (first || row[rec::confDia] < record[rec::confDia]) {
        row[rec::confDia] = record[rec::confDia];
        levels[level::rowConfDia] = sheetRow(k);
    }
    if (first || row[rec::confSpacing] > record[rec::confSpacing]) {
        row[rec::confSpacing] = record[rec::confSpacing];
        levels[level::rowConfSpacing] = sheetRow(k);
    }
    if (first || row[rec::confLength] < record[rec::confLength]) {
        row[rec::confLength] = record[rec::confLength];
        levels[level::rowConfLength] = sheetRow(k);
    }
}

} // namespace

void condenseColumns(Project& project)
{
    // Key records of an earlier zoning name no column now.
    for (int i = 1; i <= usedDesign(project); ++i)
        for (const int cell : {rec::rowNo, rec::candNo, rec::arrangementNo})
            project.designRec[i][cell] = 0;
    // The clearing above comes first so that it also happens when there are no column lines.
    if (project.nColLineEntries < 1) {
        project.nCols = 0;
        return;
    }
    const MemberRecords records(project);

    const std::vector<int16_t> zones = entryZones(project);
    int16_t count = 0;
    // Stays true until a member with a design record is met, so members without one open no row:
    // if entry 2 has none and entry 3 does, entry 3 gives the key record and sheet row 5.
    bool newColumn = true;
    int16_t lineZone = 0; // zone of the line's member entry before this one
    int16_t largestTieDia = 0;
    for (int k = 1; k <= project.nColLineEntries; ++k) {
        const int32_t memberNo = project.colLines[k];
        const int16_t zone = zones[k];
        if (memberNo == 0 || zone != lineZone)
            newColumn = true;
        lineZone = zone;
        if (memberNo == 0)
            continue;
        // A member may have several records; they are all folded in, under the same sheet row.
        for (const int i : records.of(memberNo)) {
            const auto& record = project.designRec[i];
            if (newColumn) {
                if (count >= Project::maxCols)
                    throw InputError(project.anlPath + ": too many columns, the limit is "
                                     + std::to_string(Project::maxCols));
                ++count;
                auto& row = project.colRec[count];
                row[rec::designIdx] = static_cast<float>(i);
                std::copy(record.begin() + rec::memberNo, record.begin() + rec::tieSpacing + 1,
                          row.begin() + rec::memberNo);
                project.colZone[count] = zone;
                auto& levels = project.colLevel[count];
                levels[level::rowSteel] = levels[level::rowTieDia] = levels[level::rowTieSpacing] =
                    sheetRow(k);
                largestTieDia = roundedTieDia(project, record);
                mergeConfining(row, levels, record, k);
                newColumn = false;
                continue;
            }
            auto& row = project.colRec[count];
            auto& levels = project.colLevel[count];
            if (row[rec::tieSpacing] > record[rec::tieSpacing]) {
                row[rec::tieSpacing] = record[rec::tieSpacing];
                levels[level::rowTieSpacing] = sheetRow(k);
            }
            if (largestTieDia < record[rec::tieDia]) {
                row[rec::tieDia] = record[rec::tieDia];
                largestTieDia = roundedTieDia(project, record);
                levels[level::rowTieDia] = sheetRow(k);
            }
            // Bar count and diameter go with the required steel so that the three describe one
            // record. Required steel of 1200, 1500, 1500 on entries 2, 3, 4 gives rowSteel 5, as
            // an equal figure does not replace.
            if (row[rec::reqSteel] < record[rec::reqSteel]) {
                row[rec::reqSteel] = record[rec::reqSteel];
                row[rec::nBars] = record[rec::nBars];
                row[rec::barDia] = record[rec::barDia];
                levels[level::rowSteel] = sheetRow(k);
            }
            mergeConfining(row, levels, record, k);
        }
    }
    project.nCols = count;
}
