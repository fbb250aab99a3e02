#include "output/drawing/column_drawing.h"

#include "draw/recording_surface.h"
#include "draw/text_wrap.h"
#include "dxf_readback.h"
#include "grouping/bar_schedule.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "output/drawing/cad_layers.h"
#include "output/drawing/cad_layout.h"
#include "output/drawing/cad_notes.h"
#include "output/drawing/cad_schedule.h"
#include "output/pictures/plan.h"
#include "reinforcement/selection.h"
#include "test_files.h"
#include "test_resources.h"
#include "zoned_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numbers>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Loads the example model and numbers its groups, which gives the marks such as C1 that the
// drawing shows.
std::unique_ptr<Tables> exampleTables()
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    numberGroups(tables->rows);
    return tables;
}

// A ground-storey column of a project as its joint table and design
// records give it, found without the drawing code: a member from a joint on
// the lowest level to one on the next.
struct ExpectedColumn {
    int32_t bottomJoint = 0;
    double x = 0; // mm
    double y = 0; // mm, -z
    double alongX = 0;
    double alongY = 0;
    bool circular = false;
    bool designed = false;
};

std::vector<ExpectedColumn> expectedColumns(const Project& project)
{
    std::map<int32_t, std::array<int32_t, 4>> joints;
    std::vector<int32_t> levels;
    for (int j = 1; j <= project.nJoints; ++j) {
        joints[project.jointCoord[j][joint::jointNo]] = project.jointCoord[j];
        levels.push_back(project.jointCoord[j][joint::y]);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<ExpectedColumn> columns;
    for (int m = 1; m <= project.nMembers; ++m) {
        const auto& inc = project.memberInc[m];
        const auto& a = joints[inc[member::jointA]];
        const auto& b = joints[inc[member::jointB]];
        if (a[joint::y] != levels[0] || b[joint::y] != levels[1] || a[joint::x] != b[joint::x]
            || a[joint::z] != b[joint::z])
            continue;
        ExpectedColumn column {a[joint::jointNo], a[joint::x] * 10.0, -a[joint::z] * 10.0};
        for (int d = 1; d <= project.nDesign && !column.designed; ++d) {
            const auto& design = project.designRec[d];
            if (design[rec::memberNo] != static_cast<float>(inc[member::memberNo]))
                continue;
            column.designed = true;
            column.circular = design[rec::sizeD] == 0;
            const bool turned =
                std::count(project.beta90List.begin() + 1,
                           project.beta90List.begin() + 1 + project.nBeta90, inc[member::memberNo])
                > 0;
            column.alongX = column.circular || !turned ? design[rec::sizeD] : design[rec::sizeB];
            column.alongY = column.circular || !turned ? design[rec::sizeB] : design[rec::sizeD];
            if (column.circular)
                column.alongX = column.alongY;
        }
        columns.push_back(column);
    }
    return columns;
}

// The group marks of the example's Layout picture, by the joint at the
// column's foot; the columns without a group (most are missed for the
// storey checks: they get smaller going up; those at joints 14 and 21 for
// a storey STAAD did not design) carry "M" or "ND".
const std::map<int32_t, std::string> exampleMarks = {
    {1, "C1"},  {2, "O2"},  {3, "O1"},  {4, "O2"},  {5, "O2"},  {7, "C3"},
    {13, "C3"}, {20, "C3"}, {27, "C3"}, {28, "C3"}, {34, "C3"}, {35, "C2"}};

// The grid reference of a joint, found without the drawing code: the
// letter of its x among the joints' distinct x, the number of its z.
std::string gridReferenceOf(const Project& project, int32_t jointNo)
{
    std::set<int32_t> xs, zs;
    std::array<int32_t, 4> at {};
    for (int j = 1; j <= project.nJoints; ++j) {
        xs.insert(project.jointCoord[j][joint::x]);
        zs.insert(project.jointCoord[j][joint::z]);
        if (project.jointCoord[j][joint::jointNo] == jointNo)
            at = project.jointCoord[j];
    }
    const auto ix = std::distance(xs.begin(), xs.find(at[joint::x]));
    const auto iz = std::distance(zs.begin(), zs.find(at[joint::z]));
    EXPECT_LT(ix, 26);
    return std::string(1, static_cast<char>('A' + ix)) + "-" + std::to_string(iz + 1);
}

struct Box {
    double left, bottom, right, top;
};

Box boxOf(const nlohmann::json& points)
{
    Box box {1e300, 1e300, -1e300, -1e300};
    for (const auto& p : points) {
        box.left = std::min(box.left, p[0].get<double>());
        box.right = std::max(box.right, p[0].get<double>());
        box.bottom = std::min(box.bottom, p[1].get<double>());
        box.top = std::max(box.top, p[1].get<double>());
    }
    return box;
}

} // namespace

