#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

// Helpers for tests that read the project's files, write files and run
// programs.

// The place a test variable names; ctest sets them all. A test binary run
// by hand from the source folder falls back to fallback, taken from the
// working folder.
inline std::filesystem::path testPlace(const char* variable, const std::filesystem::path& fallback)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::absolute(fallback);
}

inline std::filesystem::path examplesFolder()
{
    return testPlace("COLGROUP_EXAMPLES", "examples");
}

// The example model, office_block.anl.
inline std::filesystem::path examplePath()
{
    return examplesFolder() / "office_block.anl";
}

inline std::filesystem::path testDataFolder()
{
    return testPlace("COLGROUP_TEST_DATA", "tests/data");
}

inline std::filesystem::path realModelsFolder()
{
    return testPlace("COLGROUP_REAL_MODELS", "../shared/real-models");
}

// The colgroup executable.
inline std::filesystem::path colgroupBinary()
{
    return testPlace("COLGROUP_BIN", "build/colgroup");
}

// The folder tests write to, COLGROUP_TEST_OUT, or sub below it; made when
// missing, its files left as they are.
inline std::filesystem::path testOutFolder(const std::string& sub = "")
{
    const std::filesystem::path folder =
        testPlace("COLGROUP_TEST_OUT", std::filesystem::temp_directory_path() / "colgroup-test-out")
        / sub;
    std::filesystem::create_directories(folder);
    return folder;
}

// A fresh, empty folder name under COLGROUP_TEST_OUT.
inline std::filesystem::path freshTestFolder(const std::string& name)
{
    const std::filesystem::path folder = testOutFolder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes bytes as the whole file at path.
inline void writeWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The exit status of a command from what std::system or pclose gave: on
// Windows the status itself, elsewhere a wait status; -1 for a command that
// did not exit.
inline int exitStatus(int raw)
{
#ifdef _WIN32
    return raw;
#else
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
}

// The command line as the system's command interpreter is to read it:
// Windows' cmd /c takes off the first and the last double quote of a line
// that has more, so the line is put in one more pair.
inline std::string interpreterLine(const std::string& command)
{
#ifdef _WIN32
    return "\"" + command + "\"";
#else
    return command;
#endif
}

// Runs a shell command; gives its standard output and sets status to its
// exit status.
inline std::string runCommand(const std::string& command, int& status)
{
    std::string output;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(
        popen(interpreterLine(command).c_str(), "r"), &pclose);
    if (!pipe) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), got);
    const int raw = pclose(pipe.release());
    status = exitStatus(raw);
    return output;
}

// text as one word of a command line: in single quotes for the POSIX
// shell, in double quotes for Windows' command interpreter (where the
// tests' names hold no double quote).
inline std::string shellQuote(const std::string& text)
{
#ifdef _WIN32
    return "\"" + text + "\"";
#endif
    std::string quoted = "'";
    for (const char ch : text) {
        if (ch == '\'')
            quoted += "'\\''";
        else
            quoted += ch;
    }
    return quoted + "'";
}

template <typename Path>
requires std::same_as<Path, std::filesystem::path>
inline std::string shellQuote(const Path& path)
{
    return shellQuote(path.string());
}

// What a program run left: its exit status, its stdout and its stderr.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a shell command with stdout and stderr caught in files named stem
// under folder (tests running in parallel give each a folder of its own).
inline ProgramRun runCaught(const std::string& command, const std::filesystem::path& folder,
                            const std::string& stem = "run")
{
    const std::filesystem::path out = folder / (stem + ".out");
    const std::filesystem::path err = folder / (stem + ".err");
    const int raw = std::system(interpreterLine(command + " >" + shellQuote(out.string()) + " 2>"
                                                + shellQuote(err.string()))
                                    .c_str());
    return {exitStatus(raw), readWholeFile(out), readWholeFile(err)};
}

// One member of a zip file (an .xlsx part) as text, through unzip.
inline std::string unzipMember(const std::filesystem::path& zip, const std::string& member)
{
    int status = 0;
    const std::string text =
        runCommand("unzip -p " + shellQuote(zip.string()) + " " + member, status);
    if (status != 0)
        return "(unzip failed on " + member + ")";
    return text;
}
