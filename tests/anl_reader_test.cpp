/*
 * Tests readAnlFile on ANL text that is mostly put together in memory. A Model supplies the echoed
 * input commands, designBlock and ductileBlock add column design output, and the text goes through
 * read or refusal. The tests then compare the fields of the resulting Project, or the exact
 * refusal message with its line number. Two tests near the end feed cut and damaged text and run
 * condenseColumns and buildCircGroups after the reading as well. Every reading fills a new
 * Project, so the tests share no state.
 */
#include "input/anl_reader.h"

#include "anl_text.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "input/input_error.h"
#include "input/string_line_source.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using anl_text::Block;
using anl_text::designBlock;
using anl_text::echo;

// A small model: echoed input, then the design output.
struct Model {
    // With the default values member 1 stands on joint 1, member 2 stands on top of it and member
    // 3 stands apart on joint 4; member 4 is a level beam between joints 2 and 5. Expected node
    // numbers and lists of missed members below rest on this layout.
    std::string unit = "UNIT METER KN";
    std::vector<std::string> joints = {"1 0 0 0; 2 0 3 0; 3 0 6 0; 4 5 0 0; 5 5 3 0"};
    std::vector<std::string> members = {"1 1 2; 2 2 3; 3 4 5; 4 2 5"};
    std::vector<std::string> after = {"CONSTANTS", "MATERIAL CONCRETE ALL", "FINISH"};
    std::string design;

    std::string text() const
    {
        std::vector<std::string> commands = {"STAAD SPACE TEST FRAME", unit, "JOINT COORDINATES"};
        commands.insert(commands.end(), joints.begin(), joints.end());
        commands.push_back("MEMBER INCIDENCES");
        commands.insert(commands.end(), members.begin(), members.end());
        commands.insert(commands.end(), after.begin(), after.end());
        return echo(commands) + design;
    }
};

// The name "frame.anl" serves as a label in messages; the text itself comes from memory. An
// InputError passes through to the caller.
std::unique_ptr<Project> read(const std::string& text)
{
    auto project = std::make_unique<Project>();
    StringLineSource source(text);
    readAnlFile(*project, "frame.anl", source);
    return project;
}

// The refusal message, or "(read)" when the text was read.
std::string refusal(const std::string& text)
{
    // Catches InputError alone, so an exception of another type still fails the test that called.
    try {
        read(text);
    } catch (const InputError& e) {
        return e.what();
    }
    return "(read)";
}

// The list is 1-based: element 0 is skipped and nBeta90 entries follow it.
std::vector<int32_t> betaList(const Project& p)
{
    return std::vector<int32_t>(p.beta90List.begin() + 1, p.beta90List.begin() + 1 + p.nBeta90);
}

} // namespace

// Besides the factors, the cases pin down rounding to whole centimetres, with exact halves going
// to the even number: 0.125 m is 12.5 and gives 12, 0.375 m is 37.5 and gives 38, and 42.5 cm
// gives 42.
TEST(ReadUnits, MetresAndMillimetresGiveCentimetres)
{
    struct Case {
        std::string unit;
        std::string joint;
        float factor;
        int32_t x;
    };
    for (const Case& c :
         {Case {"UNIT METER KN", "1 4.25 0 0", 100.0f, 425},
          Case {"UNIT MMS KN", "1 250 0 0", 0.1f, 25},
          Case {"UNIT MMS NEWTON", "1 -35 0 0", 0.1f, -4},
          Case {"UNIT METER", "1 0.125 0 0", 100, 12}, Case {"UNIT METER", "1 0.375 0 0", 100, 38},
          Case {"UNIT CM KN", "1 42.5 0 0", 1, 42}}) {
        Model m;
        m.unit = c.unit;
        m.joints = {c.joint};
        // With a single joint in the model, the one member has to start and end on it.
        m.members = {"1 1 1"};
        const auto p = read(m.text());
        EXPECT_EQ(p->unitFactor, c.factor) << c.unit;
        EXPECT_EQ(modelCoordinates(*p, 1)[joint::x], c.x) << c.unit << " " << c.joint;
    }
}

