/*
 * Checks which plan symbol a column gets from its section, its beta 90 entry and its record order.
 */
#include "output/pictures/plan_lookups.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void addColumn(Project& project, int32_t member, float sizeB, float sizeD)
{
    auto& column = project.colRec[++project.nCols];
    column[rec::memberNo] = static_cast<float>(member);
    column[rec::sizeB] = sizeB;
    column[rec::sizeD] = sizeD;
}

} // namespace

TEST(OrientationCode, SymbolBySectionAndBeta90)
{
    struct Case {
        int32_t member;
        float sizeB;
        float sizeD;
        bool beta90;
        int16_t code;
    };
    // Turning swaps codes 3 and 2 for a rectangle, leaves a square at 1 and changes a circle,
    // whose sizeD is 0, from 4 to 3. A section without sizes gives 0.
    const Case cases[] = {
        {10, 300, 600, false, 3}, {11, 300, 600, true, 2},  {12, 400, 400, false, 1},
        {13, 400, 400, true, 1},  {14, 450, 0, false, 4},   {15, 450, 0, true, 3},
        {16, 0, 0, false, 0},     {17, 600, 300, false, 2},
    };
    auto project = std::make_unique<Project>();
    for (const Case& c : cases) {
        addColumn(*project, c.member, c.sizeB, c.sizeD);
        if (c.beta90)
            project->beta90List[++project->nBeta90] = c.member;
    }
    for (const Case& c : cases) {
        EXPECT_EQ(orientationCode(*project, c.member), c.code) << c.member;
        // The sign of the member number makes no difference.
        EXPECT_EQ(orientationCode(*project, -c.member), c.code) << -c.member;
    }
    // No column has this number.
    EXPECT_EQ(orientationCode(*project, 99), 0);
}

TEST(OrientationCode, FirstMatchingColumnDecides)
{
    auto project = std::make_unique<Project>();
    addColumn(*project, 5, 300, 300);
    addColumn(*project, 5, 300, 600);
    // The square recorded first gives 1; the later 300 x 600 would give 3.
    EXPECT_EQ(orientationCode(*project, 5), 1);
}
