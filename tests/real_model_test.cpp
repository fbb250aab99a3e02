#include "input/anl_reader.h"

#include "input/circ_groups.h"
#include "input/condensation.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The output of a real STAAD.Pro run: a 6-joint, 5-member frame designed to
// the American code, with CR LF line ends, form feeds, control and NUL bytes.
TEST(RealModel, ReadsTheTutorialFrame)
{
    REQUIRE_TEST_RESOURCE(haveRealModels(), realModelsName());
    const std::string path = (realModelsFolder() / "Tutorial2_RC_Frame.ANL").string();
    const auto p = std::make_unique<Project>();
    readAnlFile(*p, path);
    condenseColumns(*p);
    buildCircGroups(*p);

    EXPECT_EQ(p->unitFactor, 100.0f);
    ASSERT_EQ(p->nJoints, 6);
    EXPECT_EQ(p->jointCoord[6], (std::array<int32_t, 4> {6, 600, 350, 600}));
    ASSERT_EQ(p->nMembers, 5);
    // Member 3 was entered top to bottom; member 5 runs towards a smaller z.
    EXPECT_EQ(p->memberInc[3], (std::array<int32_t, 3> {3, 4, 3}));
    EXPECT_EQ(p->memberInc[5], (std::array<int32_t, 3> {5, 3, 6}));
    EXPECT_EQ(
        std::vector<int32_t>(p->beta90List.begin() + 1, p->beta90List.begin() + 1 + p->nBeta90),
        (std::vector<int32_t> {4}));
    EXPECT_EQ(
        std::vector<int32_t>(p->colLines.begin() + 1, p->colLines.begin() + 1 + p->nColLineEntries),
        (std::vector<int32_t> {0, 1, 0, 3, 0, 4}));
    EXPECT_EQ(std::vector<int32_t>(p->colLineNode.begin() + 1,
                                   p->colLineNode.begin() + 1 + p->nColLineEntries),
              (std::vector<int32_t> {0, 1, 0, 4, 0, 5}));
    EXPECT_EQ(p->nDesign, 0);
    EXPECT_EQ(p->nCols, 0);
    EXPECT_EQ(p->nCircGroups, 0);
    EXPECT_EQ(p->missedMembers, " 1 3 4");
}
