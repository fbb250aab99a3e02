#include "batch/summary_json.h"
#include "cad/cad_drawing.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "output/drawing/column_drawing.h"
#include "program_outputs.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The ductile frame in the forms real files take: with echoed comments and
// page headings in every section the reader reads (commented_frame.anl),
// and drawn at survey coordinates (site_frame.anl), against the plain file.

namespace fs = std::filesystem;

namespace {

fs::path fixture(const char* name)
{
    return testDataFolder() / name;
}

std::unique_ptr<Tables> startedWith(const char* name, const std::vector<double>& breaks)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, fixture(name).string(), breaks);
    numberGroups(tables->rows);
    return tables;
}

// The summary with the zones' break levels taken out.
nlohmann::json summaryWithoutLevels(const Tables& tables)
{
    std::ostringstream out;
    writeSummary(tables, out);
    nlohmann::json summary = nlohmann::json::parse(out.str());
    for (nlohmann::json& zone : summary["zones"]) {
        zone.erase("from");
        zone.erase("to");
    }
    return summary;
}

// The site's offset in the drawing, mm: 96.119 m east (9612 cm once in
// centimetres) and 507.52 m along z, which the drawing's y runs against.
constexpr double siteX = 96120;
constexpr double siteY = -507520;

void expectNear(double site, double plain, double offset, const std::string& what)
{
    EXPECT_NEAR(site, plain + offset, 1e-6) << what;
}

} // namespace

TEST(RealFileForms, CommentsAndPageHeadingsChangeNoOutput)
{
    REQUIRE_POSIX_SHELL();
    // Both files are read under one name, so that the outputs that name it agree.
    const fs::path folder = freshTestFolder("real-file-forms");
    for (const char* name : {"ductile_frame.anl", "commented_frame.anl"}) {
        fs::create_directories(folder / "model");
        fs::copy_file(fixture(name), folder / "model" / "frame.anl",
                      fs::copy_options::overwrite_existing);
        const ProgramRun run =
            writeAllOutputs(folder / name, folder / "model" / "frame.anl", "1.6");
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    }
    expectSameFiles(folder / "ductile_frame.anl", folder / "commented_frame.anl");
}

TEST(RealFileForms, ASiteModelIsGroupedAsTheSameModelAtTheOrigin)
{
    // The zone break lies at the same height over the lowest storey.
    const auto plain = startedWith("ductile_frame.anl", {1.6});
    const auto site = startedWith("site_frame.anl", {101.6});
    const Project& s = site->project;
    EXPECT_EQ(s.siteOrigin, (std::array<int32_t, 4> {0, 9612, 10000, 50752}));
    EXPECT_EQ(s.jointCoord, plain->project.jointCoord);
    EXPECT_EQ(modelCoordinates(s, 12), (std::array<int64_t, 4> {12, 10212, 10640, 51252}));
    EXPECT_EQ(summaryWithoutLevels(*site), summaryWithoutLevels(*plain));

    // The drawing stands at the model's coordinates; only the texts that
    // print levels and the one that names the file differ.
    const CadDrawing a = columnDrawing(*plain, "1 Jan 2027");
    const CadDrawing b = columnDrawing(*site, "1 Jan 2027");
    ASSERT_EQ(a.lines().size(), b.lines().size());
    for (size_t i = 0; i < a.lines().size(); ++i) {
        const std::string what = "line " + std::to_string(i);
        expectNear(b.lines()[i].x1, a.lines()[i].x1, siteX, what);
        expectNear(b.lines()[i].y1, a.lines()[i].y1, siteY, what);
        expectNear(b.lines()[i].x2, a.lines()[i].x2, siteX, what);
        expectNear(b.lines()[i].y2, a.lines()[i].y2, siteY, what);
    }
    ASSERT_EQ(a.circles().size(), b.circles().size());
    for (size_t i = 0; i < a.circles().size(); ++i) {
        expectNear(b.circles()[i].cx, a.circles()[i].cx, siteX, "circle");
        expectNear(b.circles()[i].cy, a.circles()[i].cy, siteY, "circle");
    }
    ASSERT_EQ(a.polygons().size(), b.polygons().size());
    for (size_t i = 0; i < a.polygons().size(); ++i) {
        ASSERT_EQ(a.polygons()[i].corners.size(), b.polygons()[i].corners.size());
        for (size_t k = 0; k < a.polygons()[i].corners.size(); ++k) {
            expectNear(b.polygons()[i].corners[k].first, a.polygons()[i].corners[k].first, siteX,
                       "polygon");
            expectNear(b.polygons()[i].corners[k].second, a.polygons()[i].corners[k].second, siteY,
                       "polygon");
        }
    }
    ASSERT_EQ(a.texts().size(), b.texts().size());
    std::vector<std::string> differing;
    for (size_t i = 0; i < a.texts().size(); ++i) {
        expectNear(b.texts()[i].x, a.texts()[i].x, siteX, a.texts()[i].text);
        expectNear(b.texts()[i].y, a.texts()[i].y, siteY, a.texts()[i].text);
        if (a.texts()[i].text != b.texts()[i].text)
            differing.push_back(b.texts()[i].text);
    }
    EXPECT_EQ(differing,
              (std::vector<std::string> {"COLUMN LAYOUT AT +100.000", "ZONE 1: below 101.6 m",
                                         "COLUMN LAYOUT AT +103.200", "ZONE 2: from 101.6 m up",
                                         "FROM +103.200", "TO +106.400", "FROM +100.000",
                                         "TO +103.200", "site_frame.anl"}));
}

TEST(RealFileForms, TheSummaryNamesTheAnalysisProgramsVersion)
{
    REQUIRE_POSIX_SHELL();
    const auto tables = startedWith("commented_frame.anl", {});
    std::ostringstream out;
    writeSummary(*tables, out);
    EXPECT_EQ(nlohmann::json::parse(out.str())["analysisVersion"], "26.00.00.117");
    Tables none;
    std::ostringstream noneOut;
    writeSummary(none, noneOut);
    EXPECT_TRUE(nlohmann::json::parse(noneOut.str())["analysisVersion"].is_null());
}
