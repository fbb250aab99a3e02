#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Helpers for tests that write files and run programs.

// A fresh, empty folder name under COLGROUP_TEST_OUT.
inline std::filesystem::path freshTestFolder(const std::string& name)
{
    const char* out = std::getenv("COLGROUP_TEST_OUT");
    const std::filesystem::path base =
        out != nullptr ? std::filesystem::path(out)
                       : std::filesystem::temp_directory_path() / "colgroup-test-out";
    const std::filesystem::path folder = base / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Runs a shell command; gives its standard output and sets status to its
// exit status.
inline std::string runCommand(const std::string& command, int& status)
{
    std::string output;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), got);
    const int raw = pclose(pipe.release());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

inline std::string shellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (const char ch : text) {
        if (ch == '\'')
            quoted += "'\\''";
        else
            quoted += ch;
    }
    return quoted + "'";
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
    const int raw = std::system((command + " >" + shellQuote(out.string()) + " 2>"
                                 + shellQuote(err.string()))
                                    .c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readWholeFile(out), readWholeFile(err)};
}