TEST(WrapText, BreaksAtBlanksOutsideParentheses)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrapText("7 ( 5563 )  13 ( 6164 )  14 ( 6021 )", 22),
              (Lines {"7 ( 5563 ) 13 ( 6164 )", "14 ( 6021 )"}));
    EXPECT_EQ(wrapText("7 ( 5563 )  13 ( 6164 )", 14), (Lines {"7 ( 5563 )", "13 ( 6164 )"}));
    EXPECT_EQ(wrapText("2  4  5", 3), (Lines {"2 4", "5"}));
    EXPECT_EQ(wrapText("Columns: 1234567890 1", 5), (Lines {"Columns:", "1234567890", "1"}));
    EXPECT_EQ(wrapText("   ", 10), Lines {});
    EXPECT_EQ(wrapText("laps (IS 456 cl. 26.2.5) apply", 12, false),
              (Lines {"laps (IS 456", "cl. 26.2.5)", "apply"}));
}

TEST(ColumnSection, SizesFromTheDesignTheColumnLineOrANominalSquare)
{
    auto project = std::make_unique<Project>();
    auto design = [&](int32_t member, float b, float d) {
        auto& r = project->designRec[++project->nDesign];
        r[rec::memberNo] = static_cast<float>(member);
        r[rec::sizeB] = b;
        r[rec::sizeD] = d;
        return project->nDesign;
    };
    const int plain = design(1, 300, 600);
    const int turned = design(2, 300, 600);
    const int round = design(3, 450, 0);
    design(12, 230, 450); // the upper member of line 11-12
    project->beta90List[++project->nBeta90] = 2;
    project->beta90List[++project->nBeta90] = 3;
    for (const int32_t entry : {1, 0, 11, 12, 0, 21, 22})
        project->colLines[++project->nColLineEntries] = entry;

    const struct {
        int32_t member;
        int design;
        ColumnSection section;
    } cases[] = {
        {1, plain, {false, 600, 300}}, {2, turned, {false, 300, 600}}, // BETA 90: D along y
        {3, round, {true, 450, 450}}, // a circle stays a circle when turned
        {11, 0, {false, 450, 230}}, // the design keying its column line
        {21, 0, {false, 300, 300}}, // nothing gives a size
        {99, 0, {false, 300, 300}},
    };
    for (const auto& c : cases) {
        const ColumnSection s =
            columnSection(*project, MemberRecords(*project), c.member, c.design);
        EXPECT_EQ(s.circular, c.section.circular) << c.member;
        EXPECT_EQ(s.alongX, c.section.alongX) << c.member;
        EXPECT_EQ(s.alongY, c.section.alongY) << c.member;
    }
}

TEST(ColumnDrawing, ThePlanShiftsItsAxesNotTheJointTable)
{
    const auto tables = exampleTables();
    const auto joints = tables->project.jointCoord;
    const CadDrawing before = columnDrawing(*tables, "1 Jan 2027");
    const auto axes = std::make_unique<PlanAxes>();
    for (int drawings = 0; drawings < 2; ++drawings) {
        RecordingSurface surface;
        makeColumns(surface, tables->project, tables->rows, tables->catalogue, *axes);
    }
    ASSERT_NE(axes->offsetX, 0);
    EXPECT_EQ(tables->project.jointCoord, joints);
    const CadDrawing after = columnDrawing(*tables, "1 Jan 2027");
    ASSERT_EQ(before.polygons().size(), after.polygons().size());
    for (size_t i = 0; i < before.polygons().size(); ++i)
        EXPECT_EQ(before.polygons()[i].corners, after.polygons()[i].corners) << i;
    ASSERT_EQ(before.texts().size(), after.texts().size());
    for (size_t i = 0; i < before.texts().size(); ++i) {
        EXPECT_EQ(before.texts()[i].x, after.texts()[i].x) << i;
        EXPECT_EQ(before.texts()[i].y, after.texts()[i].y) << i;
    }
}