// The length in force at the joint coordinates is that of the last echoed
// UNIT command before them that names a length, its words in any order.
TEST(ReadUnits, TheLastEchoedUnitCommandBeforeTheJointsDecides)
{
    struct Case {
        std::vector<std::string> before; // echoed commands ahead of JOINT COORDINATES
        std::string outcome; // the factor, or the refusal
    };
    // COMMUNITY and UNITS hold the letters UNIT in a title and must not count as the command. A
    // later UNIT command without a length, such as UNIT KN, leaves the earlier length in force,
    // while a refused unit such as FEET does no harm when MMS replaces it. A refusal names the
    // line of the command that decided, or the last UNIT command when none names a length.
    const Case cases[] = {
        {{"STAAD SPACE COMMUNITY HALL", "UNIT METER KN"}, "100"},
        {{"STAAD SPACE 120 RESIDENTIAL UNITS", "UNIT MMS KN"}, "0.1"},
        {{"STAAD SPACE", "UNIT KN METER"}, "100"},
        {{"STAAD SPACE", "UNIT MMS"}, "0.1"},
        {{"STAAD SPACE", "unit kn metres"}, "100"},
        {{"STAAD SPACE", "UNIT CM KN"}, "1"},
        {{"STAAD SPACE", "UNIT FEET KIP"},
         "frame.anl:2: the length unit is FEET; use METER, CM or MMS"},
        {{"STAAD SPACE", "UNIT KIP IN"},
         "frame.anl:2: the length unit is IN; use METER, CM or MMS"},
        {{"STAAD SPACE", "UNIT METER KN", "UNIT KN"}, "100"},
        {{"STAAD SPACE", "UNIT MMS KN", "UNIT METER KN"}, "100"},
        {{"STAAD SPACE", "UNIT FEET", "UNIT MMS"}, "0.1"},
        {{"STAAD SPACE", "UNIT KN", "UNIT NEWTON"},
         "frame.anl:3: the UNIT commands before the joint coordinates name no length unit; use "
         "METER, CM or MMS"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> commands = c.before;
        // The UNIT FEET KIP after the joints is there to be ignored; were it taken, every case
        // would be refused.
        for (const char* line : {"JOINT COORDINATES", "1 0 0 0; 2 0 3 0", "MEMBER INCIDENCES",
                                 "1 1 2", "UNIT FEET KIP", "FINISH"})
            commands.push_back(line);
        std::string outcome;
        try {
            // Printing the factor gives short text such as "0.1", so factors and refusals can be
            // compared as one string.
            std::ostringstream factor;
            factor << read(echo(commands))->unitFactor;
            outcome = factor.str();
        } catch (const InputError& e) {
            outcome = e.what();
        }
        EXPECT_EQ(outcome, c.outcome) << c.before.back();
    }
}

// A file without an echoed UNIT command before its joints keeps the older
// rule: the four letters after the first "UNIT" anywhere.
TEST(ReadUnits, WithoutAnEchoedUnitCommandTheFirstUnitWordDecides)
{
    // The numbering starts at 2 because the callers put an unnumbered UNIT line in front. Without
    // a line number that line is no echoed command, which brings the older rule into play.
    const std::string joints =
        "     2. JOINT COORDINATES\r\n     3. 1 0 0 0\r\n     4. MEMBER INCIDENCES\r\n"
        "     5. 1 1 1\r\n     6. FINISH\r\n";
    EXPECT_EQ(refusal(" UNIT METER KN\r\n" + joints), "(read)");
    // The text right after UNIT begins with KN, not with a length, so the older rule refuses what
    // the echoed form accepts.
    EXPECT_EQ(refusal(" UNIT KN METER\r\n" + joints),
              "frame.anl: Change the units to Meter Or mm ");
    // The first "UNIT" stands inside COMMUNITY and is followed by "Y HA", so the proper UNIT MMS
    // on the next line is not reached.
    EXPECT_EQ(refusal(" COMMUNITY HALL\r\n UNIT MMS KN\r\n" + joints),
              "frame.anl: Change the units to Meter Or mm ");
}

TEST(ReadAnlFile, RefusesAFileWithoutUnitJointsOrMembers)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // The three parts are looked for in order, each after the one before. The third case holds all
    // of them, but its joint heading comes before the UNIT command and so does not count.
    const Case cases[] = {
        {"", "frame.anl: the file has no UNIT command, so it is not a STAAD analysis output"},
        {echo({"STAAD SPACE", "JOINT COORDINATES", "1 0 0 0"}),
         "frame.anl: the file has no UNIT command, so it is not a STAAD analysis output"},
        {echo({"JOINT COORDINATES", "UNIT METER KN", "MEMBER INCIDENCES", "1 1 2", "FINISH"}),
         "frame.anl: the file has no JOINT COORDINATES section after its UNIT command, so it is "
         "not a STAAD "
         "analysis output"},
        {echo({"UNIT METER KN", "JOINT COORDINATES", "1 0 0 0", "FINISH"}),
         "frame.anl: the file has no MEMBER INCIDENCES section after its joint coordinates, so it "
         "is not a STAAD "
         "analysis output"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.text), c.message);
}

// A joint may run over several lines: joint 3 starts with "3 4.5" and finds its last two values on
// the next line.
TEST(ReadJoints, ReadsJointsSpreadOverLinesAndZeroesNegativeExponents)
{
    Model m;
    m.joints = {"1 0 0 0; 2 1.2E-15 3.5 -2.5E-3; 3 4.5", "3.5 6;   ", "4 1.5 0.0 2.25E-1 ;"};
    m.members = {"1 1 2"};
    const auto p = read(m.text());
    ASSERT_EQ(p->nJoints, 4);
    EXPECT_EQ(modelCoordinates(*p, 2), (std::array<int64_t, 4> {2, 0, 350, 0}));
    EXPECT_EQ(modelCoordinates(*p, 3), (std::array<int64_t, 4> {3, 450, 350, 600}));
    // 2.25E-1 would be 22.5 cm, but a number with a negative exponent is read as 0, whatever its
    // size.
    EXPECT_EQ(modelCoordinates(*p, 4), (std::array<int64_t, 4> {4, 150, 0, 0}));
}

TEST(ReadJoints, ValuesStartWhereTheyStoodBeforeTheExponentPiecesWereZeroed)
{
    // The line-number piece "4.E-1;7" turns into "0.0": the first value still
    // starts at the position found before, which now holds a separator.
    const std::string text = echo({"STAAD SPACE", "UNIT METER KN", "JOINT COORDINATES"})
        + "  4.E-1;7 1 2 3\r\n" + echo({"MEMBER INCIDENCES", "1 1 1", "FINISH"}, 5);
    const auto p = read(text);
    ASSERT_EQ(p->nJoints, 1);
    // The joint number comes out as 0, not 7, while the coordinates 1, 2 and 3 m still land in
    // their places as 100, 200 and 300.
    EXPECT_EQ(modelCoordinates(*p, 1), (std::array<int64_t, 4> {0, 100, 200, 300}));
}

// The page heading falls between two joints of one section. The second joint must still be read,
// with its 3 m as 300, and nothing of the heading may become a joint.
TEST(ReadJoints, PassesOverPageHeadingsAndBlankLines)
{
    const std::string text = echo({"STAAD SPACE", "UNIT METER KN", "JOINT COORDINATES", "1 0 0 0;"})
        + anl_text::pageHeading(2) + "\r\n"
        + echo({"2 0 3 0", "MEMBER INCIDENCES", "1 1 2", "FINISH"}, 5);
    const auto p = read(text);
    EXPECT_EQ(p->nJoints, 2);
    EXPECT_EQ(modelCoordinates(*p, 2)[joint::y], 300);
}

// An empty section counts as one joint with number and coordinates 0, not as none. Member 1 names
// joints that do not exist here, and the reading still succeeds.
TEST(ReadJoints, ASectionWithoutValuesLeavesOneZeroRow)
{
    Model m;
    m.joints = {};
    m.members = {"1 1 2"};
    const auto p = read(m.text());
    EXPECT_EQ(p->nJoints, 1);
    EXPECT_EQ(modelCoordinates(*p, 1), (std::array<int64_t, 4> {}));
}

