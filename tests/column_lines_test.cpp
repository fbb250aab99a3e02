/*
 * Checks how members are chained into column lines, how their ends are put in order beforehand,
 * and which models are refused. A test fills a Project from short lists of joints and members, may
 * turn the members upward with orientMembers, runs buildColumnLines and reads the entries back as
 * plain vectors. The Project tables used here are filled from slot 1, so a count is also the index
 * of the last used slot. In the result a 0 separates lines.
 */
#include "input/column_lines.h"

#include "input/closing_steps.h"
#include "input/input_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Joint {
    int32_t no, x, y, z;
};
struct Member {
    int32_t no, a, b;
};

// The count is raised before it serves as index, so the first joint lands in jointCoord[1] and
// slot 0 stays unused. Members may name joints that are not in the list.
std::unique_ptr<Project> frame(const std::vector<Joint>& joints, const std::vector<Member>& members)
{
    auto p = std::make_unique<Project>();
    p->anlPath = "frame.anl";
    for (const Joint& j : joints)
        p->jointCoord[++p->nJoints] = {j.no, j.x, j.y, j.z};
    for (const Member& m : members)
        p->memberInc[++p->nMembers] = {m.no, m.a, m.b};
    return p;
}

std::vector<int32_t> lines(const Project& p)
{
    return std::vector<int32_t>(p.colLines.begin() + 1, p.colLines.begin() + 1 + p.nColLineEntries);
}

std::vector<int32_t> nodes(const Project& p)
{
    return std::vector<int32_t>(p.colLineNode.begin() + 1,
                                p.colLineNode.begin() + 1 + p.nColLineEntries);
}

// The plan position is (x, z) and y is the level, so joints of one stack differ only in y.
void build(Project& p)
{
    buildColumnLines(p, joint::x, joint::z, joint::y);
}

// Four joints stacked at (0, 0) with levels 0, 300, 600, 900 (listed out of
// order), joint numbers 1 to 4 bottom to top.
const std::vector<Joint> stackOfFour = {
    {3, 0, 600, 0}, {1, 0, 0, 0}, {4, 0, 900, 0}, {2, 0, 300, 0}};

} // namespace

TEST(BuildColumnLines, ChainsAStackBottomToTop)
{
    auto p = frame(stackOfFour, {{12, 2, 3}, {11, 1, 2}, {13, 3, 4}});
    build(*p);
    // Neighbours by level are looked up as pairs: 1-2 gives 11, 2-3 gives 12 and 3-4 gives 13,
    // whatever the order of the member list. The node beside a member is its lower joint.
    EXPECT_EQ(lines(*p), (std::vector<int32_t> {0, 11, 12, 13}));
    EXPECT_EQ(nodes(*p), (std::vector<int32_t> {0, 1, 2, 3}));
}

TEST(BuildColumnLines, SeparatesLinesWhereAStackIsInterrupted)
{
    struct Case {
        std::string name;
        std::vector<Joint> joints;
        std::vector<Member> members;
        std::vector<int32_t> lines;
    };
    const std::vector<Joint> twoPositions = {
        {1, 0, 0, 0}, {2, 0, 300, 0}, {5, 500, 0, 0}, {6, 500, 300, 0}};
    // A pair of neighbours without a member gives a separator unless the last entry already is
    // one, so two failed pairs in a row leave a single 0. In the last case joints 2 and 3 share
    // level 300; file order makes the pairs 1-2 and 2-3, and member 7 from 1 to 3 is left out.
    const Case cases[] = {
        {"middle member missing", stackOfFour, {{11, 1, 2}, {13, 3, 4}}, {0, 11, 0, 13}},
        {"first pair without member", stackOfFour, {{12, 2, 3}, {13, 3, 4}}, {0, 12, 13}},
        {"last pair without member", stackOfFour, {{11, 1, 2}, {12, 2, 3}}, {0, 11, 12, 0}},
        {"two positions", twoPositions, {{1, 1, 2}, {2, 5, 6}}, {0, 1, 0, 2}},
        {"single joint position between",
         {{1, 0, 0, 0}, {2, 0, 300, 0}, {3, 900, 0, 0}, {5, 500, 0, 0}, {6, 500, 300, 0}},
         {{1, 1, 2}, {2, 5, 6}},
         {0, 1, 0, 2}},
        {"only a single joint", {{1, 0, 0, 0}}, {}, {0}},
        {"no vertical member", twoPositions, {{1, 1, 5}, {2, 2, 6}}, {0}},
        {"wrong direction does not match", twoPositions, {{1, 2, 1}}, {0}},
        {"equal levels keep file order",
         {{1, 0, 0, 0}, {2, 0, 300, 0}, {3, 0, 300, 0}},
         {{7, 1, 3}, {8, 1, 2}, {9, 2, 3}},
         {0, 8, 9}},
    };
    for (const Case& c : cases) {
        auto p = frame(c.joints, c.members);
        build(*p);
        EXPECT_EQ(lines(*p), c.lines) << c.name;
    }
}

