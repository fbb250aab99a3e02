/*
 * Writes output under a temporary name in the target's folder and moves it into place once
 * complete, so that a failed write leaves the existing target alone. writeInPlace sets the order:
 * createTemp, write, close, rename, with remove when one of the later steps throws. PosixFileLayer
 * handles one temporary at a time, and its descriptor, path and registration carry over between
 * these calls. Failures are thrown as FileError, except in remove, which is noexcept.
 */
#include "files/file_layer.h"

#include "files/file_error.h"
#include "files/new_file.h"
#include "files/regular_file.h"
#include "files/temp_names.h"
#include "files/utf8_path.h"
#include "files/wide_path.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
int syncFile(int fd)
{
    return ::_commit(fd);
}

void unlinkFile(const std::string& path)
{
    ::_wunlink(widePath(path).c_str());
}
#else
int syncFile(int fd)
{
    return ::fsync(fd);
}

void unlinkFile(const std::string& path)
{
    ::unlink(path.c_str());
}
#endif

[[noreturn]] void fail(int number, const std::string& what)
{
    throw FileError(number, what + ": " + std::strerror(number));
}

} // namespace

PosixFileLayer::~PosixFileLayer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string PosixFileLayer::createTemp(const std::string& folder, const std::string& stem)
{
    // The members describe a single temporary; opening a second would lose the descriptor of the
    // first.
    if (m_fd >= 0)
        fail(EBUSY, "cannot create a temporary file while " + m_path + " is open");
    // Only a regular file is ever replaced: a device, a named pipe or a
    // folder at the target stays as it is.
    const std::string target = folder + "/" + stem;
    if (std::string kind; isNonRegularFile(target, kind))
        throw FileError(EEXIST, target + " is " + kind + ": only a regular file is replaced");
    sweepTargetTemps(folder, stem);
    std::random_device random;
    // Starting with EEXIST lets the loop begin. Only a name already taken leads to another random
    // number; any other error ends the loop at once, and so does the hundredth attempt.
    int number = EEXIST;
    for (int attempt = 0; attempt < 100 && number == EEXIST; ++attempt) {
        const std::string path =
            folder + "/" + targetTempName(stem, ::getpid(), static_cast<int>(random() % 1000000));
        // A new workbook gets the permissions of any new file; one that
        // replaces a file takes that file's (see rename).
        const int fd = openNewFile(path);
        if (fd >= 0) {
            // Set only after a successful open. m_path outlives close, so that rename and remove
            // can still recognise their own temporary.
            m_fd = fd;
            m_path = path;
            m_registered = std::make_unique<RegisteredTemp>(path);
            return path;
        }
        number = errno;
    }
    fail(number, "cannot create a temporary file in " + folder);
}