TEST(ReadMembers, ACommandWithANumberRightAfterTheIncidencesIsMemberData)
{
    Model m;
    m.members = {"1 1 2; 2 2 3", "5 PRIS YD 0.45"};
    const auto p = read(m.text());
    ASSERT_EQ(p->nMembers, 3);
    EXPECT_EQ(p->memberInc[2], (std::array<int32_t, 3> {2, 2, 3}));
    // The property line is taken for member 5 because it starts with a number; its words leave
    // both joint numbers at 0.
    EXPECT_EQ(p->memberInc[3], (std::array<int32_t, 3> {5, 0, 0}));
}

// The commands stand between CONSTANTS and FINISH, so each list has a line after it. A file that
// ends inside a list is refused, as a later test shows.
TEST(ReadBeta90, ExpandsRangesAndFollowsContinuationLines)
{
    struct Case {
        std::vector<std::string> commands;
        std::vector<int32_t> list;
    };
    // A range includes both ends. When it runs backwards, its first number stays and nothing is
    // counted up, so 3 TO 1 2 gives 3 and 2. Repeated numbers are kept. TO makes a range only in
    // capitals and with single blanks: one doubled blank leaves even the later 6 TO 8 as two plain
    // numbers. A command such as MATERIAL ends the list, so the 7 9 after it is dropped, and a
    // list with no number on its first line stays empty.
    const Case cases[] = {
        {{"BETA 90 MEMB 1 TO 4 7 9 TO 11"}, {1, 2, 3, 4, 7, 9, 10, 11}},
        {{"BETA 90 MEMB 5 TO 5"}, {5}},
        {{"BETA 90 MEMB 3 TO 1 2"}, {3, 2}},
        {{"BETA 90 MEMB 6 TO"}, {6}},
        {{"BETA 90 MEMB 1 TO 3", "BETA 90 MEMB 8 8"}, {1, 2, 3, 8, 8}},
        {{"BETA 90 MEMB 1 2", "3 TO 5", "MATERIAL CONCRETE ALL", "7 9"}, {1, 2, 3, 4, 5}},
        {{"BETA 90 MEMB 1", "LOAD 1 DEAD", "BETA 90 MEMB 6"}, {1, 6}},
        {{"BETA 90 MEMB 1  TO 4 6 TO 8"}, {1, 4, 6, 8}},
        {{"BETA 90 MEMB 1 to 3"}, {1, 3}},
        {{"BETA 90 MEMB", "4"}, {}},
        {{"SUPPORTS", "1 2 FIXED"}, {}},
        // A comment is no command and ends no list, whatever it holds.
        {{"* BETA 90 MEMB 7 TO 9", "BETA 90 MEMB 1 2", "* 12 13", "3 4"}, {1, 2, 3, 4}},
        {{"*BETA 90 MEMB 7"}, {}},
    };
    for (const Case& c : cases) {
        Model m;
        m.after = {"CONSTANTS"};
        m.after.insert(m.after.end(), c.commands.begin(), c.commands.end());
        m.after.push_back("FINISH");
        const auto p = read(m.text());
        EXPECT_EQ(betaList(*p), c.list) << c.commands[0];
    }
}

// The list goes on after the heading although the echoed line numbers jump to 20.
TEST(ReadBeta90, PassesOverPageHeadingsInsideAList)
{
    Model m;
    m.after = {"CONSTANTS", "BETA 90 MEMB 1 2"};
    const std::string text = m.text() + anl_text::pageHeading(3) + echo({"3 4", "FINISH"}, 20);
    EXPECT_EQ(betaList(*read(text)), (std::vector<int32_t> {1, 2, 3, 4}));
}

// The BETA command after the design block looks like a valid one, so a count of 0 shows that the
// search ended at the header.
TEST(ReadBeta90, StopsAtTheFirstDesignHeader)
{
    Model m;
    m.after = {"FINISH"};
    m.design = designBlock(Block {}) + echo({"BETA 90 MEMB 4", "FINISH"}, 30);
    const auto p = read(m.text());
    EXPECT_EQ(p->nBeta90, 0);
    EXPECT_EQ(p->nDesign, 1);
}

// The node in front of each record comes from the model, not from the block: member 3 runs from
// joint 4 to 5 and gets 4, member 1 gets 1. The columns that DesignRow has beyond the listed
// values are zero, since these blocks carry no confining figures.
TEST(ReadDesignBlocks, TakesTheNumbersAfterTheKeywords)
{
    Model m;
    Block rect {.member = 3};
    // A second dimension of 0 stands for a circular column, with the first as its diameter.
    Block circle {.member = 1,
                  .sizeB = "450.0",
                  .sizeD = "0",
                  .nBars = "12",
                  .barDia = "12",
                  .tieSpacing = "190"};
    m.design = designBlock(rect) + designBlock(circle);
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 2);
    EXPECT_EQ(p->designRec[1],
              (DesignRow {4, 3, 3000, 300, 450, 1080, 8, 16, 1.19f, 8, 255, 0, 0, 0}));
    EXPECT_EQ(p->designRec[2],
              (DesignRow {1, 1, 3000, 450, 0, 1080, 12, 12, 1.19f, 8, 190, 0, 0, 0}));
}