TEST(BuildColumnLines, FindsMembersEnteredTopToBottomOnceOriented)
{
    auto p = frame(stackOfFour, {{11, 2, 1}, {12, 3, 2}, {13, 3, 4}, {20, 4, 1}});
    // Members 11 and 12 run downward and would not match a lookup from lower to upper joint.
    // Member 20 is turned too but joins no neighbours, so it stays out of the line.
    orientMembers(*p);
    build(*p);
    EXPECT_EQ(lines(*p), (std::vector<int32_t> {0, 11, 12, 13}));
    EXPECT_EQ(p->memberInc[4], (std::array<int32_t, 3> {20, 1, 4}));
}

TEST(OrientMembers, SwapsOnALargerYXOrZAndTakesUnknownJointsAsTheOrigin)
{
    auto p = frame({{1, 0, 0, 0}, {2, 500, 0, 0}, {3, 500, 300, -200}, {4, 0, 0, 700}},
                   {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 3, 4}, {5, 2, 99}, {6, 99, 2}});
    orientMembers(*p);
    EXPECT_EQ(p->memberInc[1][member::jointA], 1); // larger x
    EXPECT_EQ(p->memberInc[2][member::jointA], 2); // larger y
    EXPECT_EQ(p->memberInc[3][member::jointA], 1); // larger z
    EXPECT_EQ(p->memberInc[4][member::jointA], 4); // larger y, though a smaller z
    // Joint 99 counts as (0, 0, 0): member 5 starts at x 500 and is swapped, member 6 already
    // starts at 99 and stays.
    EXPECT_EQ(p->memberInc[5][member::jointA], 99);
    EXPECT_EQ(p->memberInc[6][member::jointA], 99);
}

TEST(MemberByJoints, GivesTheFirstMatchInThatDirectionOnly)
{
    auto p = frame({}, {{5, 1, 2}, {6, 1, 2}, {7, 2, 1}});
    EXPECT_EQ(memberByJoints(*p, 1, 2), 5);
    EXPECT_EQ(memberByJoints(*p, 2, 1), 7);
    EXPECT_EQ(memberByJoints(*p, 1, 3), 0);
}

TEST(BuildColumnLines, TakesNegativeMemberNumbersAsPositive)
{
    auto p = frame(stackOfFour, {{-11, 1, 2}});
    build(*p);
    // Pairs 2-3 and 3-4 both lack a member, yet one 0 closes the line.
    EXPECT_EQ(lines(*p), (std::vector<int32_t> {0, 11, 0}));
}

TEST(BuildColumnLines, RefusesWhatThePlanTableCannotHold)
{
    struct Case {
        std::string name;
        std::vector<Joint> joints;
        std::vector<Member> members;
        std::string message;
    };
    std::vector<Joint> manyPositions;
    for (int j = 1; j <= 4001; ++j)
        manyPositions.push_back({j, j, 0, 0});
    std::vector<Joint> tallStack;
    for (int j = 1; j <= 201; ++j)
        tallStack.push_back({j, 0, j, 0});
    // The tables above are one past their limits, and 32768 is one past the 16-bit maximum.
    // INT32_MIN has no positive counterpart in 32 bits, so its sign cannot be dropped as for -11.
    const Case cases[] = {
        {"positions", manyPositions, {}, "frame.anl: too many plan positions, the limit is 4000"},
        {"stack",
         tallStack,
         {},
         "frame.anl: too many joints at the plan position of joint 201, the limit is 200"},
        {"joint number",
         {{1, 0, 0, 0}, {40000, 0, 300, 0}},
         {},
         "frame.anl: joint number 40000 is outside the 16-bit range that column lines can hold "
         "(-32768 to 32767)"},
        {"coordinate",
         {{1, 0, 0, 0}, {2, 0, 0, 32768}},
         {},
         "frame.anl: joint 2 has a coordinate outside the 16-bit range that column lines can hold "
         "(-32768 to 32767 "
         "cm)"},
        {"member number",
         stackOfFour,
         {{INT32_MIN, 1, 2}},
         "frame.anl: member number -2147483648 is outside the range of column lines"},
    };
    for (const Case& c : cases) {
        auto p = frame(c.joints, c.members);
        try {
            build(*p);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    // 200 joints at one position and 4000 positions still fit.
    tallStack.pop_back();
    manyPositions.pop_back();
    EXPECT_NO_THROW(build(*frame(tallStack, {})));
    EXPECT_NO_THROW(build(*frame(manyPositions, {})));
}
