// Bad inputs for the ANL reader: each must end in a clean read or in one
// InputError sentence naming the file, never in a crash, a hang or another
// exception.

#include "anl_text.h"
#include "grouping/size_rows.h"
#include "input/anl_reader.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "input/file_line_source.h"
#include "input/input_error.h"
#include "input/project.h"
#include "input/string_line_source.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The name handed to the reader along with a text held in memory. No file of this name is opened
// here; it is what a refusal's message has to start with.
constexpr const char* fileName = "model.anl";

// The outcome of one read: the tables, or the refusal's message.
struct Outcome {
    // Set before the read starts, so it is there after a refusal too, holding whatever the reader
    // left in it. Compare its tables only when refusal is empty.
    std::unique_ptr<Project> project;
    std::optional<std::string> refusal;
};

// Only InputError is turned into an outcome. Any other exception leaves this function and fails
// the test that called it, which is how the tests check that the reader throws nothing else.
Outcome readText(const std::string& text)
{
    Outcome out {std::make_unique<Project>(), std::nullopt};
    StringLineSource source(text);
    try {
        readAnlFile(*out.project, fileName, source);
    } catch (const InputError& e) {
        out.refusal = e.what();
    }
    return out;
}

Outcome readPath(const std::string& path)
{
    Outcome out {std::make_unique<Project>(), std::nullopt};
    try {
        // The source is built inside the try, so that a refusal raised on opening the file is
        // caught like one raised while reading it.
        FileLineSource source(path);
        readAnlFile(*out.project, path, source);
    } catch (const InputError& e) {
        out.refusal = e.what();
    }
    return out;
}

