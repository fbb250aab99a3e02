#pragma once

#include "files/temp_registry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// The file operations that put a finished workbook in place. saveWorkbook
// uses them in this order: createTemp, write (any number of times), close,
// rename; remove only on the way out of a failure. Every failure throws
// FileError with the system's error number and a sentence naming the
// file.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    // Creates a new, empty file in folder, with a name no other file has,
    // and opens it for writing; returns its path. stem is the target's file
    // name; a target that is there and no regular file (a device, a named
    // pipe, a folder) is refused: "PATH is a named pipe: only a regular
    // file is replaced".
    virtual std::string createTemp(const std::string& folder, const std::string& stem) = 0;

    // Appends size bytes to the open file.
    virtual void write(const char* data, std::size_t size) = 0;

    // Puts the open file's bytes on the disk and closes it.
    virtual void close() = 0;

    // Renames from to to, replacing any file at to in one step; the file
    // then keeps the permission bits of the file it replaces, but for the
    // set-user-id and set-group-id bits, which it never takes.
    virtual void rename(const std::string& from, const std::string& to) = 0;

    // Closes the open file, if any, and deletes path; never fails.
    virtual void remove(const std::string& path) noexcept = 0;
};

// Puts a file at path through files: a temporary file in path's folder (the
// current folder when path names none), which write fills through
// files.write, then closed and renamed to path, so that a reader sees the old
// file or the new one, never a part. When write or a step throws, the
// temporary file is removed and the exception goes on (FileError from
// the steps).
void writeInPlace(FileLayer& files, const std::string& path, const std::function<void()>& write);

// writeInPlace with bytes as the whole file.
void writeInPlace(FileLayer& files, const std::string& path, const std::string& bytes);

// writeInPlace with the bytes of the file at from, which what names in the
// message of the FileError thrown when it cannot be read ("cannot read the
// built workbook: ...").
void copyInPlace(FileLayer& files, const std::string& from, const std::string& path,
                 const std::string& what);

// Makes the folder, and the folders above it, when missing. Throws
// FileError "cannot make the folder FOLDER: ..." when it cannot.
void makeFolder(const std::string& folder);

// The FileLayer over the operating system's files. Its temporary file,
// ".NAME.PID-NUMBER.tmp" beside the target, is registered for removal on
// SIGTERM, SIGHUP and SIGINT until it is renamed or removed; creating one
// first sweeps the folder of such files of processes that no longer run.
class PosixFileLayer : public FileLayer {
public:
    PosixFileLayer() = default;
    PosixFileLayer(const PosixFileLayer&) = delete;
    PosixFileLayer& operator=(const PosixFileLayer&) = delete;
    ~PosixFileLayer() override;

    std::string createTemp(const std::string& folder, const std::string& stem) override;
    void write(const char* data, std::size_t size) override;
    void close() override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) noexcept override;

private:
    int m_fd = -1;
    std::string m_path;
    std::unique_ptr<RegisteredTemp> m_registered;
};