TEST(ColumnDrawing, TheExampleReadsBackAtTrueScaleOnItsLayers)
{
    REQUIRE_TEST_RESOURCE(haveEzdxf(), "python3-ezdxf");
    const auto tables = exampleTables();
    const auto path = freshTestFolder("column-drawing") / "office_block.dxf";
    PosixFileLayer files;
    exportDxf(*tables, path.string(), files, "18 Dec 2026");
    const nlohmann::json dxf = readBack(path);
    ASSERT_FALSE(dxf.is_null());
    EXPECT_EQ(dxf["errors"], nlohmann::json::array());
    EXPECT_EQ(dxf["fixes"], nlohmann::json::array());
    EXPECT_EQ(dxf["removed"], 0);
    EXPECT_EQ(dxf["units"], 4); // millimetres
    for (const char* layer :
         {cadLayer::grid, cadLayer::gridText, cadLayer::dimensions, cadLayer::offsets,
          cadLayer::columns, cadLayer::columnMarks, cadLayer::noDesignMarks, cadLayer::missedMarks,
          cadLayer::columnSizes, cadLayer::schedule, cadLayer::scheduleText, cadLayer::sections,
          cadLayer::bars, cadLayer::ties, cadLayer::crossties, cadLayer::title, cadLayer::notes,
          cadLayer::titleBlock, cadLayer::frame})
        EXPECT_NE(std::count(dxf["layers"].begin(), dxf["layers"].end(), layer), 0) << layer;
    // ISO lineweights: columns and sections heavy, bars medium, grid and
    // dimensions thin; the grid in a centre line.
    const auto& details = dxf["layerDetails"];
    EXPECT_EQ(details[cadLayer::grid]["linetype"], "CENTER");
    EXPECT_EQ(details[cadLayer::columns]["lineweight"], 50);
    EXPECT_EQ(details[cadLayer::sections]["lineweight"], 50);
    EXPECT_EQ(details[cadLayer::bars]["lineweight"], 35);
    EXPECT_EQ(details[cadLayer::grid]["lineweight"], 18);
    EXPECT_EQ(details[cadLayer::dimensions]["lineweight"], 18);

    // The text styles plot at 5, 3.5 and 2.5 mm at 1:100, and every text
    // has its style's height; the dimensions' text plots at 2.5 mm.
    const std::map<std::string, double> styles = {
        {"TITLE", 500}, {"HEADING", 350}, {"MARK", 250}, {"DIMENSION", 250}, {"NOTE", 250}};
    for (const auto& [name, height] : styles)
        EXPECT_EQ(dxf["styles"][name], height) << name;
    for (const auto& e : entitiesOf(dxf, "TEXT"))
        EXPECT_EQ(e["height"], dxf["styles"][e["style"].get<std::string>()]) << e["text"];
    EXPECT_EQ(dxf["dimstyle"]["dimtxt"].get<double>() * dxf["dimstyle"]["dimscale"].get<double>(),
              250.0);

    // The sheet: an A1 border at 1:100 round everything, the paper LibreCAD
    // prints, and the title block's fields.
    const auto frames = entitiesOf(dxf, "LWPOLYLINE", cadLayer::frame);
    ASSERT_EQ(frames.size(), 1u);
    const Box frame = boxOf(frames[0]["points"]);
    EXPECT_NEAR(frame.right - frame.left, (841 - 30) * 100, 1e-6);
    EXPECT_NEAR(frame.top - frame.bottom, (594 - 20) * 100, 1e-6);
    for (const auto& e : dxf["entities"])
        if (e.contains("insert")) {
            EXPECT_GT(e["insert"][0].get<double>(), frame.left) << e;
            EXPECT_LT(e["insert"][1].get<double>(), frame.top) << e;
        }
    EXPECT_EQ(dxf["paper"]["$PLIMMAX"], nlohmann::json::array({841.0, 594.0}));
    std::vector<std::string> titleBlock;
    for (const auto& e : entitiesOf(dxf, "TEXT", cadLayer::titleBlock))
        titleBlock.push_back(e["text"]);
    for (const std::string field :
         {"OFFICE BLOCK G+5", "COLUMN LAYOUT AND SCHEDULE", "1:100, SECTIONS 1:20 (A1)",
          "18 Dec 2026", "office_block.anl", "REV", "DESCRIPTION"})
        EXPECT_NE(std::count(titleBlock.begin(), titleBlock.end(), field), 0) << field;
    EXPECT_NE(std::find_if(titleBlock.begin(), titleBlock.end(),
                           [](const std::string& t) { return t.rfind("colgroup ", 0) == 0; }),
              titleBlock.end());

    // Every group has columns in every storey: one row of the schedule,
    // from the lowest level to the highest joint.
    int32_t highest = 0;
    for (int j = 1; j <= tables->project.nJoints; ++j)
        highest = std::max(highest, tables->project.jointCoord[j][joint::y]);
    std::vector<std::string> levels;
    for (const auto& e : entitiesOf(dxf, "TEXT", cadLayer::scheduleText))
        if (e["text"].get<std::string>().rfind("FROM ", 0) == 0
            || e["text"].get<std::string>().rfind("TO ", 0) == 0)
            levels.push_back(e["text"]);
    const int32_t origin = tables->project.siteOrigin[joint::y];
    EXPECT_EQ(levels,
              (std::vector<std::string> {"FROM " + levelText(origin),
                                         "TO " + levelText(highest + origin)}));

    const std::vector<ExpectedColumn> expected = expectedColumns(tables->project);
    ASSERT_EQ(expected.size(), 40u);
    std::set<std::string> missedAt; // the grid references of the columns marked M
    EXPECT_GT(std::count_if(expected.begin(), expected.end(),
                            [](const ExpectedColumn& c) { return !c.designed; }),
              0);
    for (const ExpectedColumn& column : expected) {
        SCOPED_TRACE("column at joint " + std::to_string(column.bottomJoint));
        int outlines = 0;
        int hatches = 0;
        for (const auto& e : dxf["entities"]) {
            if (e["layer"] != cadLayer::columns)
                continue;
            if (e["type"] == "HATCH" && e["solid"].get<bool>()) {
                const auto& box = e["box"];
                if (std::hypot((box[0].get<double>() + box[2].get<double>()) / 2 - column.x,
                               (box[1].get<double>() + box[3].get<double>()) / 2 - column.y)
                    <= 0.5)
                    ++hatches;
            }
            if (e["type"] == "CIRCLE" && column.circular
                && std::hypot(e["center"][0].get<double>() - column.x,
                              e["center"][1].get<double>() - column.y)
                    <= 0.5) {
                EXPECT_NEAR(e["radius"].get<double>(), column.alongX / 2, 0.5);
                ++outlines;
            }
            if (e["type"] == "LWPOLYLINE" && !column.circular) {
                const Box box = boxOf(e["points"]);
                if (std::hypot((box.left + box.right) / 2 - column.x,
                               (box.bottom + box.top) / 2 - column.y)
                    > 0.5)
                    continue;
                EXPECT_TRUE(e["closed"].get<bool>());
                if (column.designed) {
                    EXPECT_NEAR(box.right - box.left, column.alongX, 0.5);
                    EXPECT_NEAR(box.top - box.bottom, column.alongY, 0.5);
                }
                ++outlines;
            }
        }
        EXPECT_EQ(outlines, 1);
        // A designed column is filled; a member without a design stays an outline.
        EXPECT_EQ(hatches, column.designed ? 1 : 0);

        // Exactly one mark: its group's, "ND" without a design, "M" when missed.
        const auto mark = exampleMarks.find(column.bottomJoint);
        const double reach = 1.5 * std::max(column.alongX, column.alongY) + 500;
        std::vector<std::string> marks;
        for (const char* layer :
             {cadLayer::columnMarks, cadLayer::noDesignMarks, cadLayer::missedMarks})
            for (const auto& e : entitiesOf(dxf, "TEXT", layer))
                if (std::hypot(e["insert"][0].get<double>() - column.x,
                               e["insert"][1].get<double>() - column.y)
                    <= reach)
                    marks.push_back(e["text"]);
        ASSERT_EQ(marks.size(), 1u) << testing::PrintToString(marks);
        if (mark != exampleMarks.end())
            EXPECT_EQ(marks[0], mark->second);
        else
            EXPECT_EQ(marks[0], column.designed ? "M" : "ND");
        if (marks[0] == "M")
            missedAt.insert(gridReferenceOf(tables->project, column.bottomJoint));

        // Its faces' distances from its grid lines, as dimensions.
        if (!column.circular && column.designed) {
            std::multiset<double> offsets;
            for (const auto& e : entitiesOf(dxf, "DIMENSION", cadLayer::offsets)) {
                const auto& p = e["points"];
                const bool fromCentre =
                    (e["angle"] == 0.0 && std::fabs(p[0][0].get<double>() - column.x) < 0.5
                     && std::fabs(p[0][1].get<double>() - (column.y - column.alongY / 2 - 500))
                         < 0.5)
                    || (e["angle"] == 90.0 && std::fabs(p[0][1].get<double>() - column.y) < 0.5
                        && std::fabs(p[0][0].get<double>() - (column.x - column.alongX / 2 - 500))
                            < 0.5);
                if (fromCentre)
                    offsets.insert(e["measurement"].get<double>());
            }
            EXPECT_EQ(offsets,
                      (std::multiset<double> {column.alongX / 2, column.alongX / 2,
                                              column.alongY / 2, column.alongY / 2}));
        }
    }

    // No mark stands apart from a column.
    size_t allMarks = 0;
    for (const char* layer :
         {cadLayer::columnMarks, cadLayer::noDesignMarks, cadLayer::missedMarks})
        allMarks += entitiesOf(dxf, "TEXT", layer).size();
    EXPECT_EQ(allMarks, expected.size());

    // The schedule lists the columns marked M by their grid references.
    std::string schedule;
    for (const auto& e : entitiesOf(dxf, "TEXT", cadLayer::scheduleText))
        schedule += e["text"].get<std::string>() + " ";
    const size_t listed = schedule.find("Columns marked M, in no group: ");
    ASSERT_NE(listed, std::string::npos);
    std::set<std::string> listedRefs;
    std::istringstream refs(
        schedule.substr(listed + 31, schedule.find("Missed", listed) - listed - 31));
    for (std::string ref; refs >> ref;)
        listedRefs.insert(ref.back() == ',' ? ref.substr(0, ref.size() - 1) : ref);
    EXPECT_FALSE(missedAt.empty());
    EXPECT_EQ(listedRefs, missedAt);

    // The grid's spacings and its overall lengths are dimensions between
    // the lines through the ground columns' joints (and the first line).
    for (const bool vertical : {false, true}) {
        std::set<double> lines;
        for (const ExpectedColumn& column : expected)
            lines.insert(vertical ? column.y : column.x);
        std::vector<double> drawn;
        for (const auto& e : entitiesOf(dxf, "DIMENSION", cadLayer::dimensions))
            if (e["angle"] == (vertical ? 90.0 : 0.0)) {
                const auto& p = e["points"];
                const double a = p[0][vertical ? 1 : 0].get<double>();
                const double b = p[1][vertical ? 1 : 0].get<double>();
                EXPECT_NEAR(e["measurement"].get<double>(), std::fabs(b - a), 1e-6);
                EXPECT_EQ(lines.count(a) + lines.count(b), 2u) << a << " " << b;
                drawn.push_back(std::fabs(b - a));
            }
        std::vector<double> expectedSpacings;
        for (auto it = std::next(lines.begin()); it != lines.end(); ++it)
            expectedSpacings.push_back(*it - *std::prev(it));
        expectedSpacings.push_back(*lines.rbegin() - *lines.begin());
        std::sort(drawn.begin(), drawn.end());
        std::sort(expectedSpacings.begin(), expectedSpacings.end());
        EXPECT_EQ(drawn, expectedSpacings) << vertical;
    }
}