// Each case puts one incomplete block before a complete one. The incomplete block leaves no gap:
// the next one becomes record 1, with its own steel area and nothing carried over.
TEST(ReadDesignBlocks, WithdrawsIncompleteBlocksAndReadsTheNextOne)
{
    struct Case {
        std::string name;
        std::string first;
    };
    Block zeroSteel {.reqSteel = "0.00"};
    Block zeroBars {.nBars = "0"};
    Block zeroTies {.tieDia = "0"};
    std::string noSteelLine = designBlock(Block {});
    // Cuts from the steel line up to the concrete line, so the block loses that one figure and
    // keeps the rest.
    noSteelLine.erase(noSteelLine.find("        REQD. STEEL"),
                      noSteelLine.find("        REQD. CONCRETE")
                          - noSteelLine.find("        REQD. STEEL"));
    const Case cases[] = {{"zero steel", designBlock(zeroSteel)},
                          {"zero bars", designBlock(zeroBars)},
                          {"zero ties", designBlock(zeroTies)},
                          {"no steel line", noSteelLine}};
    for (const Case& c : cases) {
        Block next {.member = 2, .reqSteel = "2400.5"};
        Model m;
        m.design = c.first + designBlock(next);
        const auto p = read(m.text());
        ASSERT_EQ(p->nDesign, 1) << c.name;
        EXPECT_EQ(p->designRec[1][rec::memberNo], 2) << c.name;
        EXPECT_EQ(p->designRec[1][rec::reqSteel], 2400.5f) << c.name;
        // Members 1 and 3 are the other columns of the model. Member 4 is level and is not listed
        // as missed.
        EXPECT_EQ(p->missedMembers, " 1 3") << c.name;
    }
}

// Member 77 is not in the incidences. The record is kept with node 0, not refused or withdrawn, so
// code that uses rec::node must expect 0.
TEST(ReadDesignBlocks, KeepsARecordWhoseMemberIsUnknownWithNodeZero)
{
    Model m;
    Block b {.member = 77};
    m.design = designBlock(b);
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 1);
    EXPECT_EQ(p->designRec[1][rec::node], 0);
    EXPECT_EQ(p->designRec[1][rec::memberNo], 77);
}

// A header with no block behind it adds no record and takes nothing from the block before it. The
// second part ends the file inside the header line itself.
TEST(ReadDesignBlocks, AFileEndingOnAHeaderEndsTheReading)
{
    Model m;
    m.design = designBlock(Block {})
        + "\r\n                 C O L U M N   N O.     3  D E S I G N   R E S U L T S\r\n";
    const auto p = read(m.text());
    EXPECT_EQ(p->nDesign, 1);
    m.design = "                 C O L U M N   N O.     3";
    EXPECT_EQ(read(m.text())->nDesign, 0);
}

// A design record holds its member number as a 32-bit float, which holds
// every whole number only up to 16777216.
TEST(ReadDesignBlocks, RefusesAMemberNumberThatIsNotAWholeNumberUpTo16777216)
{
    struct Case {
        std::string header;
        std::string outcome;
    };
    const std::string notWhole =
        " of the column design header is not a whole number from 1 to 16777216";
    const Case cases[] = {
        {"16777216", "(read)"},
        {"16777217", "frame.anl:11: the member number \"16777217\"" + notWhole},
        {"1.5", "frame.anl:11: the member number \"1.5\"" + notWhole},
        {"1E20", "frame.anl:11: the member number \"1E20\"" + notWhole},
        {"-3", "frame.anl:11: the member number \"-3\"" + notWhole},
        {"0", "frame.anl:11: the member number \"0\"" + notWhole},
        {"",
         "frame.anl:11: the column design header has no member number; it must be a whole number "
         "from 1 to 16777216"},
    };
    for (const Case& c : cases) {
        Model m;
        m.design = designBlock(Block {});
        // Replaces what stands between "N O." and the words after the number, so the rest of the
        // header stays intact. The empty case leaves blanks alone.
        const size_t number = m.design.find("N O.") + 4;
        m.design.replace(number, m.design.find("  D E S I G N") - number, "     " + c.header);
        EXPECT_EQ(refusal(m.text()), c.outcome) << c.header;
    }
}

TEST(ReadDesignBlocks, RefusesANegativeSectionDimension)
{
    Model m;
    Block b {.member = 4, .sizeD = "-450.0"};
    m.design = designBlock(b);
    EXPECT_EQ(refusal(m.text()),
              "frame.anl:15: the cross section of member 4 has the negative dimension -450 mm");
    b.sizeB = "-300.0";
    b.sizeD = "0";
    m.design = designBlock(b);
    EXPECT_EQ(refusal(m.text()),
              "frame.anl:15: the cross section of member 4 has the negative dimension -300 mm");
}

// A file whose last line has no line end may be cut inside a figure: the
// block read from that line is withdrawn and the note says so.
TEST(ReadDesignBlocks, WithdrawsABlockCutOnALastLineWithoutLineEnd)
{
    struct Case {
        std::string name;
        std::string cutAfter; // the text of the second block the file ends with
        std::string lineEnd;
        int16_t kept;
        std::string note; // after "frame.anl:LINE: "
    };
    // The full tie spacing is 255, so a cut after "ties @ 25" leaves a figure that looks complete
    // but is wrong. What tells the two tie cases apart is the line end: without one the block is
    // withdrawn, with one the 25 is taken as it stands.
    const Case cases[] = {
        {"tie spacing", "ties @ 25", "", 1,
         "the file ends inside the design block of member 2, so it looks cut"},
        {"tie spacing with a line end", "ties @ 25", "\r\n", 2, ""},
        {"steel area", "AREA   :    10", "", 1,
         "the file ends inside the design block of member 2, so it looks cut"},
        {"header", "N O.     2", "", 1,
         "the file ends inside the design block of member 2, so it looks cut"},
        {"header without number", "N O.  ", "", 1,
         "the file ends inside a column design header, so it looks cut"},
        // Figures read from lines with a line end stand.
        {"last line after the figures", "66.30", "", 2, ""},
    };
    for (const Case& c : cases) {
        Model m;
        Block second {.member = 2};
        const std::string block = designBlock(second);
        // Keeps the second block up to and including the text of cutAfter. The first block stays
        // whole, so one record is the least to expect.
        m.design = designBlock(Block {})
            + block.substr(0, block.find(c.cutAfter) + c.cutAfter.size()) + c.lineEnd;
        const std::string text = m.text();
        const auto p = read(text);
        EXPECT_EQ(p->nDesign, c.kept) << c.name;
        // The unfinished last line has no line feed of its own, so its number is the count of line
        // feeds plus 1.
        const std::string line = std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
        EXPECT_EQ(p->readNote, c.note.empty() ? "" : "frame.anl:" + line + ": " + c.note) << c.name;
        if (p->nDesign == 2) {
            // 255 is expected where the cut comes after the figures, and 25 where the shortened
            // figure had a line end.
            EXPECT_EQ(p->designRec[2][rec::tieSpacing], c.cutAfter == "66.30" ? 255 : 25) << c.name;
        }
    }
}