// A refusal is one sentence: one line that starts with the file's name.
void expectOneSentence(const std::string& message, const std::string& file)
{
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the file's name.
    EXPECT_EQ(message.rfind(file, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // The length includes the path, so a very long test folder name eats into the 300 characters.
    EXPECT_LT(message.size(), 300u) << message;
}

// The shape of a generated model: a square plan of columns over storeys,
// with optional extra members, BETA 90 entries and design blocks.
struct Shape {
    int positions = 9; // plan positions, on a square-ish grid
    int levels = 3; // joints per position
    int extraJointsAtFirst = 0; // more joints stacked on position 1
    int beams = 0; // extra members between neighbouring joints of level 1
    int betaEntries = 0; // "BETA 90 MEMB 1 TO n"
    int designBlocks = -1; // -1: one per column member
    int circular = 0; // the first column members designed as circular
    bool crLf = true;
};

// Writes the model in the order of an input echo, joints, members, constants and commands, and
// puts the design blocks after it. Joints are numbered level by level and members columns first,
// so the tests can work out every count from the shape: the default 9 positions and 3 levels give
// 27 joints, 18 column members and 18 design blocks.
std::string modelText(const Shape& s)
{
    anl_text::ModelText t;
    t.setCrLf(s.crLf);
    t.echo("UNIT METER KN");
    t.echo("JOINT COORDINATES");
    std::vector<std::string> items;
    // The smallest square that holds all positions: 9 give a side of 3, 2000 a side of 45. It
    // keeps the plan compact: 4001 positions span 252 m by 310 m, inside the 327.67 m that a later
    // test sets as the limit of an extent, so only the table's capacity is tried.
    const int side = int(std::ceil(std::sqrt(double(s.positions))));
    int joint = 0;
    // Level and position count from 0, joint numbers from 1. With 9 positions, level 1 and
    // position 4 give joint 14, which stands at x 4, y 3, z 5.
    auto jointNo = [&](int level, int pos) { return level * s.positions + pos + 1; };
    for (int l = 0; l < s.levels; ++l)
        for (int p = 0; p < s.positions; ++p) {
            ++joint;
            items.push_back(std::to_string(jointNo(l, p)) + " " + std::to_string(p % side * 4) + " "
                            + std::to_string(l * 3) + " " + std::to_string(p / side * 5));
        }
    // The extra joints take the numbers after the grid's last one and stand at x 0, z 0, over
    // position 1. They start one storey above its top joint and go up by 1 m, so that even 199 of
    // them stay within the range of heights.
    const int firstExtra = s.levels * s.positions + 1;
    for (int e = 0; e < s.extraJointsAtFirst; ++e)
        items.push_back(std::to_string(firstExtra + e) + " 0 " + std::to_string(s.levels * 3 + e)
                        + " 0");
    t.list(items);
    t.echo("MEMBER INCIDENCES");
    items.clear();
    int member = 0;
    // Each column member runs from a joint up to the one above it, so a shape of one level has no
    // members at all.
    for (int l = 0; l + 1 < s.levels; ++l)
        for (int p = 0; p < s.positions; ++p)
            items.push_back(std::to_string(++member) + " " + std::to_string(jointNo(l, p)) + " "
                            + std::to_string(jointNo(l + 1, p)));
    // Taken before the beams are added, because the default number of design blocks is one per
    // column member and must leave the beams out.
    const int columnMembers = member;
    // A level has positions - 1 pairs of consecutive positions. The beams use up the pairs of
    // level 0, then go on to the next level: with 2000 positions, beam 1998 is the last on level 0
    // and beam 1999 the first on level 1. Beams need at least two positions, or the remainder
    // divides by zero.
    for (int b = 0; b < s.beams; ++b) {
        const int p = b % (s.positions - 1);
        const int l = b / (s.positions - 1) % s.levels;
        items.push_back(std::to_string(++member) + " " + std::to_string(jointNo(l, p)) + " "
                        + std::to_string(jointNo(l, p + 1)));
    }
    t.list(items);
    t.echo("MEMBER PROPERTY INDIAN");
    // The range may run past the model's members: the capacity test asks for 1000 entries in a
    // model of 18 members.
    if (s.betaEntries > 0)
        t.echo("BETA 90 MEMB 1 TO " + std::to_string(s.betaEntries));
    t.echo("MATERIAL CONCRETE ALL");
    t.echo("PERFORM ANALYSIS");
    t.echo("DESIGN COLUMN ALL");
    const int blocks = s.designBlocks < 0 ? columnMembers : s.designBlocks;
    for (int d = 0; d < blocks; ++d) {
        // Member numbers start again from 1 when there are more blocks than members: with 4000
        // members, block 4000 (counted from 0) is for member 1 once more. The max keeps the
        // remainder defined for a shape without members.
        const int m = d % std::max(member, 1) + 1;
        t.designBlock(std::to_string(m), d < s.circular ? "450.0 mm dia." : "300.0 mm X  450.0 mm");
    }
    t.echo("FINISH");
    return t.text();
}

// The prefix of the text that ends after its first n lines.
std::string firstLines(const std::string& text, size_t n)
{
    // pos is the start of the next line, or npos once the line ends run out. A text with fewer
    // than n line ends comes back whole, and n = 0 gives an empty string.
    size_t pos = 0;
    for (size_t i = 0; i < n && pos != std::string::npos; ++i) {
        pos = text.find('\n', pos);
        if (pos != std::string::npos)
            ++pos;
    }
    return pos == std::string::npos ? text : text.substr(0, pos);
}

// Counts line ends, so a last line without one is not counted. This matches firstLines, which also
// steps from one LF to the next.
size_t lineCount(const std::string& text)
{
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// The arrays are compared whole and not just up to their counts, so entries beyond the counts have
// to agree as well. Heights, lengths and other derived tables are not looked at.
void expectSameTables(const Project& a, const Project& b)
{
    EXPECT_EQ(a.nJoints, b.nJoints);
    EXPECT_EQ(a.jointCoord, b.jointCoord);
    EXPECT_EQ(a.nMembers, b.nMembers);
    EXPECT_EQ(a.memberInc, b.memberInc);
    EXPECT_EQ(a.nBeta90, b.nBeta90);
    EXPECT_EQ(a.beta90List, b.beta90List);
    EXPECT_EQ(a.nDesign, b.nDesign);
    EXPECT_EQ(a.designRec, b.designRec);
    EXPECT_EQ(a.nColLineEntries, b.nColLineEntries);
    EXPECT_EQ(a.colLines, b.colLines);
    EXPECT_EQ(a.colLineNode, b.colLineNode);
    EXPECT_EQ(a.missedMembers, b.missedMembers);
}

} // namespace

TEST(Robustness, FilesThatCannotBeReadAreRefused)
{
    const std::string dir = testOutFolder("robustness").string();
    const std::string empty = dir + "/empty.anl";
    // Leaves a file of zero bytes, emptying one that an earlier run left behind.
    std::ofstream(empty).close();
    for (const std::string& path :
         {empty, dir, dir + "/no-such-file.anl", std::string("/proc/self/mem")}) {
        // Each path fails in its own way: no content, a folder in place of a file, nothing to
        // open, and, on Linux, a file that opens but whose first read fails because address 0 is
        // not mapped.
        const Outcome out = readPath(path);
        // An ASSERT, because the next line dereferences the refusal.
        ASSERT_TRUE(out.refusal.has_value()) << path;
        expectOneSentence(*out.refusal, path);
    }
}

// Cuts at line ends are the reader tests' business; these cut inside lines.
TEST(Robustness, AModelCutInsideALineReadsCleanlyOrIsRefused)
{
    Shape shape;
    // BETA 90 entries and circular sections are off by default; they are turned on so that lines
    // of these kinds get cut too.
    shape.betaEntries = 4;
    shape.circular = 2;
    const std::string text = modelText(shape);
    const size_t lines = lineCount(text);
    // Guards the loop below: a model text that came out nearly empty would let it pass with hardly
    // a cut tried.
    ASSERT_GT(lines, 30u);
    for (size_t n = 1; n <= lines; ++n) {
        // Every prefix ends in CR LF here, so taking 2 bytes off removes just the line end. The
        // second piece keeps about half of the prefix; n % 7 moves that cut by 0 to 6 bytes, so
        // that it falls at different places in a line.
        const std::string cut = firstLines(text, n);
        // Without the last line end, and cut inside the line before it.
        for (const std::string& piece :
             {cut.substr(0, cut.size() - 2), cut.substr(0, cut.size() / 2 + n % 7)}) {
            // Either outcome passes, since a cut may still leave a complete model. What fails is
            // another exception or a badly formed message.
            const Outcome out = readText(piece);
            if (out.refusal)
                expectOneSentence(*out.refusal, fileName);
        }
    }
}

TEST(Robustness, CrLfAndLfLineEndsGiveTheSameTables)
{
    Shape crLf;
    crLf.betaEntries = 3;
    Shape lf = crLf;
    lf.crLf = false;
    const Outcome a = readText(modelText(crLf));
    const Outcome b = readText(modelText(lf));
    ASSERT_FALSE(a.refusal) << *a.refusal;
    ASSERT_FALSE(b.refusal) << *b.refusal;
    // 9 positions on 3 levels make 27 joints, and 2 storeys of 9 columns make 18 blocks. Without
    // these figures, two reads that both found nothing would also count as equal.
    EXPECT_EQ(a.project->nJoints, 27);
    EXPECT_EQ(a.project->nDesign, 18);
    expectSameTables(*a.project, *b.project);
}

TEST(Robustness, LongLinesOddBytesAndHalfBlocksEndCleanlyOrInOneSentence)
{
    const std::string model = modelText(Shape {});
    // The start of the first design block. It has to be found: substr from npos would throw before
    // any case is read.
    const size_t designAt = model.find("                 C O L U M N");
    // Text up to here still holds the number that leads the echoed line, so the cases only add the
    // words after it. The 8 taken off before MEMBER INCIDENCES steps back over the same kind of
    // lead, as wide as the one written out in front of the joint data. The model's own joints are
    // left out of those cases.
    const size_t afterUnit = model.find("JOINT COORDINATES");
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a 10 MB line of letters before the design blocks",
         model.substr(0, designAt) + std::string(10'000'000, 'A') + "\r\n"
             + model.substr(designAt)},
        {"a 10 MB line of digits",
         model.substr(0, designAt) + std::string(10'000'000, '7') + "\r\n"
             + model.substr(designAt)},
        {"a 10 MB line of blanks in the joints",
         model.substr(0, afterUnit) + "JOINT COORDINATES\r\n     9. 1"
             + std::string(10'000'000, ' ') + "0 0 0\r\n"
             + model.substr(model.find("MEMBER INCIDENCES") - 8)},
        {"a 10 MB echo line of E- pieces",
         model.substr(0, afterUnit) + "JOINT COORDINATES\r\n     9. " +
             [] {
                 // Each piece is 5 bytes, so the line holds two million numbers with an exponent,
                 // all to be split within one line.
                 std::string s;
                 while (s.size() < 10'000'000)
                     s += "1E-5 ";
                 return s;
             }()
             + "\r\n" + model.substr(model.find("MEMBER INCIDENCES") - 8)},
        {"NUL bytes inside lines",
         [&] {
             // The bytes are overwritten and not inserted, so the length stays the same. A step of
             // 97 falls on different columns of the lines and may also replace a CR or LF, which
             // runs two lines together.
             std::string t = model;
             for (size_t i = 40; i < t.size(); i += 97)
                 t[i] = '\0';
             return t;
         }()},
        {"bytes above 127",
         [&] {
             // The values lie from 128 to 255; the first, at 13, is 141. As 31 and 128 share no
             // factor, a long enough text gets every value of that upper half.
             std::string t = model;
             for (size_t i = 13; i < t.size(); i += 31)
                 t[i] = char(0x80 + i % 128);
             return t;
         }()},
        {"a design block that ends after its header", model.substr(0, designAt + 80)},
        {"a design block that ends after its cross-section line",
         firstLines(model, lineCount(model.substr(0, designAt)) + 3)},
        {"a design block that ends inside its main-reinforcement line",
         model.substr(0, model.find("MAIN REINFORCEMENT", designAt) + 40)},
    };
    // The cases do not say which outcome is right, only that each read comes back with tables or
    // with one proper sentence.
    for (const Case& c : cases) {
        const Outcome out = readText(c.text);
        if (out.refusal)
            expectOneSentence(*out.refusal, fileName);
    }
}