// Each group's section in the schedule is drawn five times true size, to
// plot at 1:20 on a sheet at 1:100, with its bars as filled circles of
// their own diameter: together they carry the group's area, none lies
// closer to a face than the clear cover and the outermost touch it; the
// tie runs round them.
TEST(ColumnDrawing, TheScheduleDrawsEachSectionAtOneToTwentyWithItsBars)
{
    const auto tables = exampleTables();
    CadDrawing drawing;
    drawCadSchedule(drawing, tables->project, tables->rows, tables->catalogue, 0, 0);

    struct Expected {
        double alongA, alongB; // the sides, or the diameter twice
        double area;
        bool circular;
    };
    std::vector<Expected> expected;
    const SizeRows& rows = tables->rows;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k)
            if (row.candCount[k] > 0)
                expected.push_back(
                    {double(row.sizeB), double(row.sizeD), double(row.candArea[k]), false});
    }
    for (int g = 1; g <= usedCircGroups(tables->project); ++g) {
        const CircGroup& group = tables->project.circGroup[g];
        expected.push_back({double(group.dia), double(group.dia), double(group.area), true});
    }

    // Each bar belongs to the smallest outline around its centre.
    struct Section {
        Box box;
        bool circular;
        std::vector<CadDrawing::Circle> bars;
    };
    std::vector<Section> outlines;
    const double k = 5; // 1:20 on a sheet at 1:100
    for (const auto& p : drawing.polygons())
        if (p.layer == cadLayer::sections && !p.filled) {
            nlohmann::json points = nlohmann::json::array();
            for (const auto& [x, y] : p.corners)
                points.push_back({x, y});
            outlines.push_back({boxOf(points), false, {}});
        }
    for (const auto& c : drawing.circles())
        if (c.layer == cadLayer::sections && !c.filled)
            outlines.push_back(
                {{c.cx - c.radius, c.cy - c.radius, c.cx + c.radius, c.cy + c.radius}, true, {}});
    const auto size = [](const Box& b) { return (b.right - b.left) * (b.top - b.bottom); };
    for (const auto& bar : drawing.circles()) {
        if (bar.layer != cadLayer::bars || !bar.filled)
            continue;
        Section* home = nullptr;
        for (Section& o : outlines)
            if (bar.cx > o.box.left && bar.cx < o.box.right && bar.cy > o.box.bottom
                && bar.cy < o.box.top && (home == nullptr || size(o.box) < size(home->box)))
                home = &o;
        ASSERT_NE(home, nullptr) << bar.cx << " " << bar.cy;
        home->bars.push_back(bar);
    }
    std::vector<Section> sections;
    for (const Section& o : outlines)
        if (!o.bars.empty())
            sections.push_back(o);

    ASSERT_EQ(sections.size(), expected.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("group " + std::to_string(i + 1));
        const Section& s = sections[i];
        const Expected& e = expected[i];
        ASSERT_EQ(s.circular, e.circular);
        const double w = s.box.right - s.box.left;
        const double h = s.box.top - s.box.bottom;
        EXPECT_NEAR(std::min(w, h), k * std::min(e.alongA, e.alongB), 1e-9);
        EXPECT_NEAR(std::max(w, h), k * std::max(e.alongA, e.alongB), 1e-9);
        double area = 0;
        double closest = 1e300;
        for (const auto& bar : s.bars) {
            area += std::numbers::pi * bar.radius * bar.radius;
            double gap = 0; // from the bar's edge to the nearest face
            if (s.circular)
                gap = w / 2
                    - std::hypot(bar.cx - (s.box.left + w / 2), bar.cy - (s.box.bottom + h / 2))
                    - bar.radius;
            else
                gap = std::min({bar.cx - s.box.left, s.box.right - bar.cx, bar.cy - s.box.bottom,
                                s.box.top - bar.cy})
                    - bar.radius;
            EXPECT_GE(gap, k * clearCover - 1e-9);
            closest = std::min(closest, gap);
        }
        EXPECT_NEAR(area, k * k * e.area, k * k * 0.5);
        EXPECT_NEAR(closest, k * clearCover, 1e-9);
    }
    // A tie outline inside each section outline, outside its bars.
    size_t ties = 0;
    for (const auto& p : drawing.polygons())
        ties += p.layer == cadLayer::ties && !p.filled;
    for (const auto& c : drawing.circles())
        ties += c.layer == cadLayer::ties && !c.filled;
    EXPECT_EQ(ties, expected.size());
    // The crossties of each rectangular section, as the bar schedule counts
    // them at a tie position, each a line across the section.
    size_t crossties = 0;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k)
            if (row.candCount[k] > 0) {
                const Arrangement& a = tables->catalogue.barCatalogue[row.candArr[k]];
                crossties += crosstiesPerPosition(a, row.sizeD, clearCover)
                    + crosstiesPerPosition(a, row.sizeB, clearCover);
            }
    }
    EXPECT_GT(crossties, 0u);
    EXPECT_EQ(static_cast<size_t>(std::count_if(
                  drawing.lines().begin(), drawing.lines().end(),
                  [](const CadDrawing::Line& l) { return l.layer == cadLayer::crossties; })),
              crossties);
}

