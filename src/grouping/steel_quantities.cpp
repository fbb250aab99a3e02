/*
 * Works out the weight of main bars and ties for a grouping, from one column up to the whole
 * building. Main steel is area times height; ties are counted from their spacing and weighed by
 * their length round the section. Each column's figures come from the project's design records,
 * its group and its storey heights, and are then added into totals per row, group or building.
 * Nothing is cached, so the figures follow the assignment as it stands at the call.
 */
#include "grouping/steel_quantities.h"

#include "grouping/covering_rule.h"
#include "grouping/group_numbering.h"
#include "grouping/schedule_details.h"
#include "input/circ_groups.h"
#include "input/numeric_range.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// 110 kg over a base of 100 gives 10. The negated comparison also refuses a NaN base, not just
// zero and negative ones.
std::optional<double> premium(double kg, double base, int assigned)
{
    if (assigned == 0 || !(base > 0))
        return std::nullopt;
    return (kg / base - 1) * 100;
}

} // namespace

// Follows the column's key design record back to a candidate: the index must lie in the design
// table, the record must name row r, and the candidate must be in use and carry columns. A
// candidate figure that does not round into 16 bits becomes 0 and so counts as not assigned.
int16_t assignedCandidate(const Project& project, const SizeRow& row, int16_t r, int c)
{
    const int16_t idx = row.designIdx[c];
    if (idx < 1 || idx > Project::maxDesign)
        return 0;
    const DesignRow& design = project.designRec[idx];
    if (roundedInt16(design[rec::rowNo]).value_or(0) != r)
        return 0;
    const int16_t k = roundedInt16(design[rec::candNo]).value_or(0);
    if (k < 1 || k > usedCandidates(row) || row.candCount[k] <= 0)
        return 0;
    return k;
}

bool isCircular(const DesignRow& column)
{
    return column[rec::sizeD] == 0;
}

double mainSteelKg(double areaMm2, double heightMm)
{
    return areaMm2 * heightMm * steelKgPerMm3;
}

// For a 230 x 450 section and t = 8, c is 36 and the length is 1360 - 288 + 192 = 1264 mm.
double tieLength(TieSection section, double t)
{
    const double c = clearCover - t / 2;
    if (section.sizeD == 0)
        return std::numbers::pi * (section.sizeB - 2 * c) + 24 * t;
    return 2.0 * (section.sizeB + section.sizeD) - 8 * c + 24 * t;
}

TieSteel columnTieSteel(TieSection section, double heightMm, int16_t tieDia, int16_t tieSpacing)
{
    if (!tieSpacingKnown(tieSpacing))
        return {0, true};
    const double t = tieDia;
    // The added 1 is the tie at the starting end: 3000 mm at 150 gives 20 spaces and 21 ties.
    const double n = std::floor(heightMm / tieSpacing) + 1;
    const double barArea = std::numbers::pi * t * t / 4;
    return {n * tieLength(section, t) * barArea * steelKgPerMm3, false};
}

TieSteel hoopedTieSteel(TieSection section, std::span<const float> storeys, double heightMm,
                        int16_t tieDia, int16_t tieSpacing, Hoop hoop)
{
    // This also keeps a zero spacing of either kind out of the divisions below.
    if (!hoop.present() || !tieSpacingKnown(tieSpacing))
        return columnTieSteel(section, heightMm, tieDia, tieSpacing);
    const auto kgOfOne = [section](double t) {
        return tieLength(section, t) * (std::numbers::pi * t * t / 4) * steelKgPerMm3;
    };
    const double tieKg = kgOfOne(tieDia);
    const double hoopKg = kgOfOne(hoop.dia);
    double kg = 0;
    for (const float storey : storeys) {
        const double h = storey;
        // Half the storey caps each end zone, so the two cannot overlap: with h = 800 and a hoop
        // length of 450, l is 400.
        const double l = std::min(static_cast<double>(hoop.length), h / 2);
        const double hoops = 2 * (std::floor(l / hoop.spacing) + 1);
        // Between the end zones, n gaps need n - 1 ties. With h = 3000, l = 450 and a spacing of
        // 200, 2100 / 200 rounds up to 11 gaps and 10 ties. When the zones meet, the count would
        // be -1 and is raised to 0.
        const double ties = std::max(0.0, std::ceil((h - 2 * l) / tieSpacing) - 1);
        kg += hoops * hoopKg + ties * tieKg;
    }
    return {kg, false};
}