TEST(Robustness, EveryTableAtItsCapacityAndOnePast)
{
    struct Case {
        const char* name;
        Shape shape;
        bool refused;
    };
    // A model of positions × levels joints without design blocks, with one
    // more figure of its shape set to value.
    auto shape = [](int positions, int levels, int Shape::*figure = nullptr, int value = 0) {
        // The pointer to member lets one table row name the figure it varies, so that two
        // neighbouring cases differ in that figure alone.
        Shape s;
        s.positions = positions;
        s.levels = levels;
        // The default of one block per column member would put 4000 blocks into a 2000 by 3 model.
        // With none, a refusal can only come from the table under test.
        s.designBlocks = 0;
        if (figure != nullptr)
            s.*figure = value;
        return s;
    };
    // The pairs follow from the shape: 2000 x 3 gives 6000 joints and 4000 column members, so 2000
    // beams make 6000 members. Position 1 of the 4 x 2 model has 2 joints of its own, and 198 more
    // make 200. The 4000 positions have one level, which keeps their joints below 6000.
    const Case cases[] = {
        {"6000 joints", shape(2000, 3), false},
        {"6001 joints", shape(2000, 3, &Shape::extraJointsAtFirst, 1), true},
        {"6000 members", shape(2000, 3, &Shape::beams, 2000), false},
        {"6001 members", shape(2000, 3, &Shape::beams, 2001), true},
        {"1000 BETA 90 entries", shape(9, 3, &Shape::betaEntries, 1000), false},
        {"1001 BETA 90 entries", shape(9, 3, &Shape::betaEntries, 1001), true},
        {"6000 design blocks", shape(2000, 3, &Shape::designBlocks, 6000), false},
        {"6001 design blocks", shape(2000, 3, &Shape::designBlocks, 6001), true},
        {"4000 plan positions", shape(4000, 1), false},
        {"4001 plan positions", shape(4001, 1), true},
        {"200 joints at one position", shape(4, 2, &Shape::extraJointsAtFirst, 198), false},
        {"201 joints at one position", shape(4, 2, &Shape::extraJointsAtFirst, 199), true},
    };
    for (const Case& c : cases) {
        const Outcome out = readText(modelText(c.shape));
        // The message shows the refusal's own text, or "read" where there was none, so a failure
        // tells which way the case went.
        EXPECT_EQ(out.refusal.has_value(), c.refused)
            << c.name << ": " << out.refusal.value_or("read");
        if (out.refusal)
            expectOneSentence(*out.refusal, fileName);
    }
}