namespace {

// The share of a PDF's first page, rendered in grey, that is darker than
// mid-grey; -1 when it cannot be rendered.
double darkShare(const std::filesystem::path& pdf)
{
    int status = 0;
    const std::string pgm = runCommand(
        "pdftoppm -r 20 -gray -f 1 -l 1 " + shellQuote(pdf.string()) + " 2>/dev/null", status);
    int width = 0, height = 0, depth = 0, used = 0;
    if (status != 0
        || std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &depth, &used) != 3)
        return -1;
    const std::string pixels = pgm.substr(static_cast<size_t>(used) + 1);
    if (pixels.size() < static_cast<size_t>(width) * height)
        return -1;
    const auto dark = std::count_if(pixels.begin(), pixels.end(),
                                    [](char p) { return static_cast<unsigned char>(p) < 128; });
    return static_cast<double>(dark) / (static_cast<double>(width) * height);
}

} // namespace

// LibreCAD prints the sheet on one page, fitted to the page (-a) and at
// the sheet's own A1 size at 1:100: on each the drawing shows, neither a
// blank page nor a black one.
TEST(ColumnDrawing, LibreCadPrintsTheSheetWithAndWithoutFitting)
{
    REQUIRE_TEST_RESOURCE(haveProgram("librecad"), "LibreCAD");
    REQUIRE_TEST_RESOURCE(haveProgram("pdfinfo"), "pdfinfo (poppler-utils)");
    REQUIRE_TEST_RESOURCE(haveProgram("pdftoppm"), "pdftoppm (poppler-utils)");
    const auto tables = exampleTables();
    const auto folder = freshTestFolder("column-drawing-pdf");
    PosixFileLayer files;
    exportDxf(*tables, (folder / "office_block.dxf").string(), files, "18 Dec 2026");
    for (const bool fit : {true, false}) {
        SCOPED_TRACE(fit ? "-a" : "at scale");
        // LibreCAD writes the PDF beside the drawing; it may hang on a file it
        // cannot read rather than fail, hence the time limit.
        int status = 0;
        std::filesystem::remove(folder / "office_block.pdf");
        const std::string log =
            runCommand("cd " + shellQuote(folder.string())
                           + " && timeout 60 env QT_QPA_PLATFORM=offscreen librecad dxf2pdf "
                           + (fit ? "-a " : "") + "office_block.dxf 2>&1",
                       status);
        ASSERT_EQ(status, 0) << log;
        const std::string info =
            runCommand("pdfinfo " + shellQuote((folder / "office_block.pdf").string()), status);
        ASSERT_EQ(status, 0) << log;
        EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
        if (!fit) {
            EXPECT_NE(info.find("(A1)"), std::string::npos) << info;
        }
        const double dark = darkShare(folder / "office_block.pdf");
        EXPECT_GT(dark, 0.005);
        EXPECT_LT(dark, 0.3);
    }
}

