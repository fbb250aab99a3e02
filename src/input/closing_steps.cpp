#include "input/closing_steps.h"

#include "input/column_lines.h"

#include <array>
#include <string>
#include <utility>

namespace {

const std::array<int32_t, 4> origin{};

// The first jointCoord row with this joint number; the origin when none.
const std::array<int32_t, 4>& jointRow(const Project& project, int32_t jointNo)
{
    for (int j = 1; j <= project.nJoints; ++j) {
        if (project.jointCoord[j][joint::jointNo] == jointNo)
            return project.jointCoord[j];
    }
    return origin;
}

bool hasDesignRecord(const Project& project, int32_t memberNo)
{
    for (int i = 1; i <= project.nDesign; ++i) {
        if (static_cast<double>(project.designRec[i][rec::memberNo]) == static_cast<double>(memberNo))
            return true;
    }
    return false;
}

} // namespace

void orientMembers(Project& project)
{
    for (int m = 1; m <= project.nMembers; ++m) {
        auto& row = project.memberInc[m];
        const auto& a = jointRow(project, row[member::jointA]);
        const auto& b = jointRow(project, row[member::jointB]);
        if (a[joint::y] > b[joint::y] || a[joint::x] > b[joint::x] || a[joint::z] > b[joint::z])
            std::swap(row[member::jointA], row[member::jointB]);
    }
}

void fillDesignNodes(Project& project)
{
    for (int i = 1; i <= project.nDesign; ++i) {
        auto& record = project.designRec[i];
        for (int m = 1; m <= project.nMembers; ++m) {
            if (static_cast<double>(project.memberInc[m][member::memberNo]) ==
                static_cast<double>(record[rec::memberNo])) {
                record[rec::node] = static_cast<float>(project.memberInc[m][member::jointA]);
                break;
            }
        }
    }
}

void fillMissedMembers(Project& project)
{
    for (int k = 1; k <= project.nColLineEntries; ++k) {
        const int32_t memberNo = project.colLines[k];
        if (memberNo != 0 && !hasDesignRecord(project, memberNo))
            project.missedMembers += " " + std::to_string(memberNo);
    }
}

void runClosingSteps(Project& project)
{
    orientMembers(project);
    buildColumnLines(project, joint::x, joint::z, joint::y);
    fillDesignNodes(project);
    fillMissedMembers(project);
}