TEST(Robustness, NumbersJustInsideAndJustOutsideTheirRanges)
{
    // A small model with the given joint data, member data and BETA 90 list.
    auto model = [](const std::string& jointData, const std::string& memberData,
                    const std::string& betaList) {
        // Two joints and one member are enough, as each case changes one number and leaves the
        // rest well inside its range.
        anl_text::ModelText t;
        t.echo("UNIT METER KN");
        t.echo("JOINT COORDINATES");
        t.echo(jointData);
        t.echo("MEMBER INCIDENCES");
        t.echo(memberData);
        if (!betaList.empty()) {
            t.echo("CONSTANTS");
            t.echo("BETA 90 MEMB " + betaList);
        }
        t.echo("FINISH");
        return t.text();
    };
    // The member still names joint 1 when the case gives that joint another number. The accepted
    // cases therefore also expect that a member naming an unlisted joint is not refused at this
    // stage.
    auto joints = [&](const std::string& data) { return model(data, "1 1 2", ""); };
    auto members = [&](const std::string& data) { return model("1 0 0 0; 2 0 3 0", data, ""); };
    auto beta = [&](const std::string& list) { return model("1 0 0 0; 2 0 3 0", "1 1 2", list); };
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // Coordinates are kept in whole centimetres, so 327.67 m is 32767, the largest signed 16-bit
    // number, and 21474836.47 m is 2147483647, the largest of 32 bits. From -21474836.48 m to
    // 21474836.47 m both ends fit 32 bits but their distance, 4294967295 cm, does not. The BETA 90
    // range 1 TO 32767 has valid numbers and is refused for having more than 1000 entries.
    const std::vector<Case> cases = {
        {"joint number 32767", joints("32767 0 0 0; 2 0 3 0"), false},
        {"joint number 32768", joints("32768 0 0 0; 2 0 3 0"), true},
        {"joint number -32768", joints("-32768 0 0 0; 2 0 3 0"), false},
        {"joint number -32769", joints("-32769 0 0 0; 2 0 3 0"), true},
        // The 16-bit limit holds for the building's extent on each axis,
        // wherever it stands.
        {"an x extent of 327.67 m", joints("1 327.67 0 0; 2 0 3 0"), false},
        {"an x extent of 327.68 m", joints("1 327.68 0 0; 2 0 3 0"), true},
        {"a z extent of 327.67 m below 0", joints("1 0 0 -327.67; 2 0 3 0"), false},
        {"a z extent of 327.68 m below 0", joints("1 0 0 -327.68; 2 0 3 0"), true},
        {"x at 5 km, z at -9 km", joints("1 5000 0 -9000; 2 5000 3 -9000"), false},
        {"an x extent of 327.68 m at 5 km", joints("1 5000 0 0; 2 5327.68 3 0"), true},
        {"x from -21474836.48 m to 21474836.47 m", joints("1 -21474836.48 0 0; 2 21474836.47 3 0"),
         true},
        {"y of 21474836.47 m", joints("1 0 21474836.47 0; 2 0 3 0"), true},
        {"a coordinate of 1E300", joints("1 0 1E300 0; 2 0 3 0"), true},
        {"member number 2147483647", members("2147483647 1 2"), false},
        {"member number 2147483648", members("2147483648 1 2"), true},
        {"member number -2147483649", members("-2147483649 1 2"), true},
        {"joint of a member 2147483648", members("1 1 2147483648"), true},
        {"BETA 90 member 2147483647", beta("2147483647"), false},
        {"BETA 90 member 2147483648", beta("2147483648"), true},
        {"BETA 90 range 1 TO 1000", beta("1 TO 1000"), false},
        {"BETA 90 range 1 TO 32767", beta("1 TO 32767"), true},
        {"BETA 90 range 1 TO 32768", beta("1 TO 32768"), true},
        {"BETA 90 range 5 TO -40000", beta("5 TO -40000"), true},
    };
    for (const Case& c : cases) {
        const Outcome out = readText(c.text);
        EXPECT_EQ(out.refusal.has_value(), c.refused)
            << c.name << ": " << out.refusal.value_or("read");
        if (out.refusal)
            expectOneSentence(*out.refusal, fileName);
    }
}

