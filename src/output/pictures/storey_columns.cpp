/*
 * Finds the columns standing on one storey and the texts printed beside them. The joint
 * coordinates are first gathered into sorted axis lists, and the zone's start then selects a level
 * in them. For that level a table from axis indices to joint numbers is filled, the joints of the
 * level and of the next are paired at each plan position, and the member joining a pair leads to
 * its design record and texts. Indices are positions in the lists, so a list changed after the
 * table is filled would make them point elsewhere.
 */
#include "output/pictures/storey_columns.h"

#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "input/circ_groups.h"
#include "input/column_lines.h"
#include "input/member_records.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "reinforcement/arrangement_text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int positionsPerAxis = 100; // room of the joint-position table per axis

// Joint number at (x index, y index, z index), each 1..100; 0 means none.
class JointPositions {
public:
    // Index 0 is kept as an unused slot on each axis, so the side is 101 and the table holds 101 x
    // 101 x 101 entries, about 4 MB, which the vector keeps on the heap.
    JointPositions()
        : m_joint(side * side * side, 0)
    {
    }

    // Records every joint whose three coordinates stand in the lists; the later
    // joint in the table wins a shared position.
    void fill(const Project& project, const PlanAxes& axes)
    {
        const int count = usedJoints(project);
        for (int j = 1; j <= count; ++j) {
            const auto& row = project.jointCoord[j];
            const int ix = indexOf(axes.gridX, row[joint::x]);
            const int iy = indexOf(axes.gridY, row[joint::y]);
            const int iz = indexOf(axes.gridZ, row[joint::z]);
            // A coordinate that is not in its list has index 0, which fails the range test, so
            // that joint is skipped.
            if (inRange(ix) && inRange(iy) && inRange(iz))
                m_joint[offset(ix, iy, iz)] = row[joint::jointNo];
        }
    }

    int32_t at(int ix, int iy, int iz) const
    {
        // Indices outside the table answer 0 like an empty position, so the caller may ask for the
        // level above the last one.
        return inRange(ix) && inRange(iy) && inRange(iz) ? m_joint[offset(ix, iy, iz)] : 0;
    }

private:
    static constexpr int side = positionsPerAxis + 1;
    static bool inRange(int index) { return index >= 1 && index <= positionsPerAxis; }
    static size_t offset(int ix, int iy, int iz)
    {
        // Each index is below side, so no two positions share an entry: (1, 2, 3) gives (1 x 101 +
        // 2) x 101 + 3 = 10406.
        return (static_cast<size_t>(ix) * side + iy) * side + iz;
    }
    std::vector<int32_t> m_joint;
};

void circularTexts(const Project& project, const KeyColumns& keyColumns, int rec,
                   ColumnTexts& texts)
{
    // The way to the group goes from the design record to its key column and from there to the
    // circular group; without a key column k is 0.
    const int c = keyColumns.of(rec);
    const int16_t k = c > 0 ? circGroupOfColumn(project, c) : 0;
    const CircGroup& group = project.circGroup[k];
    texts.label = groupLabel('O', k);
    texts.bars = "(" + std::to_string(group.nBars) + " - " + std::to_string(group.barDia) + ")";
}

void rectangularTexts(const Catalogue& catalogue, const SizeRows& rows, const DesignRow& design,
                      ColumnTexts& texts)
{
    // A record without a group number leaves label and bars empty, while the node number set by
    // the caller stays.
    const int16_t g = recordGroupNo(design, rows);
    if (g <= 0)
        return;
    texts.label = groupLabel('C', g);
    // An arrangement number that does not fit 16 bits becomes 0. The bars are written only when
    // the catalogue returns an entry, so the label can stand alone.
    const int16_t arrangement = roundedInt16(design[rec::arrangementNo]).value_or(0);
    if (arrangementAt(catalogue, arrangement) != nullptr)
        texts.bars = "(" + trimmedArrangementText(catalogue, arrangement, true) + ")";
}

ColumnTexts columnTexts(const Project& project, const KeyColumns& keyColumns, const SizeRows& rows,
                        const Catalogue& catalogue, int rec)
{
    ColumnTexts texts;
    // A member without a design record is still a column of the storey; it only has no texts.
    if (rec == 0)
        return texts;
    const auto& design = project.designRec[rec];
    texts.node = floatText(design[rec::node]);
    // A depth of 0 or less marks a circular section, which takes its bars from its group instead
    // of the catalogue.
    if (design[rec::sizeD] <= 0)
        circularTexts(project, keyColumns, rec, texts);
    else
        rectangularTexts(catalogue, rows, design, texts);
    return texts;
}

} // namespace

void collectAxes(const Project& project, PlanAxes& axes)
{
    const int count = usedJoints(project);
    for (int j = 1; j <= count; ++j) {
        const auto& row = project.jointCoord[j];
        // The three coordinates are judged separately, so a joint whose x does not fit still adds
        // its y and z.
        if (const std::optional<int16_t> x = roundedInt16(row[joint::x]))
            addDistinct(axes.gridX, *x);
        if (const std::optional<int16_t> y = roundedInt16(row[joint::y]))
            addDistinct(axes.gridY, *y);
        if (const std::optional<int16_t> z = roundedInt16(row[joint::z]))
            addDistinct(axes.gridZ, *z);
    }
    sortAscending(axes.gridX);
    sortAscending(axes.gridY);
    sortAscending(axes.gridZ);
}

int storeyIndex(const Project& project, const PlanAxes& axes, int16_t zone)
{
    const double start = zoneStartCm(project, zone);
    int i = 1;
    // With levels 0, 300 and 600, a start of 300 gives 2 and a start of 650 gives 4, where no
    // joint is found and the storey comes out empty.
    while (i <= axes.gridY.count && axes.gridY.value[i] < start)
        ++i;
    return i;
}

std::vector<StoreyColumn> storeyColumns(const Project& project, const SizeRows& rows,
                                        const Catalogue& catalogue, const PlanAxes& axes,
                                        int storey)
{
    // Filled once per call, so each position in the loops below costs two table reads instead of a
    // search through the joints.
    JointPositions positions;
    positions.fill(project, axes);
    const KeyColumns keyColumns(project);
    const MemberRecords records(project);
    const int countX = std::min<int>(axes.gridX.count, positionsPerAxis);
    const int countZ = std::min<int>(axes.gridZ.count, positionsPerAxis);
    std::vector<StoreyColumn> columns;
    for (int ix = 1; ix <= countX; ++ix) {
        for (int iz = 1; iz <= countZ; ++iz) {
            const int32_t top = positions.at(ix, storey + 1, iz);
            const int32_t bottom = positions.at(ix, storey, iz);
            if (top == 0 || bottom == 0)
                continue;
            // Two joints above each other are not enough: without a member from the lower to the
            // upper one the position is passed over.
            const int32_t member = memberByJoints(project, bottom, top);
            if (member == 0)
                continue;
            const int design = records.first(member);
            columns.push_back({ix, iz, member, design,
                               columnTexts(project, keyColumns, rows, catalogue, design)});
        }
    }
    return columns;
}