void SteelSum::add(const ColumnSteel& column)
{
    ++columns;
    heightMm += column.heightMm;
    mainKg += column.mainKg;
    requiredKg += column.requiredKg;
    lightestKg += column.lightestKg;
    tieKg += column.tieKg;
    tieUnknown = tieUnknown || column.tieUnknown;
    // A column that no candidate suits carries lightestKg 0. A rectangular column of zero height
    // lands here too, but its required steel is then 0 and adds nothing.
    if (column.lightestKg == 0)
        unplaceableRequiredKg += column.requiredKg;
    if (column.assigned) {
        ++assignedColumns;
        assignedLightestKg += column.lightestKg;
        assignedRequiredKg += column.requiredKg;
    } else {
        missedRequiredKg += column.requiredKg;
    }
}

void SteelSum::add(const SteelSum& other)
{
    columns += other.columns;
    assignedColumns += other.assignedColumns;
    heightMm += other.heightMm;
    mainKg += other.mainKg;
    requiredKg += other.requiredKg;
    lightestKg += other.lightestKg;
    tieKg += other.tieKg;
    missedRequiredKg += other.missedRequiredKg;
    assignedLightestKg += other.assignedLightestKg;
    assignedRequiredKg += other.assignedRequiredKg;
    unplaceableRequiredKg += other.unplaceableRequiredKg;
    tieUnknown = tieUnknown || other.tieUnknown;
}

// mainKg can be set against the assigned columns' base alone because a missed column adds 0 to it.
std::optional<double> SteelSum::premiumOverLightestPct() const
{
    return premium(mainKg, assignedLightestKg, assignedColumns);
}

std::optional<double> SteelSum::premiumOverRequiredPct() const
{
    return premium(mainKg, assignedRequiredKg, assignedColumns);
}

// Required and lightest steel are filled before the assignment is looked up, so a missed column
// still reports both, while its main and tie steel stay 0. An r or c out of range gives a blank
// result whose tie is not flagged unknown.
ColumnSteel rectColumnSteel(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows, int16_t r, int c)
{
    ColumnSteel steel;
    if (r < 1 || r > SizeRows::maxRows)
        return steel;
    const SizeRow& row = rows.sizeRow[r];
    if (c < 1 || c > usedColumns(row))
        return steel;
    steel.heightMm = heights.height(row.designIdx[c]);
    steel.requiredKg = mainSteelKg(row.reqSteel[c], steel.heightMm);
    if (const int16_t k = lightestCandidate(row, c); k > 0)
        steel.lightestKg = mainSteelKg(row.candArea[k], steel.heightMm);
    const int16_t k = assignedCandidate(project, row, r, c);
    if (k == 0) {
        steel.tieUnknown = true;
        return steel;
    }
    steel.assigned = true;
    steel.mainKg = mainSteelKg(row.candArea[k], steel.heightMm);
    const GroupTie group = rectGroupTie(row, k);
    const TieSteel tie = hoopedTieSteel({row.sizeB, row.sizeD}, heights.storeys(row.designIdx[c]),
                                        steel.heightMm, group.dia, group.spacing, group.hoop);
    steel.tieKg = tie.kg;
    steel.tieUnknown = tie.unknown;
    return steel;
}

// A missed circular column leaves with lightestKg 0, so SteelSum::add counts its required steel as
// both missed and unplaceable.
ColumnSteel circColumnSteel(const Project& project, const ColumnHeights& heights, int c)
{
    ColumnSteel steel;
    if (c < 1 || c > Project::maxCols)
        return steel;
    const DesignRow& column = project.colRec[c];
    const int key = roundedInt32(column[rec::designIdx]).value_or(0);
    steel.heightMm = heights.height(key);
    steel.requiredKg = mainSteelKg(roundedInt16(column[rec::reqSteel]).value_or(0), steel.heightMm);
    const int16_t g = circGroupOfColumn(project, c);
    if (g == 0) {
        steel.tieUnknown = true;
        return steel;
    }
    const CircGroup& group = project.circGroup[g];
    steel.assigned = true;
    steel.mainKg = mainSteelKg(group.area, steel.heightMm);
    steel.lightestKg = steel.mainKg;
    const int16_t dia = roundedInt16(column[rec::sizeB]).value_or(0);
    const GroupTie scheduled = circGroupTie(group);
    const TieSteel tie = hoopedTieSteel({dia, 0}, heights.storeys(key), steel.heightMm,
                                        scheduled.dia, scheduled.spacing, scheduled.hoop);
    steel.tieKg = tie.kg;
    steel.tieUnknown = tie.unknown;
    return steel;
}

