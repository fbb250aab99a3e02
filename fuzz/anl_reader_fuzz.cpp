// libFuzzer target: the ANL reader on arbitrary bytes. Every input must end
// in a clean read whose tables stay within their capacities, or in one
// InputError sentence; anything else (a crash, a sanitizer report, another
// exception, a hang) is a fault of the reader.

#include "input/anl_reader.h"
#include "input/input_error.h"
#include "input/project.h"
#include "input/string_line_source.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "anl_reader_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The counts a clean read leaves must lie within the table capacities.
void checkCounts(const Project& p)
{
    auto within = [](int count, int capacity, const char* name) {
        if (count < 0 || count > capacity)
            fail("count out of range", std::string(name) + " = " + std::to_string(count));
    };
    within(p.nJoints, Project::maxJoints, "nJoints");
    within(p.nMembers, Project::maxMembers, "nMembers");
    within(p.nBeta90, Project::maxBeta90, "nBeta90");
    within(p.nDesign, Project::maxDesign, "nDesign");
    within(p.nColLineEntries, Project::maxColLineEntries, "nColLineEntries");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto project = std::make_unique<Project>();
    StringLineSource source(std::string(reinterpret_cast<const char*>(data), size));
    try {
        readAnlFile(*project, "fuzz.anl", source);
        checkCounts(*project);
    } catch (const InputError& e) {
        const std::string message = e.what();
        if (message.empty() || message.find('\n') != std::string::npos || message.rfind("fuzz.anl", 0) != 0)
            fail("refusal is not one sentence about the file", message);
    }
    return 0;
}
