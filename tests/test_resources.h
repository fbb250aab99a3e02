#pragma once

#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The outside resources some tests need: programs such as LibreOffice and
// LibreCAD, the Python DXF reader and the real models beside the source
// tree. A packager's plain ctest skips a test whose resource is missing and
// says which; a build configured with COLGROUP_REQUIRE_TEST_RESOURCES (as
// make test configures it) fails the test instead, so that a missing
// install step is never hidden.

// Whether this test run must have every outside resource.
inline bool testResourcesRequired()
{
    const char* value = std::getenv("COLGROUP_REQUIRE_TEST_RESOURCES");
    return value != nullptr && std::string(value) == "1";
}

// Whether the shell finds program on the PATH.
inline bool haveProgram(const std::string& program)
{
    int status = 0;
    runCommand("command -v " + shellQuote(program) + " >/dev/null 2>&1", status);
    return status == 0;
}

// Whether the system's python3 (Debian's, where python3-ezdxf installs) can
// import the DXF reader ezdxf.
inline bool haveEzdxf()
{
    int status = 0;
    runCommand("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1", status);
    return status == 0;
}

// Whether the real models stand beside the source tree.
inline bool haveRealModels()
{
    return std::filesystem::is_directory(realModelsFolder());
}

// The real models as a missing resource names them.
inline std::string realModelsName()
{
    return "the real models folder " + realModelsFolder().string();
}

// Ends the running test when present is false: a skip naming what is
// missing, or a failure where every resource is required. For test bodies
// only (it returns from the function it stands in).
#define REQUIRE_TEST_RESOURCE(present, what)                                                       \
    do {                                                                                           \
        if (!(present)) {                                                                          \
            if (testResourcesRequired())                                                           \
                FAIL() << (what) << " is missing, and this build requires every test resource";    \
            GTEST_SKIP() << (what) << " is missing";                                               \
        }                                                                                          \
    } while (false)

// Ends the running test, with a skip that says why, where the program was
// built without Qt and so cannot draw the workbook's pictures (--export,
// --svg): the Windows build of the core runs the same tests.
#define REQUIRE_DRAWN_OUTPUTS()                                                                    \
    do {                                                                                           \
        if (!COLGROUP_TESTS_HAVE_QT)                                                               \
            GTEST_SKIP() << "the program of this build has no Qt to draw the workbook (--export)"; \
    } while (false)

// Ends the running test on Windows, with a skip that says why: it runs
// commands through a POSIX shell (sh -c, env, /dev/full, >&-).
#ifdef _WIN32
#define REQUIRE_POSIX_SHELL()                                                                      \
    GTEST_SKIP() << "it needs a POSIX shell (sh -c, env, /dev/full), which Windows lacks"
#else
#define REQUIRE_POSIX_SHELL()                                                                      \
    do {                                                                                           \
    } while (false)
#endif