SteelSum rowSteel(const Project& project, const ColumnHeights& heights, const SizeRows& rows,
                  int16_t r)
{
    SteelSum sum;
    const SizeRow* row = rowAt(rows, r);
    for (int c = 1; row != nullptr && c <= usedColumns(*row); ++c)
        sum.add(rectColumnSteel(project, heights, rows, r, c));
    return sum;
}

// Rectangular columns are first summed per candidate, then one group is written for each candidate
// with columns. assignedCandidate applies the same candCount test, so no summed column is left
// without a group.
std::vector<GroupSteel> groupSteel(const Project& project, const ColumnHeights& heights,
                                   const SizeRows& rows)
{
    std::vector<GroupSteel> groups;
    const int nRows = usedRows(rows);
    for (int r = 1; r <= nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        std::array<SteelSum, SizeRow::maxCandidates + 1> byCandidate {};
        for (int c = 1; c <= usedColumns(row); ++c) {
            const int16_t k = assignedCandidate(project, row, static_cast<int16_t>(r), c);
            if (k > 0)
                byCandidate[static_cast<std::size_t>(k)].add(
                    rectColumnSteel(project, heights, rows, static_cast<int16_t>(r), c));
        }
        for (int k = 1; k <= usedCandidates(row); ++k) {
            if (row.candCount[k] <= 0)
                continue;
            GroupSteel group;
            // Numbering runs on across rows: if row 1 has three groups, row 2 starts at C4.
            // Candidates without columns take no number.
            group.label = groupLabel('C', static_cast<int>(groups.size() + 1));
            group.row = static_cast<int16_t>(r);
            group.candidate = static_cast<int16_t>(k);
            group.steel = byCandidate[static_cast<std::size_t>(k)];
            groups.push_back(std::move(group));
        }
    }
    const int nCircGroups = usedCircGroups(project);
    const std::size_t firstCircular = groups.size();
    // Circular groups are all listed before their columns are added, so record g sits at
    // firstCircular + g - 1: after 7 rectangular groups, record 2 is element 8. A record without
    // columns keeps an empty sum.
    for (int g = 1; g <= nCircGroups; ++g) {
        GroupSteel group;
        group.label = groupLabel('O', g);
        group.candidate = static_cast<int16_t>(g);
        groups.push_back(std::move(group));
    }
    const int nCols = usedCols(project);
    for (int c = 1; c <= nCols; ++c) {
        const DesignRow& column = project.colRec[c];
        if (!isCircular(column))
            continue;
        const int16_t g = circGroupOfColumn(project, c);
        if (g > 0)
            groups[firstCircular + static_cast<std::size_t>(g) - 1].steel.add(
                circColumnSteel(project, heights, c));
    }
    return groups;
}

BuildingSteel buildingSteel(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows)
{
    BuildingSteel building;
    const int nRows = usedRows(rows);
    for (int r = 1; r <= nRows; ++r) {
        building.rectangular.add(rowSteel(project, heights, rows, static_cast<int16_t>(r)));
        const SizeRow& row = rows.sizeRow[r];
        building.groups += groupCount(row);
        building.missed += missedCount(row);
    }
    const int nCols = usedCols(project);
    for (int c = 1; c <= nCols; ++c)
        if (isCircular(project.colRec[c]))
            building.circular.add(circColumnSteel(project, heights, c));
    building.groups += usedCircGroups(project);
    // Copied only once the row loop is done, as later additions to rectangular would not reach
    // all.
    building.all = building.rectangular;
    building.all.add(building.circular);
    return building;
}