// The schedule's callouts in drafting notation: the bars "4-32Ø + 4-20Ø",
// the ties "8Ø @ 190 c/c" and, in a ductile file, the confining hoop
// after them, "10Ø @ 90 c/c over 600 from each joint face" (broken over
// the cell's lines).
TEST(ColumnDrawing, TheScheduleCalloutsInDraftingNotation)
{
    const auto scheduleText = [&](const std::string& anl) {
        const auto tables = std::make_unique<Tables>();
        startUp(*tables, anl);
        numberGroups(tables->rows);
        std::string all;
        const CadDrawing drawing = columnDrawing(*tables, "1 Jan 2027");
        for (const auto& text : drawing.texts())
            if (text.layer == cadLayer::scheduleText)
                all += text.text + "\n";
        return all;
    };
    const std::string d = "\u00D8";
    const std::regex bars("(^|\n)\\d+-\\d+" + d + "( \\+ \\d+-\\d+" + d + ")*\n");
    const std::regex tie("\n\\d+" + d + " @ \\d+ c/c\n");
    const std::regex hoop("\n\\d+" + d + " @ \\d+ c/c\n\\d+" + d
                          + " @ \\d+ c/c[ \n]over[ \n]\\d+[ \n]from[ \n]each[ \n]joint[ \n]face\n");
    const std::string example = scheduleText(examplePath().string());
    // Each group's cell names the first and last of its marks in the bar
    // schedule.
    {
        const auto tables = exampleTables();
        const BarSchedule schedule = barSchedule(tables->project, tables->rows, tables->catalogue);
        std::map<std::string, std::pair<std::string, std::string>> marks;
        for (const ScheduleMark& mark : schedule.marks) {
            auto& [first, last] = marks[mark.group];
            first = first.empty() ? mark.mark : first;
            last = mark.mark;
        }
        ASSERT_EQ(marks.size(), 5u); // most columns are missed without zones
        std::string flat = example;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        for (const auto& [group, range] : marks)
            EXPECT_NE(flat.find(" Marks " + range.first + " to " + range.second + " "),
                      std::string::npos)
                << group;
    }
    EXPECT_NE(example.find("\n4-32" + d + " + 4-20" + d + "\n8" + d + " @ 190 c/c\n"),
              std::string::npos)
        << example;
    EXPECT_TRUE(std::regex_search(example, bars));
    EXPECT_TRUE(std::regex_search(example, tie));
    EXPECT_FALSE(std::regex_search(example, std::regex("over")));
    const std::string ductile = scheduleText((testDataFolder() / "ductile_frame.anl").string());
    EXPECT_TRUE(std::regex_search(ductile, hoop)) << ductile;
    EXPECT_EQ(scheduleText((testDataFolder() / "classic_frame.anl").string()).find(" over "),
              std::string::npos);
}

