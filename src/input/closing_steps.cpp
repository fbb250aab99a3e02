/*
 * Puts the two joints of each member in a fixed order, has the column lines built from them, then
 * gives design records their start joints and lists the column members that have no record.
 * Lookups by joint or member number go through a FirstRowIndex, where 0 means not found, so table
 * rows count from 1.
 */
#include "input/closing_steps.h"

#include "input/column_lines.h"
#include "input/first_row_index.h"
#include "input/member_records.h"
#include "input/numeric_range.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

const std::array<int32_t, 4> origin {};

// jointCoord rows by joint number.
FirstRowIndex jointRows(const Project& project)
{
    FirstRowIndex index;
    for (int j = 1; j <= project.nJoints; ++j)
        index.add(project.jointCoord[j][joint::jointNo], j);
    return index;
}

// The first jointCoord row with this joint number; the origin when none.
const std::array<int32_t, 4>& jointRow(const Project& project, const FirstRowIndex& rows,
                                       int32_t jointNo)
{
    const int j = rows.find(jointNo);
    return j == 0 ? origin : project.jointCoord[j];
}

} // namespace

void orientMembers(Project& project)
{
    const FirstRowIndex rows = jointRows(project);
    for (int m = 1; m <= project.nMembers; ++m) {
        auto& row = project.memberInc[m];
        const auto& a = jointRow(project, rows, row[member::jointA]);
        const auto& b = jointRow(project, rows, row[member::jointB]);
        // In a vertical member x and z are equal, so y alone decides: a start at y 300 and an end
        // at y 0 are swapped, and jointA becomes the lower joint.
        if (a[joint::y] > b[joint::y] || a[joint::x] > b[joint::x] || a[joint::z] > b[joint::z])
            std::swap(row[member::jointA], row[member::jointB]);
    }
}

void fillDesignNodes(Project& project)
{
    FirstRowIndex memberRows;
    for (int m = 1; m <= project.nMembers; ++m)
        memberRows.add(project.memberInc[m][member::memberNo], m);
    for (int i = 1; i <= project.nDesign; ++i) {
        auto& record = project.designRec[i];
        // A number that is not whole matches no member, so the record's node is left as it was.
        const std::optional<int32_t> memberNo = wholeMemberNo(record[rec::memberNo]);
        const int m = memberNo ? memberRows.find(*memberNo) : 0;
        if (m != 0)
            record[rec::node] = static_cast<float>(project.memberInc[m][member::jointA]);
    }
}

void fillMissedMembers(Project& project)
{
    const MemberRecords records(project);
    for (int k = 1; k <= project.nColLineEntries; ++k) {
        const int32_t memberNo = project.colLines[k];
        // With colLines 0, 5, 6, 0, 7 and a design record for 6 only, this appends " 5 7".
        if (memberNo != 0 && records.first(memberNo) == 0)
            project.missedMembers.append(" ").append(std::to_string(memberNo));
    }
}

void runClosingSteps(Project& project)
{
    // Must come first: buildColumnLines looks members up from lower to upper joint, and
    // fillDesignNodes copies jointA.
    orientMembers(project);
    buildColumnLines(project, joint::x, joint::z, joint::y);
    fillDesignNodes(project);
    fillMissedMembers(project);
}
