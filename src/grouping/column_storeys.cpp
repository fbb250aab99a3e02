/*
 * Fills a size row with the storeys of its columns and words a storey for messages. attachStoreys
 * takes a column's key record from designIdx, reads the parallel spans ColumnHeights holds for it
 * and appends one StoreyFigures per storey. The row's sizeB, designIdx and column count must be
 * set before the call; storeys and notDesigned are rebuilt from nothing.
 */
#include "grouping/column_storeys.h"

#include "grouping/schedule_details.h"
#include "grouping/scheduled_ties.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cstdio>

namespace {

StoreyFigures storeyFigures(const Project& project, int record, int32_t bottomCm, float length)
{
    StoreyFigures storey;
    storey.record = record;
    const DesignRow& design = project.designRec[record];
    storey.sizeB = roundedInt16(design[rec::sizeB]).value_or(0);
    storey.sizeD = roundedInt16(design[rec::sizeD]).value_or(0);
    // The smaller side becomes sizeB, so 450 by 300 is held as 300 X 450 and leastB compares the
    // smaller sides.
    if (storey.sizeB > storey.sizeD)
        std::swap(storey.sizeB, storey.sizeD);
    storey.cover = static_cast<float>(storeyCover(project, record));
    storey.bottomCm = bottomCm;
    storey.lengthMm = length;
    return storey;
}

// "member 128: " and the file's reason for the first of the members that
// the file says it did not design; "" when none is.
std::string undesignedText(const Project& project, std::span<const int32_t> members)
{
    // The order of members decides, not that of the file's blocks: the first member with a block
    // gives the text.
    for (const int32_t member : members)
        for (const UndesignedBlock& block : project.undesignedBlocks)
            if (block.memberNo == member)
                return "member " + std::to_string(member) + ": " + block.reason;
    return "";
}

std::string metres(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

Hoop columnHoop(const Project& project, int i)
{
    if (i < 1 || i > Project::maxCols || !hasConfining(project.colRec[i]))
        return {};
    const DesignRow& column = project.colRec[i];
    // The size rows refuse confining figures beyond 16 bits.
    return {roundedInt16(column[rec::confDia]).value_or(0),
            roundedInt16(column[rec::confSpacing]).value_or(0),
            roundedInt16(column[rec::confLength]).value_or(0)};
}

void attachStoreys(const Project& project, const ColumnHeights& columns,
                   const KeyColumns& keyColumns, SizeRow& row)
{
    row.storeys.clear();
    // Columns count from 1, so entry 0 is spare.
    row.notDesigned.assign(static_cast<std::size_t>(usedColumns(row) + 1), {});
    float cover = 0;
    for (int c = 1; c <= usedColumns(row); ++c) {
        row.firstStorey[c] = static_cast<int32_t>(row.storeys.size());
        row.leastB[c] = row.sizeB;
        const int key = row.designIdx[c];
        const std::span<const int> records = columns.storeyRecords(key);
        const std::span<const int32_t> levels = columns.storeyLevelsCm(key);
        const std::span<const float> lengths = columns.storeys(key);
        for (std::size_t s = 0; s < records.size(); ++s) {
            row.storeys.push_back(storeyFigures(project, records[s], levels[s], lengths[s]));
            const StoreyFigures& storey = row.storeys.back();
            // The first storey replaces the row's sizeB instead of being compared with it: storeys
            // of 350 and 400 in a row of 300 give 350, not 300.
            row.leastB[c] = s == 0 ? storey.sizeB : std::min(row.leastB[c], storey.sizeB);
            cover = std::max(cover, storey.cover);
        }
        // Needs the finished leastB, so it must stay after the storey loop.
        row.hoopTooClose[c] = hoopTooClose(columnHoop(project, keyColumns.of(key)), row.leastB[c]);
        row.notDesigned[c] = undesignedText(project, columns.absentMembers(key));
    }
    // clearCover serves when no storey has a cover above 0.
    row.cover = cover > 0 ? cover : clearCover;
    // The closing entry lets the last column's storeys be read as firstStorey[c] up to
    // firstStorey[c + 1], like the others.
    row.firstStorey[usedColumns(row) + 1] = static_cast<int32_t>(row.storeys.size());
}

std::string storeyText(const Project& project, const StoreyFigures& storey)
{
    const DesignRow& design = project.designRec[storey.record];
    // Levels are in cm and lengths in mm: 790 and 3200 give 7.9 and 11.1 m.
    const double bottom = storey.bottomCm / 100.0;
    const double top = bottom + storey.lengthMm / 1000.0;
    return "member " + floatText(design[rec::memberNo]) + " ("
        + sizeText(storey.sizeB, storey.sizeD) + " at " + metres(bottom) + "\u2013" + metres(top)
        + " m)";
}