// With height zones the drawing holds one layout per zone, each to the
// right of the one before and titled with its levels, each with its zone's
// group marks; --svg writes a Layout picture per zone.
TEST(ColumnDrawingRun, OneLayoutPerHeightZone)
{
    REQUIRE_TEST_RESOURCE(haveEzdxf(), "python3-ezdxf");
    const auto folder = freshTestFolder("drawing-zones");
    const std::string model = writeModel("drawing", twoLines().text());
    const ProgramRun run =
        runCaught(shellQuote(colgroupBinary()) + " --zones 6.5,12.5 --dxf "
                      + shellQuote((folder / "zoned.dxf").string()) + " --svg "
                      + shellQuote((folder / "svg").string()) + " " + shellQuote(model),
                  folder);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dxf = readBack(folder / "zoned.dxf");
    EXPECT_TRUE(dxf.at("errors").empty());
    EXPECT_EQ(dxf.at("removed"), 0);
    std::map<std::string, double> markX; // the left-most x of each group mark
    std::vector<std::string> titles;
    std::vector<double> titleX; // each zone's title stands at its layout's left edge
    for (const auto& e : dxf.at("entities")) {
        if (e.at("type") != "TEXT")
            continue;
        const std::string text = e.at("text");
        if (e.at("layer") == "TITLE" && text.rfind("ZONE ", 0) == 0) {
            titles.push_back(text);
            titleX.push_back(e.at("insert")[0].get<double>());
        }
        if (e.at("layer") == "COLUMN-MARKS" && (text[0] == 'C' || text[0] == 'O')
            && text.size() <= 3) {
            const double x = e.at("insert")[0].get<double>();
            markX[text] = markX.count(text) ? std::min(markX[text], x) : x;
        }
    }
    // A row of the schedule per zone, the highest first.
    std::vector<std::string> levels;
    for (const auto& e : entitiesOf(dxf, "TEXT", cadLayer::scheduleText))
        if (e["text"].get<std::string>().rfind("FROM ", 0) == 0
            || e["text"].get<std::string>().rfind("TO ", 0) == 0)
            levels.push_back(e["text"]);
    EXPECT_EQ(levels,
              (std::vector<std::string> {"FROM +12.500", "TO +18.500", "FROM +6.500", "TO +12.500",
                                         "FROM +0.000", "TO +6.500"}));
    EXPECT_EQ(titles,
              (std::vector<std::string> {"ZONE 1: below 6.5 m", "ZONE 2: from 6.5 m to 12.5 m",
                                         "ZONE 3: from 12.5 m up"}));
    // Member 202's C1 stands on no zone's lowest storey.
    ASSERT_EQ(markX.size(), 5u) << testing::PrintToString(markX);
    // Line A stands at x 0, line B at 5 m: zone 2 starts more than 10 m on.
    EXPECT_LT(markX.at("C2"), 1000);
    EXPECT_GT(markX.at("C3"), markX.at("C2") + 15000);
    EXPECT_GT(markX.at("C4"), markX.at("C3"));
    // Each zone moves on by the same step (the marks stand off their
    // section, which is larger for C2).
    EXPECT_NEAR(markX.at("C5") - markX.at("C3"), markX.at("C3") - markX.at("C2"), 100);
    EXPECT_GT(markX.at("O1"), markX.at("C5"));
    // Zone z is shifted by (z - 1) x (the first layout's width + 10 000 mm):
    // the first layout's right-most line stands 10 m left of the second's edge.
    ASSERT_EQ(titleX.size(), 3u);
    EXPECT_DOUBLE_EQ(titleX[2] - titleX[1], titleX[1] - titleX[0]);
    double firstRight = titleX[0];
    for (const auto& e : dxf.at("entities"))
        if (e.at("type") == "LINE" && e.at("layer") == "GRID") {
            const double right =
                std::max(e.at("points")[0][0].get<double>(), e.at("points")[1][0].get<double>());
            if (right < titleX[1])
                firstRight = std::max(firstRight, right);
        }
    EXPECT_NEAR(titleX[1] - firstRight, 10000, 1);
    EXPECT_NE(readWholeFile(folder / "svg" / "Groups.svg").find("<svg"), std::string::npos);
    // Each Layout picture draws its own zone's marks.
    struct Picture {
        const char* name;
        std::vector<std::string> marks, others;
    };
    for (const Picture& p : {Picture {"Layout.svg", {"C2"}, {"C3", "C5"}},
                             Picture {"Layout-Z2.svg", {"C3", "C4"}, {"C2", "C5"}},
                             Picture {"Layout-Z3.svg", {"C5", "O1"}, {"C2", "C3"}}}) {
        const std::string svg = readWholeFile(folder / "svg" / p.name);
        EXPECT_NE(svg.find("<svg"), std::string::npos) << p.name;
        for (const std::string& mark : p.marks)
            EXPECT_NE(svg.find(">" + mark + "<"), std::string::npos) << p.name << " " << mark;
        for (const std::string& mark : p.others)
            EXPECT_EQ(svg.find(">" + mark + "<"), std::string::npos) << p.name << " " << mark;
    }
}

