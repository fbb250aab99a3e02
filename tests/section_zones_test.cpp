#include "grouping/section_zones.h"

#include "grouping/missed_columns.h"
#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The example's columns missed for an undesigned storey or a storey check:
// member and reason.
std::vector<std::pair<int32_t, std::string>> missedForChecks(const Tables& tables)
{
    std::vector<std::pair<int32_t, std::string>> missed;
    for (const MissedEntry& entry : missedEntries(tables.project, tables.rows))
        if (entry.forChecks)
            missed.emplace_back(entry.member, entry.reason);
    return missed;
}

} // namespace

// Without zones the example's columns that get smaller going up cannot take
// their bottom arrangement: each is missed with its first failing storey.
// Zones at the section changes leave only the storeys STAAD did not design.
TEST(SectionZones, TheExampleBrokenWhereItsSectionsChange)
{
    auto whole = std::make_unique<Tables>();
    startUp(*whole, examplePath().string());
    const auto wholeMissed = missedForChecks(*whole);
    EXPECT_EQ(wholeMissed.size(), 19u);
    const auto named = [&](const std::string& reason) {
        return std::count_if(wholeMissed.begin(), wholeMissed.end(),
                             [&](const auto& m) { return m.second == reason; });
    };
    EXPECT_EQ(named("member 327 (300 X 450 at 7.9\u201311.1 m): 7.15 % steel, above 6 %"), 1);
    EXPECT_EQ(named("member 330 (400 X 600 at 7.9\u201311.1 m): 42 mm clear between bars on the "
                    "400 face, below 50 mm"),
              1);

    auto tables = std::make_unique<Tables>();
    openProject(*tables, examplePath().string());
    const SectionZones zones = zonesAtSectionChanges(tables->project);
    EXPECT_EQ(zones.breaks, (std::vector<double> {4.7, 7.9, 11.1, 14.3}));
    EXPECT_TRUE(zones.dropped.empty());
    groupWithZones(*tables, zones.breaks);
    const std::string why = ": REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED";
    EXPECT_EQ(missedForChecks(*tables),
              (std::vector<std::pair<int32_t, std::string>> {{21, "member 128" + why},
                                                             {656, "member 549" + why}}));
}
