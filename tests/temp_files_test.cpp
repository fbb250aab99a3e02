/*
 * Checks the life of temporary files against the real file system and real processes: replacing a
 * target through PosixFileLayer, removal of registered paths when a signal ends the process, and
 * the sweep of leftovers by name. Temporary names carry the id of the process that made them, so
 * the sweep test needs ids of an ended process, of this one and of another running one. Each test
 * works in a fresh folder and finishes by comparing the folder's entries with the names that
 * should remain.
 */
#include "files/file_layer.h"
#include "files/temp_names.h"
#include "files/temp_registry.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// A command interpreter started suspended, ended when this goes.
class ChildProcess {
public:
    // The process stays suspended, so its id belongs to a live process until finish() or the
    // destructor ends it.
    ChildProcess()
    {
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        // CreateProcessW may write into the command line it is given, so it needs a modifiable
        // buffer and not a literal.
        std::wstring command = L"cmd.exe /c exit 0";
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                         nullptr, nullptr, &startup, &m_info);
    }
    ~ChildProcess()
    {
        ::TerminateProcess(m_info.hProcess, 0);
        ::CloseHandle(m_info.hThread);
        ::CloseHandle(m_info.hProcess);
    }
    // A copy would close the same two handles a second time.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    pid_t pid() const { return static_cast<pid_t>(m_info.dwProcessId); }
    // Lets it run to its end.
    void finish()
    {
        ::ResumeThread(m_info.hThread);
        ::WaitForSingleObject(m_info.hProcess, INFINITE);
    }

private:
    PROCESS_INFORMATION m_info {};
};

// The id of a process that has just ended.
pid_t deadPid()
{
    ChildProcess child;
    child.finish();
    return child.pid();
}
#else
// The id of a process that has just ended.
pid_t deadPid()
{
    const pid_t child = fork();
    // The child leaves through _exit, so it runs neither the rest of the tests nor the exit
    // handlers inherited from the parent.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as
    // existing.
    waitpid(child, nullptr, 0);
    return child;
}
#endif

void writeFile(const fs::path& path, const std::string& text)
{
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(path, std::ios::binary) << text;
}

fs::perms permsOf(const fs::path& path)
{
    return fs::status(path).permissions();
}

} // namespace

TEST(PosixFileLayer, AReplacedFileKeepsItsPermissionBits)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits to keep";
#endif
    const fs::path folder = freshTestFolder("temp-perms");
    const fs::path target = folder / "out.xlsx";
    // Three different modes, so that no single default mode for new files could pass for all of
    // them.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        writeFile(target, "old");
        fs::permissions(target, mode);
        PosixFileLayer files;
        const std::string temp = files.createTemp(folder.string(), "out.xlsx");
        // rfind with position 0 tests for a prefix: it gives 0 when the name starts with the text
        // and npos otherwise.
        EXPECT_EQ(fs::path(temp).filename().string().rfind(
                      ".out.xlsx." + std::to_string(getpid()) + "-", 0),
                  0u)
            << temp;
        files.write("new", 3);
        files.close();
        // A rename brings the temporary file's own mode with it, so the target's bits survive only
        // if the layer carries them over.
        files.rename(temp, target.string());
        EXPECT_EQ(permsOf(target), mode);
        EXPECT_EQ(readWholeFile(target), "new");
    }
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"out.xlsx"});
}

// The signal ends the process as it would have, and takes its registered
// temporary files and folders with it.
TEST(RegisteredTemp, ASignalRemovesTheRegisteredPathsAndEndsTheProcess)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows sends no signals; its console events go to the same removal";
#else
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const fs::path folder = freshTestFolder("temp-signal-" + std::to_string(signal));
        const fs::path build = folder / "colgroup-build";
        const fs::path inside = build / "workbook.xlsx";
        const fs::path beside = folder / ".out.xlsx.tmp";
        const fs::path unregistered = folder / "kept";
        const pid_t child = fork();
        if (child == 0) {
            fs::create_directory(build);
            writeFile(inside, "x");
            writeFile(beside, "x");
            writeFile(unregistered, "x");
            // The folder is registered before the file in it, yet a folder that still holds a file
            // cannot be removed by a plain rmdir; the removal has to cope with this order.
            const RegisteredTemp a(build.string());
            const RegisteredTemp b(inside.string());
            const RegisteredTemp c(beside.string());
            {
                // The registration ends with this block, before the signal, so the file must
                // survive.
                const RegisteredTemp released(unregistered.string());
            }
            raise(signal);
            // Reached only if the signal did not end the process; the parent then sees a normal
            // exit and fails the check.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // WTERMSIG means something only after WIFSIGNALED holds. A handler that cleaned up and
        // then called exit would fail here.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
        EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"kept"}) << signal;
    }
#endif
}

TEST(TempNames, TheSweepRemovesOnlyOurLeftoversOfEndedProcesses)
{
    const fs::path folder = freshTestFolder("temp-sweep");
    const std::string dead = std::to_string(deadPid());
    const std::string self = std::to_string(getpid());
#ifdef _WIN32
    const ChildProcess running;
    const std::string parent = std::to_string(running.pid());
#else
    // The parent process serves as the other running process.
    const std::string parent = std::to_string(getppid());
#endif
    const std::vector<std::string> gone = {"colgroup-" + dead + "-a1B2c3",
                                           ".out.xlsx." + dead + "-012345.tmp"};
    const std::vector<std::string> kept = {
        "colgroup-" + self + "-a1B2c3", // this process
        "colgroup-" + parent + "-a1B2c3", // a running process
        "colgroup-" + dead + "-a1B2", // not our pattern
        "colgroup-x" + dead + "-a1B2c3",       ".out.xlsx." + parent + "-012345.tmp",
        ".other.xlsx." + dead + "-012345.tmp", // another target
        ".out.xlsx." + dead + "-0123.tmp",     "out.xlsx",
    };
    // The lists are split by index: gone[0] and kept[0] to kept[3] become folders, the others
    // files. Entries added or moved above must keep to this. The file inside makes each folder
    // non-empty, so removing one takes more than a plain rmdir.
    for (const std::string& name : {gone[0], kept[0], kept[1], kept[2], kept[3]}) {
        fs::create_directory(folder / name);
        writeFile(folder / name / "workbook.xlsx", "x");
    }
    for (const std::string& name : {gone[1], kept[4], kept[5], kept[6], kept[7]})
        writeFile(folder / name, "x");
    sweepBuildFolders(folder.string());
    // This sweep is tied to one target name, so the leftover of .other.xlsx stays although its
    // process has ended.
    sweepTargetTemps(folder.string(), "out.xlsx");
    std::vector<std::string> left = folderEntries(folder);
    // Directory iteration has no set order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}