// The notes give the grades of the blocks once when every zone has the
// same, and zone by zone when they differ.
TEST(DrawingNotes, TheGradesOnceOrZoneByZone)
{
    auto project = std::make_unique<Project>();
    const auto addJoint = [&](int32_t number, int32_t y) {
        project->jointCoord[++project->nJoints] = {number, 0, y, 0};
    };
    addJoint(1, 0);
    addJoint(2, 350);
    addJoint(3, 700);
    const auto addStorey = [&](int32_t member, int32_t lowerJoint, int16_t fck, int16_t fy) {
        ++project->nColLineEntries;
        project->colLines[project->nColLineEntries] = member;
        project->colLineNode[project->nColLineEntries] = lowerJoint;
        project->designRec[++project->nDesign][rec::memberNo] = static_cast<float>(member);
        project->blockGrades[project->nDesign] = {fck, fy};
    };
    addStorey(101, 1, 30, 500);
    addStorey(102, 2, 25, 415);
    EXPECT_EQ(gradesNote(*project), "Concrete M25 and M30, main steel Fe415 and Fe500.");
    project->zoneBreaks = {3.0};
    EXPECT_EQ(gradesNote(*project),
              "Zone 1 (below 3 m): concrete M30, main steel Fe500; zone 2 "
              "(from 3 m up): concrete M25, main steel Fe415.");
    project->blockGrades[1] = {25, 415};
    EXPECT_EQ(gradesNote(*project), "Concrete M25, main steel Fe415.");
}

// A schedule wider than it may be is drawn in bands one below the other,
// each with its heading column, every group in one of them.
TEST(ColumnDrawing, AWideScheduleIsDrawnInBands)
{
    const auto tables = exampleTables();
    const double maxWidth = 3000 + 2 * 4500; // the heading column and two groups
    CadDrawing drawing;
    const CadExtent extent =
        drawCadSchedule(drawing, tables->project, tables->rows, tables->catalogue, 0, 0, maxWidth);
    EXPECT_LE(extent.right - extent.left, maxWidth);
    std::vector<double> bandTops;
    std::multiset<std::string> marks;
    for (const auto& t : drawing.texts()) {
        if (t.text == "MARK")
            bandTops.push_back(t.y);
        if (t.style == cadStyle::heading.name && t.text != "MARK" && t.text != "SIZE"
            && t.text != "COLUMNS")
            marks.insert(t.text);
    }
    std::multiset<std::string> groups;
    for (int r = 1; r <= usedRows(tables->rows); ++r) {
        const SizeRow& row = tables->rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k)
            if (row.candCount[k] > 0)
                groups.insert(groupLabel('C', row.groupNo[k]));
    }
    for (int c = 1; c <= usedCircGroups(tables->project); ++c)
        groups.insert(groupLabel('O', c));
    ASSERT_GT(groups.size(), 2u);
    EXPECT_EQ(bandTops.size(), (groups.size() + 1) / 2);
    EXPECT_TRUE(std::is_sorted(bandTops.rbegin(), bandTops.rend()));
    EXPECT_EQ(marks, groups);
    for (const auto& l : drawing.lines())
        EXPECT_LE(std::max(l.x1, l.x2), maxWidth + 1e-9);
}