// Text the reader cannot take as lines of an ANL file is refused with a
// sentence that says what it is.
TEST(ReadAnlFile, RefusesUtf16TextCarriageReturnLineEndsAndOverlongLines)
{
    Model m;
    const std::string ascii = m.text();
    // The little-endian text starts with a byte order mark and the big-endian text has none, so
    // both ways of recognising UTF-16 are exercised.
    std::string utf16le = "\xff\xfe";
    std::string utf16be;
    for (const char c : ascii) {
        // The braces build a string of exactly two characters, zero byte included. Built from a C
        // string, it would end at the zero.
        utf16le += std::string {c, '\0'};
        utf16be += std::string {'\0', c};
    }
    // Dropping the line feeds from the CR LF ends leaves carriage returns alone.
    std::string crOnly = ascii;
    crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
    const std::string utf16 = "frame.anl: the file is UTF-16 text, which the reader cannot read; "
                              "save it as ANSI or UTF-8 text";
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"UTF-16 LE with BOM", utf16le, utf16},
        {"UTF-16 BE", utf16be, utf16},
        {"CR only", crOnly,
         "frame.anl: the file ends its lines in carriage returns alone, which the reader cannot "
         "read; save it with "
         "CR LF or LF line ends"},
        {"long line",
         ascii.substr(0, 40) + std::string(LineSource::maxLineBytes + 1, '0') + "\r\n" + ascii,
         "frame.anl:2: the line is longer than 1048576 bytes, the limit for a line of an ANL file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.text), c.message) << c.name;
}

// text with the first occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    // An EXPECT and not an ASSERT, because ASSERT_NE cannot be used in a function that returns a
    // value. A missing pattern fails the test, and the text comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The last three figures of a record are the confining hoops: bar 10 at 90 over 600 for the first
// block, and 8 at 75 over 450 for the second. They stay apart from the ordinary ties, 8 at 255 and
// 8 at 160. Member 2 has no block and is listed as missed.
TEST(ReadDuctileBlocks, TakesTheConfiningFiguresFromTheLinesBeforeTheTieLine)
{
    Model m;
    Block rect {.member = 3};
    Block circle {.member = 1, .sizeB = "450.0", .sizeD = "0", .tieSpacing = "160"};
    anl_text::Hoops plain {.dia = "8", .spacing = " 75", .length = "450.0", .notes = false};
    m.design = "   IS-13920:2016   C O L U M N   D E S I G N   R E S U L T S\r\n"
        + anl_text::ductileBlock(rect, anl_text::Hoops {}) + anl_text::ductileBlock(circle, plain);
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 2);
    EXPECT_EQ(p->designRec[1],
              (DesignRow {4, 3, 3000, 300, 450, 1080, 8, 16, 1.19f, 8, 255, 0, 0, 0, 10, 90, 600}));
    EXPECT_EQ(p->designRec[2],
              (DesignRow {1, 1, 3000, 450, 0, 1080, 8, 16, 1.19f, 8, 160, 0, 0, 0, 8, 75, 450}));
    EXPECT_EQ(p->blockCode[1], BlockCode::is13920);
    EXPECT_EQ(p->blockCode[2], BlockCode::is13920);
    EXPECT_EQ(p->designCode, "IS 13920");
    EXPECT_EQ(p->missedMembers, " 2");
}

TEST(ReadDuctileBlocks, TheTieKeywordTakesAnyRunOfBlanksBeforeTheColon)
{
    const std::string classicTie = "        TIE REINFORCEMENT  : Provide";
    // The keyword needs one blank between its words, one or more blanks before the colon and a
    // single blank after it. What stands before the keyword does not matter, and a tab does not
    // count as a blank.
    const struct {
        const char* tieKeyword;
        float tieDia; // 0: the block is withdrawn
    } cases[] = {
        {"        TIE REINFORCEMENT : Provide", 8},
        {"        TIE REINFORCEMENT  : Provide", 8},
        {"        TIE REINFORCEMENT        : Provide", 8},
        {"TIE REINFORCEMENT          : Provide", 8},
        {"        TIE REINFORCEMENT: Provide", 0},
        {"        TIE REINFORCEMENT  :  Provide", 0},
        {"        TIE REINFORCEMENT\t: Provide", 0},
        {"        TIE  REINFORCEMENT  : Provide", 0},
    };
    for (const auto& c : cases) {
        Model m;
        Block next {.member = 2};
        // The second block shows that reading recovers: when the first is withdrawn, member 2
        // moves up to record 1.
        m.design = replaced(designBlock(Block {}), classicTie, c.tieKeyword) + designBlock(next);
        const auto p = read(m.text());
        if (c.tieDia == 0) {
            ASSERT_EQ(p->nDesign, 1) << c.tieKeyword;
            EXPECT_EQ(p->designRec[1][rec::memberNo], 2) << c.tieKeyword;
            continue;
        }
        ASSERT_EQ(p->nDesign, 2) << c.tieKeyword;
        EXPECT_EQ(p->designRec[1][rec::tieDia], c.tieDia) << c.tieKeyword;
        EXPECT_EQ(p->designRec[1][rec::tieSpacing], 255) << c.tieKeyword;
        EXPECT_EQ(p->blockCode[1], BlockCode::is456) << c.tieKeyword;
    }
}

