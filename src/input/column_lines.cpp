/*
 * Turns joints and members into column lines, runs of members standing one above the other. Joints
 * are gathered by their pair of plan coordinates, each position is sorted by level, and two
 * neighbouring joints are looked up as a member running from the lower to the upper one. Members
 * found go into colLines, with their lower joint in colLineNode; a missing one ends the run.
 * Members must be oriented beforehand, because a row stored from upper to lower joint is not
 * found.
 */
#include "input/column_lines.h"

#include "input/first_row_index.h"
#include "input/input_error.h"
#include "input/numeric_range.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int maxPlanPositions = 4000;
constexpr int maxJointsPerPosition = 200;

// The joints standing at one plan position, with their levels (centimetres).
struct PlanPosition {
    // Slots 1 to count are in use; slot 0 is passed over, hence the extra element in both arrays.
    int16_t count = 0;
    std::array<int16_t, maxJointsPerPosition + 1> level {};
    std::array<int16_t, maxJointsPerPosition + 1> jointNo {};
};

[[noreturn]] void refuse(const Project& project, const std::string& what)
{
    throw InputError(project.anlPath + ": " + what);
}

// The plan positions found so far, in the order of their first joint, and
// where each pair of plan coordinates stands among them (index + 1).
struct PlanPositions {
    std::vector<PlanPosition> list;
    FirstRowIndex byCoordinates;
};

void addJoint(const Project& project, PlanPositions& positions, int row, int axis1, int axis2,
              int verticalAxis)
{
    const auto& coord = project.jointCoord[row];
    const int32_t jointNo = coord[joint::jointNo];
    // The values are whole numbers: rounding them only checks their range.
    const std::optional<int16_t> jointNo16 = roundedInt16(jointNo);
    if (!jointNo16)
        refuse(project,
               "joint number " + std::to_string(jointNo)
                   + " is outside the 16-bit range that column lines can hold (-32768 to 32767)");
    const std::optional<int16_t> first = roundedInt16(coord[axis1]);
    const std::optional<int16_t> second = roundedInt16(coord[axis2]);
    const std::optional<int16_t> level = roundedInt16(coord[verticalAxis]);
    if (!first || !second || !level)
        refuse(project,
               "joint " + std::to_string(jointNo)
                   + " has a coordinate outside the 16-bit range that column lines can hold "
                     "(-32768 to 32767 cm)");
    const int64_t key = pairKey(*first, *second);
    const int found = positions.byCoordinates.find(key);
    // 0 means not found, which is why the stored numbers are one above the list index.
    PlanPosition* position = found == 0 ? nullptr : &positions.list[size_t(found - 1)];
    if (position == nullptr) {
        if (positions.list.size() >= maxPlanPositions)
            refuse(project,
                   "too many plan positions, the limit is " + std::to_string(maxPlanPositions));
        positions.list.emplace_back();
        positions.byCoordinates.add(key, int(positions.list.size()));
        // Taken after emplace_back, which may move the list's elements and leave earlier pointers
        // dangling.
        position = &positions.list.back();
    } else if (position->count >= maxJointsPerPosition) {
        refuse(project,
               "too many joints at the plan position of joint " + std::to_string(jointNo)
                   + ", the limit is " + std::to_string(maxJointsPerPosition));
    }
    ++position->count;
    position->level[position->count] = *level;
    position->jointNo[position->count] = *jointNo16;
}

// Sorts the joints of a position by level, lowest first; equal levels keep
// their file order.
void stack(PlanPosition& p)
{
    // Each pass carries the highest remaining level to the end, so count passes are enough. Only a
    // strictly larger level swaps, and the joint number moves with it: 300, 0, 600 becomes 0, 300,
    // 600 in the first pass.
    for (int pass = 1; pass <= p.count; ++pass) {
        for (int t = 1; t < p.count; ++t) {
            if (p.level[t] > p.level[t + 1]) {
                std::swap(p.level[t], p.level[t + 1]);
                std::swap(p.jointNo[t], p.jointNo[t + 1]);
            }
        }
    }
}

// Writes the column lines entries; separators are the entries passed over.
class EntryWriter {
public:
    explicit EntryWriter(Project& project)
        : m_project(project)
    {
    }

    void separate()
    {
        // Steps on only after a member, so separators in a row share one entry. Nothing is written
        // to it: readers that take 0 as a separator need colLines to hold 0 there before the run.
        if (m_lastIsMember)
            advance();
        m_lastIsMember = false;
    }

    void member(int32_t memberNo, int32_t lowerJoint)
    {
        // Members 11 and 12 at one position and 13 at the next take entries 2, 3 and 5, with entry
        // 4 as the separator.
        advance();
        m_project.colLines[m_index] = memberNo;
        m_project.colLineNode[m_index] = lowerJoint;
        m_lastIsMember = true;
    }

    int16_t count() const { return m_index; }

private:
    void advance()
    {
        if (m_index >= Project::maxColLineEntries)
            refuse(m_project,
                   "too many column-line entries, the limit is "
                       + std::to_string(Project::maxColLineEntries));
        ++m_index;
    }

    Project& m_project;
    int16_t m_index = 1; // entry 1 is always a separator
    bool m_lastIsMember = false;
};

} // namespace

int32_t memberByJoints(const Project& project, int32_t lowerJoint, int32_t upperJoint)
{
    for (int m = 1; m <= project.nMembers; ++m) {
        const auto& row = project.memberInc[m];
        if (row[member::jointA] == lowerJoint && row[member::jointB] == upperJoint)
            return row[member::memberNo];
    }
    return 0;
}

void buildColumnLines(Project& project, int planAxis1, int planAxis2, int verticalAxis)
{
    PlanPositions positions;
    for (int j = 1; j <= project.nJoints; ++j)
        addJoint(project, positions, j, planAxis1, planAxis2, verticalAxis);

    // memberByJoints for every pair, through an index of the member rows.
    FirstRowIndex memberRows;
    for (int m = 1; m <= project.nMembers; ++m)
        memberRows.add(
            pairKey(project.memberInc[m][member::jointA], project.memberInc[m][member::jointB]), m);
    auto memberOf = [&](int32_t lower, int32_t upper) -> int32_t {
        const int m = memberRows.find(pairKey(lower, upper));
        // 0 stands both for no member and for a member numbered 0; either ends the run.
        return m == 0 ? 0 : project.memberInc[m][member::memberNo];
    };

    EntryWriter writer(project);
    for (PlanPosition& p : positions.list) {
        stack(p);
        writer.separate();
        for (int t = 1; t < p.count; ++t) {
            // Negative member numbers are stored positive. Widening to 64 bits first matters for
            // -2147483648, whose positive value does not fit 32 bits; it is the one number refused
            // below, and -m prints it with its sign.
            const int64_t m =
                std::llabs(static_cast<int64_t>(memberOf(p.jointNo[t], p.jointNo[t + 1])));
            if (m > std::numeric_limits<int32_t>::max())
                refuse(project,
                       "member number " + std::to_string(-m)
                           + " is outside the range of column lines");
            if (m != 0)
                writer.member(static_cast<int32_t>(m), p.jointNo[t]);
            else
                writer.separate();
        }
    }
    // Counts the opening separator and a trailing one too, so it is 1 when no member was found.
    project.nColLineEntries = writer.count();
}