void PosixFileLayer::write(const char* data, std::size_t size)
{
    // A single call may take fewer bytes than offered: if 4096 of 65536 are taken, the next round
    // offers the remaining 61440. An interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, "cannot write " + m_path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void PosixFileLayer::close()
{
    const int fd = m_fd;
    // Given up before anything can fail, so that a later remove or the destructor does not close
    // the same number again, which might by then belong to another file.
    m_fd = -1;
    // The bytes must be on the disk before rename gives them the target's name; otherwise a crash
    // could leave that name on an incomplete file.
    if (syncFile(fd) != 0) {
        // Saved because the close below may overwrite errno.
        const int number = errno;
        ::close(fd);
        fail(number, "cannot write " + m_path);
    }
    if (::close(fd) != 0)
        fail(errno, "cannot write " + m_path);
}

#ifdef _WIN32
// The replace goes through MoveFileExW, which replaces a file in one step
// (std::rename refuses to) and returns when the move is on the disk. A file
// that another program holds open, as a spreadsheet program holds its
// workbook, cannot be replaced: that is said in one sentence.
void PosixFileLayer::rename(const std::string& from, const std::string& to)
{
    if (!::MoveFileExW(widePath(from).c_str(), widePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Read straight away, as a later system call may change it.
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
            || error == ERROR_ACCESS_DENIED)
            throw FileError(errnoOfWindowsError(error),
                            "cannot replace " + to
                                + ": another program has it open or it is read-only; close it "
                                  "there and save again");
        throw FileError(errnoOfWindowsError(error),
                        "cannot replace " + to + ": " + windowsErrorText(error));
    }
    if (from == m_path)
        m_registered.reset();
}
#else
void PosixFileLayer::rename(const std::string& from, const std::string& to)
{
    // The replaced file's permissions, never its set-user-id and
    // set-group-id bits: the new file is not that program.
    struct stat replaced { };
    // When no target exists, stat fails and the temporary keeps its own permissions. The mask
    // strips the file type and the two set-id bits, so 04755 becomes 0755. This comes before the
    // rename so that the target name never shows the wrong permissions.
    if (::stat(to.c_str(), &replaced) == 0
        && ::chmod(from.c_str(), replaced.st_mode & 07777 & ~mode_t {S_ISUID | S_ISGID}) != 0)
        fail(errno, "cannot give " + from + " the permissions of " + to);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        fail(errno, "cannot replace " + to);
    // The temporary name no longer exists, so its registration ends; renaming some other file
    // leaves it in force.
    if (from == m_path)
        m_registered.reset();
}
#endif

// Runs while another failure is being handled, so it reports none of its own. An open temporary is
// closed first, since Windows does not normally delete a file that is open.
void PosixFileLayer::remove(const std::string& path) noexcept
{
    if (m_fd >= 0 && path == m_path) {
        ::close(m_fd);
        m_fd = -1;
    }
    unlinkFile(path);
    if (path == m_path)
        m_registered.reset();
}

void writeInPlace(FileLayer& files, const std::string& path, const std::function<void()>& write)
{
    const std::filesystem::path target = utf8Path(path);
    // A bare name such as "out.svg" has no parent and gets "."; "/tmp/out.svg" gives "/tmp". The
    // temporary belongs in the target's own folder because a rename cannot cross file systems.
    const std::string folder = target.has_parent_path() ? utf8Text(target.parent_path()) : ".";
    // Stands outside the try: if it throws, there is no temporary to remove.
    const std::string temp = files.createTemp(folder, utf8Text(target.filename()));
    try {
        // The callback has to send its output through the same files object, whose temporary is
        // the one open now.
        write();
        files.close();
        files.rename(temp, path);
    } catch (...) {
        files.remove(temp);
        // Passes the original failure on unchanged after the tidying up.
        throw;
    }
}

void writeInPlace(FileLayer& files, const std::string& path, const std::string& bytes)
{
    writeInPlace(files, path, [&] { files.write(bytes.data(), bytes.size()); });
}

void copyInPlace(FileLayer& files, const std::string& from, const std::string& path,
                 const std::string& what)
{
    // Opened before writeInPlace, so an unreadable source fails before any temporary is made. The
    // unique_ptr closes it on every way out.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(std::fopen(from.c_str(), "rb"),
                                                           &std::fclose);
    if (!source)
        fail(errno, "cannot read " + what);
    writeInPlace(files, path, [&] {
        std::array<char, 1 << 16> buffer;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), source.get())) > 0)
            files.write(buffer.data(), got);
        // fread returns 0 both at the end and on an error, and only ferror tells them apart.
        // Throwing inside the callback makes writeInPlace drop the temporary, so a partial copy
        // never replaces the target.
        if (std::ferror(source.get()))
            fail(EIO, "cannot read " + what);
    });
}

void makeFolder(const std::string& folder)
{
    std::error_code error;
    // Creates missing parents too; a folder that already exists is no error.
    std::filesystem::create_directories(utf8Path(folder), error);
    if (error)
        throw FileError(error.value(), "cannot make the folder " + folder + ": " + error.message());
}