TEST(ReadDuctileBlocks, TheConfiningLineIsNeverTakenForTheTieLine)
{
    // Without its tie line the ductile block is withdrawn; its confining
    // figures go nowhere and the next block is read on its own.
    Block first {.member = 3};
    std::string noTie = anl_text::ductileBlock(first, anl_text::Hoops {});
    // The tie line is the last part taken from the block, so everything from it on goes, and the
    // confining lines before it stay.
    noTie.erase(noTie.find("   TIE REINFORCEMENT"));
    Model m;
    Block next {.member = 2};
    m.design = noTie + designBlock(next);
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 1);
    EXPECT_EQ(p->designRec[1][rec::memberNo], 2);
    // Neither the figures nor the code of the withdrawn block may pass to the one after it, so the
    // file counts as IS 456 throughout.
    EXPECT_FALSE(hasConfining(p->designRec[1]));
    EXPECT_EQ(p->blockCode[1], BlockCode::is456);
    EXPECT_EQ(p->designCode, "IS 456");

    // A confining line that names a tie line is still the confining line.
    Model both;
    // The confining line comes before the tie line, so its " 90 mm c/c" is the first match. The
    // bait offers a tie of 12; the record must show the real 8.
    both.design = replaced(anl_text::ductileBlock(first, anl_text::Hoops {}), " 90 mm c/c\r\n",
                           " 90 mm c/c, not TIE REINFORCEMENT  : Provide 12\r\n");
    const auto q = read(both.text());
    ASSERT_EQ(q->nDesign, 1);
    EXPECT_EQ(q->designRec[1][rec::tieDia], 8);
    EXPECT_EQ(q->designRec[1][rec::confDia], 10);
}

// The classic block comes first, so a reader that looked ahead for confining lines would find
// those of the next block. The code is kept per block, and the file's designCode joins the two.
TEST(ReadDuctileBlocks, AClassicBlockTakesNoConfiningFiguresFromTheNextBlock)
{
    Model m;
    Block classic {.member = 3};
    Block ductile {.member = 1};
    m.design = designBlock(classic) + anl_text::ductileBlock(ductile, anl_text::Hoops {});
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 2);
    EXPECT_FALSE(hasConfining(p->designRec[1]));
    EXPECT_EQ(p->blockCode[1], BlockCode::is456);
    EXPECT_EQ(p->designRec[2][rec::confSpacing], 90);
    EXPECT_EQ(p->blockCode[2], BlockCode::is13920);
    EXPECT_EQ(p->designCode, "IS 456 and IS 13920");
}

TEST(ReadDuctileBlocks, NoticeLinesArePassedOver)
{
    Block b {.member = 3};
    // The notices imitate real lines with figures of their own, 12 at 50, 900 and 16 at 40. The
    // second line has no ERROR or WARNING mark; it continues the first and must be passed over
    // with it.
    const std::string notices =
        "   ERROR: CONFINING REINFORCEMENT  : Provide 12 mm dia. rectangular ties @  50 mm c/c\r\n"
        "                              over a length   900.0 mm from each joint face towards\r\n"
        "   *** WARNING: TIE REINFORCEMENT  : Provide 16 mm dia. rectangular ties @ 40 mm c/c\r\n";
    Model m;
    m.design = anl_text::ductileBlock(b, anl_text::Hoops {}, notices);
    // A notice before the main reinforcement names no bars.
    m.design = replaced(
        m.design, "   MAIN REINFORCEMENT",
        "   ERROR: MAIN REINFORCEMENT : Provide  40 - 32 dia. (9.99%)\r\n   MAIN REINFORCEMENT");
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 1);
    // The record equals that of the same block without notices, so none of the false figures got
    // in.
    EXPECT_EQ(p->designRec[1],
              (DesignRow {4, 3, 3000, 300, 450, 1080, 8, 16, 1.19f, 8, 255, 0, 0, 0, 10, 90, 600}));
}

// A confining line that leaves a figure out gives no hoop to take: the
// block is withdrawn as undesigned (the figures themselves are a table of
// the ductile frame's tests).
TEST(ReadDuctileBlocks, FiguresAConfiningLineLeavesOutWithdrawTheBlock)
{
    Block b {.member = 3};
    Model m;
    // No "over a length" line before the tie line; the one after it belongs
    // to no confining line of this block.
    std::string block = anl_text::ductileBlock(b, anl_text::Hoops {});
    block = replaced(block, "over a length   600.0 mm", "from each joint");
    block += "                              over a length   700.0 mm\r\n";
    // A confining line without "Provide" and "ties @".
    const std::string noProvide =
        replaced(anl_text::ductileBlock(b, anl_text::Hoops {}),
                 "CONFINING REINFORCEMENT  : Provide 10 mm dia. rectangular ties @  90 mm c/c",
                 "CONFINING REINFORCEMENT  : see below");
    // Both texts lose the record but not the member, which is listed with a reason. The 700 mm
    // placed after the tie line does not stand in for the missing length.
    for (const std::string& design : {block, noProvide}) {
        m.design = design;
        const auto p = read(m.text());
        EXPECT_EQ(p->nDesign, 0);
        ASSERT_EQ(p->undesignedBlocks.size(), 1u);
        EXPECT_EQ(p->undesignedBlocks[0].memberNo, 3);
        EXPECT_EQ(p->undesignedBlocks[0].reason, "confining reinforcement unreadable");
    }
}

// A line that names the code is enough to mark a block as ductile, even without confining figures.
// Such a block is kept and not withdrawn, unlike one whose confining line cannot be read.
TEST(ReadDuctileBlocks, ALineNamingIS13920MakesABlockDuctile)
{
    Model m;
    m.design = replaced(designBlock(Block {}), "        TIE REINFORCEMENT",
                        "        (Detailed as per IS-13920)\r\n        TIE REINFORCEMENT");
    const auto p = read(m.text());
    ASSERT_EQ(p->nDesign, 1);
    EXPECT_EQ(p->blockCode[1], BlockCode::is13920);
    EXPECT_FALSE(hasConfining(p->designRec[1]));
    EXPECT_EQ(p->designCode, "IS 13920");
    // A line after the tie line does not count.
    m.design = designBlock(Block {}) + "        (Detailed as per IS-13920)\r\n";
    EXPECT_EQ(read(m.text())->designCode, "IS 456");
}