TEST(Robustness, DesignFiguresBeyondAFloatEndCleanlyOrInOneSentence)
{
    // 3.4E38 is just below the largest float and 1E39 beyond it, 1E-50 is too small for any float
    // but zero, and the twenty nines fit a float but no 64-bit integer.
    for (const char* figure : {"3.4E38", "1E39", "-1E39", "1E-50", "99999999999999999999"}) {
        anl_text::ModelText t;
        t.echo("UNIT METER KN");
        t.echo("JOINT COORDINATES");
        t.echo("1 0 0 0; 2 0 3 0");
        t.echo("MEMBER INCIDENCES");
        t.echo("1 1 2");
        t.echo("DESIGN COLUMN ALL");
        // The figure stands in for the section's second side and for the required steel of one
        // block, then for the member number of the next.
        t.designBlock("1", std::string("300.0 mm X ") + figure + " mm", figure);
        t.designBlock(std::string(figure));
        const Outcome out = readText(t.text());
        if (out.refusal)
            expectOneSentence(*out.refusal, fileName);
    }
}

// Columns, one storey over a row of positions, each designed with the
// section and required steel the functions give for its index.
std::string columnsText(int count, const std::function<std::string(int)>& section,
                        const std::function<std::string(int)>& reqSteel)
{
    // The bottom joints are 1 to count and the top ones count + 1 to 2 x count, in rows of 50 at 3
    // m. For index 52 of 60 the joints are 53 and 113, both at x 6, z 3. Every column thus has a
    // plan position of its own and is one member high.
    anl_text::ModelText t;
    t.echo("UNIT METER KN");
    t.echo("JOINT COORDINATES");
    std::vector<std::string> items;
    for (int p = 0; p < count; ++p) {
        items.push_back(std::to_string(p + 1) + " " + std::to_string(p % 50 * 3) + " 0 "
                        + std::to_string(p / 50 * 3));
        items.push_back(std::to_string(count + p + 1) + " " + std::to_string(p % 50 * 3) + " 3 "
                        + std::to_string(p / 50 * 3));
    }
    t.list(items);
    t.echo("MEMBER INCIDENCES");
    items.clear();
    for (int p = 0; p < count; ++p)
        items.push_back(std::to_string(p + 1) + " " + std::to_string(p + 1) + " "
                        + std::to_string(count + p + 1));
    t.list(items);
    t.echo("DESIGN COLUMN ALL");
    // Member p + 1 gets the block made from index p, so section and reqSteel see indices from 0.
    for (int p = 0; p < count; ++p)
        t.designBlock(std::to_string(p + 1), section(p), reqSteel(p));
    return t.text();
}

