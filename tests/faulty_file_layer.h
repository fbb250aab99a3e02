/*
 * Passes each call on to a real PosixFileLayer until the fault a test has set is due, then throws
 * the FileError a system would cause. Files are really made and removed, so a test can look in the
 * folder afterwards.
 */
#pragma once

#include "files/file_error.h"
#include "files/file_layer.h"

#include <cerrno>
#include <cstring>
#include <string>

// The real file layer with faults on demand: a folder where no file can be
// created, or a disk that fails after a number of bytes.
class FaultyFileLayer : public FileLayer {
public:
    bool refuseCreate = false;
    long failAfterBytes = -1; // -1: never

    std::string createTemp(const std::string& folder, const std::string& stem) override
    {
        if (refuseCreate)
            throw FileError(EACCES,
                            "cannot create a temporary file in " + folder + ": "
                                + std::strerror(EACCES));
        return m_real.createTemp(folder, stem);
    }
    void write(const char* data, std::size_t size) override
    {
        // Bytes are counted over all writes, and the part that still fits is written, as on a full
        // disk: with a limit of 4000 and 3000 written, a write of 2000 puts down 1000 and throws.
        if (failAfterBytes >= 0 && m_written + static_cast<long>(size) > failAfterBytes) {
            const std::size_t part = static_cast<std::size_t>(failAfterBytes - m_written);
            m_real.write(data, part);
            m_written += static_cast<long>(part);
            throw FileError(ENOSPC, std::string("cannot write the file: ") + std::strerror(ENOSPC));
        }
        m_real.write(data, size);
        m_written += static_cast<long>(size);
    }
    void close() override { m_real.close(); }
    void rename(const std::string& from, const std::string& to) override
    {
        m_real.rename(from, to);
    }
    void remove(const std::string& path) noexcept override { m_real.remove(path); }

private:
    PosixFileLayer m_real;
    long m_written = 0;
};
