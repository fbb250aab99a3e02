// libFuzzer target: the ANL reader on arbitrary bytes. Every input must end
// in a clean read whose tables stay within their capacities, or in one
// InputError sentence; anything else (a crash, a sanitizer report, another
// exception, a hang) is a fault of the reader. The same bytes read from a
// file must give the same tables or the same refusal as read from memory.

#include "input/anl_reader.h"
#include "input/file_line_source.h"
#include "input/input_error.h"
#include "input/project.h"
#include "input/string_line_source.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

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

// The outcome of one read: the refusal's message, empty for a clean read.
std::string readOutcome(Project& project, LineSource& source)
{
    try {
        readAnlFile(project, "fuzz.anl", source);
        checkCounts(project);
    } catch (const InputError& e) {
        const std::string message = e.what();
        if (message.empty() || message.find('\n') != std::string::npos
            || message.rfind("fuzz.anl", 0) != 0)
            fail("refusal is not one sentence about the file", message);
        return message;
    }
    return {};
}

bool sameTables(const Project& a, const Project& b)
{
    return a.nJoints == b.nJoints && a.jointCoord == b.jointCoord && a.nMembers == b.nMembers
        && a.memberInc == b.memberInc && a.nBeta90 == b.nBeta90 && a.beta90List == b.beta90List
        && a.nDesign == b.nDesign && a.nColLineEntries == b.nColLineEntries
        && a.colLines == b.colLines && a.colLineNode == b.colLineNode
        && a.missedMembers == b.missedMembers
        && std::memcmp(&a.designRec, &b.designRec, sizeof a.designRec) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto fromMemory = std::make_unique<Project>();
    StringLineSource memory(text);
    const std::string memoryOutcome = readOutcome(*fromMemory, memory);
    // A file read costs far more (its block buffers); one input in eight is
    // read from a file too, chosen by its bytes so that a crash repeats.
    if (std::hash<std::string> {}(text) % 8 != 0)
        return 0;

    const std::string path = (std::filesystem::temp_directory_path()
                              / ("anl_reader_fuzz_" + std::to_string(getpid()) + ".anl"))
                                 .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        fail("cannot write", path);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    auto fromFile = std::make_unique<Project>();
    std::string fileOutcome;
    {
        FileLineSource source(path);
        fileOutcome = readOutcome(*fromFile, source);
    }
    std::remove(path.c_str());
    if (fileOutcome != memoryOutcome)
        fail("file and memory reads differ", memoryOutcome + " | " + fileOutcome);
    if (memoryOutcome.empty() && !sameTables(*fromMemory, *fromFile))
        fail("file and memory reads give different tables", "");
    return 0;
}