TEST(ReadAnlFile, OrientsMembersAndListsColumnLinesWithoutDesign)
{
    Model m;
    // Member 2 was entered top to bottom.
    m.members = {"1 1 2; 2 3 2; 3 4 5; 4 2 5"};
    Block b {.member = 2};
    m.design = designBlock(b);
    const auto p = read(m.text());
    // Joint 3 lies at 6 m and joint 2 at 3 m, so the ends are swapped and the lower joint comes
    // first.
    EXPECT_EQ(p->memberInc[2], (std::array<int32_t, 3> {2, 2, 3}));
    // A 0 opens each column line: members 1 and 2 form one line and member 3 the other. The beam,
    // member 4, is in neither.
    EXPECT_EQ(
        std::vector<int32_t>(p->colLines.begin() + 1, p->colLines.begin() + 1 + p->nColLineEntries),
        (std::vector<int32_t> {0, 1, 2, 0, 3}));
    // Runs parallel to colLines and gives the lower joint of each member, with 0 at the same
    // openings.
    EXPECT_EQ(std::vector<int32_t>(p->colLineNode.begin() + 1,
                                   p->colLineNode.begin() + 1 + p->nColLineEntries),
              (std::vector<int32_t> {0, 1, 2, 0, 4}));
    EXPECT_EQ(p->designRec[1][rec::node], 2);
    EXPECT_EQ(p->missedMembers, " 1 3");
}

// Collects texts that break one limit each and compares the whole message, so the reported line is
// checked along with the reason. Cases that need long texts are built in loops; the others change
// a line or two of the model.
TEST(ReadAnlFile, RefusesWhatItCannotHold)
{
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    std::vector<Case> cases;
    {
        Model m;
        m.joints.clear();
        for (int j = 1; j <= 6001; ++j)
            m.joints.push_back(std::to_string(j) + " 0 " + std::to_string(j) + " 0");
        cases.push_back({"joints", m.text(), "frame.anl:6004: too many joints, the limit is 6000"});
    }
    {
        Model m;
        m.members.clear();
        for (int j = 1; j <= 6001; ++j)
            m.members.push_back(std::to_string(j) + " 1 2");
        cases.push_back(
            {"members", m.text(), "frame.anl:6006: too many members, the limit is 6000"});
    }
    {
        Model m;
        m.after = {"CONSTANTS", "BETA 90 MEMB 1 TO 999", "BETA 90 MEMB 5 6", "FINISH"};
        cases.push_back(
            {"beta", m.text(), "frame.anl:9: too many BETA 90 MEMB entries, the limit is 1000"});
    }
    {
        Model m;
        std::string design;
        // Members above 4 are not in the model, but their records are kept with node 0 and so
        // count towards the limit.
        for (int i = 1; i <= 6001; ++i) {
            Block b {.member = i};
            design += designBlock(b);
        }
        m.design = design;
        const size_t lastHeader = design.rfind("C O L U M N");
        const std::string text = m.text();
        // The design text is the tail of the file, so its start is the difference of the two
        // sizes. The line feeds before the last header, plus 1, give the line of that header.
        const auto headerLine =
            std::count(text.begin(),
                       text.begin() + static_cast<long>(text.size() - design.size() + lastHeader),
                       '\n')
            + 1;
        cases.push_back({"design", text,
                         "frame.anl:" + std::to_string(headerLine)
                             + ": too many column design blocks, the limit is 6000"});
    }
    const auto joints = [](const std::string& line) {
        Model m;
        m.joints = {line};
        return m.text();
    };
    cases.push_back({"joint number", joints("1 0 0 0; 3000000000 0 0 0"),
                     "frame.anl:4: joint number 3000000000 is outside the 32-bit integer range"});
    // 30000000 fits in 32 bits as given, but times 100 it is 3000000000, above 2147483647. The
    // check has to come after the change to centimetres.
    cases.push_back({"coordinate", joints("1 30000000 0 0"),
                     "frame.anl:4: joint coordinate 30000000 is outside the 32-bit integer range "
                     "once in centimetres"});
    cases.push_back(
        {"double", joints("1 1E400 0 0"), "frame.anl:4: a number is beyond the range of a double"});
    cases.push_back({"joint twice", joints("1 0 0 0; 2 0 3 0; 2 0 3 0"),
                     "frame.anl:4: joint 2 is given twice in JOINT COORDINATES, first on line 4"});
    {
        Model m;
        m.members = {"1 1 2; 2 2 3", "3 4 5; 1 2 5"};
        cases.push_back(
            {"member twice", m.text(),
             "frame.anl:7: member 1 is given twice in MEMBER INCIDENCES, first on line 6"});
    }
    {
        Model m;
        // One below the smallest 32-bit integer, -2147483648.
        m.members = {"1 1 2; 2 2 -2147483649"};
        cases.push_back({"member", m.text(),
                         "frame.anl:6: member incidence value -2147483649 is outside the 32-bit "
                         "integer range"});
    }
    {
        Model m;
        m.after = {"CONSTANTS", "BETA 90 MEMB 1 2147483648", "FINISH"};
        cases.push_back({"beta member", m.text(),
                         "frame.anl:8: BETA 90 MEMB member number 2147483648 is outside the 32-bit "
                         "integer range"});
        // The end of a range has the narrower 16-bit limit of 32767, while a single member number
        // may use the 32-bit range.
        m.after = {"CONSTANTS", "BETA 90 MEMB 1 TO 40000", "FINISH"};
        cases.push_back(
            {"beta range end", m.text(),
             "frame.anl:8: BETA 90 MEMB range end 40000 is outside the 16-bit integer range"});
    }
    {
        Model m;
        // A double holds 1E39, but a float ends near 3.4E38, so this passes the first conversion
        // and fails at the second.
        Block b {.reqSteel = "1E39"};
        m.design = designBlock(b);
        cases.push_back({"float", m.text(),
                         "frame.anl:19: the number 1e+39 after \"REQD. STEEL AREA   :\" is outside "
                         "the 32-bit float "
                         "range"});
    }
    cases.push_back({"end in joints",
                     echo({"UNIT METER KN", "JOINT COORDINATES", "1 0 0 0;", "2 0 3 0"}),
                     "frame.anl:4: the file ends inside the JOINT COORDINATES section"});
    cases.push_back({"end in members",
                     echo({"UNIT METER KN", "JOINT COORDINATES", "1 0 0 0", "MEMBER INCIDENCES"}),
                     "frame.anl:4: the file ends inside the MEMBER INCIDENCES section"});
    {
        Model m;
        m.after = {"CONSTANTS", "BETA 90 MEMB 1 2"};
        cases.push_back({"end in beta", m.text() + "\r\n",
                         "frame.anl:9: the file ends inside a BETA 90 MEMB list"});
    }
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.text), c.message) << c.name;
}

