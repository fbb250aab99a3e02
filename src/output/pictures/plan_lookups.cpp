/*
 * Answers questions about one member by scanning the project's 1-based tables from the front, with
 * 0 or false as the answer when the member is not found.
 */
#include "output/pictures/plan_lookups.h"

#include "input/numeric_range.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

bool isBeta90(const Project& project, int32_t member)
{
    // Widened to 64 bits first, because the absolute value of the smallest 32-bit number does not
    // fit 32 bits.
    const int64_t number = std::llabs(static_cast<int64_t>(member));
    const int count = usedBeta90(project);
    const auto begin = project.beta90List.begin() + 1;
    return std::find(begin, begin + count, number) != begin + count;
}

int lineDesignOf(const Project& project, const MemberRecords& records, int32_t member)
{
    const int count = usedColLineEntries(project);
    int lineStart = 1;
    for (int k = 1; k <= count; ++k) {
        const int32_t entry = project.colLines[k];
        if (entry == 0) {
            lineStart = k + 1;
            continue;
        }
        if (entry != member)
            continue;
        // Zeros separate the lines. With entries 5 6 0 7 8 0 and member 8, lineStart is 4, so 7 is
        // asked for a record before 8.
        for (int m = lineStart; m <= count && project.colLines[m] != 0; ++m)
            if (const int design = records.first(project.colLines[m]))
                return design;
        return 0;
    }
    return 0;
}

int16_t orientationCode(const Project& project, int32_t member)
{
    const int64_t number = std::llabs(static_cast<int64_t>(member));
    const int count = usedCols(project);
    for (int c = 1; c <= count; ++c) {
        const auto& column = project.colRec[c];
        if (wholeMemberNo(column[rec::memberNo]) != number)
            continue;
        if (column[rec::sizeB] <= 0)
            return 0;
        float b = column[rec::sizeB];
        float d = column[rec::sizeD];
        // A column with B 300 and D 600 gives 3; listed in beta90List it is compared as 600 by 300
        // and gives 2.
        if (isBeta90(project, member))
            std::swap(b, d);
        if (d == 0)
            return 4;
        if (b == d)
            return 1;
        return d > b ? 3 : 2;
    }
    return 0;
}