TEST(Robustness, StartUpTablesAtTheirCapacityAndOnePast)
{
    // These helpers return functions of the column's index. The inner lambdas capture by value
    // because they are called after the helper has returned.
    auto rect = [](int b) { return [b](int) { return std::to_string(b) + ".0 mm X  600.0 mm"; }; };
    // The widths go round in steps of 10 mm: 15 sizes run from 200 to 340 mm, and 30 columns put
    // two in each. No size then comes near the 156 columns allowed for one size.
    auto sizes = [](int n) {
        return [n](int p) { return std::to_string(200 + 10 * (p % n)) + ".0 mm X  600.0 mm"; };
    };
    // The first n columns are round and the rest rectangular, so 60 columns are read in both cases
    // and only the number of round ones changes.
    auto circles = [](int n) {
        return [n](int p) {
            return p < n ? std::string("450.0 mm dia.") : std::string("300.0 mm X  450.0 mm");
        };
    };
    auto steel = [](const std::string& value) { return [value](int) { return value; }; };
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // The limits tried are 15 sizes, 156 columns of a size and 55 circular columns. Required steel
    // is held as a signed 16-bit number, which ends at 32767.
    const std::vector<Case> cases = {
        {"15 sizes", columnsText(30, sizes(15), steel("1080.00")), false},
        {"16 sizes", columnsText(32, sizes(16), steel("1080.00")), true},
        {"156 columns of one size", columnsText(156, rect(300), steel("1080.00")), false},
        {"157 columns of one size", columnsText(157, rect(300), steel("1080.00")), true},
        {"55 circular columns", columnsText(60, circles(55), steel("1080.00")), false},
        {"56 circular columns", columnsText(60, circles(56), steel("1080.00")), true},
        {"a required steel area of 32767", columnsText(3, rect(300), steel("32767.00")), false},
        {"a required steel area of 32768", columnsText(3, rect(300), steel("32768.00")), true},
    };
    for (const Case& c : cases) {
        // New tables for every case, so that counts and rows left by one case cannot fill up the
        // next.
        auto project = std::make_unique<Project>();
        auto rows = std::make_unique<SizeRows>();
        std::optional<std::string> refusal;
        StringLineSource source(c.text);
        try {
            // The steps after the read share its try, because these limits belong to tables filled
            // later than the reader's own. A refusal from any of the steps counts, and all have to
            // name the file.
            readAnlFile(*project, fileName, source);
            condenseColumns(*project);
            makeSizeRows(*project, ColumnHeights(*project), *rows, {0, 1, 1, 1, 1, 1}, 1);
            buildCircGroups(*project);
        } catch (const InputError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal.has_value(), c.refused) << c.name << ": " << refusal.value_or("read");
        if (refusal)
            expectOneSentence(*refusal, fileName);
    }
}