#ifndef COLGROUP_SANITIZED
// A build that does not define the macro counts as one without sanitizers.
#define COLGROUP_SANITIZED 0
#endif

// Every cut of the example, at every line. Under the sanitizers, which run
// some thirty times slower, the cuts past the first design blocks are
// taken at every tenth line.
TEST(ReadAnlFile, ATruncatedExampleIsReadOrRefusedAtEveryLine)
{
    constexpr int everyLineUpTo = 1500;
    // With a stride of 1 the remainder is 0 for each line, so no cut is skipped.
    constexpr int laterStride = COLGROUP_SANITIZED ? 10 : 1;
    const std::string text = readWholeFile(examplePath());
    ASSERT_FALSE(text.empty());
    int readCount = 0;
    int refusedCount = 0;
    int lineNo = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        ++lineNo;
        if (lineNo > everyLineUpTo && lineNo % laterStride != 0)
            continue;
        const auto project = std::make_unique<Project>();
        // The cut keeps its line end, so the text stops between lines and not inside one.
        StringLineSource source(text.substr(0, end + 1));
        try {
            readAnlFile(*project, "office_block.anl", source);
            condenseColumns(*project);
            buildCircGroups(*project);
            ++readCount;
        } catch (const InputError& e) {
            // A result of 0 from rfind with position 0 means that the message starts with the file
            // name.
            EXPECT_EQ(std::string(e.what()).rfind("office_block.anl:", 0), 0u) << e.what();
            ++refusedCount;
        }
    }
    // Both outcomes must occur. Without these checks the test would pass even if every cut were
    // refused.
    EXPECT_GT(readCount, 0);
    EXPECT_GT(refusedCount, 0);
}

// Random bytes written over a small model, keywords and design blocks
// included: every variant is read or refused, none crashes or hangs.
TEST(ReadAnlFile, DamagedTextIsReadOrRefused)
{
    Model m;
    m.after = {"CONSTANTS", "BETA 90 MEMB 1 TO 3 4", "FINISH"};
    Block circle {.member = 2, .sizeD = "0"};
    m.design = designBlock(Block {}) + designBlock(circle);
    const std::string original = m.text();
    // The replacements lean towards characters that mean something to the reader: digits, points,
    // signs, separators, line ends and a zero byte. The array is no C string, so sizeof gives
    // exactly its 16 characters.
    const char alphabet[] = {'0', '9', '.',  '-',  '/',  ' ',    '*',    ';',
                             'E', 'D', '\r', '\n', '\0', '\x7f', '\xff', '\f'};
    // A fixed seed makes the same variants in every run, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition, and the shift drops the low bits, which repeat
    // soonest in such a generator.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int variant = 0; variant < 3000; ++variant) {
        std::string text = original;
        // One to six bytes are changed. Two changes may hit the same place, and the length of the
        // text stays the same.
        const int changes = 1 + static_cast<int>(next() % 6);
        for (int c = 0; c < changes; ++c)
            text[next() % text.size()] = alphabet[next() % sizeof alphabet];
        const auto project = std::make_unique<Project>();
        StringLineSource source(text);
        try {
            readAnlFile(*project, "frame.anl", source);
            // The steps after the reading run as well, since text that was accepted may still
            // leave odd data for them.
            condenseColumns(*project);
            buildCircGroups(*project);
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("frame.anl:", 0), 0u) << e.what();
        }
    }
}

// The file's three forms of a member STAAD did not design, each listed with
// its reason: a block withdrawn with its NOT DESIGNED line, a block cut short
// of its figures, and a member an error paragraph names without a block.
TEST(ReadDesignBlocks, UndesignedMembersKeepTheFilesReason)
{
    Model m;
    std::string withdrawn = designBlock(Block {.member = 1});
    const std::size_t steel = withdrawn.find("        REQD. STEEL AREA");
    // Replaces everything from the steel line up to the tie line with the notice. The tie line
    // itself stays, and the block must be withdrawn all the same.
    withdrawn.replace(steel, withdrawn.find("TIE REINFORCEMENT") - steel,
                      "   **** REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED "
                      "****\r\n        ");
    // The block has its header and dimensions and nothing after them, so there is no sentence to
    // quote and the reader gives a reason of its own.
    const std::string cut =
        "\r\n                 C O L U M N   N O.     2  D E S I G N   R E S U L "
        "T S\r\n\r\n        LENGTH:  3000.0 mm   CROSS SECTION:  300.0 mm X  "
        "450.0 mm\r\n";
    // The error paragraph belongs to no block; its member number, 3, is taken from the sentence.
    // Member 4 follows with a complete block and is the single record.
    m.design = withdrawn + cut
        + "\r\n   *** ERROR: THE AXIAL STRESS ON COLUMN#      3 EXCEEDS 0.4FCK\r\n\r\n"
        + designBlock(Block {.member = 4});
    const auto project = read(m.text());
    EXPECT_EQ(project->nDesign, 1);
    ASSERT_EQ(project->undesignedBlocks.size(), 3u);
    EXPECT_EQ(project->undesignedBlocks[0].memberNo, 1);
    // The reason is the sentence of the file without its asterisks. The entries come in the order
    // of the file.
    EXPECT_EQ(project->undesignedBlocks[0].reason,
              "REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED");
    EXPECT_EQ(project->undesignedBlocks[1].memberNo, 2);
    EXPECT_EQ(project->undesignedBlocks[1].reason, "no design figures in its block");
    EXPECT_EQ(project->undesignedBlocks[2].memberNo, 3);
    EXPECT_EQ(project->undesignedBlocks[2].reason,
              "THE AXIAL STRESS ON COLUMN#      3 EXCEEDS 0.4FCK");
}
