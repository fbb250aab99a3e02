/*
 * Checks jobTitleOf on single lines, then checks that startUp carries the example file's title
 * into the project tables.
 */
#include "input/job_title.h"

#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>

TEST(JobTitle, TheTitleOfTheEchoedStaadCommand)
{
    // An empty title means none was found: the line number, STAAD and the structure type must each
    // stand as separate words, so SPACEFRAME yields nothing.
    const struct {
        const char* line;
        const char* title;
    } cases[] = {
        {"     1. STAAD SPACE OFFICE BLOCK G+5", "OFFICE BLOCK G+5"},
        {"     1. STAAD PLANE  PORTAL   ", "PORTAL"},
        {"    12. STAAD FLOOR SLAB 2", "SLAB 2"},
        {"1. STAAD TRUSS", ""}, // no title
        {"     1. STAAD SPACEFRAME", ""},
        {"     1. STAADSPACE TITLE", ""},
        {"     OFFICE BLOCK G+5                      -- PAGE NO.    2", ""},
        {"     4. JOB NAME OFFICE BLOCK, SECTOR 62", ""},
        {"STAAD SPACE NO NUMBER", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobTitleOf(c.line), c.title) << c.line;

    const auto tables = std::make_unique<Tables>();
    // Must run before the check below, which reads what it stored in the tables.
    startUp(*tables, examplePath().string());
    EXPECT_EQ(tables->project.jobTitle, "OFFICE BLOCK G+5");
}
