/*
 * Checks the lookup from a member number to its design records, which are numbered from 1 in the
 * order they were stored.
 */
#include "input/member_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

TEST(MemberRecords, RecordsOfAMemberInRecordOrderUnderItsWholeNumber)
{
    const float stored[] = {7, 8, 8, 1.5f, 1e10f, -3, std::numeric_limits<float>::quiet_NaN(), 8};
    auto project = std::make_unique<Project>();
    // Counting up before storing leaves slot 0 unused: 7 becomes record 1, and the three 8s become
    // records 2, 3 and 8.
    for (const float member : stored)
        project->designRec[++project->nDesign][rec::memberNo] = member;
    const MemberRecords records(*project);

    struct Case {
        int32_t member;
        std::vector<int> records;
    };
    const Case cases[] = {
        {8, {2, 3, 8}}, {7, {1}},
        {-3, {6}},      {1, {}}, // 1.5 is no member's number
        {9, {}},        {std::numeric_limits<int32_t>::max(), {}}, // nor is 1e10
    };
    for (const Case& c : cases) {
        EXPECT_EQ(records.of(c.member), c.records) << c.member;
        // A member without records gives 0, which is free because no record has that number.
        EXPECT_EQ(records.first(c.member), c.records.empty() ? 0 : c.records.front()) << c.member;
    }
}

TEST(MemberRecords, ACountPastTheTableReadsNoFurther)
{
    auto project = std::make_unique<Project>();
    project->designRec[Project::maxDesign][rec::memberNo] = 5;
    // The count is one past the last slot, yet only that slot's record may be found; a negative
    // count finds none.
    project->nDesign = Project::maxDesign + 1;
    EXPECT_EQ(MemberRecords(*project).of(5), std::vector<int> {Project::maxDesign});
    project->nDesign = -1;
    EXPECT_EQ(MemberRecords(*project).first(5), 0);
}
